#pragma once
// The expected value of perfect information tutor as one definition of the
// payoff family: its names and codes, its row of the teaching cycle, the
// tutor on the family's frame, its answer box and EMV grid as the script
// types into them, and its own script verbs.

#include "tutors/payoff/lib/ui/payoff_definition.h"

namespace perfectinfo::ui {

class PerfectInfoTutor;

class Definition final : public payoff::ui::PayoffTutorDefinition {
 public:
  Definition();

 protected:
  payoff::ui::PayoffFrame& Build(const payoff::ui::PayoffProgram& program,
                                 forms::RandomSource& random) override;
  payoff::ui::AnswerVerbs Answers() override;
  void AddVerbs(platform::gui::Script& script) override;

 private:
  PerfectInfoTutor* tutor_ = nullptr;
};

}  // namespace perfectinfo::ui
