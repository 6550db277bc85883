// The check of an entry against the model answer and the explanation of a
// wrong one.
#include <gtest/gtest.h>

#include <string>

#include "lessons/optimize/lib/entry_check.h"

namespace lp_check_test {
namespace {

using namespace formulation;

const std::string AtMost(1, kAtMostChar);

// A small model: maximize 3p + 2q, subject to working hours 2p + q <= 62.5
// and a sales minimum p >= 4.
LpProblem Model() {
  LpProblem p;
  p.variableCount = 2;
  p.sense = kMaximize;
  p.objective.coef = {3, 2};
  p.constraint[0].coef = {2, 1};
  p.constraint[0].relation = kAtMost;
  p.constraint[0].rhs = 62.5;
  p.constraintName[0] = "working hours";
  p.constraintKind[0] = 1;
  p.constraint[1].coef = {1};
  p.constraint[1].relation = kAtLeast;
  p.constraint[1].rhs = 4;
  p.constraintName[1] = "sofa";
  p.constraintKind[1] = 2;
  p.constraintCount = 2;
  p.parameterCount = 4;
  p.parameterValue = {3, 2, 62.5, 4};
  p.parameterText = {"profit of a p", "profit of a q", "hours available", "sofas ordered"};
  return p;
}

CheckResult Check(LpProblem& p, FormulationState& s, const std::string& line, bool cert) {
  ParsedAnswer parsed;
  ParseAnswer(line, parsed, TutorRules{});
  return CheckAnswer(p, s, parsed, cert, TutorRules{});
}

TEST(LpEntryCheck, TakesTheObjectiveWithinItsTolerance) {
  LpProblem p = Model();
  struct Case {
    std::string line;
    int result;
  };
  for (const Case& c : {Case{"3.1p + 2q", 0}, Case{"3p+2q", 0}, Case{"3.2p + 2q", 1}, Case{"3p", 1},
                        Case{"3p + 2q" + AtMost + "5", 1}}) {
    FormulationState s;
    s.entryCount = 1;
    EXPECT_EQ(Check(p, s, c.line, false).result, c.result) << c.line;
  }
}

TEST(LpEntryCheck, MatchesConstraintsAsTheModeAllows) {
  LpProblem p = Model();
  FormulationState s;
  s.entryCount = 2;
  s.askedConstraint = 1;
  // Practice: a correct line of another constraint counts and marks it.
  CheckResult r = Check(p, s, "2.0009p + q" + AtMost + "62.5", false);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(s.entered[0], 1);
  // The same again: entered before, the entry does not count.
  s.entryCount = 3;
  r = Check(p, s, "2p + q" + AtMost + "62.5", false);
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(r.found, -1);
  EXPECT_EQ(s.entryCount, 2);
  // Outside the tolerance.
  EXPECT_GT(Check(p, s, "2.002p + q" + AtMost + "62.5", false).result, 0);
  // Certification: a correct line of another open constraint is wrong.
  FormulationState c;
  c.entryCount = 2;
  c.askedConstraint = 1;
  r = Check(p, c, "2p + q" + AtMost + "62.5", true);
  EXPECT_FALSE(EntryCorrect(r, 0, true, c));
  EXPECT_EQ(c.entered[0], 0);
}

TEST(LpEntryCheck, ExplainsSwappedCoefficientsAndAMissingRelation) {
  LpProblem p = Model();
  ParsedAnswer parsed;
  ParseAnswer("1p + 2q" + AtMost + "62.5", parsed, TutorRules{});
  Explanation e = BuildExplanation(p, parsed, 0, TutorRules{});
  ASSERT_EQ(e.paragraphs.size(), 2u);
  EXPECT_EQ(e.paragraphs[0].rfind("The coefficient is on the wrong variable.  ", 0), 0u)
      << e.paragraphs[0];
  EXPECT_EQ(e.paragraphs[1].rfind("The coefficient is on the wrong variable.  ", 0), 0u);
  EXPECT_EQ(e.closing[1], "The correct constraint is as follows:");
  EXPECT_EQ(e.closing[3], "     2p + q " + AtMost + " 62.5");

  ParseAnswer("2p + q", parsed, TutorRules{});
  e = BuildExplanation(p, parsed, 0, TutorRules{});
  ASSERT_EQ(e.paragraphs.size(), 2u);
  EXPECT_EQ(e.paragraphs[0].rfind("You have not entered the relation.  The working hours "
                                  "resource constraint requires that  the working hours "
                                  "resource be " +
                                      AtMost + "62.5.",
                                  0),
            0u)
      << e.paragraphs[0];
  const AnnotatedAnswer a = AnnotateAnswer(parsed, e, true);
  EXPECT_NE(a.line.find('?'), std::string::npos) << a.line;
  EXPECT_NE(a.markers[0].find(static_cast<char>(0xD6)), std::string::npos);

  ParseAnswer("P3 + q" + AtMost + "62.5", parsed, TutorRules{});
  p.constraint[0].coef = {3, 1};
  e = BuildExplanation(p, parsed, 0, TutorRules{});
  ASSERT_EQ(e.paragraphs.size(), 1u);
  EXPECT_EQ(e.paragraphs[0],
            "P3 is correct.  However, the convention is to place the coefficient before the "
            "variable.");
}

TEST(LpEntryCheck, TheFirstLessonWordsAnObjectivesRelationItsOwnWay) {
  struct Case {
    bool firstLesson;
    const char* text;
  };
  const Case cases[] = {{false,
                         "  The objective function does not have a right hand side so the correct "
                         "formulation contains no relation."},
                        {true,
                         "  The objective function does not have a right hand side. So the correct "
                         "formulation contains no relation."}};
  for (const Case& c : cases) {
    TutorRules rules;
    rules.firstLessonTexts = c.firstLesson;
    LpProblem p = Model();
    ParsedAnswer parsed;
    ParseAnswer("3p + 2q" + AtMost + "5", parsed, rules);
    const Explanation e = BuildExplanation(p, parsed, -1, rules);
    bool found = false;
    for (const std::string& paragraph : e.paragraphs)
      found = found || (paragraph.size() > std::string(c.text).size() &&
                        paragraph.compare(paragraph.size() - std::string(c.text).size(),
                                          std::string::npos, c.text) == 0);
    EXPECT_TRUE(found) << c.firstLesson << "\n" << (e.paragraphs.empty() ? "" : e.paragraphs[0]);
  }
}

// A right-hand side of many digits is never explained with a cut number:
// beyond 9e15 either way it is refused as incorrect and the answer line
// shows it as typed; below that it is written whole.
TEST(LpEntryCheck, ExplainsRightHandSidesOfManyDigits) {
  const std::string many = "1234567890123456789012345678901234567890";
  struct Case {
    std::string rhs;
    std::string paragraph;  // how the paragraph begins
    std::string lineEnd;    // how the annotated line ends
  };
  const Case cases[] = {
      {many, "The RHS value is incorrect.  The working hours", many},
      {"-" + many, "The RHS value is incorrect.  The working hours", "-" + many},
      {"-9000000000000001", "The RHS value is incorrect.", "-9000000000000001"},
      {"-9000000000000000", "The value -9000000000000000 is not a parameter", "-9000000000000000"},
      {"-123456789012.5", "The value -123456789012.5 is not a parameter", "-123456789012.5"},
      {"0", "The RHS value is incorrect.", "0"},
  };
  for (const Case& c : cases) {
    LpProblem p = Model();
    ParsedAnswer parsed;
    ParseAnswer("2p + q" + AtMost + c.rhs, parsed, TutorRules{});
    const Explanation e = BuildExplanation(p, parsed, 0, TutorRules{});
    ASSERT_EQ(e.paragraphs.size(), 1u) << c.rhs;
    EXPECT_EQ(e.paragraphs[0].rfind(c.paragraph, 0), 0u) << e.paragraphs[0];
    const AnnotatedAnswer a = AnnotateAnswer(parsed, e, true);
    ASSERT_GE(a.line.size(), c.lineEnd.size()) << a.line;
    EXPECT_EQ(a.line.substr(a.line.size() - c.lineEnd.size()), c.lineEnd) << a.line;
  }
}

TEST(LpProblemRows, AreWrittenAsTheLessonShowsThem) {
  LpProblem p = Model();
  std::string row;
  FormatRow(p, 0, row, false);
  EXPECT_EQ(row, "     2p + q " + AtMost + " 62.5");
  p.sense = kMinimize;
  p.variableCount = 3;
  p.objective.coef = {0.25, 0, 3};
  row.clear();
  FormatRow(p, -1, row, true);
  EXPECT_EQ(row, "     Minimize: .25p + 3r");
  EXPECT_EQ(ValueMeaning(p, 99), "");
  EXPECT_EQ(KindWord(0, TutorRules{}), "");
  EXPECT_EQ(ReverseRelation(kAtMost), kAtLeast);
}

TEST(LpProblemDraws, RedrawOnlyTheExcludedValuesAndNeverForEver) {
  int calls = 0;
  // 0.15 drawn as 3 x 0.05 is the excluded 0.15, so the next value stands.
  EXPECT_DOUBLE_EQ(DrawExcept([&] { return ++calls == 1 ? 3 * 0.05 : 0.2; }, {0.15}), 0.2);
  EXPECT_EQ(calls, 2);
  calls = 0;
  EXPECT_EQ(DrawExcept([&] { return ++calls, 7; }, {7.0}), 7);
  EXPECT_EQ(calls, kMaxRedraws);
  LpProblem p = Model();
  p.parameterCount = 1;
  p.parameterValue[0] = 4;
  ClearKeepingParameters(p);
  EXPECT_EQ(p.constraintCount, 0);
  EXPECT_EQ(p.parameterCount, 1);
  EXPECT_EQ(MakeRow({1, 2}, kAtMost, 5).coef[1], 2);
}

}  // namespace
}  // namespace lp_check_test

namespace formulation {
namespace {

// In a font whose digits are wider than its blanks the markers' blanks do not
// reach the columns of the answer line: each run of marks is padded to the
// place where its column starts (the arrow under the wrong right-hand side
// stays under it, not under the relation).
TEST(LpEntryCheck, MarkersStandUnderTheirColumnsInAFontOfManyWidths) {
  const auto width = [](const std::string& text) {
    int w = 0;
    for (char c : text) w += c == ' ' ? 2 : 6;
    return w;
  };
  const std::string line = "2x + 3y  <   150";
  //                        0123456789012345   the right-hand side starts at 13
  const std::string marker = std::string(14, ' ') + "\xD6";
  const std::string aligned = AlignMarkers(line, marker, width);
  const std::size_t at = aligned.find('\xD6');
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(width(aligned.substr(0, at)), width(line.substr(0, 14)));
  // A run of marks keeps its parts together; one past the line's end goes on
  // in blanks' widths.
  const std::string tag = std::string(14, ' ') + "\xD8\xD9" "B" + std::string(4, ' ') + "\xD6";
  const std::string both = AlignMarkers(line, tag, width);
  EXPECT_NE(both.find("\xD8\xD9" "B"), std::string::npos);
  EXPECT_EQ(width(both.substr(0, both.find('\xD8'))), width(line.substr(0, 14)));
  const std::string shortLine = "2x";
  EXPECT_EQ(AlignMarkers(shortLine, std::string(5, ' ') + "\xD6", width),
            std::string(5 + 2 * 4 / 2, ' ') + "\xD6");
  // A font of one width leaves the marker as it was.
  const auto fixed = [](const std::string& text) { return static_cast<int>(text.size()) * 5; };
  EXPECT_EQ(AlignMarkers(line, marker, fixed), marker);
}

}  // namespace
}  // namespace formulation
