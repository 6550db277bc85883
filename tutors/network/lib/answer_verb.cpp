#include "tutors/network/lib/answer_verb.h"

#include <utility>

namespace network {

void AddRightVerb(platform::gui::Script& script, std::function<void()> enter) {
  script.add("right", [enter = std::move(enter)](const platform::gui::ScriptStep&) {
    if (enter) enter();
  });
}

}  // namespace network
