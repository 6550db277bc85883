/*
 * Puts a tutor's demonstration pages on the screen and arranges the practice windows beside them.
 * The frame reports a page counted from 0; showPage takes it counted from 1, hides the icons, lets
 * stage fill and light the other windows, and then has the content print its text. Printing runs
 * from PrintDemoText through PrintDemoRuns to the shell's run writer, and an icon mark met on the
 * way comes back to the window through Place. Timer ticks change the staged buttons and captions
 * on pages 6 and 7, and DisableControls and EnableControls pause and resume all this around a
 * modal step.
 */
#include "tutors/failuretime/lib/ui/demo_window.h"

#include <algorithm>
#include <sstream>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/pages/page_surface.h"
#include "shell/frame/resources.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/lib/ui/failure_tutor.h"
#include "tutors/failuretime/lib/ui/main_window.h"
#include "tutors/failuretime/lib/ui/session_windows.h"

namespace failuretime {

namespace {

constexpr const char* kIconMark = "icon";
// Stored in a Gap line's points to turn it into a move. It is negative so that it cannot be
// confused with a font size, which PrintDemoText uses only above 0.
constexpr double kMoveToMark = -1;

// The writing of a demonstration page's runs: exponents raised by twips x
// YFactor.
shell::RunWriting demoWriting(const shell::PageSurface& p) {
  shell::RunWriting how;
  // Pixels per twip at the current scale. With 15 twips to the pixel and a factor of 1, a raise of
  // 100 twips is about 6.7 pixels.
  how.raiseUnit = p.YF() / forms::twipsPerPixelY();
  return how;
}

}  // namespace

shell::TextRun DemoIconRun(int index) {
  // The braces matter: they build two characters, a control character and the digit, and the
  // drawing code reads the index back from the second. One digit holds only indexes 0 to 9.
  return shell::MarkRun(kIconMark, std::string{'\x01', static_cast<char>('0' + index)});
}

void PrintDemoRuns(shell::PageSurface& p, const std::vector<shell::TextRun>& runs, double indent,
                   DemoIcons* icons) {
  // An icon stands in the text as a word of its own, a blank wide after it;
  // it is taller than a line of text, so its line stands that much apart
  // from the lines above and below and the icon, centred on it, covers neither.
  const double iconW = ui::kIconTwips * p.XF() / forms::twipsPerPixelX();
  const double iconH = ui::kIconTwips * p.YF() / forms::twipsPerPixelY();
  // The mark handlers below are set for Text lines only; Centred lines are printed with
  // demoWriting alone.
  shell::RunWriting how = demoWriting(p);
  how.wrap = shell::RunWrap::Words;
  how.right = p.Width() - p.CharWidth();
  how.continueAt = indent;
  how.marks.width = [iconW](shell::PageSurface&, const shell::TextRun&) { return iconW; };
  // Wider than the icon by one blank, so that the next word does not touch it.
  how.marks.advance = [iconW](shell::PageSurface& page, const shell::TextRun&) {
    return iconW + page.TW(" ");
  };
  how.marks.height = [iconH](shell::PageSurface&, const shell::TextRun&) { return iconH; };
  how.marks.draw = [icons, iconH](shell::PageSurface& page, const shell::TextRun& icon) {
    // Without a receiver nothing is drawn, but the icon's room in the line is still kept. The
    // offset is negative for an icon taller than the line: 22 pixels on a 14 pixel line start 4
    // pixels above it.
    if (icons != nullptr)
      icons->Place(icon.text[1] - '0', page.X(), page.Y() + (page.LineHeight() - iconH) / 2);
  };
  p.X(indent);
  shell::PrintRuns(p, runs, how);
}

shell::DemoLine DemoMoveTo(double twips) {
  shell::DemoLine l;
  l.kind = shell::DemoLine::Kind::Gap;
  // Here the gap is a position from the top, not a distance from the line before.
  l.gap = twips;
  l.points = kMoveToMark;
  return l;
}

shell::DemoPageText MakeDemoPage(int page, const DemoPageMaker (&makers)[kDemoPages],
                                 const DemoFigures& figures, float fontFactor) {
  // Guards the array index: pages count from 1 and makers from 0, so page 8 uses makers[7], and a
  // page outside the range gives a text with no lines.
  if (page < 1 || page > kDemoPages) return {};
  return makers[page - 1](figures, fontFactor);
}

DemoStage ExampleStage(const DemoExample& example, int page) {
  static const char* const kCaptions[3] = {"Probability", "Product Life", "Probability"};
  DemoStage s;
  // Only the answer is set. The neighbouring pages 1 and 3 both stage part 1, so its caption and
  // question are already there whichever way the page is reached.
  if (page == 2) {
    s.answer = example.answers[0];
    s.answerRed = true;
    return s;
  }
  if (page < 1 || page > 5) return s;
  // Pages 1 and 3 give part 0, page 4 gives 1 and page 5 gives 2, as indexes into the example's
  // arrays.
  const int part = page <= 3 ? 0 : page - 3;
  if (page == 1) s.problem = example.problem;
  s.caption = kCaptions[part];
  s.question = example.questions[part];
  s.step = "Part " + std::to_string(part + 1);
  // The empty text on page 1 is a set value and clears the box; leaving the field unset would keep
  // the old answer.
  s.answer = page == 1 ? "" : page == 3 ? example.partOneAgain : example.answers[part];
  s.answerRed = page > 3;
  return s;
}

double DemoContent::BodyPoints(float fontFactor) const {
  // The largest step starts from a smaller base: 7.5 x 1.6 is 12 points, where 8.25 would give
  // 13.2. The equality test needs the factor as a float.
  return (fontFactor == 1.6f ? 7.5 : 8.25) * fontFactor;
}

void DemoContent::Print(shell::PageSurface& p, int page, const DemoFigures& figures,
                        DemoIcons& icons) const {
  // Narrowed to float so that the comparison with 1.6f in BodyPoints can match; a double 1.6 would
  // not equal it.
  const auto ff = static_cast<float>(p.FF());
  PrintDemoText(p, Page(page, figures, ff), BodyPoints(ff), &icons);
}

// The caller sets the body font first; this function sets it only after a line that had its own
// size.
void PrintDemoText(shell::PageSurface& p, const shell::DemoPageText& text, double bodyPoints,
                   DemoIcons* icons) {
  using Kind = shell::DemoLine::Kind;
  const double margin = p.CharWidth();
  for (const shell::DemoLine& line : text.lines) {
    switch (line.kind) {
      case Kind::Empty:
        p.EndLine();
        break;
      case Kind::Gap:
        if (line.points == kMoveToMark) {
          // An absolute move also returns to the left edge, while the relative gap below changes
          // only the height.
          p.Y(line.gap * p.YF() / forms::twipsPerPixelY());
          p.X(0);
        } else {
          p.Y(p.Y() + line.gap * p.YF() / forms::twipsPerPixelY());
        }
        break;
      case Kind::Centred: {
        // The size is set before the text is measured, or the line would be centred by its width
        // in the body font. A 100 pixel text on a 400 pixel page starts at 150.
        p.FontSize(line.scaled ? line.points * p.FF() : line.points);
        std::string all;
        for (const shell::TextRun& r : line.runs) all += r.text;
        p.X((p.Width() - p.TW(all)) / 2);
        shell::PrintRuns(p, line.runs, demoWriting(p));
        p.EndLine();
        p.FontSize(bodyPoints);
        break;
      }
      case Kind::Text: {
        if (line.points > 0) p.FontSize(line.scaled ? line.points * p.FF() : line.points);
        // The indentation is measured in the line's own size, which has just been set.
        PrintDemoRuns(p, line.runs, margin + (line.alignUnder.empty() ? 0 : p.TW(line.alignUnder)),
                      icons);
        if (line.points > 0) p.FontSize(bodyPoints);
        break;
      }
    }
  }
}

namespace ui {

namespace {

shell::DemoFrameSettings demoSettings(const DemoContent& content) {
  shell::DemoFrameSettings s;
  // The frame counts pages from 0, so the last of eight is 7.
  s.lastPage = kDemoPages - 1;
  s.timerIntervals = {content.TimerInterval(), 0, 0};
  s.left = 30000;
  s.top = 25;
  s.width = 4360;
  s.height = 5860;
  return s;
}

// In the same order as the button arrays in stage, tick and record; record pairs names and buttons
// by index.
const char* const kBlinkButtons[] = {"cmdSubmit", "cmdTutor", "cmdExit"};

}  // namespace

// Both arguments are kept as references, so they must outlive the window.
DemoWindow::DemoWindow(FailureTutor& app, const DemoContent& content)
    : shell::DemoFrame(demoSettings(content)), app_(app), content_(content) {
  onLoad = [this] { loaded(); };
  onShowPage = [this](int page) { showPage(page + 1); };
  onTick = [this](int timer) {
    if (timer == 1) tick();
  };
  onEnd = [this] { app_.session().EndSession(); };
  recordFocus = [this] {
    return !content_.WindowSettings().focusIgnoredWhileModalBox || !app_.ModalBoxOpen;
  };
  onRecord = [this](platform::transcript::Shown& r) { record(r); };
}

void DemoWindow::design() {
  shell::DemoFrame::design();
  // The buttons start at 120, 1520 and 2920; the last ends at 4180, inside the window's width of
  // 4360.
  for (int i = 0; i < 3; ++i) cmddemo[i].Move(120 + 1400 * i, 4880, 1260, 465);
  // Three pictures are made hidden and stay so until a page's text places them.
  for (int i = 0; i < 3; ++i) {
    forms::Image& p = Picture1.add(i);
    p.Move(0, 0, kIconTwips, kIconTwips);
    p.Stretch(true);
    p.Enabled(false);
    p.Visible(false);
  }
}

void DemoWindow::loaded() {
  std::int16_t flag = 0;
  shell::ScaleForm(*this, flag);
  if (shell::state().FontFactor == 1.6f && content_.WindowSettings().enlargeControlsAtLargestStep)
    for (forms::Control* c : Controls()) c->FontSize(12.5f);
  const std::vector<std::string> icons = content_.IconPictures();
  // Limited to the three pictures design has made; further names are ignored.
  for (std::size_t i = 0; i < icons.size() && i < 3; ++i)
    shell::LoadPictureFile(Picture1[static_cast<int>(i)], icons[i]);
  DemoBlinkStep = 2;
  DemoCaptionStep = 0;
}

// Takes pixels, as the printer measures, and moves the picture in twips. An index with no picture
// is ignored.
void DemoWindow::Place(int index, double x, double y) {
  if (!Picture1.exists(index)) return;
  forms::Image& p = Picture1[index];
  const shell::ShellState& s = shell::state();
  p.Move(x * forms::twipsPerPixelX(), y * forms::twipsPerPixelY(), kIconTwips * s.XFactor,
         kIconTwips * s.YFactor);
  p.Visible(true);
}

void DemoWindow::showPage(int page) {
  // Must come before printing, since Place shows the icons this page uses and those of the page
  // before would otherwise remain.
  for (int i = 0; i < 3; ++i) Picture1[i].Visible(false);
  stage(page);
  ClearPage();
  shell::PageSurface& p = Narration();
  const float ff = shell::state().FontFactor;
  p.FontSize(content_.BodyPoints(ff));
  p.MoveTo(0, 0);
  const TutorSettings& s = app_.settings();
  content_.Print(p, page, {s.questionsPerSession, s.strikesAllowed}, *this);
  Refresh();
  // Staging may just have shown another window, so the focus is brought back here. Page 8 gives it
  // to the Prior button, as there is no next page.
  if (page == 7 || page == 8) {
    if (page == 8)
      FocusOn(kPrior);
    else if (!content_.WindowSettings().errorsPageFocusOnlyWhenEnabled || Enabled())
      SetFocus();
  }
}

void DemoWindow::stage(int page) {
  AnswerWindow& a = app_.frmAnswer();
  DataWindow& d = app_.frmProblem();
  const shell::ShellState& st = shell::state();
  const DemoStage text = content_.Stage(page);
  if (a.IsLoaded()) {
    if (text.caption) a.Caption(*text.caption);
    if (text.question) a.lblQuestion.Caption(*text.question);
    if (text.step) a.lblStep.Caption(*text.step);
    if (text.answer) a.txtAns.Text(*text.answer);
    // Page 6 sets the colour even without a new answer, so an answer left red by page 5 turns
    // black when the stage does not ask for red.
    if (text.answer || page == 6) {
      const forms::Color ink = text.answerRed ? forms::vbRed : forms::vbBlack;
      a.txtAns.ForeColor(ink);
      a.Label1.ForeColor(ink);
    }
    a.txtAns.BackColor(forms::vbWhite);
    a.BackColor(forms::vbWhite);
    a.Label2.Visible(false);
    a.lblAns.Visible(false);
  }
  if (d.IsLoaded()) {
    if (text.problem) d.lblProblem.Caption(*text.problem);
    d.BackColor(forms::vbWhite);
  }
  // The Answer window's buttons as a student would find them on the page.
  const bool lit[] = {page == 6, false, false};
  if (a.IsLoaded()) {
    a.Enabled(true);
    forms::CommandButton* buttons[] = {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit};
    for (int i = 0; i < 3; ++i) buttons[i]->Enabled(lit[i]);
    a.cmdHelp.Enabled(page == 5);
    a.txtAns.Enabled(false);
    // The window ends up disabled, so a lit button can be seen but not pressed.
    a.Enabled(false);
  }
  // The timer blinks page 6's buttons and cycles page 7's captions.
  Timer1.Enabled(page == 6 || page == 7);
  // Submit is already lit when the page opens, so the first tick goes on to Tutor.
  if (page == 6) DemoBlinkStep = 2;
  // The wrong-answer box on page 7 only.
  shell::WrongBox& box = shell::wrongbox();
  if (page == 7) {
    // A box that is already open is kept as it is. Its opening captions are the last pair in tick,
    // so a cycle starting at 0 changes them on the first tick.
    if (!box.IsLoaded()) {
      box.Load();
      box.tryagain.Caption("Try &Again");
      box.Command2.Caption("Display &Hint");
      box.Command2.Visible(true);
      box.Left(300 * st.XFactor);
      box.Top(1450 * st.YFactor);
      box.Show(forms::vbModeless, &app_.mainWindow());
      box.Timer1.Enabled(true);
    }
    box.Enabled(false);
  } else if (box.IsLoaded()) {
    box.Unload();
  }
  // The Score Board on page 8 only.
  shell::ScoreBoard& board = shell::frmstrike();
  if (page == 8) {
    shell::ScoreBoard& b = app_.LoadBoard(1);
    b.MaxStrikes.Caption(std::to_string(app_.settings().strikesAllowed));
    b.NoStrikes.Caption("1");
    b.Move(1100 * st.XFactor, 1200 * st.YFactor);
    b.Show();
    b.Enabled(false);
  } else if (board.IsLoaded()) {
    board.Unload();
  }
}

void DemoWindow::tick() {
  if (DemoPage() == 6) {
    AnswerWindow& a = app_.frmAnswer();
    if (!a.IsLoaded()) return;
    a.Enabled(true);
    forms::CommandButton* buttons[] = {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit};
    for (int i = 0; i < 3; ++i) buttons[i]->Enabled(i + 1 == DemoBlinkStep);
    a.Enabled(false);
    // Runs 2, 3, 1 and round again. When the Answer window is not loaded the step is not reached
    // and stays unchanged.
    DemoBlinkStep = DemoBlinkStep % 3 + 1;
  } else if (DemoPage() == 7) {
    shell::WrongBox& box = shell::wrongbox();
    if (!box.IsLoaded()) return;
    static const char* const kCaptions[3][2] = {{"Try &Again", "Display &Solution"},
                                                {"Display &Answer", "Display &Solution"},
                                                {"Try &Again", "Display &Hint"}};
    box.tryagain.Caption(kCaptions[DemoCaptionStep][0]);
    box.Command2.Caption(kCaptions[DemoCaptionStep][1]);
    DemoCaptionStep = (DemoCaptionStep + 1) % 3;
  }
}

void DemoWindow::DisableControls() {
  if (!IsLoaded()) return;
  if (content_.WindowSettings().focusedButtonFirst) {
    // With button 1 focused the order is 0, 2, 1. When no button has the focus, the loop has
    // already turned off all three.
    const int focus = FocusButton();
    for (int i = 0; i < 3; ++i)
      if (i != focus) cmddemo[i].Enabled(false);
    if (focus >= 0 && focus < 3) cmddemo[focus].Enabled(false);
  } else {
    for (int i = 0; i < 3; ++i) cmddemo[i].Enabled(false);
  }
  AnswerWindow& a = app_.frmAnswer();
  const int page = DemoPage();
  if (page == 5 && a.IsLoaded()) a.cmdHelp.Enabled(false);
  if (page == 6) {
    // Stopped before the lit button is read, so that no tick can move the light between saving and
    // restoring it.
    Timer1.Enabled(false);
    if (a.IsLoaded()) {
      a.Enabled(true);
      // Stage and tick light exactly one button on this page, so finding neither of the first two
      // lit leaves Exit.
      if (a.cmdSubmit.Enabled()) {
        DemoSavedButton = 1;
        a.cmdSubmit.Enabled(false);
      } else if (a.cmdTutor.Enabled()) {
        DemoSavedButton = 2;
        a.cmdTutor.Enabled(false);
      } else {
        DemoSavedButton = 4;
        a.cmdExit.Enabled(false);
      }
      a.Enabled(false);
    }
  }
  if (page == 7) {
    Timer1.Enabled(false);
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(false);
      box.Command2.Enabled(false);
    }
  }
}

void DemoWindow::EnableControls() {
  if (!IsLoaded()) return;
  const int page = DemoPage();
  const bool allowed[] = {page != 1, page != kDemoPages, true};
  const bool focusedFirst = content_.WindowSettings().focusedButtonFirst;
  // Read before any button is switched, because switching can itself move the focus.
  const int focus = FocusButton();
  if (focusedFirst && focus >= 0 && focus < 3 && allowed[focus]) {
    cmddemo[focus].Enabled(true);
    FocusOn(focus);
  }
  // In focused-first mode the focused button is skipped. If the page does not allow it, as the
  // second button on page 8, it stays off as DisableControls left it.
  for (int i = 0; i < 3; ++i)
    if (!focusedFirst || i != focus) cmddemo[i].Enabled(allowed[i]);
  AnswerWindow& a = app_.frmAnswer();
  if (page == 5 && a.IsLoaded()) a.cmdHelp.Enabled(true);
  if (page == 6) {
    Timer1.Enabled(true);
    if (a.IsLoaded()) {
      (DemoSavedButton == 1   ? a.cmdSubmit
       : DemoSavedButton == 2 ? a.cmdTutor
                              : a.cmdExit)
          .Enabled(true);
    }
  }
  if (page == 7) {
    shell::WrongBox& box = shell::wrongbox();
    if (box.IsLoaded()) {
      box.tryagain.Enabled(true);
      box.Command2.Enabled(true);
    }
    Timer1.Enabled(true);
  }
  // The focus was already handled above in this mode; otherwise it is returned below, but only to
  // a button the page has enabled.
  if (focusedFirst) return;
  if (focus == kNext && cmddemo[kNext].Enabled())
    FocusOn(kNext);
  else if (focus == kPrior && cmddemo[kPrior].Enabled())
    FocusOn(kPrior);
  else if (focus == kEnd && cmddemo[kEnd].Enabled())
    FocusOn(kEnd);
}

void DemoWindow::record(platform::transcript::Shown& r) const {
  // What the page staged beside it: the Answer window's texts and lit
  // buttons, the wrong-answer box's captions, the Score Board's figures.
  AnswerWindow& a = app_.frmAnswer();
  platform::transcript::Table staged{"staged", {}};
  if (a.IsLoaded()) {
    staged.rows.push_back({"frmAnswer", a.Caption(), a.lblStep.Caption(), a.lblQuestion.Caption(),
                           a.txtAns.Text(),
                           a.txtAns.ForeColor() == forms::vbRed ? "red" : "black"});
    // This row varies in length: the word lit, then the name of each enabled button.
    std::vector<std::string> lit{"lit"};
    forms::CommandButton* buttons[] = {&a.cmdSubmit, &a.cmdTutor, &a.cmdExit};
    for (int i = 0; i < 3; ++i)
      if (buttons[i]->Enabled()) lit.push_back(kBlinkButtons[i]);
    if (a.cmdHelp.Enabled()) lit.push_back("cmdHelp");
    staged.rows.push_back(lit);
  }
  DataWindow& d = app_.frmProblem();
  if (d.IsLoaded()) staged.rows.push_back({"frmProblem", d.lblProblem.Caption()});
  const shell::WrongBox& box = shell::wrongbox();
  if (box.IsLoaded())
    staged.rows.push_back({"wrongbox", box.tryagain.Caption(), box.Command2.Caption()});
  const shell::ScoreBoard& b = shell::frmstrike();
  if (b.IsLoaded())
    staged.rows.push_back(
        {"frmstrike", b.Label1[0].Caption(), b.MaxStrikes.Caption(), b.NoStrikes.Caption()});
  r.tables.push_back(staged);
}

}  // namespace ui
}  // namespace failuretime
