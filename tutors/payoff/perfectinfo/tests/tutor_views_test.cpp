// The teaching window's texts on a problem's own numbers, the lecture's
// page captions and the demonstration's worked problem and its page of
// session rules.
#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

#include <gtest/gtest.h>

#include "tutors/payoff/perfectinfo/engine/demo_pages.h"

namespace perfectinfo {
namespace {

// Two alternatives (the second pair) under two states, a negative Low payoff.
InfoProblem TwoByTwo() {
  // States 1 and 3 and alternatives 2 and 3 are the ones in use. Alternative 3 gets no payoffs,
  // and the tests below count on its row being all zero.
  InfoProblem p;
  p.ScenarioKind = kTheater;
  p.StateLayout = 4;
  p.AlternativeLayout = 2;
  p.ShownPair = 2;
  // The list is indexed by state number, so slot 0 is unused and state 2, which this layout leaves
  // out, has probability 0.
  p.StateProbability = {0, 0.4, 0, 0.6};
  p.table.AlternativeName = {"", "Large theater", "Small theater", "Don't build"};
  p.table.at(1, 2) = 40;
  p.table.at(3, 2) = -12;
  return p;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The best payoffs are 40 under High and 0 under Low, where not building beats -12, so certainty
// is 40*0.4 + 0*0.6 = 16. The small theater's EMV is 40*0.4 - 12*0.6 = 8.8, the higher of the two,
// and 16 - 8.8 leaves 7.2.
TEST(TutorViews, HintsAndSolutionsUseTheProblemsOwnNumbers) {
  const InfoProblem p = TwoByTwo();
  const InfoSolution s = Solve(p);  // certainty 16, EMVs 8.8 and 0, information 7.2
  struct Case {
    TutorView view;
    std::string caption;
    std::vector<std::string> parts;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases{
      {HintView(p, s, 1, 1), "Hint 1 of 2", {"level of demand by the best outcome"}, {}},
      {HintView(p, s, 1, 2),
       "Hint 2 of 2",
       {"the best outcome is \"Small theater\" with", "$40 million", "nature, 0.4."},
       {}},
      // The negative last payoff in parentheses in the working.
      {HintView(p, s, 2, 2), "Hint 2 of 2", {"$[40*0.4 + (-12)*0.6] million."}, {}},
      {HintView(p, s, 3, 1),
       "Hint",
       {"PERFECTINFO = Expected value under certainty - Maximum EMV"},
       {}},
      // Two states: no Moderate line; the products right-aligned in "###0.00".
      {SolutionView(p, s, 1),
       "Solution",
       {"\"High demand\"", "\"Low demand\"", "40 * 0.4 = $16.00 million", "0 * 0.6 = $0.00 million",
        "$16.00 million"},
       {"Medium demand"}},
      {SolutionView(p, s, 2),
       "Solution",
       {"For the alternative \"Small theater\" the EMV is", "$[40*0.4 + (-12)*0.6] million.",
        "For the alternative \"Don't build\" the EMV is"},
       {"Large theater"}},
      // A whole expected value under certainty prints without decimals.
      {SolutionView(p, s, 3),
       "Solution",
       {"expected value under certainty is $16 million", "is $8.8 million.",
        "= $[16 - 8.8] = $7.20 million."},
       {}},
  };
  // Captions must match exactly, while the body is only searched for fragments, so the wording
  // around them can change freely. The absent fragments catch a state or an alternative that the
  // layout leaves out.
  for (const Case& c : cases) {
    EXPECT_EQ(c.view.caption, c.caption);
    const std::string text = ViewText(c.view);
    for (const std::string& part : c.parts)
      EXPECT_TRUE(Contains(text, part)) << part << "\n" << text;
    for (const std::string& part : c.absent) EXPECT_FALSE(Contains(text, part)) << part;
  }
}

// The solution's grid has the EMV column and the hint's grid does not, so the hint gives away no
// result. Negative payoffs carry the sign after the dollar, and a zero EMV is written without
// decimals.
TEST(TutorViews, TheSolutionGridShowsEachListedAlternativesEmv) {
  const InfoProblem p = TwoByTwo();
  const InfoSolution s = Solve(p);
  EXPECT_EQ(SolutionRows(p, s), (std::vector<std::vector<std::string>>{
                                    {"Alternatives", "High(0.4)", "Low(0.6)", "EMV"},
                                    {"Small theater", "$40", "$-12", "$8.80 million"},
                                    {"Don't build", "$0", "$0", "$0 million"}}));
  const TutorView hint = HintView(p, s, 2, 2);
  // This has to be an ASSERT, since the next lines read through the optional.
  ASSERT_TRUE(hint.grid.has_value());
  // Row 0 holds the headings, so row 1 is the first listed alternative.
  EXPECT_EQ(hint.grid->rows[1], (std::vector<std::string>{"Small theater", "$40", "$-12"}));
  EXPECT_EQ(hint.grid->inks[1][0], Ink::Magenta);
}

// The captions are built from the page number, so adding a page means changing the total in all of
// them. The two amounts pin the lecture's own example, which no drawn problem affects.
TEST(LecturePages, AreCaptionedByTheirNumber) {
  for (int page = 1; page <= 6; ++page)
    EXPECT_EQ(LecturePage(page).caption, "Lecture--Page " + std::to_string(page) + " of 6");
  EXPECT_TRUE(Contains(ViewText(LecturePage(4)), "$9.43 million"));
  EXPECT_TRUE(Contains(ViewText(LecturePage(6)), "$1.38 million"));
}

// The best EMV is the first alternative's 21.7, so the information is worth 22.6 - 21.7 = 0.9. The
// sums are compared within 1e-9 because decimal fractions are not exact in binary.
TEST(Demonstration, WorksItsFixedProblemAndTellsTheSessionRules) {
  const InfoSolution s = Solve(DemoProblem());
  EXPECT_NEAR(s.CertaintyValue, 22.6, 1e-9);
  EXPECT_NEAR(s.AlternativeEmv[1], 21.7, 1e-9);
  EXPECT_NEAR(s.AlternativeEmv[2], 19.2, 1e-9);
  EXPECT_NEAR(s.AlternativeEmv[3], 17.3, 1e-9);
  EXPECT_NEAR(s.InformationValue, 0.9, 1e-9);
  // Page 10 names the strike that fails the session, one more than the rules allow: the third in a
  // normal session, the second in a short one.
  const std::string normal = ViewText(DemoNarration(10, false));
  const std::string shortMode = ViewText(DemoNarration(10, true));
  EXPECT_TRUE(Contains(normal, "given 5 questions")) << normal;
  EXPECT_TRUE(Contains(normal, "3 strikes, you will have to start")) << normal;
  EXPECT_TRUE(Contains(shortMode, "given 2 questions")) << shortMode;
  EXPECT_TRUE(Contains(shortMode, "2 strikes, you will have to start")) << shortMode;
  // The practice line always says 5.
  EXPECT_TRUE(Contains(shortMode, "Each session consists of 5")) << shortMode;
}

}  // namespace
}  // namespace perfectinfo
