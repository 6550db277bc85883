// threepoint's Tutor window over a stand-in program: the views, the page and
// hint buttons, the menus each view leaves enabled, the certification locks
// and Close handing back to the program.
#include "tutors/threepoint/content/tutor_window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/forms/forms.h"
#include "platform/forms/language/random.h"
#include "platform/gui/screen.h"
#include "shell/state.h"
#include "tutors/network/tests/window_shares.h"

namespace threepoint::content {
namespace {

// Stands in for the program behind the Tutor window. It counts the calls the window makes, so a
// test can check what was asked of the program without any real drawing.
class StandInProgram : public TutorHost {
 public:
  StandInProgram() {
    // A fixed seed gives every test the same generated problem.
    forms::TwisterRandom random(7);
    GeneratorState state;
    GenerationInputs inputs;
    GenerateProblem(problem, state, inputs, random);
  }
  int Mode() const override { return mode; }
  // Built from the members on every call, so a test can change step or item between two clicks and
  // the window sees the new values.
  StepInputs Step() const override { return {&problem, step, part, item, "", 0}; }
  forms::Form* MainWindow() override { return nullptr; }
  void Opening() override { ++openings; }
  void SolutionShown() override { ++solutions; }
  void DrawNetwork(forms::PictureBox&, NetworkPicture p) override { pictures.push_back(p); }
  void FillActivityGrid(forms::Spread&) override { ++grids; }
  void WorkAreaPaths() override {}
  void WorkAreaCritical() override {}
  void Explain(TutorWindow& w) override {
    ++explanations;
    w.Page().PrintLine("explained");
  }
  void Closed() override { ++closings; }

  GeneratedProblem problem;
  // The tests use mode 1 for the demonstration and 3 for certification; the default 2 leaves
  // lecture and hints open.
  int mode = 2, step = 2, part = 1, item = 1;
  int openings = 0, solutions = 0, grids = 0, explanations = 0, closings = 0;
  std::vector<NetworkPicture> pictures;
};

class TutorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the screen so that the results do not depend on the machine running the tests.
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    // Forms go first, while the screen they were laid out for is still in force.
    forms::unloadAllForms();
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
  StandInProgram program;
};

// Walks the lecture from its first page to its last with Next Page. At every page the menu entry
// of the page shown is off and that of the page just left is on again, so the menu cannot reopen
// the current page.
TEST_F(TutorWindowTest, PagesMoveWithTheButtonsAndTheMenuEntryOfThePageIsOff) {
  TutorWindow w(program);
  w.OpenFromTutorButton();
  EXPECT_EQ(program.openings, 1);
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.CmdPage[1].Visible());

  w.mIntro.click();
  EXPECT_EQ(w.Caption(), "Lecture--Introduction");
  EXPECT_FALSE(w.Picture1.Visible());
  EXPECT_FALSE(w.CmdPage[0].Enabled());
  EXPECT_TRUE(w.CmdPage[1].Enabled());
  EXPECT_FALSE(w.mIntro.Enabled());
  for (int i = 1; i <= 15; ++i) {
    w.CmdPage[1].click();
    EXPECT_EQ(w.LecturePage, i);
    EXPECT_FALSE(w.PageEntry(i).Enabled()) << i;
    EXPECT_TRUE(w.PageEntry(i - 1).Enabled()) << i;
  }
  // The caption counts within its section: LecturePage 15, the last of the pages numbered from 0,
  // is page 12 of 12 of the Solution part.
  EXPECT_EQ(w.Caption(), "Lecture--Solution--Page 12 of 12");
  EXPECT_FALSE(w.CmdPage[1].Enabled());
  EXPECT_TRUE(w.CmdPage[0].Enabled());
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 14);
  EXPECT_TRUE(w.CmdPage[1].Enabled());
}

// Showing a solution leaves a redraw pending. The first Prev Page afterwards uses it up and stays
// on page 15, and only the second press moves to 14.
TEST_F(TutorWindowTest, AfterASolutionTheFirstPrevPageRedrawsThePageShown) {
  TutorWindow w(program);
  w.OpenFromTutorButton();
  w.mnupg[11]->click();  // page 15
  w.ansmenu.click();
  EXPECT_EQ(w.Caption(), "Solution");
  EXPECT_FALSE(w.ansmenu.Enabled());
  EXPECT_EQ(program.solutions, 1);
  EXPECT_EQ(w.PageRedrawPending, 1);
  // Going back to the page through the menu does not use up the pending redraw.
  w.mnupg[11]->click();
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 15) << "the first press redraws the page";
  EXPECT_FALSE(w.CmdPage[1].Enabled());
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 14);
}

// Follows the hints forward and then the solution views, which differ by step: a grid for step 2,
// a network picture for steps 1 and 5.
TEST_F(TutorWindowTest, HintsSolutionsAndTheirMenus) {
  TutorWindow w(program);
  w.OpenFromTutorButton();
  w.mnuhint[0]->click();
  EXPECT_EQ(w.Caption(), "Hint 1 of 2");
  EXPECT_FALSE(w.mnuhint[0]->Enabled());
  EXPECT_TRUE(w.mnuhint[1]->Enabled());
  EXPECT_FALSE(w.cmdPrevHint.Enabled());
  EXPECT_TRUE(w.cmdNextHint.Enabled());
  w.cmdNextHint.click();
  EXPECT_EQ(w.Caption(), "Hint 2 of 2");
  EXPECT_TRUE(w.cmdPrevHint.Enabled());
  EXPECT_FALSE(w.cmdNextHint.Enabled());
  // The hint has really printed something on the page, beyond changing the caption.
  EXPECT_NE(w.Tools().page.TextExtents().size(), 0u);

  // Step 2 once every asked activity is done: the grid of all activities.
  program.item = 4;
  w.ansmenu.click();
  EXPECT_EQ(program.grids, 1);
  EXPECT_TRUE(w.spread1.Visible());
  EXPECT_TRUE(w.mHint.Enabled());
  // Steps 1 and 5 draw the problem's network.
  for (int step : {1, 5}) {
    program.step = step;
    w.ansmenu.click();
  }
  // Compared in order: step 1 asks for the problem's network and step 5 for the critical one. The
  // step 2 grid adds no picture.
  EXPECT_EQ(program.pictures,
            (std::vector<NetworkPicture>{NetworkPicture::Problem, NetworkPicture::Critical}));
  EXPECT_TRUE(w.Draw_Area.Visible());
}

TEST_F(TutorWindowTest, CertificationLocksLectureAndHintsAndTheWrongBoxOpensTheExplanation) {
  // Set before the window is built, so the window meets certification from the start.
  program.mode = 3;
  TutorWindow w(program);
  w.OpenFromWrongBox();
  EXPECT_EQ(program.explanations, 1);
  EXPECT_EQ(w.Caption(), "Explain Error");
  EXPECT_FALSE(w.mLecture.Enabled());
  EXPECT_FALSE(w.mHint.Enabled());
  EXPECT_TRUE(w.mnuExpErr.Visible());
  EXPECT_FALSE(w.mnuExpErr.Enabled());
  w.ansmenu.click();
  // The same view leaves the hints open in practice, so this shows the lock outlasting a change of
  // view.
  EXPECT_FALSE(w.mHint.Enabled());
  // The entry is off only while the explanation itself is showing; from the solution the student
  // can return to it.
  EXPECT_TRUE(w.mnuExpErr.Enabled());
  w.closemenu.click();
  EXPECT_EQ(program.closings, 1);
  EXPECT_FALSE(w.Visible());
  // Closing also removes the Explain Error entry, which belongs to the wrong answer that opened
  // the window.
  EXPECT_FALSE(w.mnuExpErr.Visible());
  // Reopened: the welcome view, still locked.
  w.OpenFromTutorButton();
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.Picture1.Visible());
  EXPECT_FALSE(w.CmdPage[0].Visible());
  EXPECT_FALSE(w.mLecture.Enabled());
  EXPECT_FALSE(w.mHint.Enabled());
}

TEST_F(TutorWindowTest, TheDemonstrationDoesNotOpenIt) {
  program.mode = 1;
  TutorWindow w(program);
  w.OpenFromTutorButton();
  EXPECT_EQ(program.openings, 0);
  // Passes whether the window was never loaded or was loaded but kept hidden.
  EXPECT_FALSE(w.IsLoaded() && w.Visible());
}

using network::testing::Share;
using network::testing::ShareOf;

// At each screen class the buttons and boxes stand where they stand at
// 640 x 480, the page buttons at the window's bottom edge, and the
// lecture's sketch of the three estimates keeps its place in the window:
// at 12 twips a pixel the window grows by the pixels of its twips, and so
// must what it places in pixels.
TEST(TutorWindowScreens, ButtonsBoxesAndDrawingsKeepTheirPlaceInTheWindow) {
  // Positions are kept as shares of the window, so windows of different pixel sizes can be
  // compared directly.
  struct Placed {
    Share next, prev, nextHint, prevHint, area, grid;
    double sketchX, sketchY;  // the sketch's "O", as shares of the window's width
  };
  const auto placedAt = [](const platform::gui::ScreenMetrics& screen) {
    // The screen has to be set before the window is created and opened, since its layout is worked
    // out from these metrics.
    platform::gui::setScreenMetricsOverride(screen);
    StandInProgram program;
    TutorWindow w(program);
    w.OpenFromTutorButton();
    w.onActivate();  // as the window system activates it: placed and sized for the screen
    Placed out{};
    w.LectureEntry(13);
    out.next = ShareOf(w, w.CmdPage[1]);
    out.prev = ShareOf(w, w.CmdPage[0]);
    // Stays empty if no "O" is printed; both shares are then 0 and the checks against 0.1 below
    // fail.
    QRectF o;
    for (const shell::TextExtent& e : w.Page().TextExtents())
      if (e.text == "O") o = e.rect;
    out.sketchX = o.left() / w.ScaleWidth();
    out.sketchY = o.top() / w.ScaleWidth();
    w.ShowHint(1);
    out.nextHint = ShareOf(w, w.cmdNextHint);
    out.prevHint = ShareOf(w, w.cmdPrevHint);
    out.area = ShareOf(w, w.Draw_Area);
    out.grid = ShareOf(w, w.spread1);
    // Unloads this screen's forms before the next call changes the metrics.
    forms::unloadAllForms();
    return out;
  };
  // The 640 x 480 layout is the reference for the other screens.
  const Placed design = placedAt({640, 480, 15, 15});
  EXPECT_GT(design.next.bottom, 0.85);
  EXPECT_LE(design.next.bottom, 1.0);
  EXPECT_GT(design.sketchX, 0.1);
  EXPECT_GT(design.sketchY, 0.1);
  // One screen changes the twips per pixel and the other only the size. At 12 twips a pixel, 1200
  // twips cover 100 pixels instead of the 80 they cover at 15.
  for (const platform::gui::ScreenMetrics& screen :
       {platform::gui::ScreenMetrics{1024, 768, 12, 12}, {1280, 1024, 15, 15}}) {
    const Placed at = placedAt(screen);
    const std::string where =
        std::to_string(screen.widthPixels) + "@" + std::to_string(screen.twipsPerPixelX);
    for (const auto& [name, got, want] : {std::tuple{"Next Page", at.next, design.next},
                                          {"Prev Page", at.prev, design.prev},
                                          {"Next Hint", at.nextHint, design.nextHint},
                                          {"Prev Hint", at.prevHint, design.prevHint},
                                          {"drawing area", at.area, design.area},
                                          {"grid", at.grid, design.grid}}) {
      network::testing::ExpectSamePlace(std::string(name) + " " + where, got, want);
    }
    EXPECT_LE(at.next.bottom, 1.0) << where;
    EXPECT_NEAR(at.sketchX, design.sketchX, 0.01) << where;
    EXPECT_NEAR(at.sketchY, design.sketchY, 0.01) << where;
  }
  // This test runs without the fixture, so it has to remove the override itself.
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

}  // namespace
}  // namespace threepoint::content
