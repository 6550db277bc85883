#pragma once
// The wrap around every modal box and window: the controls it covers are
// saved and disabled before the box, and come back in their saved states
// after it. A step that changes a control while a box is up writes the saved
// slot instead, so the state comes back as the step left it.

#include <cstddef>
#include <functional>
#include <vector>

namespace bomplanner {

class ControlWrap {
 public:
  // One switch a slot: how to read and set a control's Enabled state. A slot
  // without a switch is kept but never read or set.
  struct Switch {
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  explicit ControlWrap(std::size_t count) : switches_(count), saved_(count, false) {}

  void Bind(std::size_t slot, Switch s) { switches_.at(slot) = std::move(s); }
  // Saves and disables every bound control. Wraps may nest (a message box
  // from a handler that runs while another box is up): only the outermost
  // saves and restores.
  void Disable();
  // Restores the saved states when the outermost wrap ends.
  void Enable();
  bool Held() const { return depth_ > 0; }
  // Sets a control: while a wrap holds, its saved slot (what Enable
  // restores); otherwise the control itself.
  void Set(std::size_t slot, bool enabled);
  // The saved state of a slot (meaningful while a wrap holds).
  bool Saved(std::size_t slot) const { return saved_.at(slot); }

 private:
  std::vector<Switch> switches_;
  std::vector<bool> saved_;
  int depth_ = 0;
};

// The work area's slots, as the saved states number them.
enum WorkSlot : std::size_t {
  kSlotSubmit = 0,
  kSlotTutor = 1,
  kSlotEnd = 2,
  kSlotClear = 4,
  kSlotHelp = 5,
  kSlotUndo = 6,
  kSlotDelete = 7,
  kSlotBranch1 = 9,  // 9 to 12: the four branch buttons
  kSlotBranchLabel = 13,
  kSlotHScroll = 14,
  kSlotVScroll = 15,
  kWorkSlots = 16
};
// The main menus': Practice, Demonstration, Certification, Options, Quit.
enum MenuSlot : std::size_t {
  kSlotPractice = 0,
  kSlotDemonstration = 1,
  kSlotCertification = 2,
  kSlotOptions = 3,
  kSlotQuit = 4,
  kMenuSlots = 5
};

}  // namespace bomplanner
