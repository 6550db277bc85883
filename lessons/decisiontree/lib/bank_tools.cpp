/*
 * Gives the problem builders their model trees, label tables and problem texts. A ModelWriter
 * empties the tree when constructed, takes one Node call per node and ends with Finish, which
 * derives the spans from the links made so far. TextBuilder clears its target string, then appends
 * piece by piece and cuts after each append.
 */
#include "lessons/decisiontree/lib/bank_tools.h"

#include <functional>

namespace decisiontree {

ModelWriter::ModelWriter(Tree& tree) : tree_(tree) {
  tree_.Scrub();
  for (int i = 0; i < tree_.Capacity(); ++i) {
    tree_[i].branchProb.fill(-1.0);
    tree_[i].payoff = 0.0;
  }
}

// A branch takes the parent's first free slot, so the order of the calls is the order of the
// branches. Once kMaxChildren slots are taken, the node is written but not linked.
void ModelWriter::Node(int index, int parent, int kind, int label, double prob, double payoff) {
  if (index < 0 || index >= tree_.Capacity()) return;
  DecisionNode& n = tree_[index];
  n.parent = parent;
  n.kind = kind;
  n.label = label;
  n.payoff = payoff;
  n.value = -1.0;
  n.modelNode = index;
  if (parent < 0 || parent >= tree_.Capacity()) return;
  DecisionNode& p = tree_[parent];
  const int slot = p.ChildCount();
  if (slot >= kMaxChildren) return;
  p.children[At(slot)] = index;
  p.branchProb[At(slot)] = prob;
}

void ModelWriter::Finish() {
  const int used = tree_.UsedCount();
  std::function<int(int, int)> span = [&](int node, int depth) -> int {
    int total = 0;
    const DecisionNode& n = tree_[node];
    for (int i = 0; i < kMaxChildren && depth < used; ++i) {
      const int c = n.children[At(i)];
      // Index 0 is the root, to which no branch leads, so 0 or less ends the list.
      if (c <= 0 || c >= used) break;
      total += span(c, depth + 1);
    }
    if (total == 0) total = kLeafSpan;
    tree_[node].span = total;
    return total;
  };
  span(0, 0);
}

TextBuilder::TextBuilder(LedgerServices& ledger, std::string& text, std::size_t limit)
    : ledger_(ledger), text_(text), limit_(limit) {
  text_.clear();
}

// Keeps at most limit - 1 characters: with a limit of 10, a text of 12 is cut to 9.
void TextBuilder::Cut() {
  if (text_.size() >= limit_) text_.resize(limit_ - 1);
}

TextBuilder& TextBuilder::S(int id) { return Lit(ledger_.ResString(id)); }

TextBuilder& TextBuilder::Lit(const std::string& piece) {
  text_ += piece;
  Cut();
  return *this;
}

TextBuilder& TextBuilder::Int(int value) {
  ledger_.CatInt(text_, value);
  Cut();
  return *this;
}

TextBuilder& TextBuilder::Long(int value) {
  ledger_.CatLong(text_, value);
  Cut();
  return *this;
}

TextBuilder& TextBuilder::Dbl(double value, int decimals, int trim) {
  ledger_.CatDbl(text_, value, decimals, trim);
  Cut();
  return *this;
}

void CopyLabels(LedgerServices& ledger, BranchNameTable& names, int firstId, int count) {
  names.fill(std::string());
  for (int i = 0; i < count && i < kBranchNames; ++i) {
    std::string t = ledger.ResString(firstId + i);
    if (t.size() > kBranchNameLength) t.resize(kBranchNameLength);
    names[At(i)] = t;
  }
}

// Unlike CopyLabels this clears nothing first, so notes from `count` on keep their old text.
void CopyNotes(LedgerServices& ledger, PayoffNoteTable& notes, int firstId, int count) {
  for (int i = 0; i < count && i < kPayoffNotes; ++i) {
    std::string t = ledger.ResString(firstId + i);
    if (t.size() > kPayoffNoteLength) t.resize(kPayoffNoteLength);
    notes[At(i)] = t;
  }
}

}  // namespace decisiontree
