/*
 * Lays out and fills the small windows that show how far a session has come: a counter printed as
 * text and a score board made of labels. Both are designed in unscaled units and scaled to the
 * screen when they load. Their designs put them at a left of 30000, so they have to be moved
 * before they can be seen in place.
 */
#include "tutors/payoff/lib/ui/session_windows.h"

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "shell/frame/scaling.h"
#include "tutors/payoff/lib/ui/window_looks.h"

namespace payoff::ui {

CounterWindow::CounterWindow(std::string name, std::string caption, double top)
    : forms::Form(std::move(name)), caption_(std::move(caption)), top_(top) {
  onLoad = [this] {
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  };
}

void CounterWindow::design() {
  FixedChildWindow(*this, caption_);
  Move(30000, top_, 1600, 1000);
  font(forms::Font{"Arial", 18.75, true});
  AutoRedraw(true);
}

void CounterWindow::ShowCount(int number, int total) {
  number_ = number;
  total_ = total;
  // The old text is cleared first, as the parts below are printed one after another on one line.
  // ShowCount(2, 5) gives "  2 of 5", with the 2 in blue and the rest in black.
  Cls();
  PrintPart("  ");
  ForeColor(forms::RGB(0, 0, 255));
  PrintPart(std::to_string(number));
  ForeColor(forms::vbBlack);
  Print(" of " + std::to_string(total));
}

// The score board is scaled with the screen as the counters are, its type too.
ScoreBoardWindow::ScoreBoardWindow(std::string name) : forms::Form(std::move(name)) {
  onLoad = [this] {
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  };
}

void ScoreBoardWindow::design() {
  FixedChildWindow(*this, "Score Board");
  // High enough for its four rows under its caption bar at every screen class.
  Move(30000, 50, 2930, 2300);
  // Holds a reference, so the loop below changes the board's own labels.
  struct Place {
    forms::Label& label;
    const char* caption;
    double left, top, width;
    forms::Color fore;
  };
  const forms::Color blue = forms::RGB(0, 0, 255);
  // Rows start at 150, 600, 1050 and 1500, each 300 high with a gap of 150, so the last ends at
  // 1800 within the window's 2300. The numbers here are starting captions; ShowStrikes, for one,
  // overwrites Nostrikes.
  for (const Place& p : {Place{question, "Question", 120, 150, 900, forms::vbBlack},
                         Place{currentQnum, " 1 ", 1050, 150, 330, blue},
                         Place{outof, "out of", 1450, 150, 600, forms::vbBlack},
                         Place{No_questions, "5", 2100, 150, 330, forms::vbBlack},
                         Place{label1, "Step", 120, 600, 900, forms::vbBlack},
                         Place{lblstep, " 1 ", 1050, 600, 330, blue},
                         Place{Label2, "out of ", 1450, 600, 600, forms::vbBlack},
                         Place{Label4, "3", 2100, 600, 330, forms::vbBlack},
                         Place{strikesallowed, "Strikes allowed:", 120, 1050, 1500, forms::vbBlack},
                         Place{MaxStrikes, "4", 2100, 1050, 330, forms::vbBlack},
                         Place{Strikes, "Strikes:", 120, 1500, 1500, forms::vbBlack},
                         Place{Nostrikes, "0", 2100, 1500, 330, forms::RGB(255, 0, 0)}}) {
    p.label.Move(p.left, p.top, p.width, 300);
    p.label.font(kSessionFont);
    p.label.Caption(p.caption);
    p.label.ForeColor(p.fore);
    p.label.BackStyle(0);
  }
}

std::vector<std::vector<std::string>> ScoreBoardWindow::rows() const {
  // Trimming drops the padding of captions such as " 1 ", so the freshly designed board's first
  // row reads Question, 1, out of, 5.
  const auto t = [](const forms::Label& l) { return forms::Trim(l.Caption()); };
  return {{t(question), t(currentQnum), t(outof), t(No_questions)},
          {t(label1), t(lblstep), t(Label2), t(Label4)},
          {t(strikesallowed), t(MaxStrikes)},
          {t(Strikes), t(Nostrikes)}};
}

}  // namespace payoff::ui
