/*
 * Shows an explanation or a solution in a modal window, in place of a cover picture. Both public
 * openings store the functions that make the pages and end in open(), which sets up the menu,
 * prints the explanation if there is one, and then waits in Show() until Close hides the window.
 * The menu handlers call the stored functions and hand the result to ShowPage(), which prints it
 * step by step and records it in the transcript. solutionShown_ carries the outcome from the
 * Solution handler back to the caller.
 */
#include "tutors/reliability/ui/tutor_window.h"

#include <map>

#include "platform/base/transcript.h"
#include "shell/page_window.h"
#include "shell/resources.h"
#include "shell/scaling.h"
#include "shell/state.h"

namespace reliable::ui {

TutorWindow::TutorWindow() : forms::Form("tutor") {
  onLoad = [this] {
    // Loading puts the window far to the right, at x 30000; the activate handler below moves it to
    // its working place at 30 times XFactor.
    Move(30000, 300, 9550, 6870);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    if (shell::state().FontFactor == 1.05f) FontBold(false);
    Scale(0, 0, 9500, 6000);
    shell::LoadResourceBitmap(Picture1, "zephtutm.bmp");
  };
  onActivate = [this] {
    const shell::ShellState& s = shell::state();
    Move(30 * s.XFactor, 300 * s.YFactor, 9550 * s.XFactor, 6870 * s.YFactor);
  };
  // Explain Error and Solution take turns: choosing one disables it and frees the other. Solution
  // comes back only if there is a function to make its page.
  ExplainerrorMnuOpt.onClick = [this] {
    if (explain_) ShowPage("Explain Error", explain_());
    ExplainerrorMnuOpt.Enabled(false);
    answerMnuOpt.Enabled(static_cast<bool>(solve_));
  };
  answerMnuOpt.onClick = [this] {
    if (!solve_) return;
    ShowPage("Solution", solve_());
    // Stays true when the user goes back to the explanation, since the caller asks whether the
    // solution was seen at all.
    solutionShown_ = true;
    answerMnuOpt.Enabled(false);
    // Visible() stands here for "this opening has an explanation", as open() hides the item when
    // there is none.
    if (ExplainerrorMnuOpt.Visible()) ExplainerrorMnuOpt.Enabled(true);
  };
  // Puts the cover state back before hiding, so that no page or legend is left over for the next
  // opening.
  closeMnuOpt.onClick = [this] {
    Cls();
    for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub}) l->Visible(false);
    Picture1.Visible(true);
    Hide();
  };
}

void TutorWindow::design() {
  shell::DesignPageWindow(*this, "Tutor", forms::vbWhite);
  AutoRedraw(true);
  Picture1.Move(360, -120, 8565, 5505);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbWhite);
  struct Legend {
    forms::Label& label;
    const char* caption;
    double top;
    forms::Color color;
  };
  // Each label is held by reference, so it can be set through a const Legend. The labels start
  // hidden, and print() shows them only for a page that asks for the legend.
  for (const Legend& l : {Legend{lblback, "Backups", 600, forms::RGB(0, 0, 255)},
                          Legend{lblswitch, "Switches", 960, forms::RGB(192, 0, 192)},
                          Legend{lblcomponents, "Components", 1320, forms::RGB(0, 128, 128)},
                          Legend{lblsub, "Subsystem", 1800, forms::RGB(255, 0, 0)}}) {
    l.label.Caption(l.caption);
    l.label.Move(1320, l.top);
    l.label.AutoSize(true);
    l.label.BackStyle(0);
    l.label.ForeColor(l.color);
    l.label.Visible(false);
  }
  nexthintMnuOpt.Caption("&Lecture");
  mnuHints.Caption("&Hints");
  ExplainerrorMnuOpt.Caption("E&xplain Error");
  answerMnuOpt.Caption("&Solution ");
  closeMnuOpt.Caption("&Close");
  // The lectures and hints are not offered yet.
  for (forms::Menu* m : {&nexthintMnuOpt, &mnuHints}) m->Enabled(false);
}

void TutorWindow::print(const TutorPage& page) {
  std::map<int, std::pair<double, double>> marks;
  for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub}) l->Visible(page.legend);
  Cls();
  ForeColor(forms::vbBlack);
  FontSize(9.75f * shell::state().FontFactor);
  CurrentX(0);
  CurrentY(0);
  for (const PageStep& s : page.steps()) {
    switch (s.kind) {
      case PageStep::Kind::Text:
        ForeColor(static_cast<forms::Color>(s.color));
        FontUnderline(s.underline);
        PrintPart(s.text);
        FontUnderline(false);
        ForeColor(forms::vbBlack);
        break;
      case PageStep::Kind::Column:
        Tab(static_cast<int>(s.amount));
        break;
      case PageStep::Kind::EndLine:
        Print();
        break;
      case PageStep::Kind::Down:
        CurrentY(CurrentY() + s.amount);
        break;
      case PageStep::Kind::AtY:
        CurrentX(0);
        CurrentY(s.amount);
        break;
      case PageStep::Kind::AtX:
        CurrentX(s.amount);
        break;
      case PageStep::Kind::Box:
        Line(s.x1, s.y1, s.x2, s.y2, static_cast<forms::Color>(s.color), forms::LineShape::BoxFill);
        // The outline is drawn second, or the fill would cover it.
        Line(s.x1, s.y1, s.x2, s.y2, static_cast<forms::Color>(s.outline), forms::LineShape::Box);
        break;
      case PageStep::Kind::Segment:
        Line(s.x1, s.y1, s.x2, s.y2, static_cast<forms::Color>(s.color));
        break;
      case PageStep::Kind::Centred: {
        // The position is saved and put back, so a centred text does not disturb the running text
        // around it.
        const double x = CurrentX(), y = CurrentY();
        ForeColor(static_cast<forms::Color>(s.color));
        CurrentX(s.x1 - TextWidth(s.text) / 2);
        CurrentY(s.y1);
        PrintPart(s.text);
        ForeColor(forms::vbBlack);
        CurrentX(x);
        CurrentY(y);
        break;
      }
      case PageStep::Kind::MarkStart:
        marks[s.mark].first = CurrentX();
        break;
      case PageStep::Kind::MarkEnd:
        marks[s.mark].second = CurrentX();
        break;
      // Centres the text under an earlier marked span. Only the span's width is used, so the steps
      // before must already have brought the position to the span's left end. With marks at 1000
      // and 1600 and a text 200 wide, printing starts 200 further right.
      case PageStep::Kind::Under: {
        const auto span = marks[s.mark];
        const double width = span.second - span.first;
        ForeColor(static_cast<forms::Color>(s.color));
        CurrentX(CurrentX() + (width - TextWidth(s.text)) / 2);
        PrintPart(s.text);
        ForeColor(forms::vbBlack);
        break;
      }
      case PageStep::Kind::Boxed: {
        // The text in a frame coloured by its letters, the next word after the frame.
        const double x0 = CurrentX(), y0 = CurrentY();
        const double w = TextWidth(s.text) + 1, h = TextHeight(s.text);
        // The first letter found decides, in the order C, B, S, so a text with both C and B gets
        // the components' colour. The three colours are those of the legend labels.
        const forms::Color frame = s.text.find('C') != std::string::npos   ? forms::RGB(0, 128, 128)
                                   : s.text.find('B') != std::string::npos ? forms::RGB(0, 0, 255)
                                   : s.text.find('S') != std::string::npos ? forms::RGB(192, 0, 192)
                                                                           : forms::vbBlack;
        Line(x0 + 1, y0, x0 + 2 + w, y0 + h, frame, forms::LineShape::Box);
        CurrentX(x0 + 2);
        CurrentY(y0 + 0.05);
        ForeColor(forms::RGB(0, 0, 255));
        PrintPart(s.text);
        ForeColor(forms::vbBlack);
        CurrentX(x0 + w + 2);
        CurrentY(y0);
        break;
      }
    }
  }
}

void TutorWindow::ShowPage(const std::string& caption, const TutorPage& page) {
  Caption(caption);
  Picture1.Visible(false);
  print(page);
  platform::transcript::Shown shown;
  shown.mode = mode;
  shown.text = page.plainText();
  shown.tables.push_back({"window", {{"tutor", caption}}});
  platform::transcript::write(shown);
}

bool TutorWindow::OpenOnExplanation(forms::Form* owner, const std::function<TutorPage()>& explain,
                                    const std::function<TutorPage()>& solve) {
  explain_ = explain;
  return open(owner, solve);
}

bool TutorWindow::OpenOnCover(forms::Form* owner, const std::function<TutorPage()>& solve) {
  // Drops the function of an earlier opening, which would otherwise bring up an old explanation
  // instead of the cover.
  explain_ = nullptr;
  return open(owner, solve);
}

bool TutorWindow::open(forms::Form* owner, const std::function<TutorPage()>& solve) {
  solve_ = solve;
  solutionShown_ = false;
  Load();
  answerMnuOpt.Enabled(static_cast<bool>(solve_));
  ExplainerrorMnuOpt.Visible(static_cast<bool>(explain_));
  ExplainerrorMnuOpt.Enabled(static_cast<bool>(explain_));
  if (explain_) {
    // The click runs the menu handler, which prints the page and sets both menu items. It has to
    // come before Show(), which does not return until the window closes.
    ExplainerrorMnuOpt.click();
  } else {
    Caption("Tutor");
    Picture1.Visible(true);
  }
  Show(forms::vbModal, owner);
  return solutionShown_;
}

}  // namespace reliable::ui
