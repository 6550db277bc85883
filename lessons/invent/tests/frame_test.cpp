// The inventory lesson's frame without its dialogs: the answer box's rules,
// the data box, the first hint, the chart's items, and every hint panel and
// worked solution painted for each step of both kinds of problem.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "lessons/invent/engine/problem.h"
#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_resources.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/invent/tests/ledger_fixture.h"
#include "lessons/lib/lesson_state.h"
#include "platform/gui/answers.h"
#include "platform/win/win32.h"

namespace frame_test {
using namespace inventory;
using namespace win32;

QApplication& App() {
  static int argc = 1;
  static char name[] = "invent_frame_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void EoqFixture(InventState& s) {
  s.problem = ProblemContext{};
  InventoryProblem& p = s.problem.problem;
  p.model = kEoqModel;
  p.demand = 10000;
  p.orderCost = 75;
  p.holdingCost = 6;
  p.eoq[0] = 500;
  p.workDays = 250;
  p.leadTime = 3;
  std::snprintf(p.statement, sizeof p.statement, "     A test problem of ten thousand units.");
  s.problemNumber = 0;
}

void DiscountFixture(InventState& s, int holdingType) {
  s.problem = ProblemContext{};
  InventoryProblem& p = s.problem.problem;
  p.model = kDiscountModel;
  p.holdingType = holdingType;
  p.demand = 5000;
  p.orderCost = 50;
  p.holdingCost = holdingType == kPriceHolding ? 0.2 : 1;
  p.price = {5.00, 4.80, 4.50, kEndMark, kEndMark, kEndMark};
  p.breakQty = {500, 1000, kEndMark, kEndMark, kEndMark, kEndMark, kEndMark};
  for (int i = 0; i < 3; ++i) {
    const double h = holdingType == kPriceHolding ? p.holdingCost * p.price[i] : p.holdingCost;
    p.eoq[i] = std::sqrt(2 * p.demand * p.orderCost / h);
  }
  std::snprintf(p.statement, sizeof p.statement, "     A discount problem.");
  s.problemNumber = holdingType == kPriceHolding ? 4 : 10;
}

// Runs a problem's dialogs with the given answers; the transcript's
// records of the run. False in `allTaken` when answers were left over.
std::vector<QJsonObject> RunDialogs(const std::vector<QString>& answers,
                                    const std::function<void()>& run, bool* allTaken) {
  const std::string path = ::testing::TempDir() + "invent_frame_transcript.jsonl";
  std::remove(path.c_str());
  setenv("MARLOWICK_TRANSCRIPT", path.c_str(), 1);
  platform::gui::resetScript();
  platform::gui::pushAnswers(answers);
  run();
  *allTaken = !platform::gui::takeAnswer().has_value();
  platform::gui::resetScript();
  unsetenv("MARLOWICK_TRANSCRIPT");
  std::vector<QJsonObject> records;
  QFile file(QString::fromStdString(path));
  if (file.open(QIODevice::ReadOnly)) {
    while (!file.atEnd()) records.push_back(QJsonDocument::fromJson(file.readLine()).object());
  }
  return records;
}

std::vector<QJsonObject> OfKind(const std::vector<QJsonObject>& records, const char* kind) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records)
    if (o.value("kind").toString() == kind) out.push_back(o);
  return out;
}

// The line-graph class, registered once for every test that needs it.

bool GraphClassReady() {
  static const bool registered = [] {
    SetGraphLedger(inventLedger());
    SetGraphItemProvider(&GetGraphItem);
    return RegisterGraphClass(nullptr) == 1;
  }();
  return registered;
}

class InventoryFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    // The frame formats through the lesson's binding of the library.
    ASSERT_NE(inventory_test::BoundLedger().catdbl, nullptr);
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "InventFrameTest";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    static const bool registered = RegisterClass(&wc) != 0;
    ASSERT_TRUE(registered);
    main_ = CreateWindow("InventFrameTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                         nullptr, nullptr, nullptr);
    lessons::LessonState& l = lessons::lessonState();
    l.instance = GetModuleHandle(nullptr);
    static const bool resources = [&l] {
      AddInventResources(l.instance);
      return true;
    }();
    (void)resources;
    l.mainWindow = main_;
    l.uniformFactor = 1.0f;
    l.mode = kPractice;
    l.strikesAllowed = 5;
    l.problemsRequired = 6;
    InventState& s = inventState();
    s.mainWidth = 640;
    s.mainHeight = 480;
    s.firstFont =
        CreateFont(15, 1, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_ROMAN, "Tms Rmn");
  }
  void TearDown() override { DestroyWindow(main_); }

  // Paints one view into a white picture of the main window's size; the
  // number of pixels it inked.
  int Paint(const std::function<void(HDC, const PaintMetrics&)>& draw, const std::string& name) {
    const InventState& s = inventState();
    HDC screen = GetDC(main_);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, s.mainWidth, s.mainHeight);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, s.mainWidth, s.mainHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    draw(dc, PaintMetrics{tm.tmAveCharWidth, tm.tmHeight});
    int inked = 0;
    const QImage* image = BitmapImage(bitmap);
    for (int y = 0; image != nullptr && y < image->height(); ++y) {
      for (int x = 0; x < image->width(); ++x) {
        if (image->pixelColor(x, y) != QColor(Qt::white)) ++inked;
      }
    }
    if (const char* folder = std::getenv("MARLOWICK_TEST_SHOTS"); folder != nullptr && image) {
      image->save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(main_, screen);
    return inked;
  }

  HWND main_ = nullptr;
};

TEST_F(InventoryFrame, AnswerTextsAsTheAnswerBoxTakesThem) {
  struct Case {
    const char* typed;
    bool wellFormed;
    double value;
  };
  const Case cases[] = {
      {"$1,500.00", true, 1},  // a comma stops the reading
      {"  1500 ", true, 1500}, {"15 00", true, 15}, {"1 5 0", false, 0},    {"12.5.1", false, 0},
      {"12a", false, 0},       {".75", true, 0.75}, {"$62.50", true, 62.5},
  };
  for (const Case& c : cases) {
    const std::string text = TrimAnswer(c.typed);
    EXPECT_EQ(AnswerWellFormed(text), c.wellFormed) << c.typed;
    if (c.wellFormed) {
      EXPECT_DOUBLE_EQ(AnswerValue(text), c.value) << c.typed;
    }
  }
  EXPECT_EQ(TrimAnswer("  1500 "), "1500");
  EXPECT_EQ(TrimAnswer("12345678901234567890123"), "1234567890123456789");
}

TEST_F(InventoryFrame, DataBoxAndFirstHint) {
  InventState& s = inventState();
  EoqFixture(s);
  EXPECT_EQ(DataBoxText(2), "D = 10000\nS = 75\nH = 6\nQ* = 500");
  EXPECT_EQ(DataBoxText(5),
            "Units produced annually = 10000\nWork days per year = 250\nLead time = 3 days");
  BuildFirstHint(kEoqModel, 1);
  EXPECT_STREQ(s.problem.problem.hintLines[8],
               "Compute the optimal EOQ using the following formula:");
  DiscountFixture(s, kConstantHolding);
  BuildFirstHint(kDiscountModel, 2);
  EXPECT_STREQ(s.problem.problem.hintLines[8], "Compute the annual ordering cost for the EOQ");
  EXPECT_STREQ(s.problem.problem.hintLines[9], "using the following formula:");
  s.rangeCostMode = 1;
  s.problem.currentInterval = 1;
  BuildFirstHint(kDiscountModel, 4);
  EXPECT_STREQ(s.problem.problem.hintLines[8], "Compute the total cost for orders of [ 500, 999 ]");
  s.problem.currentInterval = 2;
  BuildFirstHint(kDiscountModel, 4);
  EXPECT_STREQ(s.problem.problem.hintLines[8],
               "Compute the total cost for orders of more than 999");
  s.rangeCostMode = 0;
  // The EOQ of 707 lies in 500 to 999: the list starts at the feasible interval.
  EXPECT_EQ(DataBoxText(5), "\nTC [500, 999] = 24707\nTC [1000 or more] = 23250");
}

TEST_F(InventoryFrame, ChartItemsOfBothKinds) {
  InventState& s = inventState();
  EoqFixture(s);
  GraphItem item;
  GetGraphItem(&item, 1001, 0);
  EXPECT_DOUBLE_EQ(item.value[0], 500);
  EXPECT_DOUBLE_EQ(item.value[1], 1);  // the EOQ line stands upright
  item = GraphItem{};
  GetGraphItem(&item, 3001, 2);
  EXPECT_DOUBLE_EQ(item.value[1], 250);
  EXPECT_DOUBLE_EQ(item.value[2], 1000);
  ASSERT_NE(item.function, nullptr);
  EXPECT_DOUBLE_EQ(item.function(500), 3000);

  DiscountFixture(s, kConstantHolding);
  s.chartXMax = 1500;
  item = GraphItem{};
  GetGraphItem(&item, 3001, 3);  // price 1, within its interval
  EXPECT_DOUBLE_EQ(item.value[1], 500);
  EXPECT_DOUBLE_EQ(item.value[2], 1000);
  EXPECT_DOUBLE_EQ(item.value[5], 3);
  EXPECT_DOUBLE_EQ(item.function(1000), DiscountTotalCost(s.problem.problem, 1000, 1));
  item = GraphItem{};
  GetGraphItem(&item, 3001, 10);  // a fourth price that does not exist
  EXPECT_DOUBLE_EQ(item.value[1], 0);
  EXPECT_DOUBLE_EQ(item.value[2], 0);
  item = GraphItem{};
  GetGraphItem(&item, 1002, 6);  // the break that opens interval 1
  EXPECT_DOUBLE_EQ(item.value[0], 500);
}

// Every hint and solution of both models at the three screen factors of
// 640 by 480, 800 by 600 and 1024 by 768 (MARLOWICK_TEST_SHOTS keeps the
// pictures, named for the screen).
TEST_F(InventoryFrame, EveryHintAndSolutionPaints) {
  InventState& s = inventState();
  struct Kind {
    const char* name;
    int holding;  // 0 for an EOQ problem
  };
  const Kind kinds[] = {{"eoq", 0}, {"constant", kConstantHolding}, {"rate", kPriceHolding}};
  for (const float factor : {1.0f, 1.25f, 1.6f}) {
    lessons::lessonState().uniformFactor = factor;
    s.mainWidth = static_cast<int>(640 * factor);
    s.mainHeight = static_cast<int>(480 * factor);
    MoveWindow(main_, 0, 0, s.mainWidth, s.mainHeight, FALSE);
    const std::string screen =
        std::to_string(s.mainWidth) + "x" + std::to_string(s.mainHeight) + "_";
    for (const Kind& k : kinds) {
      for (int step = 0; step <= 5; ++step) {
        if (k.holding == 0) {
          EoqFixture(s);
        } else {
          DiscountFixture(s, k.holding);
        }
        s.problem.currentInterval = s.problem.feasibleInterval =
            FeasibleInterval(s.problem.problem);
        const int model = s.problem.problem.model;
        s.step = step;
        for (int level = 1; level <= 2; ++level) {
          const int inked = Paint(
              [&](HDC dc, const PaintMetrics& m) {
                DrawProblemStatement(dc, m);
                DrawHints(dc, m, level, kPractice, s.problemNumber, step);
              },
              screen + k.name + "_hint" + std::to_string(level) + "_step" + std::to_string(step));
          EXPECT_GT(inked, 100) << k.name << " step " << step;
        }
        if (step == 0) continue;
        s.answerInvalid = 1;
        std::snprintf(s.lastAnswerText, sizeof s.lastAnswerText, "12");
        const int inked = Paint(
            [&](HDC dc, const PaintMetrics& m) {
              DrawSolution(dc, m, step, model);
              DrawChartLegend(main_, dc);
            },
            screen + k.name + "_solution_step" + std::to_string(step));
        EXPECT_GT(inked, 200) << k.name << " step " << step;
      }
    }
  }
  lessons::lessonState().uniformFactor = 1.0f;
  s.mainWidth = 640;
  s.mainHeight = 480;
  MoveWindow(main_, 0, 0, 640, 480, FALSE);
  // The score board of a certification.
  lessons::lessonState().mode = kCertification;
  EXPECT_GT(Paint([&](HDC dc, const PaintMetrics&) { DrawScoreBoard(dc, main_, 2); }, "score"), 50);
  lessons::lessonState().mode = kPractice;
}

TEST_F(InventoryFrame, TheChartGrowsStepByStep) {
  InventState& s = inventState();
  ASSERT_TRUE(GraphClassReady());
  s.graphWindow = CreateWindow("LnGrph", "", WS_CHILD | WS_VISIBLE, 275, 33, 339, 264, main_,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(s.graphWindow, nullptr);
  RECT r;
  GetClientRect(s.graphWindow, &r);
  SendMessage(s.graphWindow, WM_SIZE, 0, MAKELPARAM(r.right, r.bottom));
  EoqFixture(s);
  SetGraphFont(s.graphWindow, s.firstFont);
  SetUpCostChart();
  GraphSnapshot g = InspectGraph(s.graphWindow);
  EXPECT_DOUBLE_EQ(g.xAxis.min, 0);
  EXPECT_GE(g.xAxis.max, 1000);  // twice the EOQ
  EXPECT_EQ(g.lineCount, 1);
  struct Expect {
    int step, lines, curves;
  };
  const Expect steps[] = {{2, 2, 1}, {3, 2, 1}, {4, 3, 3}, {5, 4, 3}};
  for (const Expect& e : steps) {
    ShowStepChart(e.step);
    g = InspectGraph(s.graphWindow);
    EXPECT_EQ(g.lineCount, e.lines) << "step " << e.step;
    EXPECT_EQ(g.rozurCount, e.curves) << "step " << e.step;
  }
  UpdateWindow(s.graphWindow);
  if (const char* folder = std::getenv("MARLOWICK_TEST_SHOTS"); folder != nullptr) {
    if (const QImage* image = WindowClientImage(s.graphWindow)) {
      image->save(QString::fromStdString(std::string(folder) + "/chart_eoq.png"));
    }
  }

  // A discount chart: breaks at 500 and 1000 end the X range at 1500.
  DiscountFixture(s, kConstantHolding);
  ResetGraph(s.graphWindow);
  SetGraphFont(s.graphWindow, s.firstFont);
  SetUpCostChart();
  g = InspectGraph(s.graphWindow);
  EXPECT_GE(g.xAxis.max, 1500);
  EXPECT_EQ(g.lineCount, 2);
  EXPECT_EQ(g.rozurCount, 2);
  ShowStepChart(2);
  EXPECT_EQ(InspectGraph(s.graphWindow).pointCount, 3);
  s.problem.currentInterval = FeasibleInterval(s.problem.problem);
  ShowStepChart(3);
  g = InspectGraph(s.graphWindow);
  EXPECT_EQ(g.pointCount, 1);
  EXPECT_EQ(g.rozurCount, 3);  // price 1: before, within and after its interval
  ShowStepChart(5);
  g = InspectGraph(s.graphWindow);
  EXPECT_EQ(g.pointCount, 1 + 2);  // the best point and one per interval from the feasible one
  EXPECT_EQ(g.rozurCount, 14);
  UpdateWindow(s.graphWindow);
  if (const char* folder = std::getenv("MARLOWICK_TEST_SHOTS"); folder != nullptr) {
    if (const QImage* image = WindowClientImage(s.graphWindow)) {
      image->save(QString::fromStdString(std::string(folder) + "/chart_discount.png"));
    }
  }
  DestroyWindow(s.graphWindow);
  s.graphWindow = nullptr;
}

// The problem-number dialog: a whole number 0 to 19 ends it with that
// number; anything else is refused with a box and asked again; closing it
// asks for no particular interval.
TEST_F(InventoryFrame, TheProblemNumberDialogTakesZeroToNineteen) {
  struct Case {
    std::vector<QString> answers;
    int result;
  };
  const Case cases[] = {
      {{"text:3", "OK"}, 3},
      {{"text:0", "OK"}, 0},
      {{"text:19", "OK"}, 19},
      {{"text:20", "OK", "OK", "text:12", "OK"}, 12},  // refused, then taken
      {{"text:", "OK", "OK", "text:7", "OK"}, 7},
      {{"text:x", "OK"}, 0},  // reading stops at the first non-digit
      {{"text:4b", "OK"}, 4},
      {{"text:100", "OK", "OK", "text:20", "OK", "OK", "text:15", "OK"}, 15},
      {{"Cancel"}, -1},
  };
  for (const Case& c : cases) {
    platform::gui::resetScript();
    platform::gui::pushAnswers(c.answers);
    const INT_PTR result =
        DialogBox(lessons::lessonState().instance, "GETPROBNUM", main_, GetProbNumCmd);
    EXPECT_EQ(result, c.result) << c.answers.front().toStdString();
    // Every refusal took its box's answer, and nothing more was asked.
    EXPECT_FALSE(platform::gui::takeAnswer().has_value()) << c.answers.front().toStdString();
  }
  platform::gui::resetScript();
}

// The answer box's key filter: digits, one decimal point and the editing
// keys go through; a letter, a symbol or a second point is refused with a
// box and leaves the text as it was.
TEST_F(InventoryFrame, TheAnswerBoxRefusesLettersAndASecondPoint) {
  struct Case {
    const char* keys;
    const char* text;
    int boxes;
  };
  const Case cases[] = {
      {"123", "123", 0}, {"12.5", "12.5", 0}, {"1a2", "12", 1}, {"1.2.3", "1.23", 1},
      {"$1,5", "15", 2}, {"-4", "4", 1},      {".5.", ".5", 1}, {"7 8", "78", 1},
  };
  InventState& s = inventState();
  for (const Case& c : cases) {
    HWND edit = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, main_, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    s.editProc = reinterpret_cast<WNDPROC>(GetWindowLongPtr(edit, GWLP_WNDPROC));
    SetWindowLongPtr(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AnswerEditProc));
    platform::gui::resetScript();
    for (int i = 0; i < c.boxes; ++i) platform::gui::pushAnswer("OK");
    for (const char* k = c.keys; *k != '\0'; ++k) {
      SendMessage(edit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*k)), 1);
    }
    char text[32] = {};
    GetWindowText(edit, text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.keys;
    EXPECT_FALSE(platform::gui::takeAnswer().has_value()) << c.keys << ": fewer boxes";
    platform::gui::resetScript();
    DestroyWindow(edit);
  }
  s.editProc = nullptr;
}

// An EOQ problem's dialogs in practice, answered in turn: four malformed
// answers bring the offer to show the answer, No starts the count again
// (the next one is refused with the format box), a right EOQ is followed by
// the box with the EOQ to go on with, and a third Hint press ends its step
// without any answer.
TEST_F(InventoryFrame, PracticeDialogsOfAnEoqProblem) {
  InventState& s = inventState();
  ASSERT_TRUE(GraphClassReady());
  s.graphWindow =
      CreateWindow("LnGrph", "", WS_CHILD, 275, 33, 339, 264, main_, nullptr, nullptr, nullptr);
  ASSERT_NE(s.graphWindow, nullptr);
  EoqFixture(s);  // Q* 500; ordering and holding cost 1,500 each; reorder point 120
  SetGraphFont(s.graphWindow, s.firstFont);
  SetUpCostChart();
  lessons::LessonState& l = lessons::lessonState();
  l.mode = kPractice;
  l.strikes = 0;
  l.quitRequested = 0;
  s.formatErrors = 0;

  std::vector<QString> answers = {"field:1651=1", "OK", "OK"};
  for (int i = 0; i < 3; ++i) answers.insert(answers.end(), {"text:1 5 0", "OK", "OK"});
  answers.insert(answers.end(), {"text:1 5 0", "OK", "No"});  // the offer, declined
  answers.insert(answers.end(), {"text:1 5 0", "OK", "OK"});  // the count starts again
  answers.insert(answers.end(), {"text:500", "OK", "OK", "1"});
  answers.insert(answers.end(), {"1420", "1420", "1420"});  // step 2 ends with its solution
  answers.insert(answers.end(), {"text:1500", "OK", "OK", "text:3000", "OK", "OK"});
  answers.insert(answers.end(), {"text:120", "OK", "OK"});
  bool allTaken = false;
  const std::vector<QJsonObject> records = RunDialogs(
      answers, [this] { RunEoqSequence(main_); }, &allTaken);
  EXPECT_TRUE(allTaken) << "a dialog or box too few";
  EXPECT_EQ(s.step, 5);
  EXPECT_EQ(l.strikes, 0);

  struct Seen {
    int step;
    std::string verdict, typed;
  };
  std::vector<Seen> judged;
  for (const QJsonObject& o : OfKind(records, "judged")) {
    judged.push_back({o.value("step").toInt(), o.value("verdict").toString().toStdString(),
                      o.value("typed").toString().toStdString()});
  }
  std::vector<std::string> boxes;
  for (const QJsonObject& o : OfKind(records, "msgbox"))
    boxes.push_back(o.value("title").toString().toStdString());
  const std::vector<Seen> expected = {{0, "correct", "1651"},  {1, "refused", "1 5 0"},
                                      {1, "refused", "1 5 0"}, {1, "refused", "1 5 0"},
                                      {1, "refused", "1 5 0"}, {1, "refused", "1 5 0"},
                                      {1, "correct", "500"},   {3, "correct", "1500"},
                                      {4, "correct", "3000"},  {5, "correct", "120"}};
  ASSERT_EQ(judged.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(judged[i].step, expected[i].step) << i;
    EXPECT_EQ(judged[i].verdict, expected[i].verdict) << i;
    EXPECT_EQ(judged[i].typed, expected[i].typed) << i;
  }
  // Three format boxes, the offer, a fourth format box after the restart.
  const std::vector<std::string> titles = {"Inventory Word Problems", "Improper Format",
                                           "Improper Format",         "Improper Format",
                                           "Inventory Word Problems", "Improper Format"};
  ASSERT_GE(boxes.size(), titles.size());
  for (std::size_t i = 0; i < titles.size(); ++i) EXPECT_EQ(boxes[i], titles[i]) << i;
  DestroyWindow(s.graphWindow);
  s.graphWindow = nullptr;
}

// A discount problem with constant holding cost asks the total cost of
// every interval from the feasible one on: the first at its own dialog,
// each further one with its range of order sizes in the prompt.
TEST_F(InventoryFrame, DiscountDialogsAskOneCostPerIntervalFromTheFeasibleOne) {
  InventState& s = inventState();
  ASSERT_TRUE(GraphClassReady());
  s.graphWindow =
      CreateWindow("LnGrph", "", WS_CHILD, 275, 33, 339, 264, main_, nullptr, nullptr, nullptr);
  ASSERT_NE(s.graphWindow, nullptr);
  lessons::LessonState& l = lessons::lessonState();
  const LedgerMath& m = inventLedger();
  struct Case {
    std::array<double, 3> breaks;
    int feasible;
    std::vector<std::string> ranges;  // the prompts' ranges after the first
  };
  // D 5,000, S 50, H 1: the EOQ is 707 at every price.
  const Case cases[] = {
      {{1000, 2000, 3000},
       0,
       {"of 1000 to 1999 units.", "of 2000 to 2999 units.", "of more than 2999 units."}},
      {{500, 2000, 3000}, 1, {"of 2000 to 2999 units.", "of more than 2999 units."}},
      {{100, 200, 300}, 3, {}},
  };
  for (const Case& c : cases) {
    DiscountFixture(s, kConstantHolding);
    InventoryProblem& p = s.problem.problem;
    p.price = {5.00, 4.80, 4.50, 4.20, kEndMark, kEndMark};
    p.breakQty = {c.breaks[0], c.breaks[1], c.breaks[2], kEndMark, kEndMark, kEndMark, kEndMark};
    for (int i = 0; i < 4; ++i) p.eoq[i] = std::sqrt(2 * p.demand * p.orderCost / p.holdingCost);
    ASSERT_EQ(FeasibleInterval(p), c.feasible);
    SetGraphFont(s.graphWindow, s.firstFont);
    SetUpCostChart();
    l.mode = kPractice;
    l.strikes = 0;
    l.quitRequested = 0;
    ProblemContext work = s.problem;
    auto value = [&](int step) {
      char text[32];
      std::snprintf(text, sizeof text, "text:%.4f", DiscountStepValue(work, m, step));
      return QString(text);
    };
    std::vector<QString> answers = {"field:1652=1", "OK", "OK", "field:2010=1", "OK", "OK"};
    answers.insert(answers.end(), {value(2), "OK", "OK", "1"});
    for (int j = c.feasible; j < 4; ++j) {
      work.currentInterval = j;
      answers.insert(answers.end(), {value(4), "OK", "OK"});
    }
    char best[32];
    std::snprintf(best, sizeof best, "text:%.0f", DiscountStepValue(work, m, 5));
    answers.insert(answers.end(), {best, "OK", "OK"});
    bool allTaken = false;
    const std::vector<QJsonObject> records = RunDialogs(
        answers, [this] { RunDiscountSequence(main_); }, &allTaken);
    EXPECT_TRUE(allTaken) << "feasible " << c.feasible;
    std::vector<std::string> costQuestions;
    int wrong = 0;
    for (const QJsonObject& o : OfKind(records, "judged")) {
      if (o.value("verdict").toString() != "correct") ++wrong;
      if (o.value("step").toInt() == 4)
        costQuestions.push_back(o.value("question").toString().toStdString());
    }
    EXPECT_EQ(wrong, 0) << "feasible " << c.feasible;
    ASSERT_EQ(costQuestions.size(), c.ranges.size() + 1) << "feasible " << c.feasible;
    for (std::size_t i = 0; i < c.ranges.size(); ++i) {
      EXPECT_NE(costQuestions[i + 1].find(c.ranges[i]), std::string::npos)
          << costQuestions[i + 1] << " / " << c.ranges[i];
    }
  }
  DestroyWindow(s.graphWindow);
  s.graphWindow = nullptr;
}

}  // namespace frame_test
