/*
 * Prints the lecture onto a PageSurface, one page per call, and draws the bridge network that four
 * of the pages show. PrintLecturePage resets the font and position, then its switch hands the
 * surface to the function for the requested page. Those functions work through the surface's
 * position, font and ink, which move on with each print, so the order of calls is the layout. The
 * table helpers report where they printed, which lets a page set a drawing beside a table.
 * Drawings move the position too, so text that follows one has to be placed again.
 */
#include "tutors/network/netdiagram/content/lecture_pages.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "shell/pages/page_printers.h"
#include "tutors/network/netdiagram/content/page_kit.h"

namespace netdiagram::content {

using shell::PageSurface;

namespace {

// Indexed by page number, so the order has to match the switch in PrintLecturePage. The size comes
// from kLecturePages: with too few entries the rest would be null pointers, and LectureCaption
// builds a std::string from the entry it picks.
constexpr std::array<const char*, kLecturePages> kCaptions = {
    "Lecture--Introduction",
    "Lecture--Critical Path Method",
    "Precedence Diagram--Introduction",
    "Precedence Diagram--Example--Page 1",
    "Precedence Diagram--Example--Page 2",
    "Precedence Diagram--Example--Page 3",
    "Precedence Diagram--Example--Page 4",
    "Dummy Activity--Page 1",
    "Dummy Activity--Page 2",
    "Lecture--Critical Path",
    "Lecture--Length of the Critical Path",
};

using Lines = std::initializer_list<const char*>;

// Col ends the line after each text, so the texts come out as consecutive lines from the same
// column.
void lines(PageSurface& page, int column, Lines texts) {
  for (const char* t : texts) Col(page, column, t);
}

// A table header between two rules of hyphens that run from the first
// heading's column to the end of the last heading. Returns the rule's end x
// and the y of the top rule.
struct RuleEnds {
  double right = 0, top = 0;
};
// Needs at least one heading, because the first and the last are read without a check. Headings go
// in from left to right: the first sets where the rules begin, the last where they end.
RuleEnds tableHeader(PageSurface& page, std::initializer_list<std::pair<int, const char*>> heads) {
  const int first = heads.begin()->first;
  const auto& last = *(heads.end() - 1);
  const double from = network::ColumnX(page, first);
  const double to = network::ColumnX(page, last.first) + page.TW(last.second);
  // The rule grows by one hyphen while the longer rule would end no more than a hyphen's width
  // past the last heading. With from 0, to 50 and a hyphen 4 wide the limit is 54, so it stops at
  // 13 hyphens, 52 wide, and just covers the heading.
  std::string rule;
  while (from + page.TW(rule + "-") <= to + page.TW("-")) rule += '-';
  RuleEnds ends;
  // Taken before the first rule is printed, since Col ends the line and moves Y on.
  ends.top = page.Y();
  Col(page, first, rule);
  for (const auto& [column, text] : heads) ColPart(page, column, text);
  page.EndLine();
  Col(page, first, rule);
  // Measured from the hyphens and not from the last heading, as the rule may run a little past it;
  // a drawing placed from this x clears both.
  ends.right = from + page.TW(rule);
  return ends;
}

// A table's rows, each text at its column, in a face; the top of each row.
using Cells = std::initializer_list<const char*>;
// Cells are matched to columns by position, and the column iterator is not checked against its
// end, so a row may have fewer cells than there are columns but not more.
std::vector<double> tableRows(PageSurface& page, std::initializer_list<int> columns,
                              std::initializer_list<Cells> rows,
                              const char* face = "MS Sans Serif") {
  std::vector<double> tops;
  page.FontName(face);
  for (const Cells& r : rows) {
    // The y has to be read before EndLine moves to the next row.
    tops.push_back(page.Y());
    auto column = columns.begin();
    for (const char* text : r) ColPart(page, *column++, text);
    page.EndLine();
  }
  // Returns to this face whatever was set before the call, so text after the table does not carry
  // on in the face of the rows.
  page.FontName("MS Sans Serif");
  return tops;
}

void introduction(PageSurface& page) {
  Heading(page, "Projects and the Critical Path Method (CPM)", 10, true);
  lines(page, 5,
        {"Managing a project is different from managing the day-to-day work of",
         "an organization.  A project is done only once: it has a beginning and an",
         "end, and no two projects are quite the same.  A project is complex: it",
         "is made of many activities, and some of them cannot start before others",
         "are finished.  And a project has a completion date by which all of its",
         "work must be done."});
  Blank(page);
  Col(page, 5, "Examples of projects:");
  Blank(page);
  lines(page, 7,
        {"Construction of a bridge -- no two bridges are built exactly in the same way.",
         "Building a new house.", "Launching a new product.", "Moving an office to a new building.",
         "Installing a new computer system.", "Developing a new road."});
}

void criticalPathMethod(PageSurface& page) {
  Heading(page, "Critical Path Method (CPM)", 10, false);
  lines(page, 5,
        {"The Critical Path Method is a method used in planning, scheduling and",
         "monitoring a project.  To use CPM, each activity must be listed along ",
         "with the time required to perform the function.  In addition, the activities",
         "that immediately precede an activity must be specified.  For example, ",
         "in a software development project some of the activities would be:"});
  Blank(page);
  tableHeader(page, {{5, "Activity"}, {20, "Work"}, {35, "Duration"}, {45, "Preceded by"}});
  // The cells have columns of their own, apart from those of the headings: the letters stand at 8
  // under a heading that starts at 5, and the last column at 50 under one that starts at 45.
  tableRows(page, {8, 16, 35, 50},
            {{"A", "Conceptual Design", "4 hours", "-"},
             {"B", "Detailed Design", "20 hours", "A"},
             {"C", "Design Revision 1", "2 hours", "B"},
             {"D", "Design Revision 2", "2 hours", "B"},
             {"E", "Final Design", "3 hours", "C, D"},
             {"F", "Programming", "160 hours", "E"},
             {"G", "Program Testing", "5 hours", "F"},
             {"H", "Program Rework", "4 hours", "G"},
             {"I", "Final Testing", "8 hours", "H"}});
}

// Tab column and the three gaps (in blanks) of the chocolate chain's labels.
struct ChainSpacing {
  // The gaps are the blanks printed after the first, second and third label; the fourth label ends
  // the row and has none.
  int tab, gap1, gap2, gap3;
};
// The first factor that At() accepts decides, and a surface that matches none of the four gets the
// last row. At 1.25, for example, the labels start at column 6 with gaps of 2, 5 and 5 blanks.
ChainSpacing chainSpacing(const PageSurface& page) {
  if (page.At(1.05f)) return {3, 2, 2, 1};
  if (page.At(1.25f)) return {6, 2, 5, 5};
  if (page.At(1.28f)) return {6, 2, 2, 2};
  if (page.At(1.6f)) return {8, 2, 7, 5};
  return {7, 2, 4, 4};
}

void chocolateChain(PageSurface& page) {
  Blank(page);
  page.Font("MS Sans Serif", 8.25 * page.FF(), true);
  const ChainSpacing s = chainSpacing(page);
  page.Tab(s.tab);
  // The next label's place comes from the measured text, not from the printed one. "place in
  // mouth" is printed with two blanks but measured with one, so a gap of 2 after it leaves about
  // one blank to be seen.
  const auto label = [&](const char* text, const char* measured, int gap) {
    const double start = page.X();
    page.Print(text);
    page.X(start + page.TW(measured));
    if (gap > 0) page.Print(std::string(static_cast<std::size_t>(gap), ' '));
  };
  label("pick up", "pick up", s.gap1);
  label("place in  mouth", "place in mouth", s.gap2);
  label("chew and swallow", "chew and swallow", s.gap3);
  label("brain says \"gooood\"", "brain says \"gooood\"", 0);
  // Read while Y is still on the row of words; after EndLine it would give the foot of the next
  // line.
  const double wordsFoot = page.Y() + page.TH("gooood");
  page.EndLine();
  Blank(page);
  const double xf = page.XF();
  // The row of nodes keeps its circles clear of the words above it (two
  // pixels under their foot), where a blank line does not hold them.
  const double y = std::max(page.Y() - 5 * page.YF(), wordsFoot + 10 * xf + 2);
  // Centres of the five nodes, then the ends of the four arrows between them, in units of XFactor.
  // The first arrow runs from 30 to 75 between centres 25 and 80, so both its ends lie inside
  // circles of radius 10. The last one runs right up to the centre at 470.
  const double xs[] = {25, 80, 190, 325, 470};
  const double from[] = {30, 85, 195, 330};
  const double to[] = {75, 185, 320, 470};
  // Arrows go first so that the filled circles drawn after them cover their ends.
  for (int i = 0; i < 4; ++i) DrawExampleActivity(page, "", from[i] * xf, y, to[i] * xf, y);
  for (int i = 0; i < 5; ++i) DrawExampleNode(page, std::to_string(i + 1), xs[i] * xf, y);
  // Drawing leaves the position at the last node's centre; this goes back to the left edge and
  // below the circles, so the next text does not run through them.
  page.MoveTo(0, y + 20 * page.YF());
}

void precedenceDiagram(PageSurface& page) {
  Heading(page, "The Network Precedence Diagram", 10, true);
  lines(page, 5,
        {"The precedence diagram is a graph that depicts project activities and their ",
         "relationships.  The graphs contain lines which represent activities and circles",
         "(called nodes) which represent events.  An event is simply a time reference with ",
         "respect to the project duration.  Below is a simple diagram for a delightful ",
         "project for which everyone would like to be the project manager -- eating a ",
         "piece of chocolate."});
  chocolateChain(page);
  Body(page, false);
  Blank(page, 2);
  Col(page, 5, "An activity list for a more complex project is given on the next page:");
}

void bridgeTable(PageSurface& page) {
  Heading(page, "Example-Page 1", 12, false);
  lines(page, 5,
        {"The following table gives the activities and the precedence relationships",
         "involved in the construction of a bridge.  Draw a network diagram depicting",
         "the given activities."});
  Blank(page);
  tableHeader(page, {{5, "Activity"}, {20, "Precedes"}, {35, "Expected Time"}});
  // The same ten activities come back as durations in criticalPath, as sums in
  // lengthOfCriticalPath and as arcs in DrawBridgeNetwork. Nothing ties these together in code, so
  // a changed row has to be changed in the other places too.
  tableRows(page, {8, 25, 42},
            {{"a", "b, c", "15"},
             {"b", "f", "12"},
             {"c", "g", "6"},
             {"d", "h", "5"},
             {"e", "i", "3"},
             {"f", "End", "8"},
             {"g", "End", "8"},
             {"h", "j", "9"},
             {"i", "j", "7"},
             {"j", "End", "14"}},
            "MS Serif");
}

// Lines printed behind a lead ("a)  ") at the x where the first one began.
void behindLead(PageSurface& page, int column, const char* lead, Lines texts) {
  // The first text follows the lead on its line, and the later ones are moved to the x where the
  // lead ended. They go through PrintLine, so the wrapping that Col does is not applied and the
  // texts have to be short enough for the window.
  ColPart(page, column, lead);
  const double x = page.X();
  bool first = true;
  for (const char* t : texts) {
    if (!first) page.X(x);
    page.PrintLine(t);
    first = false;
  }
}

void bridgeStageOne(PageSurface& page) {
  Heading(page, "Example-Page 2", 10, true);
  lines(page, 5,
        {"Drawing a precedence diagram is part art and part experience.  There is",
         "more than one \"correct\" drawing for a project, but a drawing should flow",
         "from left to right and be as uncomplicated as possible."});
  Blank(page);
  // Written out instead of using behindLead, because the third line changes colour partway and has
  // to be printed in pieces.
  ColPart(page, 5, "a)  ");
  const double x = page.X();
  page.PrintLine("All network diagrams begin with node 1, and any activity which has no");
  page.X(x);
  page.PrintLine("predecessors originates at node 1.  The acitivity table indicates that");
  page.X(x);
  page.Print("activities ");
  Part(page, "a, d, and e", kLightBlue);
  page.PrintLine(" do not have any predecessors.");
  Blank(page, 4);
  // Node 1 stands at a ninth of the width, and DrawBridgeNetwork puts the next nodes a sixth
  // further on. In a window 640 wide that is 71 and 178, which leaves the note its place from a
  // third of the width, 213.
  const double x0 = page.Width() / 9.0;
  const double y0 = page.Y() + 20 * page.YF();
  DrawBridgeNetwork(page, x0, y0, 1);
  // Set before the note is measured, because TW gives widths in the current font. The drawing has
  // just left the body font behind, so the size has to be chosen anew.
  page.Font("MS Sans Serif", page.At(1.6f) ? 12 : 8.25 * page.FF());
  Ink(page, kBlue);
  // The named list keeps its array alive for the whole function, so it can be walked once to
  // measure and once to print.
  const Lines note = {"What the graph is telling us is that activities \"a\",\"d\" and \"e\"",
                      "can be worked on simultaneously.  Whether the project manager",
                      "decides to actually work on the activities simultaneously ",
                      "will depend on how quickly the project must be completed and",
                      "what resources are available.  This is quite different from",
                      "the chocolate eating project mentioned earlier where each",
                      "activity must occur sequentially."};
  // From a third of the width, or as far left as the widest line needs.
  double widest = 0;
  for (const char* t : note) widest = std::max(widest, page.TW(t));
  // In a window 640 wide the note starts at 213 if its widest line is 400, but at 188 if that line
  // is 450, so that it still ends 2 short of the right edge.
  const double left = std::min(page.Width() / 3.0, page.Width() - 2 - widest);
  // With YFactor 1 the note starts at y0 - 50, level with node 2. The 50 is not scaled, just as
  // the vertical distances in DrawBridgeNetwork are not, while the 100 is, so a larger factor
  // starts the note higher.
  page.MoveTo(left, y0 + 50 - 100 * page.YF());
  for (const char* t : note) {
    page.X(left);
    page.PrintLine(t);
  }
  Body(page, false);
}

void bridgeStageTwo(PageSurface& page) {
  Heading(page, "Example-Page 3", 10, true);
  Col(page, 5, "b) Activity \"a\" precedes \"b\" and \"c\", so draw the activities from node 2 ");
  Col(page, 7, "where activity \"a\" ends.  Drawing activities \"b\" and \"c\" will result in the");
  Col(page, 7, "following figure.  ");
  // The network grows upwards from the y it is given: its highest node at this stage is 100 above
  // node 1. The empty lines make that room, and without them the drawing would run into the text.
  Blank(page, 7);
  DrawBridgeNetwork(page, page.Width() / 4.0, page.Y(), 2);
  Body(page, false);
}

void bridgeStageThree(PageSurface& page) {
  Heading(page, "Example-Page 4", 10, true);
  Blank(page);
  behindLead(page, 5, "c) ",
             {"Incorporating the other activities and their precedence relationships into ",
              "the graph, results in the following precedence diagram. "});
  // Nine empty lines for the same reason as on the page before, as the finished network also
  // reaches 100 above node 1.
  Blank(page, 9);
  DrawBridgeNetwork(page, page.Width() / 4.0, page.Y(), 3);
  Body(page, false);
}

void underlinedExample(PageSurface& page) {
  page.Tab(5);
  // Underlining is a state of the surface, so it has to be switched off again or the text that
  // follows would be underlined too.
  page.Underline(true);
  page.PrintLine("Example");
  page.Underline(false);
}

void dummyOne(PageSurface& page) {
  Heading(page, "Dummy Activity-Page 1", 12, true);
  lines(page, 5,
        {"An activity that is not a part of the project but is used in the network diagram",
         "to clarify the precedence relationships of the activities in the project.  There are ",
         "two situations where a dummy activity (dummy node too) is required."});
  Ink(page, kLightBlue);
  Col(page, 5, "a) When two or more activities have the same source and destination nodes.");
  Ink(page, kBlack);
  Blank(page);
  underlinedExample(page);
  lines(page, 5,
        {"Activities \"a\" and \"b\" both originate at node 1 and must be finished",
         "before \"c\" can start. "});
  Blank(page, 3);
  const double xf = page.XF(), yf = page.YF();
  // Nodes 1, 2 and 4 share a row and node 3 hangs below node 2. In a window 640 wide their x are
  // about 107, 187 and 267, as each step to the right is an eighth of the width.
  const double x1 = page.Width() / 6.0, y1 = page.Y() + 10 * yf;
  const double x2 = x1 + page.Width() / 8.0;
  const double y3 = y1 + 50 * yf;
  const double x4 = x2 + page.Width() / 8.0;
  DrawExampleActivity(page, "a", x1 + 5 * xf, y1, x2, y1);
  DrawExampleActivity(page, "b", x1 + 5 * xf, y1, x2 - 5 * xf, y3);
  // Runs straight up from node 3 to node 2. It gives "a" and "b" separate end nodes, while "c",
  // which leaves node 2, still has to wait for both.
  DrawExampleActivity(page, "dummy", x2, y3 - 5 * yf, x2, y1, true);
  DrawExampleActivity(page, "c", x2 + 5 * xf, y1, x4 - 5 * xf, y1);
  DrawExampleNode(page, "1", x1, y1);
  DrawExampleNode(page, "2", x2, y1);
  DrawExampleNode(page, "3", x2, y3);
  DrawExampleNode(page, "4", x4, y1);
}

void dummyTwo(PageSurface& page) {
  Heading(page, "Dummy Activity-Page 2", 12, true);
  Ink(page, kLightBlue);
  Col(page, 5,
      "b) When two or more activities have at least one subsequent activity which is the ");
  Col(page, 7, "same and at least one subsequent activity which is different.");
  Ink(page, kBlack);
  Blank(page);
  underlinedExample(page);
  lines(page, 5,
        {"Activities \"p\" and \"q\" precede activity \"r\" but activity \"s\" is preceded",
         "by activity \"q\" only."});
  Blank(page);
  // The rule's end and top are kept because the network is drawn beside this table and not below
  // it.
  const RuleEnds rule = tableHeader(page, {{5, "Activity"}, {15, "Precedes"}});
  tableRows(page, {8, 18},
            {{"n", "p"}, {"o", "q"}, {"p", "r"}, {"q", "r, s"}, {"r", "end"}, {"s", "end"}});
  const double xf = page.XF(), yf = page.YF();
  const double x1 = rule.right + 30 * xf, y1 = rule.top;
  struct Node {
    const char* label;
    double x, y;
  };
  // Listed in the order of their numbers, since arc looks up node k at index k - 1; a node put in
  // between would shift the arcs.
  const Node n[] = {{"1", x1, y1},
                    {"2", x1 + 70 * xf, y1},
                    {"3", x1 + 70 * xf, y1 + 70 * yf},
                    {"4", x1 + 140 * xf, y1},
                    {"5", x1 + 140 * xf, y1 + 70 * yf},
                    {"6", x1 + 230 * xf, y1}};
  // An arc starts 5 units right of its first node's centre and stops endGap units left of the
  // second's. Arc "n" therefore runs from x1 + 5 to x1 + 62 at XFactor 1, with node 2 at x1 + 70.
  const auto arc = [&](const char* label, int from, int to, double endGap) {
    const Node& a = n[from - 1];
    const Node& b = n[to - 1];
    DrawExampleActivity(page, label, a.x + 5 * xf, a.y, b.x - endGap * xf, b.y);
  };
  arc("n", 1, 2, 8);
  arc("o", 1, 3, 8);
  arc("p", 2, 4, 5);
  arc("q", 3, 5, 5);
  arc("r", 4, 6, 5);
  arc("s", 5, 6, 5);
  // Index 3 is node 4, and node 5 stands straight below it, so one x serves both ends. The arrow
  // points up from 5 to 4 and makes "r" wait for "q" as well as "p".
  DrawExampleActivity(page, "dummy", n[3].x, y1 + 65 * yf, n[3].x, y1 + 5 * yf, true);
  for (const Node& node : n) DrawExampleNode(page, node.label, node.x, node.y);
}

void criticalPath(PageSurface& page) {
  Heading(page, "Critical Path", 12, false);
  lines(page, 5,
        {"The longest path between the start and end nodes in a network diagram.",
         "All the activities that are on the critical path are called \"Critical\" activities."});
  Blank(page);
  Heading(page, "Example", 12, false);
  lines(page, 5, {"From the following figure and table, find the ", "critical path."});
  Blank(page);
  const RuleEnds rule = tableHeader(page, {{5, "Activity"}, {20, "Expected Time"}});
  const std::vector<double> tops = tableRows(page, {8, 23},
                                             {{"a", "15"},
                                              {"b", "12"},
                                              {"c", "6"},
                                              {"d", "5"},
                                              {"e", "3"},
                                              {"f", "8"},
                                              {"g", "8"},
                                              {"h", "9"},
                                              {"i", "7"},
                                              {"j", "14"}},
                                             "MS Serif");
  // Row "e" is the fifth of ten, so a network centred on it stands about halfway down the table.
  const double rowE = tops[4];
  // Saved before the drawing moves the position, so the page can end below the table and not at
  // the last node.
  const double after = page.Y();
  DrawBridgeNetwork(page, rule.right, rowE + page.LineHeight() / 2, 3);
  Body(page, false);
  page.MoveTo(0, after);
}

void lengthOfCriticalPath(PageSurface& page) {
  Heading(page, "Solution", 12, false);
  Col(page, 5, "The following table summarizes the paths and their lengths.");
  Blank(page);
  tableHeader(page, {{5, "Path"}, {15, "Length (days)"}, {30, "Length of Path (days)"}});
  // Lengths and sums are fixed text. They follow from the durations in criticalPath, for example
  // 15 + 12 + 8 = 35 for a-b-f, and have to be worked out again if one of those changes.
  tableRows(page, {5, 16, 38},
            {{"a - b - f", "15 + 12 + 8 ", "35"},
             {"a - c - g", "15 + 6   + 8", "29"},
             {"d - h - j", " 5  + 9  + 14", "28"},
             {"e - i  - j", " 3  + 7  + 14", "24"}});
  Blank(page);
  ColPart(page, 5, "From the table, we see that ");
  // Part puts the ink back to black, so the rest of the sentence needs no call of its own.
  Part(page, "a-b-f", kLightRed);
  page.PrintLine(" (35 days) is the longest path.");
  Col(page, 5, "Thus, a-b-f is the critical path.");
  Blank(page);
  Heading(page, "Length of the Critical Path", 12, true);
  Col(page, 5,
      "The sum of the activity times of all the critical activities.  For the above problem,");
  ColPart(page, 5, "the length of the critical path is ");
  Part(page, "35 days ", kLightRed);
  page.PrintLine("(length of a-b-f).");
  Blank(page);
  // The size has to be set before the centring, which depends on how wide the words are. The same
  // words go to CenterText and PrintLine, so both have to change together.
  page.FontSize(shell::HeadingPoints(12, page.factors().font));
  Ink(page, kLightRed);
  shell::CenterText(page, "End of Lecture");
  page.PrintLine("End of Lecture");
  Body(page, false);
}

}  // namespace

// The range is checked before the cast, as a negative page would turn into a huge index.
std::string LectureCaption(int page) {
  if (page < 0 || page >= kLecturePages) return {};
  return kCaptions[static_cast<std::size_t>(page)];
}

// These are the three stages of the bridge example in PrintLecturePage's numbering. Page 3 is left
// out, as it prints the table itself.
bool LectureShowsTableButton(int page) { return page >= 4 && page <= 6; }

void PrintLecturePage(PageSurface& page, int number) {
  // The body font comes before the empty line, so that the top margin is the same whatever font
  // the previous page left.
  Body(page, false);
  page.MoveTo(0, 0);
  Blank(page);
  switch (number) {
    case 0:
      introduction(page);
      break;
    case 1:
      criticalPathMethod(page);
      break;
    case 2:
      precedenceDiagram(page);
      break;
    case 3:
      bridgeTable(page);
      break;
    case 4:
      bridgeStageOne(page);
      break;
    case 5:
      bridgeStageTwo(page);
      break;
    case 6:
      bridgeStageThree(page);
      break;
    case 7:
      dummyOne(page);
      break;
    case 8:
      dummyTwo(page);
      break;
    case 9:
      criticalPath(page);
      break;
    case 10:
      lengthOfCriticalPath(page);
      break;
    default:
      break;
  }
  // Stands after the switch, so it also applies to a number that matches no page.
  page.Bold(true);
}

// The stages add up: stage 2 draws stage 1 and more, and 3 or above draws the whole network. The
// gap after node 1 follows the window's width, but the later ones are fixed at 80, so at width 600
// the columns stand at x0, x0 + 100, x0 + 180 and x0 + 260.
void DrawBridgeNetwork(PageSurface& page, double x0, double y0, int stage) {
  const double x1 = x0 + page.Width() / 6.0;
  const double x2 = x1 + 80, x3 = x2 + 80;
  struct Arc {
    const char* label;
    network::Segment line;
  };
  // Arc ends stop 5 short of the node centres at both sides, which still lies under the circles at
  // XFactor 1.
  std::vector<Arc> arcs{{"d", {x0 + 5, y0, x1 - 5, y0}},
                        {"a", {x0 + 5, y0, x1 - 5, y0 - 50}},
                        {"e", {x0 + 5, y0, x1 - 5, y0 + 50}}};
  if (stage >= 2) {
    arcs.push_back({"c", {x1 + 5, y0 - 50, x2 - 5, y0 - 50}});
    // This arc and "f" run from centre to centre, unlike the rest.
    arcs.push_back({"b", {x1, y0 - 50, x2, y0 - 100}});
  }
  if (stage >= 3) {
    arcs.push_back({"h", {x1 + 5, y0, x2 - 5, y0}});
    arcs.push_back({"i", {x1 + 5, y0 + 50, x2 - 5, y0}});
    // Ends at x2 + 75, which is x3 - 5, so "j" meets "g" and "f" at node 8.
    arcs.push_back({"j", {x2 + 5, y0, x2 + 75, y0}});
    arcs.push_back({"g", {x2 + 5, y0 - 50, x3 - 5, y0}});
    arcs.push_back({"f", {x2, y0 - 100, x3, y0}});
  }
  // Each label keeps clear of every arc of the drawing.
  std::vector<network::Segment> lines;
  // Collected in full before the first arc is drawn, so that an early label also avoids lines that
  // come later.
  for (const Arc& a : arcs) lines.push_back(a.line);
  for (const Arc& a : arcs)
    DrawExampleActivity(page, a.label, a.line.x1, a.line.y1, a.line.x2, a.line.y2, false, lines);
  // Nodes follow the arcs and cover their ends. Node 3 is the one level with node 1, with 2 above
  // it and 4 below.
  DrawExampleNode(page, "1", x0, y0);
  DrawExampleNode(page, "3", x1, y0);
  DrawExampleNode(page, "2", x1, y0 - 50);
  DrawExampleNode(page, "4", x1, y0 + 50);
  if (stage >= 2) {
    DrawExampleNode(page, "6", x2, y0 - 50);
    DrawExampleNode(page, "5", x2, y0 - 100);
  }
  if (stage >= 3) {
    DrawExampleNode(page, "7", x2, y0);
    DrawExampleNode(page, "8", x3, y0);
  }
}

}  // namespace netdiagram::content
