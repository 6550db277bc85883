#pragma once
// The small windows around the Work Area: the Problem Description (the story
// and the table the student reads), the Status window (level, question,
// step), the step-1 answer window with the correct network, the previous
// answers and the SELECT question of step 1.

#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "tutors/network/lib/side_window_parts.h"

namespace pathanalysis::ui {

using TableRows = network::TableRows;

// Fills a grid with rows whose first row is the heading row.
inline void FillGrid(forms::Spread& grid, const TableRows& rows) {
  network::FillTableGrid(grid, rows);
}

class ProblemWindow : public forms::Form {
 public:
  ProblemWindow();
  forms::Label lblProblem{*this, "lblProblem"};
  forms::Spread sp{*this, "sp"};

  // The story over the table of the step (the heading row first).
  void ShowProblem(const std::string& text, double labelHeight, const TableRows& rows);

 protected:
  void design() override;

 private:
  // Sizes the table below the story: whole columns, whole rows, all of them
  // where the window has room.
  void LayOutTable();
};

class StatusWindow : public forms::Form {
 public:
  StatusWindow();
  forms::Label headLevel{*this, "Label1_11"};
  forms::Label headQuestion{*this, "Label1_1"};
  forms::Label headStep{*this, "Label1_2"};
  forms::Label level{*this, "lblSt_0"};
  forms::Label step{*this, "lblSt_1"};
  forms::Label question{*this, "lblSt_2"};

  // In the demonstration: disabled, cyan, level A, question 1 of 3, step 1 of 5.
  void DemonstrationLook();

 protected:
  void design() override;
};

class AnswerWindow : public forms::Form {
 public:
  AnswerWindow();
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::Label Label1{*this, "Label1"};

  // The window's width for a network whose last node lies at `lastX` pixels.
  void FitTo(int lastX, int nodeCount);

 protected:
  void design() override;
};

class PreviousAnswersWindow : public forms::Form {
 public:
  PreviousAnswersWindow();
  forms::Spread sp{*this, "sp"};
  forms::CommandButton cmdclose{*this, "cmdclose"};

  void ShowRows(const TableRows& rows);

 protected:
  void design() override;
};

// "SELECT": which of two activities the click means.
class SelectWindow : public forms::Form {
 public:
  SelectWindow();
  forms::Label Label1{*this, "Label1"};
  forms::OptionButton opt0{*this, "opt_0"};
  forms::OptionButton opt1{*this, "opt_1"};
  forms::CommandButton cmdclose{*this, "cmdclose"};

  std::string picked;  // the caption of the option clicked, "" before

 protected:
  void design() override;
};

}  // namespace pathanalysis::ui
