// Explain Error decided from its facts and recorded by a sink: the dispatch
// by step and code (the first printed line of each), the layouts the steps
// insist on (counts in light red, the comparison table and its marks, the
// accepted paths under one another, the path tables), and the probability
// cases of step 6 with their curves.
#include "tutors/network/threepoint/content/explain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace threepoint::explain {
namespace {

// One printed piece and the line it stands on.
struct Piece {
  // The column as the sink was given it, so a test can tell a placed piece from one that continues
  // the line.
  int column = 0;  // 0: continued, -1: placed at an x
  // Where the piece starts: the pen's x before its own width is added.
  double x = 0;
  std::string text;
  forms::Color colour = kBlack;
};

struct CurveCall {
  double x;
  forms::Color left, middle, right;
  float z1, z2;
  std::string leftLabel, middleLabel, rightLabel;
};

// Records lines of pieces; widths are 10 pixels a character, columns 10 pixels apart.
class RecordingSink final : public ExplainSink {
 public:
  // Starts with one empty line, because every print goes to lines.back(), which needs a line to
  // exist.
  std::vector<std::vector<Piece>> lines{1};
  std::vector<std::pair<Picture, std::string>> pictures;
  std::vector<CurveCall> curves;
  bool drawAreaHidden = false;
  int clears = 0;

  // Drops the printed text and returns the pen to the left, but keeps the pictures and curves
  // recorded so far; clears counts the calls.
  void ClearText() override {
    lines.assign(1, {});
    x_ = 0;
    ++clears;
  }
  // Columns count from 1, so column 8 stands at x 70. A column that the pen has already passed
  // starts a new line first, while one exactly at the pen stays on the line. Column 0 prints on
  // from the pen. This wrap decides on which line a table's cell is found.
  void Part(int column, const std::string& text, forms::Color colour) override {
    if (column > 0) {
      if (x_ > (column - 1) * 10) EndLine();
      x_ = (column - 1) * 10;
    }
    lines.back().push_back({column, x_, text, colour});
    x_ += TextWidth(text);
  }
  // Unlike Part, this does not wrap: an x left of the pen stays on the same line.
  void PartAtX(double x, const std::string& text, forms::Color colour) override {
    x_ = x;
    lines.back().push_back({-1, x, text, colour});
    x_ += TextWidth(text);
  }
  // Keeps a symbol as readable text, font and code joined by a colon, so expected lines can name
  // it: "Wingdings:252". The pen moves by the width of that text, here 13 characters or 130
  // pixels, and not by that of a single glyph.
  void SymbolPart(int column, const std::string& font, int code, forms::Color colour) override {
    Part(column, font + ":" + std::to_string(code), colour);
  }
  // The underscore in front is how the tests recognise underlined text, as in "_Hints".
  void UnderlinedPart(const std::string& text) override { Part(0, "_" + text, kBlack); }
  void EndLine() override {
    lines.emplace_back();
    x_ = 0;
  }
  void Bold(bool) override {}
  double CurrentX() const override { return x_; }
  // Lines are 20 pixels high, so the first stands at y 0 and the third at 40. SetY turns the same
  // rule round.
  double CurrentY() const override { return static_cast<double>(lines.size() - 1) * 20; }
  // Makes the line at y the last one: y 40 gives three lines, and further prints go to the third.
  // Moving down adds blank lines; moving up drops the lines below, text included. A y between two
  // lines counts as the upper one.
  void SetY(double y) override {
    lines.resize(static_cast<std::size_t>(y / 20) + 1);
    x_ = 0;
  }
  // Ignored, so small vertical gaps leave no trace in the recorded lines.
  void Down(double) override {}
  double TextWidth(const std::string& text) const override {
    return 10.0 * static_cast<double>(text.size());
  }
  void HideDrawArea() override { drawAreaHidden = true; }
  // Keeps the kind of picture and its letters; the two numbers between them are not recorded.
  void ShowPicture(Picture p, int, int, const std::string& letters) override {
    pictures.emplace_back(p, letters);
  }
  void Curve(double x, forms::Color l, forms::Color m, forms::Color r, float z1, float z2,
             const std::string& a, const std::string& b, const std::string& c) override {
    curves.push_back({x, l, m, r, z1, z2, a, b, c});
  }

  // The printed lines as texts (blank lines kept as ""), trailing empty line dropped.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& line : lines) {
      std::string t;
      for (const Piece& p : line) t += p.text;
      out.push_back(t);
    }
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
  }
  // Skips leading blank lines, so a test on the first line does not depend on the space above it.
  // Returns "" when nothing was printed.
  std::string firstLine() const {
    for (const std::string& t : texts())
      if (!t.empty()) return t;
    return "";
  }

 private:
  double x_ = 0;
};

// Three activities with consistent numbers, which the tests below change field by field. A has O
// 2, M 4 and P 6, so its expected time is (2 + 16 + 6) / 6 = 4 and its variance (4 / 6) squared =
// 0.444. B is the one missing from the drawing: its drawn successors are empty and drawnNames
// lacks it, while A and C compare as right.
ExplainFacts ProblemFacts() {
  ExplainFacts f;
  f.activities = {
      {"A", 2, 4, 6, 4.0f, 0.444f}, {"B", 3, 5, 9, 5.333f, 1.0f}, {"C", 1, 2, 3, 2.0f, 0.111f}};
  f.precedence = {{"A", "c", "c"}, {"B", "End", ""}, {"C", "End", "End"}};
  f.drawnNames = {"A", "C", "dummy"};
  f.nodeCount = 6;
  return f;
}

// Runs each step, part and code over nearly the same facts, so the choice of text rests on those
// three. The first non-blank line is enough to tell which branch was taken.
TEST(ExplainError, DispatchByStepAndCodeGivesTheFirstLine) {
  struct Case {
    int step, part, code;
    const char* first;
  };
  const Case cases[] = {
      {1, 0, 11, "You have drawn 5 nodes.  The problem described here "},
      {1, 0, 12, "You have drawn 4 activities in the precedence diagram."},
      {1, 0, 13, "The activities colored dark red violate the precedence"},
      {2, 2, 0, "You might have made an error in identifying the values of O or P."},
      {3, 0, 41, "Your answer does not constitute a path.  A path through the"},
      {3, 0, 42, "Your answer contains some activities which do not constitute a path.  "},
      {3, 0, 43, "The path that you have submitted, \"a - c\" was "},
      {3, 0, 44, "You have selected all the paths.  However, you have to submit"},
      {3, 0, 45, "You have not selected any activity.  To select"},
      {3, 0, 46, "You have selected more than one path.  However, the paths in"},
      {3, 0, 126, "Your answer contains some nodes (colored in red) which do not constitute "},
      {4, 1, 0, "The expected time of a path is the sum of the expected times of each"},
      {4, 2, 0, "The variance of a path is the sum of the variances of the activities in the"},
      {5, 0, 22, "You have chosen all the activities as critical. Only those"},
      {5, 0, 23, "The path you have chosen, a - c is not the longest path through the"},
      {5, 0, 25, "Your answer does not constitute a path.  A path through the"},
      {5, 0, 26, "You have selected more than one path.  However, there is only"},
      {5, 0, 27, "The path you have entered, \"a-z-c\", does not contain all the activities"},
      {5, 0, 51, "You have not selected any activities.  To select"},
      {5, 0, 54, "Your answer contains some activities which do not constitute a path.  "},
      {5, 0, 126, "Your answer contains some nodes which do not constitute a path.  "},
      {6, 1, 0, "The variance of the path, a - c is 3.193."},
      {6, 2, 0, "Z value= (Specified Time - Expected Time) / Standard deviation"},
      {7, 0, 0, "You might have made an error in identifying the probabilities of the paths."},
  };
  for (const Case& c : cases) {
    ExplainFacts f = ProblemFacts();
    f.step = c.step;
    f.part = c.part;
    f.errorCode = c.code;
    // The count and the detail depend on the code: 11 reads 5 as the drawn nodes, 12 reads 4 as
    // the drawn activities, and 13 takes letters as its detail where the others here get a number.
    f.errorCount = c.code == 11 ? 5 : 4;
    f.errorDetail = c.code == 13 ? "A" : "6";
    f.matchedPath = "ac";
    f.firstCompletePath = "ac";
    // The Z shows two ways of writing a path: code 27 prints the selection whole, as "a-z-c",
    // while the paths held as "ac" print with spaces, as "a - c".
    f.selectedActivities = "AZC";
    f.enteredPaths[0] = "ac";
    // The path's letters, time, variance, standard deviation, Z and probability. They agree with
    // each other: the root of 3.193 is 1.787, and a Z of 1.03 gives 0.8485.
    f.path = {"ac", 44.167f, 3.193f, 1.787f, 1.03f, 0.8485f};
    f.answerText = "0.5";
    RecordingSink sink;
    ExplainError(f, sink);
    // Checked for every row: the drawing area is hidden whichever text follows.
    EXPECT_TRUE(sink.drawAreaHidden);
    EXPECT_EQ(sink.firstLine(), c.first) << "step " << c.step << " code " << c.code;
  }
  // Codes a step does not know print nothing.
  for (int step : {1, 3, 5}) {
    ExplainFacts f = ProblemFacts();
    f.step = step;
    f.errorCode = 99;
    RecordingSink sink;
    ExplainError(f, sink);
    // texts() drops empty lines at the end, so this holds for blank lines alone as well as for no
    // output.
    EXPECT_TRUE(sink.texts().empty()) << step;
  }
}

// A count of 1 takes the singular "node", where the dispatch test's 5 takes the plural. The
// comparison table follows the count.
TEST(ExplainError, StepOneCountsAndTheComparisonTable) {
  ExplainFacts f = ProblemFacts();
  f.step = 1;
  f.errorCode = 11;
  f.errorCount = 1;
  f.errorDetail = "6";
  RecordingSink sink;
  ExplainError(f, sink);
  const auto t = sink.texts();
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t[1], "You have drawn 1 node.  The problem described here ");
  EXPECT_EQ(sink.lines[1][1].colour, kLightRed);
  EXPECT_EQ(t[2], "contains 6 nodes.");
  EXPECT_EQ(t[3], "");
  // texts() joins the cells of a row without gaps, so three column headings read as one word here
  // and in the rows below.
  EXPECT_EQ(t[4], "ActivityImmediatelyIn your graph");
  // a: same successors, a check mark (on the next line, the student's text
  // standing at column 40); b: none drawn, "?" at column 40 of the same line.
  std::vector<std::string> rows(t.begin() + 7, t.end());
  ASSERT_GE(rows.size(), 5u);
  // The letter a, the problem's successor c and the drawn successor c, run together.
  EXPECT_EQ(rows[0], "acc");
  EXPECT_EQ(rows[1], "Wingdings:252");
  EXPECT_EQ(rows[2], "bend?");
  EXPECT_EQ(rows[3], "cendend");
  EXPECT_EQ(rows[4], "Wingdings:252");
}

// The first letter of the detail decides the branch. B is not among the drawn names, so the dummy
// text replaces the precedence text and no table follows.
TEST(ExplainError, StepOneDummyTextWhenTheFirstListedLetterIsNotDrawn) {
  ExplainFacts f = ProblemFacts();
  f.step = 1;
  f.errorCode = 13;
  f.errorDetail = "BA";  // B is not drawn, A is
  RecordingSink sink;
  ExplainError(f, sink);
  EXPECT_EQ(sink.texts(),
            (std::vector<std::string>{"You have drawn unnecessary dummy activities."}));
  ASSERT_EQ(sink.pictures.size(), 1u);
  EXPECT_EQ(sink.pictures[0].first, Picture::StudentNetwork);
  // Only the listed letters that are drawn reach the picture: "BA" becomes "A".
  EXPECT_EQ(sink.pictures[0].second, "A");
}

// Item 1 is activity A. The rows go from values outside O to P, through values equal to O, P or M,
// to the general text for what remains, such as 4.5.
TEST(ExplainError, StepTwoExpectedTimeRowsInTheirOrder) {
  struct Case {
    double v;
    const char* first;
  };
  // O 2, M 4, P 6.
  const Case cases[] = {
      {1.5, "The answer that you have submitted is less than the Optimistic time(O)."},
      {7, "The answer that you have submitted is more than the Pessimistic time(P)."},
      {2, "The answer that you have submitted is equal to the Optimistic time(O)."},
      {6, "The answer that you have submitted is equal to the Pessimistic time(P)."},
      {4, "The answer that you have submitted is equal to the Most likely time(M)."},
      {4.5, "You might have made an error in identifying the values of O, M or P."}};
  for (const Case& c : cases) {
    ExplainFacts f = ProblemFacts();
    f.step = 2;
    f.part = 1;
    f.item = 1;
    f.submittedValue = c.v;
    RecordingSink sink;
    ExplainError(f, sink);
    EXPECT_EQ(sink.firstLine(), c.first) << c.v;
  }
  ExplainFacts f = ProblemFacts();
  f.step = 2;
  f.part = 1;
  f.item = 1;
  f.submittedValue = 6;
  RecordingSink sink;
  ExplainError(f, sink);
  // A value equal to P also gets a closing line that gives the rule it breaks.
  EXPECT_EQ(sink.texts().back(), "The Expected Time is always less than the Pessimistic time.");
}

// The entered paths sit in slots 0, 2 and 9, with empty slots between them. The list skips the
// gaps and keeps the order of the slots.
TEST(ExplainError, StepThreeListsTheAcceptedPathsUnderOneAnother) {
  ExplainFacts f = ProblemFacts();
  f.step = 3;
  f.errorCode = 43;
  f.matchedPath = "bzd";
  f.enteredPaths[0] = "ac";
  f.enteredPaths[2] = "bzd";
  f.enteredPaths[9] = "aef";
  RecordingSink sink;
  ExplainError(f, sink);
  // Red marks the listed paths, so the colour picks them out of the text. The pointers lead into
  // sink.lines and hold only while nothing more is printed.
  std::vector<const Piece*> red;
  for (const auto& line : sink.lines)
    for (const Piece& p : line)
      if (p.colour == kRed) red.push_back(&p);
  // Three red pieces for three entered paths: the matched path, "bzd", is not printed in red a
  // second time.
  ASSERT_EQ(red.size(), 3u);
  EXPECT_EQ(red[0]->text, "a - c");
  // The z of "bzd" is left out of the printed path.
  EXPECT_EQ(red[1]->text, "b - d");
  EXPECT_EQ(red[2]->text, "a - e - f");
  EXPECT_EQ(red[0]->x, red[1]->x);
  EXPECT_EQ(red[1]->x, red[2]->x);
  // x is half of where "You previously submitted the following path(s) " ends.
  EXPECT_EQ(red[0]->x, (70 + 10.0 * 47) / 2);
  EXPECT_TRUE(sink.pictures.empty());
}

// Part 2 fills the table with variances, one row for each letter of pathLetters, in that order.
TEST(ExplainError, StepFourTablesThePathsActivities) {
  ExplainFacts f = ProblemFacts();
  f.step = 4;
  f.part = 2;
  f.itemLabel = "a-c";
  f.pathLetters = "acx";
  RecordingSink sink;
  ExplainError(f, sink);
  const auto t = sink.texts();
  ASSERT_GE(t.size(), 4u);
  // Counted from the end, so the explanation above the table may change in length without moving
  // these rows.
  EXPECT_EQ(t[t.size() - 4], "ActivitiesVariances of activities");
  EXPECT_EQ(t[t.size() - 3], "a0.444");
  EXPECT_EQ(t[t.size() - 2], "c0.111");
  EXPECT_EQ(t[t.size() - 1], "x");  // no activity of the problem: no value
}

// Certification takes away only the pointer to the hints; the first line and the picture of the
// selection are the same both ways.
TEST(ExplainError, StepFiveHintsLineOnlyOutsideCertification) {
  for (bool certification : {false, true}) {
    ExplainFacts f = ProblemFacts();
    f.step = 5;
    f.errorCode = 23;
    f.firstCompletePath = "azc";
    f.certification = certification;
    RecordingSink sink;
    ExplainError(f, sink);
    bool hints = false;
    for (const std::string& t : sink.texts()) hints = hints || t == "Have a look at the _Hints.";
    EXPECT_EQ(hints, !certification);
    EXPECT_EQ(sink.firstLine(),
              "The path you have chosen, a - c is not the longest path through the");
    ASSERT_EQ(sink.pictures.size(), 1u);
    EXPECT_EQ(sink.pictures[0].first, Picture::Selection);
  }
}

// Step 6, the probability: the cases in their order, with their curves.
TEST(ExplainError, StepSixProbabilityCases) {
  // Explains one answer for a path with the given Z and probability, and hands back the sink so
  // that text and curves can both be read.
  auto explain = [](float z, float p, const char* answer) {
    ExplainFacts f;
    f.step = 6;
    f.part = 3;
    f.itemLabel = "a-c";
    f.path = {"ac", 44, 3, 1.7f, z, p};
    f.answerText = answer;
    f.zForProbability = [](float q) { return q > 0.89f && q < 0.9f ? 1.25f : 0.5f; };
    auto sink = std::make_unique<RecordingSink>();
    ExplainError(f, *sink);
    return sink;
  };
  // Case 3: Z = -1.25, P = 0.1056, the answer 1 - P.
  auto s = explain(-1.25f, 0.1056f, "0.8944");
  EXPECT_EQ(
      s->firstLine(),
      "You have given the probability for P(Z < 1.25) however, the problem requires that you ");
  ASSERT_EQ(s->curves.size(), 2u);
  // The first curve shows what the student's answer stands for, the second what the problem asks,
  // with "?" in place of the value.
  EXPECT_EQ(s->curves[0].z2, 1.25f);
  EXPECT_EQ(s->curves[0].middleLabel, "0.8944");
  EXPECT_EQ(s->curves[1].z2, -1.25f);
  EXPECT_EQ(s->curves[1].middleLabel, "?");
  // Case 5 for the same path and the answer 0.5: a Z-value of 0.00.
  s = explain(-1.25f, 0.1056f, "0.5");
  // The lookup above returns 0.5 for this answer, so the 0.00 is not its result printed as it
  // stands.
  EXPECT_EQ(s->firstLine(),
            "The probability you entered, 0.5000 would indicate a Z-value of 0.00.");
  EXPECT_EQ(s->curves.size(), 2u);
  // Written without the leading zero, unlike the 0.5000 in the text and the 0.8944 label before.
  EXPECT_EQ(s->curves[0].middleLabel, ".5000");
  // Case 4: Z = 0.75, the answer 1 - P.
  s = explain(0.75f, 0.7734f, "0.2266");
  // The mirror of case 3: 1 - 0.7734 = 0.2266 belongs to -0.75, so the negative Z comes on the
  // first curve and the asked one on the second.
  EXPECT_EQ(s->firstLine(),
            "You have given the probability for P(Z < -0.75) however, the problem requires that ");
  ASSERT_EQ(s->curves.size(), 2u);
  EXPECT_EQ(s->curves[0].z2, -0.75f);
  EXPECT_EQ(s->curves[1].z2, 0.75f);
  // The answer 1: the greater-or-equal sign, one curve, no note.
  s = explain(0.75f, 0.7734f, "1");
  EXPECT_EQ(s->firstLine(),
            "The probability you entered, 1.0000 would indicate a Z-value of symbol:179 4.");
  ASSERT_EQ(s->curves.size(), 1u);
  EXPECT_EQ(s->curves[0].middleLabel, "?");
  for (const std::string& t : s->texts()) EXPECT_EQ(t.find("Note"), std::string::npos);
  // The answer 0 with a negative Z: the area left of Z is asked for.
  s = explain(-1.25f, 0.1056f, "0");
  ASSERT_EQ(s->curves.size(), 1u);
  // Here the bound is z1 and the "?" labels the left area; in the cases above the bound is z2 and
  // the label is the middle one.
  EXPECT_EQ(s->curves[0].z1, -1.25f);
  EXPECT_EQ(s->curves[0].leftLabel, "?");
  // Out of range, before every other case.
  EXPECT_EQ(explain(0.75f, 0.7734f, "1.2")->firstLine(),
            "Probability can never be greater than one.  ");
  EXPECT_EQ(explain(0.75f, 0.7734f, "-0.1")->firstLine(), "Probability can never be negative.  ");
}

TEST(ExplainError, StepSixNumeratorAndStepSevenRange) {
  struct Case {
    float time;
    const char* numerator;
  };
  // The numerator is the specified time less the path's: 46 - 45.75 = .250 and 46 - 43.5 = 2.500.
  // It has three decimals and no leading zero, and a difference of nothing prints as a bare 0.
  // These times are exact as floats, so rounding does not blur the text.
  for (const Case& c : {Case{45.75f, ".250"}, Case{46, "0"}, Case{43.5f, "2.500"}}) {
    ExplainFacts f;
    f.step = 6;
    f.part = 2;
    f.specifiedTime = 46;
    f.path.time = c.time;
    RecordingSink sink;
    ExplainError(f, sink);
    EXPECT_EQ(sink.texts().back(), std::string("The numerator of the Z value is ") + c.numerator +
                                       ".  Did you get this value?");
  }
  ExplainFacts f;
  f.step = 7;
  f.answerText = "1.2";
  RecordingSink sink;
  ExplainError(f, sink);
  // The whole output is compared: an answer out of range gets these lines and nothing after them.
  EXPECT_EQ(sink.texts(),
            (std::vector<std::string>{"", "Probability can never be greater than one.  ",
                                      "Probability always lies between 0 and 1 (inclusive)."}));
  EXPECT_EQ(sink.lines[1][0].column, 8);
}

}  // namespace
}  // namespace threepoint::explain
