#pragma once
// What the frames of the two decision-tree lessons share on the lesson shell:
// the lesson mode, the main window with its scroll bars and the tree, the
// button strip and the problem box, the drawing objects, the scroll
// commands, the panels' placement helpers and the boxes of a check.

#include <initializer_list>
#include <string>

#include "lessons/decisiontree/lib/frame/shell_ledger.h"
#include "lessons/decisiontree/lib/tree_layout.h"
#include "lessons/decisiontree/lib/tree_painter.h"
#include "lessons/lib/lesson_program.h"

namespace decisiontree {

// Commands of the panels and the session flow.
enum Command : int {
  kProblemBoxOk = 1,
  kCancelSession = 2,
  kHelpCommand = 9,
  kCalculatorCommand = 131,
  kPrintCertificate = 135,
  kProblemCommand = 1650,
  kHintCommand = 1660,
  kEvaluate = 1689,
  kSessionClosed = 1702,
  kNextProblem = 1703,
  kProblemFinished = 1704,
  kFinishedBoxClosed = 1705,
  kScrollRight = 3331,
  kScrollLeft = 3332,
  kScrollUp = 3333,
  kScrollDown = 3334,
  kScrollPageDown = 3335,
  kScrollPageUp = 3336,
  kScrollHome = 3337,
  kScrollEnd = 3338,
  kPanelSize = 77,
  kPanelRefresh = 2222,
};

inline constexpr int kPracticeMode = 170;
inline constexpr int kCertificationMode = 171;

class TreeFrame : public lessons::LessonProgram {
 public:
  explicit TreeFrame(int lessonMode);

  const int LessonMode;  // 1 building, 2 solving
  ShellLedger ledgerServices;
  TreeView view;
  TreePens pens;
  NodeRectTable NodeRects;
  NameSpotTable NameSpots;  // where the branch names are written now
  bool TreeShown = false;
  win32::HWND buttonStrip = nullptr;
  win32::HWND problemBox = nullptr;
  win32::HWND yesNoPanel = nullptr;
  win32::HWND finishedBox = nullptr;  // the box that ends a problem
  win32::HWND activePanel = nullptr;
  bool explanationOpen = false;  // the explanation box is up

  // The tree on screen and its names.
  virtual const Tree& ShownTree() const = 0;
  virtual const BranchNameTable& ShownNames() const = 0;
  virtual int ShownSelection() const = 0;

  win32::LRESULT WindowProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam) override;
  void PaintLesson(win32::HDC dc) override;
  void DestroyLessonWindows() override;
  bool RouteMessage(win32::MSG& msg) override;

  // The shell's resources, the shared dialogs, the lesson's dialogs and its
  // string table.
  void AddTreeResources(win32::HINSTANCE instance, const char* dialogs);
  // The drawing objects, the strip with the lesson's procedure (at
  // `stripLeft`, or at the right of the screen for -1), the problem box and
  // the yes/no panel, created over the main window; no scroll bars.
  void CreateFrameWindows(int stripLeft, win32::DLGPROC stripProc, win32::DLGPROC yesNoProc);
  // Destroys the windows that are there and forgets them.
  static void DestroyWindows(std::initializer_list<win32::HWND*> windows);
  // The start of a session after the lesson has set its title and its own
  // counts: the mode, the problem, strike and quit counts, the menu greyed
  // but for Options and Help, and the status in a certification.
  void BeginSession(int command);
  // The session closed: the strip, the problem box, `panels` and the
  // finished box off the screen, no tree, the menu items 0 to
  // `lastMenuItem` back, the lesson's title, `idleMode` and the picture.
  void CloseFrameSession(std::initializer_list<win32::HWND> panels, int idleMode, int lastMenuItem);
  // The modeless box `name` that ends a practice problem (made anew),
  // centred; any command (its OK, Escape) hides it and sends
  // kFinishedBoxClosed.
  void ShowFinishedBox(const char* name);
  // The problem box's Ok and the panels' Problem: true when `command` is one
  // of them (and done).
  bool ProblemBoxCommand(int command);
  // The script verbs both lessons share: problemok, the problem box's Ok
  // while it is shown; finished, the finished box's OK while it is shown.
  void AddFrameScriptVerbs(platform::gui::Script& script);
  // Fills the problem box with the problem's text and writes the `shown` record.
  void ShowProblemText(const std::string& text, int problemNumber);
  // Hides the active panel (or the strip) and shows the problem box.
  void ShowProblemBox();
  // Hides the problem box and shows the active panel, or the strip.
  void HideProblemBox();
  // Whether a window captioned "Problem Box" is on the screen: the problem box
  // or the explanation box, which carries the same caption. The problem box
  // is made once and only hidden, so a look-up of the caption alone would
  // find it even while it is off the screen.
  bool ProblemBoxShown() const;
  void ShowStrip();
  void HideAllPanels();
  // Scrolls from a scroll-bar code (SB_...) or a key command.
  void Scroll(bool vertical, int code, int thumb);
  bool ScrollCommand(int command);
  // The client size of the main window into the view.
  void SyncView();
  // Scroll ranges 0 to 0 (bars hidden) while no tree is shown.
  void HideScrollBars();
  // The status line in the menu.
  void SetStatus(const std::string& text);
  // Modal boxes of a check.
  void ShowExplanation(const std::string& text);
  // The try-again box: true for Try Again, false for Solution.
  bool AskTryAgain();
  // "Are you sure you want to exit ... Mode?"; true on Yes.
  bool ConfirmEnd();
  // Writes a `judged` record.
  void Judge(const std::string& question, const std::string& typed, bool right,
             const std::string& message, int problem, int step);

  bool InSession() const { return state.mode == kPracticeMode || state.mode == kCertificationMode; }
  bool Certifying() const { return state.mode == kCertificationMode; }
};

TreeFrame* currentTreeFrame();

// Posts a command (with its argument) to the lesson's main window.
void PostToFrame(int command, win32::LPARAM argument = 0);

// What a lesson lets into its number fields: true passes the typed character
// to the field; a refusal shows the lesson's own box, if any, itself.
using FieldKeyFilter = bool (*)(win32::HWND edit, win32::WPARAM key);

// Makes the field 1680 of a panel one of the lesson's number fields: typed
// characters go through `filter`, and Ctrl with the arrow, page, home and end
// keys scrolls the tree. A panel without the field is left alone.
void SubclassNumberField(win32::HWND panel, FieldKeyFilter filter);

// The plain boxes of these lessons: centred over the main window, ended by
// any command.
win32::INT_PTR About2(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                      win32::LPARAM lParam);

// The resource text of the dialogs both lessons share.
extern const char* const kSharedDialogs;

}  // namespace decisiontree
