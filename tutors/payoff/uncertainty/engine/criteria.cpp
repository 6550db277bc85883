/*
 * Builds and solves one decision problem at a time. CriterionDraw picks the criterion and
 * remembers earlier picks; SetUpProblem then draws the table's sizes and names, writes the text,
 * draws the payoffs and solves the finished table. Tables are indexed from 1 as (state,
 * alternative), and slot 0 of the arrays stays unused. The random source is shared by all the
 * draws, so adding, removing or reordering one changes every problem that follows from the same
 * seed.
 */
#include "tutors/payoff/uncertainty/engine/criteria.h"

#include <algorithm>

#include "platform/forms/language/format.h"

namespace uncertainty {

using payoff::PayoffTable;
using payoff::RandomBetween;

namespace {

// Redraws that a range always ends; the bound only guards against a fault.
constexpr int kMaxRedraws = 1000;

struct Names {
  const char* name;
  const char* caption;
};

// Fills the slots from 1 in list order, whatever AlternativeCount says: with two alternatives the
// third name is stored but not reached by the solving loops. The & in a caption marks its access
// key, so the letters within one set must differ.
void setNames(PayoffTable& t, std::initializer_list<Names> names) {
  int a = 1;
  for (const Names& n : names) {
    t.AlternativeName[static_cast<std::size_t>(a)] = n.name;
    t.AlternativeCaption[static_cast<std::size_t>(a)] = n.caption;
    ++a;
  }
}

}  // namespace

const char* CriterionName(int criterion) {
  switch (criterion) {
    case kMaximax:
      return "Maximax criterion";
    case kMaximin:
      return "Maximin criterion";
    case kMaximumAverage:
      return "Maximum Average criterion";
    default:
      return "Minimax regret criterion";
  }
}

// The default serves both maximax and minimax regret, since each reads the maximum of a row: of
// payoffs in one, of regrets in the other.
const char* CriterionColumn(int criterion) {
  switch (criterion) {
    case kMaximin:
      return "Minimum";
    case kMaximumAverage:
      return "Average";
    default:
      return "Maximum";
  }
}

const char* CriterionPromptWord(int criterion) {
  switch (criterion) {
    case kMaximax:
      return "maximax";
    case kMaximin:
      return "maximin";
    case kMaximumAverage:
      return "Maximum Average";
    default:
      return "minimax regret";
  }
}

int CriterionDraw::Draw(forms::RandomSource& random, int question, bool certification,
                        int questionsPerSession) {
  // After four problems every criterion is used up, so the fifth starts with cleared slots; only
  // last_ still rules out the fourth's criterion.
  if (question == 5) std::fill(used_.begin() + 1, used_.begin() + 5, 0);
  const auto allowed = [&](int k) {
    if (k < 1 || k > 4 || k == last_) return false;
    for (int i = 1; i < question && i <= 5; ++i)
      if (used_[static_cast<std::size_t>(i)] == k) return false;
    return true;
  };
  int k = 0;
  // k starts at 0, which allowed() rejects, so at least one draw is made. Rnd below 1 gives 1 to
  // 4: 0.6 becomes 3.4 and is cut to 3.
  for (int tries = 0; tries < kMaxRedraws && !allowed(k); ++tries)
    k = static_cast<int>(4 * random.Rnd() + 1);
  // If the redraws run out, the lowest permitted criterion is taken, ending at 4 at the latest.
  if (!allowed(k)) {
    k = 1;
    while (k < 4 && !allowed(k)) ++k;
  }
  // This draw replaces the one above without asking allowed(), so it may repeat an earlier
  // criterion; minimax regret cannot come up.
  if (certification && question == questionsPerSession) k = RandomBetween(random, 1, 3);
  if (question >= 1 && question <= 5) used_[static_cast<std::size_t>(question)] = k;
  last_ = k;
  return k;
}

DecisionProblem SetUpProblem(int criterion, forms::RandomSource& random) {
  DecisionProblem p;
  p.CriterionKind = criterion;
  PayoffTable& t = p.table;
  const bool wide = criterion == kMaximumAverage || criterion == kMinimaxRegret;
  // A drawn value below 26 means two states. With both bounds included that is 16 of 41 values in
  // the wide range but 6 of 11 in the narrow one, so average and regret problems get three states
  // more often.
  t.StateCount =
      (wide ? RandomBetween(random, 10, 50) : RandomBetween(random, 20, 30)) < 26 ? 2 : 3;
  t.AlternativeCount = RandomBetween(random, 20, 30) < 26 ? 2 : 3;
  t.AlternativeCountWord = t.AlternativeCount == 2 ? "two" : "three";
  switch (criterion) {
    case kMaximax:
      setNames(t, {{"Large Theater", "&Large Theater"},
                   {"Small Theater", "S&mall Theater"},
                   {"Don't Build", "&Don't Build"}});
      break;
    case kMaximin:
      if (RandomBetween(random, 20, 30) < 26)
        setNames(t, {{"Very Large Arena", "&Very Large Arena"},
                     {"Large Arena", "&Large Arena"},
                     {"Do Nothing", "&Do Nothing"}});
      else
        setNames(t, {{"Very Large Arena", "&Very Large Arena"},
                     {"Small Arena", "S&mall Arena"},
                     {"Do Nothing", "&Do Nothing"}});
      break;
    case kMaximumAverage:
      setNames(t, {{"Large Building", "&Large Building"},
                   {"Medium Building", "Me&dium Building"},
                   {"Small Building", "S&mall Building"}});
      break;
    default:
      // BuildRegretTable words its result by position, 1 Expand, 2 Subcontract, 3 Doing Nothing,
      // so this order must match it.
      setNames(
          t,
          {{"Expand", "E&xpand"}, {"Subcontract", "S&ubcontract"}, {"Do Nothing", "&Do Nothing"}});
      break;
  }
  t.ColumnHeading = payoff::StateHeadings(t.StateCount);
  // The text needs the count word and the second name but no payoffs; the solution needs the
  // payoffs, so it comes last.
  p.text = ProblemText(criterion, t);
  GeneratePayoffs(t, criterion, random);
  p.solution = SolveProblem(criterion, t);
  return p;
}

void GeneratePayoffs(PayoffTable& t, int criterion, forms::RandomSource& random) {
  t.Payoff = {};
  t.at(1, 1) = RandomBetween(random, 15, 100);
  t.at(2, 1) = RandomBetween(random, 15, t.at(1, 1) - 2);
  t.at(3, 1) = RandomBetween(random, 5, t.at(2, 1) - 1);
  // The values 4 and 5 of 1 to 5 turn the third state's payoff into a loss.
  if (RandomBetween(random, 1, 5) > 3) t.at(3, 1) = -t.at(3, 1);
  for (int a = 2; a <= t.AlternativeCount; ++a) {
    const int p = a - 1;
    t.at(1, a) = RandomBetween(random, 10, t.at(1, p) - 1);
    int tries = 0;
    do {
      // Redraws until this state pays less than the first state for the same alternative. If that
      // fails, the line after the loop settles on 5, or on one less than the previous
      // alternative's payoff when that is smaller.
      t.at(2, a) = RandomBetween(random, 5, t.at(2, p) - 1);
    } while (t.at(2, a) >= t.at(1, a) && ++tries < kMaxRedraws);
    if (t.at(2, a) >= t.at(1, a)) t.at(2, a) = std::min(5, t.at(2, p) - 1);
    // In a two-state table the third state stays 0 from alternative 2 on, though alternative 1 was
    // given a value above; the solving loops stop at StateCount and do not read it.
    if (t.StateCount != 3) continue;
    if (t.at(3, p) < 0) {
      // Each further loss is smaller than the one before: after -20 the draw is 3 to 19, giving -3
      // to -19.
      t.at(3, a) = -RandomBetween(random, 3, -t.at(3, p) - 1);
    } else {
      t.at(3, a) = RandomBetween(random, 5, t.at(3, p) - 1);
      // Redraws reach down to 3, not 5. With 5 in the second state and 12 before, the first draw
      // of 5 to 11 cannot fit, while a redraw can hit 3 or 4.
      for (tries = 0; t.at(3, a) >= t.at(2, a) && tries < kMaxRedraws; ++tries)
        t.at(3, a) = RandomBetween(random, 3, t.at(3, p) - 1);
      if (t.at(3, a) >= t.at(2, a)) t.at(3, a) = std::min(3, t.at(3, p) - 1);
    }
  }
  // The third alternative of these two criteria is to build nothing, so it pays 0 in every state.
  // Its drawn values are overwritten afterwards, which leaves the number of draws unchanged.
  if ((criterion == kMaximax || criterion == kMaximin) && t.AlternativeCount == 3)
    for (int s = 1; s <= 3; ++s) t.at(s, 3) = 0;
}

std::vector<TextLine> ProblemText(int criterion, const PayoffTable& t) {
  const bool two = t.AlternativeCount == 2;
  const std::string n = t.AlternativeCountWord;
  // if2 and if3 return their words for two or three alternatives and an empty string otherwise. A
  // word at a line's end in one case opens the next line in the other, so both calls must be
  // edited together.
  const auto if2 = [two](const char* s) { return std::string(two ? s : ""); };
  const auto if3 = [two](const char* s) { return std::string(two ? "" : s); };
  const shell::TextRun name = shell::Run(CriterionName(criterion), kHighlight);
  switch (criterion) {
    case kMaximax:
      return {
          {{"Management is considering " + n + " alternatives:  build a small theater" + if3(",")}},
          {{if2("or ") + "a large theater" + if3(", or don't build") +
            ".  The future profits for the building " + if2("alternatives ")}},
          {{if3("alternatives ") + "under different levels of demand are given in the following " +
            if2("table.  ")}},
          {{if3("table.  ") + "The alternative must be selected using the "}, name, {"."}},
          {}};
    case kMaximin:
      return {
          {{"In order to maximize future ticket profits, management is considering "}},
          {{n + " alternatives:  build a Very Large Arena," + if2(" or") + " a " + t.name(2) +
            if3(", or do ") + if2(".")}},
          {{if3("nothing.  ") +
            "The future profits for the building alternatives under different " + if2("levels")}},
          {{if3("levels ") + "of demand are given in the following table.  The alternative must " +
            if2("be")}},
          {{if3("be ") + "selected using the "}, name, {"."}},
          {}};
    case kMaximumAverage:
      return {{{"Management is considering " + n + " alternative sizes of an apartment "}},
              {{"building to be constructed.  The future profits for the building alternatives"}},
              {{"under different levels of demand are given in the following table.  The "}},
              {{"alternative must be selected using the "}, name, {"."}}};
    default:
      return {{{"A steel plant had been unable to meet the demand several times during "}},
              {{"the past three years.  In view of the excess demand, management is "}},
              {{"considering " + n + " alternatives.  Estimated profits for the " + n +
                " alternatives "}},
              {{"are given in the following table.  Evaluate the alternatives using the  "}},
              {name, {"."}}};
  }
}

std::string AveragePayoff(const PayoffTable& t, int alternative) {
  double sum = 0;
  for (int s = 1; s <= t.StateCount; ++s) sum += t.at(s, alternative);
  return forms::Format(sum / t.StateCount, "#0.00");
}

RegretTable BuildRegretTable(const PayoffTable& t) {
  RegretTable r;
  for (int s = 1; s <= t.StateCount; ++s) {
    // Regret is measured within a state: payoffs 65, 78 and 85 have the best 85 and regrets 20, 7
    // and 0. No regret is negative, and each state has at least one 0.
    int best = t.at(s, 1);
    for (int a = 2; a <= t.AlternativeCount; ++a) best = std::max(best, t.at(s, a));
    r.StateBest[static_cast<std::size_t>(s)] = best;
    for (int a = 1; a <= t.AlternativeCount; ++a)
      r.Regret[static_cast<std::size_t>(s)][static_cast<std::size_t>(a)] = best - t.at(s, a);
  }
  for (int a = 1; a <= t.AlternativeCount; ++a) {
    int most = r.regret(1, a);
    for (int s = 2; s <= t.StateCount; ++s) most = std::max(most, r.regret(s, a));
    r.MaxRegret[static_cast<std::size_t>(a)] = most;
  }
  int chosen = 1;
  // The strict comparison keeps the lower-numbered alternative on a tie.
  for (int a = 2; a <= t.AlternativeCount; ++a)
    if (r.maxRegret(a) < r.maxRegret(chosen)) chosen = a;
  r.MinimaxRow = chosen + 1;
  r.MinimaxRegret = r.maxRegret(chosen);
  r.MinimaxWording = chosen == 1 ? "Expand" : chosen == 2 ? "Subcontract" : "Doing Nothing";
  return r;
}

Solution SolveProblem(int criterion, const PayoffTable& t) {
  Solution s;
  if (criterion == kMinimaxRegret) {
    s.regrets = BuildRegretTable(t);
    s.chosen = s.regrets.MinimaxRow - 1;
    s.CriterionValue = s.regrets.MinimaxRegret;
  } else {
    for (int a = 1; a <= t.AlternativeCount; ++a) {
      double v = 0;
      if (criterion == kMaximumAverage) {
        // The value is read back from its two-decimal text, so the result equals what is
        // displayed: 106 / 3 becomes 35.33. Averages of whole payoffs that differ do so by at
        // least a third, so rounding creates no ties.
        v = forms::Val(AveragePayoff(t, a));
      } else {
        v = t.at(1, a);
        // The template argument is spelled out because v is a double and the payoff an int, which
        // std::max and std::min cannot deduce together.
        for (int st = 2; st <= t.StateCount; ++st)
          v = criterion == kMaximax ? std::max<double>(v, t.at(st, a))
                                    : std::min<double>(v, t.at(st, a));
      }
      s.AlternativeValue[static_cast<std::size_t>(a)] = v;
    }
    s.chosen = 1;
    for (int a = 2; a <= t.AlternativeCount; ++a)
      if (s.value(s.chosen) < s.value(a)) s.chosen = a;
    s.CriterionValue = s.value(s.chosen);
  }
  s.ChosenName = t.name(s.chosen);
  s.ChosenCaption = t.caption(s.chosen);
  return s;
}

}  // namespace uncertainty
