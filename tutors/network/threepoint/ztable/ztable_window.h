#pragma once
// frmTable: the cumulative z table (z 0.0 to 3.9 by rows, the second decimal
// by columns). A click on a cell shades that area under the normal curve
// above the grid; Test Yourself asks for a table value and judges the click
// by its value; Help turns the window into a page on reading the table; Copy
// puts the last clicked value on the clipboard. Hidden, never unloaded, when
// closed, so it keeps its state until the next opening.

#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/language/random.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/ztable/ztable_quiz.h"

namespace threepoint::ui {

// The teal of the highlighted cell and of the help page's marks.
inline constexpr forms::Color kTableTeal = forms::RGB(0, 128, 128);

class ZTableWindow : public forms::Form {
 public:
  explicit ZTableWindow(forms::RandomSource& random);

  forms::Spread Spread1{*this, "Spread1"};
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label Label1{*this, "Label1"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::Menu mnuHelp{*this, "mnuHelp"};
  forms::Menu medit{*this, "medit"};
  forms::Menu mcopy{*this, "mcopy"};
  forms::Menu mnuClose{*this, "mnuClose"};

  // Writes the table's cells into the grid (the refilled rows and the stored
  // ones) and readies the window for the showing that follows: the grid
  // placed and scrolled home, the start curve, cell (1, 1) highlighted.
  void ShowTable(const CumulativeTable& table);
  // A click on a cell (columns and rows from 1; 0 is a heading).
  void ClickCell(int column, int row);
  void TestYourself();  // Command2: "&Test Yourself" or "Close &Test"
  void ClickQuizBox();  // Picture1 or Label1
  void Help();          // "&Help", and the way back from the help page
  void Copy();
  void Close();

  bool testActive() const { return testActive_; }
  float questionZ() const { return question_.z; }
  const ztable::TableQuestion& question() const { return question_; }
  ztable::Cell highlighted() const { return {highlightRow_, highlightCol_}; }
  const std::string& highlightText() const { return highlightText_; }
  bool onHelpPage() const { return Caption() == "Help"; }

 protected:
  void design() override;

 private:
  void loaded();
  void activate();
  void resized();
  void drawCurve(float z, const std::string& middleLabel);
  void clearCurveArea();
  void colourCell(int column, int row, bool highlighted);
  void closeQuiz();
  void askTableQuestion();
  void drawTableHelpPage();
  void backFromHelp();
  void recordJudged(const ztable::Cell& clicked, bool right, const std::string& message);

  forms::RandomSource& random_;
  CumulativeTable table_;
  bool testActive_ = false;
  ztable::TableQuestion question_;
  int highlightRow_ = 0, highlightCol_ = 0;
  std::string highlightText_;
};

}  // namespace threepoint::ui
