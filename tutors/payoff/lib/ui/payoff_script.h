#pragma once
// The window script verbs every tutor of the family has (MARLOWICK_SCRIPT),
// besides the ones every tutor has (practice, certification, submit, end,
// quit), which it wires to the frame's menus and the answer window:
//
//   cell COL ROW TEXT   TEXT into a cell of the answer grid (an editable one)
//   answer TEXT         TEXT typed into the answer box through its character rules
//   clearanswer         empties the answer box
//   tryagain            the wrong-answer box's first button
//   view                its second button ("Display Hint", "Display Solution")
//   right               the open step answered as the tutor's check has it

#include <functional>
#include <string>

#include "platform/gui/script.h"
#include "tutors/payoff/lib/ui/payoff_frame.h"

namespace payoff::ui {

struct AnswerVerbs {
  // Types the text into the answer box key by key through its rules.
  std::function<void(const std::string&)> typeAnswer;
  // Puts the text into the answer grid's cell (column, row) when it can be edited.
  std::function<void(int, int, const std::string&)> setAnswerCell;
  // Answers the open step with the values its check compares against: the
  // cells or the box filled for `submit` to hand in, a choice made.
  std::function<void()> answerRight;
};

void AddPayoffVerbs(platform::gui::Script& script, PayoffFrame& frame, const AnswerVerbs& verbs);

}  // namespace payoff::ui
