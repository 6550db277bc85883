/*
 * Builds the tutor on the first start only, launches it on every start, and sets up its window
 * script once it has been built.
 */
#include "tutors/network/lib/network_definition.h"

#include <utility>

#include "tutors/network/lib/answer_verb.h"

namespace network {

NetworkTutorDefinition::NetworkTutorDefinition(shell::SessionSettings rules)
    : rules_(std::move(rules)) {}

void NetworkTutorDefinition::Start(std::string_view commandLine, forms::RandomSource& random) {
  if (!built_) Build(random);
  built_ = true;
  Launch(commandLine);
}

void NetworkTutorDefinition::StartScript() {
  if (!built_) return;
  // Static, so the script and its verbs outlive this call.
  static platform::gui::Script script;
  ScriptParts parts = Parts();
  script.mainWindow = std::move(parts.mainWindow);
  shell::AddTutorVerbs(script, parts.session);
  AddRightVerb(script, AddVerbs(script));
  script.startFromEnvironment();
}

}  // namespace network
