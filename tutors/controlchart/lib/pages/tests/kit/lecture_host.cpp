/*
 * Stands up a scaled tutor form for one screen class, lets the lecture dispatcher draw pages on
 * it, and compares what was recorded with what a page should give. The dispatcher works through
 * the host's overrides, which act on real controls and note each request; the drawn page's text
 * boxes then arrive through PageDrawn. The two Expect functions drive this loop, one for a
 * lecture's page table and one for the layout at the standard screens. Screen metrics and shell
 * state are shared by the whole process, so only one host may live at a time.
 */
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/pages/tests/kit/text_overlaps.h"

namespace controlchart::testing {

// Width times twips gives a screen's width in twips: 1024 x 12 = 12288 against 640 x 15 = 9600 is
// the ratio 1.28. The ratio alone does not give each factor: 800 x 12 is 9600 again, yet its class
// has 1.05.
const std::vector<ScreenClass>& StandardScreens() {
  static const std::vector<ScreenClass> screens = {{1.0f, 640, 480, 15},
                                                   {1.05f, 800, 600, 12},
                                                   {1.25f, 800, 600, 15},
                                                   {1.28f, 1024, 768, 12},
                                                   {1.6f, 1024, 768, 15}};
  return screens;
}

TutorForm::TutorForm() : forms::Form("tutor") {}

// Places are in twips at design size, before scaling. The form starts far to the right, and the
// host moves it to the corner after scaling it.
void TutorForm::design() {
  Move(30000, 270, 9375, 6855);
  Caption("Tutor");
  BackColor(forms::vbWhite);
  AutoRedraw(true);
  ControlBox(false);
  mnulecture.Caption("&Lecture");
  mnuclose.Caption("&Close");
  PrevPage.Caption("&Prev Page");
  PrevPage.Move(5760, 5670, 1425, 375);
  PrevPage.Visible(false);
  NextPage.Caption("&Next Page");
  NextPage.Move(7380, 5670, 1425, 375);
  NextPage.Visible(false);
  Command3D2.Move(6375, 2775, 2355, 675);
  Command3D2.Caption("z-table information");
  Command3D2.Visible(false);
  // Indexes 0 to 2 stand at tops 600, 2100 and 3600. ResetTutorPage hides the same three, so the
  // two loops must agree.
  for (int i = 0; i < 3; ++i) {
    forms::SSCommand& b = Ibutn.add(i);
    b.Move(7950, 600 + 1500 * i, 690, 690);
    b.Caption("?");
    b.Visible(false);
  }
  Tutordata.Move(360, 1440, 8070, 3435);
  Tutordata.Visible(false);
}

// The order matters: the metrics must be in force before the form loads, and the shell state must
// be fresh before ScaleForm works out its factors. The example is held by reference and must
// outlive the host.
TutorHost::TutorHost(const ScreenClass& screen, const forms::GridData& example)
    : example_(example) {
  platform::gui::setScreenMetricsOverride(
      platform::gui::ScreenMetrics{screen.width, screen.height, screen.twips, screen.twips});
  shell::resetState();
  form.Load();
  shell::ScaleForm(form);
  form.Left(0);
  form.Top(0);
  form.Tutordata.loadGrid(example_);
  form.Show();
  forms::DoEvents();
  // The floats are compared exactly, so StandardScreens must hold the very value the shell
  // chooses, not a rounded one.
  if (shell::state().FontFactor != screen.fontFactor)
    throw std::runtime_error("screen class not reached");
}

// The form goes first, while the metrics it was scaled with still hold.
TutorHost::~TutorHost() {
  form.Unload();
  forms::DoEvents();
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

// Forgets what the last page asked for. Controls are hidden but not moved back, and the page
// buttons are left as they are.
void TutorHost::ResetTutorPage() {
  form.Cls();
  disabled.clear();
  shown.clear();
  nextPageFocused = false;
  form.Command3D2.Visible(false);
  for (int i = 0; i < 3; ++i) form.Ibutn[i].Visible(false);
  form.Tutordata.Visible(false);
}

void TutorHost::ShowPageButtons() {
  form.PrevPage.Visible(true);
  form.NextPage.Visible(true);
  form.PrevPage.Enabled(true);
  form.NextPage.Enabled(true);
}

// Places are taken in pixels, hence the scale mode set first. The index counts only for the
// information buttons and must be 0 to 2.
void TutorHost::ShowControl(PageControl control, int index, const ControlPlace& place) {
  form.ScaleMode(forms::vbPixels);
  forms::Control* c = nullptr;
  // A value added to PageControl needs a case here, because c is dereferenced below.
  switch (control) {
    case PageControl::ZValueInfoButton:
      c = &form.Command3D2;
      break;
    case PageControl::InfoButton:
      c = &form.Ibutn[index];
      break;
    case PageControl::ExampleGrid:
      c = &form.Tutordata;
      break;
  }
  // A side the page leaves out keeps its present value, which may come from an earlier page.
  if (place.left) c->Left(*place.left);
  if (place.top) c->Top(*place.top);
  if (place.width) c->Width(*place.width);
  if (place.height) c->Height(*place.height);
  c->Visible(true);
  // A page may place a control more than once; it is shown once.
  if (std::find(shown.begin(), shown.end(), std::pair{control, index}) == shown.end())
    shown.emplace_back(control, index);
}

// Answers -1 for a control other than the grid, or while the grid has no widget. The sum is used
// because QRect::bottom() is one pixel less than y plus height.
double TutorHost::ControlBottom(PageControl control, int) {
  if (control != PageControl::ExampleGrid || !form.Tutordata.widget()) return -1;
  const QRect r = form.Tutordata.widget()->geometry();
  return r.y() + r.height();
}

QRectF TutorHost::ShownControlRect(PageControl control, int index) const {
  const forms::Control* c = control == PageControl::ZValueInfoButton ? &form.Command3D2
                            : control == PageControl::InfoButton
                                ? static_cast<const forms::Control*>(&form.Ibutn[index])
                                : &form.Tutordata;
  const QWidget* w = c->widget();
  return w ? QRectF(w->geometry()) : QRectF();
}

std::vector<QRectF> TutorHost::PageButtonRects() const {
  std::vector<QRectF> rects;
  for (const forms::CommandButton* b : {&form.PrevPage, &form.NextPage}) {
    if (QWidget* w = b->widget()) rects.emplace_back(w->geometry());
  }
  return rects;
}

// Pending events run first so that the picture holds the latest drawing and control changes.
QImage TutorHost::Grab() {
  forms::DoEvents();
  QWidget* w = form.clientWidget();
  return w ? w->grab().toImage() : QImage();
}

// One state runs through the cases, so each page is reached from the one before it, in the order
// of the table.
void ExpectPageTable(TutorHost& host, const PageContent& lecture,
                     const std::vector<PageCase>& cases) {
  const int last = lecture.LecturePageCount();
  LectureState state;
  for (const PageCase& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    // Emptied for each case, so that a record left by the previous page cannot satisfy the checks.
    host.disabled.clear();
    host.nextPageFocused = false;
    ShowLecturePage(host, lecture, state, c.page);
    EXPECT_EQ(host.form.Caption(), c.title);
    EXPECT_EQ(state.LecturePage, c.page);
    EXPECT_EQ(state.PopupMenuGroup, c.group);
    EXPECT_NE(std::find(host.disabled.begin(), host.disabled.end(), c.item), host.disabled.end());
    EXPECT_TRUE(host.form.PrevPage.Visible());
    EXPECT_TRUE(host.form.NextPage.Visible());
    EXPECT_EQ(host.form.PrevPage.Enabled(), c.page != 1);
    EXPECT_EQ(host.form.NextPage.Enabled(), c.page != last);
    EXPECT_EQ(host.nextPageFocused, c.page == 1);
    EXPECT_FALSE(host.busy_);
  }
}

using testkit::Describe;

// Failures are added without stopping, so one run reports the faults of all pages and screens.
// Each screen's host is destroyed before the next one sets its metrics.
void ExpectEveryPageFits(const PageContent& lecture, const forms::GridData& example,
                         const std::string& pngPrefix, PageChecks checks) {
  const char* pngDir = std::getenv("CCLECTURE_PNG_DIR");
  for (const ScreenClass& screen : StandardScreens()) {
    TutorHost host(screen, example);
    LectureState state;
    for (int page = 1; page <= lecture.LecturePageCount(); ++page) {
      SCOPED_TRACE("font factor " + std::to_string(screen.fontFactor) + ", page " +
                   std::to_string(page));
      ShowLecturePage(host, lecture, state, page);
      EXPECT_FALSE(host.texts.empty());
      for (const TextExtent& e : host.outside)
        ADD_FAILURE() << "outside the surface " << host.surfaceSize.width() << "x"
                      << host.surfaceSize.height() << ": " << Describe(e);
      for (const TextExtent& e : host.across)
        ADD_FAILURE() << "across the column divider: " << Describe(e);
      if (checks.textOverTexts)
        for (const testkit::TextOverlap& o : testkit::OverlappingTexts(host.texts))
          ADD_FAILURE() << "printed over: " << testkit::Describe(o);
      // Here and for the page buttons the whole text box counts, blanks at its ends included.
      if (QWidget* grid = host.form.Tutordata.widget(); grid && grid->isVisible())
        for (const TextExtent& e : host.texts)
          if (QRectF(grid->geometry()).intersects(e.rect))
            ADD_FAILURE() << "under the example grid: " << Describe(e);
      for (const QRectF& button : host.PageButtonRects())
        for (const TextExtent& e : host.texts)
          if (button.intersects(e.rect)) ADD_FAILURE() << "under a page button: " << Describe(e);
      // Information buttons are tested against the ink box with a pixel of leeway each way, and
      // one-character texts are passed over. The grid was tested above.
      for (const auto& [control, index] : host.shown) {
        if (!checks.underInfoButtons || control == PageControl::ExampleGrid) continue;
        const QRectF button = host.ShownControlRect(control, index);
        for (const TextExtent& e : host.texts)
          if (const QRectF shared = button.intersected(testkit::InkBox(e));
              testkit::PrintsSomething(e) && shared.width() > 1 && shared.height() > 1)
            ADD_FAILURE() << "under an information button: " << Describe(e);
      }
      // Adding 0.5 rounds the factor, which as a float may lie just under its hundredth: page 3 at
      // 1.28 becomes "page03-f128.png". The directory must exist already.
      if (pngDir) {
        const std::string name = std::string(pngDir) + "/" + pngPrefix + "page" +
                                 (page < 10 ? "0" : "") + std::to_string(page) + "-f" +
                                 std::to_string(static_cast<int>(screen.fontFactor * 100 + 0.5)) +
                                 ".png";
        host.Grab().save(QString::fromStdString(name));
      }
    }
  }
}

}  // namespace controlchart::testing
