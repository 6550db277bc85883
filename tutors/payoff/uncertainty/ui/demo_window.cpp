/*
 * Plays a nine-step demonstration on the tutor's own problem and answer windows, with narration
 * printed in the demonstration frame. The frame's page callback leads to showPage, which stages
 * the windows through setUpDemoAnswer and drawDemoProblem and then prints the text from
 * DemoNarration. A timer animates steps 5 and 6 through tick, while DisableControls and
 * EnableControls suspend and resume the show. The stage is shared state: the answer window, the
 * wrong-answer box and the score board keep what the last step left, so a step has to undo what
 * its neighbours did, whether it is reached forwards or backwards.
 */
#include "tutors/payoff/uncertainty/ui/demo_window.h"

#include <algorithm>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/forms/wrongbox.h"
#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/text_run.h"
#include "tutors/payoff/lib/ui/answer_grid.h"
#include "tutors/payoff/uncertainty/ui/uncertainty_app.h"

namespace uncertainty::ui {

namespace {

using shell::DemoLine;
using shell::DemoPageText;
using shell::TextRun;

constexpr forms::Color kBlack = forms::RGB(0, 0, 0);
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kPurple = forms::RGB(192, 0, 192);
constexpr forms::Color kTeal = forms::RGB(0, 128, 128);

// The factors are read from the shell's state at each call, so no copy kept here can fall behind a
// change of scale.
float demoX() { return shell::state().XFactor; }
float demoY() { return shell::state().YFactor; }
float demoF() { return shell::state().FontFactor; }

TextRun K(const std::string& t) { return {t, kBlack}; }
TextRun B(const std::string& t) { return {t, kBlue}; }
TextRun R(const std::string& t) { return {t, kRed}; }
// The third field underlines the run. It marks hot-key letters, as in the S of Submit Answer, and
// also the mode headings.
TextRun U(const std::string& t, forms::Color c = kBlack) { return {t, c, true}; }

// A continuation line passes in alignUnder the lead of the line it continues, such as "   1.  ",
// to start below the text that follows that lead. The string must repeat the lead's spaces
// exactly, or the two lines no longer match.
DemoLine L(std::vector<TextRun> runs, std::string alignUnder = {}) {
  DemoLine l;
  l.runs = std::move(runs);
  l.alignUnder = std::move(alignUnder);
  return l;
}
DemoLine Empty() {
  DemoLine l;
  l.kind = DemoLine::Kind::Empty;
  return l;
}
DemoLine Gap(double twips) {
  DemoLine l;
  l.kind = DemoLine::Kind::Gap;
  l.gap = twips;
  return l;
}
DemoLine Centred(std::vector<TextRun> runs, double points, bool scaled = true) {
  DemoLine l;
  l.kind = DemoLine::Kind::Centred;
  l.runs = std::move(runs);
  l.points = points;
  l.scaled = scaled;
  return l;
}

// Indented: from the second text column.
const std::string kIndent = " ";

}  // namespace

// Builds the text from its arguments alone and touches no window, so it can be called without a
// demonstration running. Steps count from 1, and a step outside 1 to 9 gives a page with no lines.
DemoPageText DemoNarration(int step, int questions, int strikes, float fontFactor) {
  const std::string q = std::to_string(questions);
  switch (step) {
    case 1:
      return {{Gap(50), Centred({R("Welcome to")}, 9.75),
               Centred({R("Decision Making Under Uncertainty's")}, 9.75),
               Centred({R("Demonstration Mode!")}, 9.75), Gap(150),
               L({K(kIndent + "In this module, you will be given the future")}),
               L({K(kIndent + "profits under different levels of market demand")}),
               L({K(kIndent + "for different alternatives.  You will be asked to")}),
               L({K(kIndent + "select the best alternative using one of the")}),
               L({K(kIndent + "following criteria:")}), Empty(),
               L({K(kIndent + "1. "), B("Maximax          "), K("2. "), B("Maximin")}),
               L({K(kIndent + "3. "), B("Maximum Average  "), K("4. "), B("Minimax regret")})}};
    // The wording of steps 2 to 4 quotes what setUpDemoAnswer and drawDemoProblem put on the
    // stage: the Maximum column, the Large Theater button and the answer 30. A change to the
    // example has to be made in both places.
    case 2:
      return {{Empty(), L({K("You will be asked to solve each problem in 3 or ")}),
               L({K("4 steps.  ")}),
               L({K("In "), B("Step 1"), K(", depending on the criterion to be ")}),
               L({K("used you will be asked to calculate the ")}),
               L({K("maximum, minimum, average or regrets of the ")}),
               L({K("given payoffs for each alternative.")}),
               L({K("Thus, in this example, using Maximax criterion  ")}),
               L({K("the maximum profits are entered in the column ")}),
               L({K("labeled \""), R("Maximum"), K("\".")})}};
    case 3:
      return {{Gap(100), L({K("In "), B("Step 2"), K(", you will be asked to click on the")}),
               L({K("best alternative selected.")}), Gap(200),
               L({K("In this example, using the Maximax criterion")}),
               L({U("L", kRed), R("arge Theater"), K(" is the best alternative.")}), Gap(200),
               L({K("Thus, the button labeled "), U("L", kRed), R("arge Theater")}), Gap(200),
               L({K("should be clicked.")})}};
    case 4:
      return {{Gap(100), L({K("In "), B("Step 3"), K(", depending on the criterion to be")}),
               L({K("used you will be asked to input the maximax,")}),
               L({K("maximin, maximum average or the minimax ")}),
               L({K("regret value that caused you to select the ")}), L({K("alternative.")}),
               Gap(200), L({K("In this example, the Maximax value is 30 ")}),
               L({K("million dollars.")}), Gap(200),
               L({K("Thus, we have entered "), R("30"), K(" in the box labeled ")}),
               L({K("\""), R("Answer"), K("\".")})}};
    // The three buttons described here are the ones tick lights in turn while this page is up.
    case 5:
      return {{Gap(200), L({K(" Once you have finished entering your answer,")}),
               L({K(" select "), U("S", kBlue), B("ubmit Answer"), K(".")}), Gap(200),
               L({K(" If you need help answering the questions,")}),
               L({K(" select "), U("T", kRed), R("utor"), K(".  Note:  The "), U("T"),
                  K("utor button is ")}),
               L({K(" disabled in Certification Mode.")}), Gap(200),
               L({K(" To end a session, select "),
                  U("E", kPurple),
                  {"nd Practice ", kPurple},
                  K("(or ")}),
               L({K(" "), U("E"), K("nd Certification).")}), Gap(300),
               L({K(" Note"), K(":  To select a button, use the mouse, the")}),
               L({K("hot key (Alt + the underlined letter), or")}, " Note:  "),
               L({K("press Tab until you reach the button and")}, " Note:  "),
               L({K("press Enter.")}, " Note:  ")}};
    // The underlined letters repeat the hot keys in the captions that showPage gives the
    // wrong-answer box: Try &Again, Display &Hint and, after a tick, Display &Solution.
    case 6:
      return {{Empty(), L({K(kIndent + "If you should happen to make an error:")}), Gap(50),
               L({K(kIndent), U("Practice Mode")}), Gap(60),
               L({K("   1.  "), B("Try "), U("A", kBlue), B("gain"),
                  K(" allows you to change any part or")}),
               L({K("all of your answer and submit it again.")}, "   1.  "),
               L({K("   2.  "), B("Display "), U("H", kBlue), B("int"),
                  K(" will display successive hints")}),
               L({K("to help you solve the problem.  After seeing")}, "   2.  "),
               L({K("the last hint, Display Hint changes to")}, "   2.  "),
               L({K("Display Solution.")}, "   2.  "),
               L({K("   3.  "), B("Display "), U("S", kBlue), B("olution"),
                  K(" will display the complete")}),
               L({K("solution to the problem.")}, "   3.  ")}};
    case 7:
      return {{Gap(100), L({K(kIndent + "If you should happen to make an error:")}),
               L({K(kIndent), U("Certification Mode")}),
               L({K("   1.  "), B("Display "), U("A", kBlue), B("nswer"),
                  K(" will display the correct")}),
               L({K("answer in red underneath the input box.")}, "   1.  "),
               L({K("   2.  "), B("Display "), U("S", kBlue), B("olution"),
                  K(" will perform the same")}),
               L({K("function as it did in Practice Mode.")}, "   2.  "), Empty(),
               L({R("   Note"), K(":  Regardless of which option you choose,")}),
               L({K("you must go on to the next step or problem.")}, "   Note:  ")}};
    // The strikes figure is one more than the number allowed, since the strike after the last
    // allowed one ends the attempt. With 2 allowed the page reads "After 3 strikes", while the
    // score board beside it shows the 2.
    case 8:
      return {{Gap(50), L({K(kIndent), U("Practice Mode", kBlue)}), Gap(25),
               L({K(kIndent + "Each session consists"), K(" of "), R(q + " questions"),
                  K(".  There  ")}),
               L({K(kIndent + "are 3 or 4 steps in each question.  The ")}),
               L({K(kIndent + "problems are similar to those you will see in ")}),
               L({K(kIndent + "Certification Mode.")}), Gap(50),
               L({K(" "), U("Certification Mode", kBlue)}), Gap(25),
               L({K(kIndent + "In Certification Mode, you will be given"), R(" " + q)}),
               L({K(kIndent + "questions"), K(" consisting of 3 or 4 steps each.  "), K("For ")}),
               L({K(kIndent + "each incorrect answer, you will be given one ")}),
               L({K(kIndent + "strike on the \""),
                  {"Score Board", kTeal},
                  K("\".  "),
                  K("After "),
                  R(std::to_string(strikes + 1) + " strikes"),
                  K(",")}),
               L({K(kIndent + "you will have to "), K("start over in order to certify.")})}};
    case 9: {
      // The factor is compared for exact equality with two float literals, so a value that is
      // merely close to 1.6 or 1.28 falls through to 12 points.
      const double banner = fontFactor == 1.6f ? 15 : fontFactor == 1.28f ? 14 : 12;
      return {
          {Empty(), Empty(),
           L({K(kIndent), R("Note"), K(":  A Calculator is available on the Toolbar,")}),
           L({K("as well as under the \""), U("O"), K("ptions\" pull-down")}, kIndent + "Note:  "),
           L({K("menu.")}, kIndent + "Note:  "), Empty(),
           Centred({K("This is the end of demonstration.")}, 8.25), Empty(), Empty(), Empty(),
           Centred({R("GOOD LUCK!")}, banner)}};
    }
    default:
      return {};
  }
}

namespace {

shell::DemoFrameSettings demoSettings() {
  shell::DemoFrameSettings s;
  // The frame numbers its pages from 0 and the steps here run from 1, so the last page is one less
  // than the step count.
  s.lastPage = kDemoSteps - 1;
  // Only the first timer gets an interval, 3000 milliseconds, and it paces the changes made in
  // tick.
  s.timerIntervals = {3000, 0, 0};
  s.left = 30000;
  s.top = 50;
  s.width = 4360;
  s.height = 3300;
  return s;
}

}  // namespace

// The handlers capture this and app_ is kept as a reference, so the tutor has to outlive the
// window.
DemoWindow::DemoWindow(UncertaintyTutor& app) : shell::DemoFrame(demoSettings()), app_(app) {
  onLoad = [this] { loaded(); };
  // This is where a page number becomes a step: page 0 is shown as step 1. The rest of the class
  // works in steps.
  onShowPage = [this](int page) { showPage(page + 1); };
  onTick = [this](int timer) {
    if (timer == 1) tick();
  };
  onEnd = [this] { app_.EndDemonstration(); };
  // Focus is left out of the record while the session's printing flag is 1.
  recordFocus = [this] { return app_.session().PrintingInProgress != 1; };
  onRecord = [this](platform::transcript::Shown& r) { record(r); };
}

void DemoWindow::design() {
  shell::DemoFrame::design();
  // These positions are set after the base class has laid out the frame, so they are the ones that
  // stay. The last button ends at 2880 + 1230 = 4110, inside the frame's width of 4360.
  cmddemo[kPrior].Move(135, 2450, 1230, 350);
  cmddemo[kNext].Move(1530, 2450, 1230, 350);
  cmddemo[kEnd].Move(2880, 2450, 1230, 350);
}

void DemoWindow::loaded() {
  // The flag starts at zero on each load and is not kept afterwards.
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
}

// Stages one step and prints its narration. The answer window is enabled while its controls are
// changed, and both tutor windows are disabled at the end, so the user can look at the example but
// not work it. Code added to a case runs before that final disabling.
void DemoWindow::showPage(int step) {
  AnswerWindow& a = app_.Answer();
  ProblemWindow& pw = app_.Problem();
  shell::WrongBox& box = shell::wrongbox();
  payoff::ui::ScoreBoardWindow& board = app_.ScoreBoard();
  forms::CommandButton* buttons[] = {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit};
  a.Enabled(true);
  switch (step) {
    case 1:
      a.aspread.Visible(false);
      a.BackColor(forms::vbWhite);
      a.txtAns.Text("");
      a.txtAns.ForeColor(forms::vbBlack);
      a.lblAns.ForeColor(forms::vbBlack);
      // The form is cleared before setUpDemoAnswer because the prompt is printed straight onto it,
      // and a later Cls would wipe the prompt out. For steps 3 and 4 setUpDemoAnswer does its own
      // clearing.
      a.Cls();
      a.lblcap.Visible(false);
      setUpDemoAnswer(1);
      drawDemoProblem(1);
      break;
    case 2:
      a.cmdSubmit.Enabled(false);
      a.Cls();
      a.lblcap.Visible(false);
      setUpDemoAnswer(2);
      pw.Lbl.Visible(false);
      drawDemoProblem(2);
      a.txtAns.ForeColor(forms::vbBlack);
      a.txtAns.Text("");
      pw.Lbl.Visible(true);
      break;
    case 3:
      pw.Cls();
      // Table and caption are hidden while the table gains its fourth column. drawDemoProblem
      // shows the table again, and the caption follows once it has been placed.
      pw.sprob.Visible(false);
      pw.Lbl.Visible(false);
      a.lblAns.Visible(false);
      a.txtAns.Visible(false);
      setUpDemoAnswer(3);
      drawDemoProblem(3);
      pw.Lbl.Visible(true);
      break;
    case 4:
      // The problem window is not redrawn here: it keeps the table from step 3, with its Maximum
      // column. The timer is stopped because step 5, which runs it, may be the step just left.
      setUpDemoAnswer(4);
      Timer1.Enabled(false);
      a.cmdSubmit.Enabled(false);
      a.cmdHelp.Enabled(false);
      break;
    case 5:
      // The wrong-answer box is open when the user comes back from step 6, so it is closed and the
      // session's flag is cleared with it.
      if (box.IsLoaded()) box.Unload();
      app_.session().WrongBoxOpen = 0;
      Timer1.Enabled(true);
      // Submit is lit by hand below, so the cycle starts at 2 and the first tick moves on to Tutor
      // instead of lighting Submit a second time.
      FlashPhase = 2;
      a.lblAns.ForeColor(forms::vbBlack);
      a.txtAns.ForeColor(forms::vbBlack);
      a.lblAns.Visible(true);
      a.txtAns.Visible(true);
      a.cmdHelp.Enabled(false);
      a.cmdSubmit.Enabled(true);
      a.cmdTutor.Enabled(false);
      a.cmdExit.Enabled(false);
      break;
    // Both steps show the same box and differ in its captions and in the timer, which runs only
    // for step 6, where tick alternates a caption. The score board is unloaded first, as it is up
    // when the user returns from step 8.
    case 6:
    case 7: {
      if (board.IsLoaded()) board.Unload();
      for (forms::CommandButton* b : buttons) b->Enabled(false);
      Timer1.Enabled(step == 6);
      app_.session().WrongBoxOpen = 1;
      // Moving between steps 6 and 7 finds the box already loaded, so it stays where it is and
      // just has its captions replaced below.
      if (!box.IsLoaded()) {
        box.Load();
        box.Caption("Your answer is incorrect.");
        box.Move(300 * demoX(), 1450 * demoY());
        box.Show(forms::vbModeless, &app_.parent());
        box.Timer1.Enabled(true);
      }
      box.tryagain.Caption(step == 6 ? "Try &Again" : "Display &Answer");
      box.Command2.Caption(step == 6 ? "Display &Hint" : "Display &Solution");
      box.Command2.Visible(true);
      // The box is there to be looked at: disabling it keeps its buttons from being pressed during
      // the demonstration.
      box.Enabled(false);
      break;
    }
    case 8:
      if (box.IsLoaded()) {
        box.Left(30000 * demoX());
        box.Unload();
      }
      app_.session().WrongBoxOpen = 0;
      for (forms::CommandButton* b : buttons) b->Enabled(false);
      board.Show(forms::vbModeless, &app_.parent());
      // The limits come from the cycle's settings, the same source as the narration's figures, so
      // board and text agree. The other two captions are fixed sample values.
      board.MaxStrikes.Caption(std::to_string(app_.cycle().settings().strikesAllowed));
      board.Nostrikes.Caption("1");
      board.Label4.Caption("3");
      board.No_questions.Caption(std::to_string(app_.cycle().settings().questionsPerSession));
      board.BackColor(forms::vbWhite);
      board.Move(1100 * demoX(), 1200 * demoY());
      board.Enabled(false);
      Timer1.Enabled(false);
      break;
    case 9:
      if (board.IsLoaded()) board.Unload();
      break;
    default:
      break;
  }
  // From here on the stage is finished and closed to input.
  a.Enabled(false);
  pw.Enabled(false);
  ClearPage();
  shell::PageSurface& p = Narration();
  // At a factor of 1.6 the size is held at 12 points, where plain scaling would give 8.25 * 1.6 =
  // 13.2.
  const double body = demoF() == 1.6f ? 12 : 8.25 * demoF();
  p.FontSize(body);
  p.MoveTo(0, 0);
  // The narration stands above the buttons (a page too long for the room
  // there is printed tighter).
  const double buttonsTop = toPixelsH(cmddemo[kPrior].Top()) - 2;
  shell::PrintDemoPage(p,
                       DemoNarration(step, app_.cycle().settings().questionsPerSession,
                                     app_.cycle().settings().strikesAllowed, demoF()),
                       body, buttonsTop);
  Refresh();
  // These steps may just have shown the wrong-answer box or the score board, so the focus is taken
  // back to the demonstration's own buttons.
  if (step == 6 || step == 8) SetFocus();
}

// The demonstration's problem window is narrower than the practice one: the
// table's caption keeps its left place unless its text would then run past
// the window's edge, where it moves left just enough to be read whole.
void DemoWindow::fitTableCaption() {
  // AutoSize has to be on before Width is read, since the width of the text decides the place.
  // With a factor of 1, a window 5000 wide and a caption 3500 wide, room is 1440, so the caption
  // moves from 2070 to 1440. A caption wider than the window gives a negative room and is held at
  // 0.
  ProblemWindow& pw = app_.Problem();
  const double left = 2070 * demoX();
  pw.Lbl.AutoSize(true);
  const double room = pw.ScaleWidth() - pw.Lbl.Width() - 60 * demoX();
  pw.Lbl.Left(std::max(0.0, std::min(left, room)));
}

// Fills both grids with the two-theater example and prints the problem's text. Steps 1 and 2 build
// the grids from nothing; step 3 adds a column to the problem table and hides the answer grid.
void DemoWindow::drawDemoProblem(int step) {
  fitTableCaption();
  ProblemWindow& pw = app_.Problem();
  AnswerWindow& a = app_.Answer();
  forms::Spread& sp = pw.sprob;
  forms::Spread& ag = a.aspread;
  // The problem's text, its criterion in blue.
  pw.Cls();
  if (demoF() == 1.6f) pw.FontSize(12);
  const std::vector<shell::TextRuns> text = {
      {shell::Run("Management is considering 2 alternatives:  build a small ")},
      {shell::Run("theater or a large theater.  The table below gives the ")},
      {shell::Run("future profits of the building alternatives under ")},
      {shell::Run("different levels of demand.  Select the best alternative ")},
      {shell::Run("using the "), shell::Run("Maximax criterion", kBlue), shell::Run(".")}};
  double y = 70 * demoY();
  // Both coordinates are set for each line, so the spacing is the fixed 200 units and not the
  // font's line height: before scaling, the lines stand at 70, 270, 470, 670 and 870.
  for (const shell::TextRuns& line : text) {
    pw.CurrentX(100 * demoX());
    pw.CurrentY(y);
    shell::PrintRuns(pw, line);
    pw.Print();
    y += 200 * demoY();
  }
  const forms::Font heading{"MS Sans Serif", 9.75f * demoF(), true};
  const forms::Font cells{"MS Sans Serif", demoF() == 1.6f ? 12.0f : 8.25f * demoF(), true};
  // Redraw, protection and visibility are turned off for the whole edit and restored at the end of
  // the method. A return added in between would leave the grids hidden.
  for (forms::Spread* g : {&sp, &ag}) {
    g->ReDraw(false);
    g->Protect(false);
    g->Visible(false);
  }
  if (step != 3) {
    sp.ClearAll();
    ag.ClearAll();
    // The example's cells are plain texts, whatever a session left.
    ag.SetNumberCells(-1, -1, std::nullopt);
    sp.MaxCols(3);
    sp.MaxRows(3);
    ag.MaxCols(4);
    ag.MaxRows(3);
    for (forms::Spread* g : {&sp, &ag}) {
      // The colours for the whole grid go first, because the headings coloured below would
      // otherwise turn black again.
      g->SetCellColors(-1, -1, forms::Spread::kNoCellColor, forms::vbBlack);
      const char* headings[] = {"Alternatives", "High", "Low"};
      for (int c = 1; c <= 3; ++c) {
        g->SetText(c, 1, headings[c - 1]);
        g->SetCellFont(c, 1, heading);
        g->SetCellColors(c, 1, forms::Spread::kNoCellColor, kBlue);
      }
    }
    ag.SetText(4, 1, "Maximum");
    ag.SetCellFont(4, 1, heading);
    ag.SetCellColors(4, 1, forms::Spread::kNoCellColor, kRed);
  } else {
    // Nothing is cleared here: the headings come from the earlier drawing for step 2, so step 3
    // relies on that step having been shown. The new column holds each row's larger payoff, 17
    // from 17 and 10, and 30 from 30 and 20.
    sp.MaxCols(4);
    sp.SetText(4, 1, "Maximum");
    sp.SetCellFont(4, 1, heading);
    sp.SetCellColors(4, 1, forms::Spread::kNoCellColor, kRed);
    sp.SetText(4, 2, "17");
    sp.SetText(4, 3, "30");
  }
  const char* rows[2][3] = {{"Small Theater", "17", "10"}, {"Large Theater", "30", "20"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      // Row 1 holds the headings, so data row r goes to grid row r + 2 and column c to c + 1. The
      // test picks High for Small Theater, which reads "17*" in the problem table and plain "17"
      // in the answer grid.
      sp.SetText(c + 1, r + 2, c == 1 && r == 0 ? std::string(rows[r][c]) + "*" : rows[r][c]);
      sp.SetCellFont(c + 1, r + 2, cells);
      ag.SetText(c + 1, r + 2, rows[r][c]);
      ag.SetCellFont(c + 1, r + 2, cells);
    }
  for (int r = 2; r <= 3; ++r) {
    // Step 2 shows the maxima as if they had been entered, 17 and 30. For other steps the cells
    // are emptied, so going back to step 1 shows an unanswered grid.
    ag.SetText(4, r, step == 2 ? (r == 2 ? "17" : "30") : "");
    ag.SetCellColors(4, r, forms::Spread::kNoCellColor, kRed);
  }
  for (forms::Spread* g : {&sp, &ag}) {
    g->ColWidth(1, 15 * demoX());
    for (int row = 1; row <= g->MaxRows(); ++row) g->RowHeight(row, 12.75 * demoY());
  }
  // The payoff columns shrink in step 3 to make room for the fourth one: 15 + 7 + 7 + 10 = 39
  // width units, where unshrunk columns would need 43.
  for (int c = 2; c <= 3; ++c) sp.ColWidth(c, (step == 3 ? 7 : 9) * demoX());
  if (step == 3) sp.ColWidth(4, 10 * demoX());
  for (int c = 2; c < ag.MaxCols(); ++c) ag.ColWidth(c, 9 * demoX());
  if (step != 3) ag.ColWidth(4, 10 * demoX());
  for (forms::Spread* g : {&sp, &ag}) {
    // Each cell is locked before protection is turned on, so none of the example can be typed
    // over. Locking comes after the column counts are final, so the added column is covered too.
    for (int r = 1; r <= g->MaxRows(); ++r)
      for (int c = 1; c <= g->MaxCols(); ++c) g->Lock(c, r, true);
    // The example's few rows take no more room than they need, so that the
    // answer grid ends inside its window, and its columns stay in view.
    const forms::Form& window = g == &sp ? static_cast<const forms::Form&>(pw) : a;
    payoff::ui::FitGridToCells(*g, 0, window.ScaleWidth());
    g->Protect(true);
    g->ReDraw(true);
  }
  sp.Visible(true);
  // Step 3 asks for a click on an alternative, so the answer grid gives way to the buttons.
  ag.Visible(step != 3);
}

// Arranges the answer window for steps 1 to 4 and does nothing for later ones, which reuse the
// layout of step 4. It sets positions and visibility afresh, since a practice session or another
// step may have left them different.
void DemoWindow::setUpDemoAnswer(int step) {
  AnswerWindow& a = app_.Answer();
  ProblemWindow& pw = app_.Problem();
  // Prints two lines directly on the form at heights 50 and 250. They are not controls, so they
  // vanish with the next Cls.
  const auto prompt = [&](const std::string& first, const std::string& second) {
    a.ForeColor(forms::vbBlack);
    a.CurrentX(100 * demoX());
    a.CurrentY(50 * demoY());
    a.Print(first);
    a.CurrentX(100 * demoX());
    a.CurrentY(250 * demoY());
    a.Print(second);
  };
  switch (step) {
    case 1:
    case 2:
      for (forms::Control* c :
           std::initializer_list<forms::Control*>{&a.lblAns, &a.Label2, &a.lbl1})
        c->Visible(false);
      for (int i = 0; i < 3; ++i) {
        a.cmdbut[i].Enabled(false);
        a.cmdbut[i].Visible(false);
      }
      fitTableCaption();
      pw.Lbl.Visible(true);
      a.txtAns.Enabled(false);
      a.txtAns.Visible(false);
      a.aspread.Enabled(true);
      a.cmdSubmit.Top(400 * demoY());
      a.cmdTutor.Top(900 * demoY());
      a.cmdExit.Top(1400 * demoY());
      a.cmdHelp.Top(1800 * demoY());
      for (forms::Control* c :
           std::initializer_list<forms::Control*>{&a.cmdSubmit, &a.cmdTutor, &a.cmdExit})
        c->Visible(true);
      a.lblcap.Left(2500 * demoX());
      a.lblcap.Caption("Profits under different levels of market demand");
      prompt("Determine the maximum possible profits of each alternative.",
             "Enter your answer for each alternative in the table below.");
      a.lblcap.Visible(true);
      break;
    case 3:
      a.BackColor(forms::vbWhite);
      a.ForeColor(forms::vbBlack);
      a.Cls();
      a.Label2.Visible(false);
      a.lblcap.Visible(false);
      a.cmdSubmit.Enabled(false);
      a.aspread.Enabled(false);
      a.aspread.Visible(false);
      // The hot key is M because page 5 gives S to Submit Answer. L matches the letter underlined
      // in the narration of step 3.
      a.cmdbut[0].Caption("S&mall Theater");
      a.cmdbut[1].Caption("&Large Theater");
      // The example has two alternatives, so the third button is hidden and the loop below stops
      // at two.
      a.cmdbut[2].Visible(false);
      for (int i = 0; i < 2; ++i) {
        a.cmdbut[i].Enabled(true);
        a.cmdbut[i].Visible(true);
      }
      // The second button is placed from the first, which puts them at 2000 and 3800 before
      // scaling.
      a.cmdbut[0].Left(2000 * demoX());
      a.cmdbut[1].Left(a.cmdbut[0].Left() + 1800 * demoX());
      a.cmdTutor.Visible(true);
      a.cmdExit.Visible(true);
      prompt("Using the maximax criterion, click on the appropriate alternative",
             "that you should select.");
      break;
    case 4:
      a.ForeColor(forms::vbBlack);
      a.Cls();
      a.lbl1.Visible(false);
      // Red draws the eye to the label and the answer box; step 5 turns both black again.
      a.lblAns.ForeColor(forms::vbRed);
      for (forms::CommandButton* b : {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit}) b->Enabled(false);
      a.cmdSubmit.Top(400 * demoY());
      a.cmdTutor.Top(900 * demoY());
      a.cmdExit.Top(1400 * demoY());
      a.cmdHelp.Top(1800 * demoY());
      a.lblcap.Left(1850 * demoX());
      for (int i = 0; i < 3; ++i) {
        a.cmdbut[i].Visible(false);
        a.cmdbut[i].Enabled(false);
      }
      a.Label2.Visible(false);
      a.lblcap.Visible(false);
      a.txtAns.Enabled(true);
      a.txtAns.ForeColor(forms::vbRed);
      // 30 is the larger of the two row maxima, 17 and 30, and so the maximax value that the
      // narration of step 4 quotes.
      a.txtAns.Text("30");
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &a.lblAns, &a.txtAns, &a.cmdSubmit, &a.cmdTutor, &a.cmdExit})
        c->Visible(true);
      prompt("Input the maximax value that caused you to select the alternative,",
             "Large Theater.");
      break;
    default:
      break;
  }
}

// Runs on each beat of the first timer. Steps other than 5 and 6 have nothing to animate and pass
// through unchanged.
void DemoWindow::tick() {
  const int step = DemoStep();
  if (step == 5) {
    AnswerWindow& a = app_.Answer();
    // As in showPage, the window is enabled just while its buttons change and is then closed to
    // input again.
    a.Enabled(true);
    a.cmdSubmit.Enabled(FlashPhase == 1);
    a.cmdTutor.Enabled(FlashPhase == 2);
    a.cmdExit.Enabled(FlashPhase == 3);
    a.Enabled(false);
    // The phase runs 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1. Starting from 2, the ticks light
    // Tutor, Exit, Submit and then Tutor again.
    FlashPhase = FlashPhase % 3 + 1;
  } else if (step == 6) {
    shell::WrongBox& box = shell::wrongbox();
    // The box may be gone by the time the timer fires, and its captions are then left alone.
    if (!box.IsLoaded()) return;
    box.tryagain.Caption("Try &Again");
    // showPage starts the caption at Display Hint. Phase 0 changes it to Display Solution and
    // phase 1 changes it back, acting out what the narration says happens after the last hint.
    box.Command2.Caption(CaptionPhase == 0 ? "Display &Solution" : "Display &Hint");
    CaptionPhase = 1 - CaptionPhase;
  }
}

// Suspends the demonstration until EnableControls is called. It turns off the frame's buttons and,
// on steps 5 to 7, the animation and the controls it shows. Call the two in pairs: a second call
// in a row on step 5 finds no lit button and overwrites the remembered one.
void DemoWindow::DisableControls() {
  if (!IsLoaded()) return;
  app_.Problem().Enabled(false);
  app_.Answer().Enabled(false);
  for (int i = 0; i < 3; ++i) cmddemo[i].Enabled(false);
  const int step = DemoStep();
  if (step == 5) {
    // The timer stops before the lit button is looked up, so that no tick can move the light
    // afterwards.
    Timer1.Enabled(false);
    AnswerWindow& a = app_.Answer();
    a.Enabled(true);
    if (a.cmdSubmit.Enabled()) {
      DemoSavedButton = 1;
      a.cmdSubmit.Enabled(false);
    } else if (a.cmdTutor.Enabled()) {
      DemoSavedButton = 2;
      a.cmdTutor.Enabled(false);
    } else {
      // Reached when neither Submit nor Tutor is lit, which during the cycle means Exit.
      // EnableControls treats any value but 1 and 2 as Exit.
      DemoSavedButton = 4;
      a.cmdExit.Enabled(false);
    }
    a.Enabled(false);
  } else if (step == 6 || step == 7) {
    Timer1.Enabled(false);
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(false);
      box.Command2.Enabled(false);
    }
  }
}

// Undoes DisableControls for the current step. The problem and answer windows stay disabled, as
// showPage leaves them for the whole demonstration.
void DemoWindow::EnableControls() {
  if (!IsLoaded()) return;
  const int step = DemoStep();
  // Prior is off on the first step and Next on the last, so the user cannot page past either end.
  cmddemo[kPrior].Enabled(step != 1);
  cmddemo[kNext].Enabled(step != kDemoSteps);
  cmddemo[kEnd].Enabled(true);
  if (step == 5) {
    // FlashPhase was not touched by the pause, so the cycle goes on where it stopped: with Tutor
    // relit, the next tick lights Exit.
    Timer1.Enabled(true);
    AnswerWindow& a = app_.Answer();
    (DemoSavedButton == 1   ? a.cmdSubmit
     : DemoSavedButton == 2 ? a.cmdTutor
                            : a.cmdExit)
        .Enabled(true);
  } else if (step == 6 || step == 7) {
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(true);
      box.Command2.Enabled(true);
    }
    Timer1.Enabled(true);
  }
  // The remembered button may be one that the current step keeps disabled, such as Prior on step
  // 1, and the focus is then not moved.
  const int focus = FocusButton();
  if (cmddemo[focus].Enabled()) FocusOn(focus);
}

void DemoWindow::record(platform::transcript::Shown& r) const {
  // What the page staged: the two grids, the answer box, the alternatives'
  // buttons and the answer window's lit buttons, the wrong-answer box, the
  // score board.
  AnswerWindow& a = app_.Answer();
  ProblemWindow& pw = app_.Problem();
  // Copies a grid as text, row by row. Rows and columns count from 1 and the headings are row 1,
  // so the problem table of step 3 gives three rows of four cells.
  const auto grid = [](const forms::Spread& g) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 1; row <= g.MaxRows(); ++row) {
      std::vector<std::string> cells;
      for (int c = 1; c <= g.MaxCols(); ++c) cells.push_back(g.GetText(c, row));
      rows.push_back(cells);
    }
    return rows;
  };
  // A grid that is hidden is left out of the record, so step 3 lists the problem table but no
  // answer table.
  if (pw.IsLoaded() && pw.sprob.Visible()) r.tables.push_back({"problem", grid(pw.sprob)});
  if (a.IsLoaded()) {
    if (a.aspread.Visible()) r.tables.push_back({"answer", grid(a.aspread)});
    platform::transcript::Table staged{"staged", {}};
    if (a.txtAns.Visible()) staged.rows.push_back({"txtAns", a.txtAns.Text()});
    // The first cell names the row. The row is added even when no button is visible and then holds
    // the name alone; the "lit" row works the same way.
    std::vector<std::string> alternatives{"cmdbut"};
    for (int i = 0; i < 3; ++i)
      if (a.cmdbut[i].Visible()) alternatives.push_back(a.cmdbut[i].Caption());
    staged.rows.push_back(alternatives);
    std::vector<std::string> lit{"lit"};
    if (a.cmdSubmit.Enabled()) lit.push_back("cmdSubmit");
    if (a.cmdTutor.Enabled()) lit.push_back("cmdTutor");
    if (a.cmdExit.Enabled()) lit.push_back("cmdExit");
    staged.rows.push_back(lit);
    const shell::WrongBox& box = shell::wrongbox();
    // The box and the score board get a row only while loaded, so their presence in the record
    // shows which step's extra window was up.
    if (box.IsLoaded())
      staged.rows.push_back({"wrongbox", box.tryagain.Caption(), box.Command2.Caption()});
    const payoff::ui::ScoreBoardWindow& b = app_.ScoreBoard();
    if (b.IsLoaded())
      staged.rows.push_back(
          {"ScoreBoard", b.No_questions.Caption(), b.MaxStrikes.Caption(), b.Nostrikes.Caption()});
    r.tables.push_back(staged);
  }
}

}  // namespace uncertainty::ui
