/*
 * Acts on the bound controls only when depth_ leaves 0 or returns to it; in between, Set writes to
 * saved_ alone.
 */
#include "tutors/bomplanner/core/control_wrap.h"

namespace bomplanner {

void ControlWrap::Disable() {
  if (depth_++ > 0) return;
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const Switch& s = switches_[i];
    if (!s.get || !s.set) continue;
    saved_[i] = s.get();
    s.set(false);
  }
}

void ControlWrap::Enable() {
  // An Enable with no Disable before it does nothing, which keeps depth_ from going below 0.
  if (depth_ == 0 || --depth_ > 0) return;
  for (std::size_t i = 0; i < switches_.size(); ++i) {
    const Switch& s = switches_[i];
    if (s.set) s.set(saved_[i]);
  }
}

void ControlWrap::Set(std::size_t slot, bool enabled) {
  if (depth_ > 0) {
    saved_.at(slot) = enabled;
    return;
  }
  if (switches_.at(slot).set) switches_[slot].set(enabled);
}

}  // namespace bomplanner
