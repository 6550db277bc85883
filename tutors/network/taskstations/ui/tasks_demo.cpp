// The demonstration: the Demo window's eight screens over the fixed example
// problem, with the other windows of a session arranged and frozen in the
// state each screen describes.
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/picture.h"
#include "platform/forms/types.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/demo_page.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/taskstations/content/demo_pages.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

// Runs the demonstration: the start puts the session and the example's fixed state in place, shows
// the problem and status windows disabled, and creates the Demo window with its callbacks on first
// use. From then on the Demo window drives everything: each page shown goes to showDemoStep, which
// lays out the windows, has setUpDemoWorkArea bring the Work Area and the boxes to that screen's
// state, and prints the narration. Its timer calls demoTick, and its end calls endDemo, which
// unloads the windows and gives the menus back. The screens draw straight onto the Work Area, so
// the shared drawing holds just the tasks placed at the start.
void TsTutor::StartDemonstration() {
  if (session_.mode() != shell::SessionMode::Idle) return;
  MainWindow& m = *main_;
  setCaption("--Demonstration Mode");
  // The demonstration works its one problem.
  session_.StartDemonstration();
  session_.NextQuestion();
  setDataPicture(false);
  m.mnuSolData.Enabled(false);
  m.ProfPic.Visible(false);
  for (forms::Menu* menu : {&m.demomenu, &m.pracmenu, &m.certmode, &m.quitmenu})
    menu->Enabled(false);
  const shell::ShellState& sh = shell::state();
  // The problem must be set before placeTasks, which lays out whatever tasks it holds. The other
  // figures agree with the example used by the later screens: task times of 21 over a cycle time
  // of 6 give 3.5, so at least 4 stations.
  s_.problem = DemoProblem();
  s_.gridRows = 7;
  s_.cycleTime = 6;
  s_.minStations = 4;
  placeTasks();
  problem_->Load();
  fillProblemWindow();
  problem_->Move(50 * sh.XFactor, problem_->Top());
  problem_->Show();
  // Disabled after it is shown: the student can read the window but not work in it.
  problem_->Enabled(false);
  status_->Load();
  status_->prob_lbl.Caption(" 1 of 5");
  status_->step_lbl.Caption("1 of 7");
  status_->Move(50 * sh.XFactor, status_->Top());
  status_->Show();
  status_->Enabled(false);
  // The window and its callbacks are made once and kept for later demonstrations, since endDemo
  // only unloads the form. The callbacks capture this, so they rely on the tutor outliving the
  // window it owns.
  if (!demo_) {
    demo_ = std::make_unique<DemoWindow>();
    DemoWindow& d = *demo_;
    d.onLoad = [this] {
      std::int16_t flag = 1;
      shell::ScaleForm(*demo_, flag);
      demo_->Show();
      demo_->StartAtFirstPage();
      ShowToolbarHint(10);
    };
    d.onShowPage = [this](int screen) { showDemoStep(screen); };
    d.onTick = [this](int) { demoTick(); };
    d.onEnd = [this] { endDemo(); };
    d.onRecord = [this](platform::transcript::Shown& shown) {
      // Which windows the screen left on the screen, and where.
      platform::transcript::Table t{"windows", {{"Window", "Left", "Width"}}};
      // Windows moved out of view still count as loaded, so on screen 1 the problem and status
      // windows are listed with a Left of 40000.
      for (forms::Form* f : std::initializer_list<forms::Form*>{
               problem_.get(), status_.get(), work_.get(), details_.get(), idle_.get(),
               &shell::wrongbox(), &shell::frmstrike()})
        if (f->IsLoaded())
          t.rows.push_back({f->Caption(), std::to_string(static_cast<long>(f->Left())),
                            std::to_string(static_cast<long>(f->Width()))});
      shown.tables.push_back(t);
      if (shell::wrongbox().IsLoaded())
        shown.tables.push_back({"wrongbox", {{shell::wrongbox().tryagain.Caption()}}});
    };
  }
  demo_->Load();
  ShowToolbarHint(10);
  if (demo_->IsLoaded() && demo_->Enabled()) demo_->SetFocus();
}

void TsTutor::showDemoStep(int screen) {
  DemoWindow& d = *demo_;
  const shell::ShellState& sh = shell::state();
  auto buttonsAt = [&d, &sh](double a, double b, double c) {
    const double lefts[] = {a, b, c};
    for (int i = 0; i < 3; ++i) d.cmddemo[i].Left(lefts[i] * sh.XFactor);
  };
  // Screen 0 has no Work Area, so coming back from screen 1 unloads it and brings the two side
  // windows back from the far position that screen 1 gave them.
  if (screen == 0) {
    if (work_->IsLoaded()) work_->Unload();
    d.Move(4300 * sh.XFactor, 70 * sh.YFactor, 5235 * sh.XFactor, 5805 * sh.YFactor);
    buttonsAt(360, 1890, 3420);
    for (forms::Form* f : std::initializer_list<forms::Form*>{problem_.get(), status_.get()})
      if (f->IsLoaded()) f->Left(50 * sh.XFactor);
  } else if (screen == 1 || !work_->IsLoaded()) {
    // Also reached on a later screen if the Work Area is not loaded, so that screen still gets its
    // layout. Coming back from screen 2 finds it loaded and only places it again.
    if (!work_->IsLoaded()) work_->Load();
    work_->Left(4300 * sh.XFactor);
    work_->Show();
    d.Move(50 * sh.XFactor, 70 * sh.YFactor, 4095 * sh.XFactor, 5805 * sh.YFactor);
    buttonsAt(125, 1390, 2655);
  }
  // On screen 0 this returns at once because the Work Area is unloaded. On the others it may show
  // further windows, which is why the focus is put back on the Demo window at the end.
  setUpDemoWorkArea(screen);
  d.ClearPage();
  shell::PageSurface& page = d.Narration();
  shell::PrintDemoPage(page,
                       content::DemoNarration(screen, session_.settings().questionsPerSession,
                                              session_.settings().strikesAllowed, sh.FontFactor),
                       (sh.FontFactor == 1.6f ? 7.5 : 8.25) * page.FF());
  d.Refresh();
  if (screen >= 1 && d.Enabled()) d.SetFocus();
}

void TsTutor::setUpDemoWorkArea(int screen) {
  if (!work_->IsLoaded()) return;
  WorkArea& w = *work_;
  MainWindow& m = *main_;
  // Enabled only while the screen is being set up. Every case leaves through the end of the
  // switch, where the area is disabled again.
  w.Enabled(true);
  for (forms::CommandButton* b : {&w.Command1, &w.Command6, &w.Command3, &w.Command4, &w.Command5})
    b->Enabled(false);
  // The plain picture of the program folder; when it cannot be read the
  // cleared area keeps the picture it has, with no box in the student's way.
  auto blankArea = [&w] {
    w.Draw_Area.Cls();
    try {
      w.Draw_Area.picture(forms::LoadPicture(shell::state().ProgramFolder + "blank.bmp"));
    } catch (const forms::RuntimeError&) {
    }
    w.Draw_Area.Refresh();
  };
  // Each screen closes what its neighbours open: the step details belong to screen 3 and are
  // closed by 2 and 4, the idle table of 5 by 4 and 6, the wrong-answer box of 6 by 5 and 7. That
  // keeps paging right in both directions, so a new window needs closing on both sides of its
  // screen.
  auto close = [](forms::Form& f) {
    if (f.IsLoaded()) f.Unload();
  };
  // The step is set before its question is shown, and the Axes menu is switched off last, whatever
  // showing the question did to it.
  auto question = [this, &m](int step) {
    session_.SetStep(step);
    showStepQuestion(step);
    m.mnuAxes.Enabled(false);
  };
  auto answerBox = [&w](bool shown) {
    w.lblAns[0].Visible(shown);
    w.submitText.Visible(shown);
  };
  auto stationCount = [&w](bool shown) {
    w.Label7.Visible(shown);
    w.lbl_stcount.Visible(shown);
  };
  DemoWindow& d = *demo_;
  // With no stations held, redraw cannot choose the station chart; the screens that need stations
  // draw them from their own list.
  s_.drawing.stations.clear();
  switch (screen) {
    case 1:
      blankArea();
      answerBox(false);
      stationCount(false);
      // Moved far to the right rather than unloaded, so screen 0 only has to set Left to bring
      // them back with their contents.
      for (forms::Form* f : std::initializer_list<forms::Form*>{problem_.get(), status_.get()})
        if (f->IsLoaded()) f->Left(40000);
      question(1);
      break;
    case 2:
      w.Draw_Area.Cls();
      drawDiagram(w.Draw_Area, solutionDiagram(), 13, 13, false);
      question(1);
      answerBox(false);
      stationCount(false);
      close(*details_);
      break;
    case 3:
      blankArea();
      question(2);
      answerBox(true);
      w.submitText.Text("6");
      w.submitText.BackColor(forms::vbWhite);
      showDemoDetails();
      stationCount(false);
      break;
    case 4:
      close(*details_);
      stationCount(true);
      w.lbl_stcount.Caption(" 4");
      // The stations' coordinates stay zero because drawStationChart lays out its bars itself and
      // reads only the tasks and the time. No time in the list exceeds the cycle time of 6.
      w.Draw_Area.Cls();
      // The example's grouping: A, BC, D, EF.
      drawStationChart(w.Draw_Area, {{0, 0, 0, 0, "A", 4},
                                     {0, 0, 0, 0, "BC", 5},
                                     {0, 0, 0, 0, "D", 6},
                                     {0, 0, 0, 0, "EF", 6}});
      question(4);
      answerBox(false);
      close(*idle_);
      break;
    case 5:
      stationCount(false);
      question(5);
      showDemoIdleTable();
      d.Timer1.Enabled(false);
      close(shell::wrongbox());
      break;
    case 6: {
      close(*idle_);
      close(shell::frmstrike());
      // An already loaded box is left as it is. The setup does not wait, so the demonstration goes
      // on with the box up, and the box is disabled so that its buttons do nothing.
      if (!shell::wrongbox().IsLoaded()) {
        shell::WrongBoxSetup setup;
        setup.owner = main_.get();
        setup.wait = false;
        setup.onLoad = [](shell::WrongBox& b) {
          b.Move(4500, 2010);
          b.BackColor(forms::RGB(0, 255, 255));
          b.Command2.Caption("E&xplain Error");
          // demoTick compares against this exact text, ampersand included, so the two must be
          // changed together.
          b.tryagain.Caption("Try &Again");
          b.Enabled(false);
        };
        shell::ShowWrongBox(setup);
      }
      // The timer runs on this screen only: screens 5 and 7 stop it, and so does endDemo.
      d.Timer1.Enabled(true);
      break;
    }
    case 7: {
      d.Timer1.Enabled(false);
      close(shell::wrongbox());
      if (!shell::frmstrike().IsLoaded()) loadScoreBoard(1).Show();
      shell::frmstrike().Enabled(false);
      break;
    }
    default:
      break;
  }
  w.Enabled(false);
}

void TsTutor::showDemoDetails() {
  StepDetailsWindow& d = *details_;
  if (!d.IsLoaded()) d.Load();
  // These must agree with the other screens: 21 is the sum of the station times 4, 5, 6 and 6, and
  // 3 is the sum of the idle times 2, 1, 0 and 0.
  const char* values[] = {"21", "6", "4", "3", "14.28 %", "4"};
  for (int i = 0; i < 6; ++i) d.Label2[i].Caption(values[i]);
  const shell::ShellState& sh = shell::state();
  d.Move(4800 * sh.XFactor, 1200 * sh.YFactor, 4095 * sh.XFactor,
         DemoStepDetailsHeight(sh.FontFactor) * sh.YFactor);
  // Follows the move, because the height set there decides how many rows fit.
  d.ShowRowsThatFit();
  d.Show();
  d.Enabled(false);
}

void TsTutor::showDemoIdleTable() {
  IdleTableWindow& t = *idle_;
  if (!t.IsLoaded()) t.Load();
  // Idle time is the cycle time of 6 less the station's time, so station 1 with 4 has 2. The first
  // entry is the heading and goes to grid row 0, which is why five entries need only four grid
  // rows, while columns count from 1.
  network::TableRows rows{{"Name", "Tasks", "Time", "Idle Time"},
                          {"Station 1", "A", " 4", "2"},
                          {"Station 2", "BC", " 5", "1"},
                          {"Station 3", "D", " 6", "0"},
                          {"Station 4", "EF", " 6", "0"}};
  forms::Spread& g = t.grid1;
  g.ReDraw(false);
  g.ClearAll();
  g.MaxCols(4);
  g.MaxRows(4);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      g.SetText(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
      g.SetCellAlign(static_cast<int>(c) + 1, static_cast<int>(r), forms::vbCenter);
    }
  g.Protect(true);
  g.ReDraw(true);
  const shell::ShellState& sh = shell::state();
  t.Move(4800 * sh.XFactor, 1200 * sh.YFactor, 4095 * sh.XFactor, 3700 * sh.YFactor);
  t.Show();
  t.Enabled(false);
}

void TsTutor::demoTick() {
  shell::WrongBox& b = shell::wrongbox();
  if (!b.IsLoaded()) return;
  // Any caption other than the first text turns back into it, so the two alternate from tick to
  // tick.
  b.tryagain.Caption(b.tryagain.Caption() == "Try &Again" ? "Display &Answer" : "Try &Again");
}

void TsTutor::endDemo() {
  session_.End();
  // The timer is stopped before the forms go. The Demo window is unloaded but not destroyed, since
  // this method runs inside that window's own onEnd callback and freeing it here would destroy the
  // caller.
  demo_->Timer1.Enabled(false);
  if (shell::wrongbox().IsLoaded()) shell::wrongbox().Unload();
  if (shell::frmstrike().IsLoaded()) shell::frmstrike().Unload();
  for (forms::Form* f : std::initializer_list<forms::Form*>{
           demo_.get(), work_.get(), status_.get(), problem_.get(), idle_.get(), details_.get()})
    if (f->IsLoaded()) f->Unload();
  s_.drawing.Reset();
  session_.SetStep(1);
  restoreIdleMenus();
}

}  // namespace taskstations::ui
