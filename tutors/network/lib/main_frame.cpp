/*
 * Sets up the main window shared by the network tutors and switches it between idle and session,
 * working on controls that the program owns and passes by reference. DesignMainFrame gives the
 * controls their fixed look, WireMainFrame ties their events to the host, and LoadMainFrame places
 * the window and scales the question's font. FollowSessionMode then compares the session's mode
 * with the caller's `laidOut` and either shows the idle frame or has the session's windows closed
 * and laid out anew. Font and scale factors come from the shell's shared state at the time of the
 * call.
 */
#include "tutors/network/lib/main_frame.h"

#include <QPoint>
#include <QWidget>
#include <algorithm>

#include "platform/forms/app.h"
#include "shell/forms/main_window.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"

namespace network {

namespace {

// Containers nest here: the two level labels sit in the level panel, which sits in the tool bar
// beside the buttons and question labels.
void designToolBar(const MainFrameParts& p, const MainFrameLayout& l) {
  p.toolBar.Align(1);
  p.toolBar.BackColor(forms::QBColor(7));
  p.toolBar.BorderStyle(0);
  p.toolBar.Height(675);
  p.title.Align(1);
  p.title.BackColor(forms::vbWhite);
  p.title.BorderStyle(0);
  p.title.Height(5600);
  p.title.Visible(false);

  p.calculator.setContainer(&p.toolBar);
  p.calculator.Move(30, 30, 600, 600);
  p.calculator.Tag("Calculator");
  p.calculatorHelp.setContainer(&p.toolBar);
  p.calculatorHelp.Move(660, 30, 600, 600);
  p.calculatorHelp.Visible(false);

  const forms::Font labelFont{"MS Sans Serif", 9.75, true};
  struct Question {
    forms::Label& label;
    double left, width;
    const char* caption;
  };
  for (const Question& q :
       {Question{p.q, 1260, 420, "Q"}, Question{p.step, 1680, 1080, l.stepCaption},
        Question{p.question, 2790, l.questionWidth, ""}}) {
    q.label.setContainer(&p.toolBar);
    q.label.Move(q.left, 45, q.width, 600);
    q.label.font(labelFont);
    q.label.Caption(q.caption);
    q.label.BackStyle(0);
    q.label.Visible(false);
  }
  // These settings must follow the loop, which gives all three labels BackStyle 0; the question
  // label alone is turned into an opaque white box.
  p.question.BorderStyle(1);
  p.question.WordWrap(true);
  p.question.BackStyle(1);
  p.question.BackColor(forms::vbWhite);

  p.levelPanel.setContainer(&p.toolBar);
  p.levelPanel.Move(l.panelLeft, l.panelTop, l.panelWidth, l.panelHeight);
  p.levelPanel.BackColor(forms::QBColor(7));
  p.levelPanel.BorderStyle(0);
  p.levelPanel.Visible(false);
  p.level1.setContainer(&p.levelPanel);
  p.level1.Move(0, 0, l.levelWidth, 265);
  p.level1.Caption(l.level1Caption);
  p.level2.setContainer(&p.levelPanel);
  // The top of 265 equals the first label's height, so the two stack without a gap until
  // FitLevelPanel finds that a caption needs more.
  p.level2.Move(0, 265, l.levelWidth, 265);
  p.level2.Caption(l.level2Caption);
  for (forms::Label* label : {&p.level1, &p.level2}) {
    label->font(labelFont);
    label->BackStyle(0);
  }
}

}  // namespace

void DesignMainFrame(const MainFrameParts& p, const MainFrameLayout& l) {
  forms::MDIForm& w = p.window;
  w.Caption(l.title);
  w.WindowState(forms::vbMaximized);
  w.BackColor(forms::vbApplicationWorkspace);
  w.Move(0, 0, 9600, 7200);
  designToolBar(p, l);

  p.demo.Caption("&Demonstration");
  p.practice.Caption("&Practice");
  p.practice1.setParentMenu(&p.practice);
  p.practice1.Caption(l.practice1Caption);
  p.practice1.Shortcut("F1");
  p.practice2.setParentMenu(&p.practice);
  p.practice2.Caption(l.practice2Caption);
  p.practice2.Shortcut("F2");
  p.practiceTwin.Caption("&Practice");
  p.practiceTwin.Visible(false);
  p.practiceTwin.Enabled(l.twinEnabled);
  p.certify.Caption("&Certification");
  p.options.Caption("&Options");
  p.calculatorHelpItem.Visible(false);
  p.quit.Caption("&Quit");
  // Enabling these is left to the program. The Practice twin is not in the list because the layout
  // decides its state.
  for (forms::Menu* m : {&p.demo, &p.practice, &p.certify, &p.options, &p.quit}) m->Enabled(false);
}

// The handlers capture the host and the window by reference, so both must live as long as the
// controls can raise events.
void WireMainFrame(const MainFrameParts& p, MainWindowHost& host) {
  forms::MDIForm& w = p.window;
  shell::FollowBackdrop(w);
  // Setting `cancel` to 1 refuses the unload; leaving it untouched lets the window close.
  w.onQueryUnload = [&host](int& cancel, int /*mode*/) {
    if (!host.ConfirmQuit()) cancel = 1;
  };
  p.demo.onClick = [&host] { host.StartDemonstration(); };
  p.practice1.onClick = [&host] { host.SetCommands().StartPractice(0); };
  p.practice2.onClick = [&host] { host.SetCommands().StartPractice(1); };
  p.certify.onClick = [&host] { host.SetCommands().StartCertification(); };
  p.calculatorItem.onClick = [&host] { host.Calculator(); };
  p.calculatorHelpItem.onClick = [&host] { host.CalculatorHelp(); };
  p.print.onClick = [&host] { host.PrintCertificate(); };
  p.series.onClick = [&host] { host.ChooseSeries(); };
  p.about.onClick = [&host] { host.About(); };
  // Quit only unloads the window; asking ConfirmQuit here as well would put the question in two
  // places, since onQueryUnload already asks it.
  p.quit.onClick = [&w] { w.Unload(); };
  p.calculator.onClick = [&host] { host.Calculator(); };
  p.calculatorHelp.onClick = [&host] { host.CalculatorHelp(); };
}

void LoadMainFrame(const MainFrameParts& p, const char* title) {
  shell::PlaceMainWindow(p.window);
  p.window.Caption(title);
  shell::TrimSystemMenu(p.window);
  // Replaces the design's fixed 9.75, so a change of FontFactor shows only when this is set again:
  // a factor of 1.2 gives 11.7.
  p.question.FontSize(9.75f * shell::state().FontFactor);
}

namespace {

// Widens and heightens `label` to what its caption needs, where it is smaller.
void fitToCaption(forms::Label& label) {
  // Position and size are read first because AutoSize may change them. It is switched off again
  // before the Move, so that the chosen size stays. A label 1000 wide whose caption needs 1300
  // becomes 1300; one that needs 800 stays 1000.
  const double left = label.Left(), top = label.Top();
  const double width = label.Width(), height = label.Height();
  label.AutoSize(true);
  const double needWidth = label.Width(), needHeight = label.Height();
  label.AutoSize(false);
  label.Move(left, top, std::max(width, needWidth), std::max(height, needHeight));
}

}  // namespace

void FitLevelPanel(const MainFrameParts& p) {
  fitToCaption(p.level1);
  fitToCaption(p.level2);
  const double upperEnd = p.level1.Top() + p.level1.Height();
  // The lower label moves only when the upper one has grown into it: if the first goes from 265 to
  // 300 high, the second moves from 265 to 300.
  if (p.level2.Top() < upperEnd) p.level2.Top(upperEnd);
  const double width = std::max({p.levelPanel.ScaleWidth(), p.level1.Width(), p.level2.Width()});
  // Measured after the lower label has moved, since its end decides the height. A panel 600 high
  // with 570 inside that needs 630 becomes 600 + 630 - 570 = 660.
  const double height = std::max(p.levelPanel.ScaleHeight(), p.level2.Top() + p.level2.Height());
  // The panel's border, if it has one, stays outside what its labels take.
  p.levelPanel.Move(p.levelPanel.Left(), p.levelPanel.Top(),
                    p.levelPanel.Width() + width - p.levelPanel.ScaleWidth(),
                    p.levelPanel.Height() + height - p.levelPanel.ScaleHeight());
}

void ShowQuestionLabels(const MainFrameParts& p, bool on) {
  p.question.Visible(on);
  p.q.Visible(on);
  p.step.Visible(on);
}

// Leaves session windows alone; FollowSessionMode has them closed before it comes here.
void ShowIdleFrame(const MainFrameParts& p, const char* title, bool trimMenu) {
  p.window.Caption(title);
  if (trimMenu) shell::TrimSystemMenu(p.window);
  ShowQuestionLabels(p, false);
  p.title.Visible(true);
}

double TopUnderProblem(const forms::Form& problem, const forms::Form& side) {
  const QWidget* frame = problem.frame();
  // An MDI child uses the plain height, and so does a problem window without a frame widget, which
  // has no place on the screen to map. Otherwise pixels are turned into twips: an edge at pixel
  // 400 with 15 twips per pixel gives 6000.
  if (side.MDIChild() || frame == nullptr) return problem.Height();
  // The problem window's lower edge on the screen, with the main window's
  // menu and tool bar above it.
  return frame->mapToGlobal(QPoint(0, frame->height())).y() * forms::twipsPerPixelY();
}

void ShowSessionWindows(const MainFrameParts& p, const std::string& caption, bool certification,
                        const SessionWindows& w, const SessionPlaces& places) {
  p.window.Caption(caption);
  shell::TrimSystemMenu(p.window);
  p.title.Visible(false);
  ShowQuestionLabels(p, true);
  // The problem window is loaded, placed and shown before the side window, because TopUnderProblem
  // measures its height or its edge on the screen.
  w.problem.Load();
  w.problem.Move(0, 0);
  w.problem.Show();
  // The score board is one of the session's MDI children, as the answer
  // window is: the answer, given the focus, stands over it.
  forms::Form& side =
      certification ? shell::LoadScoreBoard(places.board, places.counts, true) : w.status;
  // The score board comes from LoadScoreBoard, so only the status window needs its Load here; a
  // certification does not touch the status window.
  if (!certification) side.Load();
  side.Move(0, places.sideUnderProblem ? TopUnderProblem(w.problem, side) : side.Top());
  side.Show();
  w.work.Load();
  w.work.Move(places.workLeft, 0);
  // Set between Load and Show, so the button carries the right words when the Work Area appears.
  w.end.Caption(certification ? "&End Certification" : "&End Practice");
  w.work.Show();
}

// The caller keeps `laidOut` between calls, and this function writes it only when a session is
// laid out.
void FollowSessionMode(const MainFrameParts& parts, const char* title, bool trimMenu, Mode mode,
                       Mode& laidOut, const std::function<void()>& closeSessionWindows,
                       const std::function<void()>& layOut) {
  if (!InSession(mode)) {
    // `laidOut` is not changed on this path, so the closing callback has to set it to Idle;
    // otherwise the next idle call closes again and a new session of the same mode is taken as
    // already standing.
    if (laidOut != Mode::Idle) closeSessionWindows();
    ShowIdleFrame(parts, title, trimMenu);
    return;
  }
  if (laidOut == mode) return;
  // Runs even when coming from Idle, so the callback must cope with no windows standing. A change
  // from practice to certification passes here too.
  closeSessionWindows();
  // Recorded after closing, so that a reset by the callback cannot overwrite it, and before
  // layOut, so that a nested call with the same mode returns at once.
  laidOut = mode;
  layOut();
}

// Returns a copy, so factors kept by a caller do not follow later changes in the shell.
ScreenFactors ShellScreenFactors() {
  const shell::ShellState& s = shell::state();
  return {s.XFactor, s.YFactor, s.FontFactor};
}

}  // namespace network
