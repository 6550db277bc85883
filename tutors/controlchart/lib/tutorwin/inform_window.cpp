/*
 * Draws one information page, picked by a selector, on the form itself and shows it modally.
 * ShowPage loads and places the window, DrawPage clears it and has the tutor's pages draw on a new
 * surface, and only then does the modal Show begin.
 */
#include "tutors/controlchart/lib/tutorwin/inform_window.h"

#include "platform/forms/types.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/page_records.h"
#include "tutors/controlchart/lib/tutorwin/window_frame.h"

namespace controlchart::tutorwin {

InformWindow::InformWindow(const TutorPages& pages) : forms::Form("inform"), pages_(pages) {
  onLoad = [this] {
    // Loading ends with the window parked far to the right, so ShowPage must load it before
    // setting its real position.
    Move(Left(), 550, 9200, 6600);
    shell::ScaleForm(*this);
    Left(30000 * shell::state().XFactor);
  };
  onUnload = [this](int&) { page_.reset(); };
  mnuclose.onClick = [this] { Unload(); };
}

InformWindow::~InformWindow() = default;

void InformWindow::design() {
  DesignPageWindow(*this, "Information", forms::vbWindowBackground);
  AutoRedraw(true);
  ScaleMode(forms::vbTwips);
  Move(30000, 550, 9200, 6600);
  mnuclose.Caption("&Close");
}

// Creates a surface if no page has been drawn since loading; DrawPage replaces it each time.
PageSurface& InformWindow::Page() {
  if (!page_) page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  return *page_;
}

void InformWindow::DrawPage(std::int16_t selector) {
  Load();
  selector_ = selector;
  Caption("Information");
  FontSize(static_cast<float>(9.75 * shell::state().FontFactor));
  FontBold(false);
  Cls();
  page_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  page_->BodyFont();
  pages_.DrawInformationPage(*page_, selector);
  // With no session passed, the record carries the page alone, without mode, problem or step.
  RecordPageShown(Name(), Caption(), *page_, nullptr);
}

void InformWindow::ShowPage(std::int16_t selector, forms::Form* owner) {
  Load();
  Left(200 * shell::state().YFactor);
  DrawPage(selector);
  Show(forms::vbModal, owner);
}

}  // namespace controlchart::tutorwin
