#pragma once
// What a chart tutor built on the template puts into the template's windows
// besides its profile: the pages of the help window, the backdrop picture,
// and the hooks of the tutor window and the demonstration, which come with
// the lecture pages (an empty hook leaves its item without effect: the
// wrong-answer box's Explain Error and the Tutor button then close at once,
// so the session goes on as after the tutor window's Close).

#include <functional>
#include <string>

namespace controlchart::ui {

class HelpWindow;
class ChartTutor;

// A table window of a tutor's own that the toolbar's table button shows in
// place of the z table: shown modally over the main window, closed by its
// own Close.
class TableWindow {
 public:
  virtual ~TableWindow() = default;
  virtual void ShowTable() = 0;
  virtual void CloseTable() = 0;
};

class TutorContent {
 public:
  virtual ~TutorContent() = default;
  // The picture the idle main window shows (from the picture library).
  virtual std::string BackdropPicture() const { return "Rovozav.bmp"; }
  // The picture file, in the program folder, that every window of the tutor
  // shows as its icon (the tutor's module icon of the index program); empty
  // leaves the icons as they are.
  virtual std::string WindowIcon() const { return {}; }
  // The help window's pages 1..HelpPageCount(): drawn on the cleared window
  // (font 9.75 x FontFactor points, two blank lines printed); page 1 shows the
  // tool's picture button.
  virtual int HelpPageCount() const { return 3; }
  virtual void DrawHelpPage(HelpWindow& window, int page) const = 0;
  // The tutor's own table window for the table button, made on first use;
  // nullptr (the default) shows the z table.
  virtual TableWindow* OwnTable(ChartTutor& tutor) const {
    (void)tutor;
    return nullptr;
  }
};

// The tutor window, the lecture and the demonstration.
struct TutorHooks {
  // "&Demonstration" of the main window.
  std::function<void()> demonstration;
  // The answer window's Tutor button: shows the tutor window (its Close calls
  // ChartTutor::TutorClosed()).
  std::function<void()> openTutor;
  // The wrong-answer box's "E&xplain Error": the Explain Error page of a step.
  std::function<void(int step)> explainError;
  // In the demonstration, the focus back to the demonstration window (a click
  // on the toolbar's empty area, the calculator and the mean tool).
  std::function<void()> focusDemonstration;
};

}  // namespace controlchart::ui
