/*
 * Registers the tutor with the payoff family by passing its titles, module code, data menu entry
 * and session rules to the base class. Build creates the tutor and keeps it in tutor_, which
 * Answers and AddVerbs then use, so Build has to run before either of them.
 */
#include "tutors/payoff/perfectinfo/ui/definition.h"

#include "tutors/payoff/perfectinfo/engine/session.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/payoff/perfectinfo/ui/perfectinfo_script.h"

namespace perfectinfo::ui {

Definition::Definition()
    : PayoffTutorDefinition({kProgramTitle,
                             kProgramTitle,
                             kModuleCode,
                             {"mnudata", "&Data", "Ctrl+D"},
                             16,
                             SessionRules(false)}) {}

payoff::ui::PayoffFrame& Definition::Build(const payoff::ui::PayoffProgram& program,
                                           forms::RandomSource& random) {
  tutor_ = new PerfectInfoTutor(program, random);
  return *tutor_;
}

payoff::ui::AnswerVerbs Definition::Answers() {
  // The verbs capture the pointer held at this moment, so verbs taken before a later Build keep
  // acting on the earlier tutor.
  PerfectInfoTutor* t = tutor_;
  return {[t](const std::string& text) { t->TypeAnswer(text); },
          [t](int col, int row, const std::string& text) { t->SetAnswerCell(col, row, text); }};
}

void Definition::AddVerbs(platform::gui::Script& script) { AddPerfectInfoVerbs(script, *tutor_); }

}  // namespace perfectinfo::ui
