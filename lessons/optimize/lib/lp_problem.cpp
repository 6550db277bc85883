/*
 * Turns the rows, relation codes and numbers of a problem into text, and fills and clears the
 * problem record itself. A bank clears the record, fills it and appends constraints with
 * AddConstraint. FormatRow and TypedRow then walk a row's coefficients up to variableCount, one
 * for display and one in typed form, and both take their signs from RelationSymbol. Row numbers
 * start at 0, and a negative row stands for the objective in the naming routines and in TypedRow,
 * while FormatRow goes by its flag alone.
 */
#include "lessons/optimize/lib/lp_problem.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

#include "lessons/lib/ledger.h"

namespace formulation {

// formulationOpen keeps its value; the other fields return to their initial state.
void FormulationState::reset() {
  entryCount = 0;
  askedConstraint = -1;
  entered.fill(0);
  problemFinished = 0;
  hintLevel = 0;
  hintFromError = 0;
  hintRow = -1;
}

std::string KindWord(int kind, const TutorRules& rules) {
  switch (kind) {
    case 1:
    case 5:
      return " resource";
    case 2:
      // Both the flag and problem number 5 are needed for " contract"; otherwise kind 2 reads "
      // sales".
      return rules.contractKind && rules.problemNumber == 5 ? " contract" : " sales";
    case 3:
      return " production";
    case 4:
      return " nutrition";
    default:
      return "";
  }
}

std::string RowName(const LpProblem& problem, int row) {
  if (row < 0 || row >= kMaxConstraints) return "objective function";
  return problem.constraintName[static_cast<std::size_t>(row)];
}

// Only negative rows are caught here, so row must be below kMaxConstraints before it indexes
// constraintKind.
std::string NamePhrase(const LpProblem& problem, int row, const TutorRules& rules) {
  if (row < 0) return "objective function";
  return RowName(problem, row) +
         KindWord(problem.constraintKind[static_cast<std::size_t>(row)], rules);
}

std::string RelationSymbol(int code) {
  switch (code) {
    case kEqual:
      return "=";
    case kGreater:
      return ">";
    case kLess:
      return "<";
    case kAtLeast:
      return std::string(1, kAtLeastChar);
    case kAtMost:
      return std::string(1, kAtMostChar);
    case kThirdSign:
      return std::string(1, kThirdSignChar);
    default:
      return "";
  }
}

std::string RelationWritten(int code) {
  // Without this test a code with no sign would come out as two blanks instead of nothing.
  if (code < 1 || code > 6) return "";
  return " " + RelationSymbol(code) + " ";
}

// Turns 50 >= 3q into 3q <= 50. Equality, the third sign and no relation read the same from both
// sides and pass through.
int ReverseRelation(int code) {
  switch (code) {
    case kGreater:
      return kLess;
    case kLess:
      return kGreater;
    case kAtLeast:
      return kAtMost;
    case kAtMost:
      return kAtLeast;
    default:
      return code;
  }
}

std::string ValueMeaning(const LpProblem& problem, double value) {
  // 0 and 1 are answered before the table is searched, so a parameter with either value never
  // supplies its own text.
  if (value == 0) return "implied value assigned to each variable not used in the constraint";
  if (value == 1)
    return "implied value assigned to each variable of which only a single unit is needed in "
           "the constraint";
  // The comparison is exact, and the first parameter with the value and a text wins when several
  // share it.
  for (int q = 0; q < problem.parameterCount; ++q)
    if (problem.parameterValue[static_cast<std::size_t>(q)] == value &&
        problem.parameterText[static_cast<std::size_t>(q)] != nullptr)
      return problem.parameterText[static_cast<std::size_t>(q)];
  return "";
}

std::string Dbl(double value, int decimals, bool trim) {
  return lessons::DblText(value, decimals, trim ? 1 : 0);
}

std::string Int(long value) {
  char buffer[32] = {};
  lessons::CatInt(buffer, static_cast<int>(value));
  return buffer;
}

void FormatRow(const LpProblem& problem, int row, std::string& text, bool objective) {
  const LpRow& r =
      objective ? problem.objective : problem.constraint[static_cast<std::size_t>(row)];
  bool first = true;
  for (int k = 0; k < problem.variableCount; ++k) {
    const double c = r.coef[static_cast<std::size_t>(k)];
    // Skipping before first is cleared puts the heading in front of the first term written, even
    // when p has no coefficient.
    if (c == 0) continue;
    if (first) {
      if (objective)
        text += problem.sense != kMinimize ? "     Maximize: " : "     Minimize: ";
      else
        text += "     ";
      first = false;
    } else {
      text += " + ";
    }
    // A fraction is written trimmed (0.25 as .25), a whole number without decimals, and 1 as the
    // letter alone.
    if (c != std::floor(c))
      text += Dbl(c, 5, true);
    else if (c != 1)
      text += Int(static_cast<long>(c));
    text += VariableLetter(k);
  }
  if (!objective) {
    text += RelationWritten(static_cast<int>(r.relation));
    text += Dbl(r.rhs, 4, true);
  }
}

std::string TypedRow(const LpProblem& problem, int row, bool wrong) {
  const bool objective = row < 0 || row >= problem.constraintCount;
  const LpRow& r =
      objective ? problem.objective : problem.constraint[static_cast<std::size_t>(row)];
  auto number = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return std::string(text);
  };
  std::string text;
  // Starting as true when no error is wanted turns the alteration below off.
  bool changed = !wrong;
  for (int k = 0; k < problem.variableCount; ++k) {
    double c = r.coef[static_cast<std::size_t>(k)];
    if (c == 0) continue;
    if (!changed) {
      c += 1;
      changed = true;
    }
    // A first coefficient of -1 has just become 0, so its term is left out; changed is already set
    // and the later terms stay correct.
    if (c == 0) continue;
    // The sign is written here and the magnitude below, so -2 reads "-2p" in front but " - 2p"
    // after another term.
    if (!text.empty())
      text += c < 0 ? " - " : " + ";
    else if (c < 0)
      text += "-";
    if (std::fabs(c) != 1) text += number(std::fabs(c));
    text += VariableLetter(k);
  }
  if (!changed) text += "p";  // a row without terms: one term too many
  if (!objective) text += " " + RelationSymbol(static_cast<int>(r.relation)) + " " + number(r.rhs);
  return text;
}

int CountEntered(const LpProblem& problem, const FormulationState& state) {
  int n = 0;
  for (int c = 0; c < problem.constraintCount; ++c)
    n += state.entered[static_cast<std::size_t>(c)] != 0;
  return n;
}

LpRow MakeRow(std::initializer_list<double> coefs, int relation, double rhs) {
  LpRow r;
  std::size_t k = 0;
  for (double c : coefs) r.coef[k++] = c;
  r.relation = relation;
  r.rhs = rhs;
  return r;
}

void ClearKeepingParameters(LpProblem& problem) {
  // The table is copied first because assigning a fresh LpProblem wipes it along with everything
  // else.
  const auto count = problem.parameterCount;
  const auto values = problem.parameterValue;
  const auto texts = problem.parameterText;
  problem = LpProblem{};
  problem.parameterCount = count;
  problem.parameterValue = values;
  problem.parameterText = texts;
}

void ClearParameters(LpProblem& problem) {
  problem.parameterCount = 0;
  problem.parameterValue = {};
  problem.parameterText = {};
}

void AddConstraint(LpProblem& problem, const LpRow& row, std::string name, int kind) {
  // The old count is the new row's index, so constraintCount must be below kMaxConstraints on
  // entry.
  const auto i = static_cast<std::size_t>(problem.constraintCount++);
  problem.constraint[i] = row;
  problem.constraintName[i] = std::move(name);
  problem.constraintKind[i] = kind;
}

}  // namespace formulation
