#pragma once
// The demonstration tour: nine screens over the three demonstration windows,
// drawn from the screens' data (demo_screens.h), with the pointer cycle of
// screen 2, the imitation box's caption swap and face, and End Demo. The main
// window's parts that the tour touches (the tool bar's answer pictures, its
// problem and strike frames and counters, the end of the mode) are the
// program's, reached through the host.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "tutors/bomplanner/demo/demo_screens.h"
#include "tutors/bomplanner/demo/demo_windows.h"

namespace bomplanner::demo {

struct DemoHost {
  std::function<void()> resetAnswerPictures;  // the tool bar's grey answer pictures
  std::function<void(bool)> showFrames;       // the problem and strike frames
  std::function<void()> showScoreBoard;       // strikes 0, step 4, strikes allowed 3
  std::function<void()> ended;                // End Demo: the mode ends (menus, backdrop)
};

class Demonstration {
 public:
  explicit Demonstration(DemoHost host);
  ~Demonstration();

  // The Demonstration menu: the overlay at left 100 x XFactor and the
  // demonstration window at 5475 x XFactor; screen 0.
  void Start();
  // End Demo (also what the button does): the windows unloaded, the host told.
  void End();
  bool Running() const;

  // The wrap of modal boxes during the tour: the three buttons, the two
  // overlay buttons and both timers saved and disabled with the focus code
  // (1 End Demo, 2 Next Step, 3 Prior Step), and on screen 7 the imitation
  // box's buttons; then restored, the focus back on the saved button.
  void Disable();
  void Enable();

  int Screen() const;
  DemoWindow& demo() { return *demo_; }
  OverlayWindow& overlay() { return *overlay_; }
  ImitationBox& demowrong() { return *box_; }
  // The focus code of the button that last had the focus.
  std::int16_t DemoFocusButton() const;

  // The timers' ticks (the windows' timers run them; tests call them).
  void PointerTick();
  void CaptionTick();

 private:
  void runScreen(int screen);
  void narrate(int screen);
  void showPicture(const std::string& name);
  void resetOverlay();
  void showLink(const Link& link);
  void placePointer(int index, const PointerPlace& place);
  void closeBox();

  DemoHost host_;
  std::unique_ptr<DemoWindow> demo_;
  std::unique_ptr<OverlayWindow> overlay_;
  std::unique_ptr<ImitationBox> box_;
  std::array<bool, 7> saved_{};
  std::int16_t focusCode_ = 2;
  bool held_ = false;
};

}  // namespace bomplanner::demo
