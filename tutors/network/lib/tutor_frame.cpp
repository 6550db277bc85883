#include "tutors/network/lib/tutor_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_window.h"
#include "shell/session/outside_records.h"

namespace network {

namespace {

template <class Placed>
void place(Placed& c, const TwipsPlace& p) {
  c.Move(p.left, p.top, p.width, p.height);
}

}  // namespace

void DesignMenuEntries(std::initializer_list<MenuEntryDesign> entries) {
  for (const MenuEntryDesign& e : entries) {
    if (e.parent) e.entry->setParentMenu(e.parent);
    e.entry->Caption(e.caption);
    if (e.hidden) e.entry->Visible(false);
  }
}

void DesignHiddenButton(forms::CommandButton& button, const char* caption, const TwipsPlace& p) {
  button.Caption(caption);
  place(button, p);
  button.Visible(false);
}

Hourglass::Hourglass() { forms::Screen().MousePointer(forms::vbHourglass); }
Hourglass::~Hourglass() { forms::Screen().MousePointer(forms::vbDefault); }

TutorFrame::TutorFrame(const TutorFrameParts& parts, TutorFrameSettings settings)
    : parts_(parts), settings_(std::move(settings)) {}

TutorFrame::~TutorFrame() = default;

void TutorFrame::Design(const std::function<void()>& own) {
  forms::Form& w = parts_.window;
  shell::DesignPageWindow(w, "Tutor", forms::vbWhite);
  if (!settings_.fixedBorder) w.BorderStyle(forms::vbSizable);
  w.ForeColor(forms::vbBlack);
  w.AutoRedraw(true);
  // Everything is placed in twips while the window's scale is still twips.
  place(w, settings_.window);

  forms::PictureBox& area = parts_.drawArea;
  place(area, settings_.drawArea);
  area.Visible(false);
  area.ScaleMode(forms::vbPixels);
  area.AutoRedraw(true);
  area.FillStyle(0);
  area.FillColor(forms::RGB(255, 0, 255));
  area.BorderStyle(0);
  area.BackColor(forms::vbWhite);
  area.FontName("Courier New");
  area.FontSize(6);
  area.FontBold(true);

  forms::PictureBox& picture = parts_.picture;
  place(picture, settings_.picture);
  picture.Visible(false);
  picture.BackColor(forms::vbWhite);
  picture.AutoSize(true);
  picture.BorderStyle(0);

  // The page buttons, made in the window's order.
  for (int i : settings_.nextPageFirst ? std::array{1, 0} : std::array{0, 1})
    DesignHiddenButton(parts_.pages.add(i), i == 1 ? "&Next Page" : "&Prev Page",
                       i == 1 ? settings_.nextPage : settings_.prevPage);

  DesignMenuEntries({{&parts_.lecture, nullptr, "&Lecture"},
                     {&parts_.hints, nullptr, "&Hints"},
                     {&parts_.explain, nullptr, "E&xplain Error", true},
                     {&parts_.solution, nullptr, "&Solution"},
                     {&parts_.close, nullptr, "&Close"}});

  if (own) own();
  w.ScaleMode(forms::vbPixels);
}

void TutorFrame::ScaleAndLoadPicture(std::int16_t flag) {
  shell::ScaleForm(parts_.window, flag);
  // Drawn once the box has its scaled size, so the whole picture shows.
  shell::LoadResourceBitmap(parts_.picture, "zephtutm.bmp");
}

shell::PageSurface& TutorFrame::Page() {
  if (!page_) FreshPage();
  return *page_;
}

shell::PageSurface& TutorFrame::FreshPage() {
  forms::Form& w = parts_.window;
  if (!w.IsLoaded()) w.Load();
  page_ = std::make_unique<shell::PageSurface>(w, shell::PageFactors::InScreenPixels());
  w.Cls();
  return *page_;
}

void TutorFrame::PageButtons(bool visible) {
  parts_.pages[0].Visible(visible);
  parts_.pages[1].Visible(visible);
}

void TutorFrame::PlaceDrawArea(double left, double top, bool centreWhenNoLeft, double drawnHeight) {
  forms::PictureBox& area = parts_.drawArea;
  area.Cls();
  // A box made shorter for one drawing has its whole height for the next.
  if (fullDrawHeight_ > 0) area.Height(std::exchange(fullDrawHeight_, 0.0));
  forms::Form& w = parts_.window;
  if (left < 0) left = centreWhenNoLeft ? (w.ScaleWidth() - area.Width()) / 2 : area.Left();
  // The box stays inside the window's client area: it moves left as far as
  // its right edge needs, never past the window's left.
  left = std::max(0.0, std::min(left, w.ScaleWidth() - area.Width()));
  // A visible button (the page and hint buttons at the window's foot) that
  // the box would reach: the box moves left beside them where the window
  // has room there, else rises above them.
  const double width = area.Width();
  double height = area.Height();
  double buttonsLeft = w.ScaleWidth(), buttonsTop = w.ScaleHeight();
  for (forms::Control* c : w.Controls()) {
    if (c->kind() != forms::ControlKind::CommandButton || !c->Visible()) continue;
    const bool meets = c->Left() < left + width && c->Left() + c->Width() > left &&
                       c->Top() < top + height && c->Top() + c->Height() > top;
    if (!meets) continue;
    buttonsLeft = std::min(buttonsLeft, c->Left());
    buttonsTop = std::min(buttonsTop, c->Top());
  }
  const double gap = 4 * shell::state().XFactor;
  const bool beside = buttonsLeft < w.ScaleWidth() && buttonsLeft - gap - width >= 0;
  if (beside) left = buttonsLeft - gap - width;
  // Its foot stays above the buttons it does not stand beside, and inside a
  // window that a window manager's frame leaves shorter than its design: it
  // rises as far as needed, never above the window's top.
  const double foot = beside ? w.ScaleHeight() : std::min(w.ScaleHeight(), buttonsTop);
  if (drawnHeight >= 0 && top + height > foot) {
    const double shorter = std::min(height, std::max(drawnHeight, foot - top));
    if (shorter < height) {
      fullDrawHeight_ = height;
      height = shorter;
      area.Height(height);
    }
  }
  top = std::max(0.0, std::min(top, foot - height));
  area.Move(left, top);
}

std::vector<std::vector<std::string>> TutorFrame::Layout() const {
  const forms::Form& w = parts_.window;
  const auto number = [](double v) { return std::to_string(std::lround(v)); };
  std::vector<std::vector<std::string>> rows;
  rows.push_back({"client", "0", "0", number(w.ScaleWidth()), number(w.ScaleHeight())});
  for (forms::Control* c : w.Controls()) {
    const bool shown = c->kind() == forms::ControlKind::CommandButton ||
                       c->kind() == forms::ControlKind::PictureBox;
    if (!shown || !c->Visible()) continue;
    const std::string name =
        c->Index() >= 0 ? c->Name() + "(" + std::to_string(c->Index()) + ")" : c->Name();
    rows.push_back(
        {name, number(c->Left()), number(c->Top()), number(c->Width()), number(c->Height())});
  }
  return rows;
}

void TutorFrame::Record(int sessionMode, int step, bool withText, int problem) const {
  if (!platform::transcript::enabled()) return;
  const char* modes[] = {settings_.idleMode.c_str(), "demonstration", "practice", "certification"};
  platform::transcript::write(shell::OutsideShown(
      {.mode = modes[std::clamp(sessionMode, 0, 3)], .problem = problem, .step = step},
      page_ && withText ? shell::PageLines(*page_) : shell::ShownText(),
      {shell::WindowTable("hint", parts_.window.Caption()), {"layout", Layout()}}));
}

}  // namespace network
