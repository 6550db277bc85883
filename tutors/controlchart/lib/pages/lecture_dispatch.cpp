/*
 * Draws a lecture page inside the tutor window's frame, steps between pages, keeps buttons off
 * printed texts and picks the information page a button opens. All window work goes through
 * TutorPageHost, while LectureState carries the current page, menu group and information page from
 * one call to the next.
 */
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart {

PageFactors TutorPageHost::Factors() const { return PageFactors::FromShell(); }

void ShowLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state,
                     int page) {
  host.SetBusyPointer(true);
  // The reset enables every menu item, so it has to come before the current page's own item is
  // disabled below.
  host.ResetTutorPage();
  host.ShowPageButtons();

  PageSurface surface(host.DrawingSurface(), host.Factors());
  surface.BodyFont();
  surface.Color(pagecolor::black);
  surface.MoveTo(0, 0);
  // Set before drawing, since the page gets the state in its context, and set even when the number
  // has no row.
  state.LecturePage = static_cast<std::int16_t>(page);

  const LecturePageInfo* row = content.LecturePageRow(page);
  if (row) {
    LecturePageContext context{surface, host, state, host.ExampleGrid()};
    content.DrawLecturePage(context, page);
    state.PopupMenuGroup = row->popupGroup;
    host.DisableMenuItem(row->menuItem);
    if (page == 1) host.FocusNextPage();
  }
  host.PageDrawn(surface);
  host.SetBusyPointer(false);
}

void ShowNextLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state) {
  // The number is not held to a range here; one without a row shows just the cleared frame.
  state.LecturePage = static_cast<std::int16_t>(state.LecturePage + 1);
  ShowLecturePage(host, content, state, state.LecturePage);
}

void ShowPrevLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state) {
  state.LecturePage = static_cast<std::int16_t>(state.LecturePage - 1);
  ShowLecturePage(host, content, state, state.LecturePage);
}

void ShowControlClearOfTexts(TutorPageHost& host, const PageSurface& page, PageControl control,
                             int index, const ControlPlace& place) {
  // Shown first, because the host reports a rectangle only for a shown control. An empty rectangle
  // leaves it where it is.
  host.ShowControl(control, index, place);
  QRectF r = host.ControlRect(control, index);
  if (r.isEmpty()) return;
  // A few pixels between the texts and the button's edge.
  const double gap = 4 * page.XF();
  // Each move clears the texts it stood over; the loop ends when none is
  // left under it or the window has no room further right.
  for (std::size_t moves = 0; moves <= page.TextExtents().size(); ++moves) {
    // Takes the furthest right edge among the texts under the button, or -1 for none. With a gap
    // of 4, texts ending at 120 and 160 send it to 164.
    double right = -1;
    for (const TextExtent& e : page.TextExtents()) {
      // Texts of blanks alone print nothing and need no clearance.
      if (e.text.find_first_not_of(' ') == std::string::npos) continue;
      // Texts that only touch the button's edge stand clear of it.
      if (e.rect.adjusted(1, 1, -1, -1).intersects(r)) right = std::max(right, e.rect.right());
    }
    if (right < 0) return;
    const double left = std::ceil(right + gap);
    // Without room for its full width the button stays at its last place.
    if (left + r.width() > page.Width()) return;
    ControlPlace moved;
    moved.left = left;
    host.ShowControl(control, index, moved);
    r.moveLeft(left);
  }
}

void SelectInformPage(LectureState& state, PageControl button, int index, const LectureMenu& menu) {
  if (button == PageControl::ZValueInfoButton) {
    state.InformPageSelector = 0;
  } else if (button == PageControl::InfoButton) {
    if (const std::optional<int> page = menu.InformPageOf(state.LecturePage, index))
      state.InformPageSelector = static_cast<std::int16_t>(*page);
  }
}

}  // namespace controlchart
