// The hint and solution texts of Linear Programming I: a hint asks the
// questions only; the solution answers them, does the arithmetic and ends
// with the model answer's row (except the mix problems' objective).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lessons/optimize/optimize1/problem_bank.h"

namespace optimize1_hint_test {
namespace {

using formulation::LpProblem;
using optimize1::ProblemBank;

// The break as a string, so that it can be joined to literals with +.
const std::string B(1, formulation::kBreak);

ProblemBank Scripted(std::vector<int> values) {
  // The callback is a const lambda that may be copied, so the remaining script and the fallback
  // counter live behind shared pointers; each draw then advances the same state. Scripted values
  // are returned without a look at the range.
  auto left = std::make_shared<std::vector<int>>(std::move(values));
  return ProblemBank(
      [left, n = std::make_shared<int>(0)](int high, int low) {
        // Past the script, the values of the range in turn (a redraw always ends).
        if (left->empty()) return low + (*n)++ % (high - low + 1);
        const int v = left->front();
        left->erase(left->begin());
        return v;
      },
      [] { return 0; });
}

// Everything except contractKind keeps its default. Each ExplainRow call below gets these rules,
// so hint and solution are always produced under the same setting.
formulation::TutorRules LessonRules() {
  formulation::TutorRules rules;
  rules.contractKind = true;
  return rules;
}

// Formats the expected row from the composed record rather than from a literal, so the ending
// check follows the drawn numbers. The last argument is true just for the objective, row -1.
std::string Row(const LpProblem& p, int row) {
  std::string r;
  formulation::FormatRow(p, row, r, row < 0);
  return r;
}

// The size test has to come first: with a longer tail the unsigned subtraction would wrap to a
// huge position and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// One row of one problem and the phrases its texts must contain. hintHas is looked for in both the
// hint and the solution, solutionHas in the solution alone. endsWithRow works both ways: false
// demands that the solution does not end with the model row.
struct Case {
  int number;
  std::vector<int> draws;
  int row;
  std::vector<std::string> hintHas;
  std::vector<std::string> solutionHas;
  bool endsWithRow;
};

TEST(Optimize1Hints, AskFirstAndAnswerWithTheArithmetic) {
  // problem 0 draws: a1 a2 cp ca sr sp SA SP MR MP; 4: a1 a2 ka kb sB sA BB AA MB MA;
  // 1 and 5: h11 h21 h31 H1 H2 H3 g1 g2 u1 u2; 2 and 3: c1 c2 m1 m2 k1 k2 K+ d1 d2 D+.
  const std::vector<int> nuts = {12, 16, 70, 120, 50, 90, 30, 40, 21, 22};
  // Costs are drawn in tenths of a cent: 4 is .4, and .4 x 3 grains gives 1.2. The 7 grains of
  // bicarbonate at .2 cost 1.4, which leaves 27 - 1.2 - 1.4 = 24.4. The supply draw 30 becomes
  // 12000 grains, and 24 becomes 1200 pills.
  const std::vector<int> pills = {3, 6, 4, 2, 15, 27, 30, 40, 22, 24};
  // Problems 1 and 5 share these draws and differ in their wording. The third value, 1, makes
  // Department 3 need one hour per base model unit, so the expected term is a bare "p" with no
  // coefficient. The minimum 20 becomes 100 units.
  const std::vector<int> departments = {5, 3, 1, 150, 200, 70, 80, 160, 20, 28};
  // 150 becomes $1500 a ton, the second minimum 40 stays 40 units, and the hours count in halves,
  // so the 3 for Type Q is 1.5 hours.
  const std::vector<int> products = {150, 230, 30, 40, 8, 3, 50, 5, 6, 40};
  // Rows index the model's constraints: in problems 0 and 4 the resources come first and the sales
  // limits after them; in 1 and 5 rows 0 and 1 are the model minimums and 2 to 4 the departments;
  // in 2 and 3 the production minimums precede the process hours. Phrases are matched exactly, so
  // double spaces, leading blanks and breaks inside them count. Only the two mix objectives expect
  // no closing row, as their solutions stop at the expanded profit expression.
  const Case cases[] = {
      {0,
       nuts,
       -1,
       {"1. A premium bag sells for what price?",
        B + " " + B + "6. The amount of almonds in a regular bag costs how much?"},
       {B + "     Answer: $4.50",
        B + "     Answer: $.420" + B + "     This is calculated using the formula:" + B +
            " cost of peanuts per lb.  x  number of lbs. of peanuts per premium bag",
        "     .7  x  .6  =  .42",
        B + "     This is calculated using the formula" + B +
            " cost of almonds per lb.  x  number of lbs. of almonds per premium bag",
        "4.5 - .42 - .48  =  3.6", B + "The profit for all premium bags sold is:",
        B + " " + B + "The profit for all regular bags sold is:",
        "premium bag sales profit  +  regular bag sales profit" + B +
            "Using the information above, this becomes" + B + "               3.6 p  +  "},
       false},
      {0,
       nuts,
       0,
       {"1. How many lbs. of peanuts are available?",
        "3. How many lbs. of peanuts are used to make each regular bag?"},
       {B + "     Answer: 200 lbs. of peanuts",
        "   Therefore, the total amount of peanuts used in premium bags is" + B +
            "                         .6 p",
        B + " " + B + "This is how the constraint should be formulated:" + B},
       true},
      {0,
       nuts,
       3,
       {"1. The store owner believes that the number of regular bags (which" + B +
        "   corresponds to the variable q) that he can sell will be" + B +
        "   at most what quantity?"},
       {B + "     Answer: 105 regular bags" + B + " " + B +
        "   Therefore, the formulation of the constraint should be:"},
       true},
      {4,
       pills,
       -1,
       {"1. A Size A pill sells for what price?", "4. A  Size B pill sells for what price?"},
       {B + "     Answer: 27 cents", B + "     Answer: 1.2 cents",
        "formula:" + B +
            " cost of aspirin per grain  x  number of grains of aspirin per Size A pill",
        "     .4  x  3  =  1.2",
        "formula" + B +
            " cost of bicarbonate per grain  x  number of grains of bicarbonate per Size A pill",
        "                27 - 1.2 - 1.4  =  24.4",
        "Size A pills sales profit  +  Size B pills sales profit"},
       false},
      {4,
       pills,
       1,
       {"1. How many grains of bicarbonate are available?",
        "2. How many grains of bicarbonate are used to make each Size A pill produced?"},
       {B + "     Answer: 12000 grains of bicarbonate",
        "   Therefore, the total amount of bicarbonate used in Size A pills is" + B +
            "                         7 p"},
       true},
      {4,
       pills,
       2,
       {"1. The firm believes that the number of Size A pills (which" + B +
        "   corresponds to the variable p) that it can sell will be"},
       {B + "     Answer: 1200 Size A pills"},
       true},
      {1,
       departments,
       -1,
       {"1. What is the amount of profit for the base model?",
        "2. What is the amount of profit for the deluxe model?"},
       {B + "     Answer: $80.00" + B + " " + B + "The profit for all base model units would be:" +
            B + "  profit for base model  x  units sold" + B + "which becomes" + B + "     80 p",
        "  profit for deluxe model x units sold",
        "Therefore, the formulation of the objective function should be:" + B},
       true},
      {1,
       departments,
       4,
       {"1. How many monthly work hours are available to Department 3?",
        "2. How many work hours are required by Department 3 in the assembly of a base model "
        "unit?"},
       {B + "     Answer: 1 work hours" + B +
            "Therefore, the total number of work hours required by Department 3 in the assembly "
            "of all base model units is" +
            B + "                          p",
        "This is how the Department 3 resource constraint should be formulated:"},
       true},
      {1,
       departments,
       0,
       {"1. What is the minimum number of base model units (which corresponds to the variable P) "
        "that the company must produce?"},
       {B + "     Answer: 100 base model units" + B +
        "     Therefore, the formulation of the base model sales constraint should be:"},
       true},
      {5,
       departments,
       0,
       {"1. What is the minimum number of econ model units"},
       {"the formulation of the econ model contract constraint should be:"},
       true},
      {5,
       departments,
       2,
       {"in the assembly of an econ model unit?", "in the assembly of an elite model unit?"},
       {"in the assembly of all elite model units is"},
       true},
      {2,
       products,
       -1,
       {"1. How much does it cost to produce a ton of household glue?"},
       {B + "     Answer: $1500.00" + B + " " + B +
        "The cost for the total amount of household glue produced would be:" + B +
        "     cost to produce one ton  x  number of tons produced" + B + "which becomes" + B +
        "     1500 p"},
       true},
      {3,
       products,
       1,
       {"1. What is the minimum number of units of Type Q that the company must produce in the "
        "next month?"},
       {B + "     Answer: 40 units of Type Q" + B + " " + B +
        "Therefore, the formulation of the Type Q production constraint should be formulated:"},
       true},
      {3,
       products,
       2,
       {"1.  How many hours of grinding are available?",
        "3.  How many hours of grinding are needed to make one unit of Type Q?"},
       {B + "     Answer: 1.5 hours of grinding" + B +
        "Therefore, the total number of hours of grinding needed is:" + B +
        "  hours needed to make one unit  x  number of units made"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("problem " + std::to_string(c.number) + " row " + std::to_string(c.row));
    // A new bank for each case, because composing uses up the script; a shared one would carry on
    // with the fallback values and miss the expected numbers.
    ProblemBank bank = Scripted(c.draws);
    LpProblem p;
    // Composing comes before ExplainRow, which is given both the bank and the record. A failure
    // here ends the whole test, not just this case.
    ASSERT_TRUE(bank.ComposeNumber(c.number, p));
    // The fifth argument selects the text: 1 asks for the hint, 2 for the worked solution.
    const std::string hint = optimize1::ExplainRow(bank, p, c.number, c.row, 1, LessonRules());
    const std::string solution = optimize1::ExplainRow(bank, p, c.number, c.row, 2, LessonRules());
    // The hint must not give anything away, so the answer label may not occur anywhere in it.
    EXPECT_EQ(hint.find("Answer:"), std::string::npos) << hint;
    for (const std::string& s : c.hintHas) {
      EXPECT_NE(hint.find(s), std::string::npos) << s << "\n--\n" << hint;
      // The solution repeats the hint's questions before it answers them, hence the same phrases
      // are required again.
      EXPECT_NE(solution.find(s), std::string::npos) << s;
    }
    for (const std::string& s : c.solutionHas)
      EXPECT_NE(solution.find(s), std::string::npos) << s << "\n--\n" << solution;
    // Comparing with the flag, instead of expecting true, also catches a mix objective that starts
    // to end with its row.
    EXPECT_EQ(EndsWith(solution, Row(p, c.row)), c.endsWithRow) << solution;
  }
}

TEST(Optimize1Hints, AKindWithoutTextsAndAnUnknownProblem) {
  // With an empty script each number comes from the fallback counter; the checks below do not
  // depend on the values.
  ProblemBank bank = Scripted({});
  LpProblem p;
  bank.ComposeNumber(2, p);
  // Set after composing, so that the record is complete and differs only in the kind of constraint
  // 0, one for which there is no text.
  p.constraintKind[0] = 4;
  EXPECT_EQ(optimize1::ExplainRow(bank, p, 2, 0, 2, LessonRules()), "No information available.");
  // The number passed in decides, not the record: p still holds problem 2, yet 7 yields an empty
  // string, whereas an unknown kind within a known problem yields a message.
  EXPECT_EQ(optimize1::ExplainRow(bank, p, 7, -1, 2, LessonRules()), "");
}

}  // namespace
}  // namespace optimize1_hint_test
