#pragma once
// The decision-making under uncertainty tutor as one definition of the
// payoff family: its names and codes, its row of the teaching cycle, the
// tutor on the family's frame, its answer box and grid as the script types
// into them, and its own script verbs.

#include "tutors/payoff/lib/ui/payoff_definition.h"

namespace uncertainty::ui {

class UncertaintyTutor;

class Definition final : public payoff::ui::PayoffTutorDefinition {
 public:
  Definition();

 protected:
  payoff::ui::PayoffFrame& Build(const payoff::ui::PayoffProgram& program,
                                 forms::RandomSource& random) override;
  payoff::ui::AnswerVerbs Answers() override;
  void AddVerbs(platform::gui::Script& script) override;

 private:
  UncertaintyTutor* tutor_ = nullptr;
};

}  // namespace uncertainty::ui
