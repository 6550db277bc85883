// The template tutor without windows: its problems, the checks of its three
// steps, its hint page and demonstration pages, and its row through the
// shell's walks of the teaching cycle.
#include "tools/tutortemplate/question.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/forms/language/random.h"
#include "shell/tests/session_walks.h"
#include "tools/tutortemplate/demo.h"
#include "tools/tutortemplate/page.h"
#include "tools/tutortemplate/session.h"

namespace tutortemplate {
namespace {

TEST(TemplateQuestion, RectanglesOfWholeSidesThatAreNoSquares) {
  forms::TwisterRandom random(7);
  std::set<int> sides;
  for (int i = 0; i < 300; ++i) {
    const Question q = MakeQuestion(random);
    EXPECT_NE(q.width, q.height);
    for (int side : {q.width, q.height}) {
      EXPECT_GE(side, 2);
      EXPECT_LE(side, 9);
      sides.insert(side);
    }
  }
  EXPECT_EQ(sides.size(), 8u) << "every side from 2 to 9 comes";
}

TEST(TemplateQuestion, EachStepIsCheckedAgainstItsOwnAnswer) {
  const Question q{3, 4};
  struct Case {
    int step;
    const char* typed;
    Check check;
  };
  for (const Case& c :
       {Case{1, "12", Check::Right}, Case{1, " 12.00 ", Check::Right}, Case{1, "14", Check::Wrong},
        Case{2, "14", Check::Right}, Case{2, "12", Check::Wrong}, Case{3, "3.5", Check::Right},
        Case{3, "3.51", Check::Wrong}, Case{3, "3,5", Check::ImproperFormat},
        Case{1, "twelve", Check::ImproperFormat}, Case{1, "12m", Check::ImproperFormat},
        Case{1, "", Check::ImproperFormat}, Case{1, "1e9", Check::ImproperFormat},
        Case{1, "nan", Check::ImproperFormat}})
    EXPECT_EQ(CheckAnswer(q, c.step, c.typed), c.check) << c.step << " [" << c.typed << "]";
  EXPECT_EQ(AnswerText(q, 3), "3.5");
  EXPECT_EQ(AnswerText(q, 2), "14");
}

TEST(TemplatePages, TheHintAndTheDemonstrationNameTheirStep) {
  const Question q{3, 4};
  EXPECT_EQ(shell::RunsText(HintPage(q, 1)), "HintThe area is the width times the height:   3 x 4");
  EXPECT_NE(shell::RunsText(HintPage(q, 2)).find("2 x (3 + 4)"), std::string::npos);
  EXPECT_EQ(shell::RunsText(DemoPage(0)).rfind(ProblemText(DemoQuestion()), 0), 0u);
  for (int page = 1; page <= kDemoLastPage; ++page)
    EXPECT_EQ(shell::RunsText(DemoPage(page)),
              StepPrompt(page) + "The answer is " + AnswerText(DemoQuestion(), page) + ".");
}

using shell::testing::SessionFigures;
using shell::testing::SessionWalk;

// Sets of three questions of three steps, two strikes: a clean
// certification is offered the early pass on the last question's first step.
INSTANTIATE_TEST_SUITE_P(Tutortemplate, SessionWalk,
                         ::testing::Values(SessionFigures{
                             "tutortemplate", SessionRules(), 3, 3, 3, 3, {3, 1}, "&Certificate"}),
                         shell::testing::WalkName);

}  // namespace
}  // namespace tutortemplate
