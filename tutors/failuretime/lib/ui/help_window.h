#pragma once
// frmHelp, "Help": how to round and enter an answer, opened modally by the
// Answer window's Help button.

#include <array>
#include <functional>
#include <initializer_list>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"

namespace failuretime::ui {

class HelpWindow;

// A tutor's own page of the Help window, in place of the template's.
class AnswerHelpPage {
 public:
  virtual ~AnswerHelpPage() = default;
  virtual void Draw(HelpWindow& window) const = 0;
};

// One rule of the page's "Rounding Answers" block: answers of a kind are
// rounded to at least so many places, the kind and the places in its colour.
struct RoundingRule {
  const char* number;
  const char* kind;
  const char* digit;
  forms::Color colour;
};

class HelpWindow : public forms::Form {
 public:
  HelpWindow();

  forms::PictureBox Picture1{*this, "Picture1"};  // the table button
  // The buttons of a tutor with three tables (tables 2 and 3), which its own page shows.
  std::array<forms::PictureBox, 2> moreTables{forms::PictureBox{*this, "Picture1", 1},
                                              forms::PictureBox{*this, "Picture1", 2}};
  forms::Menu mnuClose{*this, "mnuClose"};

  // The table button's action; unset, the button and its lines are left out.
  std::function<void()> onTable;
  // A button of moreTables: its table (2 or 3).
  std::function<void(int which)> onMoreTable;
  // The tutor's own page; unset, the template's page.
  const AnswerHelpPage* page = nullptr;

  // Sizes and places the window and draws its page (its activation).
  void Arrange();
  // Draws the page (ShowAnswerHelpPage).
  void ShowAnswerHelpPage();
  // The "Rounding Answers" block and the note on units, from the fifth
  // column (`column` wide); `gapAfterHeading` leaves a line below the
  // heading. The note's sentence is printed in the lines given.
  void PrintRoundingRules(double column, std::initializer_list<RoundingRule> rules,
                          bool gapAfterHeading, std::initializer_list<const char*> note);

 protected:
  void design() override;

 private:
  bool arranged_ = false;
};

}  // namespace failuretime::ui
