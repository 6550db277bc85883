#pragma once
// The problem bank of the tree-building lesson: the order of a session's
// problems and the twelve word problems, each with its model tree, its list
// of branch names and its statement.

#include <array>
#include <string>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

inline constexpr std::size_t kBuildTextLimit = 3000;

class BuildBank {
 public:
  explicit BuildBank(LedgerServices& ledger) : ledger_(ledger) {}

  // Six problem numbers for a certification, the first four for practice.
  std::array<int, 6> problemOrder{};
  void ChooseProblemOrder(bool certification);

  // Builds the problem that the order holds at `problemIndex`: the model tree,
  // the branch names and the statement. Numbers 8 and 9 give the expedition
  // and exam problems in the short test mode.
  void ComposeProblem(int problemIndex, bool shortTest, Tree& model, BranchNameTable& names,
                      std::string& text);
  // The same for a problem number (0 to 14; others compose nothing).
  void ComposeNumber(int number, bool shortTest, Tree& model, BranchNameTable& names,
                     std::string& text);

 private:
  LedgerServices& ledger_;
};

}  // namespace decisiontree
