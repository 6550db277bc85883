// The tutor window's lecture pages printed offscreen at the standard screen
// classes: no line of flowing text lies under a box or line of a figure or
// under a page button, and a page whose text keeps clear of them keeps the
// design's type.
#include "tutors/reliable/ui/tutor_window.h"

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/gui/layout_check.h"
#include "shell/frame/state.h"
#include "tutors/reliable/engine/lectures.h"
#include "tutors/reliable/tests/screen_classes.h"

namespace reliable::ui {
namespace {

// The boxes and lines of a page's figures in the window's pixels.
std::vector<QRect> FigureAreas(const TutorWindow& w, const TutorPage& page) {
  std::vector<QRect> areas;
  const auto px = [&](double x) {
    return static_cast<int>(w.ScaleX(x, forms::vbUser, forms::vbPixels));
  };
  const auto py = [&](double y) {
    return static_cast<int>(w.ScaleY(y, forms::vbUser, forms::vbPixels));
  };
  for (const PageStep& s : page.steps())
    if (s.kind == PageStep::Kind::Box || s.kind == PageStep::Kind::Segment)
      areas.push_back(QRect(QPoint(px(std::min(s.x1, s.x2)), py(std::min(s.y1, s.y2))),
                            QPoint(px(std::max(s.x1, s.x2)), py(std::max(s.y1, s.y2)))));
  return areas;
}

// The words a page places on or beside its figures (labels), not its flowing text.
bool IsLabel(const TutorPage& page, const QString& text) {
  for (const PageStep& s : page.steps())
    if ((s.kind == PageStep::Kind::Label || s.kind == PageStep::Kind::Centred) &&
        QString::fromStdString(s.run.text).trimmed() == text.trimmed())
      return true;
  return false;
}

// The pages of the drawing step whose design's type does not fit: on the
// large fonts the second page's last line reaches into the switch figure and
// the fourth's formulas under the page buttons; on the 1024-pixel screens the
// first page's last line and the fourth's closing bracket lie under them.
const std::string kSmallerType[] = {"800x600@12 page 2", "800x600@12 page 4", "1024x768@15 page 1",
                                    "1024x768@15 page 4", "1024x768@12 page 4"};

TEST(TutorWindowLectures, NoLineOfTextLiesUnderAFigureOrAPageButton) {
  platform::gui::setLayoutRecording(true);
  ForEachScreenClass([](const std::string& where) {
    TutorWindow w;
    w.Show();
    w.context = {3, 1, false};
    const float design = 9.75f * shell::state().FontFactor;
    for (int item = 0; item < 5; ++item) {
      w.ShowLecture(item);
      forms::DoEvents();
      const LectureView v = ChooseLecture(3, 1, item);
      const TutorPage page = LecturePage(v.page, shell::state().FontFactor);
      std::vector<QRect> figures = FigureAreas(w, page);
      for (const forms::CommandButton* b : {&w.Command1, &w.Command2})
        figures.push_back(b->widget()->geometry());
      for (const platform::gui::DrawnText& t : platform::gui::drawnTextsOn(w.clientWidget())) {
        if (IsLabel(page, t.text)) continue;
        for (const QRect& f : figures)
          if (t.area.adjusted(1, 1, -1, -1).intersects(f.adjusted(1, 1, -1, -1))) {
            ADD_FAILURE() << where << " page " << item + 1 << ": \"" << t.text.toStdString()
                          << "\" under a figure";
          }
      }
      // The type shrinks only where the design's lines reach into a figure or
      // under the page buttons.
      const std::string shown = where + " page " + std::to_string(item + 1);
      const bool smaller = std::find(std::begin(kSmallerType), std::end(kSmallerType), shown) !=
                           std::end(kSmallerType);
      if (smaller) {
        EXPECT_LT(w.FontSize(), design) << shown;
      } else {
        EXPECT_FLOAT_EQ(w.FontSize(), design) << shown;
      }
    }
    w.Unload();
  });
  platform::gui::setLayoutRecording(false);
}

}  // namespace
}  // namespace reliable::ui
