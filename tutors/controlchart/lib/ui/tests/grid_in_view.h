#pragma once
// Which columns of the Problem Description grid a student cannot read
// without scrolling: the statistic columns after the observations (the
// sample mean and standard deviation, or the sample range) that are not
// wholly in the grid's view.

#include <QAbstractItemView>
#include <QTableView>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/problem.h"
#include "tutors/controlchart/lib/ui/sample_window.h"

namespace controlchart::ui::testing {

inline std::vector<std::string> StatisticColumnsOutOfView(SampleWindow& sample,
                                                          const Problem& problem) {
  std::vector<std::string> out;
  auto* view = qobject_cast<QTableView*>(sample.data.widget());
  if (view == nullptr) return {"no grid view"};
  // The view's columns count from the first data column; the grid's column 0
  // is its row heading.
  for (int col = problem.sampleSize + 1; col <= sample.data.MaxCols(); ++col) {
    const int v = col - 1;
    const int left = view->columnViewportPosition(v);
    if (left < 0 || left + view->columnWidth(v) > view->viewport()->width())
      out.push_back(sample.data.GetText(col, 0) + " at " + std::to_string(left) + " + " +
                    std::to_string(view->columnWidth(v)) + " in " +
                    std::to_string(view->viewport()->width()));
  }
  return out;
}

}  // namespace controlchart::ui::testing
