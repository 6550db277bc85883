#pragma once
// The network tutors' main window (frmMDI) as one form: the frame of
// main_frame.h (the title picture, the tool bar with the calculator and the
// question labels, the level panel the demonstration shows, the mode menus
// and Options) with its wiring, Ctrl+H for the hidden Calculator Help item,
// and one item of the tutor's own in Options. A tutor gives its design as
// data: its tool bar's layout, the names its controls go by where they
// differ from tutor to tutor, the order they are made in (which is the
// order they stack and are listed in), and its own item.

#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "tutors/network/lib/main_frame.h"

class QShortcut;

namespace network {

// The tutor's own item of the Options menu, which runs the host's
// OwnOption().
struct OwnOption {
  const char* name;
  const char* caption;
  bool first;              // at the top of Options (else right after Calculator Help)
  const char* menuKeys;    // the item's shortcut ("" none)
  const char* windowKeys;  // a key the window gives the item, which runs it while
                           // Options and the item are enabled ("" none)
  bool hidden;             // hidden and disabled at design
  bool disabledOnLoad;     // disabled again each time the window loads
};

// Where one tutor's main window differs from another's.
struct MainWindowDesign {
  MainFrameLayout layout;
  const char* calculator;  // the tool bar's calculator button and its hidden help button
  const char* calculatorHelp;
  const char* level1;  // the level panel's two labels
  const char* level2;
  bool panelBeforeQuestion;  // the level panel made before the question labels
  const char* practiceTwin;  // the demonstration's Practice menu
  bool twinBeforePractice;   // made right after Demonstration (else after the levels)
  const char* series;        // Certification Series
  OwnOption own;
};

class MainWindow : public forms::MDIForm {
  struct Made;                  // the controls, made in the design's order
  std::unique_ptr<Made> made_;  // first, so the references below bind to them

 public:
  MainWindow(MainWindowHost& host, const MainWindowDesign& design);
  ~MainWindow() override;

  forms::PictureBox& Picture1;  // the tool bar
  forms::PictureBox& ProfPic;   // the title picture
  forms::SSCommand& Calculator;
  forms::SSCommand& CalculatorHelp;
  forms::Label& lblQ0;  // the question, "Q" and the step
  forms::Label& lblQ1;
  forms::Label& lblQ2;
  forms::PictureBox& PicD;  // the level panel
  forms::Label& lbld0;
  forms::Label& lbld1;

  forms::Menu& mDemo;
  forms::Menu& mPractice;
  forms::Menu& mPrac1;
  forms::Menu& mPrac2;
  forms::Menu& PracticeTwin;
  forms::Menu& mCertify;
  forms::Menu& mOptions;
  forms::Menu& Own;  // the tutor's own item
  forms::Menu& mCalc;
  forms::Menu& mCalcHelp;
  forms::Menu& mSep1;
  forms::Menu& mPrint;
  forms::Menu& Series;
  forms::Menu& mSep2;
  forms::Menu& mABout;
  forms::Menu& mQuit;

  void ShowQuestionLabels(bool on);
  // The controls the family's frame code works on.
  MainFrameParts Parts();

 protected:
  void design() override;

 private:
  void loaded();
  MainWindowHost& host_;
  MainWindowDesign design_;
  QShortcut* calcHelpKey_ = nullptr;
  QShortcut* ownKey_ = nullptr;
};

}  // namespace network
