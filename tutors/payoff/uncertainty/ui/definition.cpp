/*
 * Hooks the uncertainty tutor into the payoff family. Build creates the tutor and keeps its
 * pointer in tutor_, which Answers and AddVerbs use, so Build must run before either.
 */
#include "tutors/payoff/uncertainty/ui/definition.h"

#include "tutors/payoff/uncertainty/engine/session.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_script.h"

namespace uncertainty::ui {

Definition::Definition()
    : PayoffTutorDefinition(
          {kProgramTitle, "Decision Making", kModuleCode, {}, 18, SessionRules()}) {}

payoff::ui::PayoffFrame& Definition::Build(const payoff::ui::PayoffProgram& program,
                                           forms::RandomSource& random) {
  tutor_ = new UncertaintyTutor(program, random);
  return *tutor_;
}

payoff::ui::AnswerVerbs Definition::Answers() {
  // The lambdas copy this pointer, so verbs handed out before another Build keep acting on the
  // earlier tutor.
  UncertaintyTutor* t = tutor_;
  return {[t](const std::string& text) { t->TypeAnswer(text); },
          [t](int col, int row, const std::string& text) { t->SetAnswerCell(col, row, text); }};
}

void Definition::AddVerbs(platform::gui::Script& script) { AddUncertaintyVerbs(script, *tutor_); }

}  // namespace uncertainty::ui
