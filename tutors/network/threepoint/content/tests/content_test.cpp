// threepoint's tutor pages: the lecture example's figures, the texts the
// pages print for a problem's step, part and item, and renders of every page
// at each screen class with no text outside the tutor window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/forms/language/random.h"
#include "platform/gui/canvas.h"
#include "shell/pages/demo_frame.h"
#include "tutors/network/threepoint/content/lecture_example.h"
#include "tutors/network/threepoint/content/lecture_pages.h"
#include "tutors/network/threepoint/content/step_pages.h"
#include "tutors/network/threepoint/content/step_texts.h"
#include "tutors/network/threepoint/ztable/curve_style.h"

namespace threepoint::content {
namespace {

namespace gui = platform::gui;

// Includes 1.28 and 1.05, the font factors that StepInputs ties to layout classes 2 and 4.
constexpr float kFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

// The tutor window's inside at a screen class (9500 x 6400 twips less the
// frame, the caption and the menu bar).
struct Window {
  // Twips become pixels at 15 to one: with factors of 1 the inside is 633 - 8 = 625 by 426 - 48 =
  // 378 pixels. The members are built in the order they are declared, so the factors must come
  // before the canvas, and the page before the tools that refer to it.
  explicit Window(float fontFactor)
      : factors(shell::PageFactors::ForFontFactor(fontFactor)),
        canvas(static_cast<int>(9500 * factors.x / 15) - 8,
               static_cast<int>(6400 * factors.y / 15) - 48),
        page(canvas, factors),
        tools(page) {
    page.Font("MS Sans Serif", 8.25 * factors.font, true);
  }
  shell::PageFactors factors;
  gui::Canvas canvas;
  shell::PageSurface page;
  PageTools tools;
  std::string Text() const { return shell::PrintedLines(page); }
};

// Gives an empty string when all text fits. Otherwise the brackets show in the failure message
// which pieces stick out, spaces included.
std::string Outside(const shell::PageSurface& page) {
  std::string out;
  for (const shell::TextExtent& e : page.TextOutside()) out += "[" + e.text + "] ";
  return out;
}

TEST(LectureExample, FiguresAgreeWithTheArithmetic) {
  const GeneratedProblem& g = Lecture().problem;
  // The slots of the two example paths are looked up, so the test does not depend on the order in
  // which the paths are stored.
  const int a = Lecture().first, b = Lecture().second;
  ASSERT_EQ(g.paths.count, 2);
  EXPECT_EQ(g.paths.letters[static_cast<std::size_t>(a)], "aceg");
  EXPECT_EQ(g.paths.letters[static_cast<std::size_t>(b)], "bdfh");
  struct Row {
    int path;
    const char *time, *variance, *deviation, *z, *probability;
  };
  // The rows follow from one another. For the second path the root of 1.443 is 1.201, and with the
  // 18 weeks of the example (18 - 17) / 1.201 gives 0.83.
  for (const Row& r : {Row{a, "16.000", "0.777", "0.881", "2.27", "0.9884"},
                       Row{b, "17.000", "1.443", "1.201", "0.83", "0.7967"}}) {
    const std::size_t k = static_cast<std::size_t>(r.path);
    EXPECT_EQ(Fixed3(g.paths.times[k]), r.time);
    EXPECT_EQ(Fixed3(g.paths.variances[k]), r.variance);
    EXPECT_EQ(Fixed3(g.deviations[k]), r.deviation);
    EXPECT_EQ(Fixed2(g.z[k]), r.z);
    EXPECT_EQ(Fixed4(g.probability[k]), r.probability);
  }
  EXPECT_EQ(g.criticalPath, "bdfh");
  // The project's figure is the product of both paths: 0.9884 x 0.7967 = 0.78746, shown as 0.7875.
  EXPECT_EQ(Fixed4(g.completionProbability), "0.7875");
}

TEST(LecturePages, PrintTheExampleFiguresAndCaptions) {
  struct Expect {
    int page;
    const char* caption;
    std::vector<std::string> texts;
  };
  // Captions are compared whole, so the space at the end of "Lecture--Example " counts. The texts
  // need only occur somewhere on the page.
  const Expect pages[] = {
      {0, "Lecture--Introduction", {"THREEPOINT"}},
      {3, "Lecture--Example ", {"within 18 weeks", "Pessimistic(P)"}},
      {4, "Lecture--Solution--Page 1 of 12", {"within 18 weeks", "7) Compute"}},
      {7, "Lecture--Solution--Page 4 of 12", {"0.444", "0.111"}},
      {10,
       "Lecture--Solution--Page 7 of 12",
       {"E(a-c-e-g) = 5 + 2 + 4 + 5 = 16", "V(a-c-e-g) = 0.444 + 0.111 + 0.111 + 0.111 = 0.777",
        "b-d-f-h", "1.443"}},
      {11, "Lecture--Solution--Page 8 of 12", {"critical path is b-d-f-h", "17 weeks"}},
      {13, "Lecture--Solution--Page 10 of 12", {"0.881", "= (18 - 16) / 0.881", "= 2.27"}},
      {14, "Lecture--Solution--Page 11 of 12", {"2.27", "0.9884", "0.83", "0.7967"}},
      {15, "Lecture--Solution--Page 12 of 12", {"0.9884  *  0.7967", "=  0.7875"}},
  };
  for (const Expect& e : pages) {
    // A new window for each page keeps text of one page from satisfying the search on the next.
    Window w(1.0f);
    PrintLecturePage(w.tools, e.page);
    EXPECT_EQ(LectureCaption(e.page), e.caption);
    const std::string text = w.Text();
    for (const std::string& t : e.texts)
      EXPECT_NE(text.find(t), std::string::npos) << "page " << e.page << " lacks " << t << "\n"
                                                 << text;
    // Checks that the printer has switched bold back on, as its header promises.
    EXPECT_TRUE(w.page.CurrentFont().bold) << e.page;
  }
}

TEST(LecturePages, EveryPageFitsTheWindowAtEveryScreenClass) {
  for (float f : kFactors)
    for (int page = 0; page < kLecturePages; ++page) {
      Window w(f);
      int curves = 0;
      // Takes the window's place as the drawer of the curve. It runs while the page is being
      // printed, so the extents it reads are those of the text printed up to that moment.
      w.tools.curve = [&](double x, double y, const CurveRequest& c) {
        ++curves;
        EXPECT_LT(x, w.page.Width());
        EXPECT_LT(y, w.page.Height());
        // The curve's peak is kept below the text printed above it: the
        // window is told where that text ends.
        double textBottom = 0;
        // Finds the lowest edge among the texts that end above the base line. The requested top
        // must lie at or below that edge and still above the base line.
        for (const shell::TextExtent& e : w.page.TextExtents())
          if (e.rect.bottom() < y) textBottom = std::max(textBottom, e.rect.bottom());
        EXPECT_GE(c.top, textBottom) << "page " << page << " at " << f;
        EXPECT_LT(c.top, y) << "page " << page << " at " << f;
      };
      PrintLecturePage(w.tools, page);
      EXPECT_EQ(Outside(w.page), "") << "page " << page << " at " << f;
      // Page 14 must ask for exactly one curve and the other pages for none; without this count a
      // curve that was never requested would pass unnoticed.
      EXPECT_EQ(curves, page == 14 ? 1 : 0);
    }
}

// The path formulas of "Page 6 of 12" keep as wide a margin on the right as
// the page keeps on the left, at every screen class.
TEST(LecturePages, PathFormulasKeepTheRightMargin) {
  // The solution starts at page index 4, so its page 6 has index 9. The assertion on the caption
  // stops the test if the pages are ever renumbered.
  constexpr int kPathFormulas = 9;
  ASSERT_EQ(LectureCaption(kPathFormulas), "Lecture--Solution--Page 6 of 12");
  for (float f : kFactors) {
    Window w(f);
    PrintLecturePage(w.tools, kPathFormulas);
    // Starts at the full width and shrinks to the leftmost printed text. Pieces made of spaces
    // alone are passed over, since they would make the margin look narrower than it is.
    double margin = w.page.Width();
    for (const shell::TextExtent& e : w.page.TextExtents())
      if (e.text.find_first_not_of(' ') != std::string::npos)
        margin = std::min(margin, e.rect.left());
    for (const shell::TextExtent& e : w.page.TextExtents())
      EXPECT_LE(e.rect.right(), w.page.Width() - margin) << "[" << e.text << "] at " << f;
  }
}

// The seed fixes the random sequence, and state and inputs start from their defaults, so a seed
// gives the same problem on each call.
GeneratedProblem Problem(std::uint32_t seed) {
  forms::TwisterRandom random(seed);
  GeneratorState state;
  GenerationInputs inputs;
  GeneratedProblem p;
  GenerateProblem(p, state, inputs, random);
  return p;
}

// Every step, part and item with the parts each step has.
struct Ask {
  int step, part, item;
};
// Lists 27 combinations: 8 for step 2, 6 for step 4, 9 for step 6 and one for each other step.
// Item 4 of step 2 and item 3 of step 4 reach the summary pages.
std::vector<Ask> AllAsks() {
  std::vector<Ask> asks;
  for (int step = 1; step <= 7; ++step) {
    const int parts = step == 2 || step == 4 ? 2 : step == 6 ? 3 : 1;
    const int items = step == 2 ? 4 : step == 4 || step == 6 ? 3 : 1;
    for (int part = 1; part <= parts; ++part)
      for (int item = 1; item <= items; ++item) asks.push_back({step, part, item});
  }
  return asks;
}

TEST(StepPages, HintsAndSolutionsFitAtEveryScreenClass) {
  for (std::uint32_t seed : {3u, 17u}) {
    const GeneratedProblem g = Problem(seed);
    for (float f : kFactors)
      for (const Ask& a : AllAsks()) {
        // The empty label makes step 4 build its own from the problem's letters. The values are
        // given by position, so a new field in StepInputs must not be put in among these.
        StepInputs in{&g, a.step, a.part, a.item, "", 0};
        const std::string where = "seed " + std::to_string(seed) + " step " +
                                  std::to_string(a.step) + "." + std::to_string(a.part) + "." +
                                  std::to_string(a.item) + " at " + std::to_string(f);
        // Hint 0 stands for the solution here; 1 and 2 are the real hints. The hooks stay empty,
        // so what is measured is the text alone.
        for (int hint = 0; hint <= 2; ++hint) {
          Window w(f);
          StepHooks hooks;
          if (hint == 0)
            PrintSolution(w.tools, in, hooks);
          else
            PrintHint(w.tools, in, hooks, hint);
          EXPECT_EQ(Outside(w.page), "") << where << " hint " << hint;
          EXPECT_FALSE(w.Text().empty()) << where << " hint " << hint;
        }
      }
  }
}

TEST(StepPages, HintsApplyToTheAskedItem) {
  const GeneratedProblem g = Problem(5);
  for (int item = 1; item <= 3; ++item) {
    Window w(1.0f);
    StepInputs in{&g, 2, 1, item, "", 0};
    PrintHint(w.tools, in, {}, 2);
    // Items count from 1, activities from 0: item 2 is activities[1] and must be printed with the
    // letter b.
    const network::NetActivity& a = g.network().activities[static_cast<std::size_t>(item - 1)];
    const std::string letter(1, static_cast<char>('a' + item - 1));
    const std::string text = w.Text();
    EXPECT_NE(text.find("\"" + letter + "\" = E(" + letter + ") = "), std::string::npos) << text;
    EXPECT_NE(text.find(ExpectedTimeNumerator(a)), std::string::npos) << text;
  }
  // Step 5's second hint names the first path only.
  Window w(1.0f);
  StepInputs in{&g, 5, 1, 1, "", 0};
  PrintHint(w.tools, in, {}, 2);
  EXPECT_NE(w.Text().find(JoinedPath(g.paths.letters[0], " - ")), std::string::npos);
  // A problem with a single path has no second entry to look for.
  if (g.paths.count > 1) {
    EXPECT_EQ(w.Text().find(JoinedPath(g.paths.letters[1], " - ")), std::string::npos);
  }
}

TEST(StepPages, SolutionsPrintTheProblemsAnswers) {
  const GeneratedProblem g = Problem(11);
  struct Case {
    int step, part, item;
    std::string expected;
  };
  const std::size_t first = 0;
  // Each expected text runs from the equals sign to the end of the rounding note, or from the
  // critical path to its full stop. This also checks that pieces printed in different colours end
  // up on one line.
  const Case cases[] = {
      {4, 1, 1, "= " + Fixed3(g.paths.times[first]) + " (Rounded to three decimal places)."},
      {4, 2, 1, "= " + Fixed3(g.paths.variances[first]) + " (Rounded to three decimal places)."},
      {6, 1, 1, "= " + Fixed3(g.deviations[first]) + " (Rounded to three decimal places)."},
      {6, 2, 1, "= " + Fixed2(g.z[first]) + " (Rounded to two decimal places)."},
      {7, 1, 1, "= " + Fixed4(g.completionProbability) + " (Rounded to four decimal places)."},
      {5, 1, 1, JoinedPath(network::ToLower(g.criticalPath), " - ") + "."},
  };
  for (const Case& c : cases) {
    Window w(1.0f);
    int pictures = 0;
    StepHooks hooks;
    hooks.network = [&](NetworkPicture, double, double) { ++pictures; };
    PrintSolution(w.tools, {&g, c.step, c.part, c.item, "", 0}, hooks);
    EXPECT_NE(w.Text().find(c.expected), std::string::npos)
        << "step " << c.step << "." << c.part << " lacks " << c.expected << "\n"
        << w.Text();
    // Among these cases step 5 alone draws the network, and it must do so once.
    EXPECT_EQ(pictures, c.step == 5 ? 1 : 0);
  }
}

TEST(StepPages, AreaCurvesShadeFromMinusFourToZ) {
  struct Case {
    float z;
    bool ask;
    float z1, z2;
    std::array<std::string, 3> labels;
  };
  // For a Z value of 0 or more the curve is split at Z on the right, and for a negative one at Z
  // on the left with 0 as the other bound. The label "1" moves accordingly: it is in the middle
  // for 1.5 and in the first region for -0.8. Values of 5.2 and -4.5 stop at 4 and -4.
  const Case cases[] = {
      {1.5f, false, -4, 1.5f, {"0", "1", "0"}}, {-0.8f, false, -0.8f, 0, {"1", "0", "0"}},
      {5.2f, false, -4, 4, {"0", "1", "0"}},    {-4.5f, false, -4, 0, {"1", "0", "0"}},
      {1.5f, true, 0, 1.5f, {"?", "0", "0"}},   {-0.8f, true, -0.8f, 0, {"?", "0", "0"}}};
  for (const Case& c : cases) {
    const CurveRequest r = AreaCurve(c.z, c.ask);
    EXPECT_FLOAT_EQ(r.z1, c.z1) << c.z;
    EXPECT_FLOAT_EQ(r.z2, c.z2) << c.z;
    EXPECT_EQ(r.labels, c.labels) << c.z;
    EXPECT_EQ(r.colours[0], 13);
    EXPECT_EQ(r.colours[2], 15);
    // The middle region shares the first one's colour only when Z is not negative. In this way the
    // coloured part ends at Z in both cases, at the second bound for 1.5 and at the first for
    // -0.8.
    EXPECT_EQ(r.colours[1], c.z >= 0 ? 13 : 15);
  }
}

TEST(Curves, AreasBySimpsonWithThirtyIntervals) {
  struct Case {
    float z1, z2;
    const char* area;
  };
  // The figures belong to the curve's own area rule: the exact area from -4 to 4 is about 0.99994,
  // which would not give 1.0000 at four places. They also fit together, as 0.4525 + 0.0475 makes
  // the half 0.5000, and equal bounds give no area.
  const Case cases[] = {{-4, 4, "1.0000"},     {0, 1.67f, "0.4525"}, {1.67f, 4, "0.0475"},
                        {-1.67f, 4, "0.9525"}, {-4, 0, "0.5000"},    {0, 0, "0.0000"},
                        {-4, -4, "0.0000"}};
  for (const Case& c : cases)
    EXPECT_EQ(Fixed4(shell::NormalAreaBetween(c.z1, c.z2, CurveAreaRule())), c.area)
        << c.z1 << " " << c.z2;
}

}  // namespace
}  // namespace threepoint::content
