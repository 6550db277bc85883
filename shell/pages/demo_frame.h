#pragma once
// The demonstration window that the network tutors share: `frmDemo`
// (caption "Demo") with the buttons "&Prior Step", "&Next Step" (the default
// button) and "&End Demo" of the control array `cmddemo`, three timers, and
// a page surface on which each page prints its text. The frame keeps the page
// number and the buttons' enabled states and focus at the first and last
// page; the program supplies what a page shows, what the timers do and what
// End Demo tidies away, and places the window and its buttons. Each page
// shown is written to the transcript.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "shell/pages/page_surface.h"

namespace shell {

struct DemoFrameSettings {
  // The pages run from 0 to lastPage.
  int lastPage = 0;
  // The intervals (ms) of Timer1 .. Timer3; all start stopped unless running[i].
  std::array<int, 3> timerIntervals{0, 0, 0};
  std::array<bool, 3> timerRunning{false, false, false};
  // The window's design place and size (twips).
  double left = 30000, top = 0, width = 9550, height = 3200;
  // Pages print from Cls in this font.
  double fontPoints = 8.25;
  // Text of the transcript's `shown` record: its mode.
  std::string transcriptMode = "demonstration";
};

class DemoFrame : public forms::Form {
 public:
  explicit DemoFrame(DemoFrameSettings settings, std::string formName = "frmDemo");
  ~DemoFrame() override;

  forms::ControlArray<forms::CommandButton> cmddemo{*this, "cmddemo"};
  forms::Timer Timer1{*this, "Timer1"};
  forms::Timer Timer2{*this, "Timer2"};
  forms::Timer Timer3{*this, "Timer3"};

  // Index of the buttons in `cmddemo`.
  static constexpr int kPrior = 0, kNext = 1, kEnd = 2;

  // What the program supplies.
  // Shows page n (clear and print on Page(); stage the other windows).
  std::function<void(int page)> onShowPage;
  // A timer ticked (1, 2 or 3).
  std::function<void(int timer)> onTick;
  // "&End Demo" was pressed (the program unloads what the demonstration showed
  // and then, usually, this window).
  std::function<void()> onEnd;
  // After Prior or Next moved the page and showed it (further focus rules).
  std::function<void(int button)> afterMove;
  // Whether a button's GotFocus is recorded in FocusButton (default: always).
  std::function<bool()> recordFocus;
  // Adds the program's own tables (what the page staged) to the page's
  // transcript record.
  std::function<void(platform::transcript::Shown&)> onRecord;

  // Page 0: Prior Step disabled, Next Step enabled; the page is shown.
  void StartAtFirstPage();
  // The buttons' actions (a click runs them under the hourglass).
  void PriorStep();
  void NextStep();
  void EndDemo();
  // Shows the current page again (through onShowPage) and writes it to the transcript.
  void ShowPage();

  std::int16_t Page() const { return page_; }
  void SetPage(int page);
  int LastPage() const { return settings_.lastPage; }
  // Index of the button that last got (or lost) the focus.
  std::int16_t FocusButton() const { return focusButton_; }
  void FocusButton(std::int16_t index) { focusButton_ = index; }
  // Gives the focus to a button when it is enabled and visible.
  void FocusOn(int button);

  // The window's text surface (pixels) over the window, made again when the
  // window's inner size has changed since it was made.
  PageSurface& Narration();
  // Clears the window and sets the page font: "MS Sans Serif" bold at the
  // settings' size x FontFactor, black.
  void ClearPage();
  // The texts printed since the last clear, one printed line a line.
  std::string PrintedText() const;

  const DemoFrameSettings& Settings() const { return settings_; }

 protected:
  void design() override;

 private:
  void clicked(int index);
  void record() const;

  DemoFrameSettings settings_;
  std::int16_t page_ = 0;
  std::int16_t focusButton_ = kNext;
  std::unique_ptr<PageSurface> surface_;
};

// The texts a page surface printed, one printed line a line: texts whose tops
// lie within half a line of each other stand on one line, left to right.
std::string PrintedLines(const PageSurface& page);
// The same lines as the student sees them, UTF-8 (each text read through its
// face's glyph table), for a transcript record's text.
std::string ShownLines(const PageSurface& page);
// Puts a page's shown lines in a record as its text.
void SetShownText(platform::transcript::Shown& record, const PageSurface& page);

}  // namespace shell
