#pragma once
// The lecture page frame: the page dispatcher ShowLecturePage, paging with
// Next Page and Prev Page, and the information-button rule. The tutor window
// implements TutorPageHost; the dispatcher and the pages only talk to it.

#include <QRectF>
#include <cstdint>
#include <optional>
#include <string>

#include "tutors/controlchart/lib/pages/page_content.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"

namespace forms {
class Surface;
struct GridData;
}  // namespace forms

namespace controlchart {

// The lecture's state (fields of the tutor's state object).
struct LectureState {
  std::int16_t LecturePage = 0;         // the page last asked for, 1..20
  std::int16_t PopupMenuGroup = 0;      // right-click menu: 0 none, 1..7 lecture, 8 hints
  std::int16_t InformPageSelector = 0;  // information page 0..4 of the inform window
};

// Controls of the tutor window that lecture pages place and show.
enum class PageControl {
  ZValueInfoButton,  // Command3D2 (page 11)
  InfoButton,        // Ibutn(index)
  ExampleGrid,       // Tutordata (page 5)
};

// A place in the window's pixels; an unset value keeps the designed one.
// For the example grid, a page may also set its type and its columns: the
// grid then shows just those columns, as wide as they are, and as many rows
// as fit above `height` (or the window's foot).
struct GridLook {
  double fontPoints = 8.25;  // before FontFactor
  int columns = 2;
  double columnChars = 16;  // the width of each column, in characters of its type
  double headingChars = 3;  // the width of the row headings' column
};
struct ControlPlace {
  std::optional<double> left, top, width, height;
  std::optional<GridLook> grid;
};

class TutorPageHost {
 public:
  virtual ~TutorPageHost() = default;

  // The tutor window's drawing surface.
  virtual forms::Surface& DrawingSurface() = 0;
  // The screen factors the pages lay out by (normally PageFactors::FromShell()).
  virtual PageFactors Factors() const;
  // The example grid the lecture reads (Tutordata's contents).
  virtual const forms::GridData& ExampleGrid() const = 0;

  // Hourglass (true) or the default pointer (false).
  virtual void SetBusyPointer(bool busy) = 0;
  // ResetTutorPage of the template: clears the drawing, enables every menu
  // item, hides every control but the four page and hint buttons, sets the
  // hint menus for the mode (the Lecture menu disabled in certification).
  virtual void ResetTutorPage() = 0;
  // Hides Next Hint and Prev Hint; shows Next Page and Prev Page, both enabled.
  virtual void ShowPageButtons() = 0;
  virtual void EnablePrevPage(bool enabled) = 0;
  virtual void EnableNextPage(bool enabled) = 0;
  virtual void FocusNextPage() = 0;
  virtual void DisableMenuItem(const MenuItemRef& item) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // Places (where given) and shows a control; index is the array index of Ibutn.
  virtual void ShowControl(PageControl control, int index, const ControlPlace& place) = 0;
  // The lower edge of a shown control in the page's pixels (-1: not known).
  virtual double ControlBottom(PageControl control, int index) {
    (void)control;
    (void)index;
    return -1;
  }
  // Where a shown control stands, in the page's pixels (empty: not known).
  virtual QRectF ControlRect(PageControl control, int index) {
    (void)control;
    (void)index;
    return {};
  }
  // The grid is re-laid without repainting: suspend (true) and resume (false).
  virtual void SuspendGridRepaint(bool suspended) { (void)suspended; }
  // Called when a page is drawn, with the surface it was drawn on (where its
  // texts went can be checked there).
  virtual void PageDrawn(const PageSurface& page) { (void)page; }
};

// Draws lecture page `page` (1..content.LecturePageCount()) on the host. A
// number outside the range draws nothing: the window stays cleared with its
// title, both page buttons enabled and no menu item disabled.
void ShowLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state,
                     int page);
// Next Page and Prev Page: step LecturePage, then show it.
void ShowNextLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state);
void ShowPrevLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state);

// Shows a control at `place` (an unset value keeps its designed one) and,
// where it would stand over texts the page has printed, moves it right of
// them, as far as the window's right edge leaves room. A page calls it after
// printing its texts, so that a button placed for the design's type keeps
// clear of the lines that larger type takes further across.
void ShowControlClearOfTexts(TutorPageHost& host, const PageSurface& page, PageControl control,
                             int index, const ControlPlace& place);

// The information buttons: Command3D2 selects information page 0; Ibutn(i)
// the page the lecture menu gives it on the current lecture page (elsewhere
// it keeps the value).
void SelectInformPage(LectureState& state, PageControl button, int index, const LectureMenu& menu);

}  // namespace controlchart
