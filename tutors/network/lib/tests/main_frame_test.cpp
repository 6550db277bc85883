// The main window's frame on real forms, offscreen: the window set under
// the problem window stands under it on the screen, whether it is one of the
// main window's MDI children (the status window) or a window it owns (the
// score board, whose place counts from the screen's top rather than from
// the client area below the menu and the tool bar).
#include "tutors/network/lib/main_frame.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/forms/scoreboard.h"
#include "shell/pages/label_fit.h"
#include "shell/frame/state.h"

namespace network {
namespace {

class Frame : public forms::MDIForm {
 public:
  Frame() : forms::MDIForm("frmMDI") {}
  forms::PictureBox Picture1{*this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 9600, 7200);
    Picture1.Align(1);
    Picture1.Height(1500);
  }
};

class Side : public forms::Form {
 public:
  Side(const char* name, bool child) : forms::Form(name), child_(child) {}

 protected:
  void design() override {
    MDIChild(child_);
    Move(0, 0, 4000, 1000);
  }

 private:
  bool child_;
};

// The pixel row on the screen of a form's upper and lower edge.
// (A window of its own counts from the top of its outer frame.)
int ScreenTop(const forms::Form& f) {
  const QWidget* w = f.frame();
  return w->isWindow() ? w->frameGeometry().y() : w->mapToGlobal(QPoint(0, 0)).y();
}
int ScreenBottom(const forms::Form& f) {
  return f.frame()->mapToGlobal(QPoint(0, f.frame()->height())).y();
}

TEST(NetworkMainFrame, TheWindowUnderTheProblemWindowStandsBelowItOnTheScreen) {
  Frame main;
  main.Load();
  main.WindowState(forms::vbMaximized);
  main.Show();
  Side problem("frmProblem", true);
  problem.Load();
  problem.Move(0, 0, 4000, 3000);
  problem.Show();
  forms::DoEvents();
  for (const bool child : {true, false}) {
    Side side(child ? "frmStatus" : "frmstrike", child);
    side.Load();
    if (!child) side.setOwner(&main);
    side.Move(0, TopUnderProblem(problem, side));
    side.Show();
    forms::DoEvents();
    EXPECT_NEAR(ScreenTop(side), ScreenBottom(problem), 1) << side.Name();
    side.Unload();
  }
  problem.Unload();
  main.Unload();
}

// A board with its own layout whose caption boxes reach over the numbers
// beside them, as the network tutors' boards do.
shell::ScoreBoardLayout OverlappingBoard() {
  const forms::Font bold{"MS Sans Serif", 8.25, true};
  const forms::Font number{"Arial", 9, true};
  shell::ScoreBoardLayout l;
  l.designWidth = 3585;
  l.designHeight = 705;
  l.formFont = bold;
  l.labels[0] = {"Question", 45, 45, 960, 285, bold};
  l.labels[1] = {" 1 ", 800, 45, 285, 210, number, forms::vbBlue, true};
  l.labels[2] = {"of  2", 1104, 48, 0, 0, bold};
  l.labels[3] = {"Step", 2250, 45, 555, 240, bold};
  l.labels[4] = {" 1 ", 2700, 45, 0, 0, number, forms::vbBlue, true};
  l.labels[5] = {"of  5", 2950, 45, 0, 0, bold};
  l.labels[6] = {"Strikes allowed:", 45, 405, 0, 0, bold};
  l.labels[7] = {"0", 1400, 405, 375, 255, bold, forms::vbBlack, true};
  l.labels[8] = {"Strikes:", 2250, 405, 825, 300, bold};
  l.labels[9] = {"0", 2900, 405, 375, 255, bold, forms::vbRed, true};
  l.underlines = {{1, {2950, 630, 3200, 630}}, {3, {1450, 630, 1700, 630}}};
  l.line2 = {2115, 0, 2115, 705};
  l.line3 = {0, 360, 3585, 360};
  l.demoLeft = 4850;
  l.demoTop = 2110;
  l.width = 4150;
  l.height = 1095;
  l.sizeAt128 = 12;
  return l;
}

// Along each row of the board, at every screen class (at 1.28 with its
// larger type too): no label's box reaches over the next label, the next
// label begins where the text before it has ended, and an underline keeps
// under the number it underlines.
TEST(NetworkScoreBoard, EachRowKeepsItsLabelsApart) {
  using platform::gui::ScreenMetrics;
  const shell::ScoreBoardLayout layout = OverlappingBoard();
  for (const ScreenMetrics& screen :
       {ScreenMetrics{640, 480, 15, 15}, ScreenMetrics{1024, 768, 15, 15},
        ScreenMetrics{1024, 768, 12, 12}, ScreenMetrics{800, 600, 12, 12}}) {
    platform::gui::setScreenMetricsOverride(screen);
    shell::ScoreBoard& board = shell::LoadScoreBoard(layout, {3, 2, 6});
    const std::vector<std::vector<forms::Label*>> rows = {
        {&board.LabelQuestion, &board.currentQnum, &board.Label1[0]},
        {&board.LabelStep, &board.currentStep, &board.Label1[1]},
        {&board.LabelAllowed, &board.MaxStrikes},
        {&board.LabelStrikes, &board.NoStrikes}};
    for (const auto& row : rows)
      for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        const forms::Label& first = *row[i];
        const forms::Label& next = *row[i + 1];
        EXPECT_LE(first.Left() + first.Width(), next.Left() + 1)
            << first.Name() << " at " << screen.widthPixels << "@" << screen.twipsPerPixelX;
        EXPECT_LE(shell::LabelTextRight(board, first), next.Left() + 1)
            << first.Name() << " at " << screen.widthPixels << "@" << screen.twipsPerPixelX;
      }
    const forms::Line& underline = board.Line1[3];  // under MaxStrikes
    const double middle = (underline.X1() + underline.X2()) / 2;
    EXPECT_GE(middle, board.MaxStrikes.Left());
    EXPECT_LE(middle, board.MaxStrikes.Left() + board.MaxStrikes.Width());
    board.Unload();
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

// In the demonstration the board is a child window of the main window: its
// place counts from the corner of the main window's client area, below the
// menu and the tool bar, though it is shown as a window of its own.
TEST(NetworkScoreBoard, TheDemonstrationsBoardStandsInTheClientArea) {
  // On the standard 1024 x 768 class, where the board's place fits the screen.
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{1024, 768, 15, 15});
  Frame main;
  main.Load();
  main.WindowState(forms::vbMaximized);
  main.Show();
  forms::DoEvents();
  shell::state().mainWindow = &main;
  shell::ScoreBoard& board = shell::LoadScoreBoard(OverlappingBoard(), {1, 2, 6});
  board.Show();
  forms::DoEvents();
  const QPoint corner = main.mdiArea()->mapToGlobal(QPoint(0, 0));
  const double tpp = forms::twipsPerPixelY();
  EXPECT_NEAR(board.frame()->frameGeometry().y(), corner.y() + 2110 * shell::state().YFactor / tpp,
              1);
  EXPECT_NEAR(board.frame()->frameGeometry().x(),
              corner.x() + 4850 * shell::state().XFactor / forms::twipsPerPixelX(), 1);
  board.Unload();
  shell::state().mainWindow = nullptr;
  main.Unload();
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

// The level panel holds its two labels whole, however small the program
// sized it: each label as wide and as high as its caption needs, the lower
// one under the upper.
TEST(NetworkMainFrame, TheLevelPanelHoldsItsLabels) {
  Frame main;
  forms::PictureBox panel{main, "PicD"};
  forms::Label upper{main, "lbld0"}, lower{main, "lbld1"};
  main.Load();
  panel.setContainer(&main.Picture1);
  upper.setContainer(&panel);
  lower.setContainer(&panel);
  const forms::Font font{"MS Sans Serif", 15.6f, true};
  for (forms::Label* l : {&upper, &lower}) l->font(font);
  upper.Caption("Level &A   F1");
  lower.Caption("Level &B   F2");
  panel.Move(2000, 0, 1350, 600);
  upper.Move(0, 0, 1350, 265);
  lower.Move(0, 265, 1350, 200);
  forms::Menu none{main, "none"};
  forms::SSCommand unused{main, "unused"};
  forms::Label unusedLabel{main, "unusedLabel"};
  const MainFrameParts parts{main,        main.Picture1, main.Picture1, unused, unused, unusedLabel,
                             unusedLabel, unusedLabel,   panel,         upper,  lower,  none,
                             none,        none,          none,          none,   none,   none,
                             none,        none,          none,          none,   none,   none};
  FitLevelPanel(parts);
  for (forms::Label* l : {&upper, &lower}) {
    const double before = l->Width();
    l->AutoSize(true);
    EXPECT_LE(l->Width(), before + 1) << l->Name();
    l->AutoSize(false);
  }
  EXPECT_GE(lower.Top(), upper.Top() + upper.Height() - 1);
  EXPECT_GE(panel.ScaleHeight() + 1, lower.Top() + lower.Height());
  EXPECT_GE(panel.ScaleWidth() + 1, std::max(upper.Width(), lower.Width()));
  main.Unload();
}

}  // namespace
}  // namespace network
