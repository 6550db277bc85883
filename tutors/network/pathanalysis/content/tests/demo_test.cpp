// The demonstration without windows: the screens' texts with the numbers the
// network library works out for the sample problem, the session's numbers on
// the last screen, what every screen stages and the timers' caption cycles.

#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/network/pathanalysis/content/demo_logic.h"
#include "tutors/network/pathanalysis/content/demo_screens.h"

namespace pathanalysis::content {
namespace {

// Compares whole lines after dropping their leading blanks; trailing blanks still count, and a
// line of blanks alone never matches.
bool hasLine(const Page& p, const std::string& line) {
  const std::vector<std::string> lines = PageLines(p);
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
    const std::size_t start = l.find_first_not_of(' ');
    return start != std::string::npos && l.substr(start) == line;
  });
}

TEST(DemoScreens, TheWorkedLinesOfEveryScreen) {
  const SessionNumbers normal;
  struct Case {
    int screen;
    std::vector<std::string> lines;
  };
  // Each text is a whole printed line, so the table also fixes where the sentences break, as after
  // "longest path, it". The figures hang together: 10 + 11 + 7 = 28 is the path's length, and
  // LF(a) - EF(a) = 10 - 10 = 0 is the slack.
  const std::vector<Case> cases = {
      {0,
       {"Welcome to VAD IV:  Ezedived'", "Demonstration Mode!",
        "c) Find the ES, EF, LS, LF and Slack times for each",
        "The box labeled \"Problem Description\" contains details"}},
      {1, {"Step 1:", "Since path a - c - e is the longest path, it", "is the critical path."}},
      {2,
       {"Step 2:", "The critical path is a - c - e.", "10 + 11 + 7 =  28.",
        "Thus, we entered \"28\" in the box labeled"}},
      {3,
       {"ES(a) = 0 and the Earliest Finish time is", "EF(a) = ES(a) + t(a) = 0 + 10 = 10.",
        "Thus, we entered \"0\" and \"10\" in the", "Note:  Any activity originating from node",
        "1 has an Earliest Start time of 0."}},
      {4, {"LF(a) = 10 and the Latest Start time is", "LS(a) = LF(a) - t(a) = 10 - 10 = 0."}},
      {5,
       {"LF(a) - EF(a) = 10 - 10 = 0   (or)", "LS(a) - ES(a) = 0 - 0 = 0.",
        "Thus, we entered \"0\" in the box"}},
      {6,
       {"answer, select Submit Answer.", "select Tutor.  Note:  The Tutor button",
        "To end a session, select End Practice"}},
      {7,
       {"1.  Try Again allows you to change any", "2.  Display Hint/Display Solution will",
        "1.  Display Answer will display the", "Note:  Regardless of which option you"}},
      {8, {"consists of 3 problems with 5 steps.  The", "GOOD LUCK!"}},
  };
  for (const Case& c : cases)
    for (const std::string& line : c.lines)
      EXPECT_TRUE(hasLine(DemoScreen(c.screen, normal, 1), line))
          << "screen " << c.screen << ": " << line << "\n"
          << PageText(DemoScreen(c.screen, normal, 1));
  EXPECT_EQ(DemoCriticalPathText(), "a - c - e");
  // The screens run from 0 to 8; the next number gives an empty page.
  EXPECT_TRUE(PageLines(DemoScreen(9, normal, 1)).empty());
}

TEST(DemoScreens, TheLastScreenQuotesTheSessionNumbers) {
  struct Case {
    SessionNumbers numbers;
    std::string problems, strikes;
  };
  // The strike number in the text is one more than the count given: 6 gives 7 and 2 gives 3. A
  // single problem drops the plural.
  const std::vector<Case> cases = {
      {{false, 6, 2},
       "2 problems with 5 steps.  For each",
       "strike on the \"Score Board\".  After 7"},
      {{true, 2, 1},
       "1 problem with 5 steps.  For each",
       "strike on the \"Score Board\".  After 3"},
  };
  for (const Case& c : cases) {
    const Page p = DemoScreen(8, c.numbers, 1);
    EXPECT_TRUE(hasLine(p, c.problems)) << PageText(p);
    EXPECT_TRUE(hasLine(p, c.strikes)) << PageText(p);
  }
}

TEST(DemoScreens, TheScreenFontFollowsTheFontFactor) {
  // bodySize is the size before the font factor multiplies it, and it stays the same at these four
  // factors.
  for (float ff : {1.0f, 1.05f, 1.25f, 1.28f})
    EXPECT_DOUBLE_EQ(DemoScreen(3, {}, ff).bodySize, 8.25);
  // At 1.6 the product has to be 12, so the body size is about 7.5, where 8.25 would give 13.2.
  // The comparison is made in floats because 1.6f is not exactly the double 1.6.
  EXPECT_FLOAT_EQ(static_cast<float>(DemoScreen(3, {}, 1.6f).bodySize * 1.6), 12.0f);
}

TEST(DemoStaging, EveryScreenStagesTheOtherWindows) {
  struct Case {
    int screen;
    bool problem, status, work;
    // -1 where the work window is not loaded, then 0 to 4 on screens 1 to 5, and still 4 on the
    // screens after that.
    int phase;
    bool wrongBox, scoreBoard, labels, levelPanel, twin;
    // The boxes follow activity a: ES 0 and EF 10 on screen 3, LS 0 and LF 10 on screen 4, and the
    // slack 0 from screen 5 on.
    std::string box0, box1, length;
    // Timer 2 runs on screen 6 and timers 1 and 3 together on screen 7; the flashing lasts from
    // screen 3 to screen 5.
    bool timer1, timer2, timer3, flashing;
  };
  const std::vector<Case> cases = {
      {0, true, true, false, -1, false, false, false, false, false, "", "", "", false, false, false,
       false},
      {1, false, false, true, 0, false, false, true, false, false, "", "", "", false, false, false,
       false},
      {2, false, false, true, 1, false, false, true, false, false, "", "", "28", false, false,
       false, false},
      {3, false, false, true, 2, false, false, true, false, false, "0", "10", "", false, false,
       false, true},
      {4, false, false, true, 3, false, false, true, false, false, "0", "10", "", false, false,
       false, true},
      {5, false, false, true, 4, false, false, true, false, false, "0", "", "", false, false, false,
       true},
      {6, false, false, true, 4, false, false, false, false, false, "0", "", "", false, true, false,
       false},
      {7, false, false, true, 4, true, false, false, false, false, "0", "", "", true, false, true,
       false},
      {8, false, false, true, 4, false, true, false, true, true, "0", "", "", false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const DemoStaging s = StageDemoScreen(c.screen, 1, 1);
    EXPECT_EQ(s.problemWindow, c.problem);
    EXPECT_EQ(s.statusWindow, c.status);
    EXPECT_EQ(s.work.loaded, c.work);
    EXPECT_EQ(s.work.phase, c.phase);
    EXPECT_EQ(s.wrongBox, c.wrongBox);
    EXPECT_EQ(s.scoreBoard, c.scoreBoard);
    EXPECT_EQ(s.questionLabels, c.labels);
    EXPECT_EQ(s.levelPanel, c.levelPanel);
    EXPECT_EQ(s.practiceTwinVisible, c.twin);
    // Exactly one of the practice and its twin is visible on a screen, and the twin takes over on
    // screen 8 alone.
    EXPECT_EQ(s.practiceVisible, !c.twin);
    EXPECT_EQ(s.work.box0, c.box0);
    // The text of a hidden box1 is not compared, so an empty entry in the table says nothing about
    // what a hidden box holds.
    if (s.work.box1Visible) {
      EXPECT_EQ(s.work.box1, c.box1);
    }
    EXPECT_EQ(s.work.length, c.length);
    EXPECT_EQ(s.timer1, c.timer1);
    EXPECT_EQ(s.timer2, c.timer2);
    EXPECT_EQ(s.timer3, c.timer3);
    EXPECT_EQ(s.work.flashing, c.flashing);
  }
  // The window stands wide and to the right on the welcome screen only.
  EXPECT_DOUBLE_EQ(StageDemoScreen(0, 1, 1).left, 4150);
  EXPECT_DOUBLE_EQ(StageDemoScreen(0, 1, 1).width, 5430);
  // The width is not one number scaled: its base is 5430 at factor 1 but 5400 at 1.25, which gives
  // 6750.
  EXPECT_DOUBLE_EQ(StageDemoScreen(0, 1.25f, 1.25f).width, 5400 * 1.25);
  EXPECT_DOUBLE_EQ(StageDemoScreen(1, 1, 1).left, 0);
  EXPECT_DOUBLE_EQ(StageDemoScreen(1, 1, 1).width, 4150);
  EXPECT_EQ(StageDemoScreen(4, 1, 1).work.question,
            "What are the LS and LF of the activity \"a\"?");
}

TEST(DemoStaging, TheSlackQuestionBreaksByBlanksPerFontFactor) {
  const std::string head = "Find Slack for each activity given in the";
  const std::string tail = "precedence diagram.";
  // Only the number of blanks between the two halves changes: 24 at factor 1, a single one at 1.05
  // and 35 at the three larger factors.
  EXPECT_EQ(DemoSlackQuestion(1), head + std::string(24, ' ') + tail);
  EXPECT_EQ(DemoSlackQuestion(1.05f), head + " " + tail);
  for (float ff : {1.25f, 1.28f, 1.6f})
    EXPECT_EQ(DemoSlackQuestion(ff), head + std::string(35, ' ') + tail);
  EXPECT_EQ(StageDemoScreen(5, 1, 1.05f).question, head + " " + tail);
}

TEST(DemoStaging, TheLevelPanelByFactors) {
  struct Case {
    float xf, ff;
    double width, height, left, lowerHeight;
  };
  // The second and third rows share x factor 1 and differ in the font factor alone, which moves
  // left from 1700 to 1400.
  for (const Case& c : std::vector<Case>{{1.25f, 1.25f, 1350, 600, 1300 * 1.25, 220},
                                         {1, 1, 1500, 555, 1700, 0},
                                         {1, 1.05f, 1500, 555, 1400, 0},
                                         {1.6f, 1.6f, 1350, 600, 1250 * 1.6, 200}}) {
    const LevelPanelLayout l = DemoLevelPanel(c.xf, c.ff);
    EXPECT_DOUBLE_EQ(l.width, c.width);
    EXPECT_DOUBLE_EQ(l.height, c.height);
    // Left can be a product with a float factor: 1250 x 1.6f comes out slightly above 2000 in
    // doubles, so both sides are narrowed first.
    EXPECT_FLOAT_EQ(static_cast<float>(l.left), static_cast<float>(c.left));
    EXPECT_DOUBLE_EQ(l.lowerHeight, c.lowerHeight);
  }
}

TEST(DemoStaging, TheTimersCycleTheButtonsAndCaptions) {
  DemoTimers d;
  DemoTimers::WorkButtons b{true, false, false};
  // A tick works from the buttons passed in, so its result is fed back: tutor (2), then end (3),
  // then submit (1).
  b = d.Timer2Tick(b);
  EXPECT_TRUE(b.tutor && !b.submit && !b.end);
  EXPECT_EQ(d.litWorkButton, 2);
  b = d.Timer2Tick(b);
  EXPECT_TRUE(b.end);
  EXPECT_EQ(d.litWorkButton, 3);
  b = d.Timer2Tick(b);
  EXPECT_TRUE(b.submit);
  EXPECT_EQ(d.litWorkButton, 1);
  // With no button lit the cycle begins at submit.
  EXPECT_TRUE(d.Timer2Tick({}).submit);

  // Timer3 every 2 s, Timer1 every 4 s (run first when both are due): the
  // practice captions, then the certification pair, then practice again.
  std::string left = "Try &Again", right = "Display &Hint";
  std::vector<std::string> seen;
  // One pass stands for 2 s, so both timers are due on the even passes. The captions go in by
  // reference and carry the state from tick to tick.
  for (int tick = 1; tick <= 8; ++tick) {
    if (tick % 2 == 0) DemoTimers::Timer1Tick(left, right);
    DemoTimers::Timer3Tick(left, right);
    seen.push_back(left + "/" + right);
  }
  // The sequence repeats after four ticks (8 s), so eight ticks show it twice. On the third tick
  // Timer3 runs alone and leaves the answer and solution captions as they are.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Try &Again/Display &Solution", "Display &Answer/Display &Solution",
                      "Display &Answer/Display &Solution", "Try &Again/Display &Hint",
                      "Try &Again/Display &Solution", "Display &Answer/Display &Solution",
                      "Display &Answer/Display &Solution", "Try &Again/Display &Hint"}));
}

}  // namespace
}  // namespace pathanalysis::content
