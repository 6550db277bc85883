// The Explain Error pages: which mistake a wrong answer or drawing is taken
// for, and what the page then says.
#include "tutors/reliable/engine/explanations.h"

#include <gtest/gtest.h>

#include "tutors/reliable/tests/system_kit.h"

namespace reliable {
namespace {

using test_kit::Says;

// Level A takes the components in series, so the right answer is 0.85 x 0.87 x 0.89, about 0.658.
// Each wrong answer below should be traced to a different mistake, and the last argument switches
// the hints on.
TEST(ReliableExplanations, LevelAAnswers) {
  ReliabilitySystem sys;
  sys.SubsystemCount = 3;
  sys.Components[1] = 0.85f;
  sys.Components[2] = 0.87f;
  sys.Components[3] = 0.89f;
  // 2.61 is 0.85 + 0.87 + 0.89, so the page must name the adding as well as the value above 1.
  const TutorPage sum = ExplainLevelAAnswer(sys, "2.61", true);
  EXPECT_TRUE(Says(sum, "Your answer was 2.61 which is greater than 1.")) << sum.plainText();
  // The answer as typed stands underlined in blue.
  const shell::TextRun* typed = test_kit::RunReading(sum, "2.61");
  // Has to be an ASSERT, as the next lines read through the pointer.
  ASSERT_NE(typed, nullptr);
  EXPECT_TRUE(typed->underline);
  EXPECT_EQ(typed->colour, shell::InkColour(shell::Ink::Blue));
  EXPECT_TRUE(Says(sum, "you have added the individual component"));
  EXPECT_TRUE(Says(sum, "the system reliability is the product of the individual component"));
  const TutorPage one = ExplainLevelAAnswer(sys, "0.87", true);
  EXPECT_TRUE(Says(one, "You have given an individual component reliability"));
  // 1.5 is also above 1 but is not the sum, so the page must not blame adding.
  const TutorPage big = ExplainLevelAAnswer(sys, "1.5", true);
  EXPECT_TRUE(Says(big, "greater than 1."));
  EXPECT_FALSE(Says(big, "added"));
  // 0.5 is below 1 and equals no component, which leaves the mistake unknown.
  const TutorPage unknown = ExplainLevelAAnswer(sys, "0.5", true);
  EXPECT_TRUE(Says(unknown, "We have been unable to determine the nature of your error."));
  EXPECT_TRUE(Says(unknown, "Hints for steps to be taken"));
  EXPECT_FALSE(Says(ExplainLevelAAnswer(sys, "0.5", false), "Hints"));
  // A lone point is no number, so the format is reported instead of a value.
  EXPECT_TRUE(Says(ExplainLevelAAnswer(sys, ".", true),
                   "Your answer was  .  , which is in improper format."));
}

// Each triple is component, switch, backup, with zeros for no backup. The step number runs over
// the subsystems, and one past the last, here 4, asks for the whole system.
TEST(ReliableExplanations, ReliabilityAnswersOfLevelsBAndC) {
  ReliabilitySystem sys =
      test_kit::SystemOf({{0.9f, 0, 0}, {0.87f, 0.9f, 0.9f}, {0.9f, 0.9f, 0.9f}});
  struct Case {
    int s;
    float answer;
    int code;
  } cases[] = {
      {2, 0.9f, 20}, {2, 0.87f, 10}, {1, 0, 0},      {2, 1.2f, 110}, {2, 0.87f + 0.9f + 0.9f, 130},
      {3, 0.9f, 10}, {4, 0.9f, 40},  {4, 1.7f, 110}, {2, 2.0f, 110}};
  // The order of the checks shows where values coincide. For subsystem 3, 0.9 is component, switch
  // and backup alike and counts as the component (10); for subsystem 2 it is only switch and
  // backup (20). An answer of 0 for subsystem 1 must not match its empty backup. 0.87 + 0.9 + 0.9
  // gives 130, while 2.0 is merely above 1 and gives 110.
  for (const Case& c : cases)
    EXPECT_EQ(DiagnoseReliabilityAnswer(sys, c.s, c.answer), c.code) << c.s << " " << c.answer;
  // Subsystem 1's value given for subsystem 2 (when no part of subsystem 2 matches).
  test_kit::SetSubsystem(sys, 1, 0.95f, 0, 0);
  // 0.95 differs from 0.87 and 0.9, the parts of subsystem 2, so the comparison with the other
  // subsystems is reached.
  EXPECT_EQ(DiagnoseReliabilityAnswer(sys, 2, 0.95f), 50);
  const TutorPage other = ExplainReliabilityAnswer(sys, 2, "0.95", true);
  EXPECT_TRUE(Says(other, "You have given the reliability of the subsystem 1 rather than"));
  EXPECT_TRUE(Says(other, "of subsystem 2."));
  // The sum of the subsystems for the system.
  double sum = 0;
  for (int k = 1; k <= 3; ++k)
    sum += sys.Subsystems[static_cast<std::size_t>(k)].SubsystemReliability;
  // The sum is about 0.95 + 0.975 + 0.981, typed as 2.906, so it must be recognised from three
  // decimals.
  const std::string typed = forms::Format(sum, "0.###");
  const TutorPage added = ExplainReliabilityAnswer(sys, 4, typed, true);
  EXPECT_TRUE(Says(added, "greater than 1.")) << added.plainText();
  EXPECT_TRUE(Says(added, "System reliability is the probability"));
  EXPECT_TRUE(Says(added, "rather than multiplying them."));
  EXPECT_TRUE(Says(ExplainReliabilityAnswer(sys, 2, "1.2", true), "Subsystem reliability is the"));
  EXPECT_TRUE(Says(ExplainReliabilityAnswer(sys, 2, ".", true), "which is in improper format."));
}

TEST(ReliableExplanations, DrawingErrors) {
  ReliabilitySystem sys;
  sys.SubsystemCount = 2;
  sys.Subsystems[1].ComponentReliability = 0.9f;
  sys.Subsystems[2].ComponentReliability = 0.8f;
  sys.Subsystems[2].SwitchReliability = 0.9f;
  sys.Subsystems[2].BackupReliability = 0.9f;
  Drawing d;
  // Objects are numbered in the order they are added: components 1 and 2, then backup 3.
  AddObject(d, true, 0.9f, 500, 1500);
  AddObject(d, true, 0.8f, 1500, 1500);
  AddObject(d, false, 0.9f, 1500, 500);
  // The backup belongs to component 2 but is switched to component 1. The missing line is still
  // reported first, as code 3.
  AddSwitch(d, 1, 3, 0.9f);
  EXPECT_EQ(CheckDrawnSystem(d, sys), 3);
  AddLine(d, 1, 2);
  // Code 19 covers both a wrong reliability and a misplaced backup, so the page has to offer the
  // two causes.
  const TutorPage page = ExplainDrawingError(19, d, sys, true);
  EXPECT_TRUE(Says(page, "You have entered at least one incorrect reliability."));
  EXPECT_TRUE(Says(page, "or"));
  EXPECT_TRUE(Says(page, "You have placed a backup in the wrong place."));
  EXPECT_TRUE(Says(page, "the edit tool [Edit]."));
  // The notes show the pictures of the Edit and Erase tools in their lines.
  std::vector<int> pictures;
  for (const PageStep& s : page.steps())
    if (s.kind == PageStep::Kind::ToolPicture) pictures.push_back(s.mark);
  // Exactly one picture of each tool, Edit before Erase.
  EXPECT_EQ(pictures, (std::vector<int>{5, 6}));
  EXPECT_FALSE(Says(ExplainDrawingError(19, d, sys, false), "Note"));
  // The code passed in picks the page, while the counts come from the drawing: one switch here,
  // and two components below because the backup is not counted as one.
  EXPECT_TRUE(Says(ExplainDrawingError(4, d, sys, true),
                   "You have drawn 1 switches.  However, you have been asked to draw a system "));
  EXPECT_TRUE(Says(ExplainDrawingError(1, d, sys, true),
                   "You have drawn 2 components.  However, you have been asked"));
}

}  // namespace
}  // namespace reliable
