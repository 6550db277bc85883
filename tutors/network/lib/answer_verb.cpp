/*
 * Registers the `right` handler, which treats an empty `enter` as nothing to enter, since calling
 * it would throw.
 */
#include "tutors/network/lib/answer_verb.h"

#include <cstdio>
#include <utility>

namespace network {

void AddRightVerb(platform::gui::Script& script, std::function<bool()> enter) {
  script.add("right", [enter = std::move(enter)](const platform::gui::ScriptStep&) {
    if (!enter || !enter())
      std::fprintf(stderr, "script: right: no answer to enter at this step\n");
  });
}

}  // namespace network
