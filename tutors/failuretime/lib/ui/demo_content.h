#pragma once
// What a failure-time tutor's demonstration shows: the text of its eight
// pages, what the Data and Answer windows show beside each page, and the
// pictures a page places in its text. The demonstration window
// (demo_window.h) is the template's: it steps through the pages, lights the
// Answer window's buttons on page 6, cycles the wrong-answer box's captions
// on page 7 and shows the Score Board on page 8; the pages are the tutor's.

#include <optional>
#include <string>
#include <vector>

#include "shell/pages/demo_page.h"

namespace shell {
class PageSurface;
}

namespace failuretime {

inline constexpr int kDemoPages = 8;

// The Data and Answer windows beside a page; a field left empty keeps what
// the window showed.
struct DemoStage {
  std::optional<std::string> problem;   // the Data window's text
  std::optional<std::string> caption;   // the Answer window's caption
  std::optional<std::string> question;  // the question of the part
  std::optional<std::string> step;      // lblStep, "Part 1" ...
  std::optional<std::string> answer;    // the answer box
  bool answerRed = false;               // the box's text and its label red, else black
};

// The example problem the demonstration works through: the Data window
// shows it from page 1, the Answer window each part's question beside the
// pages that explain it.
struct DemoExample {
  std::string problem;
  std::string questions[3];  // parts 1 to 3
  std::string answers[3];    // each part's answer, shown in red
  // What the answer box holds when page 3 goes back to part 1 (black).
  std::string partOneAgain;
};

// The Data and Answer windows beside page `page` of a demonstration working
// through `example`: page 1 shows the problem and part 1 with an empty box,
// page 2 part 1's answer, page 3 part 1 again, pages 4 and 5 parts 2 and 3
// with their answers; the other pages keep what the windows showed.
DemoStage ExampleStage(const DemoExample& example, int page);

// The session figures page 8 names.
struct DemoFigures {
  int questionsPerSession = 5;
  int strikesAllowed = 2;
};

// Makes the text of a demonstration page for these figures at `fontFactor`.
using DemoPageMaker = shell::DemoPageText (*)(const DemoFigures& figures, float fontFactor);

// The text of page `page` (1 to kDemoPages), made by the page's maker;
// nothing outside them.
shell::DemoPageText MakeDemoPage(int page, const DemoPageMaker (&makers)[kDemoPages],
                                 const DemoFigures& figures, float fontFactor);

// Puts the demonstration window's picture `index` (0 the table icon, 1 the
// calculator icon) with its top left corner at x, y of the page surface.
class DemoIcons {
 public:
  virtual ~DemoIcons() = default;
  virtual void Place(int index, double x, double y) = 0;
};

// How the demonstration window behaves where tutors differ.
struct DemoWindowSettings {
  // At the 1.6 font step the window's controls get 12.5 points.
  bool enlargeControlsAtLargestStep = true;
  // The focused button is not remembered while a modal box is open.
  bool focusIgnoredWhileModalBox = true;
  // Page 7 takes the focus only while the window is enabled.
  bool errorsPageFocusOnlyWhenEnabled = false;
  // The buttons are switched around the one that last had the focus: it is
  // enabled first (and takes the focus at once) and disabled last, so that
  // the focus never moves to another button meanwhile.
  bool focusedButtonFirst = false;
};

class DemoContent {
 public:
  virtual ~DemoContent() = default;
  virtual DemoWindowSettings WindowSettings() const { return {}; }
  // Milliseconds between the timer's ticks on pages 6 and 7.
  virtual int TimerInterval() const { return 2000; }
  // The text of page `page` (1 to 8).
  virtual shell::DemoPageText Page(int page, const DemoFigures& figures,
                                   float fontFactor) const = 0;
  virtual DemoStage Stage(int page) const = 0;
  // The pictures of the window's icons, file names in the program folder.
  virtual std::vector<std::string> IconPictures() const { return {}; }
  // Prints page `page` on the cleared surface in the body font: its text.
  // A tutor whose page places pictures in the text prints it itself.
  virtual void Print(shell::PageSurface& surface, int page, const DemoFigures& figures,
                     DemoIcons& icons) const;
  // The body size of the pages (points) at `fontFactor`.
  virtual double BodyPoints(float fontFactor) const;
};

// Marks in a page's text for the printer: a run that places icon `index`
// at the print position, and a line that moves the print position to
// `twips` (x YFactor) from the top of the window.
shell::TextRun DemoIconRun(int index);
shell::DemoLine DemoMoveTo(double twips);

// Prints a page's text from the surface's print position, one letter width
// from the left edge, each line's words wrapped at the right margin; a line
// with its own size goes back to `bodyPoints` after it. Icons go to `icons`.
void PrintDemoText(shell::PageSurface& surface, const shell::DemoPageText& text, double bodyPoints,
                   DemoIcons* icons = nullptr);

// Prints one line of runs from `indent` (pixels from the left edge), its
// words wrapped at the right margin and going on from `indent` again.
void PrintDemoRuns(shell::PageSurface& surface, const std::vector<shell::TextRun>& runs,
                   double indent, DemoIcons* icons = nullptr);

}  // namespace failuretime
