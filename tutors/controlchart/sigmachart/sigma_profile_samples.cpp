// The data of a mean-chart problem and the extra samples of step 4.

#include <algorithm>
#include <cmath>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {
namespace {

Single Shown2(double v) { return FormatToSingle(v, "##0.00"); }

// Hundredths of a two-decimal value.
long Hundredths(double v) { return std::lround(v * 100.0); }

// Candidate means of an extra sample: sums S of n two-decimal observations
// (S in hundredths) whose mean S / (100 n), as the answer window shows it,
// meets `fits`. Observations can reach [low, high].
template <typename Fits>
std::vector<long> CandidateSums(int n, double low, double high, Fits fits) {
  std::vector<long> sums;
  const long from = Hundredths(low) * n;
  const long to = Hundredths(high) * n;
  for (long s = from; s <= to; ++s) {
    Single mean = FormatToSingle(static_cast<double>(s) / (100.0 * n), "#0.0000");
    if (fits(mean)) sums.push_back(s);
  }
  return sums;
}

struct Bounds {
  Single lower2, upper2;  // limits to two decimals
  Single lower3, upper3;  // limits to three decimals
  Single target3;
};

Bounds BoundsOf(const Problem& p) {
  return Bounds{FormatToSingle(p.limits.lower, "0.00"), FormatToSingle(p.limits.upper, "0.00"),
                FormatToSingle(p.limits.lower, "0.000"), FormatToSingle(p.limits.upper, "0.000"),
                FormatToSingle(p.targetValue, "0.000")};
}

bool InControlMean(const Bounds& b, Single m) {
  return b.lower2 + 0.01f < m && m < b.upper2 - 0.01f && m != b.lower2 && m != b.upper2;
}

bool OutOfControlMean(const Bounds& b, Single m) {
  return (m > b.upper3 + 0.01f || m < b.lower3 - 0.01f) && m != b.lower2 && m != b.upper2;
}

// The ranges the two draws of step 4 can reach (observations to two decimals,
// with the nudge of 0.02).
void InControlRange(const Problem& p, double& low, double& high) {
  low = Shown2(p.targetValue - 0.05) - 0.02;
  high = Shown2(p.targetValue + 0.05) + 0.02;
}
void OutOfControlRange(const Problem& p, double& low, double& high) {
  low = Shown2(p.targetValue - 0.05) - 0.02;
  high = Shown2(p.targetValue + 0.07) + 0.02;
}

bool DifferentFromEarlier(const ExtraSamples& extra, Single mean) {
  for (int i = 1; i < extra.index; ++i)
    if (extra.statistics[static_cast<std::size_t>(i)] == mean) return false;
  return true;
}

Single MeanOf(const std::vector<Single>& xs) {
  Single sum = 0;
  for (Single x : xs) sum += x;
  return sum / static_cast<Single>(xs.size());
}

// One draw of NextSample for the current case, as the tutor draws it; the
// loops are bounded by `budget`, which each round uses up.
bool DrawNextSample(RandomSource& random, const Problem& p, bool inControl, Single shownBefore,
                    int& budget, std::vector<Single>& xs, Single& shown) {
  const Bounds b = BoundsOf(p);
  const int n = p.sampleSize;
  shown = shownBefore;
  do {
    if (inControl) {
      do {
        if (budget-- <= 0) return false;
        xs.assign(static_cast<std::size_t>(n), 0);
        for (Single& x : xs) {
          x = Shown2(p.targetValue + (random.Rnd() * 0.1f - 0.05f));
          if (shown >= b.upper3) x = Shown2(x - 0.02f);
          if (shown <= b.lower3) x = Shown2(x + 0.02f);
        }
        shown = FormatToSingle(MeanOf(xs), "#0.0000");
      } while (!(b.lower2 + 0.01f < shown && shown < b.upper2 - 0.01f));
    } else {
      do {
        if (budget-- <= 0) return false;
        xs.assign(static_cast<std::size_t>(n), 0);
        for (Single& x : xs) x = Shown2(p.targetValue + (random.Rnd() * 0.12f - 0.05f));
        Single mean = MeanOf(xs);
        if (b.target3 <= mean && mean <= b.upper3) {
          for (Single& x : xs) x = Shown2(x + 0.02f);
        } else if (b.lower3 <= mean && mean < b.target3) {
          for (Single& x : xs) x = Shown2(x - 0.02f);
        }
        shown = FormatToSingle(MeanOf(xs), "#0.0000");
      } while (!(shown > b.upper3 + 0.01f || shown < b.lower3 - 0.01f));
    }
  } while (shown == b.lower2 || shown == b.upper2);
  return true;
}

// n two-decimal observations with the sum S (hundredths), spread one
// hundredth apart around their mean.
std::vector<Single> ObservationsForSum(int n, long sum) {
  std::vector<Single> xs;
  long base = sum / n;
  long rest = sum - base * n;
  for (int i = 0; i < n; ++i) {
    long h = base + (i < rest ? 1 : 0);
    xs.push_back(Shown2(static_cast<double>(h) / 100.0));
  }
  // A little scatter that keeps the sum: move a hundredth from the last to the first.
  if (n >= 2 && xs.size() >= 2) {
    xs.front() = Shown2(xs.front() + 0.01f);
    xs.back() = Shown2(xs.back() - 0.01f);
  }
  return xs;
}

}  // namespace

void SigmaProfile::CompleteProblem(Problem& p) const {
  const int wd = settings_.workingDecimals;
  const int n = p.sampleSize;
  const int k = p.sampleCount;
  SigmaStatistics& st = Spreads(p);
  p.statistics.assign(static_cast<std::size_t>(k), 0);
  st.spreads.assign(static_cast<std::size_t>(k), 0);
  Single sumOfMeans = 0;
  st.sumOfSpreads = 0;
  for (int j = 0; j < k; ++j) {
    const auto& xs = p.observations[static_cast<std::size_t>(j)];
    Single sum = 0;
    for (Single x : xs) sum += x;
    Single mean = FormatToSingle(sum / static_cast<Single>(n), "##0.0000");
    Single squares = 0;
    for (Single x : xs) squares += (mean - x) * (mean - x);
    Single s = FormatToSingle(std::sqrt(squares / static_cast<Single>(n - 1)), "0.0000");
    p.statistics[static_cast<std::size_t>(j)] = mean;
    st.spreads[static_cast<std::size_t>(j)] = s;
    sumOfMeans += mean;
    st.sumOfSpreads += s;
  }
  st.spreadBar = RoundToPlaces(st.sumOfSpreads / static_cast<Single>(k), 3, wd);
  p.centerLine = RoundToPlaces(sumOfMeans / static_cast<Single>(k), 3, wd);

  if (p.limitKind == LimitKind::Sigma) {
    p.zValue = p.zLow = p.zHigh = 3;
  } else {
    ZBracket bracket = FindZForConfidence(p.confidencePercent, settings_.zCutoff);
    if (bracket.changed) {
      p.zLow = bracket.low;
      p.zHigh = bracket.high;
      p.zValue = ChooseTableZ(bracket, wd);
    }
  }
  p.zValue = FormatToSingle(p.zValue, "0.00#");
  p.limits = ComputeLimits(p, p.centerLine);

  // The grid of the Problem Description window.
  p.grid.headings.clear();
  p.grid.rows.clear();
  p.grid.headings.push_back("Period");
  for (int i = 1; i <= n; ++i) p.grid.headings.push_back("Obs  " + std::to_string(i));
  p.grid.headings.push_back("Sample Mean");
  p.grid.headings.push_back("Sample Standard Deviation");
  for (int j = 0; j < k; ++j) {
    std::vector<std::string> row;
    row.push_back(std::to_string(j + 1));
    for (Single x : p.observations[static_cast<std::size_t>(j)]) row.push_back(Format(x, "0.00"));
    row.push_back(Format(p.statistics[static_cast<std::size_t>(j)], "0.0000"));
    row.push_back(Format(Spreads(p).spreads[static_cast<std::size_t>(j)], "0.0000"));
    p.grid.rows.push_back(std::move(row));
  }
}

bool SigmaProfile::Acceptable(const Problem& p) const {
  for (Single mean : p.statistics) {
    if (!(p.limits.lower < mean && mean < p.limits.upper)) return false;
    if (!(p.limits.lowerHighZ < mean && mean < p.limits.upperHighZ)) return false;
  }
  const Bounds b = BoundsOf(p);
  double low = 0, high = 0;
  InControlRange(p, low, high);
  if (CandidateSums(p.sampleSize, low, high, [&](Single m) { return InControlMean(b, m); }).size() <
      2)
    return false;
  OutOfControlRange(p, low, high);
  if (CandidateSums(p.sampleSize, low, high, [&](Single m) {
        return OutOfControlMean(b, m);
      }).size() < 2)
    return false;
  return true;
}

bool SigmaProfile::DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                               Problem& p) const {
  LimitKind kind = LimitKind::Sigma;
  if (!plan.kinds.empty())
    kind = plan.kinds[static_cast<std::size_t>((problemNumber - 1) %
                                               static_cast<int>(plan.kinds.size()))];
  p.problemNumber = problemNumber;
  p.sampleSize = 3 + RandomIndex(random, 4);
  p.sampleCount = 10 + RandomIndex(random, 11);
  Scenario s = MakeScenario(random, kind);
  p.targetValue = s.targetValue;
  p.limitKind = s.limitKind;
  p.confidencePercent = s.confidencePercent;
  p.firmName = s.firm;
  p.limitClause = s.limitClause;
  p.machine = s.machine;
  p.itemsSampled = s.itemsSampled;
  p.measurement = s.measurement;
  p.inspectorTitle = s.inspectorTitle;
  // Observations column by column: observation i of every sample, then i + 1.
  p.observations.assign(static_cast<std::size_t>(p.sampleCount),
                        std::vector<Single>(static_cast<std::size_t>(p.sampleSize), 0));
  for (int i = 0; i < p.sampleSize; ++i)
    for (int j = 0; j < p.sampleCount; ++j)
      p.observations[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] =
          Shown2(p.targetValue + (random.Rnd() * 0.08f - 0.05f));
  CompleteProblem(p);
  p.scenarioText = ScenarioText(s, p.sampleSize, p.sampleCount);
  return Acceptable(p);
}

bool SigmaProfile::DrawExtraSample(RandomSource& random, const Problem& p,
                                   ExtraSamples& extra) const {
  const auto index = static_cast<std::size_t>(extra.index);
  if (extra.index < 1 || extra.index > 3 || p.sampleSize < 1) return false;
  const bool inControl = extra.correctOption == 0;
  // The mean label still shows the previous sample's mean (empty, so 0, for the first).
  Single shown = extra.index > 1 ? extra.statistics[index - 1] : 0;
  int budget = settings_.maxSampleDraws;
  std::vector<Single> xs;
  Single mean = 0;
  while (DrawNextSample(random, p, inControl, shown, budget, xs, mean)) {
    if (DifferentFromEarlier(extra, mean)) {
      extra.observations[index] = xs;
      extra.statistics[index] = mean;
      return true;
    }
    shown = mean;
  }
  // The draws ran out: make the sample from a mean that fits, so the tutor
  // never hangs on an unlucky or narrow problem.
  const Bounds b = BoundsOf(p);
  double low = 0, high = 0;
  if (inControl)
    InControlRange(p, low, high);
  else
    OutOfControlRange(p, low, high);
  std::vector<long> sums = CandidateSums(p.sampleSize, low, high, [&](Single m) {
    return (inControl ? InControlMean(b, m) : OutOfControlMean(b, m)) &&
           DifferentFromEarlier(extra, m);
  });
  if (sums.empty()) return false;
  long sum = sums[static_cast<std::size_t>(RandomIndex(random, static_cast<int>(sums.size())))];
  extra.observations[index] = ObservationsForSum(p.sampleSize, sum);
  extra.statistics[index] = FormatToSingle(MeanOf(extra.observations[index]), "#0.0000");
  return true;
}

}  // namespace controlchart::sigma
