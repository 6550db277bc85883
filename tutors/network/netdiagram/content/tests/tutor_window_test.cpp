// netdiagram's Tutor window over a stand-in program: the lecture's paging
// and its ends, the table button, the hint button, the menus of each
// opening in practice and certification, and what the pages tell the
// session. With NETDIAGRAM_RENDER_DIR set, each lecture page is saved there.
#include "tutors/network/netdiagram/content/tutor_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <map>

#include "platform/forms/forms.h"
#include "platform/forms/language/random.h"
#include "platform/gui/screen.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/lib/tests/window_shares.h"
#include "tutors/network/netdiagram/content/lecture_pages.h"
#include "tutors/network/netdiagram/engine/netdiagram_policy.h"

namespace netdiagram::content {
namespace {

// Serves the window from plain public fields: a test sets mode, step and error, opens or clicks,
// then reads what the window reported in hintSeen, solutions and tables.
class StandInProgram : public TutorHost {
 public:
  StandInProgram() {
    // The fixed seed and the empty memory make each test start from the same problem.
    forms::TwisterRandom random(11);
    GeneratorMemory memory;
    problem = GenerateProblem(memory, ProblemRequest{}, random);
  }
  int SessionMode() const override { return mode; }
  PageInputs Inputs() const override {
    // Built anew at each call from pointers into this object, so a test may assign a new problem,
    // step or error while the window exists and the next view printed reads it.
    PageInputs in;
    in.problem = &problem;
    in.drawing = &problem.net;
    in.selection = &selection;
    in.error = error;
    in.step = step;
    // Derived from mode, because the window itself decides on certification by SessionMode() == 3
    // and the pages must agree with it.
    in.certification = mode == 3;
    return in;
  }
  forms::Form* OwnerWindow() override { return nullptr; }
  network::PainterPolicy BoxPainter() const override { return Policy(1, 1, 1, &problem).painter; }
  void StepThreeHintSeen(bool seen) override { hintSeen.push_back(seen); }
  void SolutionShown() override { ++solutions; }
  void RefillStudentTable() override {}
  void MarkStudentRow(const std::string&) override {}
  void ShowTableWindow() override {
    // Runs in the middle of Command1's click and returns at once, so the buttons are sampled just
    // while the table would be up. The three are joined by "or": one button left enabled is enough
    // to make the flag true.
    ++tables;
    pagingDuringTable =
        window->CmdPage[0].Enabled() || window->CmdPage[1].Enabled() || window->Command1.Enabled();
  }

  PrecedenceProblem problem;
  network::Selection selection;
  AnswerError error;
  int mode = 2, step = 1;
  // One entry for each report in the order they came, so a test checks the number of reports as
  // well as their values.
  std::vector<bool> hintSeen;
  int solutions = 0, tables = 0;
  // Starts true so that the check for false fails if ShowTableWindow was never reached.
  bool pagingDuringTable = true;
  // Has to be set before the table button is clicked, since ShowTableWindow reads the buttons
  // through it.
  TutorWindow* window = nullptr;
};

class TutorWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixed metrics keep sizes and positions independent of the display the tests run on.
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
    program.window = &w;
  }
  void TearDown() override {
    // The forms go first, while the metrics they were laid out with still hold and while program
    // and w, members of the fixture, are still alive.
    forms::unloadAllForms();
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
  void save(const std::string& name) {
    const char* dir = std::getenv("NETDIAGRAM_RENDER_DIR");
    // Without the variable, or before the form has a native window, there is nothing to save and
    // the test goes on.
    if (!dir || !w.window()) return;
    QDir().mkpath(dir);
    // Lets pending paint events run first, so the picture has what the last click printed.
    forms::DoEvents();
    w.window()->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  }
  // Declared before w, which keeps a reference to it: members are built in this order and
  // destroyed in reverse, so the host outlives the window.
  StandInProgram program;
  TutorWindow w{program};
};

TEST_F(TutorWindowTest, PagingStopsAtBothEndsAndThePagesItemIsOff) {
  w.OpenFromTutorButton(false);
  EXPECT_EQ(w.Caption(), "Tutor");
  EXPECT_TRUE(w.Picture1.Visible());
  save("tutor");
  EXPECT_FALSE(w.mnuExpErr.Visible());
  w.cpm.click();
  // cpm is page 1, so one step forward gives page 2, whose item is the first entry of the chart
  // menu.
  w.CmdPage[1].click();
  EXPECT_EQ(w.LecturePage, 2);
  EXPECT_EQ(w.Caption(), "Precedence Diagram--Introduction");
  // Showing a page turns all page items on and then its own off, so the item of page 1 has to be
  // enabled again.
  EXPECT_FALSE(w.PageItem(2).Enabled());
  EXPECT_TRUE(w.cpm.Enabled());
  w.mIntro.click();
  EXPECT_FALSE(w.CmdPage[0].Enabled());
  EXPECT_TRUE(w.CmdPage[1].Enabled());
  // Starts from page 0, so the clicks reach page 10, the last; one page more or less in the
  // lecture breaks the check after the loop.
  for (int page = 1; page < kLecturePages; ++page) {
    w.CmdPage[1].click();
    EXPECT_EQ(w.Caption(), LectureCaption(page));
    save("lecture" + std::to_string(page));
  }
  EXPECT_EQ(w.LecturePage, 10);
  EXPECT_FALSE(w.CmdPage[1].Enabled());
  EXPECT_TRUE(w.CmdPage[0].Enabled());
  // The last page shown outlives the window's closing.
  w.closemenu.click();
  EXPECT_FALSE(w.Visible());
  // The window opens on the tutor picture, with the page buttons hidden, though LecturePage still
  // holds 10.
  w.OpenFromTutorButton(false);
  EXPECT_EQ(w.LecturePage, 10);
  EXPECT_FALSE(w.CmdPage[1].Visible());
}

TEST_F(TutorWindowTest, TheTableButtonStopsPagingWhileTheTableIsUp) {
  w.OpenFromTutorButton(false);
  // Pages 3 and 7 are the neighbours just outside the range 4 to 6 that has the button.
  for (int page : {3, 4, 5, 6, 7}) {
    w.PageItem(page).click();
    EXPECT_EQ(w.Command1.Visible(), page >= 4 && page <= 6) << page;
  }
  // Page 5 is neither the first nor the last, so both page buttons must come back enabled after
  // the table.
  w.PageItem(5).click();
  w.Command1.click();
  EXPECT_EQ(program.tables, 1);
  EXPECT_FALSE(program.pagingDuringTable);
  EXPECT_TRUE(w.CmdPage[0].Enabled());
  EXPECT_TRUE(w.CmdPage[1].Enabled());
  EXPECT_TRUE(w.Command1.Enabled());
}

TEST_F(TutorWindowTest, TheHintButtonGoesBackAndForth) {
  w.OpenFromTutorButton(false);
  w.mHint1.click();
  EXPECT_EQ(w.Caption(), "Hint 1");
  EXPECT_FALSE(w.mHint1.Enabled());
  EXPECT_TRUE(w.Command2.Visible());
  EXPECT_EQ(w.Command2.Caption(), "&Next Hint");
  w.Command2.click();
  EXPECT_EQ(w.Caption(), "Hint 2");
  EXPECT_EQ(w.Command2.Caption(), "&Prev Hint");
  w.Command2.click();
  EXPECT_EQ(w.Caption(), "Hint 1");
  // Hint 1 was shown twice and reports false each time; Hint 2 reports nothing.
  EXPECT_EQ(program.hintSeen, (std::vector<bool>{false, false}));
  EXPECT_EQ(program.solutions, 0);
  w.ansmenu.click();
  EXPECT_EQ(w.Caption(), "Solution");
  EXPECT_EQ(program.solutions, 1);
  EXPECT_FALSE(w.ansmenu.Enabled());
  EXPECT_TRUE(w.Draw_Area.Visible());
}

TEST_F(TutorWindowTest, TheMenusOfEachOpening) {
  // The last five fields are expectations: the lecture menu enabled, "&Hints" offered, "&Hint"
  // offered, the Solution item enabled, and the Explain Error item visible.
  struct Case {
    int mode, step;
    bool wrongBox;
    BoxHelp help;
    const char* caption;
    bool lecture, hints, hint, solution, explainShown;
  };
  // In the row for Hint in step 3 the single hint item is expected off although the mode is
  // practice: the page on show is that hint, and its view turns its own item off.
  const Case cases[] = {
      {2, 1, false, BoxHelp::ExplainError, "Tutor", true, true, false, true, false},
      {2, 3, false, BoxHelp::ExplainError, "Tutor", true, false, true, true, false},
      {3, 2, false, BoxHelp::ExplainError, "Tutor", false, false, false, false, false},
      {2, 2, true, BoxHelp::ExplainError, "Explain Error", true, true, false, true, true},
      {3, 1, true, BoxHelp::ExplainError, "Explain Error", false, false, false, true, true},
      {2, 3, true, BoxHelp::Hint, "Hint", true, false, false, true, false},
      {3, 3, true, BoxHelp::Solution, "Solution", false, false, false, false, false},
  };
  // One window goes through all the rows, so each opening must also undo what the row before left
  // in the menus.
  for (const Case& c : cases) {
    program.mode = c.mode;
    program.step = c.step;
    program.error = {c.step == 1 ? 11 : 21, 2, "5", {}, {}, false};
    if (c.wrongBox)
      w.OpenFromWrongBox(c.help, false);
    else
      w.OpenFromTutorButton(false);
    const std::string where =
        std::to_string(c.mode) + "/" + std::to_string(c.step) + " " + c.caption;
    EXPECT_EQ(w.Caption(), c.caption) << where;
    EXPECT_EQ(w.mLecture.Enabled(), c.lecture) << where;
    // Visible and enabled are taken together because an item may be enabled while hidden, and then
    // it offers nothing.
    EXPECT_EQ(w.mHint.Visible() && w.mHint.Enabled(), c.hints) << where;
    EXPECT_EQ(w.mnuhint.Visible() && w.mnuhint.Enabled(), c.hint) << where;
    EXPECT_EQ(w.ansmenu.Enabled(), c.solution) << where;
    EXPECT_EQ(w.mnuExpErr.Visible(), c.explainShown) << where;
    if (c.explainShown) {
      EXPECT_FALSE(w.mnuExpErr.Enabled());
    }
    w.closemenu.click();
  }
  // The step-3 help of the box tells the session what was seen.
  EXPECT_EQ(program.hintSeen, (std::vector<bool>{true, false}));
  // Only the last row prints a Solution page; the other rows merely differ in whether the item is
  // enabled.
  EXPECT_EQ(program.solutions, 1);
}

TEST_F(TutorWindowTest, ExplainErrorShowsTheSamePageAgainFromItsMenu) {
  program.step = 2;
  program.error = {23, 0, "", {program.problem.paths.letters[0]}, {}, false};
  w.OpenFromWrongBox(BoxHelp::ExplainError, false);
  // The printed text is kept because the menu item prints the page anew instead of bringing the
  // old one back.
  const std::string first = shell::PrintedLines(w.Page());
  EXPECT_NE(first.find("The path you have chosen"), std::string::npos) << first;
  EXPECT_TRUE(w.Draw_Area.Visible());
  // Any other view would do here: it hides the drawing box and turns the Explain Error item on,
  // which is off while the explanation shows.
  w.mHint2.click();
  EXPECT_FALSE(w.Draw_Area.Visible());
  EXPECT_TRUE(w.mnuExpErr.Enabled());
  w.mnuExpErr.click();
  EXPECT_EQ(shell::PrintedLines(w.Page()), first);
  EXPECT_EQ(w.Caption(), "Explain Error");
  EXPECT_FALSE(w.mnuExpErr.Enabled());
}

TEST_F(TutorWindowTest, EveryStepsPagesWithTheirPictures) {
  // A small Level 1 problem and a large certification one.
  ProblemRequest large;
  // Only the generator sees this certification flag; program.mode stays 2, so the hint and
  // Solution items can be clicked for the large problem too.
  large.level = 1;
  large.question = 5;
  large.certification = true;
  for (const ProblemRequest& request : {ProblemRequest{}, large})
    for (int step = 1; step <= 3; ++step) {
      // Each step begins again with the same seed and an empty memory, so the three steps of a
      // request work on the same problem.
      forms::TwisterRandom random(request.certification ? 137 : 5);
      GeneratorMemory memory;
      program.problem = GenerateProblem(memory, request, random);
      program.step = step;
      program.error = {step == 1 ? 13 : 26, 2,   "AB", {program.problem.criticalActivities},
                       {"z", "ab"},         true};
      const std::string at =
          (request.certification ? "large_step" : "step") + std::to_string(step) + "_";
      w.OpenFromTutorButton(false);
      // Steps 1 and 2 have two hints under one menu, step 3 a single hint item of its own.
      if (step < 3) {
        w.mHint1.click();
        save(at + "hint1");
        w.mHint2.click();
        save(at + "hint2");
      } else {
        w.mnuhint.click();
        EXPECT_EQ(w.Caption(), "Hint");
        save(at + "hint");
      }
      w.ansmenu.click();
      EXPECT_TRUE(w.Draw_Area.Visible()) << step;
      save(at + "solution");
      w.closemenu.click();
      if (step < 3) {
        w.OpenFromWrongBox(BoxHelp::ExplainError, false);
        EXPECT_TRUE(w.Draw_Area.Visible()) << step;
        save(at + "explain");
        w.closemenu.click();
      }
    }
}

// At each screen class the buttons and the drawing box stand where they
// stand at 640 x 480, the page buttons at the window's bottom edge, and the
// lecture's drawings keep their proportions to the window: at 12 twips a
// pixel the window grows by the pixels of its twips, and so must what it
// places in pixels.
TEST(TutorWindowScreens, ButtonsAndDrawingsKeepTheirPlaceInTheWindow) {
  using network::testing::ShareOf;
  // The lambda builds its own program and window at each call, so nothing placed for one screen
  // class carries over to the next.
  const network::testing::Placed design =
      network::testing::ExpectSameAtEachScreenClass([](const platform::gui::ScreenMetrics&) {
        StandInProgram program;
        TutorWindow w{program};
        program.window = &w;
        w.OpenFromTutorButton(false);
        network::testing::Placed out;
        // Page 4 is a middle page that also has the table button, so all three buttons are on show
        // when measured.
        w.PageItem(4).click();
        out.controls["Next Page"] = ShareOf(w, w.CmdPage[1]);
        out.controls["Prev Page"] = ShareOf(w, w.CmdPage[0]);
        out.controls["table button"] = ShareOf(w, w.Command1);
        // The dummy page's nodes: node 1 to node 2 across, node 2 to node 3 down.
        w.PageItem(7).click();
        std::map<std::string, QRectF> nodes;
        // Keeps the first extent of each one-character text, so a digit printed again later does
        // not move its node.
        for (const shell::TextExtent& e : w.Page().TextExtents())
          if (e.text.size() == 1 && !nodes.count(e.text)) nodes[e.text] = e.rect;
        out.drawings["node 1 to 2"] =
            (nodes["2"].center().x() - nodes["1"].center().x()) / w.ScaleWidth();
        // The drop is divided by the width as well, which puts both distances in the same unit.
        out.drawings["node 2 to 3"] =
            (nodes["3"].center().y() - nodes["2"].center().y()) / w.ScaleWidth();
        // Comes after the nodes are read, since the Solution view starts a fresh page.
        w.ansmenu.click();
        out.controls["drawing box"] = ShareOf(w, w.Draw_Area);
        // Unloads while program and w still exist; both end with this call of the lambda.
        forms::unloadAllForms();
        return out;
      });
  // These lower bounds catch a measurement that is equal everywhere but empty: two labels that
  // were not found would give a distance of 0 at each screen class.
  EXPECT_GT(design.controls.at("Next Page").bottom, 0.88);
  EXPECT_GT(design.drawings.at("node 1 to 2"), 0.05);
  EXPECT_GT(design.drawings.at("node 2 to 3"), 0.05);
}

}  // namespace
}  // namespace netdiagram::content
