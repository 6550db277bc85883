#pragma once
// parentqty: the template's main window (an MDI form), maximised, with the
// toolbar (calculator, z table, mean tool, data chart, and the problem, step
// and strike frames), the backdrop picture shown while no mode runs, and the
// menus of the modes and options.

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"

namespace controlchart::ui {

class ChartTutor;

class MainWindow : public forms::MDIForm {
 public:
  explicit MainWindow(ChartTutor& app);

  forms::PictureBox Picture2{*this, "Picture2"};  // the backdrop, aligned to the bottom
  forms::PictureBox Picture1{*this, "Picture1"};  // the toolbar, aligned to the top
  forms::SSCommand calculator{*this, "calculator"};
  forms::SSCommand calcHelpButn{*this, "calcHelpButn"};
  forms::SSCommand Command3D1{*this, "Command3D1"};  // z table
  forms::SSCommand Command3D2{*this, "Command3D2"};  // mean tool
  forms::SSCommand Command3D3{*this, "Command3D3"};  // data chart
  forms::SSFrame questnumber{*this, "questnumber"};
  forms::Label problem{*this, "problem"};
  forms::Label lblproblem{*this, "lblproblem"};
  forms::SSFrame step{*this, "step"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Label2{*this, "Label2"};
  forms::SSFrame Score{*this, "Score"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label5{*this, "Label5"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label6{*this, "Label6"};

  forms::Menu mnudemo{*this, "mnudemo"};
  forms::Menu mnupract{*this, "mnupract"};
  forms::Menu mnucertify{*this, "mnucertify"};
  forms::Menu mnuopt{*this, "mnuopt"};
  forms::Menu mnucalc{*this, "mnucalc"};
  forms::Menu mnusep1{*this, "mnusep1"};
  forms::Menu mnuresize{*this, "mnuresize"};
  forms::Menu mnufacts{*this, "mnufacts"};
  forms::Menu mnumean{*this, "mnumean"};
  forms::Menu mnusep2{*this, "mnusep2"};
  forms::Menu mnuprint{*this, "mnuprint"};
  forms::Menu mnucertseries{*this, "mnucertseries"};
  forms::Menu mnusep3{*this, "mnusep3"};
  forms::Menu mnuabout{*this, "mnuabout"};
  forms::Menu mnutoolbar{*this, "mnutoolbar"};  // hidden; checked while the toolbar shows
  forms::Menu mnuquit{*this, "mnuquit"};

  // The picture files now on the mean-tool and data buttons.
  std::string toolPicture, dataButtonPicture;

 protected:
  void design() override;

 private:
  void loaded();
  ChartTutor& app_;
};

}  // namespace controlchart::ui
