// The student's actions in the work area: naming, branches, selection,
// Delete, Undo, Clear or Reset, the level moves and typing into the answer
// grid; and reading the student's answer grids.
#include <cctype>

#include "platform/forms/dialogs.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/ui/app_texts.h"
#include "tutors/bomplanner/ui/bom_app.h"

namespace bomplanner::ui {
namespace {

// What an answer cell takes of typed text: never a decimal point or a minus
// sign; names in capitals, letters only; numbers digits only.
std::string cellText(bool name, std::size_t length, const std::string& typed) {
  // The text is filtered first and cut afterwards, so dropped characters do not use up the length:
  // as a number "12.5" gives "125", as a name "a1b2" gives "AB".
  std::string out;
  for (char c : typed) {
    // The character functions need a non-negative value; a plain char above 127 may be negative.
    const unsigned char u = static_cast<unsigned char>(c);
    if (name ? std::isalpha(u) != 0 : std::isdigit(u) != 0)
      out.push_back(static_cast<char>(std::toupper(u)));
  }
  return out.substr(0, length);
}

}  // namespace

void BomTutor::PickCell(int col, int row) {
  // The submit button's caption serves as state: once it reads "&Next Step", the step takes no
  // more picks.
  if (!user_->IsLoaded() || CurrentStep() != 1 || user_->cmdsubmit.Caption() == "&Next Step")
    return;
  const EditReply reply = editor_.PickCell(col, row);
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  // Naming a node also marks a cell of the problem grid as used, so grid and tree are redrawn
  // together, and the controls are set last from the new state.
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::Branches(int count) {
  // Branches belong to step 1 and are refused once the step is settled. Unlike PickCell, Delete
  // and Undo, this leaves the problem grid as drawn.
  if (CurrentStep() != 1 || stepSettled_) return;
  const EditReply reply = editor_.AddBranches(count);
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  redrawTree();
  applyWorkControls();
}

void BomTutor::ClickTree(float x, float y) {
  const int step = CurrentStep();
  if ((step != 1 && step != 2) || stepSettled_) return;
  editor_.Select(step, static_cast<int>(x), static_cast<int>(y));
  redrawTree();
  applyWorkControls();
  // Asked after applyWorkControls, so the test sees the picture's current state; a hidden or
  // disabled picture is not given the focus.
  if (user_->Picture1.Visible() && user_->Picture1.Enabled()) user_->Picture1.SetFocus();
}

void BomTutor::ClickNode(int node) {
  // LastNode is itself a valid index, and 0 is the root.
  if (node < 0 || node > tree_.LastNode) return;
  const TreeNode& n = tree_.WorkTree[static_cast<std::size_t>(node)];
  // The node's x and y are its top left corner, so half its size is added to hit the middle. Going
  // through ClickTree keeps the step checks in one place.
  ClickTree(static_cast<float>(n.x + kNodeWidth / 2), static_cast<float>(n.y + kNodeHeight / 2));
}

void BomTutor::Delete() {
  if (CurrentStep() != 1 || stepSettled_) return;
  const EditReply reply = editor_.Delete();
  if (!reply.message.empty())
    message(reply.message, forms::vbOKOnly | (reply.information ? forms::vbInformation : 0));
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::Undo() {
  if (stepSettled_) return;
  editor_.Undo(CurrentStep());
  // An undo can bring back a name and the used mark of its cell, so the problem grid is redrawn as
  // well.
  showProblemGrid();
  redrawTree();
  applyWorkControls();
}

void BomTutor::ClearOrReset() {
  const int step = CurrentStep();
  if (stepSettled_) return;
  if (step <= 2) {
    editor_.Clear(step);
    showProblemGrid();
    redrawTree();
  } else if (step == 3) {
    forms::Spread& g = user_->bill;
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= 3; ++c) g.SetText(c, r, "");
    // The product's own row is given, so the emptied bill starts with its name in capitals.
    g.SetText(1, 1, upper(problem_.ProductName));
    if (g.Enabled()) g.SetFocus();
    g.MakeActive(1, 1);
  } else if (step == 4) {
    forms::Spread& g = user_->bill;
    // Only the weeks from row 3 down are emptied; the headings above and the labels to the left
    // stay.
    for (int r = 3; r <= g.MaxRows(); ++r)
      for (int c = 5; c <= g.MaxCols(); ++c) g.SetText(c, r, "");
    // The titles stand in rows 4, 11, 18 and so on. The loop starts at the second table, 7 * 1 + 4
    // = 11, because the first one's item is the product itself, written next.
    for (int i = 1; i < problem_.PlanTableCount; ++i) g.SetText(3, 7 * i + 4, "");
    g.SetText(3, 4, problem_.ProductName);
    if (g.Enabled()) g.SetFocus();
    g.MakeActive(3, 4);
  }
  applyWorkControls();
}

void BomTutor::MoveUp() {
  if (CurrentStep() != 2 || stepSettled_) return;
  const EditReply reply = editor_.MoveUp();
  if (!reply.message.empty()) message(reply.message, forms::vbOKOnly | forms::vbInformation);
  redrawTree();
  applyWorkControls();
}

void BomTutor::MoveDown() {
  if (CurrentStep() != 2 || stepSettled_) return;
  // The distance grows with the screen and is cut to a whole number: a factor of 1.5 gives 5250.
  const EditReply reply = editor_.MoveDown(static_cast<int>(3500 * shell::state().YFactor));
  if (!reply.message.empty()) message(reply.message, forms::vbOKOnly | forms::vbInformation);
  redrawTree();
  applyWorkControls();
}

void BomTutor::SetCell(int col, int row, const std::string& text) {
  const int step = CurrentStep();
  forms::Spread& g = user_->bill;
  if ((step != 3 && step != 4) || stepSettled_ || !g.Visible()) return;
  if (col < 1 || row < 1 || col > g.MaxCols() || row > g.MaxRows()) return;
  // As the student does: a click in the grid makes the cell the active one,
  // then it takes the text.
  if (g.Enabled()) g.SetFocus();
  g.MakeActive(col, row);
  // In step 3 the item and both number columns take up to 7 characters, and locks are not
  // consulted.
  if (step == 3) {
    g.SetText(col, row, cellText(col == 1, 7, text));
    return;
  }
  // In step 4 the locks set by the plan layout decide. A locked cell becomes the active one but
  // keeps its text.
  if (g.IsLocked(col, row)) return;
  // Column 3 holds the item names, the weeks hold quantities: "1234567" typed into a week gives
  // "12345".
  g.SetText(col, row, cellText(col == 3, col == 3 ? 7 : 5, text));
}

std::vector<StudentBomRow> BomTutor::studentBill() const {
  std::vector<StudentBomRow> rows;
  const forms::Spread& g = user_->bill;
  // Blank rows are kept as empty strings, so a row's place in the list matches its place in the
  // grid.
  for (int r = 1; r <= problem_.RowCount(); ++r)
    rows.push_back({g.GetText(1, r), g.GetText(2, r), g.GetText(3, r)});
  return rows;
}

GridCells BomTutor::studentPlan() const {
  GridCells cells;
  const forms::Spread& g = user_->bill;
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c) {
      const std::string t = g.GetText(c, r);
      // Labels and headings are collected along with the answers, keyed by column and row. A blank
      // cell has no entry.
      if (!t.empty()) cells[{c, r}] = t;
    }
  return cells;
}

}  // namespace bomplanner::ui
