// Every page of the p-chart lecture at every standard font factor, drawn
// offscreen: no text falls outside the window's surface, under the page
// buttons, under an information button or across the divider of a
// two-column page, and none stands over another. With
// CCLECTURE_PNG_DIR set, each page is also written there as a picture.
#include <gtest/gtest.h>

#include "tutors/controlchart/defectshare/content/lecture_content.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"

namespace controlchart::testing {
namespace {

TEST(PChartLecturePages, EveryPageFitsItsWindowAtEveryFontFactor) {
  const LectureExample example = LectureExample::ReadNative(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/defectshare/data/Tutor4.SS",
      pchart::LecturePages());
  ASSERT_TRUE(example.Loaded()) << example.Error();
  ExpectEveryPageFits(pchart::LecturePages(), example.Grid(), "pchart-",
                      {.textOverTexts = true, .underInfoButtons = true});
}

}  // namespace
}  // namespace controlchart::testing
