// The Problem Description window's table at the standard screen classes, in
// the main window as the program shows it: whole columns with whole
// headings and no horizontal scroll bar, whole rows inside the window, and
// every row wherever the window has room for them.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <optional>
#include <string>

#include "platform/forms/app.h"
#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/pathanalysis/ui/side_windows.h"

namespace pathanalysis::ui {
namespace {

class Frame : public forms::MDIForm {
 public:
  Frame() : forms::MDIForm("frmMDI") {}

 protected:
  void design() override { Move(0, 0, forms::Screen().Width(), forms::Screen().Height()); }
};

// The heading row and one row per activity, in three or seven columns.
TableRows Table(int activities, int columns) {
  TableRows rows;
  if (columns == 3)
    rows.push_back({"Activity", "Precedes", "Exp. Time"});
  else
    rows.push_back({"Act", "Tm", "ES", "EF", "LS", "LF", "Slk"});
  for (int i = 0; i < activities; ++i) {
    const std::string name(1, static_cast<char>('A' + i));
    if (columns == 3)
      rows.push_back({name, "d,e", "16"});
    else
      rows.push_back({name, "16", "12", "28", "14", "30", "2"});
  }
  return rows;
}

TEST(ProblemWindow, TheTableShowsWholeColumnsAndWholeRowsAtEveryScreenClass) {
  for (const platform::gui::ScreenMetrics& screen :
       {platform::gui::ScreenMetrics{640, 480, 15, 15},
        platform::gui::ScreenMetrics{1024, 768, 12, 12},
        platform::gui::ScreenMetrics{1280, 1024, 15, 15}}) {
    platform::gui::setScreenMetricsOverride(screen);
    shell::ComputeScaleFactors(shell::state(), screen);
    shell::SnapScaleFactors();
    {
      Frame frame;
      frame.Show();
      ProblemWindow w;
      w.Load();
      w.Left(0);
      w.Show();
      // The story's label heights of the scenarios: the shortest and the tallest.
      for (const double label : {1650.0, 2440.0})
        for (const int columns : {3, 7})
          for (const int activities : {4, 8, 13}) {
            const std::string at = std::to_string(screen.widthPixels) + " label " +
                                   std::to_string(int(label)) + ", " + std::to_string(columns) +
                                   " columns, " + std::to_string(activities) + " activities";
            SCOPED_TRACE(at);
            const TableRows rows = Table(activities, columns);
            w.ShowProblem("A story.", label, rows);
            forms::DoEvents();
            auto* view = qobject_cast<QTableView*>(w.sp.widget());
            ASSERT_NE(view, nullptr);
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            EXPECT_LE(w.sp.Left() + w.sp.Width(), w.ScaleWidth());
            EXPECT_LE(w.sp.Top() + w.sp.Height(), w.ScaleHeight());
            // The grid ends at its last column: the heading row fills it.
            EXPECT_EQ(view->horizontalHeader()->length(), view->viewport()->width());
            const QFontMetrics heading = view->horizontalHeader()->fontMetrics();
            for (int c = 0; c < columns; ++c)
              EXPECT_GE(view->columnWidth(c),
                        heading.horizontalAdvance(QString::fromStdString(rows[0][c])) + 4)
                  << rows[0][c];
            // Whole rows: all of them, or as many whole ones as the view holds.
            const int rowPx = view->rowHeight(0);
            const int viewport = view->viewport()->height();
            if (view->verticalScrollBar()->isVisible())
              EXPECT_EQ(viewport % rowPx, 0);
            else
              EXPECT_EQ(view->verticalHeader()->length(), viewport);
            // The story's usual label leaves room for eight activities.
            if (label < 2000 && activities <= 8) {
              EXPECT_FALSE(view->verticalScrollBar()->isVisible());
            }
          }
      w.Unload();
      frame.Unload();
    }
    platform::gui::setScreenMetricsOverride(std::nullopt);
  }
}

}  // namespace
}  // namespace pathanalysis::ui
