/*
 * Lays out the worked example's pages, with WriteExamplePage choosing one page function by number.
 * Each function moves a PageWriter's cursor and font down the page and, on all pages but the
 * second tree page, asks ExampleGrids to place the window's grids; where text follows below a
 * grid, the height the grid returns sets the next line. Figures in the plan and bill text come
 * from DeskNumbers, DeskProblem and DeskBill, but the tree's labels and the construction text are
 * fixed strings. Drawing the tree changes the cursor and font, so the order of calls matters.
 */
#include "tutors/bomplanner/content/example_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/frame/scaling.h"
#include "shell/pages/text_run.h"
#include "tutors/bomplanner/content/example_problem.h"
#include "tutors/bomplanner/content/hint_pages.h"

namespace bomplanner::content {

using shell::Ink;
using shell::InkColour;
namespace {

std::string Num(long v) { return std::to_string(v); }

// The text settings after a tree: black "Ms Sans Serif", bold unless at 1.05.
void restoreText(PageWriter& w) {
  // The font factor is tested for equality with float literals here and below, so each special
  // case serves one exact factor and a nearby value takes the general branch.
  const shell::PageFactors& f = w.factors();
  w.Font("Ms Sans Serif", 9.75 * f.font, f.font != 1.05f);
}

// Sets the small type for the names in the tree. It must run before nodeBox, which measures each
// name in the font then in force.
void labelFont(PageWriter& w) {
  const shell::PageFactors& f = w.factors();
  if (f.font == 1.28f)
    w.Font("ms sans serif", 8, false);
  else if (f.font == 1.6f)
    w.Font("ms sans serif", 10, false);
  else
    w.Font("Small Fonts", shell::ReadablePoints(7), false);
}

// A box of the example's tree with its name. A name wider than the box (the
// stand-in faces set the design's small type wider than its own face did) is
// centred on the box, which widens on both sides to hold it, so that the
// stems still meet the box's middle.
void nodeBox(PageWriter& w, double x1, double y1, const char* label, double lx, double ly) {
  constexpr double kWidth = 600, kMargin = 40;
  const double text = w.TextWidth(label);
  double left = x1, right = x1 + kWidth;
  // A name that ends within 20 of the right edge is centred, and the box grows only if it needs
  // to. With text 640 wide at lx = x1, grow is (640 + 80 - 600) / 2 = 60, so the box runs from x1
  // - 60 to x1 + 660 and the name starts at x1 - 20, with 40 free on each side. With text 500 wide
  // at x1 + 100, grow would be negative and is held at 0, so only the name moves.
  if (lx + text > right - kMargin / 2) {
    const double grow = std::max(0.0, (text + 2 * kMargin - kWidth) / 2);
    left -= grow;
    right += grow;
    lx = x1 + (kWidth - text) / 2;
  }
  w.Box(left, y1, right, y1 + 300, shell::kRunBlack, InkColour(Ink::Magenta));
  w.X(lx);
  w.Y(ly);
  w.Text(label, forms::vbWhite);
}

// The text column of pages 7 and 8: so many widths of "x", and never over the
// item table (at 650, 3575 wide and its edges) and the trees beside it, which
// reach nearly as far: in a type whose "x" is narrow the column would start
// under them.
double textColumn(PageWriter& w) {
  const shell::PageFactors& f = w.factors();
  // The result depends on the writer's current font, so the page's text font must be set before
  // the call. At factor 1, an "x" 100 wide gives 38 * 100 = 3800, which the lower bound raises to
  // 4345; an "x" 120 wide gives 4560, which stands.
  const int widths = f.font == 1.0f ? 38 : f.font == 1.05f ? 48 : 42;
  constexpr double kBesideTheTable = 650 + 3575 + 60 + 60;
  return std::max<double>(widths * w.TextWidth("x"), kBesideTheTable);
}

// Lines of one paragraph at column x, the given gap between them.
using Line = shell::TextRuns;

// A line of runs (the raised comma the writer's, an underlined run in black),
// then its end.
void printLine(PageWriter& w, const Line& line) {
  w.Print(line);
  w.EndLine();
}

// A sentence is cut into runs at its commas so that each comma can be printed as this run, which
// is built once and copied into the lines.
const shell::TextRun comma = shell::RaisedComma();
// Colours carry meaning across the pages: magenta marks item names in the construction text, blue
// the step titles and the quantities in the bill's working, red the item names in the requirements
// pages.
shell::TextRun mag(std::string t) {
  return shell::Run(std::move(t), shell::InkColour(shell::Ink::Magenta));
}
shell::TextRun blue(std::string t) {
  return shell::Run(std::move(t), shell::InkColour(shell::Ink::Blue));
}
shell::TextRun red(std::string t) {
  return shell::Run(std::move(t), shell::InkColour(shell::Ink::Red));
}
shell::TextRun under(std::string t) { return shell::UnderlinedRun(std::move(t)); }

void atColumn(PageWriter& w, int col, const Line& line) {
  w.Tab(col);
  printLine(w, line);
}

// ---------------------------------------------------------------- the pages

void problemPage(PageWriter& w, ExampleGrids& grids) {
  const shell::PageFactors& f = w.factors();
  const DeskFigures d = DeskNumbers();
  grids.ShowItemTable(5250, 700);
  w.EndLine();
  w.Tab(4);
  w.Underlined("Example");
  atColumn(w, 4, {{"You are the operations manager of a "}});
  atColumn(w, 4, {{"crafts company"}, comma, {" which produces desks."}});
  atColumn(w, 4, {{"An order has just been received for " + Num(d.order) + "  "}});
  atColumn(w, 4, {{"desks"}, comma, {" which are to be delivered at the  "}});
  atColumn(w, 4, {{"start of week " + Num(d.dueWeek) + ".  Information on the desk "}});
  atColumn(w, 4, {{"is shown in the table:"}});
  w.X(0);
  // The steps start at a set height, wherever the text above ended. Larger factors start them
  // higher, 2000 at 1.6 against 2300 in the general case, and the EndLine that follows adds one
  // more line.
  w.Y(f.font == 1.6f ? 2000 : (f.font == 1.28f || f.font == 1.25f) ? 2100 : 2300);
  w.EndLine();
  atColumn(w, 4, {blue("Step 1")});
  atColumn(w, 4, {{"Construct a Product Tree for the given "}});
  atColumn(w, 4, {{"problem description."}});
  w.Down(100);
  atColumn(w, 4, {blue("Step 2")});
  atColumn(w, 4, {{"Restructure the product tree such that it "}, {"reflects low level coding."}});
  w.Down(100);
  atColumn(w, 4, {blue("Step 3")});
  atColumn(w, 4,
           {{"Fill in the Bill of Materials by listing each component"},
            comma,
            {" the amount of each  "}});
  atColumn(w, 4,
           {{"component required per desk and the total amount required to fill the order."}});
  w.Down(100);
  atColumn(w, 4, {blue("Step 4")});
  atColumn(w, 4,
           {{"Fill in the Master Schedule and develop the Material Requirements Plan for the "}});
  atColumn(w, 4,
           {{"drawer, whose scheduled receipts at the beginning of week " + Num(d.receiptWeek) +
             " are " + Num(d.drawerReceipt) + "."}});
}

void constructionPage(PageWriter& w, ExampleGrids& grids) {
  grids.ShowItemTable(650, 700);
  DrawExampleTree(w, 2500, 3200, false);
  // This must follow DrawExampleTree, which ends by putting the page's text font back. Measured in
  // the tree's small label font, the column would come out differently.
  const double x = textColumn(w);
  // The quantities in these lines are plain text, as are the labels in DrawExampleTree. A change
  // to the components in DeskProblem has to be made in both places too.
  const std::vector<Line> lines = {
      {under("Step 1:  Constructing the Product Tree")},
      {{"Each "}, mag("Desk"), {" requires 1 Top and 4 Legs.  "}},
      {{"Thus"}, comma, {" two branches are drawn from the "}},
      {{"Desk and the components for these "}},
      {{"branches are labeled "}, mag("Top(1)"), {" and "}, mag("Legs(4)"), {"."}},
      {{"Each "}, mag("Top"), {" requires 2 Drawers and a piece "}},
      {{"of Wood.  Thus"}, comma, {" 2 branches are drawn  "}},
      {{"from the "}, mag("Top"), {" and the components for  "}},
      {{"these branches are labeled "}, mag("Wood(1)"), {" and "}},
      {mag("Drawer(2)"), {"."}},
      {{"Each "}, mag("Drawer"), {" requires a Handle and 4   "}},
      {{"pieces of Wood.  Thus"}, comma, {" 2 branches are "}},
      {{"drawn from the Drawer and the  "}},
      {{"components for these branches are"}},
      {{"labeled "}, mag("Handle(1)"), {" and "}, mag("Wood(4)"), {"."}},
      {{"Each "}, mag("Leg"), {" requires a piece of Wood."}},
      {{"Thus"}, comma, {" one branch is drawn from the Leg "}},
      {{"and the component for the branch is "}},
      {{"labeled "}, mag("Wood(1). ")}};
  w.Y(300);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t n = i + 1;
    if (n > 1) w.Down(n == 6 || n == 11 || n == 16 ? 100 : 25);
    w.X(x);
    printLine(w, lines[i]);
  }
}

void treePage(PageWriter& w) {
  const shell::PageFactors& f = w.factors();
  DrawExampleTree(w, 2500, 450, false);
  DrawExampleTree(w, 2500, 3200, true);
  auto level = [&](double y, const std::string& text) {
    w.X(0);
    w.Y(y);
    w.TextLine(text, InkColour(Ink::Blue));
  };
  level(100, " Level");
  // The numbers sit level with the tops of the tree's rows, which are 600 apart: 450, 1050, 1650
  // and 2250 for the upper tree, and 3200 to 5000 for the lower. The start values must stay equal
  // to the y given to DrawExampleTree above.
  for (int k = 0; k < 4; ++k) {
    level(450 + 600 * k, "    " + Num(k));
    level(3200 + 600 * k, "    " + Num(k));
  }
  const double x = textColumn(w);
  auto line = [&](double down, const Line& l) {
    w.Down(down);
    w.X(x);
    printLine(w, l);
  };
  w.Y(300);
  line(0, {under("Step 2:  Restructure the Product Tree ")});
  line(0, {under("such that it reflects low level coding ")});
  line(100, {{"In the given example"}, comma, {" Wood occurs "}});
  line(50, {{"twice in level 2 and once in level 3  "}});
  w.EndLine();
  const double y = w.Y();
  // The panel is painted before its text, or it would cover it. Its size is fixed: with x = 4345
  // and y = 1200 it spans 4245 to 8745 across and 1150 to 4150 down, and the text starts at 1250.
  w.Box(x - 100, y - 50, x - 100 + 4500, y - 50 + 3000, kPanelYellow, kPanelYellow);
  w.Y(y + 50);
  line(0, {{"Since the components are required more "}});
  line(50, {{"than once in the product tree diagram "}});
  line(50, {{"of the Bill of Materials"}, comma, {" the product tree "}});
  line(50, {{"is restructured such that the components "}});
  line(50, {{"are moved to the lowest level in which "}});
  line(50, {{"they are required.  Restructuring the "}});
  line(50, {{"Product Tree in this manner will help us "}});
  line(50, {{"determine the number of units of each "}});
  line(50, {{"component requred for the Bill of Materials."}});
  w.EndLine();
  if (f.font == 1.6f) w.EndLine();
  line(0, {{"Wood of level 2 is level coded "}});
  line(50, {{"with the Wood of level 3."}});
}

void billPage1(PageWriter& w, ExampleGrids& grids) {
  w.X(0);
  w.Y(0);
  w.EndLine();
  atColumn(w, 6, {under("Step 3:  Fill in the Bill of Materials")});
  w.EndLine();
  atColumn(w, 6,
           {{"To fill in the "},
            blue("Bill of Materials"),
            {" table"},
            comma,
            {" we determine for "},
            under("each"),
            {" component:"}});
  w.Down(150);
  atColumn(w, 6,
           {{"1. Quantity / Desk"},
            comma,
            {" i.e. number of units of each component that are required to "}});
  atColumn(w, 8, {{"produce one Desk."}});
  w.Down(100);
  atColumn(w, 6,
           {{"2. Total Quantity"},
            comma,
            {" i.e. number of units of each component that are required to "}});
  atColumn(w, 8, {{"fill the order."}});
  w.EndLine();
  w.EndLine();
  w.X(800);
  w.Text("Bill of Materials");
  w.X(4700);
  w.Text("Particulars");
  w.EndLine();
  // Both grids hang from this line, just under their captions, and their x values repeat those of
  // the captions.
  const double top = w.Y();
  const double h1 = grids.ShowBill(800, top, true);
  const double h2 = grids.ShowItemTable(4700, top);
  w.X(0);
  // The cursor goes below the taller grid: with top 3000 and heights 2100 and 1900 it lands at
  // 5150.
  w.Y(top + std::max(h1, h2) + 50);
}

void billPage2(PageWriter& w, ExampleGrids& grids) {
  const shell::PageFactors& f = w.factors();
  const PlanningProblem& p = DeskProblem();
  w.X(0);
  w.Y(0);
  w.EndLine();
  atColumn(w, 8, {{"Bill of Materials"}});
  const double top = w.Y();
  const double h = grids.ShowBill(800, top, false);
  DrawExampleTree(w, 6500, 200, true);
  // The tree has moved the cursor, so the text's place is worked out again from the height of the
  // bill grid.
  w.X(0);
  w.Y(top + h + 50);
  w.EndLine();
  // One shift for the figure columns, in the headings and in the rows alike, so that they stay in
  // line with each other when the type's width changes. The item names at 2 and the working at 12
  // do not shift.
  const int c = f.font == 1.0f ? 0 : (f.font == 1.05f || f.font == 1.6f) ? 4 : 2;
  w.Tab(2);
  w.Text("Item");
  w.Tab(c + 42);
  w.Text("Quantity");
  w.Tab(c + 54);
  w.TextLine("Total Quantity");
  // The quantities per parent, read from the example's item table.
  auto q = [&](char x, const std::string& in) { return Num(QuantityIn(p, x, in)); };
  // Each call names a component by its first letter and the parent that uses it, so 'D' in "Top"
  // gives the 2 drawers of one top.
  const std::string top1 = q('T', "Desk"), legs = q('L', "Desk"), drawers = q('D', "Top");
  const std::string handle = q('H', "Drawer"), woodTop = q('W', "Top"),
                    woodDrawer = q('W', "Drawer"), woodLeg = q('W', "Legs");
  // One entry for each row of the bill, matched by position alone, so the order must be that of
  // DeskBill: desk, top, legs, drawer, handle, wood. The wood entry adds up its three uses: 1 x 1
  // for the top, 4 x 2 x 1 for the drawers and 1 x 4 for the legs, which makes 13 per desk, or 650
  // for 50 desks.
  const std::vector<std::vector<Line>> working = {
      {{blue("1")}},
      {{blue(top1 + " "), {"Top"}, {" per "}, {"Desk"}}},
      {{blue(legs + " "), {"Legs per Desk"}}},
      {{blue(drawers + " "),
        {"Drawer"},
        {"s per "},
        {"Top "},
        {"x "},
        blue(top1 + " "),
        {"Top"},
        {" per "},
        {"Desk "}}},
      {{{"("}, blue(handle + " "), {"Handle"}, {" per "}, {"Drawer "}, {"x "}},
       {blue(drawers + " "),
        {"Drawer"},
        {"s per "},
        {"Top"},
        {" x "},
        blue(top1 + " "),
        {"Top"},
        {" per "},
        {"Desk)"}}},
      {{{"("},
        blue(woodTop + " "),
        {"Wood"},
        {" per "},
        {"Top "},
        {"x "},
        blue(top1 + " "),
        {"Top"},
        {" per "},
        {"Desk) +"}},
       {{"("}, blue(woodDrawer + " "), {"Wood"}, {" per "}, {"Drawer "}, {"x "}},
       {blue(drawers + " "),
        {"Drawer"},
        {"s per "},
        {"Top"},
        {" x "},
        blue(top1 + " "),
        {"Top"},
        {" per "},
        {"Desk) +"}},
       {{"("},
        blue(woodLeg + " "),
        {"Wood"},
        {" per "},
        {"Leg "},
        {"x "},
        blue(legs + " "),
        {"Legs"},
        {" per "},
        {"Desk)"}}}};
  const std::vector<BomRow>& bill = DeskBill();
  // The loop stops at the shorter list, so a bill row without working is not printed.
  for (std::size_t i = 0; i < bill.size() && i < working.size(); ++i) {
    const BomRow& row = bill[i];
    w.Tab(2);
    w.Text(row.Item + " ... ");
    const std::vector<Line>& lines = working[i];
    for (std::size_t k = 0; k < lines.size(); ++k) {
      w.Tab(12);
      w.Print(lines[k]);
      // The last line of the working is left open, because the row's figures are printed at its
      // right end.
      if (k + 1 < lines.size()) w.EndLine();
    }
    // The desk's working is already the bare number 1, so its quantity is not printed a second
    // time.
    if (i > 0) {
      w.Tab(c + 46);
      w.Text(Num(row.Quantity));
    }
    w.Tab(c + 52);
    w.Text(Num(row.Quantity) + " x " + Num(p.OrderQuantity));
    w.Tab(c + 60);
    w.Text("=");
    w.Tab(c + 65);
    w.TextLine(Num(row.TotalQuantity));
  }
}

void planPage1(PageWriter& w, ExampleGrids& grids) {
  const shell::PageFactors& f = w.factors();
  const DeskFigures d = DeskNumbers();
  w.X(0);
  w.Y(0);
  if (f.font != 1.05f && f.font != 1.25f) w.EndLine();
  const std::string due = Ordinal(d.dueWeek) + " week";
  atColumn(w, 4,
           {under("Step 4:  Fill in the Master Schedule and develop the BOMPLANNER for the "
                  "Drawer, whose ")});
  atColumn(w, 4,
           {under("scheduled receipts at the beginning of week " + Num(d.receiptWeek) + " are " +
                  Num(d.drawerReceipt) + ".")});
  atColumn(w, 4,
           {blue("Master Schedule"),
            {":  Indicates that " + Num(d.order) + " desks are required at the start of the "}});
  atColumn(w, 4, {{due + "."}});
  const double top = w.Y() + 150;
  const double h = grids.ShowMasterSchedule(1700, top);
  w.X(0);
  // The text below follows from the height the schedule grid reports, not from a fixed place.
  w.Y(top + h);
  w.EndLine();
  w.Tab(4);
  w.Text("Material Requirements Plan", InkColour(Ink::Blue));
  atColumn(w, 4,
           {{"As per the master schedule"},
            comma,
            {" " + Num(d.order) + " "},
            red("desks"),
            {" are to be ready for delivery at the start "}});
  atColumn(w, 4,
           {{"of the " + due + "."},
            {"  Already " + Num(d.deskOnHand) + " "},
            red("desks"),
            {" are on hand"},
            comma,
            {" the net requirements are " + Num(d.order) + " - " + Num(d.deskOnHand) + " = " +
             Num(d.deskNet)}});
  atColumn(w, 4,
           {{"and the planned-order receipts for the " + due + " are " + Num(d.deskNet) + " "},
            red("desks"),
            {".  Each "},
            red("desk")});
  // The wording knows two lead times: 2 reads "two weeks" and any other value "one week". The same
  // test is used for the top and the drawer.
  atColumn(w, 4,
           {{"assembly requires " + std::string(d.deskLeadTime == 2 ? "two weeks" : "one week")},
            comma,
            {" therefore the planned-order release should occur"}});
  atColumn(w, 4, {{"at the start of the " + Ordinal(d.deskRelease) + " week."}});
  grids.ShowRecord(0, 700, w.Y() + 150);
  w.Down(150);
}

void planPage2(PageWriter& w, ExampleGrids& grids) {
  const DeskFigures d = DeskNumbers();
  w.X(0);
  w.Y(0);
  w.EndLine();
  w.EndLine();
  w.EndLine();
  const std::string at = Ordinal(d.deskRelease) + " week";
  // This page takes up the desk's planned release from the page before: as one desk needs one top,
  // the desks released become the tops' gross requirement. The sum shown is gross less on hand,
  // both read from the top's record.
  atColumn(w, 4,
           {{"As the planned-order release is " + Num(d.deskNet) + " "},
            red("desks"),
            {" at the start of the " + at},
            {" and as each "}});
  atColumn(w, 4,
           {red("desk"),
            {" requires one "},
            red("top"),
            comma,
            {" " + Num(d.topGross) + " "},
            red("tops"),
            {" (gross requirements) must be available by that   "}});
  atColumn(w, 4,
           {{"time.  The net requirement of "},
            red("tops"),
            {" is " + Num(d.topGross) + " - " + Num(d.topOnHand) + " = " + Num(d.topNet)},
            comma,
            {" as the "},
            red("tops"),
            {" on hand are " + Num(d.topOnHand) + ".   "}});
  atColumn(
      w, 4,
      {{"Since the lead time is " + std::string(d.topLeadTime == 2 ? "two weeks" : "one week")},
       comma,
       {" " + Num(d.topNet) + " "},
       red("tops"),
       {" must be ordered at the start of the " + Ordinal(d.topRelease) + " "}});
  atColumn(w, 4, {{"week.  "}});
  w.Down(150);
  grids.ShowRecord(1, 700, w.Y());
}

void planPage3(PageWriter& w, ExampleGrids& grids) {
  const DeskFigures d = DeskNumbers();
  w.X(0);
  w.Y(0);
  w.EndLine();
  w.EndLine();
  atColumn(w, 4,
           {{"The"},
            {" planned-order release is " + Num(d.topNet) + " "},
            red("tops"),
            {" at the start of the " + Ordinal(d.topRelease) + " week and as each"}});
  // The drawers' gross requirement is the tops released times the drawers in each.
  atColumn(w, 4,
           {red("top"),
            {" requires " + Num(d.drawersPerTop) + " "},
            red("drawers"),
            {".  Thus"},
            comma,
            {" " + Num(d.drawerGross) + " "},
            red("drawers"),
            {" (gross requirements) must be available "}});
  atColumn(w, 4,
           {{"by that time.  As the scheduled receipts of "},
            red("drawers"),
            {" at week " + Num(d.receiptWeek) + " are " + Num(d.drawerReceipt)},
            comma,
            {" the inventory "}});
  // The stock used here is the inventory in the receipt week, not the opening stock, because the
  // scheduled receipt has come in by then. The subtraction printed next uses the same figure.
  atColumn(w, 4,
           {{"on hand from week " + Num(d.receiptWeek) + " is " + Num(d.drawerAfterReceipt) +
             ".  The net requirement of "},
            red("drawers"),
            {" is " + Num(d.drawerGross) + " - " + Num(d.drawerAfterReceipt) + " = " +
             Num(d.drawerNet) + "."}});
  atColumn(
      w, 4,
      {{"Since the lead time is " + std::string(d.drawerLeadTime == 2 ? "two weeks" : "one week")},
       comma,
       {" " + Num(d.drawerNet) + " "},
       red("drawers"),
       {" must be ordered at the start "}});
  atColumn(w, 4, {{"of the " + Ordinal(d.drawerRelease) + " week."}});
  w.EndLine();
  grids.ShowRecord(2, 700, w.Y());
}

}  // namespace

// The point (x, y) is the desk box's top left corner, not the tree's: boxes reach from x - 1800 to
// x + 1600 and down to y + 2100, before any widening. At x = 2500 that is 700 to 4100, so a caller
// must leave room on both sides.
void DrawExampleTree(PageWriter& w, double x, double y, bool coded) {
  auto line = [&](double x1, double y1, double x2, double y2) {
    w.Line(x + x1, y + y1, x + x2, y + y2);
  };
  labelFont(w);
  nodeBox(w, x, y, "Desk", x + 125, y + 50);
  nodeBox(w, x - 1100, y + 600, "Top (1)", x - 1000, y + 650);
  nodeBox(w, x + 1000, y + 600, "Legs (4)", x + 1075, y + 650);
  nodeBox(w, x - 1800, y + 1200, "Wood (1)", x - 1775, y + 1250);
  nodeBox(w, x - 200, y + 1200, "Drawer(2)", x - 200, y + 1250);
  nodeBox(w, x + 1000, y + 1200, "Wood (1)", x + 1025, y + 1250);
  nodeBox(w, x - 800, y + 1800, "Handle (1)", x - 800, y + 1850);
  nodeBox(w, x + 300, y + 1800, "Wood (4)", x + 300, y + 1850);
  // Stems run between box middles, 300 from a box's left edge: the top's box starts at -1100, so
  // its stem is at -800. Each crossbar lies halfway between two rows, as at 450 between a bottom
  // at 300 and a top at 600. The legs have one component and need no crossbar.
  line(300, 300, 300, 450);
  line(-800, 450, 1300, 450);
  line(-800, 450, -800, 600);
  line(1300, 450, 1300, 600);
  line(1300, 900, 1300, 1200);
  line(-800, 900, -800, 1050);
  line(-1500, 1050, 100, 1050);
  line(-1500, 1050, -1500, 1200);
  line(100, 1050, 100, 1200);
  line(100, 1500, 100, 1650);
  line(-500, 1650, 600, 1650);
  line(-500, 1650, -500, 1800);
  line(600, 1650, 600, 1800);
  // The coded tree is the plain one altered. The two boxes are painted out in white first, then
  // the stems are drawn through the cleared space, and the boxes come last at level 3; in another
  // order the white would cut the stems.
  if (coded) {
    // Both wood boxes of level 2 go down to level 3.
    w.Box(x - 1800, y + 1200, x - 1200, y + 1500, forms::vbWhite, forms::vbWhite);
    w.Box(x + 1000, y + 1200, x + 1600, y + 1500, forms::vbWhite, forms::vbWhite);
    line(1300, 900, 1300, 1200);
    line(1300, 1200, 1300, 1800);
    line(-1500, 1200, -1500, 1800);
    nodeBox(w, x + 1000, y + 1800, "Wood (1)", x + 1025, y + 1850);
    nodeBox(w, x - 1800, y + 1800, "Wood (1)", x - 1775, y + 1850);
  }
  // Only the font is put back. The cursor stays where the drawing left it, so callers set X and Y
  // before they print.
  restoreText(w);
}

void WriteExamplePage(PageWriter& w, ExampleGrids& grids, int page) {
  // These are lecture page numbers; any other number writes nothing and touches no grid. Nothing
  // here hides a grid left from an earlier page, as ExampleGrids offers only calls that show one.
  switch (page) {
    case 6:
      problemPage(w, grids);
      break;
    case 7:
      constructionPage(w, grids);
      break;
    case 8:
      treePage(w);
      break;
    case 9:
      billPage1(w, grids);
      break;
    case 10:
      billPage2(w, grids);
      break;
    case 11:
      planPage1(w, grids);
      break;
    case 12:
      planPage2(w, grids);
      break;
    case 13:
      planPage3(w, grids);
      break;
    default:
      break;
  }
}

}  // namespace bomplanner::content
