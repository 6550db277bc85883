// The question counter drawn offscreen at every standard font factor: the
// number and its "of 5" stand apart, each inside the window.
#include <gtest/gtest.h>

#include <string>

#include "shell/frame/state.h"
#include "tutors/reliable/ui/windows.h"

namespace reliable::ui {
namespace {

const float kFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

// The width of a label's caption in its font, measured on its form.
double textWidth(forms::Form& form, const forms::Label& label, const std::string& text) {
  form.font(label.font());
  return form.TextWidth(text);
}

TEST(QuestionCounter, TheNumberAndItsTotalDoNotOverlapAtAnyFontFactor) {
  for (float f : kFactors) {
    shell::ShellState& s = shell::state();
    s.FontFactor = s.XFactor = s.YFactor = f;
    QuestionWindow w;
    w.Load();
    for (int n = 1; n <= 5; ++n) {
      w.ShowQuestion(n);
      const double number = textWidth(w, w.qnum, w.qnum.Caption());
      const double numberRight = w.qnum.Left() + (w.qnum.Width() + number) / 2;
      const double total = textWidth(w, w.totalQs, w.totalQs.Caption());
      const double totalLeft = w.totalQs.Left() + (w.totalQs.Width() - total) / 2;
      EXPECT_LT(numberRight, totalLeft) << "question " << n << " at " << f;
      EXPECT_GE(w.qnum.Left() + (w.qnum.Width() - number) / 2, 0) << n << " at " << f;
      EXPECT_LE(totalLeft + total, w.ScaleWidth()) << "question " << n << " at " << f;
    }
    w.Unload();
  }
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

}  // namespace
}  // namespace reliable::ui
