// What the Tutor window's pages say: the hint pages worked on a problem, the
// hint buttons and the view button's choice, the lecture pages' captions and
// columns, and the worked example, whose figures come from the same
// computations that check the student.
#include <gtest/gtest.h>

#include <algorithm>

#include "tutors/bomplanner/content/example_pages.h"
#include "tutors/bomplanner/content/example_problem.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/content/lecture_pages.h"
#include "tutors/bomplanner/tests/chair_example.h"

namespace bomplanner::content {
namespace {

// Returned by value, so a test may alter its copy, as the plan hints do with the product's lead
// time, without touching the figures that other tests compare word for word.
PlanningProblem workedExample() { return fixtures::chairExample(); }

// Compares whole lines, not parts of them, so blanks inside or at the end of an expected line
// count. Tests that look for part of a line search All() instead.
bool contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Steps 1 and 3 run to three hint pages, steps 2 and 4 to two, and the buttons follow from that:
// no Prev on page 1, no Next on the last page.
TEST(HintButtons, FollowTheStepAndPage) {
  struct Case {
    int step, page;
    bool known, prev, next;
    // 'n' where Next can be pressed and 'p' on the last page, so the focus does not land on a
    // button that is off.
    char focus;
  };
  for (const Case& c : {Case{1, 1, true, false, true, 'n'}, Case{1, 2, true, true, true, 'n'},
                        Case{1, 3, true, true, false, 'p'}, Case{3, 1, true, false, true, 'n'},
                        Case{3, 3, true, true, false, 'p'}, Case{2, 1, true, false, true, 'n'},
                        Case{2, 2, true, true, false, 'p'}, Case{4, 2, true, true, false, 'p'},
                        Case{2, 3, false, false, false, 0}, Case{0, 1, false, false, false, 0}}) {
    const HintButtons b = HintButtonsFor(c.step, c.page);
    EXPECT_EQ(b.known, c.known) << c.step << "/" << c.page;
    // For a pair that names no hint page, such as step 2 page 3 or step 0, the other fields are
    // left unchecked.
    if (!c.known) continue;
    EXPECT_EQ(b.prev, c.prev) << c.step << "/" << c.page;
    EXPECT_EQ(b.next, c.next) << c.step << "/" << c.page;
    EXPECT_EQ(b.focus, c.focus) << c.step << "/" << c.page;
  }
  EXPECT_EQ(HintCaption(1, 2), "Hint 2 of 3");
  EXPECT_EQ(HintCaption(4, 1), "Master Schedule & BOMPLANNER--Hint 1 of 2");

  // The wrong-answer box's view button: the next hint not yet seen, then the solution.
  struct Seen {
    int step;
    // Indexed by page number, so page 1 is slot 1; slot 0 stays false in all the cases here.
    std::array<bool, 5> seen;
    int page;
  };
  // The furthest hint seen decides, not the first gap: at step 4 with page 2 seen and page 1 not,
  // the answer is 0, because page 2 is that step's last. 0 stands for no further hint, and also
  // answers for step 0.
  for (const Seen& c :
       {Seen{1, {}, 1}, Seen{1, {false, true, false, false, false}, 2},
        Seen{1, {false, true, true, false, false}, 3}, Seen{1, {false, true, true, true, false}, 0},
        Seen{2, {false, true, false, false, false}, 2},
        Seen{2, {false, true, true, false, false}, 0},
        Seen{4, {false, false, true, false, false}, 0}, Seen{0, {}, 0}})
    EXPECT_EQ(NextHintPage(c.seen, c.step), c.page) << c.step;
}

// The generated product is drawn at random, so its name is read from the problem; the chair's text
// can be written out in full. The letters come in the order of the product's own components, A, G,
// B, H for the chair, not alphabetically.
TEST(TreeHints, CountTheProductsComponents) {
  forms::TwisterRandom random(5);
  const PlanningProblem three = GeneratePlanningProblem(random, 1);
  const PlanningProblem four = workedExample();
  PageRecorder a, b;
  const TreeHintView v3 = WriteTreeHint(a, three, 1);
  const TreeHintView v4 = WriteTreeHint(b, four, 1);
  EXPECT_EQ(v3.components, 3);
  EXPECT_EQ(v4.components, 4);
  EXPECT_TRUE(contains(b.Lines(), "Each Chair is composed of 4 components:  A, G, B and H."))
      << b.All();
  EXPECT_TRUE(contains(a.Lines(),
                       "Each " + three.ProductName + " is composed of 3 components:  A, B and C."))
      << a.All();
  EXPECT_EQ(v4.label3, "Click on the box labeled 4 or type Alt+4");
  // The product's name is the one run in red, so a second red run anywhere on the page fails this.
  EXPECT_EQ(b.RunsIn(shell::InkColour(shell::Ink::Red)), std::vector<std::string>{"Chair"});

  // The circle by N and the font factor.
  struct Circle {
    float font, x, y;
    int n;
    double cx, cy;
  };
  // The last case uses different horizontal and vertical factors to tell them apart: 7293.91 is 2
  // x 3646.955 and 2092.5 is 1.5 x 1395.
  for (const Circle& c :
       {Circle{1.25f, 1.25f, 1.25f, 3, 3646.955, 1395}, Circle{1.25f, 1.25f, 1.25f, 4, 3950, 1350},
        Circle{1.05f, 1, 1, 4, 3150, 1050}, Circle{1.6f, 1.6f, 1.6f, 3, 3500, 1250},
        Circle{1, 1, 1, 4, 3970.955, 1395}, Circle{1.1f, 2, 1.5f, 3, 7293.91, 2092.5}}) {
    double x = 0, y = 0;
    // The recorder's factors go in as x, y, font, while the cases above list the font factor
    // first.
    TreeHintCircle(c.n, {c.x, c.y, c.font}, x, y);
    EXPECT_NEAR(x, c.cx, 1e-3) << c.font << " " << c.n;
    EXPECT_NEAR(y, c.cy, 1e-3) << c.font << " " << c.n;
  }

  PageRecorder p2;
  const TreeHintView v = WriteTreeHint(p2, four, 2);
  // The quantities in brackets are the chair's own first four, 2, 1, 1 and 2, so the label follows
  // the problem and is not fixed text.
  EXPECT_EQ(v.label4,
            "Name the Component highlighted in red by clicking on A(2), G(1), B(1) or H(2).");
  EXPECT_TRUE(contains(p2.Lines(), "for the Item \"Chair\" in the table. ")) << p2.All();
}

// Item table 4 is one level shallower than the others. The chair shows it: Chair, A, D, F ends at
// level 3, which makes four labels counting level 0.
TEST(LevelHints, LabelsStopAtTheTablesLastLevel) {
  for (int table : {1, 2, 3, 4}) {
    PageRecorder w;
    WriteLevelLabels(w, table, 5000);
    const std::vector<std::string> blue = w.RunsIn(shell::InkColour(shell::Ink::Blue));
    EXPECT_EQ(blue.size(), table > 3 ? 4u : 5u) << table;
    EXPECT_EQ(blue.back(), table > 3 ? "Level - 3" : "Level - 4");
  }
  // The moves told on hint 2: a group's second line starts at x 650.
  PageRecorder w;
  // Each move gives its number, whether it is told as a group, the letter, the level it leaves and
  // the level it goes to. The single move takes one line and the group two, hence three lines
  // below.
  const std::vector<MoveSentence> moves = {{1, false, 'E', 2, 4}, {2, true, 'F', 2, 3}};
  WriteLevelMoves(w, moves);
  const std::vector<std::string> lines = w.Lines();
  // Stops the test here if lines are lacking, since the next checks index into them.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            "1. The component E of level 2 is level coded with the component E of  level 4.");
  EXPECT_EQ(lines[2], " of  level 3.");
  const auto& runs = w.Runs();
  EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const PageRecorder::Run& r) {
    return r.text == " of " && r.x == 650;
  }));
}

TEST(BomHints, WorkTheTablesComponent) {
  const PlanningProblem p = workedExample();
  // F: 1 x 1 x 2 through D and A, 2 x 1 through B.
  const BomHintWorking k = BomHintComponent(p);
  // F is reached by two roads, so its count must be summed over both: 2 A x 1 D x 1 F = 2, and 1 B
  // x 2 F = 2, together 4.
  EXPECT_EQ(k.component, 'F');
  EXPECT_EQ(k.perProduct, 4);
  PageRecorder w3;
  WriteBomHint(w3, p, 3);
  EXPECT_TRUE(contains(w3.Lines(), "Total quantity of F's required are  4 x 250 = 1000"))
      << w3.All();
  EXPECT_TRUE(contains(w3.Lines(), "Note:  See also Lecture - Example.")) << w3.All();

  PageRecorder w2;
  WriteBomHint(w2, p, 2);
  const std::string all = w2.All();
  // Counts F for a single A: 1 D in each A times 1 F in each D. The 2 A's of a chair are not yet
  // in this figure; they enter with the products that are summed to 4.
  EXPECT_NE(all.find("1. Number of F's required to make one component of A are 1 x 1 =  1"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("2. Number of F's required to make one  B component = 2"), std::string::npos)
      << all;
  // The two roads' products and their sum under a red rule.
  EXPECT_EQ(std::count_if(w2.Shapes().begin(), w2.Shapes().end(),
                          [](const PageRecorder::Shape& s) {
                            return s.colour == shell::InkColour(shell::Ink::Red);
                          }),
            1);
  // The line breaks on both sides make the sum stand alone on its line, so a 4 inside another
  // figure cannot satisfy the check.
  EXPECT_NE(all.find("\n4\n"), std::string::npos) << all;

  // Every item table's component and its count agree with the bill of materials.
  for (int table = 1; table <= 4; ++table) {
    // A seed of its own for each table, 41 to 44, keeps the generated quantities the same from run
    // to run. They are not the chair's, so the hint is held against ComputeBom and not against
    // constants.
    forms::TwisterRandom random(static_cast<std::uint32_t>(40 + table));
    const PlanningProblem q = GeneratePlanningProblem(random, table);
    const BomHintWorking h = BomHintComponent(q);
    for (const BomRow& row : ComputeBom(q)) {
      if (row.Item == std::string(1, h.component)) {
        EXPECT_EQ(row.Quantity, h.perProduct) << "table " << table;
      }
    }
  }
}

TEST(PlanHints, TellTheProductsRecordAndTheChain) {
  PlanningProblem p = workedExample();
  PageRecorder w;
  WritePlanHint(w, p, 1);
  const std::string all = w.All();
  // Numbers with S() carry a blank: "week 10", " =  220".
  EXPECT_NE(all.find("entered in week 10 of the Master Schedule."), std::string::npos) << all;
  // 250 is the order and 30 the product's stock on hand, so 220 remain to be made. The product's
  // name appears here in lower case and in the plural.
  EXPECT_NE(all.find("beginning of week 10 will be 250 -  30 =  220 chairs."), std::string::npos)
      << all;
  EXPECT_NE(all.find("Since the lead time for the chairs is 2 weeks, the order"), std::string::npos)
      << all;
  // items[0] is the product itself. A lead time of 1 must turn "weeks" into "week".
  p.items[0].leadTime = 1;
  PageRecorder one;
  WritePlanHint(one, p, 1);
  EXPECT_NE(one.All().find("is 1 week, the order"), std::string::npos) << one.All();

  // K in item table 1: three letters before the product.
  forms::TwisterRandom random(3);
  PlanningProblem k = GeneratePlanningProblem(random, 1);
  // The component is set by hand after generation to get a long chain, while the receipt week
  // stays as drawn; that is why the last check reads it from the problem.
  k.PlanComponent = "K";
  PageRecorder w2;
  WritePlanHint(w2, k, 2);
  EXPECT_NE(w2.All().find("for component A, E and then "), std::string::npos) << w2.All();
  EXPECT_NE(w2.All().find("in week " + std::to_string(k.ReceiptWeek)), std::string::npos);
}

TEST(LecturePages, CaptionsMenusAndColumns) {
  EXPECT_EQ(LecturePageOf(1).caption, "Introduction");
  EXPECT_EQ(LecturePageOf(4).popup, PagePopup::MasterSchedule);
  EXPECT_EQ(LecturePageOf(10).caption, "Example--Bill of Materials--Page 2 of 2");
  EXPECT_EQ(LecturePageOf(13).popup, PagePopup::PlanSolution);
  // Page 13 is the last; a number past it gives an empty caption.
  EXPECT_TRUE(LecturePageOf(14).caption.empty());
  // At font factor 1.6 the text of pages 2 to 4 starts two columns further right.
  for (int page : {2, 3, 4}) {
    PageRecorder normal, big({1.6f, 1.6f, 1.6f});
    WriteLecturePage(normal, page);
    WriteLecturePage(big, page);
    // The smallest x of all runs is the left margin. Divided by the width of "x" on the same
    // recorder it becomes a column number, so the 9 and 11 compare columns, whatever the letter
    // width at each font factor.
    const double col = [&] {
      double x = 1e9;
      for (const auto& r : normal.Runs()) x = std::min(x, r.x);
      return x;
    }();
    const double colBig = [&] {
      double x = 1e9;
      for (const auto& r : big.Runs()) x = std::min(x, r.x);
      return x;
    }();
    EXPECT_NEAR(col / normal.TextWidth("x"), 9, 1e-6) << page;
    EXPECT_NEAR(colBig / big.TextWidth("x"), 11, 1e-6) << page;
  }
  PageRecorder intro;
  EXPECT_EQ(WriteLecturePage(intro, 1).stepPicture, "");
  EXPECT_TRUE(contains(intro.Lines(), "Tires(4)Carburetor")) << intro.All();
  PageRecorder product;
  const LectureView v = WriteLecturePage(product, 2);
  EXPECT_EQ(v.stepPicture, "bomplanner21.bmp");
  EXPECT_TRUE(v.computerExample);
}

// The example's grids as a test sees them: where each was placed.
struct StubGrids : ExampleGrids {
  std::vector<std::string> shown;
  double ShowItemTable(double x, double y) override { return note("items", x, y, 2125); }
  double ShowBill(double x, double y, bool itemsOnly) override {
    return note(itemsOnly ? "bill items" : "bill", x, y, 2125);
  }
  double ShowMasterSchedule(double x, double y) override { return note("schedule", x, y, 500); }
  double ShowRecord(int r, double x, double y) override {
    return note("record " + std::to_string(r), x, y, 2100);
  }
  // Overwritten by every grid, so it holds the top of the one placed last.
  double lastY = 0;
  double note(const std::string& what, double x, double y, double h) {
    // The cast drops any fraction of x, which lets the expected strings name whole positions.
    shown.push_back(what + " @" + std::to_string(static_cast<int>(x)));
    lastY = y;
    return h;
  }
};

TEST(WorkedExample, DeskFiguresComeFromTheComputation) {
  const std::vector<BomRow>& bill = DeskBill();
  const std::vector<std::pair<std::string, int>> expected = {
      {"Desk", 1}, {"Top", 1}, {"Legs", 4}, {"Drawer", 2}, {"Handle", 2}, {"Wood", 13}};
  ASSERT_EQ(bill.size(), expected.size());
  for (std::size_t i = 0; i < bill.size(); ++i) {
    EXPECT_EQ(bill[i].Item, expected[i].first);
    EXPECT_EQ(bill[i].Quantity, expected[i].second) << bill[i].Item;
    EXPECT_EQ(bill[i].TotalQuantity, 50 * expected[i].second) << bill[i].Item;
  }
  const DeskFigures d = DeskNumbers();
  // Each record feeds the next: 50 desks less 5 in stock is 45, which is the gross need for tops;
  // the 35 tops still to be made need 2 drawers each, 70. The drawers' 15 in stock and 10 received
  // make 25, leaving 45.
  EXPECT_EQ(d.deskNet, 45);
  EXPECT_EQ(d.deskRelease, 6);
  EXPECT_EQ(d.topGross, 45);
  EXPECT_EQ(d.topNet, 35);
  EXPECT_EQ(d.topRelease, 5);
  EXPECT_EQ(d.drawerGross, 70);
  EXPECT_EQ(d.drawerOnHand, 15);
  EXPECT_EQ(d.drawerAfterReceipt, 25);
  EXPECT_EQ(d.drawerNet, 45);
  EXPECT_EQ(d.drawerRelease, 3);
  EXPECT_EQ(d.woodPerDesk, 13);
  const std::vector<ExampleRecord>& r = DeskRecords();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2].component, "Component:  Drawer");
  // weeks is indexed by row of the record, then by week: row 1 holds the scheduled receipts and
  // row 2 the stock. The tops' stock ends at week 6, the week in which the desks are released.
  EXPECT_EQ(r[2].weeks[1], (std::map<int, long>{{2, 10}}));
  EXPECT_EQ(r[1].weeks[2].size(), 6u);  // the top's stock in weeks 1 to 6
  EXPECT_EQ(DeskComponents(2), "Drawer(2), Wood(1)");
  EXPECT_EQ(Ordinal(3), "3rd");
  EXPECT_EQ(Ordinal(8), "8th");
}

TEST(WorkedExample, PagesPlaceTheirGridsAndTellTheFigures) {
  StubGrids g9;
  PageRecorder w9;
  WriteExamplePage(w9, g9, 9);
  EXPECT_EQ(g9.shown, (std::vector<std::string>{"bill items @800", "items @4700"}));
  StubGrids g10;
  PageRecorder w10;
  WriteExamplePage(w10, g10, 10);
  EXPECT_EQ(g10.shown, (std::vector<std::string>{"bill @800"}));
  // The computation table starts 50 below the grid and a blank line.
  const auto item = std::find_if(w10.Runs().begin(), w10.Runs().end(),
                                 [](const PageRecorder::Run& r) { return r.text == "Item"; });
  // Must come before item is dereferenced, as find_if gives the end when no run matches.
  ASSERT_NE(item, w10.Runs().end());
  EXPECT_NEAR(item->y, g10.lastY + 2125 + 50 + w10.TextHeight(), 1e-6);
  EXPECT_NE(w10.All().find("Wood ... "), std::string::npos);
  EXPECT_NE(w10.All().find("13 x 50=650"), std::string::npos) << w10.All();

  StubGrids g13;
  PageRecorder w13;
  WriteExamplePage(w13, g13, 13);
  // Record 2 is the drawer's, and the sentences checked below repeat its figures: 70 needed, 25 at
  // hand after the receipt, release in week 3.
  EXPECT_EQ(g13.shown, (std::vector<std::string>{"record 2 @700"}));
  EXPECT_NE(w13.All().find("is 70 - 25 = 45."), std::string::npos) << w13.All();
  EXPECT_NE(w13.All().find("of the 3rd week."), std::string::npos) << w13.All();

  StubGrids g11;
  PageRecorder w11;
  WriteExamplePage(w11, g11, 11);
  // Grids are noted in the order they are placed, so the schedule has to come before the desk's
  // record.
  EXPECT_EQ(g11.shown, (std::vector<std::string>{"schedule @1700", "record 0 @700"}));
  EXPECT_NE(w11.All().find("the net requirements are 50 - 5 = 45"), std::string::npos) << w11.All();

  // For the remaining example pages it is enough that they write something.
  for (int page : {6, 7, 8, 12}) {
    StubGrids g;
    PageRecorder w;
    WriteExamplePage(w, g, page);
    EXPECT_FALSE(w.Lines().empty()) << page;
  }
}

}  // namespace
}  // namespace bomplanner::content
