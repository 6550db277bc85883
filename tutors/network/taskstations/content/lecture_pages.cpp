/*
 * Prints the lecture of the line-balancing tutor, one numbered page at a time. PrintLecturePage
 * resets the font, finds the chapter by the page number and passes the chapter function a number
 * counted from that chapter's first page. The chapters print from top to bottom, each helper going
 * on at the print position the last one left, so the order of the calls is the layout. The caption
 * table, FirstPageOfStep and the ranges in PrintLecturePage describe the same division into pages
 * and must be changed together. The bicycle example runs through several chapters on shared data,
 * while the figures worked out in the text are typed in.
 */
#include "tutors/network/taskstations/content/lecture_pages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "shell/pages/page_colors.h"
#include "shell/pages/page_printers.h"
#include "tutors/network/lib/tutor_page_kit.h"
#include "tutors/network/taskstations/content/figures.h"
#include "tutors/network/taskstations/content/page_kit.h"

namespace taskstations::content {

namespace {

using network::kCyan;
using network::kLightMagenta;

// Indexed by page number, in the order of the ranges in PrintLecturePage: 0 to 5, 6 to 8, 9 to 13,
// 14 to 17, 18 and 19, 20 and 21, 22. Each page needs its entry, as a missing one at the end would
// be a null pointer, from which no string can be made.
const char* const kCaptions[kLecturePages] = {
    "Line Balancing  --  Precedence Chart",
    "Line Balancing  --  Precedence Chart  --  Example 1",
    "Line Balancing  --  Precedence Chart  --  Solution 1",
    "Line Balancing  --  Precedence Chart  --  Example 2",
    "Line Balancing  --  Precedence Chart  --  Solution 2",
    "Line Balancing  --  Precedence Chart  --  solution 2 ",
    "Cycle Time",
    "Cycle Time  --  Example 1",
    "Cycle Time  --  Solution 1",
    "Minimum number of workstations",
    "Minimum number of workstations",
    "Minimum number of workstations  --  Example 1",
    "Minimum number of workstations  --  Solution 1",
    "Minimum number of workstations  --  Solution 1",
    "Task Groupings",
    "Task Groupings  --  example 1",
    "Task Groupings  --  Solution 1",
    "Task Groupings  --  Solution 1",
    "Idle time  --  Example 1",
    "Idle time  --  Solution 1",
    "Percentage of Idle time  --  Example 1",
    "Percentage of Idle time  --  Solution 1",
    "Efficiency",
};

// Lines are not wrapped; each string is one printed line, and the whole list starts at the same
// column.
void text(shell::PageSurface& page, std::initializer_list<const char*> lines, int column = 5) {
  for (const char* l : lines) Col(page, column, l);
}

// A formula of plain texts and fractions (a piece with a denominator) in
// bold 12-point type from a column; the line of the denominators follows as
// a blank line.
struct Piece {
  // An empty `over` marks plain text, so a piece is drawn as a fraction only when it has a
  // denominator.
  std::string text, over;
};
void fractionFormula(shell::PageSurface& page, int column, const std::vector<Piece>& pieces,
                     int colour = kLightBlue) {
  page.Font("MS Sans Serif", 12 * page.FF(), true);
  Ink(page, colour);
  // Prints nothing but moves to the column, so that the X read next is the left edge of the
  // formula.
  ColPart(page, column, "");
  // A formula too wide for the window at that size takes the body size.
  double width = page.X();
  for (const Piece& piece : pieces)
    width += std::max(page.TW(piece.text), piece.over.empty() ? 0.0 : page.TW(piece.over));
  // Decided before the first piece is printed, so the formula has one size throughout. Each
  // fraction counts with the wider of its two texts. On a page 600 wide, a formula that would end
  // at 610 passes the limit of 596 and drops from 12 to 9.75 points, times the font factor.
  if (width > page.Width() - 4) page.FontSize(9.75 * page.FF());
  for (const Piece& piece : pieces) {
    if (piece.over.empty()) {
      page.Print(piece.text);
      continue;
    }
    page.Italic(true);
    DrawFraction(page, piece.text, piece.over, colour);
    page.Italic(false);
  }
  // Fractions leave the position on the line where they began, so one line end is not enough: the
  // blank line after it passes the denominators.
  page.EndLine();
  Blank(page);
  Body(page);
}

// A small precedence diagram: circles by (letter, column, row) and arrows
// between letters, drawn below the print position from a fifth of the width.
struct Circle {
  char letter;
  // Grid steps, not pixels: a column is 60 x XF and a row 50 x YF. Halves are allowed, so row 0.5
  // lies midway between two rows.
  double column, row;
};
// Returns the x of each station box's centre.
std::vector<double> diagram(shell::PageSurface& page, const std::vector<Circle>& circles,
                            const std::vector<std::pair<char, char>>& arrows,
                            const std::vector<std::vector<char>>& stations = {}) {
  std::vector<double> centres;
  // The 28 above the first row leaves room for the letters, whose tops stand 25 or 27 above the
  // centres.
  const double x0 = page.Width() / 5.0, y0 = page.Y() + 28 * page.YF();
  const double dx = 60 * page.XF(), dy = 50 * page.YF(), r = 10 * page.XF();
  // A letter that is not among the circles gets the place of column 0, row 0, so arrows and
  // stations must name only letters of the same diagram.
  auto at = [&](char letter) {
    for (const Circle& c : circles)
      if (c.letter == letter) return std::pair{x0 + c.column * dx, y0 + c.row * dy};
    return std::pair{x0, y0};
  };
  double bottom = y0;
  for (const Circle& c : circles) bottom = std::max(bottom, y0 + c.row * dy);
  // The order of the three loops matters. The filled boxes come first or they would cover the
  // drawing; the arrows run from centre to centre, and the circles, drawn last, hide the ends that
  // lie inside them.
  for (const std::vector<char>& s : stations) {
    // Start values that the first task replaces, so a station needs at least one task. A station
    // of A and B in one column, rows 0 and 1, becomes 30 x XF wide and 25 + 50 + 20 = 95 x YF
    // high, the letters included.
    double left = 1e9, right = -1e9, top = 1e9, low = -1e9;
    for (char t : s) {
      const auto [x, y] = at(t);
      left = std::min(left, x - 15 * page.XF());
      right = std::max(right, x + 15 * page.XF());
      top = std::min(top, y - 25 * page.YF());
      low = std::max(low, y + 20 * page.YF());
    }
    page.SolidFill(QColor(192, 255, 255));
    page.Box(left, top, right, low, shell::PaletteColor(kLightRed));
    page.NoFill();
    // Kept in the order of the stations given; underStations pairs its texts with the centres by
    // that order.
    centres.push_back((left + right) / 2);
  }
  for (const auto& [from, to] : arrows) {
    const auto [x1, y1] = at(from);
    const auto [x2, y2] = at(to);
    DrawTaskArrow(page, x1, y1, x2, y2);
  }
  for (const Circle& c : circles) {
    const auto [x, y] = at(c.letter);
    page.SolidFill(shell::PaletteColor(kLightMagenta));
    page.Circle(x, y, r, shell::PaletteColor(kBlack));
    page.NoFill();
    Ink(page, kBlack);
    DrawNodeLabel(page, x, y, c.letter);
  }
  // Goes on at the left edge, 30 below the lowest row of centres. A station box reaches 20 below
  // them, which leaves 10 free.
  page.MoveTo(0, bottom + 30 * page.YF());
  return centres;
}

// A line of texts centred under the station boxes, `lead` ending left of
// the first box.
void underStations(shell::PageSurface& page, const std::vector<double>& centres,
                   const std::vector<std::string>& texts, const std::string& lead = "") {
  // Read once, so that the lead and all the texts share one line whatever printing does to the
  // position.
  const double y = page.Y();
  if (!lead.empty() && !centres.empty()) {
    // The lead ends 25 left of the first centre, which is 10 left of a box one column wide. If it
    // is too long for that space, it starts at the page's edge.
    page.MoveTo(std::max(0.0, centres[0] - 25 * page.XF() - page.TW(lead)), y);
    page.Print(lead);
  }
  // Stops at the shorter of the two lists, so surplus texts are dropped and surplus boxes stay
  // without one.
  for (std::size_t i = 0; i < centres.size() && i < texts.size(); ++i)
    page.MoveTo(centres[i] - page.TW(texts[i]) / 2, y), page.Print(texts[i]);
  // Ends the line even when nothing was printed. A second call with the same centres therefore
  // prints the next row, as the idle-time page does with its station times.
  page.EndLine();
}

// The layout must show the same order of work as kBicycleRows: C after A, D after B, and E,
// halfway between the rows, after both C and D.
const std::vector<Circle> kBicycle = {
    {'A', 0, 0}, {'C', 1, 0}, {'B', 0, 1}, {'D', 1, 1}, {'E', 2, 0.5}};
const std::vector<std::pair<char, char>> kBicycleArrows = {
    {'A', 'C'}, {'B', 'D'}, {'C', 'E'}, {'D', 'E'}};

// Each row must hold three texts, as they are taken by index without a check: task, time and
// predecessors. ColPart stays on the line and Col ends it, so the last cell of a row goes through
// Col.
void taskTable(shell::PageSurface& page, const std::vector<std::vector<const char*>>& rows) {
  Col(page, 5, std::string(84, '-'));
  ColPart(page, 5, "     Task");
  ColPart(page, 20, "Time (in min)");
  Col(page, 40, "Predecessor(s)");
  Col(page, 5, std::string(84, '-'));
  for (const auto& r : rows) {
    ColPart(page, 8, r[0]);
    ColPart(page, 25, r[1]);
    Col(page, 46, r[2]);
  }
  Col(page, 5, std::string(84, '-'));
}

// The times add up to 9 and the longest is 3. Both numbers are typed into the solutions for cycle
// time and number of workstations, so a changed time means rewriting those pages. The idle-time
// example does not use this table; it prints task times of its own.
const std::vector<std::vector<const char*>> kBicycleRows = {
    {"A", "2", "--"}, {"B", "1", "--"}, {"C", "1", "A"}, {"D", "2", "B"}, {"E", "3", "C,D"}};

// With a cycle time of 3 the idle times are 3 - 2 = 1, 3 - 3 = 0 and 3 - 3 = 0. Two chapters print
// this table, and the percentage solution starts from its total of 1 minute.
void stationTable(shell::PageSurface& page) {
  Col(page, 5, std::string(66, '-'));
  ColPart(page, 5, "Station");
  ColPart(page, 20, "Station Time");
  Col(page, 40, "Idle Time");
  Col(page, 5, std::string(66, '-'));
  for (const auto& r :
       std::vector<std::vector<const char*>>{{"1", "2", "1"}, {"2", "3", "0"}, {"3", "3", "0"}}) {
    ColPart(page, 8, r[0]);
    ColPart(page, 24, r[1]);
    Col(page, 43, r[2]);
  }
  Col(page, 5, std::string(66, '-'));
}

void precedence(shell::PageSurface& page, int n) {
  switch (n) {
    case 0:
      Heading(page, "Line Balancing");
      text(page, {"Line balancing is the allocation of groups of tasks to the workstations",
                  "of an assembly line so that the work time of every station is about",
                  "equal.  This keeps the idle time of the line at a minimum."});
      Heading(page, "Precedence Chart");
      text(page, {"A precedence chart is a diagram of the tasks that make up a product",
                  "and of the order in which they must be done: each task is a circle,",
                  "and an arrow leads from every task to each task that must follow it."});
      break;
    case 1:
      Heading(page, "Example 1");
      text(page, {"A bicycle is assembled in five tasks.  Their times and immediate",
                  "predecessors are given in the table below."});
      Blank(page);
      taskTable(page, kBicycleRows);
      Blank(page);
      text(page, {"Draw the precedence diagram of the assembly."});
      break;
    case 2:
      Heading(page, "Solution 1");
      text(page, {"Tasks A and B have no predecessors, so they are drawn first."});
      // No arrows are passed, so only the two starting circles appear. They have the same grid
      // places in the full diagram below, which lets the drawing seem to grow.
      diagram(page, {{'A', 0, 0}, {'B', 0, 1}}, {});
      text(page, {"Task C follows A, task D follows B, and task E follows C and D:"});
      diagram(page, kBicycle, kBicycleArrows);
      text(page, {"The next example is a harder problem."});
      break;
    case 3:
      Heading(page, "Example 2");
      text(page, {"A picture tube is made in eight tasks:"});
      Blank(page);
      taskTable(page, {{"A", "5", "--"},
                       {"B", "3", "A"},
                       {"C", "4", "B"},
                       {"D", "4", "B"},
                       {"E", "6", "C"},
                       {"F", "3", "D"},
                       {"G", "9", "E,F"},
                       {"H", "7", "G"}});
      Blank(page);
      text(page, {"Draw the precedence diagram of the picture tube."});
      break;
    case 4:
      Heading(page, "Solution 2");
      text(page, {"Task B follows task A, and tasks C and D both follow task B:"});
      // A to D keep these places in both diagrams of the next page, so the reader sees the same
      // drawing extended.
      diagram(page, {{'A', 0, 0.5}, {'B', 1, 0.5}, {'C', 2, 0}, {'D', 2, 1}},
              {{'A', 'B'}, {'B', 'C'}, {'B', 'D'}});
      Ink(page, kCyan);
      Col(page, 45, "Continued in the next page ...");
      Ink(page, kBlack);
      break;
    // Page 5, the second half of Solution 2. H in column 5 is centred 5 x 60 = 300 x XF right of
    // the first column, which itself starts at a fifth of the page width; this is the widest
    // diagram of the lecture.
    default:
      text(page, {"Task E follows C and task F follows D:"});
      diagram(page,
              {{'A', 0, 0.5}, {'B', 1, 0.5}, {'C', 2, 0}, {'D', 2, 1}, {'E', 3, 0}, {'F', 3, 1}},
              {{'A', 'B'}, {'B', 'C'}, {'B', 'D'}, {'C', 'E'}, {'D', 'F'}});
      text(page, {"Task G follows E and F, and task H follows G:"});
      diagram(page,
              {{'A', 0, 0.5},
               {'B', 1, 0.5},
               {'C', 2, 0},
               {'D', 2, 1},
               {'E', 3, 0},
               {'F', 3, 1},
               {'G', 4, 0.5},
               {'H', 5, 0.5}},
              {{'A', 'B'},
               {'B', 'C'},
               {'B', 'D'},
               {'C', 'E'},
               {'D', 'F'},
               {'E', 'G'},
               {'F', 'G'},
               {'G', 'H'}});
      break;
  }
}

void bicycleWithTable(shell::PageSurface& page) {
  // The diagram at the left and the table at the right, side by side: the
  // table starts at the diagram's top, and the page goes on below the lower.
  const double top = page.Y();
  diagram(page, kBicycle, kBicycleArrows);
  const double belowDiagram = page.Y();
  page.Y(top);
  ColPart(page, 40, "Task");
  Col(page, 50, "Time (min)");
  for (const auto& r : kBicycleRows) {
    ColPart(page, 41, r[0]);
    Col(page, 53, r[1]);
  }
  // The diagram and the table have different heights, so the lower of the two ends decides.
  // Without this the text that follows could run into the diagram.
  page.Y(std::max(page.Y(), belowDiagram));
}

// The heading "Minimum number of workstations" and ", N" with the
// subscript "min", in blue, bold 12-point type.
void minStationsHeading(shell::PageSurface& page) {
  // Set by hand instead of through Heading because the size changes within the line for the
  // subscript. Only the words are underlined; the symbol after them is not.
  Blank(page);
  page.Font("MS Sans Serif", HeadingSize(page), true);
  Ink(page, kBlue);
  page.Underline(true);
  ColPart(page, page.At(1.6f) || page.At(1.28f) ? 2 : 4, "Minimum number of workstations");
  page.Underline(false);
  page.Print(", N");
  const double top = page.Y();
  page.FontSize(8.25 * page.FF());
  page.Y(top + 10 * page.YF());
  page.Print("min");
  // The next line starts below the subscript, which reaches under the heading's line.
  const double belowSubscript = page.Y() + page.TH("min");
  // Back to the heading's own top and size before the line is ended; otherwise the line end would
  // count from the lowered subscript.
  page.Y(top);
  page.FontSize(HeadingSize(page));
  page.EndLine();
  page.Y(std::max(page.Y(), belowSubscript));
  Body(page);
}

void cycleTime(shell::PageSurface& page, int n) {
  switch (n) {
    case 0:
      Heading(page, "Cycle Time");
      text(page, {"The cycle time is the most time that a workstation may take for its",
                  "tasks.  It depends on the desired output and on the time the line",
                  "operates per day.", "In general, cycle time is calculated as follows:"});
      Blank(page);
      // Definitions keep the default light blue, while the worked solutions pass the darker blue.
      fractionFormula(page, 15, {{"Cycle Time   =    "}, {"OT", "D"}});
      text(page, {"where"});
      text(page,
           {"OT = the amount of time the assembly line will operate per day,",
            "D   = the desired level of output."},
           10);
      Blank(page);
      text(page, {"The minimum time for a workstation, the minimum cycle time, is the",
                  "time of the longest elemental task."});
      break;
    case 1:
      text(page, {"The maximum level of output is reached with one task per workstation,",
                  "where the cycle time is the longest task: the minimum cycle time."});
      Heading(page, "Example 1");
      text(page, {"The bicycle assembly line operates 480 minutes per day."});
      bicycleWithTable(page);
      text(page, {"Find the cycle time for a) a desired output of 120 units per day,",
                  "b) the maximum output, c) the minimum possible cycle time."});
      break;
    default:
      Heading(page, "Solution 1");
      text(page, {"a) CT = OT over D, with OT = 480 minutes and D = 120 units:"});
      Blank(page);
      // 480 / 120 = 4 minutes. The result is a plain piece after the fraction, so it stands on the
      // numerator's line.
      fractionFormula(
          page, 10, {{"Cycle time  =  "}, {"480 minutes", "120 units"}, {"  =  4 minutes"}}, kBlue);
      text(page, {"b) The cycle time for the maximum level of output is the longest",
                  "    task: 3 minutes, for Task E."});
      text(page, {"c) The minimum possible cycle time is that of Task E, 3 minutes."});
      break;
  }
}

void minStations(shell::PageSurface& page, int n) {
  switch (n) {
    case 0:
      minStationsHeading(page);
      text(page, {"The minimum number of workstations for a demand is the total work",
                  "time of a day's demand divided by the time the line operates per day."});
      Blank(page);
      PrintMinStationsFormula(page);
      text(page, {"where"});
      text(page, {"D    = the desired output rate,"}, 10);
      // The summation sign needs another typeface, so this line cannot go through text(). Tab sets
      // the column, and PrintSumOf leaves the line open, which is why it is ended by hand.
      page.Tab(10);
      PrintSumOf(page, "t   = sum of task times, the time required to produce");
      page.EndLine();
      text(page,
           {"          an entire unit,",
            "OT = the amount of time the assembly line will operate per day."},
           10);
      Blank(page);
      text(page, {"Note:  Always round your result up to the next largest integer."});
      break;
    case 1:
      text(page, {"The maximum output is reached with one task per workstation, at the",
                  "minimum cycle time:"});
      Blank(page);
      fractionFormula(page, 20, {{"Maximum Output  =  "}, {"OT", "CT"}});
      text(page, {"where"});
      text(page,
           {"OT = the amount of time the assembly line will operate per day,",
            "CT = the minimum cycle time."},
           10);
      break;
    case 2:
      Heading(page, "Example 1");
      text(page, {"The bicycle assembly line operates 480 minutes per day."});
      bicycleWithTable(page);
      text(page, {"Find the minimum number of workstations",
                  "a) for a demand of 150 units per day,", "b) for the maximum output."});
      break;
    case 3:
      Heading(page, "Solution 1");
      text(page, {"a) The formula, with D = 150 units per day,"});
      ColPart(page, 5, "    ");
      PrintSumOf(page, "t = (2 + 1 + 1 + 2 + 3) = 9 minutes per unit and");
      page.EndLine();
      text(page, {"    OT = 480 minutes per day:"});
      Blank(page);
      // 150 x 9 = 1350, and 1350 / 480 = 2.81, rounded up to 3. The result is a second formula
      // because it has to stand on a line of its own; each call ends its line and leaves a blank
      // one.
      fractionFormula(
          page, 10,
          {{"N min  =  "}, {"150 units per day x 9 minutes per unit", "480 minutes per day"}},
          kBlue);
      fractionFormula(page, 10, {{"          =  2.81 stations  =  3 stations"}}, kBlue);
      text(page, {"(rounded up to the next integer)."}, 10);
      break;
    default:
      text(page, {"b) First the maximum output, with OT = 480 minutes and",
                  "    CT = 3 minutes per unit (the longest task):"});
      Blank(page);
      fractionFormula(page, 10,
                      {{"Maximum output  =  "},
                       {"OT", "CT"},
                       {"  =  "},
                       {"480", "3"},
                       {"  =  160 units per day"}},
                      kBlue);
      text(page, {"    Then N min with D = 160 units per day:"});
      Blank(page);
      // 160 x 9 / 480 comes to exactly 3, so nothing is rounded here, unlike in part a).
      fractionFormula(page, 10, {{"N min  =  "}, {"160 units per day x 9", "480 minutes per day"}},
                      kBlue);
      fractionFormula(page, 10, {{"          =  3 stations"}}, kBlue);
      break;
  }
}

void grouping(shell::PageSurface& page, int n) {
  switch (n) {
    case 0:
      Heading(page, "Task Groupings");
      text(page,
           {"1. Fill the workstations in the order of precedence.",
            "2. The task times of a workstation must not exceed the cycle time.",
            "3. The first task comes from the tasks without predecessors; when",
            "    several fit, a heuristic rule chooses.",
            "4. Each later task comes from those whose predecessors are all assigned",
            "    and that fit the workstation, by a heuristic rule when several fit;",
            "    a new workstation is started when the current one is full."},
           3);
      break;
    case 1:
      text(page, {"Heuristic rules limit the ways to assign the tasks and give results",
                  "that are satisfactory, though not necessarily optimal:"});
      text(page,
           {"1. Assign tasks to workstations in order of the greatest number of",
            "    following tasks.",
            "2. Assign tasks to workstations in order of the longest task first."},
           3);
      Heading(page, "Example 1");
      text(page, {"Group the bicycle's tasks (diagram on the next page), 480 minutes per",
                  "day, by the longest task first, with the greatest number of following",
                  "tasks as the tiebreaker, with a cycle time of 3 minutes."});
      break;
    case 2:
      // The diagram comes before the heading, because the example on the page before refers the
      // reader to it for the data.
      bicycleWithTable(page);
      Heading(page, "Solution 1");
      text(page, {"The cycle time, 3 minutes, limits the task times of each workstation.",
                  "1. The first task comes from A and B, which have no predecessors;",
                  "    A, with the longer time (2 against 1), is assigned."});
      break;
    default:
      text(page, {"2. B and C both fit and have the same time; the tiebreaker selects B,",
                  "    which has more following tasks, and the first workstation is full.",
                  "3. The next task comes from C and D, which both fit.",
                  "4. D, which must precede E, fits the second workstation.",
                  "5. E is placed in the third workstation."});
      // The diagram is an argument, so it is fully drawn before underStations starts and reads the
      // print position below it. The groups follow the steps in the text: A and B take 2 + 1 = 3
      // minutes, D and C 2 + 1 = 3, and E alone 3, each equal to the cycle time.
      underStations(page, diagram(page, kBicycle, kBicycleArrows, {{'A', 'B'}, {'C', 'D'}, {'E'}}),
                    {"Stn 1", "Stn 2", "Stn 3"});
      break;
  }
}

void idleTime(shell::PageSurface& page, int n) {
  if (n == 0) {
    Heading(page, "Idle time");
    text(page, {"Line balancing aims at the assignment with the least idle time.  The",
                "idle time per cycle of each workstation is"});
    Ink(page, kLightBlue);
    Col(page, 10, "Idle time for a station =  Actual cycle time  - Station time");
    Ink(page, kBlack);
    Heading(page, "Example 1");
    // The centres are kept because two lines are set under the same boxes. The station times come
    // from the task times printed below: A and B 1 + 1 = 2, C and D 2 + 1 = 3, E 3.
    const std::vector<double> centres =
        diagram(page, kBicycle, kBicycleArrows, {{'A', 'B'}, {'C', 'D'}, {'E'}});
    underStations(page, centres, {"Stn 1", "Stn 2", "Stn 3"});
    underStations(page, centres, {"2", "3", "3"}, "Station Time:");
    text(page, {"Task times: A 1, B 1, C 2, D 1, E 3 minutes.",
                "Find the idle time of each workstation with a cycle time of 3 minutes."});
    return;
  }
  Heading(page, "Solution 1");
  stationTable(page);
}

void idlePercent(shell::PageSurface& page, int n) {
  if (n == 0) {
    Heading(page, "Percentage of Idle time");
    text(page,
         {"The percentage of idle time is the total idle time per cycle of all",
          "the stations over the total operating time of all the workstations", "per cycle:"});
    Blank(page);
    fractionFormula(page, 5,
                    {{"Percentage of idle time = "},
                     {"Total idle time per cycle x 100", "Number of workstations x Cycle time"}});
    Heading(page, "Example 1");
    text(page, {"The bicycle's five tasks in three workstations, cycle time 3 minutes:"});
    stationTable(page);
    text(page, {"Find the percentage of idle time."});
    return;
  }
  Heading(page, "Solution 1");
  text(page, {"Total idle time 1 minute, cycle time 3 minutes, 3 workstations:"});
  Blank(page);
  // Built by hand and not with fractionFormula, so it stays in the body size and the result can
  // have its own colour.
  ColPart(page, 5, "Percentage of idle time  =  ");
  page.Italic(true);
  DrawFraction(page, "Total idle time per cycle x 100", "Number of workstations x Cycle time",
               kLightBlue);
  page.Italic(false);
  // The fraction leaves the position on its first line, so the blank lines carry it past the
  // denominator before the next fraction starts.
  Blank(page, 3);
  ColPart(page, 5, "                                       =  ");
  page.Italic(true);
  // 1 x 100 / (3 x 3) = 100 / 9 = 11.11. The printed result is fixed text and has to follow any
  // change of the numbers above it.
  DrawFraction(page, "1 minute x 100", "3 x 3 minutes", kLightBlue);
  page.Italic(false);
  page.Print("  =  ");
  Ink(page, kLightRed);
  page.PrintLine("11.11");
  Ink(page, kBlack);
}

// Takes no page number, as the chapter is a single page. The example uses a percentage of its own,
// 16.7, not the 11.11 found before.
void efficiency(shell::PageSurface& page) {
  Heading(page, "Efficiency");
  ColPart(page, 5, "Efficiency is ");
  page.Bold(true);
  Ink(page, kBlue);
  page.PrintLine("100% - % of idle time");
  // Takes back the bold type and the blue ink together, before the next heading.
  Body(page);
  Heading(page, "Example");
  text(page, {"Find the efficiency for an idle-time percentage of 16.7."});
  Heading(page, "Solution");
  Ink(page, kBlue);
  text(page, {"Efficiency   =  100% - % of idle time", "                =  100% - 16.7%",
              "                =  83.3%"});
  Ink(page, kBlack);
}

}  // namespace

std::string LectureCaption(int page) {
  // A number outside the table gives an empty caption, so callers may ask for a page that does not
  // exist.
  return page >= 0 && page < kLecturePages ? kCaptions[page] : "";
}

int FirstPageOfStep(int step) {
  // The first page of each chapter in the numbering of PrintLecturePage. Step 4 reads entry 3,
  // page 14. Steps below 1 count as step 1 and steps above 7 as step 7, so the index stays within
  // the table.
  const int first[] = {0, 6, 9, 14, 18, 20, 22};
  return first[std::clamp(step, 1, 7) - 1];
}

void PrintLecturePage(shell::PageSurface& page, int n) {
  // Each page starts from the body font and ink, whatever the page before it left set.
  Body(page);
  // The tests run upwards, so each needs only its upper limit. Page 15 fails the first three and
  // reaches grouping with 15 - 14 = 1, the heuristic rules. Numbers outside the lecture are not
  // refused: a negative one prints the last precedence page, and one above 22 prints the
  // efficiency page.
  if (n <= 5)
    precedence(page, n);
  else if (n <= 8)
    cycleTime(page, n - 6);
  else if (n <= 13)
    minStations(page, n - 9);
  else if (n <= 17)
    grouping(page, n - 14);
  else if (n <= 19)
    idleTime(page, n - 18);
  else if (n <= 21)
    idlePercent(page, n - 20);
  else
    efficiency(page);
}

}  // namespace taskstations::content
