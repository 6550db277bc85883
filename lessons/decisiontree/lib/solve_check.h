#pragma once
// Rolling a given tree back in the solving lesson: the input rules of the
// answer fields, which typed texts are proper, the order of the nodes to
// answer, the checks of payoffs (equal at 4 decimals), expected values
// (within 2) and decisions (within 3 of the best), the correct value put in
// place after a wrong answer, and the worked explanations.

#include <string>
#include <vector>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

// What the answer field does with a typed character.
enum class KeyVerdict { kPass, kDrop, kSecondPoint, kNotANumber };
inline constexpr const char* kSecondPointText =
    "Sorry, once a decimal point is entered, another decimal point cannot be entered.";
inline constexpr const char* kNotANumberText =
    "Sorry, letters or symbols ( except for a decimal point & minus sign ) cannot be entered "
    "into the answer box.";
inline constexpr const char* kImproperText = "Your answer is improper.  Please enter again.";
inline constexpr const char* kBlankText = "Your answer is blank.  Please enter an answer.";

// `ch` typed into a field holding `field` (backspace 8, tab 9, Enter 13,
// Ctrl+V 22 pass).
KeyVerdict SolveKey(const std::string& field, char ch);
// The building lesson's number fields: backspace, digits and '.' only.
bool BuildKeyPasses(char ch);

// False for texts such as "12 34", "12-34", "5-", "1+2" or "5e3".
bool IsProperAnswer(const std::string& text);
// The text read as a real number and as a whole number, as the field sends it.
double ReadReal(const std::string& text);
long ReadWhole(const std::string& text);

// The shown word of payoffs: 1 "cost", 2 "revenue", else "profit".
const char* PayoffWordText(int word);

struct SolveState {
  LedgerServices* ledger = nullptr;  // rounds the payoffs; set before checking
  Tree model{kSolveTreeNodes};
  Tree student{kSolveTreeNodes};
  BranchNameTable names;
  PayoffNoteTable notes;
  int PayoffWord = 3;
  SolveOrderList SolveOrder{};
  int OrderPosition = 0;
  int phase = 1;
  int SelectedNode = 0;  // minus the node being answered
  bool TryAgainOffered = false;
  bool certification = false;
  // The texts of the decision list (at most 5, each cut to 35 characters).
  std::vector<std::string> decisionList;

  // The model copied into the student tree and the ends of path listed.
  void NewProblem();
  // The node being answered (-1 when none).
  int Current() const;

  // Checks; `given` false keeps the student's value unchanged.
  bool CheckPayoff(double typed, bool given);
  bool CheckExpected(double typed, bool given);
  bool CheckDecision(int listIndex);
  // The correct value put in place after a wrong answer (and its pruning).
  void PutCorrectValue();
  // The worked explanation of the current node; `typed` is the answer given
  // (the decision's chosen list index for a decision node).
  std::string Explain(double typed, int chosenIndex) const;

  // Moves on. Returns 0 when another node of the same phase is presented, 1
  // when the ends of path are done (the second phase follows), 2 when the
  // problem is finished.
  int Advance();
  // Lists the other nodes from the leaves to the root and presents the first.
  void StartSecondPhase();
  // The decision list of the current decision node.
  std::vector<std::string> DecisionChoices() const;
};

}  // namespace decisiontree
