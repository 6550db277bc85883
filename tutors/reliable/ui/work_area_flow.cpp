// The work area's part of the tutor: a level-C or certification problem on
// the problem window, the drawing step with its tools, the later steps'
// answers, and the counters of the mode.
#include <QApplication>

#include "platform/base/transcript.h"
#include "platform/forms/dialogs.h"
#include "shell/forms/scoreboard.h"
#include "shell/pages/label_fit.h"
#include "shell/frame/state.h"
#include "tutors/reliable/ui/paint_kit.h"
#include "tutors/reliable/ui/reliable_app.h"
#include "tutors/reliable/ui/windows.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

// Puts the work area and the Tools menu back to the start of a drawing step. The Submit caption
// must already read "&Submit Answer" when this runs, because refreshTools at the end tests it.
void ReliableTutor::prepareWorkArea() {
  WorkArea& w = *work_;
  MainWindow& m = *main_;
  m.mnuTools.Enabled(true);
  w.Picture1.Enabled(true);
  w.cmdHelp.Enabled(true);
  w.Label1.Visible(false);
  w.Label2.Visible(false);
  w.Label3.Visible(false);
  w.txtAns.Visible(false);
  // The menu caption names what the next click will do, so "Hide A&xes" means the axes are showing
  // now.
  w.axesShown = m.mnuAxes.Caption() == "Hide A&xes";
  editor_.Reset();
  // Marks the button values written below as set by the program, not by a click.
  settingTools_ = true;
  for (int i = 0; i < 8; ++i) {
    w.DrawTool[i].Value(false);
    m.mnuTool[i].Checked(false);
  }
  settingTools_ = false;
  if (correct_->IsLoaded()) correct_->Unload();
  refreshDrawing();
  refreshTools();
}

// Certification shows its counters on the strike board, practice on the status window. Whichever
// is not loaded is left alone, so a refresh never opens it.
void ReliableTutor::updateCounters() {
  const SessionState& s = session_->State();
  if (s.level != 3) return;
  if (s.certifying()) {
    shell::ScoreBoard& board = shell::frmstrike();
    if (!board.IsLoaded()) return;
    shell::ShowScore(board, s.question(), s.step(), s.strikes(), s.strikesAllowed());
    // The step total reads "out of N", longer than the board's "of N": its
    // label takes its text's width and keeps clear of the step's number.
    board.Label1[1].AutoSize(true);
    // The total is the number of subsystems plus two: a system of 3 reads "out of 5".
    board.Label1[1].Caption("out of " + std::to_string(s.system.SubsystemCount + 2));
    shell::KeepClearOf(board, board.currentStep, board.Label1[1]);
  } else if (status_->IsLoaded()) {
    status_->prob_lbl.Caption(std::to_string(s.question()) + " of " +
                              std::to_string(s.questionsPerSession()));
    status_->step_lbl.Caption(std::to_string(s.step()) + " of " +
                              std::to_string(s.system.SubsystemCount + 2));
  }
}

void ReliableTutor::showLevelCProblem() {
  const SessionState& s = session_->State();
  WorkArea& w = *work_;
  // The step's caption first: the tools are enabled only while Submit awaits
  // a drawing, and the last problem may have ended on "&Next Problem".
  w.cmdSubmit.Caption("&Submit Answer");
  prepareWorkArea();
  std::string text;
  if (s.tableProblem) {
    text = TableProblemText(s.system);
    problem_->ShowTableProblem(text, TableProblemRows(s.system));
  } else {
    text = WordProblemText(s.system);
    problem_->ShowWordProblem(text);
  }
  problem_->Enabled(true);
  updateCounters();
  w.lblQuestion.Caption(LevelCQuestion(1, s.system.SubsystemCount));
  w.txtAns.Text("");
  // Focus is taken only when no dialog holds a lock and the button can accept it.
  if (locks_ == 0 && w.cmdSubmit.Enabled()) w.cmdSubmit.SetFocus();
  // The problem's own text is recorded under step 0; advanceWorkAreaStep records each later
  // question under its step number.
  recordShown(0, text);
}

void ReliableTutor::refreshDrawing() {
  if (work_->IsLoaded()) work_->Render(editor_);
}

// The editor says which tools make sense for the drawing; this adds whether the tutor is taking a
// drawing at all. It has to run again after anything that changes the step, the Submit caption,
// the locks or the editor's objects.
void ReliableTutor::refreshTools() {
  const SessionState& s = session_->State();
  WorkArea& w = *work_;
  MainWindow& m = *main_;
  if (!w.IsLoaded()) return;
  // The caption is part of the state: once it changes from "&Submit Answer", the drawing is no
  // longer open to editing even though the step is still 1.
  const bool drawing = s.running() && s.level == 3 && s.step() == 1 &&
                       w.cmdSubmit.Caption() == "&Submit Answer" && locks_ == 0;
  const ToolStates t = editor_.States();
  for (int i = 0; i < 8; ++i) {
    const bool on = drawing && t.enabled[i];
    w.DrawTool[i].Enabled(on);
    m.mnuTool[i].Enabled(on);
  }
  w.cmdClear.Enabled(drawing && t.clear);
}

// ---------------------------------------------------------------- the steps

void ReliableTutor::SubmitWorkArea() {
  const SessionState& s = session_->State();
  // A press in the drawing box that has not been released yet blocks Submit, so a gesture is never
  // judged halfway.
  if (pointerBusy_ || !s.running() || s.level != 3) return;
  WorkArea& w = *work_;
  // Takes down what showLevelCAnswer put up, the two answer labels and the black Label1, before
  // the session moves on.
  if (w.cmdSubmit.Caption() == "&Next Step") {
    w.Label2.Visible(false);
    w.Label3.Visible(false);
    w.Label1.ForeColor(kRed);
  }
  session_->Submit(forms::Trim(w.txtAns.Text()));
}

void ReliableTutor::EndWorkArea() {
  if (pointerBusy_) return;
  session_->EndWorkArea();
}

// Here k is the step just finished, so the question shown is that of step k + 1. Finishing step 1
// also closes the drawing tools and swaps the student's drawing for the standard picture.
void ReliableTutor::advanceWorkAreaStep(int k) {
  const SessionState& s = session_->State();
  WorkArea& w = *work_;
  MainWindow& m = *main_;
  const int n = s.system.SubsystemCount;
  w.lblQuestion.Caption(LevelCQuestion(k + 1, n));
  w.Picture1.Enabled(false);
  w.Picture1.MousePointer(0);
  w.cmdSubmit.Caption(s.submitCaption);
  if (k == 1) {
    editor_.Reset();
    // Undoes the disabling that showLevelCAnswer does while the correct drawing is on show; it
    // does no harm when the step ended without it.
    problem_->Enabled(true);
    if (s.certifying())
      shell::frmstrike().Enabled(true);
    else
      status_->Enabled(true);
    settingTools_ = true;
    for (int i = 0; i < 8; ++i) {
      m.mnuTool[i].Checked(false);
      m.mnuTool[i].Enabled(i == kComponent || i == kBackUp);
      w.DrawTool[i].Value(false);
      w.DrawTool[i].Enabled(false);
    }
    settingTools_ = false;
    m.mnuAxes.Caption("Show A&xes");
    w.axesShown = false;
    if (correct_->IsLoaded()) correct_->Unload();
    m.mnuTools.Enabled(false);
    w.cmdClear.Enabled(false);
    // The later steps all work from this standard picture, whatever layout the student drew.
    WorkArea::DrawCorrectSystem(w.Picture1, s.system, false);
    w.Label1.Visible(true);
    w.txtAns.Visible(true);
    w.txtAns.Enabled(true);
  }
  // Comes after the picture is drawn, because the row of step boxes stands under it in the same
  // box.
  w.MarkStep(s.system, k);
  w.Label1.Visible(true);
  w.Label1.ForeColor(kRed);
  w.txtAns.Visible(true);
  w.txtAns.Enabled(true);
  w.txtAns.Text("");
  // Emptied together with the text, so the previous step's answer cannot remain as the last valid
  // entry.
  w.LastValidText.clear();
  updateCounters();
  if (locks_ == 0) w.txtAns.SetFocus();
  recordShown(s.step(), w.lblQuestion.Caption());
}

// Step 1 is answered by a separate form with the correct drawing; each later step is answered by a
// value written into its box and the labels.
void ReliableTutor::showLevelCAnswer() {
  const SessionState& s = session_->State();
  WorkArea& w = *work_;
  w.cmdSubmit.Caption(s.submitCaption);
  if (s.step() == 1) {
    const float xf = shell::state().XFactor;
    correct_->Load();
    correct_->Left(100 * xf);
    correct_->Show();
    WorkArea::DrawCorrectSystem(correct_->Picture1, s.system, true);
    w.Picture1.Enabled(false);
    main_->mnuTools.Enabled(false);
    // The problem and counter windows stay disabled until advanceWorkAreaStep(1) enables them
    // again.
    problem_->Enabled(false);
    if (s.certifying())
      shell::frmstrike().Enabled(false);
    else
      status_->Enabled(false);
    refreshTools();
    return;
  }
  const StepValue v = CorrectValue(s.system, 3, s.step());
  const std::string shown =
      v.system ? forms::Format(v.value, ".0##") : forms::Format(v.value, ".0##");
  w.ShowStepAnswer(s.step(), shown);
  // The label keeps a leading zero that the step's box drops: 0.9 reads "0.9" here and ".9" there.
  w.Label3.Caption(forms::Format(v.value, "0.0##"));
  w.Label1.ForeColor(forms::vbBlack);
  w.Label2.Left(318 * shell::state().XFactor);
  w.Label2.Visible(true);
  w.Label3.Visible(true);
  w.txtAns.Enabled(false);
}

bool ReliableTutor::DrawingEmpty() { return editor_.objects.empty(); }

// Keeps the check's code in drawingError_ as well as returning the verdict; 0 means the drawing
// matches the system.
bool ReliableTutor::DrawingCorrect() {
  drawingError_ = CheckDrawnSystem(editor_.objects, session_->State().system);
  return drawingError_ == 0;
}

std::string ReliableTutor::DrawingListing() { return reliable::DrawingListing(editor_.objects); }

// ---------------------------------------------------------------- the tools

void ReliableTutor::ToolMenu(int tool) {
  if (pointerBusy_ || !work_->IsLoaded()) return;
  MainWindow& m = *main_;
  for (int i = 0; i < 8; ++i) m.mnuTool[i].Checked(i == tool);
  ChooseTool(tool);
}

void ReliableTutor::ChooseTool(int tool) {
  WorkArea& w = *work_;
  if (!w.IsLoaded() || session_->State().step() != 1) return;
  // The button's enabled state also decides for the menu, since both routes end here.
  if (!w.DrawTool[tool].Enabled()) return;
  MainWindow& m = *main_;
  editor_.ChooseTool(tool);
  // Read back from the editor, since the marks must follow the tool it settled on, not the one
  // requested. A negative value means no tool, and then no button or menu entry is marked.
  const int current = editor_.tool;
  settingTools_ = true;
  for (int i = 0; i < 8; ++i) {
    m.mnuTool[i].Checked(i == current);
    w.DrawTool[i].Value(i == current);
  }
  settingTools_ = false;
  const int pointer = current == kMove ? 15 : current == kEdit || current < 0 ? 0 : 2;
  w.Picture1.MousePointer(pointer);
  refreshDrawing();
  refreshTools();
  if (w.Picture1.Enabled() && w.Visible()) w.Picture1.SetFocus();
}

// The caption holds the setting, and prepareWorkArea reads it back from there, so caption and
// axesShown must change together.
void ReliableTutor::ToggleAxes() {
  if (pointerBusy_) return;
  MainWindow& m = *main_;
  const bool show = m.mnuAxes.Caption() == "Show A&xes";
  m.mnuAxes.Caption(show ? "Hide A&xes" : "Show A&xes");
  work_->axesShown = show;
  refreshDrawing();
}

void ReliableTutor::ClearDrawing() {
  if (pointerBusy_ || session_->State().step() != 1) return;
  editor_.Clear();
  refreshTools();
  refreshDrawing();
}

void ReliableTutor::DrawingPress(int button, double x, double y) {
  // Set before the step test, and cleared before it in DrawingRelease, so a press and its release
  // always balance even if the step is not 1.
  pointerBusy_ = true;
  if (session_->State().step() != 1) return;
  editor_.Press(button == 2 ? 2 : 1, x, y);
  refreshDrawing();
}

void ReliableTutor::DrawingMove(int button, double x, double y) {
  // The button value is tested as a bit mask: 1 and 3 drag, 2 alone does not.
  if (session_->State().step() != 1 || (button & 1) == 0 || !editor_.dragging) return;
  editor_.Drag(x, y);
  refreshDrawing();
}

void ReliableTutor::DrawingRelease(int button, double x, double y) {
  pointerBusy_ = false;
  if (session_->State().step() != 1) return;
  editor_.Release(button, x, y);
  refreshTools();
  refreshDrawing();
}

void ReliableTutor::DrawingKey(int key) {
  if (session_->State().step() != 1 || pointerBusy_) return;
  editor_.Key(key);
  refreshTools();
  refreshDrawing();
}

// ---------------------------------------------------------------- the editor's host

std::string ReliableTutor::Input(const std::string& request) {
  // Queued answers are used first, oldest first, and then neither the dialog nor the lock is
  // involved.
  if (!pendingInputs.empty()) {
    const std::string answer = pendingInputs.front();
    pendingInputs.pop_front();
    return answer;
  }
  Lock(true);
  const std::string answer = input_->Ask(request, editor_.objects, editor_.editSwitchSlot,
                                         problem_->Grid1.Visible(), main_.get());
  Lock(false);
  return answer;
}

int ReliableTutor::Message(const std::string& text, int flags) {
  Lock(true);
  const int reply = forms::MsgBox(text, flags, kTitle);
  Lock(false);
  return reply;
}

void ReliableTutor::Beep() { QApplication::beep(); }

void ReliableTutor::Provisional(double x, double y, bool component) {
  // The new object is not in the list yet, so with 4 objects drawn its box is numbered 5.
  work_->DrawProvisional(x, y, component, static_cast<int>(editor_.objects.size()) + 1);
}

}  // namespace reliable::ui
