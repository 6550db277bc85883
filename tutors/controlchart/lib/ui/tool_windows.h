#pragma once
// The small windows around the answer window: Average (the mean tool's
// result, with Copy), frmdata "Data" (the chart as far as the student has
// got and the answers so far) and help "Help" (three pages on the mean tool,
// copying the data to a spreadsheet and rounding). None has a control box:
// the window manager's close goes to its own Close.

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/threed.h"
#include "tutors/controlchart/lib/ui/chart_surface.h"

namespace controlchart::ui {

class ChartTutor;

class AverageWindow : public forms::Form {
 public:
  explicit AverageWindow(ChartTutor& app);

  forms::Menu mnuedit{*this, "mnuedit"};
  forms::Menu mnucopy{*this, "mnucopy"};
  forms::Menu mnuclose{*this, "mnuclose"};
  forms::SSCommand Command3D1{*this, "Command3D1"};
  forms::CommandButton Command1{*this, "Command1"};

  // Prints the mean tool's result and its note.
  void ShowResult(Single value);

 protected:
  void design() override;

 private:
  ChartTutor& app_;
};

class DataWindow : public forms::Form {
 public:
  explicit DataWindow(ChartTutor& app);

  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  forms::ControlArray<forms::Line> line8{*this, "line8"};
  forms::ControlArray<forms::Label> CenterLine{*this, "CenterLine"};
  forms::Line Line3{*this, "Line3"};
  forms::Line Line4{*this, "Line4"};
  forms::Line Line5{*this, "Line5"};
  forms::Line Line6{*this, "Line6"};
  forms::Menu mnuclose{*this, "mnuclose"};

  ChartSurface Chart();

 protected:
  void design() override;

 private:
  void loaded();
  void drawAnswers();
  ChartTutor& app_;
};

class HelpWindow : public forms::Form {
 public:
  explicit HelpWindow(ChartTutor& app);

  forms::CommandButton PrevPage{*this, "PrevPage"};
  forms::CommandButton NextPage{*this, "NextPage"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::Menu mnuclose{*this, "mnuclose"};

  int page = 1;
  void ShowPage(int number);

 protected:
  void design() override;

 private:
  ChartTutor& app_;
};

}  // namespace controlchart::ui
