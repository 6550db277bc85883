// The template's windows on the mean-chart profile: layouts at the screen
// classes, the answer box, the z table, the mean tool, the wrong-answer box,
// windows without a control box, and pictures of the main windows.
#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/fonts.h"
#include "shell/forms/wrongbox.h"
#include "shell/stats/normal_curve.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tests/grid_in_view.h"
#include "tutors/controlchart/lib/ui/tool_windows.h"
#include "tutors/controlchart/lib/ui/ztable_window.h"
#include "tutors/controlchart/sigmachart/tests/support.h"

namespace controlchart::ui::testing {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

struct ScreenClass {
  int width, height, twips;
  std::string name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "at" + std::to_string(twips);
  }
};

class Layouts : public TutorTest, public ::testing::WithParamInterface<ScreenClass> {};

// Every step of a practice problem fits its windows, and the pictures of the
// main window, the answer window, the z table and the normal curve are saved
// for a look.
TEST_P(Layouts, WindowsFitAndAreRendered) {
  const ScreenClass screen = GetParam();
  start(screen.width, screen.height, screen.twips);
  const std::string folder = renderFolder(screen.name());
  EXPECT_EQ(joined(misfits(tutor().parentqty())), "");
  {
    // The idle backdrop picture fills its box from edge to edge: no white bands.
    QWidget* box = tutor().parentqty().Picture2.widget();
    ASSERT_TRUE(box->isVisible());
    const QImage backdrop = box->grab().toImage();
    // Up to the width of the screen class (the test machine's screen, and so
    // the maximised window, may be wider than the class).
    const int w = std::min(backdrop.width(), screen.width);
    const int h = backdrop.height();
    for (const QPoint at : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2),
                            QPoint(w / 2, h - 2), QPoint(w - 2, h / 2)})
      EXPECT_NE(backdrop.pixelColor(at), QColor(Qt::white)) << at.x() << "," << at.y();
    EXPECT_TRUE(backdrop.save(QString::fromStdString(folder + "/main-idle.png")));
  }
  tutor().Engine().Commands().StartPractice();
  forms::DoEvents();
  ChartSession& engine = tutor().Engine();
  ASSERT_EQ(engine.Mode(), SessionMode::Practice);
  EXPECT_EQ(joined(misfits(tutor().parentqty())), "");
  EXPECT_EQ(joined(misfits(tutor().Sample())), "");
  EXPECT_EQ(joined(misfits(tutor().limits())), "");
  EXPECT_TRUE(render(tutor().parentqty(), folder + "/main-problem.png"));
  {
    // The main window's menu bar is grey from end to end, not only behind its items.
    QMenuBar* bar = tutor().parentqty().window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QImage menus = bar->grab().toImage();
    EXPECT_EQ(menus.pixelColor(menus.width() - 3, menus.height() / 2),
              bar->palette().color(QPalette::Button));
    // Its type scales with the screen like every other control's.
    forms::Font scaled;
    scaled.size *= shell::state().FontFactor;
    EXPECT_EQ(QFontInfo(bar->font()).pixelSize(),
              QFontInfo(platform::gui::makeFont(scaled)).pixelSize());
    for (QAction* a : bar->actions()) {
      if (a->isVisible()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(a))) << a->text().toStdString();
      }
    }
  }
  EXPECT_TRUE(render(tutor().limits(), folder + "/answer-step1.png"));
  // The sample means and standard deviations the steps ask about are in
  // view without scrolling.
  const Problem& p = engine.CurrentProblem();
  EXPECT_EQ(joined(StatisticColumnsOutOfView(tutor().Sample(), p)), "");

  // Through the steps with the right answers; each step's window fits.
  type(Format(p.centerLine, "0.000"));
  tutor().Submit();
  ASSERT_EQ(engine.CurrentStep(), 2);
  EXPECT_EQ(joined(misfits(tutor().limits())), "");
  EXPECT_EQ(joined(StatisticColumnsOutOfView(tutor().Sample(), p)), "");
  type(Format(engine.CurrentProblem().limits.upper, "0.000"));
  tutor().Submit();
  type(Format(engine.CurrentProblem().limits.lower, "0.000"));
  tutor().Submit();
  ASSERT_EQ(engine.CurrentStep(), 4);
  EXPECT_EQ(joined(misfits(tutor().limits())), "");
  EXPECT_TRUE(render(tutor().limits(), folder + "/answer-step4.png"));
  for (int i = 0; i < 3; ++i) {
    tutor().limits().option3d1[engine.Extra().correctOption].Value(true);
    tutor().Submit();
  }
  ASSERT_EQ(engine.CurrentStep(), 5);
  EXPECT_EQ(joined(misfits(tutor().limits())), "");
  {
    // The answer row stays inside the step frame, clear of its lower border.
    AnswerWindow& l = tutor().limits();
    const QRect inside = l.Frame3D1.widget()->rect().adjusted(0, 0, 0, -3);
    EXPECT_TRUE(inside.contains(l.Shape1.widget()->geometry()))
        << l.Shape1.widget()->geometry().bottom() << " " << inside.bottom();
    EXPECT_TRUE(inside.contains(l.solution.widget()->geometry()));
  }
  EXPECT_TRUE(render(tutor().limits(), folder + "/answer-step5.png"));
  EXPECT_TRUE(render(tutor().parentqty(), folder + "/main-step5.png"));

  // The z table with z = 1.96 clicked, and its two help pages.
  forms::whenModalShown([&](forms::Form& f) {
    ZTableWindow& t = tutor().frmTable();
    EXPECT_EQ(&f, &t);
    t.ClickCell(7, 20);
    EXPECT_EQ(joined(misfits(t)), "");
    EXPECT_TRUE(render(t, folder + "/ztable.png"));
    t.HelpView();
    // The help view's only way out, Close, stays in the menu bar, and the
    // table view's menus come back whole after it.
    forms::DoEvents();
    EXPECT_EQ(joined(misfits(t)), "");
    EXPECT_TRUE(render(t, folder + "/ztable-help1.png"));
    t.ToggleHelpPage();
    EXPECT_TRUE(render(t, folder + "/ztable-help2.png"));
    t.Close();
    forms::DoEvents();
    EXPECT_EQ(joined(misfits(t)), "");
    t.Close();
  });
  tutor().ZTable();

  // The data window and the help window.
  forms::whenModalShown([&](forms::Form& f) {
    EXPECT_EQ(joined(misfits(f)), "");
    EXPECT_TRUE(render(f, folder + "/data.png"));
    tutor().frmdata().mnuclose.click();
  });
  tutor().DataChart();

  // The help window's three pages.
  forms::whenModalShown([&](forms::Form& f) {
    HelpWindow& h = tutor().help();
    EXPECT_EQ(&f, &h);
    for (int page = 1; page <= 3; ++page) {
      h.ShowPage(page);
      EXPECT_EQ(joined(misfits(h)), "");
      EXPECT_TRUE(render(h, folder + "/help" + std::to_string(page) + ".png"));
    }
    EXPECT_FALSE(h.NextPage.Enabled());
    h.mnuclose.click();
  });
  tutor().ShowHelp();
}

// The scenario text of a new problem is laid out as every later layout
// lays it out (after Resize Data, for one): one type size throughout.
TEST_P(Layouts, ScenarioTextLaysOutAlikeEveryTime) {
  const ScreenClass screen = GetParam();
  start(screen.width, screen.height, screen.twips);
  tutor().Engine().Commands().StartPractice();
  forms::DoEvents();
  SampleWindow& s = tutor().Sample();
  const QImage first = s.Picture1.widget()->grab().toImage();
  s.LayOutScenarioText();
  forms::DoEvents();
  EXPECT_TRUE(first == s.Picture1.widget()->grab().toImage());
  EXPECT_TRUE(first.save(QString::fromStdString(renderFolder(screen.name()) + "/scenario.png")));
}

INSTANTIATE_TEST_SUITE_P(ScreenClasses, Layouts,
                         ::testing::Values(ScreenClass{640, 480, 15}, ScreenClass{800, 600, 15},
                                           ScreenClass{800, 600, 12}, ScreenClass{1024, 768, 12},
                                           ScreenClass{1024, 768, 15}),
                         [](const auto& row) { return row.param.name(); });

class Windows : public TutorTest {
 protected:
  // Answers the open step right through the answer window.
  void answerRight() {
    ChartSession& engine = tutor().Engine();
    const Problem& p = engine.CurrentProblem();
    switch (engine.CurrentStep()) {
      case 1:
        type(Format(p.centerLine, "0.000"));
        break;
      case 2:
        type(Format(p.limits.upper, "0.000"));
        break;
      case 3:
        type(Format(p.limits.lower, "0.000"));
        break;
      case 4:
        tutor().limits().option3d1[engine.Extra().correctOption].Value(true);
        break;
      default:
        type(Format(p.typeOneErrorProbability, "0.000"));
        break;
    }
    tutor().Submit();
  }
};

// A certification without a strike reaches the threshold at the first step-4
// answer of the fifth problem; "No" to finishing the problems records the
// certificate once and ends the set. Print Certificate then shows the code
// again with the reprint wording.
TEST_F(Windows, CertificationThresholdRecordsTheCertificateOnce) {
  start();
  std::vector<QString> lines(31, QStringLiteral("OK"));
  lines.push_back(QStringLiteral("OK"));
  lines.push_back(QStringLiteral("No"));
  answers(lines);
  tutor().Engine().Commands().StartCertification();
  ChartSession& engine = tutor().Engine();
  EXPECT_TRUE(tutor().parentqty().Score.Visible());
  EXPECT_EQ(tutor().limits().Endpract.Caption(), "&End Certification");
  EXPECT_FALSE(tutor().limits().cmdTutor.Enabled());
  for (int answered = 0; answered < 40 && engine.Mode() == SessionMode::Certification; ++answered)
    answerRight();
  EXPECT_EQ(engine.Mode(), SessionMode::Idle);
  EXPECT_EQ(engine.CorrectCount(), 32);
  EXPECT_EQ(library_.calls,
            (std::vector<std::string>{"show_cert_code 29 17 1", "register_cert_code 29 17"}));
  EXPECT_FALSE(tutor().limits().IsLoaded());
  EXPECT_FALSE(tutor().Sample().IsLoaded());
  EXPECT_TRUE(tutor().parentqty().Picture2.Visible());
  EXPECT_FALSE(tutor().parentqty().mnucertseries.Enabled());
  EXPECT_NE(shown().back().find(
                "Congratulations! | You have answered enough problems correctly to certify."),
            std::string::npos);
  library_.calls.clear();
  tutor().PrintCertificate();
  EXPECT_EQ(library_.calls,
            (std::vector<std::string>{"show_cert_code 29 17 0", "register_cert_code 29 17"}));
}

// The Control Chart child window, like every window of the tutor, shows the
// tutor's module icon of the index program, not the toolkit's logo.
TEST_F(Windows, ChildWindowsShowTheTutorsIcon) {
  start();
  tutor().Engine().Commands().StartPractice();
  forms::DoEvents();
  const QImage expected(
      QString::fromStdString(platform::paths::suiteFolder() + "/indexicon11.png"));
  ASSERT_FALSE(expected.isNull());
  for (QWidget* w :
       {tutor().limits().window(), tutor().Sample().window(), tutor().parentqty().window()}) {
    const QIcon icon = w->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.pixmap(expected.size())
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
}

TEST_F(Windows, PrintCertificateWithoutACertificationPrintsTheStoredOne) {
  start();
  tutor().PrintCertificate();
  EXPECT_EQ(library_.calls, (std::vector<std::string>{"PrintCertFromModule 29 17"}));
  library_.series = 3;
  tutor().CertificationSeries();
  EXPECT_EQ(tutor().Engine().Student().series, 3);
  library_.series = -1;
  tutor().CertificationSeries();
  EXPECT_EQ(tutor().Engine().Student().series, 3) << "-1 keeps the series";
}

TEST_F(Windows, ZTableClicksShadeAndCopy) {
  start();
  tutor().Engine().Commands().StartPractice();
  ZTableWindow& t = tutor().frmTable();
  bool checked = false;
  forms::whenModalShown([&](forms::Form&) {
    EXPECT_EQ(t.Caption(), "z-Table");
    // Copy before a click: the area for z = 0.
    t.Copy();
    EXPECT_EQ(forms::Clipboard().GetText(), "0.0");
    // A header click changes nothing.
    t.ClickCell(0, 5);
    EXPECT_FLOAT_EQ(t.selectedZ(), 0);
    t.ClickCell(7, 20);
    EXPECT_FLOAT_EQ(t.selectedZ(), 1.96f);
    EXPECT_EQ(t.Spread2.CellBackColor(7, 20), forms::RGB(0, 128, 128));
    EXPECT_EQ(t.Spread2.CellForeColor(7, 20), forms::vbWhite);
    t.Copy();
    EXPECT_EQ(forms::Clipboard().GetText().substr(0, 4), "0.47");
    // Another cell: the first back to white.
    t.ClickCell(2, 2);
    EXPECT_EQ(t.Spread2.CellBackColor(7, 20), forms::vbWhite);
    // Help and back.
    t.HelpView();
    EXPECT_EQ(t.Caption(), "Help");
    EXPECT_FALSE(t.Spread2.Visible());
    EXPECT_EQ(t.Command1.Caption(), "&Next >>");
    t.ToggleHelpPage();
    EXPECT_EQ(t.Command1.Caption(), "&Prev <<");
    t.ToggleHelpPage();
    EXPECT_EQ(t.Command1.Caption(), "&Next >>");
    t.Close();
    EXPECT_EQ(t.Caption(), "z-Table");
    EXPECT_TRUE(t.Spread2.Visible());
    EXPECT_EQ(t.Spread2.CellBackColor(1, 1), forms::RGB(0, 128, 128));
    t.Close();
    checked = true;
  });
  tutor().ZTable();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(t.IsLoaded()) << "hidden between uses, not unloaded";
  EXPECT_FALSE(t.Visible());
  // Every cell of the stored table, and the computed one down to z = 3.09.
  EXPECT_EQ(t.Spread2.GetText(10, 31), "0.4990");
  EXPECT_EQ(t.Spread2.GetText(0, 0), "z");
  tutor().factors().Load();
  EXPECT_FALSE(tutor().factors().C_limits.GetText(10, 31).empty());
  EXPECT_EQ(tutor().factors().C_limits.CellBackColor(1, 1), forms::QBColor(2));
}

TEST_F(Windows, NormalCurveLabelsAndRefusals) {
  start();
  ZTableWindow& t = tutor().frmTable();
  t.Load();
  t.Show();
  shell::DrawNormalRozur(t, 2000, 1500, 0.6f, 0.4f,
                         {forms::vbWhite, forms::QBColor(3), forms::vbWhite}, 0, 4, 0, 1.96f, "0",
                         "1", "0");
  EXPECT_GT(shell::rozurState().axisWidth, 0) << "the curve library answered";
  EXPECT_EQ(shell::rozurState().originX, 2000 / 15);
  EXPECT_EQ(t.ScaleMode(), forms::vbTwips) << "the scale mode comes back";
  // Bounds off the axis: the message, nothing drawn.
  shell::DrawNormalRozur(t, 2000, 1500, 0.6f, 0.4f,
                         {forms::vbWhite, forms::QBColor(3), forms::vbWhite}, 0, 4, 3.5f, 4.5f, "0",
                         "1", "0");
  const std::vector<std::string> boxes = shown();
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().find("Improper Parameter passing to\rNormal Distribution Rozur."),
            std::string::npos)
      << boxes.back();
  t.ScaleMode(forms::vbPoints);
  shell::DrawNormalRozur(t, 100, 100, 0.6f, 0.4f,
                         {forms::vbWhite, forms::QBColor(3), forms::vbWhite}, 0, 4, 0, 1, "0", "1",
                         "0");
  EXPECT_NE(
      shown().back().find("Sorry! | This verson supports scale mode only in Twips and Pixels"),
      std::string::npos);
  EXPECT_EQ(t.ScaleMode(), forms::vbPoints);
  t.ScaleMode(forms::vbTwips);
  t.Hide();
}

TEST_F(Windows, AnswerBoxRefusesLettersAndASecondPoint) {
  start();
  tutor().Engine().Commands().StartPractice();
  AnswerWindow& l = tutor().limits();
  type("12.3a");
  EXPECT_EQ(l.solution.Text(), "12.3");
  type(".");
  EXPECT_EQ(l.solution.Text(), "12.3");
  const std::vector<std::string> boxes = shown();
  ASSERT_GE(boxes.size(), 2u);
  EXPECT_NE(boxes[boxes.size() - 2].find("Letters or symbols (except for decimal)"),
            std::string::npos);
  EXPECT_NE(boxes.back().find("Improper Format | Sorry!  Once a decimal point is entered"),
            std::string::npos);
  // A typed value inside the chart shows the trial centre line.
  l.solution.Text("");
  type(Format(tutor().Engine().CurrentProblem().targetValue, "0.000"));
  EXPECT_TRUE(l.line8[0].Visible());
  l.solution.Text("");
  type("0");
  EXPECT_FALSE(l.line8[0].Visible()) << "a value of 0 hides the line";
  // A pasted letter is refused by the change check and the old text comes back.
  l.solution.Text("1.5");
  l.SavedAnswerText = "1.5";
  l.solution.Text("1.5x");
  EXPECT_EQ(l.solution.Text(), "1.5");
}

TEST_F(Windows, WrongAnswersOpenTheWrongAnswerBox) {
  start();
  tutor().Engine().Commands().StartCertification();
  ChartSession& engine = tutor().Engine();
  type("1.234");
  tutor().Submit();
  shell::WrongBox& box = shell::wrongbox();
  ASSERT_TRUE(box.IsLoaded());
  EXPECT_EQ(box.tryagain.Caption(), "Display &Answer");
  EXPECT_EQ(engine.StrikeCount(), 1);
  EXPECT_EQ(tutor().parentqty().Label5.Caption(), "1");
  EXPECT_FALSE(tutor().limits().Enabled());
  // Its close box does nothing (it has none).
  EXPECT_FALSE(box.unloadWithMode(forms::vbFormControlMenu));
  EXPECT_TRUE(box.IsLoaded());
  box.tryagain.click();
  EXPECT_FALSE(box.IsLoaded());
  EXPECT_TRUE(tutor().limits().Enabled());
  // The answer is displayed: the centre line red, the answer label shown.
  AnswerWindow& l = tutor().limits();
  EXPECT_TRUE(l.Label6.Visible());
  EXPECT_EQ(l.Label6.Caption(), Format(engine.CurrentProblem().centerLine, "0.000"));
  EXPECT_EQ(l.line8[0].BorderColor(), forms::RGB(255, 0, 0));
  EXPECT_EQ(l.submit.Caption(), "&Next Step");
  EXPECT_FALSE(l.solution.Enabled());
  tutor().Submit();
  EXPECT_EQ(engine.CurrentStep(), 2);
  EXPECT_TRUE(l.solution.Enabled());
  EXPECT_EQ(l.Frame3D1.Caption(), "Step 2");
}

TEST_F(Windows, MeanToolAveragesTheSelectedBlock) {
  start();
  tutor().Engine().Commands().StartPractice();
  SampleWindow& s = tutor().Sample();
  const Problem& p = tutor().Engine().CurrentProblem();
  const int meanColumn = p.sampleSize + 1;
  // Without a selection: the reminder.
  tutor().Tool();
  EXPECT_NE(shown().back().find("Please select a block of cells"), std::string::npos);
  s.data.SetSelection(meanColumn, -1, meanColumn, -1);
  std::vector<std::string> cells;
  for (int r = 1; r <= p.sampleCount; ++r) cells.push_back(s.data.GetText(meanColumn, r));
  bool shownAverage = false;
  forms::whenModalShown([&](forms::Form& f) {
    EXPECT_EQ(&f, &tutor().Average());
    EXPECT_EQ(joined(misfits(f)), "");
    tutor().Average().mnucopy.click();
    shownAverage = true;
    tutor().Average().mnuclose.click();
  });
  tutor().Tool();
  EXPECT_TRUE(shownAverage);
  EXPECT_FLOAT_EQ(tutor().ToolResult(), tutor().Engine().ToolResult(cells));
  EXPECT_EQ(forms::Clipboard().GetText(), Format(tutor().ToolResult(), "0.000"));
  EXPECT_FALSE(s.data.isBlockSelected()) << "the selection is cleared afterwards";
}

TEST_F(Windows, WindowsWithoutAControlBoxIgnoreOrRouteTheClose) {
  start();
  tutor().Engine().Commands().StartPractice();
  SampleWindow& s = tutor().Sample();
  EXPECT_FALSE(s.unloadWithMode(forms::vbFormControlMenu));
  EXPECT_TRUE(s.IsLoaded());
  // The answer window's close is the End button, which asks first.
  answers({"No"});
  EXPECT_FALSE(tutor().limits().unloadWithMode(forms::vbFormControlMenu));
  EXPECT_EQ(tutor().Engine().Mode(), SessionMode::Practice);
  EXPECT_NE(
      shown().back().find("End Practice | Are you sure you want to\n exit Practice Mode? | No"),
      std::string::npos);
  // The z table's close is its Close: the window hides.
  ZTableWindow& t = tutor().frmTable();
  forms::whenModalShown(
      [&](forms::Form&) { EXPECT_FALSE(t.unloadWithMode(forms::vbFormControlMenu)); });
  tutor().ZTable();
  EXPECT_TRUE(t.IsLoaded());
  EXPECT_FALSE(t.Visible());
}

TEST_F(Windows, ResizeDataTwiceComesBack) {
  start();
  tutor().Engine().Commands().StartPractice();
  SampleWindow& s = tutor().Sample();
  const double left = s.Left(), top = s.Top(), width = s.Width(), height = s.Height();
  tutor().ResizeData();
  EXPECT_TRUE(tutor().Engine().Controls().sampleEnlarged);
  EXPECT_GT(s.Width(), width * 2);
  EXPECT_TRUE(s.Label1.Visible());
  tutor().ResizeData();
  EXPECT_DOUBLE_EQ(s.Left(), left);
  EXPECT_DOUBLE_EQ(s.Top(), top);
  EXPECT_DOUBLE_EQ(s.Width(), width);
  EXPECT_DOUBLE_EQ(s.Height(), height);
  EXPECT_FALSE(s.Label1.Visible());
}

}  // namespace
}  // namespace controlchart::ui::testing
