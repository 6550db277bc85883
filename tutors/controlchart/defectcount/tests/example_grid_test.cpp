// The c-chart's lecture page 5 in the template's tutor window, at every
// standard screen class: its example grid shows the two columns of the
// example (the period and its count) and every one of its sixteen rows, all
// of them wholly inside the grid, and the grid lies inside the window.
#include <gtest/gtest.h>

#include <string>

#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/render_kit.h"
#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"

namespace controlchart::tutorwin {
namespace {

using Set = testing::TutorSetOf<cchart::CChartProfile>;

forms::GridData ExampleGrid() {
  forms::GridParseResult read = forms::readGridFile(std::string(MARLOWICK_SOURCE_DIR) +
                                                    "/tutors/controlchart/defectcount/data/Tutor5.SS");
  EXPECT_TRUE(read.grid.has_value()) << read.error;
  return read.grid ? *read.grid : forms::GridData{};
}

TEST(CChartExampleGrid, PageFiveShowsEveryRowAndColumnWhole) {
  const forms::GridData example = ExampleGrid();
  for (const testing::RenderScreen& screen : testing::kRenderScreens) {
    SCOPED_TRACE(screen.name);
    testing::ScreenOverride over(screen.metrics);
    const cchart::CChartProfile profile;
    cchart::CChartTutorPages pages(profile);
    Set set(&pages);
    set.window->SetLecture(cchart::LecturePages(), example);
    set.Start(SessionMode::Practice);
    set.engine.OpenTutor();
    TutorWindow& w = *set.window;
    w.OpenFromTutorButton();
    w.ChooseLecturePage(5);
    testing::SaveRender(w, std::string("cchart-") + screen.name + "-lecture5");
    testing::ExpectExampleGridWhole(w, 2, 16);
    EXPECT_EQ(w.Tutordata.GetText(2, 16), "13") << "the last count";
  }
}

}  // namespace
}  // namespace controlchart::tutorwin
