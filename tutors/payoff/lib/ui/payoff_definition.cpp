/*
 * Builds the tutor's frame on the first start, reuses it on a later one, and gives the script its
 * verbs on that same frame.
 */
#include "tutors/payoff/lib/ui/payoff_definition.h"

#include <utility>

namespace payoff::ui {

PayoffTutorDefinition::PayoffTutorDefinition(PayoffProgram program)
    : program_(std::move(program)) {}

void PayoffTutorDefinition::Start(std::string_view commandLine, forms::RandomSource& random) {
  if (frame_ == nullptr) frame_ = &Build(program_, random);
  frame_->Start(commandLine);
}

void PayoffTutorDefinition::StartScript() {
  if (frame_ == nullptr) return;
  // Static, so the script and its verbs outlive this call.
  static platform::gui::Script script;
  AddPayoffVerbs(script, *frame_, Answers());
  AddVerbs(script);
  script.startFromEnvironment();
}

}  // namespace payoff::ui
