// What the hint and solution pages say, line by line, for the examples of
// the question types: the question said again in two lines, the restatement
// as a probability, the worked values and the calculator's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tutors/failuretime/constlife/exp_pages.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace page_text_test {

using namespace constlife;

class Surface : public forms::Form {
 public:
  Surface() : forms::Form("frmPageText") {}

 protected:
  void design() override {
    Move(0, 0, 9570, 7120);
    AutoRedraw(true);
    font(forms::Font{"MS Sans Serif", 8.25, true});
  }
};

ExpProblem problem(int type, const char* product, int productIndex, float mean, int codeA,
                   int codeB, float value) {
  ExpProblem p;
  p.QuestionType = type;
  p.ProductName = product;
  p.ProductIndex = productIndex;
  p.MeanLife = mean;
  p.TimeUnit = "years";
  p.WordCodeA = codeA;
  p.WordCodeB = codeB;
  p.GivenValue1 = value;
  return p;
}

// The page's lines with their trailing blanks trimmed.
std::vector<std::string> linesOf(const ExpProblem& p, int level) {
  Surface surface;
  surface.Load();
  surface.Scale(0, 0, 8830, 6900);
  failuretime::PageWriter writer(surface);
  ExpPages(p).DrawPart(writer, level);
  std::vector<std::string> lines = writer.Lines();
  for (std::string& l : lines) {
    l.erase(l.find_last_not_of(' ') + 1);
    l.erase(0, l.find_first_not_of(' ') == std::string::npos ? l.size() : l.find_first_not_of(' '));
  }
  surface.Unload();
  return lines;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(PageText, EachTypeSaysItsQuestionAgainInTwoLines) {
  ExpProblem camera = problem(2, "camera", 3, 7.5f, 21, 12, 6);
  camera.RelationGroup = 1;
  camera.OperatorCode1 = "LT";
  ExpProblem period = problem(5, "battery", 9, 4, 51, 22, 4);
  period.RelationGroup = 1;
  struct Case {
    ExpProblem p;
    const char *first, *second;
  };
  const Case cases[] = {
      {camera, "You were asked to find the probability that a randomly selected camera will fail",
       "before 6.0 years."},
      {period, "You were asked to find the probability that a particular battery will",
       "fail before the end of the Warranty Period."},
      {problem(6, "battery", 9, 4, 12, 1, 5),
       "You were asked to find the Warranty Period that should be selected such that only",
       "5% of the batteries would be expected to fail within that period."},
      {problem(7, "battery", 9, 4, 22, 2, 95),
       "You were asked to find the service life such that more than 95% of the batteries",
       "would be expected to survive beyond that period."},
      {problem(8, "battery", 9, 4, 14, 22, 5),
       "You were asked to find the Warranty Period that will produce an average failure",
       "rate of only 5%."},
  };
  for (const Case& c : cases)
    for (int level : {1, 2, 0}) {
      const std::vector<std::string> lines = linesOf(c.p, level);
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[0], c.first) << c.p.QuestionType << " level " << level;
      EXPECT_EQ(lines[1], c.second) << c.p.QuestionType << " level " << level;
      EXPECT_EQ(lines[2], "");
    }
}

TEST(PageText, TheSolutionRestatesWorksOutAndPlacesTheCalculator) {
  ExpProblem camera = problem(2, "camera", 3, 7.5f, 21, 12, 6);
  camera.RelationGroup = 1;
  camera.OperatorCode1 = "LT";
  const std::vector<std::string> hint1 = linesOf(camera, 1), hint2 = linesOf(camera, 2),
                                 solution = linesOf(camera, 0);
  const std::string restated = "P(a randomly selected camera will fail before 6.0 years)";
  EXPECT_FALSE(has(hint1, restated));
  EXPECT_TRUE(has(hint2, restated));
  EXPECT_FALSE(has(hint2, "Click for the Calculator."));
  EXPECT_TRUE(has(hint2, "= 1 - e^-(T/MTBF)    P(T < T) = 1 - e^-(T/MTBF)"));
  for (const char* line :
       {"P(a randomly selected camera will fail before 6.0 years)",
        "= P( T < 6.0 )    Symbolic representation.", "= 1 - e^-0.8    Divide values in exponent.",
        "Click for the Calculator.", "= 1 - 0.4493", "= 0.5507"})
    EXPECT_TRUE(has(solution, line)) << line;
  // In the percentage form the restatement names the plural.
  ExpProblem cameras = camera;
  cameras.WordCodeA = 0;
  EXPECT_TRUE(has(linesOf(cameras, 2), "P(cameras will fail before 6.0 years)"));

  // The period equal to the mean life: e^-1 and its complement.
  ExpProblem period = problem(5, "battery", 9, 4, 51, 22, 4);
  period.RelationGroup = 1;
  const std::vector<std::string> fails = linesOf(period, 0);
  EXPECT_TRUE(has(fails, "P(a given battery will fail before the end of Warranty Period)"));
  EXPECT_TRUE(has(fails, "Click for the Calculator."));
  EXPECT_TRUE(has(fails, "Warranty Period = T = MTBF = 4    Given information"));
  EXPECT_TRUE(has(fails, "= 1 - 0.3679"));
  EXPECT_TRUE(has(fails, "= 0.6321"));
  period.RelationGroup = 2;
  period.WordCodeB = 27;
  const std::vector<std::string> survives = linesOf(period, 0);
  EXPECT_TRUE(has(survives, "= e^-(T/MTBF)    P(T >=T) = e^-(T/MTBF)"));
  EXPECT_TRUE(has(survives, "= 0.3679"));
  EXPECT_FALSE(has(survives, "= 1 - 0.3679"));
}

TEST(PageText, ThePercentageTypesSolveForTheLifeThroughTheLogarithm) {
  struct Case {
    ExpProblem p;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // 5% fail within the warranty: 1 - e^-(?/4) = 0.05.
      {problem(6, "battery", 9, 4, 12, 1, 5),
       {"1 - e^-(?/4)  =  0.05    Substitution.", "e^-(?/4)  =  1 - 0.05  =  0.95",
        "-?/4  =  ln(0.95)    Take the ln of both sides.", "Solve for ?",
        "Click for the Calculator.", "?  =  -4 ln(0.95)", "?  =  -4 (-0.0513)",
        "?  =  0.21 years"}},
      // 95% survive beyond the life: e^-(?/4) = 0.95.
      {problem(7, "battery", 9, 4, 22, 2, 95),
       {"e^-(?/4)  =  0.95    Substitution.", "-?/4  =  ln(0.95)    Take the ln of both sides.",
        "Solve for ?", "Click for the Calculator.", "?  =  -4 ln(0.95)", "?  =  -4(-0.0513)",
        "?  =  0.21 years"}},
      // An average failure rate of 5% is the failing side.
      {problem(8, "battery", 9, 4, 14, 22, 5),
       {"1 - e^-(?/4)  =  0.05    Substitution.", "?  =  -4 ln(0.95)", "?  =  0.21 years"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> solution = linesOf(c.p, 0);
    for (const std::string& line : c.lines)
      EXPECT_TRUE(has(solution, line)) << c.p.QuestionType << ": " << line;
    EXPECT_TRUE(has(linesOf(c.p, 2), c.p.WordCodeB == 2 && c.p.QuestionType != 8
                                         ? "P( T  >  ? ) = 95%    Symbolic representation."
                                         : "P( T  <  ? ) = 5%    Symbolic representation."))
        << c.p.QuestionType;
  }
}

// A page closed up to fit a short window says the same, and ends higher by
// the share of its blank lines and moves down that it gave up.
TEST(PageText, AClosedUpPageSaysTheSameAndEndsHigherByWhatItsBlanksGaveUp) {
  struct Drawn {
    std::vector<std::string> lines;
    double end = 0, closable = 0;
  };
  const auto draw = [](const ExpProblem& p, double closeUp) {
    Surface surface;
    surface.Load();
    surface.Scale(0, 0, 8830, 6900);
    failuretime::PageWriter writer(surface);
    writer.closeUp = closeUp;
    writer.Down(100);
    ExpPages(p).DrawPart(writer, 0);
    Drawn d{writer.Lines(), surface.CurrentY(), writer.Closable()};
    surface.Unload();
    return d;
  };
  for (const ExpProblem& p :
       {problem(6, "battery", 9, 4, 12, 1, 5), problem(7, "battery", 9, 4, 22, 2, 95)}) {
    const Drawn whole = draw(p, 1), closed = draw(p, 0.5);
    EXPECT_EQ(closed.lines, whole.lines) << p.QuestionType;
    EXPECT_GT(whole.closable, 0) << p.QuestionType;
    EXPECT_NEAR(whole.end - closed.end, whole.closable / 2, 1) << p.QuestionType;
  }
}

}  // namespace page_text_test
