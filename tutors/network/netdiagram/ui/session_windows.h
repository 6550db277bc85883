#pragma once
// The windows of a session around the Work Area: the Problem Description
// (the story and the precedence table), the Status window (level, question,
// step), the answer window (the model network of step 1 or the critical path
// of step 2), the student's precedence table "SPT" that follows the drawing,
// the Tutor window's "Table of given information", and the score board's
// layout.

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/threed.h"
#include "shell/forms/scoreboard.h"
#include "tutors/network/lib/side_window_parts.h"

namespace netdiagram::ui {

using TableRows = network::TableRows;

class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Label lblProblem{*this, "lblProblem"};
  forms::Spread Grid1{*this, "Grid1"};

  void ShowProblem(const std::string& text, const TableRows& rows);

 protected:
  void design() override;
};

class StatusWindow : public forms::Form {
 public:
  StatusWindow();
  forms::Label headLevel{*this, "Label1_0"};
  forms::Label headQuestion{*this, "Label1_1"};
  forms::Label headStep{*this, "Label1_2"};
  forms::Label level{*this, "lblSt_0"};
  forms::Label question{*this, "lblSt_1"};
  forms::Label step{*this, "lblSt_2"};

 protected:
  void design() override;
};

class AnswerWindow : public forms::Form {
 public:
  AnswerWindow();
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::Label Label1{*this, "Label1"};

  // The width for the problem's last node at `problemLastX` pixels and the
  // drawing's rightmost node at `drawingMaxX` (0 without a drawing).
  void FitTo(int problemLastX, int drawingMaxX);

 protected:
  void design() override;
};

// "SPT": the student's precedence table, two columns (activity, the
// activities it precedes) rebuilt from the drawing; its Options menu keeps
// it on top of other windows. The demonstration's twin (frmSpt1) is a
// disabled child window of the main window without the menu, loaded out of
// sight.
class StudentTableWindow : public forms::Form {
 public:
  explicit StudentTableWindow(const char* name, bool demonstrationTwin = false);
  forms::Spread spd1{*this, "spd1"};
  forms::Menu mOptions{*this, "mOptions"};
  forms::Menu mTop{*this, "mTop"};

  // The rows of the drawing's table in a grid of `rowCount` rows (the
  // problem's lettered activities), locked.
  void ShowRows(const std::vector<std::pair<std::string, std::string>>& rows, int rowCount);
  // The first row of an activity letter (case-blind) gets a dark red
  // background in both columns, until the rows are shown again.
  void MarkRow(const std::string& letter);
  // The grid's cells as text, heading row first.
  std::vector<std::vector<std::string>> Cells() const;

 protected:
  void design() override;

 private:
  void placeAtScreenCorner();
  bool twin_ = false;
};

// "Help": what each drawing tool does, one text a tool button.
class ToolHelpWindow : public forms::Form {
 public:
  ToolHelpWindow();
  forms::Label hlpHdg{*this, "hlpHdg"};
  forms::Label hlpLbl{*this, "hlpLbl"};
  // tool1(0) to tool1(5): Select, Move, Circle, Line, Erase, Undo.
  forms::ControlArray<forms::SSRibbon> tool1{*this, "tool1"};
  forms::Line Line1{*this, "Line1"};
  forms::Menu mClose{*this, "mClose"};

  // The text of tool button i (0 Select, 1 Move, 2 Circle, 3 Line, 4 Erase, 5 Undo).
  static std::string ToolText(int i);
  void ShowTool(int i);

 protected:
  void design() override;
};

// "Table of given information": the lecture example's precedence table.
class TableWindow : public forms::Form {
 public:
  TableWindow();
  forms::CommandButton Command1{*this, "Command1"};

  // The lines printed each time the window becomes active.
  static std::vector<std::string> PrintedLines();

 protected:
  void design() override;
};

// The score board's own layout: 3585 x 705 twips at design, loaded at left
// 30000 (4700 in the demonstration), 3780 x 1095.
const shell::ScoreBoardLayout& NetdScoreBoardLayout();

}  // namespace netdiagram::ui
