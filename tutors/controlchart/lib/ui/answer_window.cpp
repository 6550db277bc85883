/*
 * Builds the window for one control-chart problem, turns typing into answer text for the session
 * engine, and redraws chart and question as the engine moves through steps 1 to 5. A key goes
 * through keyPressed, the changed text through textChanged, and accepted text to the engine and,
 * in steps 1 to 3, to a trial line on the chart. The Show methods go the other way and read
 * question, problem and samples from the engine, so the engine must already stand at the step they
 * are called for. Two members are shared between the paths: SavedAnswerText, the text to fall back
 * on, and restoring_, which keeps the window's own edits from being taken for the student's.
 */
#include "tutors/controlchart/lib/ui/answer_window.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {
namespace {

constexpr forms::Color kQuestionBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kGrey = forms::RGB(128, 128, 128);

}  // namespace

// The handlers capture this and reach the engine through app_, so app must outlive the window.
AnswerWindow::AnswerWindow(ChartTutor& app) : forms::Form("limits"), app_(app) {
  onLoad = [this] { loaded(); };
  // Closing the window from its frame is the End button.
  onQueryUnload = [this](int& cancel, int mode) {
    // Cancelling keeps the window loaded while the engine handles the end of the set. An unload
    // for another reason is not cancelled here.
    if (mode == forms::vbFormControlMenu) {
      cancel = 1;
      app_.Engine().EndButton();
    }
  };
  solution.onKeyDown = [this](int& key, int shift) {
    // Key-down comes before the key changes the box, so this is the last text known before the
    // edit; textChanged puts it back when the new text is refused.
    SavedAnswerText = solution.Text();
    // Shift+Insert is the standard Windows paste key, so the clipboard is trimmed here, before the
    // paste takes its text.
    if (key == forms::vbKeyInsert && (shift & forms::vbShiftMask))
      forms::Clipboard().SetText(Trim(forms::Clipboard().GetText()));
  };
  solution.onKeyPress = [this](int& key) { keyPressed(key); };
  solution.onChange = [this] { textChanged(); };
  submit.onClick = [this] { app_.Submit(); };
  cmdTutor.onClick = [this] { app_.OpenTutor(); };
  Endpract.onClick = [this] { app_.Engine().EndButton(); };
  cmdHelp.onClick = [this] { app_.ShowHelp(); };
  // Only items 0 and 1 are real choices. Item 2 stands for no choice, so selecting it reports -1,
  // as does a click that leaves item 0 or 1 unselected.
  option3d1.onClick = [this](int i) {
    app_.Engine().SelectOption(i <= 1 && option3d1[i].Value() ? i : -1);
  };
}

void AnswerWindow::design() {
  Caption("Control Chart");
  MDIChild(true);
  BackColor(forms::vbButtonFace);
  AutoRedraw(true);
  BorderStyle(forms::vbFixedSingle);
  MaxButton(false);
  MinButton(false);
  // While the window is disabled (the demonstration stages it so; a box is
  // up) its buttons look as their own state says: the demonstration shows one
  // of them enabled at a time.
  KeepsControlLookWhenDisabled(true);
  Move(30000, 25, 5275, 5900);

  Line1.X1(525);
  Line1.X2(525);
  Line1.Y1(255);
  Line1.Y2(3225);
  Line1.BorderWidth(2);
  Line2.X1(525);
  Line2.X2(4700);
  Line2.Y1(3225);
  Line2.Y2(3225);
  Line2.BorderWidth(2);
  DesignChartLines(line8, CenterLine);

  Frame3D1.Move(60, 3450, 5040, 1640);
  Frame3D1.Caption("Step 1");
  Frame3D1.font(forms::Font{"MS Sans Serif", 8.25, true});
  // Once contained, these controls take their positions from the frame's corner and not from the
  // window's. PlaceAnswerRow relies on that when it compares their tops with the frame's height.
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &question, &Label7, &Shape1, &solution, &Label5, &Label6, &Label2, &Label3, &Label4})
    c->setContainer(&Frame3D1);
  question.Move(120, 240, 4800, 480);
  question.WordWrap(true);
  question.ForeColor(kQuestionBlue);
  question.BackStyle(0);
  Label7.Caption("Answer:");
  Label7.Move(150, 800, 900, 285);
  Label7.BackStyle(0);
  Label7.font(forms::Font{"MS Sans Serif", 8.25, true});
  Shape1.shape(4);
  Shape1.Move(1090, 745, 1420, 420);
  solution.Move(1150, 790, 1300, 330);
  solution.font(forms::Font{"MS Sans Serif", 12, true});
  solution.BorderStyle(0);
  solution.MaxLength(7);
  Label5.Caption("Answer:");
  Label5.Move(2800, 800, 800, 285);
  Label5.Visible(false);
  Label5.BackStyle(0);
  Label5.font(forms::Font{"MS Sans Serif", 8.25, true});
  Label6.Move(3650, 800, 1200, 285);
  Label6.Visible(false);
  Label6.BackStyle(0);
  Label6.font(forms::Font{"MS Sans Serif", 8.25, true});
  const NextSampleDisplay& next = app_.Profile().Settings().nextSample;
  Label2.Caption(next.observationsCaption);
  Label2.Move(120, 700, 1200, 240);
  Label3.Caption(next.statisticCaption);
  Label3.Move(120, 950, 1200, 240);
  Label4.Caption("Is the Process");
  Label4.Move(120, 1200, 1300, 240);
  for (forms::Label* l : {&Label2, &Label3, &Label4}) {
    l->Visible(false);
    l->BackStyle(0);
  }
  // The clamp bounds the label items: 9 observations end at item 10, because item 7 is taken by
  // the statistic. With 9 the pitch is about 398 twips, and the last label ends at 1320 + 3580 -
  // 20 = 4880, inside the 5040 wide frame.
  observationLabels_ = std::clamp(next.observationLabels, 1, 9);
  // Six observations stand 600 twips apart; more share the same row.
  const double pitch = observationLabels_ <= 6 ? 600 : 3580.0 / observationLabels_;
  // Item 7 must exist even when a tutor shows fewer than six observations, since the statistic is
  // written to it without a test. Three observations still make items 0 to 7, and nine make 0 to
  // 10.
  for (int i = 0; i <= std::max(7, ObservationLabel(observationLabels_)); ++i) {
    forms::Label& l = Label1.add(i);
    l.setContainer(&Frame3D1);
    l.Visible(false);
    l.BackStyle(0);
    if (i == 0) {
      l.Move(120, 200, 4800, 1000);
      l.WordWrap(true);
      l.ForeColor(kQuestionBlue);
    } else if (i != 7) {
      // The reverse of ObservationLabel: item 6 is observation 6, and item 8 is observation 7, as
      // item 7 is skipped.
      const int observation = i <= 6 ? i : i - 1;
      l.Move(1320 + (observation - 1) * pitch, 700, pitch - 20, 240);
      l.Alignment(forms::vbCenter);
      if (pitch < 600) l.FontSize(7.5);
    } else {
      l.Move(1320, 950, 900, 240);
      l.Alignment(forms::vbCenter);
    }
  }
  if (next.observationsInGrid) designGrid();
  const std::string options[3] = {"In Control", next.outOfControlCaption, "Out of Control?"};
  for (int i = 0; i < 3; ++i) {
    forms::SSOption& o = option3d1.add(i);
    o.setContainer(&Frame3D1);
    o.Caption(options[i]);
    o.Visible(false);
    o.Move(i == 0 ? 1500 : 3000, 1170, i == 0 ? 1400 : 1800, 300);
  }
  // The third button starts selected, so neither visible answer looks chosen. It shares its place
  // with the second one until ShowStep moves it out of sight.
  option3d1[2].Value(true);

  submit.Caption("&Submit Answer");
  submit.Default(true);
  submit.Move(90, 5130, 1500, 330);
  cmdTutor.Caption("&Tutor");
  cmdTutor.Move(1680, 5130, 1000, 330);
  Endpract.Caption("&End Practice");
  Endpract.Move(2770, 5130, 1500, 330);
  cmdHelp.Caption("&Help");
  cmdHelp.Move(4360, 5130, 800, 330);
}

// Called only for a tutor that shows observations in a grid. Whether grid_ is set is what the
// other methods test to choose between grid and labels, so it must stay null for the label form.
void AnswerWindow::designGrid() {
  grid_ = std::make_unique<forms::Spread>(*this, "Grid1");
  grid_->setContainer(&Frame3D1);
  grid_->Visible(false);
  // In the row of the observations' labels, to the frame's right border.
  grid_->Move(1320, 650, 3600, 300);
  grid_->DisplayRowHeaders(false);
  grid_->DisplayColHeaders(false);
  grid_->MaxRows(1);
  grid_->MaxCols(1);
  grid_->Protect(true);
  grid_->Lock(-1, -1, true);
  grid_->UserResizeCols(false);
  grid_->UserResizeRows(false);
}

// Sizes the grid for a new number of columns: outer size first, then type, row and columns, and
// last the outer size again, shrunk to what they take. Positions are design twips times the
// shell's factors, because this runs after the form was scaled.
void AnswerWindow::layOutGrid(int columns) {
  const shell::ShellState& s = shell::state();
  forms::Spread& grid = *grid_;
  const double available = 3600 * s.XFactor;
  grid.MaxCols(columns);
  grid.Top(650 * s.YFactor);
  grid.Width(available);
  grid.Height(600 * s.YFactor);
  // The room inside the grid's frame, shared by the observations (at most
  // 900 twips a column); the type smaller until the widest value fits, but
  // never below the least a student reads.
  const double frameWidth = available - grid.InnerWidth();
  const double frameHeight = grid.Height() - grid.InnerHeight();
  // With a factor of 1 and an inner width of 3570, six columns get 595 twips each, while three get
  // the cap of 900. Rounding down keeps the sum within the inner width, and the lower bound of 1
  // prevents a division by zero.
  const double share =
      std::floor(std::min(900.0 * s.XFactor, grid.InnerWidth() / std::max(1, columns)));
  // TextWidth and TextHeight measure in the form's own font, so the form borrows the cell font
  // during the search and gets its own back afterwards. Leaving before that would change what the
  // form prints later.
  const forms::Font kept = font();
  forms::Font cell{"MS Sans Serif", Label2.FontSize(), false};
  const double least = kLeastReadablePoints;
  cell.size = std::max(cell.size, least);
  for (;;) {
    font(cell);
    // Stops at the first size that fits, or when another half point would fall below the least.
    // From 9 with a least of 8 it tries 9, 8.5 and 8, and keeps 8 even if the text is still too
    // wide.
    if (TextWidth("000.00") + 90 * s.XFactor <= share || cell.size - 0.5f < least) break;
    cell.size -= 0.5f;
  }
  const double rowHeight = TextHeight("X") + 60 * s.YFactor;
  font(kept);
  grid.font(cell);
  grid.SetCellFont(-1, -1, cell);
  grid.SetCellAlign(-1, -1, forms::vbCenter);
  for (int c = 1; c <= columns; ++c) grid.ColWidth(c, grid.TwipsToColWidth(share));
  // Row heights are in points and there are 20 twips to a point, so 300 twips become 15. The
  // height is read back below with the opposite factor.
  grid.RowHeight(1, rowHeight / 20);
  double used = 0;
  // The widths are read back from the grid instead of using columns times share, so that what the
  // conversion to column units really gave decides the outer width.
  for (int c = 1; c <= columns; ++c) used += grid.ColWidthToTwips(grid.ColWidth(c));
  grid.Width(std::min(available, used + frameWidth));
  grid.Height(grid.RowHeight(1) * 20 + frameHeight);
  // The grid ends a pixel above the statistic's label under it: where its
  // row comes out taller than the band (a row is no lower than its type),
  // it stands higher, and the question above it ends over it.
  const double pixel = platform::gui::screenMetrics().twipsPerPixelY;
  const double below = Label1[7].Top() - pixel;
  if (grid.Top() + grid.Height() > below)
    grid.Top(std::max(question.Top() + pixel, below - grid.Height()));
  // This only ever shortens the question, and never below one pixel. fitQuestionLabels brings the
  // designed height back when a later step places the answer row.
  question.Height(
      std::max(pixel, std::min(question.Height(), grid.Top() - pixel - question.Top())));
}

// With a grid the observation labels stay hidden and the grid is laid out afresh for the number of
// texts. With labels, texts beyond observationLabels_ are not shown and labels without a text are
// hidden.
void AnswerWindow::ShowObservations(const std::vector<std::string>& texts) {
  const int shown = static_cast<int>(texts.size());
  if (grid_) {
    for (int i = 1; i <= observationLabels_; ++i) Label1[ObservationLabel(i)].Visible(false);
    if (shown > 0) {
      grid_->ReDraw(false);
      layOutGrid(shown);
      for (int c = 1; c <= shown; ++c) grid_->SetText(c, 1, texts[static_cast<std::size_t>(c - 1)]);
      grid_->ShowCell(1, 1, 1);
      grid_->ReDraw(true);
    }
    grid_->Visible(shown > 0);
    return;
  }
  for (int i = 1; i <= observationLabels_; ++i) {
    forms::Label& label = Label1[ObservationLabel(i)];
    label.Visible(i <= shown);
    if (i <= shown) label.Caption(texts[static_cast<std::size_t>(i - 1)]);
  }
}

std::vector<std::string> AnswerWindow::ShownObservations() {
  std::vector<std::string> out;
  if (grid_) {
    // A hidden grid still holds the texts of an earlier sample, so visibility is tested before any
    // cell is read. Empty cells are left out, so the result can be shorter than the number of
    // columns.
    if (grid_->Visible())
      for (int c = 1; c <= grid_->MaxCols(); ++c)
        if (const std::string t = grid_->GetText(c, 1); !t.empty()) out.push_back(t);
    return out;
  }
  for (int i = 1; i <= observationLabels_; ++i)
    if (const forms::Label& label = Label1[ObservationLabel(i)]; label.Visible())
      out.push_back(label.Caption());
  return out;
}

void AnswerWindow::loaded() {
  const shell::ShellState& s = shell::state();
  std::int16_t flag = 1;
  shell::ScaleForm(*this, flag);
  if (s.FontFactor == 1.6f) {
    for (forms::Label* l : {&question, &Label7, &Label5, &Label6, &Label2, &Label3, &Label4})
      l->FontSize(12);
    for (int i = 0; i <= std::max(7, ObservationLabel(observationLabels_)); ++i)
      Label1[i].FontSize(12);
    option3d1[0].FontSize(12);
    option3d1[1].FontSize(12);
  }
  if (s.FontFactor == 1.28f) solution.FontSize(14);
  // Read after scaling and the font changes, so these are heights on the present screen. Until
  // then they are 0, which fitQuestionLabels takes as not yet known and skips.
  questionHeight_ = question.Height();
  stepFiveQuestionHeight_ = Label1[0].Height();
  Label4.Top(1200 * s.YFactor);
  if (app_.Engine().Mode() == SessionMode::Demonstration) Enabled(false);
  Label5.ForeColor(forms::RGB(255, 0, 0));
  Label6.ForeColor(forms::RGB(255, 0, 0));
}

// Made anew for each use, so that the axis belongs to the problem the engine holds at that moment.
ChartSurface AnswerWindow::Chart() {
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

void AnswerWindow::hideStepFourControls() {
  for (int i = 0; i < 3; ++i) option3d1[i].Visible(false);
  // Starts at 1 because item 0 is the step 5 question, which ShowNewProblem and ShowStep switch
  // themselves.
  for (int i = 1; i <= std::max(7, ObservationLabel(observationLabels_)); ++i)
    Label1[i].Visible(false);
  if (grid_) grid_->Visible(false);
  Label2.Visible(false);
  Label3.Visible(false);
  Label4.Visible(false);
}

void AnswerWindow::ShowNewProblem() {
  const shell::ShellState& s = shell::state();
  ChartSession& engine = app_.Engine();
  Cls();
  ChartSurface chart = Chart();
  DrawChartGrid(chart);
  // The previous problem may have left lines and labels visible and in the answered colour, so
  // both visibility and colour go back to their starting state.
  for (int i = 0; i < 3; ++i) {
    line8[i].Visible(false);
    line8[i].BorderColor(kHiddenLineColour);
    CenterLine[i].Visible(false);
    CenterLine[i].ForeColor(forms::vbBlack);
  }
  hideStepFourControls();
  Label1[0].Visible(false);
  Label5.Visible(false);
  Label6.Visible(false);
  Label6.Caption("");
  Label7.ForeColor(forms::RGB(255, 0, 0));
  Label7.Visible(true);
  Label7.Top(800 * s.YFactor);
  Shape1.Visible(true);
  Shape1.Top(745 * s.YFactor);
  solution.Top(790 * s.YFactor);
  // Must follow the moves of the answer row above, since the label heights are worked out from
  // where that row stands.
  fitQuestionLabels();
  cmdHelp.Visible(true);
  question.Visible(true);
  question.Caption(engine.Question());
  Frame3D1.Caption(engine.StepCaption());
  // Clearing the box is the window's own edit. With the flag set, textChanged returns at once and
  // neither sends the empty text to the engine nor touches the trial line.
  restoring_ = true;
  solution.Visible(true);
  solution.Top(790 * s.YFactor);
  solution.Text("");
  restoring_ = false;
  SavedAnswerText.clear();
}

// Resets what the steps share, then sets up steps 2 to 5. Step 1 gets only the shared part here;
// its question and answer row are laid out by ShowNewProblem.
void AnswerWindow::ShowStep(int step) {
  const shell::ShellState& s = shell::state();
  ChartSession& engine = app_.Engine();
  Label5.Visible(false);
  Label6.Visible(false);
  Label7.ForeColor(forms::RGB(255, 0, 0));
  option3d1[0].ForeColor(forms::vbBlack);
  option3d1[1].ForeColor(forms::vbBlack);
  Frame3D1.Caption(engine.StepCaption());
  restoring_ = true;
  solution.Text("");
  restoring_ = false;
  SavedAnswerText.clear();
  if (step == 2 || step == 3) {
    question.Caption(engine.Question());
    Label5.Move(150 * s.XFactor, Label5.Top());
    Label6.Move(1150 * s.XFactor, Label6.Top());
    Label7.Top(800 * s.YFactor);
    solution.Top(790 * s.YFactor);
    Shape1.Top(745 * s.YFactor);
    fitQuestionLabels();
  } else if (step == 4) {
    const ExtraSamples& extra = engine.Extra();
    ChartSurface chart = Chart();
    CenterLine[0].Visible(false);
    solution.Visible(false);
    Shape1.Visible(false);
    Label7.Visible(false);
    Label1[0].Visible(false);
    cmdHelp.Visible(false);
    // Selecting the third button is how the two visible ones are cleared for a new sample, so it
    // is parked far to the right and hidden again once selected.
    option3d1[2].Left(30000);
    for (int i = 0; i < 3; ++i) option3d1[i].Visible(true);
    option3d1[0].Value(false);
    option3d1[1].Value(false);
    option3d1[2].Value(true);
    option3d1[2].Visible(false);
    const bool rows = app_.Profile().Settings().nextSample.rowsShown;
    Label2.Visible(rows);
    Label3.Visible(rows);
    Label4.Visible(true);
    question.Visible(true);
    const int k = engine.CurrentProblem().sampleCount;
    // The original points are joined only at the first extra sample. Later ones find that line
    // already drawn and add just their own segment.
    if (extra.index == 1) JoinSamplePoints(chart);
    question.Caption(engine.Question());
    if (rows) showExtraSample();
    FillColor(forms::RGB(255, 0, 0));
    // Extra samples follow the original ones on the period axis: with 20 samples, index 1 is
    // plotted at period 21 and its segment starts at period 20 with entry 0 of the statistics. The
    // last argument is true only while the question is open; ShowAccepted and ShowAnswer draw the
    // point again with false.
    PlotChartPoint(chart, k + extra.index, extra.statistics[static_cast<std::size_t>(extra.index)],
                   true);
    FillColor(forms::RGB(0, 0, 255));
    DrawChartSegment(chart, k + extra.index - 1,
                     extra.statistics[static_cast<std::size_t>(extra.index - 1)], k + extra.index,
                     extra.statistics[static_cast<std::size_t>(extra.index)]);
  } else if (step == 5) {
    hideStepFourControls();
    question.Visible(false);
    PlaceAnswerRow(1220, 1265, 1250);
    Shape1.Visible(true);
    restoring_ = true;
    solution.Visible(true);
    restoring_ = false;
    Label7.Visible(true);
    Label1[0].Caption(engine.Question());
    Label1[0].Visible(true);
  }
}

// At a factor of 1 the frame is 1640 high and the shape 420, so the shape's top may be at most
// 1640 - 45 - 420 = 1175. Step 5 asks for 1220, which gives a lift of 45 and puts shape, box and
// label at 1175, 1220 and 1205. One lift for the three keeps their spacing.
void AnswerWindow::PlaceAnswerRow(double shapeTop, double boxTop, double labelTop) {
  const shell::ShellState& s = shell::state();
  // The frame's lower border and a little room above it.
  const double room = Frame3D1.Height() - 45 * s.YFactor - Shape1.Height();
  const double lift = std::max(0.0, shapeTop * s.YFactor - room);
  Shape1.Top(shapeTop * s.YFactor - lift);
  solution.Top(boxTop * s.YFactor - lift);
  Label7.Top(labelTop * s.YFactor - lift);
  fitQuestionLabels();
}

void AnswerWindow::fitQuestionLabels() {
  // The question labels are as tall as the longest question needs; where the
  // answer row stands higher, they end a pixel above its frame, so that no
  // label's box lies over "Answer:" and the answer box.
  const double pixel = platform::gui::screenMetrics().twipsPerPixelY;
  const double rowTop = std::min({Shape1.Top(), solution.Top(), Label7.Top()});
  const std::pair<forms::Label*, double> labels[] = {{&question, questionHeight_},
                                                     {&Label1[0], stepFiveQuestionHeight_}};
  // With the step 5 row at 1175 and a pixel of 15 twips, Label1[0] at top 200 gets 1175 - 15 - 200
  // = 960 instead of its designed 1000. Starting from the designed height each time lets a label
  // grow back when the row moves down.
  for (const auto& [label, designed] : labels)
    if (designed > 0)
      label->Height(std::max(pixel, std::min(designed, rowTop - pixel - label->Top())));
}

void AnswerWindow::showExtraSample() {
  const ExtraSamples& extra = app_.Engine().Extra();
  const NextSampleDisplay& next = app_.Profile().Settings().nextSample;
  std::vector<std::string> texts;
  for (Single x : extra.observations[static_cast<std::size_t>(extra.index)])
    texts.push_back(Format(x, next.observationPattern));
  // Labels exist for observationLabels_ values only, so a longer sample is cut to that number. The
  // grid takes as many columns as there are values and needs no cut.
  if (static_cast<int>(texts.size()) > observationLabels_ && !grid_)
    texts.resize(static_cast<std::size_t>(observationLabels_));
  ShowObservations(texts);
  Label1[7].Caption(
      Format(extra.statistics[static_cast<std::size_t>(extra.index)], next.statisticPattern));
  Label1[7].Visible(true);
}

// Fixes an accepted answer on the chart. Steps 1 to 3 recolour the line at index step - 1, which
// trialLine placed while the student typed, and step 4 draws the sample's point again.
void AnswerWindow::ShowAccepted(int step) {
  if (step >= 1 && step <= 3) {
    line8[step - 1].BorderColor(kAnsweredColour);
    CenterLine[step - 1].ForeColor(kAnsweredColour);
    line8[step - 1].Visible(true);
    // The first line's label is left hidden, just as trialLine leaves it.
    if (step > 1) CenterLine[step - 1].Visible(true);
  } else if (step == 4) {
    const ExtraSamples& extra = app_.Engine().Extra();
    const int k = app_.Engine().CurrentProblem().sampleCount;
    ChartSurface chart = Chart();
    FillColor(forms::RGB(255, 0, 0));
    PlotChartPoint(chart, k + extra.index, extra.statistics[static_cast<std::size_t>(extra.index)],
                   false);
    DrawChartSegment(chart, k + extra.index - 1,
                     extra.statistics[static_cast<std::size_t>(extra.index - 1)], k + extra.index,
                     extra.statistics[static_cast<std::size_t>(extra.index)]);
  }
}

void AnswerWindow::ShowAnswer(int step) {
  const shell::ShellState& s = shell::state();
  ChartSession& engine = app_.Engine();
  const Problem& p = engine.CurrentProblem();
  ChartSurface chart = Chart();
  switch (step) {
    case 1:
    case 2:
    case 3: {
      ShowLimitAnswer(chart, step);
      Label7.ForeColor(forms::vbBlack);
      if (step == 1) {
        // In step 1 the answer goes under the box: at a factor of 1 its top is 790 + 330 + 80 =
        // 1200. Steps 2 and 3 place it to the right of the box instead.
        Label5.Move(150 * s.XFactor, solution.Top() + solution.Height() + 80 * s.YFactor);
        Label6.Move(1150 * s.XFactor, Label5.Top());
        Label6.Caption(Format(p.centerLine, "0.000"));
      } else {
        Label5.Move(2800 * s.XFactor, 800 * s.YFactor);
        Label6.Move(3650 * s.XFactor, 800 * s.YFactor);
        Label6.Caption(step == 2 ? Format(p.limits.upper, "#0.000")
                                 : Format(p.limits.lower, "##.000"));
      }
      Label5.Visible(true);
      Label6.Visible(true);
      break;
    }
    case 4: {
      const ExtraSamples& extra = engine.Extra();
      const int correct = extra.correctOption;
      option3d1[correct].ForeColor(forms::RGB(255, 0, 0));
      option3d1[correct].Value(true);
      FillColor(forms::RGB(255, 0, 0));
      PlotChartPoint(chart, p.sampleCount + extra.index,
                     extra.statistics[static_cast<std::size_t>(extra.index)], false);
      DrawChartSegment(chart, p.sampleCount + extra.index - 1,
                       extra.statistics[static_cast<std::size_t>(extra.index - 1)],
                       p.sampleCount + extra.index,
                       extra.statistics[static_cast<std::size_t>(extra.index)]);
      break;
    }
    case 5:
      Label7.ForeColor(forms::vbBlack);
      // Takes the top from Label7 and not from a design number, because PlaceAnswerRow may have
      // lifted the row.
      Label5.Move(2550 * s.XFactor, Label7.Top());
      Label6.Move(3450 * s.XFactor, Label7.Top());
      Label6.Caption(Format(p.typeOneErrorProbability, "0.0##"));
      Label5.Visible(true);
      Label6.Visible(true);
      break;
    default:
      break;
  }
}

// Follows the order of real typing: key-down saves the old text, key-press filters, and only then
// is the character inserted at the end. A dash has the same code as the Insert key, but the shift
// value of 0 keeps it out of the clipboard branch.
void AnswerWindow::TypeKeys(const std::string& text) {
  for (char c : text) {
    int code = static_cast<unsigned char>(c);
    int key = code;
    solution.raiseKeyDown(code, 0);
    solution.raiseKeyPress(key);
    // The filter sets key to 0 when it has refused the character or done the paste itself, so
    // there is nothing left to insert.
    if (key == 0) continue;
    solution.SelStart(static_cast<int>(solution.Text().size()));
    solution.SelLength(0);
    solution.SelText(std::string(1, static_cast<char>(key)));
  }
}

// A passed key is left for the box to insert. Any other verdict zeroes the key first, then either
// pastes the trimmed clipboard at the selection or shows the filter's message, if it has one.
void AnswerWindow::keyPressed(int& key) {
  ChartSession& engine = app_.Engine();
  const int step = engine.CurrentStep();
  if (step == 4) return;
  const KeyVerdict verdict = FilterKey(step, solution.Text(), solution.SelStart(),
                                       solution.SelLength(), static_cast<char>(key));
  if (verdict.action == KeyAction::Pass) return;
  key = 0;
  if (verdict.action == KeyAction::Paste) {
    const std::string clip = Trim(forms::Clipboard().GetText());
    forms::Clipboard().SetText(clip);
    const EditResult r =
        PasteText(solution.Text(), solution.SelStart(), solution.SelLength(), clip);
    solution.Text(r.text);
    // The caret is set after the text, because its position counts in the new text.
    solution.SelStart(r.caret);
    return;
  }
  if (verdict.message != InputMessage::None) app_.InputMessage(verdict.message);
}

void AnswerWindow::textChanged() {
  if (restoring_) return;
  ChartSession& engine = app_.Engine();
  // Text placed in the box in another mode, such as the demonstration, is not handed to the engine
  // from here.
  if (engine.Mode() != SessionMode::Practice && engine.Mode() != SessionMode::Certification) return;
  const int step = engine.CurrentStep();
  if (step == 4) return;
  const ChangeVerdict verdict =
      CheckChangedText(solution.Text(), SavedAnswerText,
                       step == 5 && app_.Profile().Settings().answerCheck.percentAnswers);
  if (!verdict.accepted) {
    // Putting the old text back changes the box again. Without the flag that change would run this
    // check a second time, from inside itself.
    restoring_ = true;
    solution.Text(verdict.restoredText);
    solution.SelStart(static_cast<int>(verdict.restoredText.size()));
    restoring_ = false;
    // The engine gets the restored text before the message appears, so box and engine agree while
    // the message is up.
    engine.SetAnswerText(verdict.restoredText);
    app_.InputMessage(verdict.message);
    return;
  }
  engine.SetAnswerText(solution.Text());
  if (step <= 3) trialLine(step);
}

void AnswerWindow::trialLine(int step) {
  ChartSession& engine = app_.Engine();
  const Problem& p = engine.CurrentProblem();
  const ValueAxis axis = app_.Profile().Axis(p);
  const Single value = ReadAnswer(step, solution.Text(), app_.Profile().Settings().workingDecimals);
  forms::Line& line = line8[step - 1];
  forms::Label& label = CenterLine[step - 1];
  // An emptied box counts as no value, so its line disappears. TrialLineSteps can also return
  // nothing, and then the line and its label are hidden in the same way.
  const std::optional<double> h = Trim(solution.Text()).empty()
                                      ? std::nullopt
                                      : TrialLineSteps(step, value, p.targetValue, axis);
  if (!h) {
    line.Visible(false);
    label.Visible(false);
    return;
  }
  // The steps count upwards from the foot of the chart, while y grows downwards. At design size
  // the axis runs from 255 to 3225, so 5 steps on an axis of 10 give 3225 - 5 * 2970 / 10 = 1740.
  const double y = Line1.Y2() - *h * (Line1.Y2() - Line1.Y1()) / axis.steps;
  line.X1(Line2.X1());
  line.X2(Line2.X2());
  line.Y1(y);
  line.Y2(y);
  line.Visible(true);
  ChartSurface chart = Chart();
  PlaceLineLabel(chart, step, Line2.X1(), y);
  if (step >= 2) label.Visible(true);
}

}  // namespace controlchart::ui
