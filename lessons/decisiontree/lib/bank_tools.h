#pragma once
// What every problem builder of the two banks does alike: filling the branch
// names from the string table, writing model nodes, and composing the problem
// text from string-table pieces and appended numbers.

#include <string>

#include "lessons/decisiontree/lib/ledger_services.h"
#include "lessons/decisiontree/lib/tree_model.h"

namespace decisiontree {

// Writes a model tree: every node appended to its parent's branches in the
// order the calls come.
class ModelWriter {
 public:
  explicit ModelWriter(Tree& tree);
  // Node `index` under `parent` (-1 for the root) with the probability of its
  // branch (for the children of a chance node) and its branch's payoff.
  void Node(int index, int parent, int kind, int label, double prob = -1.0, double payoff = 0.0);
  // Spans (200 a leaf below) and model nodes (own index) of every node.
  void Finish();

 private:
  Tree& tree_;
};

class TextBuilder {
 public:
  TextBuilder(LedgerServices& ledger, std::string& text, std::size_t limit);
  TextBuilder& S(int id);
  TextBuilder& Int(int value);
  TextBuilder& Long(int value);
  TextBuilder& Dbl(double value, int decimals, int trim = 0);
  // A whole-number amount: catdbl with 0 decimals.
  TextBuilder& Amount(double value) { return Dbl(value, 0); }
  // A probability as a whole percentage.
  TextBuilder& Pct(double probability) { return Dbl(probability * 100.0, 0); }
  // A probability as a fraction with 2 decimals (".45").
  TextBuilder& Frac(double probability) { return Dbl(probability, 2); }
  TextBuilder& Lit(const std::string& piece);

 private:
  void Cut();
  LedgerServices& ledger_;
  std::string& text_;
  std::size_t limit_;
};

// Clears the names and copies `count` entries from consecutive string ids.
void CopyLabels(LedgerServices& ledger, BranchNameTable& names, int firstId, int count);
// The same for payoff descriptions (at most 13).
void CopyNotes(LedgerServices& ledger, PayoffNoteTable& notes, int firstId, int count);

}  // namespace decisiontree
