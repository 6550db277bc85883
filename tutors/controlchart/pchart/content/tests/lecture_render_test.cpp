// Every page of the p-chart lecture at every standard font factor, drawn
// offscreen: no text falls outside the window's surface, under the page
// buttons or across the divider of a two-column page. With
// CCLECTURE_PNG_DIR set, each page is also written there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tutors/controlchart/pages/example_data.h"
#include "tutors/controlchart/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/pchart/content/lecture_content.h"

namespace controlchart::testing {
namespace {

std::string Describe(const TextExtent& e) {
  std::ostringstream out;
  out << "\"" << e.text << "\" at (" << e.rect.left() << ", " << e.rect.top() << ") to ("
      << e.rect.right() << ", " << e.rect.bottom() << ")";
  return out.str();
}

TEST(PChartLecturePages, EveryPageFitsItsWindowAtEveryFontFactor) {
  const LectureExample example = LectureExample::ReadNative(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/pchart/data/Tutor4.SS",
      pchart::LecturePages());
  ASSERT_TRUE(example.Loaded()) << example.Error();
  const char* pngDir = std::getenv("CCLECTURE_PNG_DIR");
  const PageContent& lecture = pchart::LecturePages();
  for (const ScreenClass& screen : StandardScreens()) {
    TutorHost host(screen, example.Grid());
    LectureState state;
    for (int page = 1; page <= lecture.LecturePageCount(); ++page) {
      SCOPED_TRACE("font factor " + std::to_string(screen.fontFactor) + ", page " +
                   std::to_string(page));
      ShowLecturePage(host, lecture, state, page);
      EXPECT_FALSE(host.texts.empty());
      for (const TextExtent& e : host.outside)
        ADD_FAILURE() << "outside the surface " << host.surfaceSize.width() << "x"
                      << host.surfaceSize.height() << ": " << Describe(e);
      for (const TextExtent& e : host.across)
        ADD_FAILURE() << "across the column divider: " << Describe(e);
      for (const QRectF& button : host.PageButtonRects())
        for (const TextExtent& e : host.texts)
          if (button.intersects(e.rect)) ADD_FAILURE() << "under a page button: " << Describe(e);
      if (pngDir) {
        const std::string name =
            std::string(pngDir) + "/pchart-page" + (page < 10 ? "0" : "") + std::to_string(page) +
            "-f" + std::to_string(static_cast<int>(screen.fontFactor * 100 + 0.5)) + ".png";
        host.Grab().save(QString::fromStdString(name));
      }
    }
  }
}

}  // namespace
}  // namespace controlchart::testing
