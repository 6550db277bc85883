// The problem window in the main window at every screen class: the step's
// label and its question stand apart below the item grid, and the longest
// question (step 4's, with its last line on a line of its own) shows whole
// inside the window.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <string>

#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/ui/windows.h"

namespace bomplanner::ui {
namespace {

struct Screen {
  int width, height, twips;
};

// The label's text wrapped at its width, in its font: the pixels it needs down.
int neededHeight(const forms::Label& label) {
  const QWidget* w = label.widget();
  const QFontMetrics fm(w->font());
  return fm
      .boundingRect(QRect(0, 0, w->width(), 100000), Qt::TextWordWrap,
                    QString::fromStdString(label.Caption()))
      .height();
}

TEST(TaskWindow, TheStepAndItsQuestionShowWholeBelowTheGrid) {
  const std::string longest =
      "Fill in the Master Schedule and develop the material requirements plan for component "
      "K, whose scheduled receipts at the beginning of week 3 are 45.\nUse lot-for-lot ordering.";
  for (const Screen s : {Screen{640, 480, 15}, Screen{800, 600, 12}, Screen{800, 600, 15},
                         Screen{1024, 768, 12}, Screen{1024, 768, 15}}) {
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{s.width, s.height, s.twips, s.twips});
    shell::ComputeScaleFactors(shell::state(), platform::gui::screenMetrics());
    const std::string at = std::to_string(s.width) + "@" + std::to_string(s.twips);
    MainWindow main;
    main.Show();
    TaskWindow task;
    task.Load();
    task.Move(0, 50 * shell::state().YFactor);
    task.Show();
    task.Step.Caption("Step 4");
    task.question.Caption(longest);
    forms::DoEvents();
    EXPECT_GE(task.question.Top(), task.Step.Top() + task.Step.Height() - 1) << at;
    EXPECT_LE(task.question.Top() + task.question.Height(), task.ScaleHeight() + 1) << at;
    EXPECT_LE(neededHeight(task.question), task.question.widget()->height()) << at;
    forms::unloadAllForms();
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

// A window held shorter than its design (a window manager's title bar takes
// rows of the client area): the question still shows whole, the grid's rows,
// all of them holding items, drawn lower for it, and the grid's last row stands
// whole above the step's label.
TEST(TaskWindow, AShortWindowLowersTheGridsRowsForTheQuestion) {
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  shell::ComputeScaleFactors(shell::state(), platform::gui::screenMetrics());
  MainWindow main;
  main.Show();
  TaskWindow task;
  task.Load();
  for (int row = 1; row <= task.ProbSpread.MaxRows(); ++row)
    task.ProbSpread.SetText(1, row, "item " + std::to_string(row));
  task.Move(0, 50, task.Width(), kTaskHeight - 20 * 15);
  task.Show();
  const double drawn = task.ProbSpread.RowHeight(1);
  task.Step.Caption("Step 4");
  task.question.Caption(
      "Fill in the Master Schedule and develop the material requirements plan for component "
      "K, whose scheduled receipts at the beginning of week 3 are 45.\nUse lot-for-lot ordering.");
  task.LayOutInside();
  forms::DoEvents();
  EXPECT_LE(neededHeight(task.question), task.question.widget()->height());
  EXPECT_LT(task.ProbSpread.RowHeight(1), drawn);
  double rows = 0;
  for (int row = 1; row <= task.ProbSpread.MaxRows(); ++row)
    rows += task.ProbSpread.RowHeight(row) * 20;
  EXPECT_LE(rows, task.ProbSpread.InnerHeight());
  EXPECT_LE(task.ProbSpread.Top() + task.ProbSpread.Height(), task.Step.Top() + 1);
  forms::unloadAllForms();
  platform::gui::setScreenMetricsOverride(std::nullopt);
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

}  // namespace
}  // namespace bomplanner::ui
