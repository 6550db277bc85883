#include "tutors/controlchart/lib/pages/lecture_dispatch.h"

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart {

PageFactors TutorPageHost::Factors() const { return PageFactors::FromShell(); }

void ShowLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state,
                     int page) {
  host.SetBusyPointer(true);
  host.ResetTutorPage();
  host.ShowPageButtons();

  PageSurface surface(host.DrawingSurface(), host.Factors());
  surface.BodyFont();
  surface.Color(pagecolor::black);
  surface.MoveTo(0, 0);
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
  state.LecturePage = static_cast<std::int16_t>(state.LecturePage + 1);
  ShowLecturePage(host, content, state, state.LecturePage);
}

void ShowPrevLecturePage(TutorPageHost& host, const PageContent& content, LectureState& state) {
  state.LecturePage = static_cast<std::int16_t>(state.LecturePage - 1);
  ShowLecturePage(host, content, state, state.LecturePage);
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
