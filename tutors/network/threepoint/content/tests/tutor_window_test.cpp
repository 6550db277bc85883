// threepoint's Tutor window over a stand-in program: the views, the page and
// hint buttons, the menus each view leaves enabled, the certification locks
// and Close handing back to the program.
#include "tutors/network/threepoint/content/tutor_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/language/random.h"
#include "platform/gui/screen.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/tests/window_shares.h"

namespace threepoint::content {
namespace {

class StandInProgram : public TutorHost {
 public:
  StandInProgram() {
    forms::TwisterRandom random(7);
    GeneratorState state;
    GenerationInputs inputs;
    GenerateProblem(problem, state, inputs, random);
  }
  int Mode() const override { return mode; }
  StepInputs Step() const override { return {&problem, step, part, item, "", 0}; }
  forms::Form* MainWindow() override { return nullptr; }
  void Opening() override { ++openings; }
  void SolutionShown() override { ++solutions; }
  void DrawNetwork(forms::PictureBox&, NetworkPicture p) override { pictures.push_back(p); }
  double NetworkFoot(forms::PictureBox&, NetworkPicture) override { return foot; }
  void FillActivityGrid(forms::Spread&) override { ++grids; }
  void WorkAreaPaths() override {}
  void WorkAreaCritical() override {}
  void Explain(TutorWindow& w) override {
    ++explanations;
    w.Page().PrintLine("explained");
  }
  void Closed() override { ++closings; }

  GeneratedProblem problem;
  int mode = 2, step = 2, part = 1, item = 1;
  double foot = -1;  // how far down the drawing box a picture reaches (-1: all of it)
  int openings = 0, solutions = 0, grids = 0, explanations = 0, closings = 0;
  std::vector<NetworkPicture> pictures;
};

class TutorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    forms::unloadAllForms();
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
  StandInProgram program;
};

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
  EXPECT_EQ(w.Caption(), "Lecture--Solution--Page 12 of 12");
  EXPECT_FALSE(w.CmdPage[1].Enabled());
  EXPECT_TRUE(w.CmdPage[0].Enabled());
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 14);
  EXPECT_TRUE(w.CmdPage[1].Enabled());
}

TEST_F(TutorWindowTest, AfterASolutionTheFirstPrevPageRedrawsThePageShown) {
  TutorWindow w(program);
  w.OpenFromTutorButton();
  w.mnupg[11]->click();  // page 15
  w.ansmenu.click();
  EXPECT_EQ(w.Caption(), "Solution");
  EXPECT_FALSE(w.ansmenu.Enabled());
  EXPECT_EQ(program.solutions, 1);
  EXPECT_EQ(w.PageRedrawPending, 1);
  w.mnupg[11]->click();
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 15) << "the first press redraws the page";
  EXPECT_FALSE(w.CmdPage[1].Enabled());
  w.CmdPage[0].click();
  EXPECT_EQ(w.LecturePage, 14);
}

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
  EXPECT_EQ(program.pictures,
            (std::vector<NetworkPicture>{NetworkPicture::Problem, NetworkPicture::Critical}));
  EXPECT_TRUE(w.Draw_Area.Visible());
}

TEST_F(TutorWindowTest, CertificationLocksLectureAndHintsAndTheWrongBoxOpensTheExplanation) {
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
  EXPECT_FALSE(w.mHint.Enabled());
  EXPECT_TRUE(w.mnuExpErr.Enabled());
  w.closemenu.click();
  EXPECT_EQ(program.closings, 1);
  EXPECT_FALSE(w.Visible());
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
  EXPECT_FALSE(w.IsLoaded() && w.Visible());
}

// At each screen class the buttons and boxes stand where they stand at
// 640 x 480, the page buttons at the window's bottom edge, and the lecture's
// sketch of the three estimates keeps its place in the window: at 12 twips a
// pixel the window grows by the pixels of its twips, and so must what it
// places in pixels.
// Step 3's second hint prints its text and draws a path below it. On the
// small screen the window has no room for the whole drawing box there: the
// box gives up the blank foot of its drawing and keeps below the text, and
// only a drawing that needs more than the room rises, as far as it must.
TEST_F(TutorWindowTest, ThePathHintsDrawingGivesUpItsBlankFootBeforeItRisesOverTheText) {
  program.step = 3;
  TutorWindow w(program);
  w.OpenFromTutorButton();
  w.ShowHint(2);
  const double full = w.Draw_Area.Height();
  double textFoot = 0;
  for (const shell::TextExtent& e : w.Page().TextExtents())
    textFoot = std::max(textFoot, e.rect.bottom());
  const double room = w.ScaleHeight() - textFoot;
  ASSERT_LT(room, full) << "the window has room for the whole box";
  program.foot = room / 2;
  w.ShowHint(2);
  const double asked = w.Draw_Area.Top(), bottom = w.ScaleHeight();
  EXPECT_GE(asked, textFoot);
  const struct {
    double foot, height, top;
  } cases[] = {
      {room / 2, bottom - asked, asked},                    // as tall as the room below the text
      {bottom - asked + 6, bottom - asked + 6, asked - 6},  // 6 pixels more than the room
      {-1, full, bottom - full},                            // the whole box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.foot);
    program.foot = c.foot;
    w.ShowHint(2);
    EXPECT_NEAR(w.Draw_Area.Height(), c.height, 1);
    EXPECT_NEAR(w.Draw_Area.Top(), c.top, 1);
  }
  // The next drawing has the whole box again.
  program.foot = -1;
  w.ShowHint(2);
  EXPECT_DOUBLE_EQ(w.Draw_Area.Height(), full);
}

TEST(TutorWindowScreens, ButtonsBoxesAndDrawingsKeepTheirPlaceInTheWindow) {
  using network::testing::ShareOf;
  const network::testing::Placed design =
      network::testing::ExpectSameAtEachScreenClass([](const platform::gui::ScreenMetrics&) {
        StandInProgram program;
        TutorWindow w(program);
        w.OpenFromTutorButton();
        network::testing::Placed out;
        w.LectureEntry(13);
        out.controls["Next Page"] = ShareOf(w, w.CmdPage[1]);
        out.controls["Prev Page"] = ShareOf(w, w.CmdPage[0]);
        QRectF o;  // the sketch's "O"
        for (const shell::TextExtent& e : w.Page().TextExtents())
          if (e.text == "O") o = e.rect;
        out.drawings["sketch left"] = o.left() / w.ScaleWidth();
        out.drawings["sketch top"] = o.top() / w.ScaleWidth();
        w.ShowHint(1);
        out.controls["Next Hint"] = ShareOf(w, w.cmdNextHint);
        out.controls["Prev Hint"] = ShareOf(w, w.cmdPrevHint);
        out.controls["drawing area"] = ShareOf(w, w.Draw_Area);
        out.controls["grid"] = ShareOf(w, w.spread1);
        forms::unloadAllForms();
        return out;
      });
  EXPECT_GT(design.controls.at("Next Page").bottom, 0.85);
  EXPECT_GT(design.drawings.at("sketch left"), 0.1);
  EXPECT_GT(design.drawings.at("sketch top"), 0.1);
}

}  // namespace
}  // namespace threepoint::content
