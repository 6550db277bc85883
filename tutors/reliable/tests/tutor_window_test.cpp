// The tutor window's lecture pages printed offscreen at the standard screen
// classes: no line of flowing text lies under a box or line of a figure,
// and a page whose text keeps clear of its figures keeps the design's type.
#include "tutors/reliable/ui/tutor_window.h"

#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/app.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/layout_check.h"
#include "shell/state.h"
#include "tutors/reliable/engine/lectures.h"

namespace reliable::ui {
namespace {

struct LectureScreen {
  int width, height, twips;
};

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

TEST(TutorWindowLectures, NoLineOfTextLiesUnderAFigure) {
  platform::gui::setLayoutRecording(true);
  const LectureScreen screens[] = {
      {640, 480, 15}, {800, 600, 15}, {1024, 768, 15}, {800, 600, 12}, {1024, 768, 12}};
  for (const LectureScreen& s : screens) {
    const std::string where =
        std::to_string(s.width) + "x" + std::to_string(s.height) + "@" + std::to_string(s.twips);
    forms::testing::ScreenAt screen(s.width, s.height, s.twips);
    shell::resetState();
    TutorWindow w;
    w.Show();
    w.context = {3, 1, false};
    const float design = 9.75f * shell::state().FontFactor;
    for (int item = 0; item < 5; ++item) {
      w.ShowLecture(item);
      forms::DoEvents();
      const LectureView v = ChooseLecture(3, 1, item);
      const TutorPage page = LecturePage(v.page, shell::state().FontFactor);
      const std::vector<QRect> figures = FigureAreas(w, page);
      for (const platform::gui::DrawnText& t : platform::gui::drawnTextsOn(w.clientWidget())) {
        if (IsLabel(page, t.text)) continue;
        for (const QRect& f : figures)
          if (t.area.intersects(f)) {
            ADD_FAILURE() << where << " page " << item + 1 << ": \"" << t.text.toStdString()
                          << "\" under a figure";
          }
      }
      // Only the drawing lecture's second page at the large fonts needs a smaller type.
      if (where == "800x600@12" && item == 1) {
        EXPECT_LT(w.FontSize(), design) << where << " page " << item + 1;
      } else {
        EXPECT_FLOAT_EQ(w.FontSize(), design) << where << " page " << item + 1;
      }
    }
    w.Unload();
  }
  platform::gui::setLayoutRecording(false);
}

}  // namespace
}  // namespace reliable::ui
