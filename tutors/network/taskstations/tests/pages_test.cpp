// The line-balancing Tutor window's pages printed on a surface of the
// window's size: the explanations by error code, the solutions' numbers,
// the hints that read the problem, and every lecture page at every screen
// class with no text outside the window.
#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/taskstations/content/demo_pages.h"
#include "tutors/network/taskstations/content/lecture_pages.h"
#include "tutors/network/taskstations/content/tutor_pages.h"

namespace taskstations::content {
namespace {

// The font factors of the screen classes. The layout tests below repeat their pages at each one,
// since text that fits at one scale can run over the edge at another.
constexpr float kFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

// The Tutor window's inside at a screen class (7650 x 5790 twips less the
// frame, the caption and the menu bar).
struct Window {
  // Twips become pixels at 15 to the pixel before the frame is taken off: with both factors at 1,
  // 7650 x 5790 twips leaves a canvas of 502 x 338 pixels.
  explicit Window(float fontFactor = 1.0f)
      : factors(shell::PageFactors::ForFontFactor(fontFactor)),
        canvas(static_cast<int>(7650 * factors.x / 15) - 8,
               static_cast<int>(5790 * factors.y / 15) - 48),
        page(canvas, factors) {}
  // The order of these three matters: members are initialised as declared, the canvas size is
  // computed from factors, and page is built on both.
  shell::PageFactors factors;
  platform::gui::Canvas canvas;
  shell::PageSurface page;
  std::string Text() const { return shell::PrintedLines(page); }
  std::string Outside() const {
    std::string out;
    for (const shell::TextExtent& e : page.TextOutside()) out += "[" + e.text + "] ";
    return out;
  }
};

// Whether `numerator` is printed centred over `denominator`, as a fraction.
bool Over(const shell::PageSurface& page, const std::string& numerator,
          const std::string& denominator) {
  // Tries each pair of printed texts, because the same text may occur several times. Both must
  // match whole, so "480" is not found inside "480 x 9". The centres may differ by less than 2
  // pixels, and the gap between the two may run from an overlap of 2 pixels to just under 8.
  for (const shell::TextExtent& n : page.TextExtents())
    for (const shell::TextExtent& d : page.TextExtents())
      if (n.text == numerator && d.text == denominator &&
          std::abs(n.rect.center().x() - d.rect.center().x()) < 2 &&
          n.rect.bottom() <= d.rect.top() + 2 && d.rect.top() - n.rect.bottom() < 8)
        return true;
  return false;
}

// Whether some text the page printed shows `what` (UTF-8, as seen).
bool Shows(const shell::PageSurface& page, const std::string& what) {
  // Searches `shown`, where Over compares `text`, and accepts a part of it; the summation sign is
  // looked for this way.
  for (const shell::TextExtent& e : page.TextExtents())
    if (e.shown.find(what) != std::string::npos) return true;
  return false;
}

// Builds a problem by hand, with tasks lettered from A and a fixed predecessor for each place. At
// most nine times may be given, the length of preds. The cycle time is not stored but follows from
// the arguments: 480 minutes at a demand of 120 gives 4.
BalancingProblem Problem(std::vector<int> times, double minutes, double demand, int goal) {
  BalancingProblem p;
  const char* preds[] = {"", "A", "A", "B,C", "D", "E", "F", "G", "H"};
  for (std::size_t i = 0; i < times.size(); ++i) {
    p.tasks.push_back({static_cast<char>('A' + i), times[i], preds[i]});
    p.totalTaskTime += times[i];
  }
  p.operatingMinutes = minutes;
  p.demandPerDay = demand;
  p.managementGoal = goal;
  return p;
}

TEST(TutorPages, ExplanationsNameWhatTheCheckFound) {
  // Task B takes 4 minutes, the longest time and equal to the cycle time, so the explanation of
  // code 22 must name B.
  const BalancingProblem p = Problem({2, 4, 1, 3, 2}, 480, 120, 1);  // cycle time 4
  TaskDiagram d;
  struct Case {
    int step, code;
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {2, 22, "3", "the time required to complete the longest elemental task B."},
      {2, 24, "0", "cannot be ZERO."},
      {3, 32, "2.5", "Minimum number of stations cannot be in decimals."},
      {3, 31, "12", "of tasks, which is 5, for the given problem."},
      {6, 62, "16.8", "You might have committed a mistake while rounding."},
      {7, 72, "101", "have entered is 101."},
  };
  for (const Case& c : cases) {
    // A new window for each case, so that text printed for an earlier code cannot satisfy the
    // search.
    Window w;
    TutorInputs in;
    in.problem = &p;
    in.drawing = &d;
    in.step = c.step;
    in.errorCode = c.code;
    in.typed = c.typed;
    in.cycleTime = 4;
    PrintExplanation(w.page, in);
    EXPECT_NE(w.Text().find(c.expected), std::string::npos) << c.code << "\n" << w.Text();
  }
  Window w;
  TutorInputs in;
  in.problem = &p;
  in.drawing = &d;
  in.step = 4;
  in.errorCode = 42;
  // The letters are handed in as a string: "CE" must be counted as two tasks, and the page must
  // also name them singly, as the search for Task E checks.
  in.unassigned = "CE";
  PrintExplanation(w.page, in);
  EXPECT_NE(w.Text().find("There are 2 tasks that are not assigned to any workstation."),
            std::string::npos)
      << w.Text();
  EXPECT_NE(w.Text().find("Task E"), std::string::npos);
  // A code with no explanation prints nothing at all. This needs its own window, as the one above
  // already holds text.
  Window unknown;
  in.errorCode = 99;
  PrintExplanation(unknown.page, in);
  EXPECT_EQ(unknown.Text(), "");
}

TEST(TutorPages, SolutionsWorkTheProblemsNumbers) {
  struct Case {
    int step;
    std::vector<int> times;
    double demand;  // of 480 minutes
    std::vector<std::string> present, absent;
  };
  const Case cases[] = {
      // 9 minutes of tasks at cycle 3: the quotient is whole.
      {3, {3, 3, 3}, 160, {"3."}, {"rounded"}},
      // 9 at cycle 4: 2.25, then 3 rounded up.
      {3, {4, 3, 2}, 120, {"2.25", "3 (rounded to next integer value)"}, {}},
      {2, {4, 3, 2}, 120, {"4 min"}, {}},
  };
  for (const Case& c : cases) {
    const BalancingProblem p = Problem(c.times, 480, c.demand, 1);
    Window w;
    TutorInputs in;
    // No cycle time is set here, so the solution has to work it out from the problem: 480 / 160 =
    // 3 and 480 / 120 = 4.
    in.problem = &p;
    in.step = c.step;
    PrintSolution(w.page, in);
    for (const std::string& s : c.present)
      EXPECT_NE(w.Text().find(s), std::string::npos) << s << "\n" << w.Text();
    for (const std::string& s : c.absent)
      EXPECT_EQ(w.Text().find(s), std::string::npos) << s << "\n" << w.Text();
    // The worked formulas are built-up fractions.
    if (c.step == 2) {
      EXPECT_TRUE(Over(w.page, "OT", "D")) << w.Text();
      EXPECT_TRUE(Over(w.page, "480", "120")) << w.Text();
    } else {
      EXPECT_TRUE(Shows(w.page, "\u03a3")) << w.Text();  // the summation sign
      // The station count is printed as demand times total task time over the operating minutes:
      // 160 x 9 / 480 = 3, and 120 x 9 / 480 = 2.25.
      EXPECT_TRUE(Over(w.page, NumberText(c.demand) + " x 9", "480")) << w.Text();
    }
  }
  // Idle times 1, 0, 0 at cycle 3 in three stations: 11.1%, efficiency 83.3%.
  const BalancingProblem p = Problem({1, 1, 2, 1, 3}, 480, 160, 1);
  TaskDiagram d;
  // The rectangles are left at zero because the solution needs just the station times. They fill 2
  // + 3 + 3 = 8 of the 9 available minutes, so 1 is idle and 1 x 100 / 9 gives 11.1%.
  d.stations = {{0, 0, 0, 0, "AB", 2}, {0, 0, 0, 0, "CD", 3}, {0, 0, 0, 0, "E", 3}};
  TutorInputs in;
  in.problem = &p;
  in.drawing = &d;
  in.step = 6;
  Window six;
  PrintSolution(six.page, in);
  EXPECT_TRUE(Over(six.page, "1 x 100", "3 x 3")) << six.Text();
  EXPECT_NE(six.Text().find("11.1%"), std::string::npos) << six.Text();
  in.step = 7;
  // Deliberately unlike the 11.1% of the stations above: step 7 must start from the percentage
  // passed in, 100 - 16.7 = 83.3.
  in.idlePercent = 16.7;
  Window seven;
  PrintSolution(seven.page, in);
  EXPECT_NE(seven.Text().find(" =  100 - 16.7"), std::string::npos) << seven.Text();
  EXPECT_NE(seven.Text().find("83.3%"), std::string::npos) << seven.Text();
}

// Hint 2 of the diagram step draws the first tasks as circles with their
// letters above: the third circle diagonally below A when A precedes it,
// right of B when B does; the fourth 80 right of and 65 below B.
TEST(TutorPages, TheDiagramHintDrawsTheFirstTasks) {
  struct Case {
    const char* third;  // predecessor of C
    double cx, cy;      // C's place from A's, in screen factors
  };
  for (float f : {1.0f, 1.6f})
    for (const Case& c : {Case{"A", 45, 45}, Case{"B", 80, 0}}) {
      BalancingProblem p = Problem({2, 2, 2, 2, 2}, 480, 120, 1);
      // Problem gives C the predecessor A, so the second case has to overwrite it to get the chain
      // A, B, C.
      p.tasks[2].predecessors = c.third;
      Window w(f);
      TutorInputs in;
      in.problem = &p;
      in.step = 1;
      PrintHint(w.page, in, 2);
      // The last label of each letter: the second diagram.
      std::map<std::string, QPointF> at;
      // Single characters are taken as circle letters. A later label overwrites an earlier one of
      // the same letter, which leaves the positions of the last diagram drawn.
      for (const shell::TextExtent& e : w.page.TextExtents())
        if (e.text.size() == 1) at[e.text] = e.rect.topLeft();
      // Stops here if a letter is missing, since the at[...] lookups below would quietly insert an
      // empty point and compare that instead.
      ASSERT_EQ(at.size(), 4u) << w.Text();
      const double xf = w.factors.x, yf = w.factors.y;
      const QPointF a = at["A"], b = at["B"];
      EXPECT_NEAR(b.x() - a.x(), 40 * xf, 1.5) << c.third << " at " << f;
      EXPECT_NEAR(b.y(), a.y(), 1.5);
      EXPECT_NEAR(at["C"].x() - a.x(), c.cx * xf, 1.5) << c.third << " at " << f;
      // C's drop is measured with the x factor, unlike D's below, so that C lies on a true
      // diagonal from A even where the two factors differ.
      EXPECT_NEAR(at["C"].y() - a.y(), c.cy * xf, 1.5) << c.third << " at " << f;
      EXPECT_NEAR(at["D"].x() - b.x(), 80 * xf, 1.5);
      EXPECT_NEAR(at["D"].y() - b.y(), 65 * yf, 1.5);
      EXPECT_EQ(w.Outside(), "") << c.third << " at " << f;
    }
}

TEST(TutorPages, TheGroupingHintPacksTheFirstStation) {
  struct Case {
    std::vector<int> times;
    std::vector<std::string> present;
  };
  // At cycle time 3, times of 2 and 1 fill the first station exactly, so A and B go together. With
  // 2 and 2 the sum is 4, too much, so A stays alone at 2, below the cycle time.
  for (const Case& c :
       {Case{{2, 1, 1}, {"Tasks A and B can be", "times, 3,", "equals the cycle time 3."}},
        Case{{2, 2, 1}, {"Assign the first task, task A to", "is less than 3 (cycle time)."}}}) {
    const BalancingProblem p = Problem(c.times, 480, 160, 1);
    Window w;
    TutorInputs in;
    in.problem = &p;
    in.step = 4;
    // Must agree with the problem's own figures, 480 / 160 = 3.
    in.cycleTime = 3;
    PrintHint(w.page, in, 2);
    for (const std::string& s : c.present)
      EXPECT_NE(w.Text().find(s), std::string::npos) << s << "\n" << w.Text();
  }
}

TEST(LecturePages, EveryPageHasItsCaptionAndStaysInsideTheWindow) {
  // The blank at the end belongs to the caption, and the comparison is exact.
  EXPECT_EQ(LectureCaption(5), "Line Balancing  --  Precedence Chart  --  solution 2 ");
  EXPECT_EQ(LectureCaption(12), LectureCaption(13));
  EXPECT_EQ(LectureCaption(22), "Efficiency");
  EXPECT_EQ(FirstPageOfStep(4), 14);
  for (float f : kFactors)
    for (int n = 0; n < kLecturePages; ++n) {
      Window w(f);
      PrintLecturePage(w.page, n);
      // Without this a page that printed nothing would pass the check for text outside the window.
      EXPECT_FALSE(w.Text().empty()) << n;
      EXPECT_EQ(w.Outside(), "") << "page " << n << " at " << f;
    }
}

TEST(LecturePages, TheFirstSolutionPageSaysItGoesOnAtTab45) {
  Window w;
  PrintLecturePage(w.page, 4);
  // Column 45 of the type the page prints in.
  Window ruler;
  // The ruler window takes over the font in force when the page ended, because where a tab column
  // falls depends on the type. Its pen position after Tab(45) is then the left edge the notice
  // must have, within a pixel.
  const platform::gui::FontSpec& font = w.page.CurrentFont();
  ruler.page.Font(font.name, font.size, font.bold, font.italic);
  ruler.page.Tab(45);
  // Records that the notice was met; otherwise a page without it would pass, as the position check
  // inside the loop would never run.
  bool found = false;
  for (const shell::TextExtent& e : w.page.TextExtents())
    if (e.shown == "Continued in the next page ...") {
      found = true;
      EXPECT_NEAR(e.rect.left(), ruler.page.X(), 1.0);
    }
  EXPECT_TRUE(found) << w.Text();
}

// Puts a line end after each narration line, so a phrase searched for in the result is found only
// if it stands unbroken on one line.
std::string Joined(const shell::DemoPageText& page) {
  std::string out;
  for (const std::string& l : shell::DemoPageLines(page)) out += l + "\n";
  return out;
}

TEST(DemoNarration, EveryScreenFitsAboveTheButtonsAndNamesTheSessionFigures) {
  for (float f : kFactors)
    for (int screen = 0; screen <= kLastDemoScreen; ++screen) {
      // The Demo window is 5235 twips wide on the first screen, 4095 after;
      // the narration ends above the buttons at 4725.
      const shell::PageFactors factors = shell::PageFactors::ForFontFactor(f);
      platform::gui::Canvas canvas(
          static_cast<int>((screen == 0 ? 5235 : 4095) * factors.x / 15) - 8,
          static_cast<int>(4725 * factors.y / 15));
      shell::PageSurface page(canvas, factors);
      // The largest class uses a smaller base size, 7.5 against 8.25, before scaling. The size
      // given to PrintDemoPage below must be this same one. Comparing f with 1.6f is exact because
      // the value comes from the same literal in kFactors.
      page.Font("MS Sans Serif", (f == 1.6f ? 7.5 : 8.25) * page.FF(), true);
      shell::PrintDemoPage(page, DemoNarration(screen, 5, 4, f),
                           (f == 1.6f ? 7.5 : 8.25) * page.FF());
      std::string outside;
      for (const shell::TextExtent& e : page.TextOutside()) outside += "[" + e.text + "] ";
      EXPECT_EQ(outside, "") << "screen " << screen << " at " << f;
    }
  struct Case {
    int questions, strikesAllowed;
    std::string certification, wrong;
  };
  // The number of wrong steps that fails a certification is one more than the strikes allowed: 3
  // strikes give "answer 4 steps", and 2 give "answer 3 steps".
  for (const Case& c : {Case{5, 3, "solve 5 questions", "answer 4 steps"},
                        Case{2, 2, "solve 2 questions", "answer 3 steps"}}) {
    const std::string text = Joined(DemoNarration(7, c.questions, c.strikesAllowed, 1.0f));
    // The figure 5 is expected in both cases, even where certification has 2 questions, so this
    // sentence must not follow the questions argument.
    EXPECT_NE(text.find("consists of 5 questions."), std::string::npos) << text;
    EXPECT_NE(text.find(c.certification), std::string::npos) << text;
    EXPECT_NE(text.find(c.wrong), std::string::npos) << text;
  }
  EXPECT_NE(Joined(DemoNarration(0, 5, 3, 1.0f)).find("Demonstration Mode!"), std::string::npos);
  EXPECT_NE(Joined(DemoNarration(3, 5, 3, 1.0f)).find("Step 2: Cycle Time"), std::string::npos);
}

}  // namespace
}  // namespace taskstations::content
