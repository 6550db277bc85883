/*
 * Prints the hint pages of the four steps through a PageWriter and decides their captions, buttons
 * and order. Names, quantities and weeks come from the current PlanningProblem, so the same
 * wording fits different problems. The page functions set type and position first and then print
 * in reading order, because text, tabs and line ends build on where the previous call left the
 * print position. QuantityIn is the lookup behind the bill of materials pages: page 2 shows the
 * multiplications and page 3 takes their result from BomHintComponent. Nothing is kept here
 * between calls; the caller passes in the page number and the hints already seen.
 */
#include "tutors/bomplanner/content/hint_pages.h"

#include <algorithm>
#include <cmath>

#include "tutors/bomplanner/core/requirements.h"
#include "tutors/bomplanner/core/session.h"

namespace bomplanner::content {

using shell::Ink;
using shell::InkColour;
namespace {

// A number with one blank in place of its sign.
std::string S(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }
// Bare digits, for places where the surrounding text already holds the blank. S brings its own
// blank, so swapping the two changes the spacing of a sentence.
std::string N(long v) { return std::to_string(v); }

}  // namespace

// The page number goes in unchecked, while a step outside 1 to 4 gives an empty caption. The
// totals written here must agree with the page limits in HintButtonsFor.
std::string HintCaption(int step, int page) {
  const std::string n = std::to_string(page);
  switch (step) {
    case 1:
      return "Hint " + n + " of 3";
    case 2:
      return "Product Tree--Hint " + n + " of 2";
    case 3:
      return "BOM--Hint " + n + " of 3";
    case 4:
      return "Master Schedule & BOMPLANNER--Hint " + n + " of 2";
    default:
      return "";
  }
}

// Steps 1 and 3 have three pages, steps 2 and 4 have two. Any other step, or a page outside its
// range, returns the default value with known false, which tells the caller to leave the buttons
// as they are.
HintButtons HintButtonsFor(int step, int page) {
  const bool three = step == 1 || step == 3;
  const bool two = step == 2 || step == 4;
  if (!three && !two) return {};
  const int last = three ? 3 : 2;
  if (page < 1 || page > last) return {};
  HintButtons b;
  b.known = true;
  b.prev = page > 1;
  b.next = page < last;
  // The last page has no next hint, so the focus goes to Prev Hint there and to Next Hint
  // elsewhere. For step 3, page 2 gives prev and next both true with focus 'n', and page 3 gives
  // next false with focus 'p'.
  b.focus = page == last ? 'p' : 'n';
  return b;
}

// Prints from the current height, so callers choose the row before calling. The note is split into
// runs because its colour changes within the line.
void WriteClosingNote(PageWriter& w) {
  w.Tab(5);
  w.Text("Note", InkColour(Ink::Red));
  w.Text(":  See also ");
  w.Text("Lecture - Example", InkColour(Ink::Green));
  w.TextLine(".");
}

// The product's name stands for row 1 and is tested before RowOf, which is asked only about other
// items. An item without a row and a component that isn't listed both give 0, so a chain of
// products containing such a link becomes 0 as a whole.
int QuantityIn(const PlanningProblem& p, char component, const std::string& item) {
  const int row = item == p.ProductName ? 1 : p.RowOf(item);
  if (row < 1) return 0;
  // The first entry with the letter decides; a second entry for the same component would not be
  // added.
  for (const Component& c : p.ItemAt(row).components)
    if (c.letter == component) return c.quantity;
  return 0;
}

// ---------------------------------------------------------------- step 1

void TreeHintCircle(int components, const shell::PageFactors& f, double& x, double& y) {
  // Only a count of exactly 4 takes the four-component place; any other count uses the place for
  // three.
  const bool four = components == 4;
  // The factors are compared exactly, so a value slightly off a listed one falls through to the
  // last branch. The listed factors have fixed places that are not multiplied by the page factors.
  if (f.font == 1.25f) {
    x = four ? 3950 : 3646.955;
    y = four ? 1350 : 1395;
  } else if (f.font == 1.05f || f.font == 1.28f) {
    x = four ? 3150 : 2900;
    y = 1050;
  } else if (f.font == 1.6f) {
    x = four ? 3800 : 3500;
    y = 1250;
  } else {
    // Only this branch scales. With four components and f.x at 1 the circle stands at 3970.955,
    // and at 0.5 it stands at 1985.4775.
    x = (four ? 3970.955 : 3646.955) * f.x;
    y = 1395 * f.y;
  }
}

// Prints one page and returns what the window has to show beside it. Page 1 fills the circle and
// label3, page 2 fills label4, and page 3 sets only the component count. The places argument
// matters on page 2 alone, where the pointer lines must meet the window's controls.
TreeHintView WriteTreeHint(PageWriter& w, const PlanningProblem& p, int page,
                           const TreeHintPlaces& places) {
  TreeHintView view;
  const std::vector<Component>& parts = p.ItemAt(1).components;
  // The wording and the circle know only three or four components, so shorter lists count as 3 and
  // longer ones as 4. The loops below also test parts.size(), which keeps a list shorter than
  // three from being read past its end.
  view.components = parts.size() >= 4 ? 4 : 3;
  const int n = view.components;
  const shell::PageFactors& f = w.factors();
  w.X(0);
  w.Y(0);
  w.BodyType();
  w.EndLine();
  const std::string& P = p.ProductName;
  if (page == 1) {
    TreeHintCircle(n, f, view.circleX, view.circleY);
    w.Tab(4);
    w.Text("Each ");
    w.Text(P, InkColour(Ink::Red));
    w.Text(" is composed of " + N(n) + " components: ");
    for (int i = 0; i < n && i < static_cast<int>(parts.size()); ++i) {
      w.Text(std::string(" ") + parts[static_cast<std::size_t>(i)].letter);
      // Commas follow the entries before the last two and "and" follows the last but one. With n =
      // 4, entries 0 and 1 get a comma, entry 2 gets "and", and entry 3 is closed by the full stop
      // after the loop.
      if (i < n - 2) w.RaisedComma();
      if (i == n - 2) w.Text(" and");
    }
    w.TextLine(".");
    w.Down(w.TextHeight() / 2);
    w.Tab(4);
    w.Text("Thus");
    w.RaisedComma();
    w.TextLine(" begin constructing the product tree by selecting " + N(n) + " branches.");
    view.label3 = "Click on the box labeled " + N(n) + " or type Alt+" + N(n);
  } else if (page == 2) {
    w.EndLine();
    w.Tab(4);
    w.Text("Name the Component highlighted in red by clicking on a blue component ");
    w.Tab(4);
    w.TextLine("for the Item \"" + P + "\" in the table. ");
    view.label4 = "Name the Component highlighted in red by clicking on ";
    for (int i = 0; i < n && i < static_cast<int>(parts.size()); ++i) {
      // At most the first four characters of the table's cell text are kept; substr accepts a
      // shorter text as it is.
      view.label4 += ComponentCellText(parts[static_cast<std::size_t>(i)], false).substr(0, 4);
      // The same joining rule as on page 1, but with "or", and the last entry brings its own full
      // stop. For three entries the separators are a comma, "or" and the stop.
      view.label4 += i < n - 2 ? ", " : i == n - 2 ? " or " : ".";
    }
    // The product's box, its three unnamed children (the first in red) and
    // the lines from the red child and from the table to the label.
    const bool big = f.font == 1.6f;
    // At font factor 1.6 the drawing keeps its design size; otherwise sizes and offsets follow the
    // page factors. The corner bx, by is not scaled in either case.
    const double a = big ? 1 : f.x, b = big ? 1 : f.y;
    const double bx = 6500, by = 2000;
    auto centred = [&](double x, double y, double wd, double ht, const std::string& text,
                       forms::Color colour) {
      w.X(x + (wd - w.TextWidth(text)) / 2);
      w.Y(y + (ht - w.TextHeight()) / 2);
      w.Text(text, colour);
    };
    const double pw = 1000 * a, ph = 400 * b, cw = 600 * a, ch = 400 * b;
    w.Box(bx, by, bx + pw, by + ph, shell::kRunBlack, InkColour(Ink::Teal));
    centred(bx, by, pw, ph, P, forms::vbWhite);
    w.Line(bx + 500 * a, by + 400 * b, bx + 500 * a, by + 800 * b);
    const double cy = by + 800 * b;
    // With a at 1 the boxes start at 5700, 6700 and 7700 and are 600 wide, so their centres are
    // 6000, 7000 and 8000. The middle one lies under the product's centre, 6500 + 500.
    const double xs[3] = {bx - 800 * a, bx + 200 * a, bx + 1200 * a};
    for (int i = 0; i < 3; ++i) {
      w.Box(xs[i], cy, xs[i] + cw, cy + ch, shell::kRunBlack,
            i == 0 ? InkColour(Ink::Red) : InkColour(Ink::Teal));
      centred(xs[i], cy, cw, ch, "?", i == 0 ? shell::kRunBlack : forms::vbWhite);
    }
    const double barY = by + 600 * b;
    // The bar joins the centres of the outer boxes, and two legs drop from its ends to the boxes'
    // tops. The middle box needs no leg, since the product's stem already runs down to it through
    // the bar.
    w.Line(bx - 500 * a, barY, bx + 1500 * a, barY);
    w.Line(bx - 500 * a, barY, bx - 500 * a, barY + 200 * b);
    w.Line(bx + 1500 * a, barY, bx + 1500 * a, barY + 200 * b);
    // Both pointer lines end on the label's top edge, 30 percent along its width. With the default
    // places that is 600 + 0.3 * 5000 = 2100 across and 5250 down.
    const double tx = places.label4Left + 0.3 * places.label4Width, ty = places.label4Top;
    w.Line(bx - 500 * a, by + 1200 * b, tx, ty, InkColour(Ink::Red));
    // The blue line starts at the table. At factor 1.6 its start comes from the window's given
    // table edge; at other factors it is a design place, scaled across by a.
    if (big)
      w.Line(places.spreadRight, places.spreadTop + 600, tx, ty, InkColour(Ink::Blue));
    else
      w.Line(3100 * a, by + 500 * b, tx, ty, InkColour(Ink::Blue));
  } else if (page == 3) {
    w.EndLine();
    w.Tab(4);
    w.TextLine("Follow the procedure outlined in the above hints for each item that is used to ");
    w.Down(w.TextHeight() / 2);
    w.Tab(4);
    w.Text("make the final product.  If an item does not have any components");
    w.RaisedComma();
    w.TextLine(" then it will ");
    w.Down(w.TextHeight() / 2);
    w.Tab(4);
    w.TextLine("not have any branches.");
  }
  return view;
}

// ---------------------------------------------------------------- step 2

void WriteLevelLabels(PageWriter& w, int itemTable, double x, const LevelRowMiddle& rowMiddle) {
  // Tables 1 to 3 have trees of five levels, so their labels run from 0 to 4; higher table numbers
  // stop at level 3.
  const int levels = itemTable > 3 ? 4 : 5;
  for (int level = 0; level < levels; ++level) {
    w.X(x);
    // An empty rowMiddle tests as false and selects the design rows 300, 900, 1500 and so on. When
    // it is given, half the text height is taken off, because Y is the top of the text and not its
    // middle.
    w.Y(rowMiddle ? rowMiddle(level) - w.TextHeight() / 2 : 300 + 600 * level);
    w.TextLine("Level - " + N(level), InkColour(Ink::Blue));
  }
  if (levels == 4) {
    w.EndLine();
    w.EndLine();
  }
}

// Prints the sentences one after another from the current position. SentencePieces decides the
// runs and colours; this function only adds the indents and the gaps between sentences.
void WriteLevelMoves(PageWriter& w, const std::vector<MoveSentence>& sentences) {
  const double yf = w.factors().y;
  for (const MoveSentence& s : sentences) {
    w.Tab(5);
    bool secondLine = false;
    for (const shell::TextRun& piece : SentencePieces(s)) {
      if (secondLine) {
        w.X(650);
        secondLine = false;
      }
      w.Text(piece.text, piece.colour);
      if (piece.endLine) {
        w.EndLine();
        // In a sentence marked `all`, a line that ends on a red letter continues on a second line.
        // The flag makes the next piece start at 650, so that line is indented although no Tab is
        // called for it.
        if (s.all && piece.colour == kLetterRed) secondLine = true;
      }
    }
    // Only sentences not marked `all` get the extra gap, which is scaled with the page height.
    if (!s.all) w.Down(50 * yf);
  }
}

// The level labels are printed for any page number, the panel and its text only for pages 1 and 2.
// The sentences are used on page 2 alone.
void WriteLevelCodingHint(PageWriter& w, const PlanningProblem& p, int page,
                          const std::vector<MoveSentence>& sentences,
                          const LevelRowMiddle& rowMiddle) {
  const shell::PageFactors& f = w.factors();
  w.Y(0);
  w.BodyType();
  w.EndLine();
  // The label column is 54 widths of "x" in the current type, so BodyType has to be set before it
  // is measured.
  WriteLevelLabels(w, p.ItemTable, std::round(54 * w.TextWidth("x")), rowMiddle);
  if (page != 1 && page != 2) return;
  // The panel is 1300 high and starts lower at font factor 1.6. The text's Y is set to the same
  // top, so the two must be moved together.
  const double top = f.font == 1.6f ? 4200 : 3200;
  w.BodyType();
  w.Panel(20, top, 9000, top + 1300);
  w.X(0);
  w.Y(top);
  if (page == 1) {
    w.EndLine();
    w.Tab(5);
    w.TextLine("When a component is required more than once in a product tree diagram of ");
    w.Tab(5);
    w.Text("the Bill of Materials");
    w.RaisedComma();
    w.Text(" restructure ");
    w.TextLine("the product tree such that the component is ");
    w.Tab(5);
    w.TextLine("moved to the lowest level in which the component is required.");
    w.Tab(5);
    w.TextLine("This is referred to as low level coding.");
    w.EndLine();
    // Page 1 ends here without the closing note, which belongs to page 2 only.
    return;
  }
  WriteLevelMoves(w, sentences);
  w.X(0);
  // The note has a fixed height of its own, 500 below the panel's foot: 5000 against 3200 + 1300,
  // or 6000 against 4200 + 1300. It does not move with the number of sentences printed above.
  w.Y(f.font == 1.6f ? 6000 : 5000);
  WriteClosingNote(w);
}

// ---------------------------------------------------------------- step 3

namespace {

// The letters of each item table's worked component: X, then the items on
// its two roads to the product (table 2 has one road).
struct BomRoads {
  // The component whose quantity is worked out.
  char x;
  // Road 1: X in a, a in b (b = 0: a is the product's component); road 2 likewise.
  char a1, b1, a2, b2;
};

// The roads listed here are spelled out again in the formulas of BomHintComponent and in the table
// cases of WriteBomHint. A change to a table's tree has to be carried through all three, or the
// explanation and the result will disagree.
BomRoads roadsOf(int table) {
  switch (table) {
    case 1:
      return {'D', 'B', 0, 'F', 'C'};
    case 2:
      return {'G', 'H', 'B', 0, 0};
    case 3:
      return {'K', 'E', 'C', 'A', 0};
    default:
      return {'F', 'D', 'A', 'B', 0};
  }
}

std::string L(char c) { return std::string(1, c); }

}  // namespace

// Multiplies the quantities along each road from the component up to the product and adds the
// roads. For table 1, with 2 D per B, 3 B per product, 1 D per F, 2 F per C and 1 C per product,
// the result is 2 * 3 + 1 * 2 * 1 = 8.
BomHintWorking BomHintComponent(const PlanningProblem& p) {
  const BomRoads r = roadsOf(p.ItemTable);
  const std::string& P = p.ProductName;
  auto q = [&](char x, char y) { return QuantityIn(p, x, L(y)); };
  // Passing the product's name makes QuantityIn read row 1, so this is the last link of a road.
  auto qp = [&](char x) { return QuantityIn(p, x, P); };
  BomHintWorking out{r.x, 0};
  switch (p.ItemTable) {
    case 1:
      out.perProduct = q('D', 'B') * qp('B') + q('D', 'F') * q('F', 'C') * qp('C');
      break;
    case 2:
      // Table 2 has a single road, hence no sum: 2 G per H, 3 H per B and 2 B per product give 12.
      out.perProduct = q('G', 'H') * q('H', 'B') * qp('B');
      break;
    case 3:
      out.perProduct = q('K', 'E') * q('E', 'C') * qp('C') + q('K', 'A') * qp('A');
      break;
    default:
      out.perProduct = q('F', 'D') * q('D', 'A') * qp('A') + q('F', 'B') * qp('B');
      break;
  }
  return out;
}

// The panel is painted before the page is chosen, and text, panel and note all move down by the
// same distance. A tree foot at 3400 gives down = 250, so the panel runs from 3550 to 5850 and the
// text starts at 3400; a foot at or above 3150 moves nothing.
void WriteBomHint(PageWriter& w, const PlanningProblem& p, int page, double treeFoot) {
  const shell::PageFactors& f = w.factors();
  const double yf = f.y;
  const std::string& P = p.ProductName;
  // The page starts below the tree's picture where the tree takes more than
  // the design's room.
  const double down = std::max(0.0, treeFoot - kBomHintTop);
  w.BodyType();
  w.Panel(20, 3300 + down, 9000, 5600 + down);
  w.X(0);
  w.Y(kBomHintTop + down);
  // The note's place at the panel's foot (the surface's scale is the
  // design's, so the place is not scaled again).
  auto toEnd = [&] {
    // Sets the row outright instead of continuing from the text, so the note stands at the same
    // height however many lines the page has printed.
    w.X(0);
    w.Y(5590 + down);
    w.Tab(5);
  };
  if (page == 1) {
    w.EndLine();
    w.EndLine();
    w.Tab(6);
    w.Text("To fill in the ");
    w.Text("Bill of Materials", InkColour(Ink::Blue));
    w.Text(" table");
    w.RaisedComma();
    w.TextLine(" you must determine for");
    w.Down(25 * yf);
    w.Tab(6);
    w.Underlined("each");
    w.TextLine(" component:");
    w.Down(125 * yf);
    w.Tab(6);
    w.TextLine("1. Quantity / " + P);
    w.Down(25 * yf);
    w.Tab(8);
    w.TextLine("How many units of each component are required to produce one " + P + ".");
    w.Tab(6);
    w.TextLine("2. Total Quantity");
    w.Tab(8);
    w.TextLine("How many units of each component are required to fill the order.");
    toEnd();
  } else if (page == 2) {
    w.Tab(5);
    w.Underlined("Quantity / " + P);
    w.EndLine();
    w.Down(25 * yf);
    auto q = [&](char x, char y) { return QuantityIn(p, x, L(y)); };
    auto qp = [&](char x) { return QuantityIn(p, x, P); };
    auto red = [&](char c) { w.Text(L(c), InkColour(Ink::Red)); };
    const BomRoads r = roadsOf(p.ItemTable);
    const char X = r.x;
    auto heading = [&] {
      w.Tab(5);
      w.Text("To find the number of component ");
      red(X);
      w.TextLine("'s required in making one " + P + ":");
      w.Down(25 * yf);
    };
    // "n. Number of X's required to make one component of Y are a x b =  S(ab)"
    auto twoStep = [&](int n, char via, char parent, const std::string& eq) {
      w.Tab(5);
      w.Text(N(n) + ". Number of ");
      red(X);
      w.Text("'s required to make one component of ");
      red(parent);
      w.TextLine(" are " + N(q(X, via)) + " x " + N(q(via, parent)) + eq +
                 S(q(X, via) * q(via, parent)));
    };
    auto therefore = [&](const std::string& eq) {
      w.Tab(5);
      w.Text("Therefore number of ");
      red(X);
      w.TextLine("'s required to make one " + P + eq);
    };
    // "X's required per Y x Y's required per P" then at column 50 the figures.
    auto perLine = [&](char y) {
      // The words differ in length with the product's name, so the figures start at a fixed column
      // to stand under each other.
      w.Tab(8);
      red(X);
      w.Text("'s required per ");
      red(y);
      w.Text(" x ");
      red(y);
      w.Text("'s required per " + P);
      w.Tab(50);
    };
    // The sum of two roads under a red rule, ending where the first product ended.
    auto sum = [&](double x1, long total, double extra) {
      // Position is read before the rule is drawn, since the rule and the total are both placed
      // from it. The rule runs leftwards from just past the second product and is as long as the
      // total's text plus the extra given by the table's case.
      const double x = w.X(), y = w.Y();
      const double width = w.TextWidth(N(total)) + extra;
      w.Line(x + 50, y + 270, x + 50 - width, y + 270, InkColour(Ink::Red));
      w.Y(y + 270 + 50 * yf);
      // The total ends at x1 like the two products above it, so the units digits line up even when
      // the sum has more digits.
      w.TextEndingAt(x1, N(total));
      w.EndLine();
    };
    // "n. Number of X's required to make one  Y component = q"
    auto direct = [&](int n, char parent) {
      w.Tab(5);
      w.Text(N(n) + ". Number of ");
      red(X);
      w.Text("'s required to make one  ");
      red(parent);
      w.TextLine(" component = " + N(q(X, parent)));
    };
    // The two roads to the product (X's per a and per b, times a's and b's
    // per product) and their sum, each product ending where the first ended.
    auto roads = [&](char a, long perA, const char* eq, bool blank, char b, long perB,
                     double extra) {
      perLine(a);
      // With perA = 2 and three a's per product this line shows 2 x 3 and 6. If the second road
      // gives 2, the sum below prints 8, the same figure BomHintComponent returns.
      const long t1 = perA * qp(a);
      w.Text(S(perA) + " x " + N(qp(a)) + eq + (blank ? S(t1) : N(t1)));
      // The right edge must be taken before the line is ended, as the second product and the sum
      // are aligned to it.
      const double x1 = w.X();
      w.EndLine();
      perLine(b);
      const long t2 = perB * qp(b);
      w.Text(S(perB) + " x " + N(qp(b)) + " =  ");
      w.TextEndingAt(x1, N(t2));
      sum(x1, t1 + t2, extra);
    };
    // The cases follow the roads of roadsOf. They differ in numbering, spacing and rule length, so
    // shared helpers print the common sentences and each case supplies its own gaps.
    switch (p.ItemTable) {
      case 1:
        heading();
        direct(1, 'B');
        w.Down(25 * yf);
        twoStep(2, 'F', 'C', " =  ");
        w.Down(25 * yf);
        therefore(" =  ");
        roads('B', q('D', 'B'), " =   ", false, 'C', static_cast<long>(q('D', 'F')) * q('F', 'C'),
              100);
        break;
      case 2:
        w.EndLine();
        w.Down(25 * yf);
        heading();
        twoStep(1, 'H', 'B', " = ");
        w.Down(25 * yf);
        therefore(" = ");
        perLine('B');
        // With a single road there is nothing to add, so the line shows the whole product without
        // a rule. With 2 G per H, 3 H per B and 2 B per product it reads 6 x 2 = 12.
        w.TextLine(S(q('G', 'H') * q('H', 'B')) + " x " + N(qp('B')) + " = " +
                   S(static_cast<long>(q('G', 'H')) * q('H', 'B') * qp('B')));
        break;
      case 3:
        heading();
        twoStep(1, 'E', 'C', " = ");
        w.Tab(5);
        w.Text("2. Number of ");
        red(X);
        w.Text("'s required to make one component of ");
        red('A');
        w.TextLine(" = " + N(q('K', 'A')));
        w.Down(50 * yf);
        therefore(" = ");
        roads('C', static_cast<long>(q('K', 'E')) * q('E', 'C'), " =   ", true, 'A', q('K', 'A'),
              50);
        break;
      default:
        heading();
        twoStep(1, 'D', 'A', " = ");
        w.Down(25 * yf);
        direct(2, 'B');
        w.Down(25 * yf);
        therefore(" = ");
        roads('A', static_cast<long>(q('F', 'D')) * q('D', 'A'), " =  ", true, 'B', q('F', 'B'),
              100);
        break;
    }
    toEnd();
  } else if (page == 3) {
    // Uses the finished quantity per product instead of repeating the roads, so this page depends
    // on BomHintComponent agreeing with the working on page 2.
    const BomHintWorking k = BomHintComponent(p);
    w.EndLine();
    w.EndLine();
    w.EndLine();
    w.Tab(5);
    w.Underlined("Total Quantity");
    w.Down(125 * yf);
    w.Tab(5);
    w.Text("Total quantity of ");
    w.Text(L(k.component), InkColour(Ink::Red));
    // With 8 per product and an order of 50 the line ends in 400. The cast makes the
    // multiplication run in long before N receives it.
    w.TextLine("'s required are " + S(k.perProduct) + " x " + N(p.OrderQuantity) + " = " +
               N(static_cast<long>(k.perProduct) * p.OrderQuantity));
    w.EndLine();
    w.Tab(5);
    w.TextLine("Similarly the required components for all the components are calculated. ");
    w.EndLine();
    toEnd();
  } else {
    // Other page numbers leave before the note is written, with only the empty panel painted.
    return;
  }
  WriteClosingNote(w);
}

// ---------------------------------------------------------------- step 4

void WritePlanHint(PageWriter& w, const PlanningProblem& p, int page) {
  const shell::PageFactors& f = w.factors();
  const double yf = f.y;
  const std::string P = p.ProductName;
  const std::string lp = LowerCase(P);
  const int W = p.WeekCount, OQ = p.OrderQuantity;
  const int OH = p.ItemAt(1).onHand, LT = p.ItemAt(1).leadTime;
  // Net requirements are the order less the product's own stock, which is held in row 1. An order
  // of 100 with 20 on hand gives 80. A larger stock makes it negative, and S then prints the minus
  // sign where the blank would be.
  const int NET = OQ - OH;
  const std::string C = p.PlanComponent;
  const std::string week = "week";
  auto gap = [&] {
    w.Down(100 * yf);
    w.EndLine();
  };
  w.BodyType();
  if (page == 1) {
    w.X(0);
    w.Y(0);
    w.Down(100 * yf);
    w.EndLine();
    w.Tab(5);
    w.Text("To fill the Master Schedule & the BOMPLANNER");
    w.Text(" for Component ");
    w.Text(C, InkColour(Ink::Red));
    w.RaisedComma();
    w.TextLine(" you must begin with the ");
    w.Tab(5);
    w.Text("final product " + lp + " and work backwards to component ");
    w.Text(C, InkColour(Ink::Red));
    w.Text(".  Thus");
    w.RaisedComma();
    w.TextLine(" Table 1 is the ");
    w.Tab(5);
    w.TextLine("BOMPLANNER for " + lp + "s.");
    gap();
    w.Tab(5);
    // The blank between the word and the number comes from S here; N would join them together.
    w.Text("Since the " + lp + "s must be ready by the start of " + week + S(W));
    w.RaisedComma();
    w.TextLine(" the Master Schedule  ");
    w.Tab(5);
    w.Text("is divided into" + S(W) + " divisions and the number of " + lp + "s in the order");
    w.RaisedComma();
    w.Text(" " + N(OQ));
    w.RaisedComma();
    w.TextLine(" is ");
    w.Tab(5);
    w.TextLine("entered in " + week + S(W) + " of the Master Schedule.");
    gap();
    w.Tab(5);
    w.Text("Table 1 represents the BOMPLANNER for " + lp + "s.  The number of " + lp + "s ordered");
    w.RaisedComma();
    w.Text(" " + N(OQ));
    w.RaisedComma();
    w.Tab(5);
    w.Text("will form the Gross Requirements");
    w.TextLine(" for " + lp + "s.");
    w.Down(100 * yf);
    w.Tab(5);
    w.Text("Since there are" + S(OH) + " " + lp + "s on hand");
    w.RaisedComma();
    w.TextLine(" the Net Requirements for " + lp + "s at the ");
    w.Tab(5);
    w.TextLine("beginning of " + week + S(W) + " will be " + N(OQ) + " - " + S(OH) + " = " +
               S(NET) + " " + lp + "s.");
    gap();
    w.Tab(5);
    w.Text("Since the Net Requirements");
    w.TextLine(" for " + lp + "s at the beginning of " + week + S(W) + " equals " + N(NET) + " ");
    w.Tab(5);
    w.Text(lp + "s");
    w.RaisedComma();
    w.TextLine(" the Planned-order receipts at " + week + S(W) + " is also " + N(NET) + ".");
    gap();
    w.Tab(5);
    w.Text("Since the lead time for the " + lp + "s is" + S(LT) + " " + week +
           (LT == 2 ? "s" : ""));
    w.RaisedComma();
    w.TextLine(" the order for the " + lp + "s must be   ");
    w.Tab(5);
    // The release week is the due week less the lead time: due in week 8 with a lead time of 2,
    // the order is released in week 6.
    w.Text("released at the beginning of " + week + S(W - LT) + ".  Thus");
    w.RaisedComma();
    w.TextLine(S(NET) + " " + lp + "s should be entered as  ");
    w.Tab(5);
    w.Text("the Planned-order releases");
    w.TextLine(" at the beginning of " + week + S(W - LT) + ".");
    w.Down(100 * yf);
    WriteClosingNote(w);
  } else if (page == 2) {
    w.X(0);
    // This page starts well below the top. At factor 1.6 the height is used as it stands and at
    // other factors it is scaled.
    w.Y(f.font == 1.6f ? 3500 : 3500 * yf);
    // The chain runs from the asked component up to the product, and its last entry is dropped.
    // The test for an empty chain keeps the end iterator from being moved before the beginning.
    const std::vector<std::string> chain = BuildPlanChain(p);
    // The letters before the product: X (the asked component), Y its parent, Z Y's parent.
    std::vector<std::string> letters(chain.begin(), chain.end() - (chain.empty() ? 0 : 1));
    // An empty chain falls back on the problem's own plan component, so the sentences below have a
    // name to print.
    const std::string X = letters.empty() ? C : letters[0];
    w.Tab(5);
    w.Text("Next");
    w.RaisedComma();
    // The plan is worked from the product downwards, so the letters are named in reverse. A chain
    // of K, E, C and the product reads "component C, E and then component K".
    if (letters.size() >= 3) {
      w.Text(" calculate the Material Requirements Plan for component " + letters[2]);
      w.RaisedComma();
      w.TextLine(" " + letters[1] + " and then ");
    } else {
      w.TextLine(" calculate the Material Requirements Plan for component " +
                 (letters.size() >= 2 ? letters[1] : X) + " and then ");
    }
    w.Tab(5);
    w.TextLine("component " + X + " using the same procedure.  The scheduled receipts for ");
    w.Tab(5);
    w.TextLine("component " + X + " should be placed in the Scheduled Receipts row in week " +
               N(p.ReceiptWeek));
    w.Tab(5);
    w.TextLine("and then added to the Inventory on Hand for that same week. ");
    w.Tab(5);
    w.TextLine("Similarly the Materials Requirements Planning for the required component ");
    w.Tab(5);
    w.TextLine("is calculated. ");
    w.EndLine();
    WriteClosingNote(w);
  }
}

}  // namespace bomplanner::content

namespace bomplanner::content {

// Goes by the highest page seen, not by the first gap. With three pages and only page 2 seen it
// returns 3, although page 1 was never shown; with nothing seen it returns 1.
int NextHintPage(const std::array<bool, 5>& seen, int step) {
  // The step is checked before HintCount is asked and before its result is used as an index.
  if (step < 1 || step > 4) return 0;
  const int last = HintCount(step);
  // Entries are indexed by page number, so page 1 is at index 1. Once the last page has been seen
  // the answer is 0, even if earlier pages were skipped.
  if (seen[static_cast<std::size_t>(last)]) return 0;
  // Searches from the end, so the first hit is the page after the latest one seen. The loop stops
  // at 2 because page 1 has no predecessor to test.
  for (int page = last; page > 1; --page)
    if (seen[static_cast<std::size_t>(page - 1)]) return page;
  return 1;
}

}  // namespace bomplanner::content
