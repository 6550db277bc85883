// The p-chart's tutor-window pages in the template's tutor window: Close
// after Solution in practice and in certification and the caption it leaves
// on the answer window's button, the hint buttons and the popup of each step,
// the information pages, and every hint, solution, explanation and
// information page drawn offscreen at every standard screen class without
// text outside its surface (written to TUTORWIN_RENDER_DIR when set).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/gui/canvas.h"
#include "platform/gui/screen.h"
#include "tutors/controlchart/defectshare/content/lecture_content.h"
#include "tutors/controlchart/defectshare/content/tutor_pages.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/pages/tests/kit/note_colour.h"
#include "tutors/controlchart/lib/tutorwin/inform_window.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"

namespace controlchart::tutorwin {
namespace {

using Set = testing::TutorSetOf<pchart::PChartProfile>;

using testing::Outside;

// The Lecture menu as the window builds it: the whole tree of nested items,
// each leaf showing its page (the item then disabled) from the real menu.
TEST(PChartTutorWindow, LectureMenuTreeShowsEveryPage) {
  pchart::PChartTutorPages pages;
  Set set(&pages);
  forms::GridData example;
  set.window->SetLecture(pchart::LecturePages(), example);
  set.Start(SessionMode::Practice);
  set.engine.OpenTutor();
  TutorWindow& w = *set.window;
  w.OpenFromTutorButton();
  std::vector<std::pair<std::string, QAction*>> leaves;
  std::function<void(const QList<QAction*>&, const std::string&)> walk =
      [&](const QList<QAction*>& actions, const std::string& path) {
        for (QAction* a : actions) {
          const std::string name = path + "/" + a->text().toStdString();
          if (a->menu())
            walk(a->menu()->actions(), name);
          else
            leaves.emplace_back(name, a);
        }
      };
  QMenuBar* bar = w.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (QAction* top : bar->actions())
    if (top->text() == "&Lecture") walk(top->menu()->actions(), "Lecture");
  ASSERT_EQ(leaves.size(), 19u);
  const std::string paths[] = {"Lecture/&Control Chart:  Definition",
                               "Lecture/&Types of Charts/Page &1 of 2",
                               "Lecture/&Types of Charts/Page &2 of 2",
                               "Lecture/C&ontrol Chart:  Construction",
                               "Lecture/&Example:  Problem Description",
                               "Lecture/Center &Line /&Definition",
                               "Lecture/Center &Line /&Example",
                               "Lecture/Co&ntrol Limits/&Definition",
                               "Lecture/Co&ntrol Limits/&Graphical Representation",
                               "Lecture/Co&ntrol Limits/&Formulas",
                               "Lecture/Co&ntrol Limits/Z-Value/&Definition",
                               "Lecture/Co&ntrol Limits/Z-Value/E&xample",
                               "Lecture/Cont&rol Limits -- Example/&Example",
                               "Lecture/Cont&rol Limits -- Example/&Plotting",
                               "Lecture/Cont&rol Limits -- Example/&Usage",
                               "Lecture/E&xamining Samples",
                               "Lecture/T&ype I Error/&Definition",
                               "Lecture/T&ype I Error/E&xample",
                               "Lecture/&Decision Making"};
  for (int page = 1; page <= 19; ++page) {
    const auto& [path, action] = leaves[static_cast<std::size_t>(page - 1)];
    SCOPED_TRACE(path);
    EXPECT_EQ(path, paths[page - 1]);
    action->trigger();
    EXPECT_EQ(w.State().lecture.LecturePage, page);
    EXPECT_EQ(w.Caption(), pchart::LecturePages().LecturePageRow(page)->title);
    // The page's own item is disabled (the rebuilt bar holds a new action).
    QMenuBar* now = w.window()->findChild<QMenuBar*>();
    std::vector<std::pair<std::string, QAction*>> before = std::move(leaves);
    leaves.clear();
    for (QAction* top : now->actions())
      if (top->text() == "&Lecture") walk(top->menu()->actions(), "Lecture");
    ASSERT_EQ(leaves.size(), 19u);
    for (int other = 1; other <= 19; ++other)
      EXPECT_EQ(leaves[static_cast<std::size_t>(other - 1)].second->isEnabled(), other != page)
          << other;
  }
}

// Solution then Close: the step's answer is shown and the button moves on.
TEST(PChartTutorWindow, CloseAfterSolutionMovesOnInPracticeAndCertification) {
  struct Case {
    SessionMode mode;
    bool shortTest;  // one problem a certification set
    int problem;     // the problem of the set to reach
    int step;
    const char* caption;
  };
  const Case cases[] = {
      {SessionMode::Practice, false, 1, 1, "&Next Step"},
      {SessionMode::Practice, false, 1, 3, "&Next Step"},
      {SessionMode::Practice, false, 1, 4, "&Next Step"},
      {SessionMode::Practice, false, 1, 5, "&Next Problem"},
      {SessionMode::Certification, false, 1, 2, "&Next Step"},
      {SessionMode::Certification, false, 1, 5, "&Next Problem"},
      {SessionMode::Certification, true, 1, 5, "&Certificate"},
  };
  pchart::PChartTutorPages pages;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " step " + std::to_string(c.step));
    Set set(&pages);
    set.profile.MutableSettings().shortTestActive = c.shortTest;
    set.Start(c.mode);
    set.GoToStep(c.step);
    if (c.step == 4)
      while (set.engine.Extra().index < 3) set.Answer(true);
    TutorWindow& w = *set.window;
    if (c.mode == SessionMode::Practice) {
      set.engine.OpenTutor();
      w.OpenFromTutorButton();
    } else {
      set.Answer(false);  // the wrong-answer box, then its Explain Error
      set.engine.WrongBoxExplainError();
    }
    w.SolutionMenu();
    EXPECT_EQ(w.Caption(), "Solution");
    EXPECT_EQ(Outside(w.Page()), "");
    w.CloseMenu();
    EXPECT_TRUE(set.engine.AnswerShown(c.step));
    EXPECT_EQ(set.engine.Controls().answer.submitCaption, c.caption);
  }
}

// The step-4 solution speaks of the problem's own item, whatever it is.
TEST(PChartTutorWindow, ProcessStateSolutionNamesTheProblemsItem) {
  pchart::PChartTutorPages pages;
  int itemsSeen = 0;
  for (std::uint32_t seed = 1; seed <= 60 && itemsSeen < 3; ++seed) {
    Set set(&pages);
    set.random = TwisterRandom(seed);
    set.Start(SessionMode::Practice);
    const std::string item = set.engine.CurrentProblem().itemsSampled;
    if (item == "circuits") continue;
    ++itemsSeen;
    set.GoToStep(4);
    set.engine.OpenTutor();
    set.window->OpenFromTutorButton();
    set.window->SolutionMenu();
    std::string all;
    for (const TextExtent& e : set.window->Page().TextExtents()) all += e.text + "|";
    EXPECT_NE(all.find(" the proportion of defective " + item + " in "), std::string::npos) << all;
    EXPECT_EQ(all.find("circuits"), std::string::npos) << all;
    set.window->CloseMenu();
  }
  EXPECT_EQ(itemsSeen, 3);
}

TEST(PChartTutorWindow, HintButtonsAndPopupsOfEveryStep) {
  struct Case {
    int step, page;
    bool prev, next;
  };
  const Case cases[] = {
      {1, 1, false, true}, {1, 2, true, false}, {2, 1, false, true}, {2, 2, true, true},
      {2, 3, true, false}, {3, 2, true, true},  {3, 3, true, false}, {4, 1, false, true},
      {4, 2, true, false}, {5, 1, false, true}, {5, 2, true, false},
  };
  pchart::PChartTutorPages pages;
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " page " + std::to_string(c.page));
    Set set(&pages);
    set.Start(SessionMode::Practice);
    set.GoToStep(c.step);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseHint(c.page);
    const int count = c.step == 2 || c.step == 3 ? 3 : 2;
    EXPECT_EQ(w.Caption(), "Hint--" + std::to_string(c.page) + " of " + std::to_string(count));
    EXPECT_EQ(w.prevhint.Enabled(), c.prev);
    EXPECT_EQ(w.nexthint.Enabled(), c.next);
    EXPECT_EQ(w.hintpages[3].Visible(), count == 3);
    EXPECT_EQ(Outside(w.Page()), "");
    // A right click pops up the Hints menu in practice up to step 4.
    EXPECT_EQ(w.PopupNow(2), c.step <= 4 ? PopupChoice::Hints : PopupChoice::None);
    EXPECT_EQ(w.PopupNow(1), PopupChoice::None);
  }
  // In certification the window pops up nothing and offers hints in steps 2 and 3 only.
  Set cert(&pages);
  cert.Start(SessionMode::Certification);
  cert.GoToStep(2);
  cert.Answer(false);
  cert.engine.WrongBoxExplainError();
  EXPECT_TRUE(cert.window->mnuhints.Enabled());
  cert.window->ChooseHint(3);
  EXPECT_EQ(cert.window->PopupNow(2), PopupChoice::None);
  cert.window->CloseMenu();
  cert.engine.Submit();
  cert.GoToStep(4);
  cert.Answer(false);
  cert.engine.WrongBoxExplainError();
  EXPECT_FALSE(cert.window->mnuhints.Enabled());
}

// The hint pages of step 2 draw the problem's table and chart; page 3 the
// z-table button only for limits read from the table.
TEST(PChartTutorWindow, HintPagesDrawTheProblemsChartAndZButton) {
  pchart::PChartTutorPages pages;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Set set(&pages);
    set.random = TwisterRandom(seed);
    set.Start(SessionMode::Practice);
    set.GoToStep(3);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseHint(2);
    EXPECT_TRUE(set.host.Called("chart grid"));
    EXPECT_TRUE(set.host.Called("step answer 1"));
    EXPECT_TRUE(set.host.Called("step answer 2"));
    w.ChooseHint(3);
    const bool table = set.engine.CurrentProblem().limitKind != LimitKind::Sigma;
    EXPECT_EQ(w.Command3D1.Visible(), table) << "seed " << seed;
    if (!table) return;  // one of each is enough
  }
}

using testing::kRenderScreens;
using testing::RenderScreen;
using testing::ScreenOverride;

void RenderAll(const RenderScreen& screen, LimitKind kind, const std::string& kindName) {
  pchart::PChartTutorPages pages;
  Set set(&pages);
  set.random = TwisterRandom(testing::SeedForFirstKind<pchart::PChartProfile>(kind));
  set.Start(SessionMode::Practice);
  ASSERT_EQ(set.engine.CurrentProblem().limitKind, kind);
  testing::RenderStepPages(set, "pchart-" + std::string(screen.name) + "-" + kindName + "-",
                           [](int step, const Problem& p) {
                             const char* wrong[] = {"", "0", "100", "0.5", "", "5%"};
                             return step == 3 ? Format(p.limits.upper, "0.000")
                                              : std::string(wrong[step]);
                           });
}

TEST(PChartRender, TutorPagesAtEveryScreenClass) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    RenderAll(screen, LimitKind::AlphaRisk, "alpha");
    RenderAll(screen, LimitKind::Percentage, "percent");
    RenderAll(screen, LimitKind::Sigma, "sigma");
  }
}

TEST(PChartRender, SixInformationPagesAtEveryScreenClass) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    testing::UseSuiteFolderAs(pchart::kTitle);
    pchart::PChartTutorPages pages;
    testing::RenderInformationPages(pages, "pchart-" + std::string(screen.name), 6);
  }
}

// Lecture page 5 in the tutor window at every screen class: the example grid
// shows its two columns and sixteen rows whole, inside the window and clear
// of the page buttons.
TEST(PChartRender, LecturePageFiveShowsTheExampleGridWhole) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    const LectureExample example = LectureExample::ReadNative(
        std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/defectshare/data/Tutor4.SS",
        pchart::LecturePages());
    ASSERT_TRUE(example.Loaded()) << example.Error();
    pchart::PChartTutorPages pages;
    Set set(&pages);
    set.window->SetLecture(pchart::LecturePages(), example.Grid());
    set.Start(SessionMode::Practice);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseLecturePage(5);
    testing::SaveRender(w, "pchart-" + std::string(screen.name) + "-lecture5");
    testing::ExpectExampleGridWhole(w, 2, 16);
    EXPECT_EQ(w.Tutordata.GetText(2, 16), "13") << "the last count";
    const QRect grid = w.Tutordata.widget()->geometry();
    for (forms::CommandButton* b : {&w.PrevPage, &w.NextPage})
      EXPECT_FALSE(grid.intersects(b->widget()->geometry())) << b->Caption();
  }
}

// Step 1's solution: the note on the number of units sampled stands below the
// worked value of the Center Line at every screen class, never on its line or
// between it and its fraction.
TEST(PChartRender, CenterLineSolutionNoteStandsBelowTheValue) {
  for (const RenderScreen& screen : kRenderScreens) {
    SCOPED_TRACE(screen.name);
    ScreenOverride over(screen.metrics);
    pchart::PChartTutorPages pages;
    Set set(&pages);
    set.random = TwisterRandom(7);
    set.Start(SessionMode::Practice);
    set.GoToStep(1);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.SolutionMenu();
    const std::string value = Format(set.engine.CurrentProblem().centerLine, "0.000");
    double valueBottom = -1, noteTop = -1;
    for (const TextExtent& e : w.Page().TextExtents()) {
      if (e.text == value) valueBottom = e.rect.bottom();
      if (e.text == "Note" && noteTop < 0) noteTop = e.rect.top();
    }
    ASSERT_GE(valueBottom, 0) << value;
    ASSERT_GE(noteTop, 0);
    EXPECT_GE(noteTop, valueBottom);
    EXPECT_EQ(Outside(w.Page()), "");
    w.CloseMenu();
  }
}

// The texts that differ from the other tutors' pages.
TEST(PChartInformationPages, OnePercentPageNamesTheTwoSidedZ) {
  testing::UseSuiteFolderAs(pchart::kTitle);
  pchart::PChartTutorPages pages;
  InformWindow inform(pages);
  inform.Load();
  auto texts = [&](int selector) {
    inform.DrawPage(static_cast<std::int16_t>(selector));
    std::string all;
    for (const TextExtent& e : inform.Page().TextExtents()) all += e.text + "|";
    return all;
  };
  const std::string one = texts(1);
  EXPECT_NE(one.find("for an alpha level of 0.01 is 2.576."), std::string::npos) << one;
  EXPECT_EQ(one.find("2.575."), std::string::npos);
  const std::string five = texts(5);
  EXPECT_NE(five.find(" - value is greater than 2 or less than -2:"), std::string::npos) << five;
  EXPECT_NE(five.find("0.5 - 0.4772 = 0.0228"), std::string::npos);
  EXPECT_NE(five.find(" = 0.0456"), std::string::npos);
  const std::string four = texts(4);
  EXPECT_NE(four.find("0.00"), std::string::npos);
  EXPECT_NE(four.find(" - value is greater than 3 or less than -3:"), std::string::npos);
  inform.Unload();
}

// Each note of pages 0 to 3 begins with "Note" in red; the colon and the
// rest are black.
TEST(PChartInformationPages, NotesColourOnlyTheWordNote) {
  pchart::PChartTutorPages pages;
  for (int selector = 0; selector < 4; ++selector) {
    SCOPED_TRACE("page " + std::to_string(selector));
    platform::gui::Canvas canvas(605, 392);
    PageSurface page(canvas, PageFactors::ForFontFactor(1.0f));
    page.BodyFont();
    pages.DrawInformationPage(page, selector);
    EXPECT_EQ(testkit::NoteColonIsRed(page, canvas), false);
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
