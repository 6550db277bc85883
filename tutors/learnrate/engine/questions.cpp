/*
 * Creates the practice questions, works out their answers and judges what the student types.
 * QuestionHistory chooses a type from 1 to 8; MakeQuestion then draws the numbers, builds the
 * coloured text and the question sentence, and calls ComputeCorrectAnswer, which takes its factors
 * from the LcTable. CheckLearningAnswer relies on the results stored in the question, so it must
 * run after that step. The drawing order is part of the behaviour: the same random sequence gives
 * the same question only while the order of the Rnd calls stays unchanged.
 */
#include "tutors/learnrate/engine/questions.h"

#include <cmath>
#include <cstdlib>

#include "platform/forms/language/format.h"

namespace learnrate {

namespace {

using forms::FormatToSingle;
using forms::Single;
constexpr const char* kRoundNote = "  Round your answer to at least 1 decimal place.";

// The runs of a word problem, in the order the data form prints them; a
// gap (millimetres) moves the print position right before its run.
class Pieces {
 public:
  Pieces& black(const std::string& text, double dx = 0, bool end = false) {
    return add(shell::Run(text), dx, end);
  }
  Pieces& blue(const std::string& text, double dx = 0, bool end = false) {
    return add(shell::Run(text, shell::InkColour(shell::Ink::Blue)), dx, end);
  }
  Pieces& comma() {
    out_.push_back(shell::RaisedComma());
    return *this;
  }
  Pieces& newLine() { return black("", 0, true); }
  Pieces& emptyLine() {
    out_.push_back(shell::EmptyLine());
    return *this;
  }
  Pieces& down(double mm) {
    out_.push_back(shell::LineDown(mm));
    return *this;
  }
  // "a 75%", "an 80%": the article black, the percent blue.
  Pieces& articlePercent(int percent) {
    black(PercentArticle(percent));
    return blue(std::to_string(percent) + "%");
  }
  // The unit number blue, its suffix black.
  Pieces& ordinalUnit(int n) {
    blue(std::to_string(n));
    // Cuts the number off the front of the full text, so "21st unit" leaves "st unit" to follow
    // the blue 21.
    return black(OrdinalUnitText(n).substr(std::to_string(n).size()));
  }
  // Moves the runs out, so a Pieces object is finished after this call.
  shell::TextRuns take() { return std::move(out_); }

 private:
  // The gap applies before the run's text and the line end after it, so one run can both indent
  // and close a line.
  Pieces& add(shell::TextRun run, double dx, bool end) {
    run.gap = dx;
    run.endLine = end;
    out_.push_back(std::move(run));
    return *this;
  }
  shell::TextRuns out_;
};

std::string num(double v) { return forms::ShortestText(static_cast<Single>(v)); }

// fmt(x, f): x rounded as the format shows it, taken back as a number.
Single fmt(double x, const char* pattern) { return FormatToSingle(x, pattern); }

int pickPercent(forms::RandomSource& random) {
  // With Rnd from 0 up to 1, the rounded value runs from 1 to 4. The two end values catch only
  // half as wide a range, so 75 and 90 come up about half as often as 80 and 85.
  switch (Even(random.Rnd() * 3.0f + 1.0f)) {
    case 1:
      return 75;
    case 2:
      return 80;
    case 3:
      return 85;
    default:
      return 90;
  }
}

// Draws `draw` until it exceeds `above`.
template <class Draw>
int drawAbove(int above, Draw draw) {
  // The draw must be able to exceed the limit, or this loop never ends. Callers keep the limit
  // well below the top of their range.
  int v = 0;
  do v = draw();
  while (v <= above);
  return v;
}

void makeUnitTime(LearningQuestion& q, forms::RandomSource& r) {
  q.learningPercent = pickPercent(r);
  q.firstUnitTime = fmt(r.Rnd() * 50.0f + 10.0f, "##");
  // Rounding gives 0 to 40 and the limit drops 0 to 2, so the question asks for unit 3 to 40,
  // which stays inside the table.
  q.askedUnits = drawAbove(2, [&] { return Even(r.Rnd() * 40.0f); });
  q.dataText = Pieces()
                   .down(3)
                   .black("    The time taken for a worker to produce the ", 0, true)
                   .black("    first unit of an activity is ")
                   .blue(num(q.firstUnitTime))
                   .black("hrs and the learning", 1, true)
                   .black("    curve percent is ")
                   .blue(std::to_string(q.learningPercent) + "%")
                   .black(".", 0, true)
                   .take();
  q.question = "Estimate the time (in hrs) required to produce the " +
               OrdinalUnitText(q.askedUnits) + "." + kRoundNote;
}

void makeTotalTime(LearningQuestion& q, forms::RandomSource& r, float xFactor) {
  q.learningPercent = pickPercent(r);
  q.firstUnitTime = fmt(r.Rnd() * 10.0f + 15.0f, "##");
  q.askedUnits = drawAbove(3, [&] { return Even(r.Rnd() * 40.0f); });
  // Only the gap before the first jet's time depends on xFactor; a factor of 1 gives 4 mm.
  q.dataText = Pieces()
                   .down(3)
                   .black("    An airline company has been awarded a", 0, true)
                   .black("    contract to produce ")
                   .blue(std::to_string(q.askedUnits))
                   .black(" jets.  The first jet requires ", 0, true)
                   .blue(num(q.firstUnitTime), Even(4.0 * xFactor))
                   .black(" days and the learning curve percent is ")
                   .blue(std::to_string(q.learningPercent) + "%")
                   .black(".", 0, true)
                   .take();
  q.question = "Estimate the total time (in days) required to complete the " +
               std::to_string(q.askedUnits) + " jets." + kRoundNote;
}

void makeFirstUnitFromUnit(LearningQuestion& q, forms::RandomSource& r) {
  q.learningPercent = pickPercent(r);
  q.givenTime = static_cast<int>(fmt(r.Rnd() * 100.0f + 100.0f, "###"));
  // Unit 1 is excluded because its time is the answer being asked for; the draw leaves units 2 to
  // 16.
  q.givenUnits = drawAbove(1, [&] { return Even(r.Rnd() * 15.0f + 1.0f); });
  q.dataText = Pieces()
                   .emptyLine()
                   .black("The time required to produce the ", 3)
                   .ordinalUnit(q.givenUnits)
                   .black(" of a", 0, true)
                   .black("product is ", 3)
                   .blue(std::to_string(q.givenTime))
                   .black(" days with ")
                   .articlePercent(q.learningPercent)
                   .black(" learning", 0, true)
                   .black("curve.", 3, true)
                   .take();
  q.question =
      std::string("Estimate the time (in days) required to produce the first unit.") + kRoundNote;
}

void makeUnitsRange(LearningQuestion& q, forms::RandomSource& r) {
  q.firstUnitTime = fmt(r.Rnd() * 10.0f + 15.0f, "##");
  q.learningPercent = pickPercent(r);
  q.fromUnit = Even(r.Rnd() * 20.0f + 5.0f);
  // The start lies between 5 and 25 and the end must be larger, so the range covers at least two
  // units and ends at 40 or earlier.
  q.askedUnits = drawAbove(q.fromUnit, [&] { return Even(r.Rnd() * 39.0f + 1.0f); });
  q.dataText = Pieces()
                   .emptyLine()
                   .black(" An operation requires ", 3)
                   .blue(num(q.firstUnitTime))
                   .black(" hrs for the first unit", 0, true)
                   .black(" to be assembled", 3)
                   .comma()
                   .black(" with ")
                   .articlePercent(q.learningPercent)
                   .black(" learning curve.", 0, true)
                   .take();
  q.question = "Estimate the time (in hrs) required to complete  the " +
               OrdinalUnitText(q.fromUnit) + " through the " + OrdinalUnitText(q.askedUnits) + "." +
               kRoundNote;
}

// Six repetition times whose doubling pairs (1, 2), (2, 4), (3, 6) have the
// ratio L/100, all strictly decreasing; t1 is drawn again until they are.
void makeLearningPercent(LearningQuestion& q, forms::RandomSource& r) {
  q.learningPercent = pickPercent(r);
  const Single ratio = fmt(q.learningPercent / 100.0, "0.##");
  Single t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0, t6 = 0;
  // Each round ends with probability well above one half; the bound only
  // keeps a broken generator from holding the tutor.
  for (int round = 0; round < 10000; ++round) {
    // An example at 80%: t1 = 30 gives t2 = 24, t3 = 21 and t4 = 19.2. t5 starts at 16.2 and drops
    // to 15.7, t6 becomes 16.8, and t5 is then raised in steps of 0.2 to 16.9.
    t1 = fmt(r.Rnd() * 30.0f + 15.0f, "##.0");
    t2 = fmt(t1 * ratio, "##.0");
    t3 = fmt(t2 - 3.0f, "##.0");
    while (t3 >= t2) t3 = fmt(t3 - 0.5f, "##.0#");
    // t4 depends only on t2, so t3 can still be raised above it without spoiling the ratio of the
    // pair (2, 4).
    t4 = fmt(t2 * ratio, "##.0");
    while (t4 >= t3) t3 = fmt(t3 + 0.1f, "##.0#");
    t5 = fmt(t4 - 3.0f, "##.0");
    do t5 = fmt(t5 - 0.5f, "##.0#");
    while (t5 >= t4);
    // t6 is taken from the final t3. Changing t3 after this point would break the ratio of the
    // pair (3, 6), so only t5 moves from here on.
    t6 = fmt(t3 * ratio, "##.0");
    while (t6 >= t5) t5 = fmt(t5 + 0.2f, "##.0#");
    // Raising t3 or t5 past one neighbour may carry it past the other, so the whole order is
    // checked before the round is accepted.
    if (t1 > t2 && t2 > t3 && t3 > t4 && t4 > t5 && t5 > t6) break;
  }
  q.firstUnitTime = t1;
  // Index 0 holds the time of repetition 2, because the first time is kept in firstUnitTime.
  q.unitTimes = {t2, t3, t4, t5, t6};
  auto shown = [](Single t) { return forms::Format(t, "#0.0#"); };
  q.dataText = Pieces()
                   .emptyLine()
                   .black("   The completion times required for the first six", 0, true)
                   .black("   repetitions of an activity are ")
                   .blue(shown(t1))
                   .comma()
                   .blue(shown(t2), 1)
                   .comma()
                   .blue(shown(t3), 1)
                   .comma()
                   .newLine()
                   .blue(shown(t4), 3)
                   .comma()
                   .blue(shown(t5), 1)
                   .black("and", 1)
                   .blue(shown(t6), 1)
                   .black(" ( in hrs).", 0, true)
                   .take();
  q.question = std::string("Estimate the learning curve percent(%).") + kRoundNote;
}

void makeRemainingUnits(LearningQuestion& q, forms::RandomSource& r, float fontFactor) {
  q.givenTime = static_cast<int>(fmt(r.Rnd() * 50.0f + 15.0f, "##"));
  q.learningPercent = pickPercent(r);
  q.givenUnits = drawAbove(1, [&] { return static_cast<int>(fmt(r.Rnd() * 10.0f + 1.0f, "##")); });
  // The total exceeds the installed units by at least two, so the "last ... units" in the question
  // is a true plural. With 5 units installed, the total is 7 or more.
  q.askedUnits = drawAbove(q.givenUnits + 1,
                           [&] { return static_cast<int>(fmt(r.Rnd() * 39.0f + 1.0f, "##")); });
  // fontFactor only decides between three and four leading blanks on the second line. The test is
  // an exact float comparison, so just the value 1.6f selects the shorter indent.
  q.dataText = Pieces()
                   .emptyLine()
                   .black(" An installation project involves installing ", 3)
                   .blue(std::to_string(q.askedUnits), 0, true)
                   .black(fontFactor == 1.6f ? "   units.  Suppose the first "
                                             : "    units.  Suppose the first ")
                   .blue(std::to_string(q.givenUnits))
                   .black(" units are installed in ", 0, true)
                   .blue(std::to_string(q.givenTime), 4)
                   .black(" hrs when the learning curve percent is ")
                   .blue(std::to_string(q.learningPercent) + "%")
                   .black(".", 0, true)
                   .take();
  q.question = "Estimate the installation time (in hrs) for the last " +
               std::to_string(q.askedUnits - q.givenUnits) + " units." + kRoundNote;
}

void makeRemainingProblems(LearningQuestion& q, forms::RandomSource& r) {
  q.firstUnitTime = fmt(r.Rnd() * 25.0f + 15.0f, "##");
  q.learningPercent = pickPercent(r);
  // At least three problems are set, which leaves two or more after the one already solved.
  q.askedUnits = drawAbove(2, [&] { return Even(r.Rnd() * 39.0f + 1.0f); });
  q.dataText = Pieces()
                   .emptyLine()
                   .black(" A student solves the first problem out of", 3)
                   .blue(std::to_string(q.askedUnits), 1, true)
                   .black(" problems in ", 3)
                   .blue(num(q.firstUnitTime))
                   .black("mins.  The learning curve", 1, true)
                   .black(" percent is ", 3)
                   .blue(std::to_string(q.learningPercent) + "%")
                   .black(".", 0, true)
                   .take();
  q.question = std::string(
                   "Estimate the time required (in mins) to solve the remaining "
                   "problems.") +
               kRoundNote + " ";
}

void makeFirstUnitFromTotal(LearningQuestion& q, forms::RandomSource& r) {
  q.learningPercent = pickPercent(r);
  q.givenTime = static_cast<int>(fmt(r.Rnd() * 200.0f + 100.0f, "###"));
  // One unit would make the total equal to the answer, so the draw leaves 2 to 40.
  q.givenUnits = drawAbove(1, [&] { return Even(r.Rnd() * 39.0f + 1.0f); });
  q.dataText = Pieces()
                   .emptyLine()
                   .black("The total time required to complete ", 3)
                   .blue(std::to_string(q.givenUnits))
                   .black(" units of an", 0, true)
                   .black("activity is ", 3)
                   .blue(std::to_string(q.givenTime))
                   .black(" days with ")
                   .articlePercent(q.learningPercent)
                   .black(" learning curve.", 0, true)
                   .take();
  q.question =
      std::string("Estimate the time (in days) required to complete the first unit.") + kRoundNote;
}

double round2(double v) { return forms::Val(forms::Format(v, "####.00")); }

}  // namespace

// In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Even(double x) { return static_cast<int>(std::nearbyint(x)); }

std::string OrdinalUnitText(int n) {
  // The exceptions cover unit numbers up to the table's 40; 11, 12 and 13 rightly keep "th".
  const char* suffix = "th unit";
  if (n == 1 || n == 21 || n == 31) suffix = "st unit";
  if (n == 2 || n == 22 || n == 32) suffix = "nd unit";
  if (n == 3 || n == 23 || n == 33) suffix = "rd unit";
  return std::to_string(n) + suffix;
}

std::string PercentArticle(int percent) { return percent == 80 || percent == 85 ? "an " : "a "; }

void QuestionHistory::Reset() {
  uses_.fill(0);
  // Slots 0, 9 and 10 are no question types, but the draw in Pick can hit them. A count above zero
  // makes them look used, so they are drawn again. Slot 0 also gets Pick into its loop, which
  // starts from current = 0.
  uses_[0] = 2;
  uses_[9] = uses_[10] = 5;
}

int QuestionHistory::Pick(forms::RandomSource& random, int questionNumber, int previous) {
  auto clearTypes = [this] {
    for (int t = 1; t <= 8; ++t) uses_[static_cast<std::size_t>(t)] = 0;
  };
  int current = 0;
  bool found = false;
  // Draws until an unused type comes up, so a type does not return until the other seven have been
  // asked. When a draw finds all eight used, the counts are cleared and a new round begins.
  while (uses_[static_cast<std::size_t>(current)] > 0) {
    do {
      // The result runs from 0 to 10, which is why the count array needs slots beyond the eight
      // types.
      current = Even(random.Rnd() * 10.0f);
      for (int t = 1; t <= 8 && !found; ++t)
        if (uses_[static_cast<std::size_t>(t)] == 0) found = true;
      // After the clearing, a draw from 1 to 8 counts as unused and ends the outer loop at once.
      if (!found) clearTypes();
    } while ((questionNumber == 9 || questionNumber == 10) && current == previous);
  }
  if (!found) clearTypes();
  // Marks the choice as used, after any clearing, so that the new round already counts it.
  ++uses_[static_cast<std::size_t>(current)];
  return current;
}

LearningQuestion MakeQuestion(int type, forms::RandomSource& random, float fontFactor,
                              float xFactor, const LcTable& table) {
  LearningQuestion q;
  q.type = type;
  switch (type) {
    case 1:
      makeUnitTime(q, random);
      break;
    case 2:
      makeTotalTime(q, random, xFactor);
      break;
    case 3:
      makeFirstUnitFromUnit(q, random);
      break;
    case 4:
      makeUnitsRange(q, random);
      break;
    case 5:
      makeLearningPercent(q, random);
      break;
    case 6:
      makeRemainingUnits(q, random, fontFactor);
      break;
    case 7:
      makeRemainingProblems(q, random);
      break;
    default:
      // Any other number falls back to type 8, and the stored type must say so because the answer
      // and the check both switch on it.
      q.type = 8;
      makeFirstUnitFromTotal(q, random);
      break;
  }
  // This needs the drawn numbers in place, so it comes last.
  ComputeCorrectAnswer(q, table);
  return q;
}

// Fills in both answers and, for types 3, 6 and 8, also the first unit's time, which those
// questions leave open. Those cases start from givenTime, so a repeated call gives the same
// result.
void ComputeCorrectAnswer(LearningQuestion& q, const LcTable& table) {
  const int L = q.learningPercent;
  const double t1 = q.firstUnitTime;
  double answer = 0, alternative = 0;
  switch (q.type) {
    case 1:
      answer = t1 * table.UnitTime(L, q.askedUnits);
      break;
    case 2:
      answer = t1 * table.TotalTime(L, q.askedUnits);
      break;
    case 3:
      // For example, 120 days for unit 2 at 80% gives 120 / 0.8 = 150 days for the first unit.
      answer = q.givenTime / table.UnitTime(L, q.givenUnits);
      q.firstUnitTime = static_cast<Single>(answer);
      break;
    case 4: {
      // The total before the first wanted unit is subtracted, hence fromUnit - 1. For units 5 to 6
      // at 80% with 20 hrs, that is 85.988 - 62.842 = 23.146.
      const double a = t1 * table.TotalTime(L, q.fromUnit - 1);
      const double b = t1 * table.TotalTime(L, q.askedUnits);
      answer = b - a;
      // The result for a student who rounds each total to two decimals first: 85.99 - 62.84 =
      // 23.15.
      alternative = round2(b) - round2(a);
      break;
    }
    case 5: {
      // t2 was rounded to one decimal, so the ratio is slightly off and is rounded back to two
      // places. 11.3 / 15.1 is 0.7483 and gives 75 again; with t1 at 15 or more, the error stays
      // below half a percent.
      const Single ratio = q.unitTimes[0] / q.firstUnitTime;
      answer = 100.0 * forms::Val(forms::Format(ratio, "0.00"));
      break;
    }
    case 6: {
      // Works back to the first unit and then forward to the full total. With 36 hrs for 2 units
      // at 80%, the first takes 36 / 1.8 = 20, and 6 units leave 20 * 4.2994 - 36 = 49.988 hrs.
      const Single first = static_cast<Single>(q.givenTime / table.TotalTime(L, q.givenUnits));
      q.firstUnitTime = first;
      const double totalN = table.TotalTime(L, q.askedUnits);
      answer = first * totalN - q.givenTime;
      alternative = round2(round2(first) * totalN) - q.givenTime;
      break;
    }
    case 7:
      answer = t1 * table.TotalTime(L, q.askedUnits) - t1;
      break;
    case 8:
      answer = q.givenTime / table.TotalTime(L, q.givenUnits);
      q.firstUnitTime = static_cast<Single>(answer);
      break;
    default:
      break;
  }
  q.correctAnswer = static_cast<Single>(answer);
  // Stays 0 for types other than 4 and 6, so it may be compared only for those two.
  q.alternativeAnswer = static_cast<Single>(round2(alternative));
}

bool CheckLearningAnswer(const LearningQuestion& q, const std::string& typed) {
  const Single student = FormatToSingle(forms::Val(typed), "###0.######");
  // An empty box is wrong outright, while a typed 0 is still compared.
  if (student == 0 && typed.empty()) return false;
  if (student == q.correctAnswer) return true;
  // Accepts anything between the percent from the unrounded ratio and the rounded one. With 11.3 /
  // 15.1, an answer of 74.83 passes although it is more than 0.1 away from 75.
  if (q.type == 5) {
    const Single ratio = q.unitTimes[0] / q.firstUnitTime;
    const double p = forms::Val(forms::Format(100.0 * ratio, "####.00"));
    const double r = 100.0 * forms::Val(forms::Format(ratio, "0.00"));
    const double low = std::min(p, r), high = std::max(p, r);
    if (student >= low && student <= high) return true;
  }
  if ((q.type == 4 || q.type == 6) &&
      std::fabs(static_cast<double>(student) - q.alternativeAnswer) <= 0.1)
    return true;
  // The difference is rounded to two decimals before the test, so float noise on an exact 0.1 does
  // not fail the student: 0.104 still passes, 0.106 becomes 0.11 and does not.
  const double off =
      forms::Val(forms::Format(std::fabs(static_cast<double>(student) - q.correctAnswer), "0.##"));
  return off <= 0.1;
}

bool IsImproperFormat(const std::string& typed) {
  std::size_t points = 0;
  for (char c : typed)
    if (c == '.') ++points;
  return points >= 2 || typed == ".";
}

std::string CorrectAnswerText(const LearningQuestion& q) {
  std::string text = forms::Format(q.correctAnswer, "#0.0");
  // A percent without a fraction loses its decimals, so 80.0 is shown as 80; the other types keep
  // one decimal.
  if (q.type == 5) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos && forms::Val(text.substr(point)) == 0) text.resize(point);
  }
  return text + " ";
}

std::string PlainDataText(const LearningQuestion& q) {
  // Starts with one open line, so lines.back() is valid for the first run.
  std::vector<std::string> lines(1);
  for (const shell::TextRun& r : q.dataText) {
    // A gap shows as one blank.
    if (r.gap >= 1 && !lines.back().empty() && lines.back().back() != ' ') lines.back() += ' ';
    lines.back() += r.text;
    // A closed line opens a new empty one, which leaves blank lines at the end; these are dropped
    // below along with the blank ones at the start.
    if (r.endLine) lines.emplace_back();
  }
  while (!lines.empty() && forms::Trim(lines.back()).empty()) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && forms::Trim(lines[first]).empty()) ++first;
  std::string out;
  for (std::size_t i = first; i < lines.size(); ++i) out += (i > first ? "\n" : "") + lines[i];
  return out;
}

}  // namespace learnrate
