/*
 * Runs the answering of one tree, from the first end of path to the root. NewProblem copies the
 * model into the student tree and lists the ends of path; the Check methods then judge the answer
 * for the node at OrderPosition, and Advance steps to the next. When the ends are done,
 * StartSecondPhase lists the remaining nodes. Values of chance and decision nodes are worked out
 * from their children at the moment of checking, so the children must have been answered or
 * corrected first.
 */
#include "lessons/decisiontree/lib/solve_check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "lessons/decisiontree/lib/tree_layout.h"

namespace decisiontree {
namespace {

// The format must take exactly one double. Text longer than 63 characters is cut to fit the
// buffer.
std::string Fixed(const char* format, double v) {
  char b[64];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

// atoi: leading blanks, a sign, digits.
long WholeOf(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }

}  // namespace

// A minus passes wherever it is typed as long as the field has none, so "5" can become "5-";
// IsProperAnswer turns such texts away later.
KeyVerdict SolveKey(const std::string& field, char ch) {
  if ((ch >= '0' && ch <= '9') || ch == 8 || ch == 9 || ch == 13 || ch == 22)
    return KeyVerdict::kPass;
  if (ch == '-')
    return field.find('-') == std::string::npos ? KeyVerdict::kPass : KeyVerdict::kDrop;
  if (ch == '.')
    return field.find('.') == std::string::npos ? KeyVerdict::kPass : KeyVerdict::kSecondPoint;
  return KeyVerdict::kNotANumber;
}

bool BuildKeyPasses(char ch) { return ch == 8 || ch == '.' || (ch >= '0' && ch <= '9'); }

// Texts must get through four tests. "12-34" fails in the loop, with 12 on the left and 34 on the
// right both nonzero. "5-" gets past the loop, because nothing on the right reads as 0, and fails
// on its last character. An empty text counts as proper.
bool IsProperAnswer(const std::string& text) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] != ' ' && text[k] != '-') continue;
    if (WholeOf(text.substr(0, k)) != 0 && WholeOf(text.substr(k + 1)) != 0) return false;
  }
  // Leading blanks are dropped so that the sign of " -5" stands at position 0, where the search
  // from position 1 does not meet it.
  const std::size_t start = text.find_first_not_of(' ');
  const std::string t = start == std::string::npos ? std::string() : text.substr(start);
  if (t.size() > 1 && t.find_first_of("+-", 1) != std::string::npos) return false;
  if (!text.empty() && (text.back() == '+' || text.back() == '-')) return false;
  // strtod would read "5e3" as 5000, so the exponent letters are refused here.
  return text.find_first_of("Ee") == std::string::npos;
}

// strtod stops at the first character it cannot use and gives 0 when there is no number at all.
double ReadReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
long ReadWhole(const std::string& text) { return WholeOf(text); }

const char* PayoffWordText(int word) {
  if (word == 1) return "cost";
  if (word == 2) return "revenue";
  return "profit";
}

void SolveState::NewProblem() {
  CopyModelToStudent(model, student);
  LayOut(student);
  phase = 1;
  PlanSolveOrder(student, 1, SolveOrder);
  OrderPosition = 0;
  SelectedNode = -SolveOrder[0];
  TryAgainOffered = certification;
}

// Callers take any negative result, from a position outside the list or from a negative entry, as
// no node to answer.
int SolveState::Current() const {
  if (OrderPosition < 0 || OrderPosition >= kSolveOrderSize) return -1;
  return SolveOrder[At(OrderPosition)];
}

bool SolveState::CheckPayoff(double typed, bool given) {
  const int n = Current();
  if (n < 0) return false;
  // The typed value is stored even when it turns out wrong; PutCorrectValue overwrites it.
  if (given) student[n].value = typed;
  // Both rounded to 4 decimals by the library's round must be equal.
  return ledger->Round(typed, 4) == ledger->Round(model[n].value, 4);
}

bool SolveState::CheckExpected(double typed, bool given) {
  const int n = Current();
  if (n < 0) return false;
  if (given) student[n].value = typed;
  // The result stays in the model because the parent's expected value or best choice is worked out
  // from it later. With 1000 here, answers from 998 to 1002 pass, and the student tree keeps the
  // number as typed.
  model[n].value = ExpectedValue(model, n);
  return std::fabs(typed - model[n].value) <= 2.0;
}

bool SolveState::CheckDecision(int listIndex) {
  const int n = Current();
  if (n < 0) return false;
  const int count = student[n].ChildCount();
  // An index outside the list counts as the first branch.
  if (listIndex < 0 || listIndex >= count) listIndex = 0;
  const int chosen = student[n].children[At(listIndex)];
  student[n].value = student[chosen].value;
  model[n].value = BestChildValue(model, n);
  // Values are compared, not branches, so a tie passes. With a best of 100, a choice worth 98 is
  // right and one worth 97 is wrong.
  const bool right = std::fabs(student[n].value - model[n].value) < 3.0;
  if (right)
    for (int i = 0; i < count; ++i) {
      const int c = student[n].children[At(i)];
      student[c].pruned = c == chosen ? 0 : 1;
    }
  return right;
}

// Chance and decision nodes are recomputed from the student's child values and written to both
// trees, so that both go on from the same number. Branches of 0.6 at 100 and 0.4 at 50 give 80.
void SolveState::PutCorrectValue() {
  const int n = Current();
  if (n < 0) return;
  DecisionNode& s = student[n];
  if (s.kind == kEndOfPath) {
    s.value = model[n].value;
  } else if (s.kind == kChanceNode) {
    double sum = 0;
    for (int i = 0; i < s.ChildCount(); ++i)
      sum += s.branchProb[At(i)] * student[s.children[At(i)]].value;
    model[n].value = sum;
    s.value = sum;
  } else {
    const double best = BestChildValue(student, n);
    model[n].value = best;
    student[n].value = best;
  }
}

std::string SolveState::Explain(double typed, int chosenIndex) const {
  const char br = kLineBreak;
  const int n = Current();
  std::string t = "Solution:";
  t += br;
  t += ' ';
  t += br;
  if (n < 0) return t;
  const DecisionNode& s = student[n];
  // A label outside the note table gives an empty note instead of reading past the array.
  auto note = [&](int label) {
    return label >= 0 && label < kPayoffNotes ? notes[At(label)] : std::string();
  };
  if (s.kind == kEndOfPath) {
    char head[128];
    std::snprintf(head, sizeof head, "The %s associated with this node is calculated as follows:",
                  PayoffWordText(PayoffWord));
    t += head;
    t += br;
    t += ' ';
    t += br;
    t += Fixed("%12.2lf", model[n].payoff) + "    - " + note(model[n].label) + br;
    int p = model[n].parent;
    // Climbs to the root and lists only nonzero payoffs: an end of 100000 below a branch of -5000
    // shows both lines and the total 95000. The step limit ends the walk even if parent links
    // formed a ring.
    for (int steps = 0; p >= 0 && steps < kSolveTreeNodes; ++steps, p = model[p].parent)
      if (model[p].payoff != 0)
        t += Fixed("%12.2lf", model[p].payoff) + "    - " + note(model[p].label) + br;
    t += " --------------";
    t += br;
    t += Fixed("%12.2lf", model[n].value);
    t += br;
    t += " --------------";
    t += br;
    t += br;
    t += "Your answer was " + Fixed("%12.2lf", typed);
    return t;
  }
  if (s.kind == kChanceNode) {
    t += "The payoff is the sum of each arc's payoff * its probability.  In this case:";
    t += br;
    double total = 0;
    for (int i = 0; i < s.ChildCount(); ++i) {
      const int c = s.children[At(i)];
      const double v = student[c].value;
      const double p = s.branchProb[At(i)];
      total += v * p;
      t += std::string(5, ' ') + Fixed("%12.2lf", v) + " * " + Fixed("%5.3lf", p) + " = " +
           Fixed("%12.2lf", v * p) + " : " + NameOf(names, student[c].label) + br;
    }
    const std::string dashes(56, '-');
    t += dashes + br + std::string(17, ' ') + "Total = " + Fixed("%12.2lf", total) + br + dashes +
         br + br + "Your answer was " + Fixed("%12.2lf", typed);
    return t;
  }
  t += "The possible choices are:";
  t += br;
  // Starts far below zero so that a tree with nothing but losses still has a best choice; the
  // strict comparison keeps the first of equal branches.
  double best = -5e99;
  int bestChild = -1;
  for (int i = 0; i < s.ChildCount(); ++i) {
    const int c = s.children[At(i)];
    t += std::string(5, ' ') + Fixed("%12.2lf", student[c].value) + "  :  " +
         NameOf(names, student[c].label) + br;
    if (student[c].value > best) {
      best = student[c].value;
      bestChild = c;
    }
  }
  const std::string chosen = chosenIndex >= 0 && chosenIndex < static_cast<int>(decisionList.size())
                                 ? decisionList[At(chosenIndex)]
                                 : std::string();
  t += std::string(" ") + br + "The best choice is  " + Fixed("%12.2lf", best) + "    or '" +
       (bestChild >= 0 ? NameOf(names, student[bestChild].label) : std::string()) + "'." + " " +
       br + br + "Your choice was  '" + chosen + "'.";
  return t;
}

// Positions in this list are the child slots, which is the index CheckDecision expects.
std::vector<std::string> SolveState::DecisionChoices() const {
  std::vector<std::string> out;
  const int n = Current();
  if (n < 0) return out;
  for (int i = 0; i < student[n].ChildCount(); ++i)
    out.push_back(NameOf(names, student[student[n].children[At(i)]].label));
  return out;
}

int SolveState::Advance() {
  ++OrderPosition;
  if (Current() >= 0) {
    TryAgainOffered = certification;
    SelectedNode = -Current();
    return 0;
  }
  // The phase is left as it is, so after a 1 the caller has to call StartSecondPhase before asking
  // for a node again.
  return phase == 1 ? 1 : 2;
}

void SolveState::StartSecondPhase() {
  phase = 2;
  PlanSolveOrder(student, 2, SolveOrder);
  OrderPosition = 0;
  TryAgainOffered = certification;
  SelectedNode = -Current();
}

}  // namespace decisiontree
