#pragma once
// What the network tutors' main windows (frmMDI) share: the MDI frame with
// the title picture, the tool bar (the calculator and its hidden help
// button, the question labels "Q", the step and the question, and the level
// panel that only the demonstration shows), the mode menus, and the wiring
// of the menus and buttons that every such program answers alike. Each
// program declares its own controls (their names and creation order are its
// own) and hands them here as parts; its own menu items and keys it adds
// itself.

#include <functional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "shell/forms/scoreboard.h"
#include "shell/session/session_commands.h"
#include "tutors/network/lib/session_kinds.h"

namespace network {

// What the main window asks of its program.
class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  virtual void StartDemonstration() = 0;
  // The Practice menu's levels 0 and 1 and the Certification menu.
  virtual shell::SessionCommands& SetCommands() = 0;
  virtual void Calculator() = 0;
  virtual void CalculatorHelp() = 0;
  virtual void PrintCertificate() = 0;
  virtual void ChooseSeries() = 0;
  virtual void About() = 0;
  // Whether the program may close (the Quit Module box).
  virtual bool ConfirmQuit() = 0;
  // The tutor's own item of Options (MainWindow's `Own`) chosen.
  virtual void OwnOption() {}
  // The Practice menu itself clicked (its levels have their own items).
  virtual void PracticeMenu() {}
  // The main window minimized.
  virtual void Minimized() {}
};

struct MainFrameParts {
  forms::MDIForm& window;
  forms::PictureBox& toolBar;  // Picture1
  forms::PictureBox& title;    // ProfPic
  forms::SSCommand& calculator;
  forms::SSCommand& calculatorHelp;
  forms::Label& question;         // lblQ0, the white box with the question
  forms::Label& q;                // lblQ1
  forms::Label& step;             // lblQ2
  forms::PictureBox& levelPanel;  // PicD
  forms::Label& level1;
  forms::Label& level2;
  forms::Menu& demo;
  forms::Menu& practice;
  forms::Menu& practice1;
  forms::Menu& practice2;
  forms::Menu& practiceTwin;  // the demonstration's Practice menu
  forms::Menu& certify;
  forms::Menu& options;
  forms::Menu& calculatorItem;
  forms::Menu& calculatorHelpItem;
  forms::Menu& print;
  forms::Menu& series;
  forms::Menu& about;
  forms::Menu& quit;
};

// Where a program's tool bar differs.
struct MainFrameLayout {
  const char* title;
  const char* stepCaption;                              // lblQ2 until a question is shown
  double questionWidth;                                 // lblQ0's width in twips
  double panelLeft, panelTop, panelWidth, panelHeight;  // PicD
  double levelWidth;                                    // the two level labels
  const char* level1Caption;
  const char* level2Caption;
  const char* practice1Caption;
  const char* practice2Caption;
  bool twinEnabled;  // the hidden Practice twin enabled at design
};

// The design of the frame, the tool bar and the mode menus. Options gets its
// caption only: the program puts its items under it. Calculator Help is
// hidden, and every top menu starts disabled.
void DesignMainFrame(const MainFrameParts& parts, const MainFrameLayout& layout);

// The backdrop, Quit Module on closing, and the clicks of the mode menus,
// the calculator items and buttons, Print Certificate, Certification Series,
// About Module and Quit.
void WireMainFrame(const MainFrameParts& parts, MainWindowHost& host);

// The Load of the frame: placed for the screen class, the title again, the
// system menu trimmed, the question in 9.75 points times the font factor.
void LoadMainFrame(const MainFrameParts& parts, const char* title);

// The level panel as the program has sized it, made to hold its two labels
// whole (the stand-in faces are wider than the ones its sizes were chosen
// for): each label at least as wide and as high as its caption needs, the
// lower one under the upper, the panel no smaller than both.
void FitLevelPanel(const MainFrameParts& parts);

// The question labels ("Q", the step and the question) shown or hidden.
void ShowQuestionLabels(const MainFrameParts& parts, bool on);

// The idle main window: the title (the system menu trimmed again when
// `trimMenu`), no question labels, the title picture.
void ShowIdleFrame(const MainFrameParts& parts, const char* title, bool trimMenu);

// The windows of a practice or certification as it begins.
struct SessionWindows {
  forms::Form& problem;
  forms::Form& status;  // the practice's status window
  forms::Form& work;
  forms::CommandButton& end;  // the Work Area's End button
};
struct SessionPlaces {
  double workLeft;        // the Work Area's left, in twips
  bool sideUnderProblem;  // the score board or status window under the
                          // problem window (else at the top it has)
  const shell::ScoreBoardLayout& board;
  shell::ScoreBoardCounts counts;  // the score board's load
};
// The top that sets `side` just under the problem window as the student
// sees them: the problem window's height for an MDI child, which counts from
// the client area as the problem window does; for an owned window, which
// counts from the screen, the problem window's lower edge there.
double TopUnderProblem(const forms::Form& problem, const forms::Form& side);
// The main window takes the mode's caption, the question labels and no title
// picture; the problem window stands at the top left with the score board
// (certification) or the status window (practice) at the left edge, and the
// Work Area at its place with "&End Certification" or "&End Practice".
void ShowSessionWindows(const MainFrameParts& parts, const std::string& caption, bool certification,
                        const SessionWindows& windows, const SessionPlaces& places);

// The windows follow the session's mode; `laidOut` is the mode they stand
// for. Outside a practice or certification the idle frame (the session's
// windows closed first if they stand); on a new practice or certification
// the windows closed and laid out anew by `layOut` (ShowSessionWindows with
// the program's places); nothing while the mode stays.
void FollowSessionMode(const MainFrameParts& parts, const char* title, bool trimMenu, Mode mode,
                       Mode& laidOut, const std::function<void()>& closeSessionWindows,
                       const std::function<void()>& layOut);

// The shell's scale factors as the last scaled form left them.
ScreenFactors ShellScreenFactors();

}  // namespace network
