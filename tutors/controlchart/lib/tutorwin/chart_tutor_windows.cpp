/*
 * Joins the tutor and demonstration windows to the running chart tutor. The constructor builds
 * both windows and installs hooks on the tutor that open them; the windows then call back through
 * the host interfaces implemented here. The tutor window's chart calls draw on whatever surface
 * they are handed, using the engine's current problem, while the demonstration stages its own
 * fixed problem in the real session windows. The engine's control record is shared state: staging
 * writes it alongside the widgets it describes, and ending the demonstration resets part of it.
 * Session windows may be unloaded at any time, so most calls test for that first.
 */
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"

#include "platform/forms/types.h"
#include "shell/forms/main_window.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/chart_surface.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"

namespace controlchart::tutorwin {

namespace {

forms::Color ToColor(const QColor& c) { return forms::RGB(c.red(), c.green(), c.blue()); }

constexpr forms::Color kGrey = forms::RGB(128, 128, 128);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);

// Moves the form far to the right before unloading it. A form that isn't loaded is left alone, so
// callers may park windows that were never opened.
void Park(forms::Form& form) {
  if (!form.IsLoaded()) return;
  form.Left(30000 * shell::state().YFactor);
  form.Unload();
}

}  // namespace

// The hooks capture this object, and the tutor and the demonstration problem are held by
// reference. This object must therefore live as long as the hooks can be called, and the other two
// must outlive it.
ChartTutorWindows::ChartTutorWindows(ui::ChartTutor& tutor, const TutorPages& pages,
                                     const DemoScript& demo, const Problem& demoProblem)
    : tutor_(tutor), demoProblem_(demoProblem) {
  tutor_window_ = std::make_unique<TutorWindow>(tutor.Engine(), pages, *this);
  demo_window_ = std::make_unique<DemoWindow>(tutor.Engine(), demo, *this);
  // A profile without lecture pages leaves the example null and the tutor window without a
  // lecture. Otherwise the example owns the grid handed over here. It is declared before the
  // windows, so it is destroyed after them.
  if (const PageContent* lecture = tutor.Profile().Pages()) {
    example_ = std::make_unique<LectureExample>(LectureExample::LoadAtStartup(*lecture));
    tutor_window_->SetLecture(*lecture, example_->Grid());
  }
  tutor.hooks.openTutor = [this] { tutor_window_->OpenFromTutorButton(); };
  // The hook's argument is ignored; the explanation opens the same way whatever number is passed.
  tutor.hooks.explainError = [this](int) { tutor_window_->OpenOnExplanation(); };
  tutor.hooks.demonstration = [this] { demo_window_->Start(); };
  tutor.hooks.focusDemonstration = [this] {
    DemoWindow& d = *demo_window_;
    if (!d.IsLoaded()) return;
    // 1 is the prior button and 3 the end button; 2 and any other value fall to the next button.
    switch (d.State().DemoFocusButton) {
      case 1:
        d.cmdprior.SetFocus();
        break;
      case 3:
        d.cmdend.SetFocus();
        break;
      default:
        d.cmdnext.SetFocus();
        break;
    }
  };
}

// Defined here because the header only forward-declares LectureExample, and its unique_ptr needs
// the complete type to delete it.
ChartTutorWindows::~ChartTutorWindows() = default;

// ---------------------------------------------------------------- the tutor window

forms::Form* ChartTutorWindows::MainWindow() { return &tutor_.parentqty(); }

void ChartTutorWindows::SetSessionWindowsEnabled(bool enabled) {
  tutor_.parentqty().Enabled(enabled);
  if (tutor_.Sample().IsLoaded()) tutor_.Sample().Enabled(enabled);
  if (tutor_.limits().IsLoaded()) tutor_.limits().Enabled(enabled);
}

void ChartTutorWindows::TutorClosed() { tutor_.TutorClosed(); }

void ChartTutorWindows::DisableAnswerBox() {
  if (tutor_.limits().IsLoaded()) tutor_.limits().solution.Enabled(false);
}

// With submit enabled and visible the button takes the focus; enabled but hidden, the window takes
// it instead; disabled, neither does. FocusAnswer runs last in all three cases, so it has the
// final say. Nothing happens when the answer window is not loaded.
void ChartTutorWindows::FocusAfterTutorClose() {
  ui::AnswerWindow& l = tutor_.limits();
  if (!l.IsLoaded()) return;
  if (l.submit.Enabled() && l.submit.Visible())
    l.submit.SetFocus();
  else if (l.submit.Enabled())
    l.SetFocus();
  tutor_.FocusAnswer();
}

namespace {

// The initializers are positional, so their order must follow ChartSurface's members. The axis is
// worked out from the problem passed in, which keeps scale and data in step.
ui::ChartSurface SurfaceOf(ui::ChartTutor& tutor, forms::Form& surface, const ChartAxes& axes,
                           const Problem& problem) {
  return ui::ChartSurface{surface,
                          axes.vertical,
                          axes.horizontal,
                          axes.lines,
                          axes.labels,
                          problem,
                          tutor.Profile().Axis(problem),
                          tutor.Profile().Settings().centreLineLabelled};
}

}  // namespace

void ChartTutorWindows::DrawChartGrid(forms::Form& surface, const ChartAxes& axes) {
  ui::ChartSurface chart = SurfaceOf(tutor_, surface, axes, tutor_.Engine().CurrentProblem());
  ui::DrawChartGrid(chart);
}

void ChartTutorWindows::ShowStepAnswer(forms::Form& surface, const ChartAxes& axes, int step) {
  ui::ChartSurface chart = SurfaceOf(tutor_, surface, axes, tutor_.Engine().CurrentProblem());
  ui::ShowLimitAnswer(chart, step);
}

// The fill must be set before the point is plotted. It stays on the surface afterwards, unlike the
// line colour in DrawChartSegment, which is put back.
void ChartTutorWindows::PlotChartPoint(forms::Form& surface, const ChartAxes& axes, double period,
                                       double value, bool ring, const QColor& fill) {
  ui::ChartSurface chart = SurfaceOf(tutor_, surface, axes, tutor_.Engine().CurrentProblem());
  surface.FillStyle(0);
  surface.FillColor(ToColor(fill));
  ui::PlotChartPoint(chart, period, value, ring);
}

void ChartTutorWindows::DrawChartSegment(forms::Form& surface, const ChartAxes& axes,
                                         double period1, double value1, double period2,
                                         double value2, const QColor& color) {
  ui::ChartSurface chart = SurfaceOf(tutor_, surface, axes, tutor_.Engine().CurrentProblem());
  const forms::Color kept = surface.ForeColor();
  surface.ForeColor(ToColor(color));
  ui::DrawChartSegment(chart, period1, value1, period2, value2);
  surface.ForeColor(kept);
}

void ChartTutorWindows::ShowZTableWindow() {
  ui::ZTableWindow& t = tutor_.frmTable();
  t.Load();
  const shell::ShellState& s = shell::state();
  // Only with a nonzero FactorSnapped is the table placed relative to the main window; otherwise
  // it keeps the top it already has.
  if (s.FactorSnapped != 0) t.Top(tutor_.parentqty().Top() + 350 * s.YFactor);
  t.Activate();
  t.Show(forms::vbModal, &tutor_.parentqty());
}

// ---------------------------------------------------------------- the demonstration

void ChartTutorWindows::DrawDemoChart(const DemoStaging& s) {
  ui::AnswerWindow& l = tutor_.limits();
  // Clearing comes first because it also wipes points and segments drawn earlier; anything extra
  // has to be drawn after this method.
  l.Cls();
  ui::ChartSurface chart{l,
                         l.Line1,
                         l.Line2,
                         l.line8,
                         l.CenterLine,
                         demoProblem_,
                         tutor_.Profile().Axis(demoProblem_),
                         tutor_.Profile().Settings().centreLineLabelled};
  ui::DrawChartGrid(chart);
  if (s.limitLines) {
    // The order is fixed: index 0 is the centre line, 1 the upper and 2 the lower limit, placed as
    // steps 1, 2 and 3.
    const double values[] = {s.limitLines->center, s.limitLines->upper, s.limitLines->lower};
    for (int i = 0; i < 3; ++i) {
      ui::PlaceLimitLine(chart, values[i], i + 1);
      l.line8[i].BorderColor(s.limitLines->red ? kRed : ui::kHiddenLineColour);
      l.CenterLine[i].ForeColor(s.limitLines->red ? kRed : forms::vbBlack);
      // The limit labels at 1 and 2 are shown in either case; the centre label at 0 appears only
      // if the profile labels its centre line.
      l.CenterLine[i].Visible(i > 0 || chart.centreLineLabelled);
    }
  }
}

// Applies one staging as a change to what is on screen: an unset optional or an empty caption
// leaves that part as the previous staging left it. Where the engine's control record has a
// matching field, it is updated with the widget.
void ChartTutorWindows::Apply(const DemoStaging& s) {
  const shell::ShellState& f = shell::state();
  ControlStates& c = tutor_.Engine().Controls();
  ui::MainWindow& m = tutor_.parentqty();

  // The main window's indicators.
  if (!s.stepNumber.empty()) m.Label1.Caption(s.stepNumber);
  if (!s.problemNumber.empty()) m.problem.Caption(s.problemNumber);
  // Grey dims all four labels. Red marks just the two value labels and returns their companions to
  // black. Any other look leaves the colours alone.
  if (s.indicators == IndicatorLook::Grey) {
    for (forms::Label* label : {&m.Label1, &m.Label2, &m.problem, &m.lblproblem})
      label->ForeColor(kGrey);
  } else if (s.indicators == IndicatorLook::Red) {
    m.Label1.ForeColor(kRed);
    m.problem.ForeColor(kRed);
    m.Label2.ForeColor(forms::vbBlack);
    m.lblproblem.ForeColor(forms::vbBlack);
  }
  if (s.framesVisible) {
    c.main.problemFrame = c.main.stepFrame = *s.framesVisible;
    m.questnumber.Visible(*s.framesVisible);
    m.step.Visible(*s.framesVisible);
  }
  if (s.framesEnabled) {
    m.questnumber.Enabled(*s.framesEnabled);
    m.step.Enabled(*s.framesEnabled);
  }
  if (s.scoreFrameVisible) {
    c.main.strikeFrame = *s.scoreFrameVisible;
    m.Score.Visible(*s.scoreFrameVisible);
  }
  // Works in one direction: a false toolOff leaves the tool as it is and does not switch it on
  // again.
  if (s.toolOff) {
    c.main.toolItem = false;
    const std::string& off = tutor_.Profile().Settings().tool.pictureOff;
    c.main.toolPicture = m.toolPicture = off;
    m.mnumean.Enabled(false);
    m.Command3D2.Enabled(false);
    shell::LoadPictureFile(m.Command3D2, off);
  }

  // The Problem Description window.
  ui::SampleWindow& sample = tutor_.Sample();
  // The window is loaded before it is filled and moved, and moved before it is fitted to the work
  // area. It is disabled once shown, so the user can't operate it during the demonstration.
  if (s.sample == StagedWindow::Shown) {
    sample.Load();
    sample.ShowProblem(demoProblem_);
    sample.Move(500 * f.XFactor, 25 * f.YFactor);
    shell::KeepInWorkArea(sample);
    sample.Show();
    sample.Enabled(false);
    sample.ShowDemonstrationGrid(s.sampleShortLastHeading);
  } else if (s.sample == StagedWindow::Unloaded) {
    Park(sample);
  }

  // The Control Chart window.
  ui::AnswerWindow& l = tutor_.limits();
  // Parking comes before the IsLoaded test below, so a staging that unloads the window skips all
  // the chart and answer settings.
  if (s.chartWindow == StagedWindow::Unloaded) Park(l);
  if (s.chartWindow == StagedWindow::Shown) {
    if (!l.IsLoaded()) l.Load();
    l.Move(25 * f.YFactor, 25 * f.YFactor);
    shell::KeepInWorkArea(l);
    l.Show();
  }
  if (l.IsLoaded()) {
    // The whole window stays disabled while staged; the button states set below therefore control
    // how the buttons look, not whether the user can press them.
    l.Enabled(false);
    if (s.frameCaption) l.Frame3D1.Caption(*s.frameCaption);
    // The default button set takes precedence: the individual submit, tutor and end settings are
    // ignored when this is set.
    if (s.rotatingButtons) {
      ApplyRotatingButtons(RotatingButtons{});
    } else {
      // The inner assignment stores the state in the engine's record and passes the same value to
      // the button.
      if (s.submitEnabled) l.submit.Enabled(c.answer.submit = *s.submitEnabled);
      if (s.tutorEnabled) l.cmdTutor.Enabled(c.answer.tutor = *s.tutorEnabled);
      if (s.endEnabled) l.Endpract.Enabled(c.answer.end = *s.endEnabled);
    }
    // Must precede the extra point, because the redraw clears the form.
    if (s.redrawChart) DrawDemoChart(s);
    if (s.extraPoint) {
      const Problem& p = demoProblem_;
      ui::ChartSurface chart{
          l, l.Line1, l.Line2, l.line8, l.CenterLine, p, tutor_.Profile().Axis(p)};
      l.ForeColor(forms::vbBlack);
      // Periods count from 1 and statistics from 0, so i = 1 joins period 1 (statistics[0]) to
      // period 2 (statistics[1]). A sampleCount of 20 gives 19 segments, and the one after the
      // loop runs from period 20 to the extra point. The statistics must not be empty and must
      // hold at least sampleCount values.
      for (int i = 1; i < p.sampleCount; ++i)
        ui::DrawChartSegment(chart, i, p.statistics[static_cast<std::size_t>(i - 1)], i + 1,
                             p.statistics[static_cast<std::size_t>(i)]);
      ui::DrawChartSegment(chart, p.sampleCount, p.statistics.back(), s.extraPoint->period,
                           s.extraPoint->value);
      l.FillStyle(0);
      l.FillColor(s.extraPoint->blue ? kBlue : kRed);
      ui::PlotChartPoint(chart, s.extraPoint->period, s.extraPoint->value, false);
    }
    if (s.answerVisible) {
      const bool on = *s.answerVisible;
      l.Shape1.Visible(on);
      l.solution.Visible(on);
      l.Label7.Visible(on);
      if (on) {
        l.Shape1.FillStyle(0);
        l.Shape1.FillColor(forms::vbWhite);
        // The three positions are offset from one value: an answerTopTwips of 1000 gives 945, 990
        // and 1000.
        l.PlaceAnswerRow(s.answerTopTwips - 55, s.answerTopTwips - 10, s.answerTopTwips);
        l.solution.BackColor(forms::vbWhite);
        l.solution.ForeColor(s.answerRed ? kRed : forms::vbBlack);
        l.Label7.ForeColor(s.answerRed ? kRed : forms::vbBlack);
        l.solution.Text(s.answerText);
      }
    }
    if (s.questionVisible) {
      l.question.Visible(*s.questionVisible);
      if (!s.question.empty()) l.question.Caption(s.question);
    }
    if (s.observationsVisible) {
      const bool on = *s.observationsVisible;
      l.Label2.Visible(on);
      l.Label3.Visible(on);
      // Hiding passes an empty list, so old observations are not left in place.
      l.ShowObservations(on ? s.observations : std::vector<std::string>{});
      l.Label1[7].Visible(on);
      if (on) l.Label1[7].Caption(s.sampleMean);
    }
    if (s.stepFiveQuestionVisible) {
      l.Label1[0].Visible(*s.stepFiveQuestionVisible);
      if (*s.stepFiveQuestionVisible) l.Label1[0].Caption(s.stepFiveQuestion);
    }
    if (s.optionsVisible) {
      const bool on = *s.optionsVisible;
      l.option3d1[0].Visible(on);
      l.option3d1[1].Visible(on);
      l.Label4.Visible(on);
      l.option3d1[1].ForeColor(s.outOfControlSelected ? kRed : forms::vbBlack);
      // The option is only ever selected here; a staging without the selection turns its text
      // black but leaves its value unchanged.
      if (s.outOfControlSelected) l.option3d1[1].Value(true);
    }
    if (s.helpVisible) {
      l.cmdHelp.Visible(*s.helpVisible);
      l.cmdHelp.Enabled(false);
    }
  }

  // The wrong-answer box.
  shell::WrongBox& box = shell::wrongbox();
  if (s.wrongBox == StagedWindow::Shown) {
    box.Load();
    box.Move(350 * f.YFactor, box.Top());
    // Disabled before it shows, so that the demonstration keeps the keys.
    box.Enabled(false);
    box.Show();
  } else if (s.wrongBox == StagedWindow::Unloaded) {
    Park(box);
  }
}

// The engine's record is updated even when the window isn't loaded. With a loaded window, the form
// is enabled while the buttons change and ends disabled, whatever it was before.
void ChartTutorWindows::ApplyRotatingButtons(const RotatingButtons& b) {
  ui::AnswerWindow& l = tutor_.limits();
  ControlStates& c = tutor_.Engine().Controls();
  c.answer.submit = b.submit;
  c.answer.tutor = b.tutor;
  c.answer.end = b.end;
  if (!l.IsLoaded()) return;
  l.Enabled(true);
  l.submit.Enabled(b.submit);
  l.cmdTutor.Enabled(b.tutor);
  l.Endpract.Enabled(b.end);
  l.Enabled(false);
}

// Can run at any stage of the demonstration, since Park skips windows that aren't loaded. The
// answer controls return to their defaults and the recorded focus to the toolbar, so no staged
// button state carries over.
void ChartTutorWindows::EndDemo() {
  ControlStates& c = tutor_.Engine().Controls();
  ui::MainWindow& m = tutor_.parentqty();
  c.main.problemFrame = c.main.stepFrame = c.main.strikeFrame = false;
  m.questnumber.Visible(false);
  m.step.Visible(false);
  m.Score.Visible(false);
  Park(tutor_.Sample());
  Park(tutor_.limits());
  Park(shell::wrongbox());
  Park(shell::frmstrike());
  c.answer = AnswerControls{};
  c.focus = Focus::Toolbar;
}

}  // namespace controlchart::tutorwin
