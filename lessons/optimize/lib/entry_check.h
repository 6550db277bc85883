#pragma once
// Checking a parsed entry against the model answer, the diagnosis of each
// term's coefficient, and the explanation of a wrong entry: the answer
// written again with lettered markers under each faulty part, one paragraph
// per marker and the correct row at the end.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "lessons/optimize/lib/answer_parser.h"
#include "lessons/optimize/lib/lp_problem.h"

namespace formulation {

inline constexpr int kCorrectMark = 0xF0;

struct CheckResult {
  int result = 0;  // 0 correct, -1 a constraint entered before, > 0 wrong
  int found = -1;  // the matched constraint (or -(c + 1) for one entered before)
};

// Checks the parsed answer for the entry `entryCount` tells (1 the
// objective function). `certification` limits the candidates to the open
// constraints and counts only a match of `askedConstraint`.
CheckResult CheckAnswer(const LpProblem& problem, FormulationState& state,
                        const ParsedAnswer& parsed, bool certification, const TutorRules& rules);
// Whether the tutor takes the entry as correct.
bool EntryCorrect(const CheckResult& check, int parseErrors, bool certification,
                  const FormulationState& state);

int DiagnoseCoefficient(const LpProblem& problem, const ParsedAnswer& parsed, int slot,
                        const LpRow& model);

struct Explanation {
  int explainedRow = -1;
  std::vector<std::string> paragraphs;  // the lettered paragraphs
  std::vector<std::string> closing;     // the four closing paragraphs
  std::array<int, kMaxVariables> variableMissing{};
  int repeatedMark = 0;
};

// Builds the explanation of `row` (-1 the objective function); fills the
// diagnosis bits of the parsed terms.
Explanation BuildExplanation(const LpProblem& problem, ParsedAnswer& parsed, int row,
                             const TutorRules& rules);

// The annotated answer line and its three marker lines.
struct AnnotatedAnswer {
  std::string line;
  std::array<std::string, 3> markers;
};
AnnotatedAnswer AnnotateAnswer(const ParsedAnswer& parsed, const Explanation& explanation,
                               bool constraint);

// A marker line padded for a list whose font is not of one width: each run
// of marks (an arrow's parts and its letter) starts where the character of
// its column starts in the answer line, as `width` measures texts in the
// list's font (columns past the line's end go on in blanks' widths).
std::string AlignMarkers(const std::string& line, const std::string& marker,
                         const std::function<int(const std::string&)>& width);

}  // namespace formulation
