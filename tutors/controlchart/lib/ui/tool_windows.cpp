/*
 * Lays out and paints three windows that open beside the answer window: the mean tool's result,
 * the chart with the answers so far, and the help pages. The constructors wire the handlers, and
 * sizes are set and scaled when a window loads, so a window must be loaded before something is
 * printed into it. No answers are kept here: texts come from the profile, chart values from the
 * engine and help pages from the tutor content. Text is printed at a running position (CurrentX,
 * CurrentY), so the order of the print calls is the layout.
 */
#include "tutors/controlchart/lib/ui/tool_windows.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/lib/ui/tutor_content.h"

namespace controlchart::ui {
namespace {

// A window without a control box: the window manager's close runs `close`.
void routeCloseBox(forms::Form& form, std::function<void()> close) {
  // Only the control-menu mode is refused and handed to `close`. Other unloads, such as the
  // vbAppWindows one made when the tutor is destroyed, must pass, or the window would stay loaded.
  form.onQueryUnload = [close = std::move(close)](int& cancel, int mode) {
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      close();
    }
  };
}

// The common design of the tool windows: white, persistent drawing, a fixed
// frame without control box or task-bar button.
void designToolWindow(forms::Form& form, const std::string& caption, const forms::Font& font) {
  form.Caption(caption);
  form.BackColor(forms::vbWhite);
  form.font(font);
  form.AutoRedraw(true);
  form.BorderStyle(forms::vbFixedDouble);
  form.ControlBox(false);
  form.MaxButton(false);
  form.MinButton(false);
  form.ShowInTaskbar(false);
}

// Reads the form's present size, so it has to run after scaling. With a snapped screen factor the
// main window is the frame of reference: at Left 1000 and Width 9000, a form 6720 wide lands at
// 1000 + (9000 - 6720) / 2 = 2140. Without one, or without a main window, the whole screen is.
void centre(forms::Form& form) {
  const shell::ShellState& s = shell::state();
  forms::Form* main = s.mainWindow;
  if (s.FactorSnapped != 0 && main != nullptr)
    form.Move(main->Left() + (main->Width() - form.Width()) / 2,
              main->Top() + (main->Height() - form.Height()) / 2);
  else
    form.Move((forms::Screen().Width() - form.Width()) / 2,
              (forms::Screen().Height() - form.Height()) / 2);
}

}  // namespace

// ---------------------------------------------------------------- Average

AverageWindow::AverageWindow(ChartTutor& app) : forms::Form("Average"), app_(app) {
  // The tutor loads this same object for each result and ShowResult may have widened it, so a load
  // starts again from the design size before scaling.
  onLoad = [this] {
    Width(6720);
    Height(3000);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    shell::LoadPictureFile(Command3D1, app_.Profile().Settings().tool.picture);
    centre(*this);
  };
  mnucopy.onClick = [this] {
    // Formats the tutor's stored result with the same function as the printed line, so the copied
    // value reads like the shown one, without the lead text and the full stop.
    forms::Clipboard().SetText(ToolValueText(app_.Profile().Settings().tool, app_.ToolResult()));
  };
  mnuclose.onClick = [this] { Unload(); };
  Command1.onClick = [this] { Unload(); };
  routeCloseBox(*this, [this] { Unload(); });
}

void AverageWindow::design() {
  designToolWindow(*this, app_.Profile().Settings().title,
                   forms::Font{"MS Sans Serif", 8.25, true});
  // The left edge of 30000 keeps the window far to the right until the load handler has scaled it
  // and centre() places it.
  Move(30000, 1500, 6720, 3000);
  mnuedit.Caption("&Edit");
  mnucopy.setParentMenu(&mnuedit);
  mnucopy.Caption("&Copy");
  mnucopy.Shortcut("Ctrl+C");
  mnuclose.Caption("&Close");
  Command3D1.Move(350, 350, 600, 600);
  Command1.Caption("&OK");
  Command1.Visible(false);
  Command1.Move(2700, 2000, 1100, 360);
}

// Measures the lines first, then widens the window, then prints. The window must already be
// loaded, since the left edge is taken from the scaled picture button.
void AverageWindow::ShowResult(Single value) {
  Cls();
  const ToolSettings& tool = app_.Profile().Settings().tool;
  const std::vector<NoteLine> note = ToolNoteLines(tool);
  const std::string first = tool.resultLead + ToolValueText(tool, value) + ".";
  double widest = std::max(TextWidth(first), TextWidth("Note" + tool.copyNote));
  for (const NoteLine& line : note) widest = std::max(widest, TextWidth(line.indentBy + line.text));
  // At factor 1 the text starts at 350 + 600 + 200 = 1150. A widest line of 6000 then needs 1150 +
  // 6000 + 200 = 7350, so a drawing area of 6600 makes the window grow by 750.
  const double left = Command3D1.Left() + Command3D1.Width() + 200 * shell::state().XFactor;
  // Every line inside the window: it grows when a line would not fit.
  if (left + widest + 200 > ScaleWidth()) Width(Width() + left + widest + 200 - ScaleWidth());
  CurrentY(Command3D1.Top());
  CurrentX(left);
  Print(first);
  Print();
  CurrentX(left);
  // The red word and the copy note share one printed line, which is why they were measured above
  // as one string.
  PageSurface page(*this, PageFactors::FromShell());
  PrintRedOnForm(page, "Note");
  Print(tool.copyNote);
  for (const NoteLine& line : note) {
    // indentBy is not printed; its width in the current font is the distance the line moves to the
    // right.
    CurrentX(left + (line.indentBy.empty() ? 0 : TextWidth(line.indentBy)));
    Print(line.text);
  }
}

// ---------------------------------------------------------------- frmdata

DataWindow::DataWindow(ChartTutor& app) : forms::Form("frmdata"), app_(app) {
  onLoad = [this] { loaded(); };
  mnuclose.onClick = [this] {
    // Moves the window out of sight before it unloads; loaded() puts the left edge back at 100 the
    // next time.
    Left(30000);
    Unload();
  };
  routeCloseBox(*this, [this] {
    Left(30000);
    Unload();
  });
}

void DataWindow::design() {
  designToolWindow(*this, "Data", forms::Font{"MS Sans Serif", 9.75, true});
  Move(100, 1300, 9400, 5790);
  // The axes meet at (915, 3900). The right end of the horizontal one, Line2.X2, also places the
  // text column in drawAnswers, so moving it moves the texts.
  Line1.X1(915);
  Line1.X2(915);
  Line1.Y1(930);
  Line1.Y2(3900);
  Line1.BorderWidth(2);
  Line2.X1(915);
  Line2.X2(5090);
  Line2.Y1(3900);
  Line2.Y2(3900);
  Line2.BorderWidth(2);
  DesignChartLines(line8, CenterLine);

  for (forms::Line* l : {&Line3, &Line4, &Line5, &Line6}) l->Visible(false);
  mnuclose.Caption("&Close");
}

// Made anew at each call, so that the problem and its axis are the engine's current ones.
ChartSurface DataWindow::Chart() {
  const Problem& p = app_.Engine().CurrentProblem();
  return ChartSurface{*this,
                      Line1,
                      Line2,
                      line8,
                      CenterLine,
                      p,
                      app_.Profile().Axis(p),
                      app_.Profile().Settings().centreLineLabelled};
}

// Restores the design place and size, scales, and only then draws, because the grid and the
// answers are placed by the scaled lines.
void DataWindow::loaded() {
  const shell::ShellState& s = shell::state();
  Left(100);
  Width(9400);
  Height(5790);
  Top(1300);
  std::int16_t flag = 1;
  shell::ScaleForm(*this, flag);
  // The test is exact equality: bold is dropped at 1.05f alone, while 1.04f or 1.06f would keep
  // it.
  if (s.FontFactor == 1.05f) FontBold(false);
  ChartSurface chart = Chart();
  DrawChartGrid(chart);
  drawAnswers();
}

// Works out from the step and the Submit caption how far the student has got, and shows no answer
// beyond that point.
void DataWindow::drawAnswers() {
  const shell::ShellState& s = shell::state();
  ChartSession& engine = app_.Engine();
  const Problem& p = engine.CurrentProblem();
  const ExtraSamples& extra = engine.Extra();
  const int step = engine.CurrentStep();
  // The caption doubles as the sign that the current step is answered, so these strings must match
  // the engine's. In step 2, "&Next Step" gives lastStep 2 and another caption gives 1.
  const std::string& caption = engine.Controls().answer.submitCaption;
  const bool answered = caption == "&Next Step" || caption == "&Next Problem";
  const int lastStep = answered ? step : step - 1;
  // Counts the next samples whose verdict may be listed. In step 4 with extra.index 2 that is 1
  // before the answer and 2 after it; step 5 lists 3, and steps 1 to 3 list none.
  int decided = 0;
  if (step == 4) decided = answered ? extra.index : extra.index - 1;
  if (step == 5) decided = 3;
  const bool probability = step == 5 && answered;

  // Only steps 1 to 3 have a limit line, hence the cap: an unanswered step 5 has lastStep 4.
  ChartSurface chart = Chart();
  for (int st = 1; st <= std::min(lastStep, 3); ++st) ShowLimitAnswer(chart, st);
  const int k = p.sampleCount;
  if (step >= 4) {
    JoinSamplePoints(chart);
    // The points run ahead of the verdicts: in step 4 the sample being asked about is already
    // plotted, though its verdict waits for the answer.
    const int shown = step == 5 ? 3 : extra.index;
    FillColor(forms::RGB(255, 0, 0));
    for (int i = 1; i <= shown; ++i) {
      PlotChartPoint(chart, k + i, extra.statistics[static_cast<std::size_t>(i)], i == shown);
      // Joins each new point to the one before. For i = 1 and k = 20 the segment runs from point
      // 20 to 21, so statistics[0] must hold the value of point k.
      DrawChartSegment(chart, k + i - 1, extra.statistics[static_cast<std::size_t>(i - 1)], k + i,
                       extra.statistics[static_cast<std::size_t>(i)]);
    }
  }

  // The font is set before the measuring below, since TextWidth and TextHeight place the column.
  FontName("MS Sans Serif");
  FontSize(9.75f * s.FontFactor);
  const double x = Line2.X2() + 2 * TextWidth("X");
  CurrentY(2 * TextHeight("X"));
  PageSurface page(*this, PageFactors::FromShell());
  auto line = [&](const std::string& text, const std::string& value) {
    CurrentX(x);
    PrintPart(text);
    PrintRedOnForm(page, value, true);
  };
  if (lastStep >= 1) line("Center Line = ", Format(p.centerLine, "0.000"));
  if (lastStep >= 2) line("Upper Control Limit = ", Format(p.limits.upper, "0.000"));
  // A lower limit of exactly zero is written "0"; a tiny positive one such as 0.0004 still takes
  // the pattern and reads "0.000".
  if (lastStep >= 3)
    line("Lower Control Limit = ", p.limits.lower == 0 ? "0" : Format(p.limits.lower, "0.000"));
  const DataChartTexts& texts = app_.Profile().Settings().dataChart;
  if (decided > 0) {
    Print();
    CurrentX(x);
    Print(texts.sampleLead);
    CurrentY(CurrentY() + TextHeight("X") / 4);
    for (int i = 1; i <= decided; ++i) {
      // The next samples are numbered on from the regular ones: with k = 20 they are 21, 22 and
      // 23. A case of 0 means in control, other values out of control.
      line(texts.periodLead + std::to_string(k + i) + " is ",
           extra.cases[static_cast<std::size_t>(i)] == 0 ? "In Control" : "Out of Control");
      if (texts.blankAfterEachSample) Print();
    }
  }
  if (probability) {
    // The blank line is left out when the last sample has already printed one.
    if (!texts.blankAfterEachSample || decided == 0) Print();
    CurrentX(x);
    Print("Probability of making");
    line("Type I error = ", Format(p.typeOneErrorProbability, texts.typeOnePattern));
  }
}

// ---------------------------------------------------------------- help

HelpWindow::HelpWindow(ChartTutor& app) : forms::Form("help"), app_(app) {
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    if (s.FontFactor == 1.05f) FontBold(false);
    // Sets the height from the design value and YFactor, in place of what ScaleForm left. ShowPage
    // comes last because it prints into the finished window, and it makes each load open on page
    // 1.
    Height(5600 * s.YFactor);
    shell::LoadPictureFile(Command3D2, app_.Profile().Settings().tool.picture);
    ShowPage(1);
  };
  NextPage.onClick = [this] { ShowPage(page + 1); };
  PrevPage.onClick = [this] { ShowPage(page - 1); };
  mnuclose.onClick = [this] { Unload(); };
  routeCloseBox(*this, [this] { Unload(); });
}

void HelpWindow::design() {
  designToolWindow(*this, "Help", forms::Font{"MS Sans Serif", 8.25, true});
  Move(30000, 1000, 8400, 5600);
  PrevPage.Caption("&Prev Page");
  PrevPage.Move(5520, 4350, 1250, 360);
  NextPage.Caption("&Next Page");
  NextPage.Move(6900, 4350, 1250, 360);
  Command3D2.Move(765, 1035, 600, 600);
  Command3D2.Visible(false);
  mnuclose.Caption("&Close");
}

// Brings the number into 1 to count, so the buttons can ask for page - 1 or page + 1 unchecked:
// with 3 pages, 4 becomes 3 and 0 becomes 1. The content must report at least one page, because
// std::clamp needs its upper bound not below its lower.
void HelpWindow::ShowPage(int number) {
  const shell::ShellState& s = shell::state();
  const int count = app_.Content().HelpPageCount();
  page = std::clamp(number, 1, count);
  Cls();
  FontSize(9.75f * s.FontFactor);
  // Two empty lines move the print position down before the content draws its page.
  Print();
  Print();
  Command3D2.Visible(page == 1);
  PrevPage.Enabled(page > 1);
  NextPage.Enabled(page < count);
  app_.Content().DrawHelpPage(*this, page);
}

}  // namespace controlchart::ui
