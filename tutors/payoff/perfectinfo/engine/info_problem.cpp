/*
 * Makes up a payoff problem, solves it and turns it into the rows the student reads. DrawScenario
 * picks the story and records it in ProblemMemory; GenerateProblem then draws layouts, payoffs and
 * probabilities, lets the scenario adjust names, text and payoffs, and finally zeroes what is not
 * shown. Solve and ProblemRows read the finished problem through Listed and Shown, so hidden
 * alternatives and states stay out of the answers. The memory is shared by successive problems and
 * must outlive them for the rules against repeats to work.
 */
#include "tutors/payoff/perfectinfo/engine/info_problem.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"

namespace perfectinfo {

// Alternative 3 is in the list in both layouts, and ShownPair serves directly as the number of the
// other one: 2 gives {2, 3}.
std::vector<int> InfoProblem::Listed() const {
  if (AlternativeCount() == 3) return {1, 2, 3};
  return {ShownPair, 3};
}

std::vector<int> InfoProblem::Shown() const {
  if (StateCount() == 3) return {1, 2, 3};
  return {1, 3};
}

// Starts from alternative 3, which is always listed, and not from 0, so a maximum below zero would
// come out right. Hidden alternatives are recognised by the exact value Solve stores for them.
double InfoSolution::MaximumEmv() const {
  double best = AlternativeEmv[3];
  for (int a = 1; a <= 2; ++a)
    if (AlternativeEmv[static_cast<std::size_t>(a)] != kHiddenEmv)
      best = std::max(best, AlternativeEmv[static_cast<std::size_t>(a)]);
  return best;
}

// Floor rounds down before k is added, so each of the n values has an equal share: n = 36 and k =
// -15 with a draw of 0.5 gives 18 - 15 = 3, and the range is -15 to 20.
int Draw(forms::RandomSource& random, int n, int k) {
  const int value = static_cast<int>(std::floor(static_cast<double>(n) * random.Rnd())) + k;
  // A single-precision draw just under 1 can round the product up to n.
  return std::min(value, k + n - 1);
}

int DrawScenario(ProblemMemory& memory, forms::RandomSource& random, int questionNumber) {
  const int q = std::clamp(questionNumber, 1, 5);
  // Looks only at the slots before q, so entries left from an earlier session in later slots don't
  // count. Untouched slots hold 0, which matches no scenario.
  const auto used = [&](int s) {
    if (s == memory.LastScenario) return true;
    for (int i = 1; i < q; ++i)
      if (memory.UsedScenarios[static_cast<std::size_t>(i)] == s) return true;
    return false;
  };
  // Five problems use the five scenarios once each; a session's first
  // problem differs from the last one drawn before it. Should every scenario
  // be barred (a repeated session past its fifth problem) the last one
  // drawn is all that is avoided.
  bool anyFree = false;
  // Checked before drawing, because the redraw loop would never end with all five barred. After 3,
  // 1, 5, 2, 4 a sixth question is clamped to q = 5: slots 1 to 4 bar 3, 1, 5 and 2, and
  // LastScenario bars 4.
  for (int s = 1; s <= 5; ++s) anyFree = anyFree || !used(s);
  int s = Draw(random, 5, 1);
  if (anyFree) {
    while (used(s)) s = Draw(random, 5, 1);
  } else {
    while (s == memory.LastScenario) s = Draw(random, 5, 1);
  }
  memory.UsedScenarios[static_cast<std::size_t>(q)] = s;
  memory.LastScenario = s;
  return s;
}

namespace {

// A value drawn again while `bad` holds of it.
template <class Bad>
int drawUntil(forms::RandomSource& random, int n, int k, Bad bad) {
  // Loops until a value passes, so `bad` must leave at least one value of k to k + n - 1 free.
  int v = Draw(random, n, k);
  while (bad(v)) v = Draw(random, n, k);
  return v;
}

// With a draw of 3 the single 0.3f becomes text and is read back as the double 0.3; widening the
// single directly would give about 0.30000001 and upset the exact sums tested below.
double tenth(forms::RandomSource& random, int n) {
  // The tenth as its one-decimal text reads back.
  return forms::Val(forms::Format(static_cast<forms::Single>(Draw(random, n, 1)) / 10.0f, ".#"));
}

void generatePayoffs(InfoProblem& p, ProblemMemory& m, forms::RandomSource& random) {
  // Each layout must differ from the previous one, and the initial 0 in the memory bars nothing.
  // As there are two alternative layouts, they simply take turns after the first problem, and the
  // shown pair takes turns among the problems that use it.
  p.StateLayout = drawUntil(random, 4, 1, [&](int v) { return v == m.LastStateLayout; });
  m.LastStateLayout = p.StateLayout;
  p.AlternativeLayout =
      drawUntil(random, 2, 1, [&](int v) { return v == m.LastAlternativeLayout; });
  m.LastAlternativeLayout = p.AlternativeLayout;
  if (p.AlternativeLayout == 2) {
    p.ShownPair = drawUntil(random, 2, 1, [&](int v) { return v == m.LastShownPair; });
    m.LastShownPair = p.ShownPair;
  }
  payoff::PayoffTable& t = p.table;
  // The payoffs form one falling chain: High for alternatives 1 to 3, then Moderate for 1 to 3,
  // then Low in the reverse order 3, 2, 1. Alternative 1 is thus best in good demand and worst
  // under Low. Each range starts lower than the one before it (15, 12, 9, 8, 6, 5, -4, -15, -25),
  // so a value that fits always exists and the redraws can end.
  t.at(1, 1) = Draw(random, 86, 15);
  t.at(1, 2) = drawUntil(random, 74, 12, [&](int v) { return v >= t.at(1, 1); });
  t.at(1, 3) = drawUntil(random, 57, 9, [&](int v) { return v >= t.at(1, 2); });
  t.at(2, 1) = drawUntil(random, 48, 8, [&](int v) { return v >= t.at(1, 3); });
  t.at(2, 2) = drawUntil(random, 40, 6, [&](int v) { return v >= t.at(2, 1); });
  t.at(2, 3) = drawUntil(random, 36, 5, [&](int v) { return v >= t.at(2, 2); });
  t.at(3, 3) =
      drawUntil(random, 35, -4, [&](int v) { return v >= t.at(2, 3) || v > t.at(1, 3) || v == 0; });
  t.at(3, 2) = drawUntil(random, 36, -15, [&](int v) { return v >= t.at(3, 3) || v == 0; });
  t.at(3, 1) = drawUntil(random, 36, -25, [&](int v) { return v >= t.at(3, 2) || v == 0; });
  if (p.StateLayout != 4) {
    // The three tenths are drawn afresh together until they add up to exactly 1.0 as doubles, as
    // 0.2, 0.5 and 0.3 do. Keeping one and redrawing another could leave no match.
    for (;;) {
      const double h = tenth(random, 7), mo = tenth(random, 8), lo = tenth(random, 9);
      if ((h + mo) + lo == 1.0 && h != 0 && mo != 0 && lo != 0) {
        p.StateProbability = {0, h, mo, lo};
        break;
      }
    }
  } else {
    for (;;) {
      const double h = tenth(random, 7), lo = tenth(random, 9);
      if (h + lo == 1.0 && h != 0 && lo != 0) {
        // Moderate keeps its slot with probability 0, so sums over all three states still come out
        // right.
        p.StateProbability = {0, h, 0, lo};
        break;
      }
    }
  }
  p.StateName = {"", "High", "Moderate", "Low"};
}

// The third alternative earns nothing; the others lose money under Low.
void zeroRow(InfoProblem& p, forms::RandomSource& random) {
  payoff::PayoffTable& t = p.table;
  for (int s = 1; s <= 3; ++s) t.at(s, 3) = 0;
  // Negative values from the chain are already in order and stay. Otherwise both are redrawn, even
  // if one was negative: 4 and -7 are replaced by, say, -6 and -20. Alternative 1 stays the lower,
  // and -25 to -16 always lies below the other's minimum of -15.
  if (t.at(3, 2) < 0 && t.at(3, 1) < 0) return;
  t.at(3, 2) = drawUntil(random, 36, -15, [](int v) { return v >= 0; });
  t.at(3, 1) = drawUntil(random, 36, -25, [&](int v) { return v >= t.at(3, 2); });
}

void setNames(InfoProblem& p, const char* n1, const char* n2, const char* n3) {
  p.table.AlternativeName = {"", n1, n2, n3};
}

// Only the pair of Build Store and Do nothing gets a zero row. In the other two cases Do nothing
// keeps its drawn profits.
void storeProblem(InfoProblem& p, forms::RandomSource& random) {
  const bool three = p.AlternativeCount() == 3;
  const std::string name = kRetailerName;
  if (three) {
    setNames(p, "Build New Store", "Expand existing facility", "Do nothing");
    p.text = {"In view of past excess demand, " + name + ", is",
              "considering three alternatives:  build a new store, expand its",
              "existing facility or do nothing.  Estimated profits for the",
              "alternatives under three states of nature are given in the",
              "following table.  The probability of occurrence for each state ",
              "of nature is given in parenthesis beside it."};
  } else if (p.ShownPair == 1) {
    setNames(p, "Build Store", "Expand existing facility", "Do nothing");
    p.text = {"The management of " + name + " is considering",
              "two alternatives:  build a store, do nothing.  Estimated",
              "profits for the alternatives under two states of nature",
              "are given in the following table.  The probability of ",
              "occurrence for each state of nature is given in parenthesis ",
              "beside it."};
    zeroRow(p, random);
  } else {
    setNames(p, "Build New Store", "Expand existing facility", "Do nothing");
    p.text = {"In view of past excess demand, " + name + ", is",
              "considering two alternatives:  expand existing facility, do ",
              "nothing.  Estimated profits for the alternatives under two ",
              "states of nature are given in the following table.  The ",
              "probability of occurrence for each state of nature is given in ",
              "parenthesis beside it."};
  }
}

void theaterProblem(InfoProblem& p, forms::RandomSource& random) {
  // Alternative 1 is the large theater and 2 the small one, which is why ShownPair 1 selects
  // "large" in the text; the names and that choice must change together.
  setNames(p, "Large theater", "Small theater", "Don't build");
  if (p.AlternativeCount() == 3)
    p.text = {"Management is considering three alternatives:  build a small theater,",
              "large theater, or don't build.  The future profits for the building ",
              "alternatives under different levels of demand are given in the",
              "following table.  The probability of occurrence for each level of",
              "demand is given in parenthesis beside it."};
  else
    p.text = {std::string("Management is considering two alternatives:  build a ") +
                  (p.ShownPair == 1 ? "large" : "small") + " theater",
              "or don't build.  The future profits for the building alternatives",
              "under different levels of demand are given in the following table.",
              "The probability of occurrence for each level of demand is given in ",
              "parenthesis beside it."};
  zeroRow(p, random);
}

void arenaProblem(InfoProblem& p, forms::RandomSource& random) {
  setNames(p, "Large arena", "Small arena", "Do nothing");
  const std::string first =
      "In order to maximize future ticket profits, management is considering ";
  if (p.AlternativeCount() == 3)
    p.text = {first, "three alternatives:  build a small arena, a large arena or do nothing.",
              "The future profits for the building alternatives under different ",
              "levels of demand are given in the following table.  The probability",
              "for each level of demand is given in parenthesis beside it."};
  else
    p.text = {first,
              std::string("two alternatives:  build a ") + (p.ShownPair == 1 ? "large" : "small") +
                  " arena or do nothing.  The future  ",
              "profits for the building alternatives under different levels of demand  ",
              "are given in the following table.  The probability for each level of ",
              "demand is given in parenthesis beside it."};
  // Applied whatever the layout, so Do nothing earns 0 here with two alternatives as well as with
  // three.
  zeroRow(p, random);
}

void apartmentProblem(InfoProblem& p) {
  // Keeps the listed sizes in falling order. With pair 1, alternatives 1 and 3 are listed and read
  // Large and Medium, while Small goes to the hidden alternative 2; pair 2 lists Medium and Small.
  if (p.AlternativeCount() == 3 || p.ShownPair == 2)
    setNames(p, "Large building", "Medium building", "Small building");
  else
    setNames(p, "Large building", "Small building", "Medium building");
  p.text = {std::string("Management is considering ") +
                (p.AlternativeCount() == 3 ? "three" : "two") +
                " alternative sizes of an apartment ",
            "building to be constructed.  The future profits for the building ",
            "alternatives under different levels of demand are given in the ",
            "following table. The probability for each level of demand is given",
            "in parenthesis beside it."};
}

// No zero row here: Do nothing keeps its drawn profits. The two opening lines are shared, and the
// rest depends on the number of alternatives.
void steelPlantProblem(InfoProblem& p) {
  setNames(p, "Subcontract", "Expand", "Do nothing");
  p.text = {"A steel plant had been unable to meet the demand several times ",
            "during the past three years.  In view of the excess demand"};
  if (p.AlternativeCount() == 3)
    p.text.insert(p.text.end(),
                  {"management is considering three alternatives.  Estimated profits ",
                   "for the three alternatives are given in the following table.  The ",
                   "probability for each level of demand is given in parenthesis beside it."});
  else
    p.text.insert(p.text.end(),
                  {"management is considering two alternatives.  Estimated profits for the ",
                   "two alternatives are given in the following table.  The probability",
                   " for each level of demand is given in parenthesis beside it."});
}

}  // namespace

InfoProblem GenerateProblem(int scenario, ProblemMemory& memory, forms::RandomSource& random) {
  InfoProblem p;
  p.ScenarioKind = std::clamp(scenario, 1, 5);
  // Must precede the scenario functions, which read the layouts to choose their wording and may
  // replace payoffs already drawn.
  generatePayoffs(p, memory, random);
  switch (p.ScenarioKind) {
    case kStore:
      storeProblem(p, random);
      break;
    case kTheater:
      theaterProblem(p, random);
      break;
    case kArena:
      arenaProblem(p, random);
      break;
    case kApartment:
      apartmentProblem(p);
      break;
    default:
      steelPlantProblem(p);
      break;
  }
  payoff::PayoffTable& t = p.table;
  t.StateCount = p.StateCount();
  t.AlternativeCount = p.AlternativeCount();
  t.AlternativeCountWord = t.AlternativeCount == 3 ? "three" : "two";
  t.ColumnHeading = payoff::StateHeadings(t.StateCount);
  // Zeroing comes last because zeroRow takes a 0 under Low as a payoff to redraw, which would fill
  // a hidden alternative again.
  if (p.StateCount() == 2)
    for (int a = 1; a <= 3; ++a) t.at(2, a) = 0;
  // 3 - ShownPair is the alternative left out: pair 1 hides 2, pair 2 hides 1.
  if (p.AlternativeCount() == 2)
    for (int s = 1; s <= 3; ++s) t.at(s, 3 - p.ShownPair) = 0;
  return p;
}

// Take alternatives 1 and 3 with High(0.4) and Low(0.6), payoffs 50 and -10 against a zero row.
// Certainty gives 50 x 0.4 + 0 x 0.6 = 20, the EMVs are 20 - 6 = 14 and 0, and the information is
// worth 20 - 14 = 6.
InfoSolution Solve(const InfoProblem& p) {
  InfoSolution s;
  const std::vector<int> listed = p.Listed();
  // The best payoff of each state among the listed alternatives: a hidden
  // alternative's zeros are no outcome the student can choose.
  for (int state : p.Shown()) {
    // Starts from a listed payoff and not from 0, so a state in which all listed payoffs are
    // negative keeps its true best.
    int best = p.table.at(state, listed.front());
    for (int a : listed) best = std::max(best, p.table.at(state, a));
    s.CertaintyValue += best * p.probability(state);
  }
  for (int a = 1; a <= 3; ++a) {
    const bool isListed = std::find(listed.begin(), listed.end(), a) != listed.end();
    if (!isListed) {
      s.AlternativeEmv[static_cast<std::size_t>(a)] = kHiddenEmv;
      continue;
    }
    double emv = 0;
    for (int state = 1; state <= 3; ++state) emv += p.table.at(state, a) * p.probability(state);
    s.AlternativeEmv[static_cast<std::size_t>(a)] = emv;
  }
  // Needs the loop above finished, since MaximumEmv reads the EMVs it stored.
  s.InformationValue = s.CertaintyValue - s.MaximumEmv();
  return s;
}

// Narrowed to single precision first, so the shortest text has few digits and leftover double
// rounding doesn't show.
std::string ProbabilityText(double p) { return forms::ShortestText(static_cast<forms::Single>(p)); }

std::string StateHeading(const InfoProblem& p, int state) {
  return p.StateName[static_cast<std::size_t>(state)] + "(" +
         ProbabilityText(p.probability(state)) + ")";
}

std::vector<std::vector<std::string>> ProblemRows(const InfoProblem& p) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> head{"Alternatives"};
  for (int s : p.Shown()) head.push_back(StateHeading(p, s));
  rows.push_back(head);
  // Declared outside both loops, so just one cell gets the star: the first payoff of the first
  // listed alternative.
  bool first = true;
  for (int a : p.Listed()) {
    std::vector<std::string> row{p.table.name(a)};
    for (int s : p.Shown()) {
      std::string cell = payoff::MoneyCell(p.table.at(s, a));
      if (first) cell += "*";
      first = false;
      row.push_back(cell);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace perfectinfo
