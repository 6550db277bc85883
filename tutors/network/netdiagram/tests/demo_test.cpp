// The demonstration without windows: the sample, the six screens' texts, the
// staging of each screen, the level panel by font factor and the two timers.
#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/network/netdiagram/engine/demo_script.h"

namespace netdiagram {
namespace {

// Lines are compared whole, leading blanks included, so the expected texts below keep their
// indents.
bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(DemoSample, TheGridTheNetworkAndTheStudentsTable) {
  const Rows rows = DemoProblemRows();
  // Seven rows are the heading and six activities. The assertion stops the test before rows are
  // read by index.
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Activity", "Precedes", "Exp. Time"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"a", "c", "6"}));
  EXPECT_EQ(rows[5], (std::vector<std::string>{"e", "end", "7"}));
  EXPECT_EQ(rows[6], (std::vector<std::string>{"f", "end", "6"}));
  // Position 0 means that the text begins with this sentence; what follows it is left open.
  EXPECT_EQ(DemoProblemText().find("The following table gives the activities and the precedence "
                                   "relationships involved in the development of a software "
                                   "package."),
            0u);

  network::Network net;
  LoadDemoNetwork(net, 1.25f, 1.25f);
  // Both counts are asserted because the nodes are indexed below, up to nodes[5].
  ASSERT_EQ(net.nodeCount, 6);
  ASSERT_EQ(net.activityCount, 6);
  // The numbers of the selected nodes are joined in array order, so one string checks both which
  // nodes are flagged and that no others are.
  std::string flagged;
  for (int i = 0; i < net.nodeCount; ++i)
    if (net.nodes[static_cast<std::size_t>(i)].selected == 1)
      flagged += std::to_string(net.nodes[static_cast<std::size_t>(i)].number);
  EXPECT_EQ(flagged, "1356");
  // The product is 312.5, halfway between two whole numbers, so rounding halves up would give 313
  // and fail here.
  EXPECT_EQ(net.nodes[5].x, 312);  // 250 x 1.25, rounded half to even
  EXPECT_EQ(net.nodes[2].y, 250);
  EXPECT_EQ(DemoProblem().criticalActivities, kDemoCritical);
  EXPECT_EQ(DemoStudentTableRows().size(), 4u);
  EXPECT_EQ(DemoStudentTableRows()[3], (std::pair<std::string, std::string>{"d", "f"}));
}

TEST(DemoScreens, ScreenFiveNamesTheCertificationsQuestionsAndFailingSteps) {
  struct Case {
    SessionNumbers numbers;
    const char* questions;
    const char* steps;
  };
  // The failing number is one more than the strikes allowed: 3 strikes give 4 steps, none gives 1.
  // The second case also checks the singular "question" and "step".
  const Case cases[] = {{{false, 3, 5},
                         "  5 questions with 3 steps in each",
                         "  \"Score Board\".  If you answer 4 steps"},
                        {{true, 0, 1},
                         "  1 question with 3 steps in each",
                         "  \"Score Board\".  If you answer 1 step"}};
  for (const Case& c : cases) {
    const auto lines = shell::DemoPageLines(DemoScreen(5, c.numbers));
    EXPECT_TRUE(HasLine(lines, c.questions)) << c.questions;
    EXPECT_TRUE(HasLine(lines, c.steps)) << c.steps;
    // The length of a practice session stays at 5 in both cases, also where a certification has
    // one question.
    EXPECT_TRUE(HasLine(lines, "  Each session consists of 5 questions."));
    EXPECT_EQ(lines.back(), "         GOOD LUCK!");
  }
  const shell::DemoPageText five = DemoScreen(5, {});
  EXPECT_EQ(five.lines.back().points, 9.75);
  // The print position moves up 5 twips before GOOD LUCK!
  EXPECT_EQ(five.lines[five.lines.size() - 2].kind, shell::DemoLine::Kind::Gap);
  EXPECT_EQ(five.lines[five.lines.size() - 2].gap, -5);
}

TEST(DemoScreens, TextsMarksAndNotesAsPrinted) {
  const SessionNumbers numbers;
  const auto welcome = shell::DemoPageLines(DemoScreen(0, numbers));
  // The expected line contains the tutor's title, so a change of kTitle has to be followed here.
  EXPECT_EQ(welcome[1], "     Welcome to DOR I:  Ruzizazudo Vuruzov's");
  EXPECT_EQ(DemoScreen(0, numbers).lines[1].points, 9.75);
  EXPECT_TRUE(HasLine(welcome, "         b) Find the activities on the critical path."));

  // A note's further lines start under the text after "Note:  ".
  const shell::DemoPageText one = DemoScreen(1, numbers);
  const auto lines = shell::DemoPageLines(one);
  EXPECT_TRUE(HasLine(lines, " Note:  From the \"Options\" pull-down"));
  EXPECT_EQ(one.lines.back().alignUnder, " Note:  ");
  EXPECT_TRUE(HasLine(lines, " the drawing area by pressing Clear"));
  // Clear is printed with its access letter l underlined, in dark blue.
  bool underlinedL = false;
  // The underlined letter is a run of its own within the line, so the runs are searched as well as
  // the lines; text, underline and colour must all match in the same run.
  for (const shell::DemoLine& l : one.lines)
    for (const shell::TextRun& r : l.runs)
      if (r.text == "l" && r.underline && r.colour == forms::RGB(0, 0, 128)) underlinedL = true;
  EXPECT_TRUE(underlinedL);

  EXPECT_TRUE(HasLine(shell::DemoPageLines(DemoScreen(2, numbers)),
                      " Step 3:  Length of the Critical Path"));
  EXPECT_TRUE(
      HasLine(shell::DemoPageLines(DemoScreen(3, numbers)), "  answer, select Submit Answer."));
  EXPECT_TRUE(HasLine(shell::DemoPageLines(DemoScreen(4, numbers)),
                      "  2.  Explain Error gives an explanation"));
  // A lower bound on the line count catches a screen left empty or cut short, without fixing its
  // exact length.
  for (int screen = 0; screen <= kDemoLastScreen; ++screen)
    EXPECT_GT(shell::DemoPageLines(DemoScreen(screen, numbers)).size(), 15u) << screen;
  // Screen 6 lies past the six screens 0 to 5 and gives an empty page.
  EXPECT_TRUE(DemoScreen(6, numbers).lines.empty());
  // The body size is not simply 8.25 times the factor: at 1.6 that would be 13.2, where 12 is
  // expected. At 1.25 the product itself is expected.
  EXPECT_EQ(DemoBodyPoints(1.6f), 12);
  EXPECT_DOUBLE_EQ(DemoBodyPoints(1.25f), 8.25 * 1.25);
}

TEST(DemoStaging, EachScreenStagesItsWindows) {
  using S = Staged;
  // The members follow the order of the columns in the table below, so a new member needs a value
  // at the same place in each row.
  struct Case {
    int screen;
    S problem, work, table, box, board, length;
    const char* lengthText;
    bool panel, timer1, timer2;
  };
  // Keep is an expected value like Show and Hide: the staging itself has to say that a window
  // stays as it was.
  const Case cases[] = {
      {0, S::Show, S::Hide, S::Hide, S::Keep, S::Keep, S::Hide, "", false, false, false},
      {1, S::Hide, S::Show, S::Show, S::Keep, S::Keep, S::Hide, "", false, false, false},
      {2, S::Keep, S::Keep, S::Hide, S::Hide, S::Keep, S::Show, "26", false, false, false},
      {3, S::Keep, S::Keep, S::Hide, S::Hide, S::Keep, S::Show, "26", true, false, true},
      {4, S::Keep, S::Keep, S::Keep, S::Show, S::Hide, S::Hide, "", false, true, false},
      {5, S::Keep, S::Keep, S::Keep, S::Hide, S::Show, S::Keep, "", false, false, false},
  };
  for (const Case& c : cases) {
    const DemoStaging s = StageDemoScreen(c.screen);
    // The screen number is added to each message because the same lines run for all six rows.
    EXPECT_EQ(s.problemAndStatus, c.problem) << c.screen;
    EXPECT_EQ(s.workArea, c.work) << c.screen;
    EXPECT_EQ(s.studentTable, c.table) << c.screen;
    EXPECT_EQ(s.wrongBox, c.box) << c.screen;
    EXPECT_EQ(s.scoreBoard, c.board) << c.screen;
    EXPECT_EQ(s.lengthBox, c.length) << c.screen;
    EXPECT_EQ(s.lengthText, c.lengthText) << c.screen;
    EXPECT_EQ(s.levelPanel, c.panel) << c.screen;
    // The panel column serves two checks: the level panel and the practice twin are on together,
    // on screen 3 alone.
    EXPECT_EQ(s.practiceTwinEnabled, c.panel) << c.screen;
    EXPECT_EQ(s.timer1, c.timer1) << c.screen;
    EXPECT_EQ(s.timer2, c.timer2) << c.screen;
  }
  using D = DemoStaging::Drawing;
  using C = DemoStaging::BoxColour;
  EXPECT_EQ(StageDemoScreen(1).drawing, D::Plain);
  EXPECT_EQ(StageDemoScreen(2).drawing, D::CriticalPath);
  // Back from screen 4, which cleared the drawing, screen 3 draws it again.
  EXPECT_EQ(StageDemoScreen(3).drawing, D::CriticalPath);
  EXPECT_EQ(StageDemoScreen(4).drawing, D::Cleared);
  // Screens 2 and 3 show the same length text, "26"; the colour of the box is one of the things
  // that tell them apart.
  EXPECT_EQ(StageDemoScreen(2).lengthColour, C::Grey);
  EXPECT_EQ(StageDemoScreen(3).lengthColour, C::White);
  // The tools: drawing on screen 1, selecting on screen 2, nothing on 3.
  EXPECT_EQ(StageDemoScreen(1).drawingTools, S::Show);
  EXPECT_EQ(StageDemoScreen(1).undoTool, S::Show);
  EXPECT_EQ(StageDemoScreen(1).selectTool, S::Hide);
  EXPECT_EQ(StageDemoScreen(2).drawingTools, S::Hide);
  EXPECT_EQ(StageDemoScreen(2).selectTool, S::Show);
  EXPECT_EQ(StageDemoScreen(3).selectTool, S::Hide);
  EXPECT_TRUE(StageDemoScreen(0).wideWindow);
  // Screen 1 moves the window again but without the wide form of screen 0, and screen 2 leaves it
  // where it is.
  EXPECT_TRUE(StageDemoScreen(1).moveWindow && !StageDemoScreen(1).wideWindow);
  EXPECT_FALSE(StageDemoScreen(2).moveWindow);
  EXPECT_EQ(StageDemoScreen(1).question, "Draw an on-arc precedence diagram from the table.");
  EXPECT_EQ(StageDemoScreen(2).question,
            "Choose activities on the critical path using the \"Select Tool\" in the tool box.");
  EXPECT_EQ(StageDemoScreen(3).questionLabels, S::Hide);
}

TEST(DemoStaging, TheLevelPanelFollowsTheFontFactor) {
  struct Case {
    float ff;
    double left, height, width;
  };
  // Factors 1.05 and 1.25 share height and width but not left, so left changes somewhere between
  // them on its own. The equal results at 1.25 and 1.28 show that the place does not grow steadily
  // with the factor.
  for (const Case& c :
       {Case{1, 1260, 540, 1245}, Case{1.6f, 1990, 800, 1700}, Case{1.05f, 1390, 610, 1365},
        Case{1.25f, 1790, 610, 1365}, Case{1.28f, 1790, 610, 1365}}) {
    const LevelPanelPlace p = DemoLevelPanel(c.ff);
    EXPECT_EQ(p.left, c.left) << c.ff;
    EXPECT_EQ(p.height, c.height) << c.ff;
    EXPECT_EQ(p.width, c.width) << c.ff;
  }
}

TEST(DemoTimers, TheLitButtonWalksAndTheBoxsCaptionsCycle) {
  // The flags are changed in place by each call and carried into the next. The result numbers the
  // button now lit: 1 the tutor, 2 the end, 3 submit again.
  bool submit = true, tutor = false, end = false;
  EXPECT_EQ(DemoWalkWorkButtons(submit, tutor, end), 1);
  EXPECT_TRUE(!submit && tutor && !end);
  EXPECT_EQ(DemoWalkWorkButtons(submit, tutor, end), 2);
  EXPECT_TRUE(!submit && !tutor && end);
  EXPECT_EQ(DemoWalkWorkButtons(submit, tutor, end), 3);
  EXPECT_TRUE(submit && !tutor && !end);
  // With no button lit the walk has nowhere to start: it returns 0 and lights none.
  bool none[3] = {false, false, false};
  EXPECT_EQ(DemoWalkWorkButtons(none[0], none[1], none[2]), 0);
  EXPECT_TRUE(!none[0] && !none[1] && !none[2]);

  int counter = 0;
  std::vector<std::pair<std::string, std::string>> seen;
  // Three caption pairs need a fourth pass to show that the counter comes round to the first. The
  // caller keeps the counter; the captions are read before it moves on.
  for (int i = 0; i < 4; ++i) {
    seen.push_back(DemoWrongBoxCaptions(counter));
    counter = DemoNextCaptionCounter(counter);
  }
  EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"Try &Again", "E&xplain Error"}));
  EXPECT_EQ(seen[1], (std::pair<std::string, std::string>{"Try &Again", "Display &Hint"}));
  EXPECT_EQ(seen[2], (std::pair<std::string, std::string>{"Display &Answer", "Display &Solution"}));
  EXPECT_EQ(seen[3], seen[0]);
}

}  // namespace
}  // namespace netdiagram
