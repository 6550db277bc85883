#pragma once
// A tutor of the payoff family as the shell runs it, in one object: the
// program's names and codes with its row of the teaching cycle, the tutor
// built on the family's frame (its problem source, its steps and their
// checks, its pages and its demonstration), how its answer box and grid
// take a scripted text, and its own script verbs. The definition starts the
// frame and the family's window script, so a new tutor of the family is its
// content and one definition. A tutor's main is
// `return shell::RunTutor(argc, argv, Definition());`.

#include <string>
#include <string_view>

#include "platform/gui/script.h"
#include "shell/session/tutor_definition.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"
#include "tutors/payoff/lib/ui/payoff_script.h"

namespace payoff::ui {

class PayoffTutorDefinition : public shell::TutorDefinition {
 public:
  explicit PayoffTutorDefinition(PayoffProgram program);

  const PayoffProgram& Program() const { return program_; }
  // The row as a normal run starts it; the tutor's engine runs the same.
  shell::SessionSettings Settings() const final { return program_.rules; }
  // Builds the tutor once and starts the frame with the command line: the
  // launch gate and sign-in, the main window, the splash, the backdrop.
  void Start(std::string_view commandLine, forms::RandomSource& random) final;
  // The verbs every tutor has, the family's and the tutor's own, then the
  // script from the environment.
  void StartScript() final;

 protected:
  // The tutor on the family's frame, named by `program`, its problems drawn
  // from `random`. It lives until the process ends, as its windows do.
  virtual PayoffFrame& Build(const PayoffProgram& program, forms::RandomSource& random) = 0;
  // Scripted text into the tutor's answer box and answer grid.
  virtual AnswerVerbs Answers() = 0;
  // The tutor's own verbs.
  virtual void AddVerbs(platform::gui::Script& script) = 0;

 private:
  PayoffProgram program_;
  PayoffFrame* frame_ = nullptr;
};

// The definition of a tutor that is one class on the frame: built with the
// program and the random source, its answer box and grid taking scripted
// text through its TypeAnswer and SetAnswerCell (AnswerRight the open step's
// right answer), its own verbs added by
// `verbs(script, tutor)`.
template <class Tutor, auto verbs>
class TutorDefinitionOf : public PayoffTutorDefinition {
 public:
  using PayoffTutorDefinition::PayoffTutorDefinition;

 protected:
  PayoffFrame& Build(const PayoffProgram& program, forms::RandomSource& random) override {
    tutor_ = new Tutor(program, random);
    return *tutor_;
  }
  AnswerVerbs Answers() override {
    Tutor* t = tutor_;
    return {[t](const std::string& text) { t->TypeAnswer(text); },
            [t](int col, int row, const std::string& text) { t->SetAnswerCell(col, row, text); },
            [t] { t->AnswerRight(); }};
  }
  void AddVerbs(platform::gui::Script& script) override { verbs(script, *tutor_); }

 private:
  Tutor* tutor_ = nullptr;
};

}  // namespace payoff::ui
