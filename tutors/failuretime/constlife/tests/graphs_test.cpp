// What the graphs of the hint and solution pages show for each question
// type: the side shaded, the values at the cuts, the percentage and the
// statement box, in the probability and the percentage form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tutors/failuretime/constlife/exp_graphs.h"
#include "tutors/failuretime/constlife/exp_problem.h"

namespace graphs_test {

using namespace constlife;
using Shade = ExpGraph::Shade;

ExpProblem camera(int type, int group, int wordCodeA, int wordCodeB = 0) {
  ExpProblem p;
  p.ProductIndex = 3;
  p.ProductName = "camera";
  p.TimeUnit = "years";
  p.MeanLife = 7.5f;
  p.QuestionType = type;
  p.RelationGroup = group;
  p.WordCodeA = wordCodeA;
  p.WordCodeB = wordCodeB;
  p.GivenValue1 = 6;
  p.GivenValue2 = 12;
  return p;
}

TEST(Graphs, OneSidedQuestionsShadeTheSideTheRelationAsksFor) {
  struct Case {
    int type, group, wordCodeA;
    Shade shade;
    const char* statement;
  };
  const Case cases[] = {
      {1, 1, 11, Shade::Right, "P(camera survives more than 6.0 years)"},
      {1, 2, 11, Shade::Left, "P(camera survives less than 6.0 years)"},
      {2, 1, 11, Shade::Left, "P(camera survives less than 6.0 years)"},
      {2, 2, 11, Shade::Right, "P(camera survives more than 6.0 years)"},
      {1, 1, 10, Shade::Right, "P(cameras survive more than 6.0 years)"},
      {2, 1, 10, Shade::Left, "P(cameras survive less than 6.0 years)"},
  };
  for (const Case& c : cases) {
    const std::vector<ExpGraph> g = PartGraphs(camera(c.type, c.group, c.wordCodeA));
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].shade, c.shade) << c.type << c.group;
    EXPECT_EQ(g[0].cutLabels, (std::vector<std::string>{"6.0"}));
    EXPECT_EQ(g[0].statement, c.statement);
    EXPECT_EQ(g[0].width, kLargeGraphWidth);
  }
}

TEST(Graphs, AnIntervalIsTheAreaBeyondTheFirstTimeLessTheAreaBeyondTheSecond) {
  for (int wordCodeA : {11, 10}) {
    const std::vector<ExpGraph> g = PartGraphs(camera(3, 0, wordCodeA));
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].shade, Shade::Between);
    EXPECT_EQ(g[0].cutLabels, (std::vector<std::string>{"6.0", "12.0"}));
    EXPECT_EQ(g[1].shade, Shade::Right);
    EXPECT_EQ(g[1].cutLabels, (std::vector<std::string>{"6.0"}));
    EXPECT_EQ(g[2].cutLabels, (std::vector<std::string>{"12.0"}));
    const std::string who = wordCodeA == 11 ? "camera survives" : "cameras survive";
    EXPECT_EQ(g[0].statement, "P(" + who + " between 6.0 and 12.0 years)");
    EXPECT_EQ(g[2].statement, "P(" + who + " more than 12.0 years)");
    // Side by side, one top, none over another.
    EXPECT_LT(g[0].left + g[0].width, g[1].left);
    EXPECT_LT(g[1].left + g[1].width, g[2].left);
  }
}

TEST(Graphs, TheMeanLifeAndThePercentageTypes) {
  // Type 5: the period equals the mean; always the probability form.
  ExpProblem p = camera(5, 2, 20);
  p.GivenValue1 = 7.5f;
  std::vector<ExpGraph> g = PartGraphs(p);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].shade, Shade::Right);
  EXPECT_EQ(g[0].statement, "P(camera survives more than 7.5 years)");
  p.RelationGroup = 1;
  EXPECT_EQ(PartGraphs(p)[0].shade, Shade::Left);
  // Types 6 to 8: the cut sought ("?") and the percentage; type 8 always fails.
  struct Case {
    int type, wordCodeB;
    Shade shade;
  };
  for (const Case& c : {Case{6, 1, Shade::Left}, Case{6, 2, Shade::Right}, Case{7, 2, Shade::Right},
                        Case{8, 2, Shade::Left}}) {
    ExpProblem q = camera(c.type, 0, 12, c.wordCodeB);
    q.GivenValue1 = 5;
    g = PartGraphs(q);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].shade, c.shade) << c.type << " " << c.wordCodeB;
    EXPECT_EQ(g[0].cutLabels, (std::vector<std::string>{"?"}));
    EXPECT_EQ(g[0].areaLabel, "5%");
    EXPECT_TRUE(g[0].statement.empty());
  }
}

// The statement box stands beside the curve, never over it: every line
// starts where the curve has fallen below the line, keeps within the box's
// right edge, and the lines hold the statement's words in order. Measured
// with type of several widths (the font factors), in one-sided and interval
// graphs, with long product names.
TEST(Graphs, NoStatementLineStandsOverTheCurve) {
  ExpProblem longName = camera(3, 0, 11);
  longName.ProductName = "memory chip";
  const ExpProblem problems[] = {camera(1, 1, 11), camera(2, 1, 10), camera(3, 0, 11),
                                 camera(3, 0, 10), camera(5, 2, 20), longName};
  for (const ExpProblem& p : problems) {
    for (const ExpGraph& g : PartGraphs(p)) {
      for (double charWidth : {45.0, 60.0, 75.0}) {
        const double lineHeight = charWidth * 2.4, top = 300;
        const auto width = [&](const std::string& t) { return charWidth * t.size(); };
        const std::vector<StatementLine> lines = LayoutStatement(g, top, width, lineHeight);
        SCOPED_TRACE(g.statement + " in type " + std::to_string(charWidth));
        ASSERT_FALSE(lines.empty());
        std::string words;
        for (const StatementLine& line : lines) {
          words += (words.empty() ? "" : " ") + line.text;
          EXPECT_GE(ExpCurveY(g, top, line.x), line.y + lineHeight) << line.text;
          EXPECT_GE(line.x, g.left + g.statementLeft) << line.text;
          if (line.text.find(' ') != std::string::npos) {
            EXPECT_LE(line.x + width(line.text), g.left + g.statementLeft + g.statementWidth)
                << line.text;
          }
        }
        EXPECT_EQ(words, g.statement);
      }
    }
  }
}

}  // namespace graphs_test
