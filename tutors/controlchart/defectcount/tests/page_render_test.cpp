// Every page of the c-chart drawn offscreen at every standard font factor:
// the nineteen lecture pages, the six information pages, and the hint,
// solution and Explain Error pages of every step of a problem. No text may
// fall outside the tutor window's surface, across a column divider, over
// another text or under a hint's chart. With
// CCHART_PNG_DIR set, each page is also written there as a picture.
#include <gtest/gtest.h>

#include <QRectF>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/gridfile.h"
#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/lecture_pages.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_fixture.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/lib/pages/tests/kit/note_colour.h"
#include "tutors/controlchart/lib/pages/tests/kit/text_overlaps.h"

namespace controlchart::cchart {
namespace {

const float kFontFactors[] = {1.0f, 1.05f, 1.25f, 1.28f, 1.6f};

// The tutor window's drawing area at a font factor, in pixels.
QSize SurfaceSize(const PageFactors& f) {
  // The 48 is taken off before scaling and the 8 after it, so only the 48 grows with the factor.
  // With both factors at 1 the area is 634 - 8 = 626 wide and 457 - 48 = 409 high. The casts drop
  // fractions of a pixel.
  return QSize(static_cast<int>(9510 / 15.0 * f.x) - 8, static_cast<int>((6855 / 15.0 - 48) * f.y));
}

forms::GridData ExampleGrid() {
  forms::GridParseResult read = forms::readGridFile(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/defectcount/data/Tutor5.SS");
  // An ASSERT macro cannot be used in a function that returns a value, so a failed read is
  // recorded here and an empty grid goes back to the caller, whose test carries on.
  EXPECT_TRUE(read.grid.has_value()) << read.error;
  return read.grid ? *read.grid : forms::GridData{};
}

// Stands in for the tutor window while a lecture page is drawn. It records just the title and the
// state of the next-page button, and ignores the other requests. Its drawing surface is a form of
// its own, separate from the PageSurface whose texts are checked.
class StubHost final : public TutorPageHost {
 public:
  explicit StubHost(const forms::GridData& grid) : grid_(grid) {}
  forms::Surface& DrawingSurface() override { return form_; }
  const forms::GridData& ExampleGrid() const override { return grid_; }
  void SetBusyPointer(bool) override {}
  void ResetTutorPage() override {}
  void ShowPageButtons() override {}
  void EnablePrevPage(bool) override {}
  void EnableNextPage(bool enabled) override { nextPageEnabled = enabled; }
  void FocusNextPage() override {}
  void DisableMenuItem(const MenuItemRef&) override {}
  void SetTitle(const std::string& text) override { title = text; }

  std::string title = "Tutor";
  // Starts as true, so a page that never touches the button counts as leaving it enabled, and the
  // last lecture page has to switch it off itself.
  bool nextPageEnabled = true;
  void ShowControl(PageControl, int, const ControlPlace&) override {}

 private:
  // Held by reference, so the grid passed in must outlive the host.
  const forms::GridData& grid_;
  forms::Form form_{"tutor"};
};

// Receives what a hint, explanation or solution page asks of the tutor window. The page's texts go
// to the wrapped PageSurface, while the chart is not drawn at all: its axes are kept as a
// rectangle for the overlap check.
class StubTarget final : public tutorwin::TutorPageTarget {
 public:
  explicit StubTarget(PageSurface& page) : page_(page) {}
  PageSurface& Page() override { return page_; }
  void ShowAxes(double x, double yTop, double yBottom, double xRight) override {
    chart = QRectF(QPointF(x, yTop), QPointF(xRight, yBottom));
  }
  void DrawChartGrid() override {}
  void ShowStepAnswer(int) override {}
  void PlotChartPoint(double, double, bool, const QColor&) override {}
  void DrawChartSegment(double, double, double, double, const QColor&) override {}
  // The page gets the button's place through these four references, so each one must be set. The
  // top follows the page's vertical factor, while the other three stay fixed.
  void ShowZTableButton(double& left, double& top, double& width, double& height) override {
    left = 20;
    top = 330 * page_.YF();
    width = 40;
    height = 30;
  }
  void SetCaption(const std::string&) override {}

  // Stays empty until the page calls ShowAxes, which is how a page without a chart is told apart.
  std::optional<QRectF> chart;  // the chart's axes, where a page shows them

 private:
  PageSurface& page_;
};

std::string Describe(const TextExtent& e) {
  std::ostringstream out;
  out << "\"" << e.text << "\" at (" << e.rect.left() << ", " << e.rect.top() << ") to ("
      << e.rect.right() << ", " << e.rect.bottom() << ")";
  return out.str();
}

// Applies the layout rules common to the pages drawn here. The failures are not fatal, so one run
// lists every misplaced text, and the picture is still saved for a page that fails.
void Check(const PageSurface& page, platform::gui::Canvas& canvas, const std::string& name) {
  // A page that printed nothing would pass all the loops below, so it has to fail here.
  EXPECT_FALSE(page.TextExtents().empty());
  for (const TextExtent& e : page.TextOutside())
    ADD_FAILURE() << "outside " << page.Width() << "x" << page.Height() << ": " << Describe(e);
  for (const TextExtent& e : page.TextAcrossDividers())
    ADD_FAILURE() << "across the divider: " << Describe(e);
  for (const testkit::TextOverlap& o : testkit::OverlappingTexts(page))
    ADD_FAILURE() << "printed over: " << testkit::Describe(o);
  // The folder must exist beforehand, since saving a picture does not create it.
  if (const char* dir = std::getenv("CCHART_PNG_DIR"))
    canvas.image().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

// Adding 0.5 before the cast rounds to the nearest whole number, so a product just under it is not
// cut down by one: 1.05 becomes "105".
std::string FactorName(float f) { return std::to_string(static_cast<int>(f * 100 + 0.5f)); }

TEST(CChartPages, LectureAndInformationPagesFitAtEveryFontFactor) {
  const forms::GridData grid = ExampleGrid();
  CChartProfile profile;
  CChartTutorPages pages(profile);
  const PageContent& lecture = LecturePages();
  // Fatal, because the page loop and the check for the last page below both count on 19 pages.
  ASSERT_EQ(lecture.LecturePageCount(), 19);
  EXPECT_EQ(CheckExampleGrid(grid), "");
  for (float ff : kFontFactors) {
    const PageFactors factors = PageFactors::ForFontFactor(ff);
    const QSize size = SurfaceSize(factors);
    for (int n = 1; n <= 19; ++n) {
      SCOPED_TRACE("font factor " + FactorName(ff) + ", lecture page " + std::to_string(n));
      platform::gui::Canvas canvas(size.width(), size.height());
      PageSurface page(canvas, factors);
      page.BodyFont();
      // A new host for each page keeps the title and button state of one page from satisfying the
      // checks of the next.
      StubHost host(grid);
      LectureState state;
      LecturePageContext context{page, host, state, grid};
      lecture.DrawLecturePage(context, n);
      Check(page, canvas, "lecture" + std::to_string(n) + "-f" + FactorName(ff));
      // Each page captions the window with its title; the last one ends the paging.
      EXPECT_EQ(host.title, lecture.LecturePageRow(n)->title);
      EXPECT_EQ(host.nextPageEnabled, n != 19);
    }
    // Information pages are numbered from 0, unlike the lecture pages, which start at 1.
    for (int n = 0; n <= 5; ++n) {
      SCOPED_TRACE("font factor " + FactorName(ff) + ", information page " + std::to_string(n));
      // These pages have a smaller window than the lecture. With both factors at 1 it comes to 613
      // - 8 = 605 by 440 - 48 = 392, the size used directly in the wording and colour tests below.
      platform::gui::Canvas canvas(static_cast<int>(9200 / 15.0 * factors.x) - 8,
                                   static_cast<int>((6600 / 15.0 - 48) * factors.y));
      PageSurface page(canvas, factors);
      page.BodyFont();
      pages.DrawInformationPage(page, n);
      Check(page, canvas, "inform" + std::to_string(n) + "-f" + FactorName(ff));
    }
  }
}

// The lecture in the tutor window's stand-in at each screen class (its
// screen's pixels a point, its information buttons where the pages put them).
TEST(CChartPages, LecturePagesFitTheTutorWindowAtEveryScreenClass) {
  const forms::GridData grid = ExampleGrid();
  testing::ExpectEveryPageFits(LecturePages(), grid, "cchart-",
                               {.textOverTexts = true, .underInfoButtons = true});
}

// The information pages carry the c-chart's own words where they differ
// from the other charts' pages.
TEST(CChartPages, InformationPagesSayTheCChartsWords) {
  CChartProfile profile;
  CChartTutorPages pages(profile);
  struct Case {
    int page;
    const char* said;
    const char* notSaid;
  };
  // Each case pairs a phrase the page must print with a near miss it must not print, so wording
  // taken from another chart fails even if the right phrase is there too.
  const Case cases[] = {
      {0, " - table can also be used to find the ", " - table can also be used to find a "},
      {0, "because the value inside the table we are using represents the ",
       "we are using represent the "},
      {2, "Since 0.4798 is closest to 0.48, use ", "Since 0.48 is closest to 0.4798"},
      {4, " - is greater than 3 or less than -3:", " - value is greater than"},
      {5, " - is greater than 2 or less than -2:", " - value is greater than"},
  };
  const PageFactors factors = PageFactors::ForFontFactor(1.0f);
  for (const Case& c : cases) {
    platform::gui::Canvas canvas(605, 392);
    PageSurface page(canvas, factors);
    page.BodyFont();
    pages.DrawInformationPage(page, c.page);
    std::string printed;
    // The bar between pieces stops a phrase from matching across two of them, so each phrase in
    // the cases has to lie within a single printed piece.
    for (const TextExtent& e : page.TextExtents()) printed += e.text + "|";
    EXPECT_NE(printed.find(c.said), std::string::npos) << c.page << ": " << printed;
    EXPECT_EQ(printed.find(c.notSaid), std::string::npos) << c.page << ": " << printed;
  }
}

// Page 0's note begins with "Note:  " in red; the notes of pages 1 to 3 with
// "Note" in red and the colon in black.
TEST(CChartPages, InformationNotesColourTheirLead) {
  CChartProfile profile;
  CChartTutorPages pages(profile);
  // Indexed by page number: only page 0 has its colon in red.
  const bool colonRed[] = {true, false, false, false};
  for (int selector = 0; selector < 4; ++selector) {
    SCOPED_TRACE("page " + std::to_string(selector));
    platform::gui::Canvas canvas(605, 392);
    PageSurface page(canvas, PageFactors::ForFontFactor(1.0f));
    page.BodyFont();
    pages.DrawInformationPage(page, selector);
    EXPECT_EQ(testkit::NoteColonIsRed(page, canvas), colonRed[selector]);
  }
}

// Walks one problem through seven answers at each font factor. Every round submits an answer,
// draws all the hints, the explanation and the solution of that step, and then answers again with
// true before the next round.
TEST(CChartPages, StepPagesFitAtEveryFontFactor) {
  CChartProfile profile;
  CChartTutorPages pages(profile);
  for (float ff : kFontFactors) {
    const PageFactors factors = PageFactors::ForFontFactor(ff);
    const QSize size = SurfaceSize(factors);
    kit::SessionRun run(profile, 41);
    run.engine.Commands().StartPractice();
    for (int answer = 0; answer < 7; ++answer) {
      // Read from the engine before anything is submitted, since the count of answers need not
      // equal the step number. The drawing calls below all use this saved value.
      const int step = run.engine.CurrentStep();
      // Comes before the drawing so that the explanation page has a submitted answer to explain.
      kit::GiveStepAnswer(run.engine, false);
      // Gives each page its own canvas, surface and target, so texts or axes left from one page
      // cannot show up as overlaps on the next. It captures by reference, which holds because it
      // is only called within the same round.
      auto draw = [&](const std::string& what, auto&& drawIt) {
        SCOPED_TRACE("font factor " + FactorName(ff) + ", step " + std::to_string(step) + " " +
                     what);
        platform::gui::Canvas canvas(size.width(), size.height());
        PageSurface page(canvas, factors);
        page.BodyFont();
        StubTarget target(page);
        drawIt(target);
        Check(page, canvas, "step" + std::to_string(step) + "-" + what + "-f" + FactorName(ff));
        // The chart is drawn over the page's texts: none may lie where it stands.
        if (target.chart) {
          // Rectangles that merely touch along an edge do not intersect, so a text may end exactly
          // where the chart begins.
          for (const TextExtent& e : page.TextExtents())
            EXPECT_FALSE(target.chart->intersects(e.rect)) << "under the chart: " << Describe(e);
        }
      };
      for (int h = 1; h <= profile.HintCount(step); ++h)
        draw("hint" + std::to_string(h),
             [&](StubTarget& t) { pages.DrawHintPage(t, run.engine, step, h); });
      draw("explain", [&](StubTarget& t) { pages.DrawExplanation(t, run.engine, step); });
      draw("solution", [&](StubTarget& t) { pages.DrawStepSolution(t, run.engine, step); });
      run.Answer(true);
    }
  }
}

// The step-1 Solution prints the problem's samples with their total beside
// the chart, where the chart does not cover them.
TEST(CChartPages, TheCenterLineSolutionPrintsTheSampleTableWithItsTotal) {
  CChartProfile profile;
  CChartTutorPages pages(profile);
  for (float ff : kFontFactors) {
    SCOPED_TRACE("font factor " + FactorName(ff));
    const PageFactors factors = PageFactors::ForFontFactor(ff);
    const QSize size = SurfaceSize(factors);
    kit::SessionRun run(profile, 41);
    run.engine.Commands().StartPractice();
    platform::gui::Canvas canvas(size.width(), size.height());
    PageSurface page(canvas, factors);
    page.BodyFont();
    StubTarget target(page);
    // Drawn straight after the practice starts, with no answer given: the solution has to work
    // from the problem alone.
    pages.DrawStepSolution(target, run.engine, 1);
    const Problem& p = run.engine.CurrentProblem();
    std::string printed;
    for (const TextExtent& e : page.TextExtents()) printed += e.text + "|";
    EXPECT_NE(printed.find("Total"), std::string::npos) << printed;
    EXPECT_NE(printed.find(std::to_string(Counts(p).total)), std::string::npos) << printed;
    EXPECT_NE(printed.find("# Defects"), std::string::npos) << printed;
    tutorwin::TutorPages::SolutionAxes axes;
    // Fatal, because the rectangle below would be meaningless without the axes.
    ASSERT_TRUE(pages.SolutionAxesFor(1, ff, axes));
    // The axes come back unscaled, so each coordinate is multiplied by its own factor to compare
    // with the texts, which are measured on the scaled page.
    const QRectF chart(QPointF(axes.x * factors.x, axes.yTop * factors.y),
                       QPointF(axes.xRight * factors.x, axes.yBottom * factors.y));
    int counts = 0;
    for (const TextExtent& e : page.TextExtents()) {
      EXPECT_FALSE(chart.intersects(e.rect)) << "under the chart: " << Describe(e);
      // Column 1 of the first row holds that sample's count as text. The same number may well
      // appear for other samples, so the test asks for at least one match, not exactly one.
      if (e.text == p.grid.rows[0][1]) ++counts;
    }
    EXPECT_GE(counts, 1);
    Check(page, canvas, "step1-solution-table-f" + FactorName(ff));
  }
}

}  // namespace
}  // namespace controlchart::cchart
