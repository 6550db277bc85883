#pragma once
// What the render tests of every chart tutor's tutor-window pages and
// demonstration share: the standard screen classes, a screen for the length
// of a scope, the texts printed outside a page, the information pages drawn
// in turn, the demonstration's windows as a stand-in stages them, and each
// picture written to TUTORWIN_RENDER_DIR (when set) for a person to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/screen.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"
#include "tutors/controlchart/lib/tutorwin/tutor_window.h"

namespace controlchart::tutorwin::testing {

struct RenderScreen {
  const char* name;
  platform::gui::ScreenMetrics metrics;
};
inline const RenderScreen kRenderScreens[] = {
    {"ff100", {640, 480, 15, 15}},  {"ff105", {800, 600, 12, 12}},  {"ff125", {800, 600, 15, 15}},
    {"ff128", {1024, 768, 12, 12}}, {"ff160", {1024, 768, 15, 15}},
};

class ScreenOverride {
 public:
  explicit ScreenOverride(const platform::gui::ScreenMetrics& m) {
    platform::gui::setScreenMetricsOverride(m);
  }
  ~ScreenOverride() { platform::gui::setScreenMetricsOverride(std::nullopt); }
  ScreenOverride(const ScreenOverride&) = delete;
  ScreenOverride& operator=(const ScreenOverride&) = delete;
};

// The window as shown, written to TUTORWIN_RENDER_DIR as "<name>.png".
inline void SaveRender(forms::Form& form, const std::string& name) {
  const char* dir = std::getenv("TUTORWIN_RENDER_DIR");
  if (!dir || !form.window()) return;
  QDir().mkpath(dir);
  forms::DoEvents();
  form.window()->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// The texts printed outside the page's surface, quoted; "" when none.
inline std::string Outside(const PageSurface& page) {
  std::string list;
  for (const TextExtent& e : page.TextOutside()) list += "\"" + e.text + "\" ";
  return list;
}

// The example grid of lecture page 5 as the window shows it: the columns and
// rows given, each wholly inside the grid as drawn, with no scroll bar and no
// room left over beside the columns, the grid inside the window.
inline void ExpectExampleGridWhole(TutorWindow& w, int columns, int rows) {
  forms::Spread& grid = w.Tutordata;
  ASSERT_TRUE(grid.Visible());
  EXPECT_EQ(grid.MaxCols(), columns);
  EXPECT_EQ(grid.MaxRows(), rows);
  double across = 0;
  for (int col = 0; col <= grid.MaxCols(); ++col)
    across += grid.ColWidthToTwips(grid.ColWidth(col));
  EXPECT_LE(across, grid.InnerWidth() + 1) << "every column whole inside the grid";
  double down = 0;
  for (int row = 0; row <= grid.MaxRows(); ++row) down += grid.RowHeight(row) * 20;
  EXPECT_LE(down, grid.InnerHeight() + 1) << "every row whole inside the grid";
  // And as drawn: the last row's foot inside the view, no scroll bar.
  auto* view = qobject_cast<QTableView*>(grid.widget());
  ASSERT_NE(view, nullptr);
  const int last = grid.MaxRows() - 1;
  EXPECT_LE(view->rowViewportPosition(last) + view->rowHeight(last), view->viewport()->height());
  EXPECT_FALSE(view->verticalScrollBar()->isVisible());
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
  // No room left over beside the columns.
  EXPECT_LE(grid.InnerWidth() - across, 5 * forms::Screen().TwipsPerPixelX());
  EXPECT_LE(view->horizontalHeader()->length(), view->viewport()->width());
  EXPECT_LE(view->viewport()->width() - view->horizontalHeader()->length(), 5);
  EXPECT_GE(grid.Left(), 0);
  EXPECT_GE(grid.Top(), 0);
  EXPECT_LE(grid.Left() + grid.Width(), w.ScaleWidth()) << "the grid inside the window";
  EXPECT_LE(grid.Top() + grid.Height(), w.ScaleHeight()) << "the grid inside the window";
}

// A seed whose set starts with a problem of the kind (1 when none of the
// first 500 does).
template <class Profile>
std::uint32_t SeedForFirstKind(LimitKind kind) {
  const Profile profile;
  for (std::uint32_t seed = 1; seed < 500; ++seed) {
    TwisterRandom random(seed);
    if (profile.DrawSetPlan(random).kinds.front() == kind) return seed;
  }
  return 1;
}

// Information pages 0..lastSelector of the inform window, each drawn with
// nothing outside it; the last selector draws no page.
inline void RenderInformationPages(const TutorPages& pages, const std::string& name,
                                   int lastSelector) {
  InformWindow inform(pages);
  inform.Load();
  inform.Left(200);
  inform.Show();
  for (int selector = 0; selector <= lastSelector; ++selector) {
    inform.DrawPage(static_cast<std::int16_t>(selector));
    EXPECT_EQ(inform.Caption(), "Information");
    EXPECT_EQ(Outside(inform.Page()), "") << "page " << selector;
    EXPECT_EQ(inform.Page().TextExtents().empty(), selector == lastSelector) << "page " << selector;
    SaveRender(inform, name + "-inform" + std::to_string(selector));
  }
  inform.Unload();
}

// Each step of the set's current problem on its tutor window: every hint
// page, the explanation of a wrong answer (`wrong` gives the typed answer of
// steps 1 to 3 and 5; step 4 chooses the other option) and the solution, each
// drawn with nothing outside it and written as "<prefix><page>".
template <class Set>
void RenderStepPages(Set& set, const std::string& prefix,
                     const std::function<std::string(int step, const Problem&)>& wrong) {
  TutorWindow& w = *set.window;
  for (int step = 1; step <= 5; ++step) {
    set.GoToStep(step);
    set.engine.OpenTutor();
    w.OpenFromTutorButton();
    for (int page = 1; page <= (step == 2 || step == 3 ? 3 : 2); ++page) {
      w.ChooseHint(page);
      EXPECT_EQ(Outside(w.Page()), "") << prefix << "hint " << step << "." << page;
      SaveRender(w, prefix + "hint" + std::to_string(step) + "-" + std::to_string(page));
    }
    if (step == 4)
      set.engine.SelectOption(1 - set.engine.Extra().correctOption);
    else
      set.engine.SetAnswerText(wrong(step, set.engine.CurrentProblem()));
    w.ExplainErrorMenu();
    EXPECT_EQ(Outside(w.Page()), "") << prefix << "explain " << step;
    SaveRender(w, prefix + "explain" + std::to_string(step));
    w.SolutionMenu();
    EXPECT_EQ(Outside(w.Page()), "") << prefix << "solution " << step;
    EXPECT_FALSE(w.Page().TextExtents().empty()) << prefix << "solution " << step;
    SaveRender(w, prefix + "solution" + std::to_string(step));
    w.CloseMenu();
    set.engine.SetAnswerText("");
    if (step < 5) set.engine.Submit();
    if (step == 4)
      while (set.engine.CurrentStep() == 4) set.Answer(true);
  }
}

// The program's windows as the demonstration stages them: the wrong-answer
// box shown (disabled) and put away; the screens, the button rotations and
// the End Demos recorded.
class RecordingStage final : public DemoStageHost {
 public:
  std::vector<int> screens;
  std::vector<RotatingButtons> rotations;
  int ends = 0;
  forms::Form* MainWindow() override { return nullptr; }
  void Apply(const DemoStaging& s) override {
    screens.push_back(s.screen);
    shell::WrongBox& box = shell::wrongbox();
    if (s.wrongBox == StagedWindow::Shown) {
      box.Load();
      box.Enabled(false);
      box.Show();
    }
    if (s.wrongBox == StagedWindow::Unloaded && box.IsLoaded()) box.Unload();
  }
  void ApplyRotatingButtons(const RotatingButtons& b) override { rotations.push_back(b); }
  void EndDemo() override {
    ++ends;
    if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  }
};

// A chart tutor's demonstration window over its profile and script, with
// the suite's program folder for the pictures.
template <class Profile, class Script>
struct DemoFixture {
  Profile profile;
  Script script{profile};
  Boxes boxes;
  NoLibrary library;
  TwisterRandom random{3};
  ChartSession engine{profile, boxes, library, random, Student()};
  RecordingStage stage;
  DemoWindow window{engine, script, stage};
  DemoFixture() { UseSuiteFolderAs(profile.Settings().title); }
  ~DemoFixture() {
    if (window.IsLoaded()) window.Unload();
    if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  }
  DemoFixture(const DemoFixture&) = delete;
  DemoFixture& operator=(const DemoFixture&) = delete;
  // Starts the demonstration and steps on to the screen.
  void To(int screen) {
    window.Start();
    while (window.State().DemoStep < screen) window.NextStep();
  }
};

// Every screen of the demonstration drawn with nothing outside its picture.
template <class Profile, class Script>
void RenderDemoScreens(const std::string& name) {
  DemoFixture<Profile, Script> d;
  d.window.Start();
  for (int s = 1; s <= 7; ++s) {
    EXPECT_EQ(Outside(d.window.Narration()), "") << "screen " << s;
    EXPECT_FALSE(d.window.Narration().TextExtents().empty()) << "screen " << s;
    SaveRender(d.window, name + "-demo" + std::to_string(s));
    d.window.NextStep();
  }
  d.window.EndDemo();
}

}  // namespace controlchart::tutorwin::testing
