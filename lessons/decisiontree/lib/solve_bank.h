#pragma once
// The problem bank of the tree-solving lesson: the choice of a session's
// problem and the eight problems with payoffs on every branch, from which the
// correct payoffs, expected values and decisions follow.

#include <array>
#include <string>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

inline constexpr std::size_t kSolveTextLimit = 2352;

struct SolveProblem {
  Tree* model = nullptr;
  BranchNameTable* names = nullptr;
  PayoffNoteTable* notes = nullptr;
  std::string* text = nullptr;
  int* payoffWord = nullptr;
};

class SolveBank {
 public:
  explicit SolveBank(LedgerServices& ledger) : ledger_(ledger) {}

  std::array<int, 3> problemOrder{};
  void ChooseProblemOrder(bool certification, bool shortTest);
  void ComposeProblem(int problemIndex, const SolveProblem& out);
  // Problem numbers 0 restaurant, 1 prototype, 2 dye, 3 factory, 5 machine,
  // 6 discount, 7 deli, 8 concert; any other composes nothing.
  void ComposeNumber(int number, const SolveProblem& out);

 private:
  LedgerServices& ledger_;
};

}  // namespace decisiontree
