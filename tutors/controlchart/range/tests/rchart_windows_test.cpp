// The R-chart's windows on the template: the factor table window (its
// highlight, Copy and help page), the Problem Description grid with its one
// range column and the answer window with up to nine observations in a
// one-row grid, and the chart labels of the limit lines alone, in practice
// and in the demonstration.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/gui/answers.h"
#include "platform/gui/screen.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_windows.h"
#include "tutors/controlchart/lib/tutorwin/demo_window.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tests/chart_tutor_fixture.h"
#include "tutors/controlchart/lib/ui/tests/grid_in_view.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"
#include "tutors/controlchart/range/demo_script.h"
#include "tutors/controlchart/range/factor_window.h"
#include "tutors/controlchart/range/rchart_content.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

class NoLibrary final : public CertificateLibrary {
 public:
  void ShowCertCode(StudentDetails&, int, int, int) override {}
  bool RegisterCertCode(StudentDetails&, int, int) override { return true; }
  void PrintCertFromModule(StudentDetails&, int, int) override {}
  std::int32_t CertificationSeries() override { return -1; }
};

class RChartWindows : public ui::testing::ChartTutorTest<RChartProfile, RChartContent, NoLibrary> {
 protected:
  RChartWindows() : ChartTutorTest({5, platform::gui::ScreenMetrics{640, 480, 15, 15}}) {}

  FactorsWindow& factors() {
    auto* w = dynamic_cast<FactorsWindow*>(content_.OwnTable(*tutor_));
    EXPECT_NE(w, nullptr);
    w->Load();
    return *w;
  }
};

TEST_F(RChartWindows, TheTableButtonOpensTheFactorTable) {
  EXPECT_EQ(tutor_->parentqty().mnufacts.Caption(), "&Factor Table");
  FactorsWindow& w = factors();
  EXPECT_EQ(w.Caption(), "Factors for Control Charts--Table");
  EXPECT_EQ(w.c_Limits.GetText(1, 2), " 2");
  EXPECT_EQ(w.c_Limits.GetText(4, 6), "2.00");
  EXPECT_EQ(w.c_Limits.GetText(3, 19), "0.4");
  EXPECT_EQ(w.c_Limits.GetText(2, 21), "");
  // The column headings are the program folder's pictures, each fitted to its
  // cell over the heading's words.
  for (int c = 1; c <= 4; ++c) {
    EXPECT_FALSE(w.c_Limits.CellPicture(c, 1).isNull()) << c;
    EXPECT_FALSE(w.c_Limits.GetText(c, 1).empty()) << c;
  }
  EXPECT_TRUE(w.c_Limits.CellPicture(1, 2).isNull());
}

TEST_F(RChartWindows, AClickedFactorIsHighlightedAndCopied) {
  FactorsWindow& w = factors();
  // Nothing clicked: Copy takes the cell at row 0, column 0.
  EXPECT_EQ(w.CopyText(), w.c_Limits.GetText(0, 0));
  w.ClickCell(4, 9);  // D4 for n = 9
  EXPECT_EQ(w.CopyText(), "1.82");
  EXPECT_EQ(w.c_Limits.CellBackColor(4, 9), forms::RGB(0, 0, 255));
  // A heading neither highlights nor changes the cell to copy; row 0 is ignored.
  w.ClickCell(2, 1);
  EXPECT_EQ(w.CopyText(), "1.82");
  EXPECT_EQ(w.c_Limits.CellBackColor(4, 9), forms::vbWhite);
  w.ClickCell(3, 0);
  EXPECT_EQ(w.CopyText(), "1.82");
  w.ClickCell(3, 8);
  EXPECT_EQ(w.CopyText(), "0.14");
}

TEST_F(RChartWindows, HelpTurnsTheWindowIntoItsPageAndBack) {
  FactorsWindow& w = factors();
  w.HelpPage();
  EXPECT_EQ(w.Caption(), "Factors for Control Charts--Help");
  EXPECT_FALSE(w.c_Limits.Visible());
  EXPECT_TRUE(w.mnuTable.Visible());
  EXPECT_EQ(w.mnuTable.Caption(), "&Close");
  EXPECT_FALSE(w.mnuHelp.Visible());
  w.TablePage();
  EXPECT_EQ(w.Caption(), "Factors for Control Charts--Table");
  EXPECT_TRUE(w.c_Limits.Visible());
  EXPECT_FALSE(w.mnuTable.Visible());
}

TEST_F(RChartWindows, TheGridHasOneRangeColumnAndStepFourShowsEveryObservation) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  const Problem& p = tutor_->Engine().CurrentProblem();
  ui::SampleWindow& sample = tutor_->Sample();
  EXPECT_EQ(sample.data.MaxCols(), p.sampleSize + 1);
  EXPECT_EQ(sample.data.GetText(p.sampleSize + 1, 0), "Sample Range");
  EXPECT_EQ(sample.data.GetText(p.sampleSize + 1, 1), p.grid.rows[0].back());
  // It opens with the Sample Range column wholly in view.
  EXPECT_EQ(ui::testing::StatisticColumnsOutOfView(sample, p), std::vector<std::string>{});
  // On to step 4.
  for (const Single v : {p.centerLine, p.limits.upper, p.limits.lower}) {
    tutor_->Engine().SetAnswerText(Format(v, "0.000"));
    tutor_->Submit();
  }
  ASSERT_EQ(tutor_->Engine().CurrentStep(), 4);
  ui::AnswerWindow& a = tutor_->limits();
  const auto& obs = tutor_->Engine().Extra().observations[1];
  ASSERT_EQ(obs.size(), static_cast<std::size_t>(p.sampleSize));
  // The observations stand in the one row of the grid, every one in view.
  forms::Spread* grid = a.Grid1();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->Visible());
  EXPECT_EQ(grid->MaxRows(), 1);
  ASSERT_EQ(grid->MaxCols(), p.sampleSize);
  double columns = 0;
  for (int i = 1; i <= p.sampleSize; ++i) {
    EXPECT_EQ(grid->GetText(i, 1), Format(obs[static_cast<std::size_t>(i - 1)], "##0.00")) << i;
    EXPECT_FALSE(a.Label1[ui::AnswerWindow::ObservationLabel(i)].Visible()) << i;
    columns += grid->ColWidthToTwips(grid->ColWidth(i));
  }
  EXPECT_LE(columns, grid->Width());
  EXPECT_LE(grid->Left() + grid->Width(), a.Frame3D1.Width());
  EXPECT_EQ(a.Label1[7].Caption(), Format(tutor_->Engine().Extra().statistics[1], "##0.00"));
  EXPECT_EQ(a.option3d1[0].Caption(), "In Control");
  EXPECT_EQ(a.option3d1[1].Caption(), "Out of Control ?");
}

// A Lower Control Limit of 0 typed at step 3 is drawn at the chart's foot,
// its label just above the line (not left at its place in the design).
TEST_F(RChartWindows, ALowerLimitOfZeroIsDrawnAtTheFoot) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  const Problem& p = tutor_->Engine().CurrentProblem();
  for (const Single v : {p.centerLine, p.limits.upper}) {
    tutor_->Engine().SetAnswerText(Format(v, "0.000"));
    tutor_->Submit();
  }
  ASSERT_EQ(tutor_->Engine().CurrentStep(), 3);
  ui::AnswerWindow& a = tutor_->limits();
  a.TypeKeys("0");
  EXPECT_TRUE(a.line8[2].Visible());
  EXPECT_NEAR(a.line8[2].Y1(), a.Line1.Y2(), 15.0);  // within a pixel
  EXPECT_TRUE(a.CenterLine[2].Visible());
  EXPECT_LT(a.CenterLine[2].Top(), a.line8[2].Y1());
  EXPECT_GT(a.CenterLine[2].Top() + a.CenterLine[2].Height(), a.line8[2].Y1() - 400);
}

// A displayed Center Line gets no label on the chart; the limits get theirs.
TEST_F(RChartWindows, OnlyTheLimitLinesAreLabelledWhenTheirAnswersShow) {
  tutor_->Engine().Commands().StartPractice();
  forms::DoEvents();
  ui::AnswerWindow& a = tutor_->limits();
  for (int step = 1; step <= 3; ++step) a.ShowAnswer(step);
  for (int line = 0; line < 3; ++line) EXPECT_TRUE(a.line8[line].Visible()) << line;
  EXPECT_FALSE(a.CenterLine[0].Visible());
  EXPECT_TRUE(a.CenterLine[1].Visible());
  EXPECT_TRUE(a.CenterLine[2].Visible());
}

// So in the demonstration: where its screens show the three lines, the
// limits are labelled and the Center Line is not.
TEST_F(RChartWindows, TheDemonstrationLabelsOnlyTheLimitLines) {
  shell::wrongbox().onProgramLoad = nullptr;
  shell::wrongbox().faceGivesFocus = nullptr;
  RChartTutorPages pages;
  RChartDemoScript demo(profile_);
  auto windows =
      std::make_unique<tutorwin::ChartTutorWindows>(*tutor_, pages, demo, demo.DemoProblem());
  tutor_->StartDemonstration();
  tutorwin::DemoWindow& d = windows->Demo();
  ASSERT_TRUE(d.IsLoaded());
  ui::AnswerWindow& a = tutor_->limits();
  int screensWithLines = 0;
  for (int step = 1; step <= 7; ++step) {
    SCOPED_TRACE("screen " + std::to_string(step));
    forms::DoEvents();
    if (a.IsLoaded() && a.line8[1].Visible()) {
      ++screensWithLines;
      EXPECT_FALSE(a.CenterLine[0].Visible());
      EXPECT_TRUE(a.CenterLine[1].Visible());
      EXPECT_TRUE(a.CenterLine[2].Visible());
    }
    if (step < 7) d.NextStep();
  }
  EXPECT_GT(screensWithLines, 0);
  windows.reset();
}

}  // namespace
}  // namespace controlchart::rchart
