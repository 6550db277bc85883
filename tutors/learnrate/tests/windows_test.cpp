// The question counter and the LcTable window drawn offscreen at every
// standard font factor: the counter's number and its " of 10" stand apart
// inside the window, and every heading of the table shows whole.
#include "tutors/learnrate/ui/windows.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/frame/state.h"
#include "tutors/learnrate/engine/lc_table.h"

namespace learnrate::ui {
namespace {

const float kFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

void setFactor(float f) {
  shell::ShellState& s = shell::state();
  s.FontFactor = s.XFactor = s.YFactor = f;
}

// Where the visible text of a left-aligned label begins (past its leading
// blanks), measured on its form in its font.
double textStart(forms::Form& form, const forms::Label& label) {
  const std::string caption = label.Caption();
  form.font(label.font());
  return label.Left() + form.TextWidth(caption.substr(0, caption.find_first_not_of(' ')));
}

TEST(LearnrateWindows, TheQuestionCounterKeepsItsNumberAndTotalApart) {
  for (float f : kFactors) {
    setFactor(f);
    QuestionCounter w;
    w.QuestionsPerSession = 10;
    w.Load();
    // The first question, two of the next eight and the tenth, as the
    // session shows them one after another.
    for (const int n : {1, 2, 9, 10}) {
      w.ShowNumber(n);
      const std::string number = w.qnum.Caption();
      // The number is right-aligned and sized to its text: its text ends at
      // its right edge.
      const double numberRight = w.qnum.Left() + w.qnum.Width();
      w.font(w.totalQs.font());
      const double blank = w.TextWidth(" ");
      EXPECT_GE(textStart(w, w.totalQs), numberRight + blank - 1) << number << " at " << f;
      EXPECT_LE(w.totalQs.Left() + w.totalQs.Width(), w.ScaleWidth()) << number << " at " << f;
    }
    w.Unload();
  }
  setFactor(1.0f);
}

TEST(LearnrateWindows, EveryHeadingOfTheLcTableShowsWhole) {
  for (float f : kFactors) {
    setFactor(f);
    TableForm w(true);
    w.Load();
    for (int col = 1; col <= kTableColumns; ++col)
      EXPECT_GE(w.Table.ColWidth(col) + 1e-6, w.Table.MaxTextColWidth(col))
          << "column " << col << " at " << f;
    w.Unload();
  }
  setFactor(1.0f);
}

// The idle backdrop stands at the bottom of the main window as tall as its
// picture at design (640 x 360 pixels) scaled with the window, which is the
// height it is drawn at, not as a strip at the bottom edge.
TEST(LearnrateWindows, TheBackdropStandsAtTheBottomAsTallAsItsPicture) {
  MainWindow m;
  m.Load();
  m.Picture1.Visible(true);
  EXPECT_NEAR(m.Picture1.Height(), 5400 * shell::state().YFactor, 15);
  EXPECT_NEAR(m.Picture1.Top() + m.Picture1.Height(), m.ScaleHeight(), 15);
  m.Unload();
}

}  // namespace
}  // namespace learnrate::ui
