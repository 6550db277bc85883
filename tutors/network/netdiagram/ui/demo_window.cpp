/*
 * Runs the demonstration by staging the tutor's own windows screen after screen. The shell's frame
 * calls the hooks set in the constructor: loading resets the counters and opens the first page,
 * and show() places this window, has arrange() set up the others, then prints the page's text.
 * StageDemoScreen(page) says what a screen needs, and its Keep values leave a part as the previous
 * screen left it, so the look of a page can depend on the pages before it. Two timers animate
 * captions and buttons, and a lock pair freezes the controls around modal boxes.
 */
#include "tutors/network/netdiagram/ui/demo_window.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/demo_page.h"
#include "tutors/network/lib/main_window.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/netdiagram/engine/demo_script.h"
#include "tutors/network/netdiagram/ui/netdiagram_app.h"
#include "tutors/network/netdiagram/ui/session_windows.h"
#include "tutors/network/netdiagram/ui/work_area.h"

namespace netdiagram::ui {
namespace {

shell::DemoFrameSettings DemoSettings() {
  shell::DemoFrameSettings s;
  s.lastPage = kDemoLastScreen;
  s.timerIntervals = {7000, 7000, 0};
  s.left = 30000;
  s.top = 0;
  s.width = 5835;
  s.height = 5895;
  return s;
}

constexpr double kButtonWidth = 1140;
constexpr double kButtonHeight = 465;

// Where a staged window stands, for the transcript: out of sight windows
// stand at left 30000 twips (times XFactor) or more.
std::string Placement(forms::Form& f) {
  if (!f.IsLoaded()) return "not loaded";
  if (!f.Visible()) return "hidden";
  return f.Left() >= 30000 ? "out of sight" : "in view";
}

// The same for the demonstration window, whose wide screen must also end
// inside the main window.
std::string Placement(forms::Form& f, const forms::Form& main) {
  std::string placement = Placement(f);
  // Right edge against the inside of the main window: left 3780 and width 5835 end at 9615, which
  // is past a ScaleWidth of 9600.
  if (placement == "in view" && f.Left() + f.Width() > main.ScaleWidth())
    placement += ", past the right edge";
  return placement;
}

}  // namespace

DemoWindow::DemoWindow(NetdTutor& app) : shell::DemoFrame(DemoSettings()), app_(app) {
  onLoad = [this] { loaded(); };
  onShowPage = [this](int page) { show(page); };
  onTick = [this](int timer) { tick(timer); };
  onEnd = [this] { end(); };
  onClick = [] {};
  // The focus goes into the transcript only until the application reports a printed certificate.
  recordFocus = [this] { return !app_.CertificatePrinted(); };
  onRecord = [this](platform::transcript::Shown& r) {
    network::MainWindow& m = app_.frmMDI();
    WorkArea& w = app_.frmWork();
    platform::transcript::Table t{"staging", {}};
    for (forms::Form* f : std::initializer_list<forms::Form*>{
             &app_.frmProblem(), &app_.frmStatus(), &w, &app_.frmSpt1(), &shell::wrongbox(),
             &shell::frmstrike()})
      t.rows.push_back({f->Name(), Placement(*f)});
    t.rows.push_back({Name(), Placement(*this, m)});
    t.rows.push_back({"lblQ_0", m.lblQ0.Visible() ? m.lblQ0.Caption() : "hidden"});
    // The length box is asked only on a loaded Work Area. The brackets tell an empty box, "[]",
    // from a hidden one.
    const bool lengthShown = w.IsLoaded() && w.Text1.Visible();
    t.rows.push_back({"Text1", lengthShown ? "[" + w.Text1.Text() + "]" : "hidden"});
    t.rows.push_back({"PicD", m.PicD.Visible() ? "shown" : "hidden"});
    t.rows.push_back({"dpractice", m.PracticeTwin.Enabled() ? "enabled" : "disabled"});
    t.rows.push_back({"Timer1", Timer1.Enabled() ? "running" : "stopped"});
    t.rows.push_back({"Timer2", Timer2.Enabled() ? "running" : "stopped"});
    r.tables.push_back(std::move(t));
  };
}

void DemoWindow::design() {
  shell::DemoFrame::design();
  FontName("MS Sans Serif");
  FontBold(true);
  // Lefts of 690, 2390 and 4090: a step of 1700 leaves 560 between buttons 1140 wide. show() lays
  // the row out again for the scaled window.
  for (int i = 0; i < 3; ++i) cmddemo[i].Move(690 + 1700 * i, 4950, kButtonWidth, kButtonHeight);
}

void DemoWindow::loaded() {
  Move(30000, 0, 5835, 5895);
  SetPage(0);
  captionCounter_ = 0;
  litWorkButton_ = 0;
  Show();
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  // Comes last because show() works from the scaled button sizes and from counters that are
  // already reset.
  StartAtFirstPage();
}

void DemoWindow::show(int page) {
  const shell::ShellState& s = shell::state();
  const double xf = s.XFactor, yf = s.YFactor;
  // The wide window of screen 0, or the narrow one beside the Work Area.
  const DemoStaging staging = StageDemoScreen(page);
  if (staging.moveWindow) {
    const bool wide = staging.wideWindow;
    // The wide window of 5835 twips at 3780 would end 15 twips past the
    // 9600 of the main window's width and put a scroll bar along it: it
    // ends at the main window's right edge.
    const double width =
        wide ? std::min(5835 * xf, app_.frmMDI().ScaleWidth() - 3780 * xf) : 3780 * xf;
    // The narrow window ends at 3780 * xf, where arrange() puts the Work Area; the wide one starts
    // at that same edge.
    Move(wide ? 3780 * xf : 0, 0, width, 5895 * yf);
    double left = (wide ? 690 : 65) * xf;
    double gap = wide ? 500 : 100 * xf;
    // The window's frame takes some of its width: a row that would run past
    // the inside takes the excess from its two gaps, then from its margin.
    double excess = left + 2 * gap - ScaleWidth();
    // With XFactor 1 and buttons 1140 wide, the narrow row needs 65 + 200 + 3420 = 3685. An inside
    // of 3600 gives an excess of 85, and each gap shrinks from 100 to 57.5.
    for (int i = 0; i < 3; ++i) excess += cmddemo[i].Width();
    if (excess > 0) {
      // The gaps give at most their whole width, so they never turn negative. An excess of 230
      // takes 200 from the gaps and the other 30 from the margin, 65 down to 35.
      const double fromGaps = std::min(excess, 2 * gap);
      gap -= fromGaps / 2;
      left = std::max(0.0, left - (excess - fromGaps));
    }
    const double top = ScaleHeight() - cmddemo[kPrior].Height() - 90 * yf;
    for (int i = 0; i < 3; ++i) {
      cmddemo[i].Move(left, top);
      left += cmddemo[i].Width() + gap;
    }
  }
  // Staging comes before the text, and the focus is taken at the end, because arrange() shows and
  // raises other windows.
  arrange(page);
  ClearPage();
  shell::PageSurface& surface = Narration();
  const double body = DemoBodyPoints(s.FontFactor);
  surface.FontSize(body);
  shell::PrintDemoPage(surface, DemoScreen(page, app_.Session().State().numbers), body);
  Refresh();
  if (Enabled() && Visible()) SetFocus();
}

// Turns the page's staging record into window changes. The Work Area is loaded first if the screen
// wants it, since its tools and boxes are set only while it is loaded, and it is left disabled at
// the end.
void DemoWindow::arrange(int page) {
  using Staged = netdiagram::Staged;
  const DemoStaging st = StageDemoScreen(page);
  const shell::ShellState& s = shell::state();
  const double xf = s.XFactor;
  network::MainWindow& m = app_.frmMDI();
  WorkArea& w = app_.frmWork();
  // Every screen: the Work Area's session buttons off, the level panel
  // placed by the font factor, the Practice twin usable on screen 3 only.
  auto workButtonsOff = [&w] {
    // The window is enabled and its buttons are put out one by one, so that later steps can light
    // single buttons on it. The window itself is disabled again at the end of arrange().
    w.Enabled(true);
    for (forms::CommandButton* b : {&w.Command1, &w.Command6, &w.Command4, &w.Command5})
      b->Enabled(false);
  };
  if (w.IsLoaded()) workButtonsOff();
  const LevelPanelPlace panel = DemoLevelPanel(s.FontFactor);
  m.PicD.Move(panel.left, m.PicD.Top(), panel.width, panel.height);
  network::FitLevelPanel(m.Parts());
  m.PracticeTwin.Enabled(st.practiceTwinEnabled);

  if (st.problemAndStatus != Staged::Keep) {
    // Hiding here means pushing the windows out to the right. They stay loaded and keep their
    // contents, and showing them is just a move back to left 0.
    const double left = st.problemAndStatus == Staged::Show ? 0 : 30000 * xf;
    for (forms::Form* f :
         std::initializer_list<forms::Form*>{&app_.frmProblem(), &app_.frmStatus()})
      if (f->IsLoaded()) f->Left(left);
  }
  if (st.workArea == Staged::Show) {
    if (!w.IsLoaded()) {
      w.Load();
      workButtonsOff();
    }
    w.Move(3780 * xf, 0);
    w.Show();
  } else if (st.workArea == Staged::Hide && w.IsLoaded()) {
    // The Work Area also stays loaded when hidden, so the block below still updates its drawing,
    // tools and length box.
    w.Left(30000 * xf);
  }
  if (st.questionLabels != Staged::Keep) m.ShowQuestionLabels(st.questionLabels == Staged::Show);
  if (!st.question.empty()) m.lblQ0.Caption(st.question);

  if (w.IsLoaded()) {
    // Plain and CriticalPath reload the sample network into the session's drawing and paint it.
    // Cleared wipes only the picture and leaves the session's drawing alone.
    switch (st.drawing) {
      case DemoStaging::Drawing::Plain:
        app_.DrawDemoNetwork(false);
        break;
      case DemoStaging::Drawing::CriticalPath:
        app_.DrawDemoNetwork(true);
        break;
      case DemoStaging::Drawing::Cleared:
        w.Draw_Area.Cls();
        w.Draw_Area.Refresh();
        break;
      case DemoStaging::Drawing::Keep:
        break;
    }
    if (st.lengthBox != Staged::Keep) {
      w.LblStr1.Visible(st.lengthBox == Staged::Show);
      w.Text1.Visible(st.lengthBox == Staged::Show);
    }
    if (!st.lengthText.empty()) w.Text1.Text(st.lengthText);
    if (st.lengthColour != DemoStaging::BoxColour::Keep)
      w.Text1.BackColor(forms::QBColor(st.lengthColour == DemoStaging::BoxColour::Grey ? 8 : 15));
    if (st.drawingTools != Staged::Keep)
      for (forms::SSRibbon* t : {&w.drawTool0, &w.drawTool1, &w.drawTool2, &w.drawTool3})
        t->Enabled(st.drawingTools == Staged::Show);
    if (st.selectTool != Staged::Keep) w.drawTool4.Enabled(st.selectTool == Staged::Show);
    if (st.undoTool != Staged::Keep) app_.SetUndoTool(st.undoTool == Staged::Show);
    // Command2 has no Keep value and follows the staging directly. Command1 and Command4 are only
    // switched on here, because workButtonsOff() has already put them out.
    w.Command2.Enabled(st.helpAndClear);
    if (st.helpAndClear) w.Command1.Enabled(true);
    if (st.submitLit) w.Command4.Enabled(true);
  }

  StudentTableWindow& spt = app_.frmSpt1();
  if (st.studentTable == Staged::Show) {
    if (!spt.IsLoaded()) spt.Load();
    spt.ShowRows(DemoStudentTableRows(), DemoProblem().realActivityCount);
    // Brought into view over the empty top right of the drawing, where the
    // text's pointer to the Options menu finds it.
    spt.Move(6420 * xf, 60);
    spt.Show();
    spt.Enabled(false);
    // The grid fills the window as shown, both columns in view.
    spt.spd1.Move(0, 0, spt.ScaleWidth(), spt.ScaleHeight());
    // Each column gets half of the inside width, converted to the grid's own column units, less
    // 0.5 so that both fit.
    const double column = spt.spd1.TwipsToColWidth(spt.ScaleWidth() * forms::twipsPerPixelX() / 2);
    spt.spd1.ColWidth(1, column - 0.5);
    spt.spd1.ColWidth(2, column - 0.5);
  } else if (st.studentTable == Staged::Hide && spt.IsLoaded()) {
    spt.Unload();
  }

  shell::WrongBox& box = shell::wrongbox();
  if (st.wrongBox == Staged::Show) {
    // Set before Load(), which is when the box needs them. A box still loaded from an earlier
    // screen is just shown and raised again.
    box.onProgramLoad = [](shell::WrongBox& b) {
      b.Move(4200, 2010, 4575, 1965);
      const auto captions = DemoWrongBoxCaptions(0);
      b.tryagain.Caption(captions.first);
      b.Command2.Caption(captions.second);
    };
    box.onProgramScaled = [this](shell::WrongBox& b) {
      network::MoveIntoMainArea(b, app_.frmMDI(), network::ChildArea::Inner);
    };
    if (!box.IsLoaded()) box.Load();
    box.Show();
    box.ZOrder(0);
    box.Enabled(false);
  } else if (st.wrongBox == Staged::Hide && box.IsLoaded()) {
    box.Unload();
  }
  shell::ScoreBoard& board = shell::frmstrike();
  if (st.scoreBoard == Staged::Show) {
    const SessionNumbers& n = app_.Session().State().numbers;
    shell::ScoreBoard& shown = shell::LoadScoreBoard(
        NetdScoreBoardLayout(), {1, n.questionsPerSession, n.strikesAllowed, kStepsPerQuestion});
    shown.Show();
    shown.ZOrder(0);
    shown.Enabled(false);
  } else if (st.scoreBoard == Staged::Hide && board.IsLoaded()) {
    board.Unload();
  }

  m.PicD.Visible(st.levelPanel);
  // Both timers are set for each screen, so an animation stops as soon as a screen does not ask
  // for it.
  Timer1.Enabled(st.timer1);
  Timer2.Enabled(st.timer2);
  // Nothing the screens show can be used.
  if (w.IsLoaded()) w.Enabled(false);
}

void DemoWindow::tick(int timer) {
  if (timer == 2) {
    WorkArea& w = app_.frmWork();
    if (!w.IsLoaded()) return;
    w.Enabled(true);
    bool submit = w.Command4.Enabled(), tutor = w.Command5.Enabled(), end = w.Command6.Enabled();
    // The walk changes the three flags in place and returns the number of the button it put out.
    // On 0 the buttons and litWorkButton_ stay as they are.
    const int off = DemoWalkWorkButtons(submit, tutor, end);
    if (off != 0) {
      litWorkButton_ = static_cast<std::int16_t>(off);
      w.Command4.Enabled(submit);
      w.Command5.Enabled(tutor);
      w.Command6.Enabled(end);
    }
    w.Enabled(false);
    return;
  }
  if (timer != 1) return;
  shell::WrongBox& box = shell::wrongbox();
  if (!box.IsLoaded()) return;
  // The captions are set before the counter moves on, so the first tick after loading uses counter
  // 0, the same pair the box came up with.
  const auto captions = DemoWrongBoxCaptions(captionCounter_);
  box.tryagain.Caption(captions.first);
  box.Command2.Caption(captions.second);
  captionCounter_ = DemoNextCaptionCounter(captionCounter_);
}

void DemoWindow::end() { app_.EndDemonstration(); }

void DemoWindow::DisableControls() {
  // The lock makes a second call harmless to the saved states: saving again while locked would
  // store three disabled buttons, and EnableControls() would then restore them as disabled.
  if (!IsLoaded() || locked_) return;
  locked_ = true;
  for (int i = 0; i < 3; ++i) {
    savedButtons_[static_cast<std::size_t>(i)] = cmddemo[i].Enabled();
    cmddemo[i].Enabled(false);
  }
  app_.frmMDI().PracticeTwin.Enabled(false);
  Timer2.Enabled(false);
}

void DemoWindow::EnableControls() {
  if (!IsLoaded() || !locked_) return;
  locked_ = false;
  for (int i = 0; i < 3; ++i) cmddemo[i].Enabled(savedButtons_[static_cast<std::size_t>(i)]);
  // Unlike the three buttons, the controls below are not saved but switched on by page number. If
  // the order of the screens changes, these numbers must change with it.
  const int page = Page();
  WorkArea& w = app_.frmWork();
  if (page == 1 && w.IsLoaded()) {
    w.Command1.Enabled(true);
    w.Command2.Enabled(true);
  }
  if (page == 3) {
    app_.frmMDI().PracticeTwin.Enabled(true);
    Timer2.Enabled(true);
  }
  shell::WrongBox& box = shell::wrongbox();
  if (page == 4 && box.IsLoaded()) {
    box.tryagain.Enabled(true);
    box.Command2.Enabled(true);
  }
  FocusOn(FocusButton());
}

}  // namespace netdiagram::ui
