/*
 * Prints the Tutor window's three kinds of page for one step of a line-balancing problem: hints,
 * an explanation of a wrong answer, and the worked solution. PrintHint, PrintExplanation and
 * PrintSolution each set the body font, then choose the text by the step number in TutorInputs;
 * hints also depend on the hint number and explanations on the error code. Everything goes
 * straight to the PageSurface, whose pen position, font and ink are the state all helpers share,
 * so the order of calls is the layout. A helper that changes ink, underline or italic puts it back
 * for the next one.
 */
#include "tutors/network/taskstations/content/tutor_pages.h"

#include <cmath>

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "platform/gui/screen.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/run_writer.h"
#include "tutors/network/lib/tutor_page_kit.h"
#include "tutors/network/taskstations/content/figures.h"
#include "tutors/network/taskstations/content/page_kit.h"
#include "tutors/network/taskstations/engine/step_rules.h"

namespace taskstations::content {

namespace {

// Text in a colour on the same line, black again after it.
void part(shell::PageSurface& page, const std::string& text, int colour = kBlack) {
  // Leaves the line open, so several parts can follow a ColPart on one line; the caller must
  // finish the line with EndLine.
  Ink(page, colour);
  page.Print(text);
  Ink(page, kBlack);
}

// Prints in whatever ink and font are current, so a caller can set a colour once for several lines
// and must put it back itself. The say helper further down sets and resets its own ink instead.
void line(shell::PageSurface& page, int column, const std::string& text) {
  Col(page, column, text);
}

// Makes a task name joinable to string literals with +; a bare char added to a literal would be
// pointer arithmetic.
std::string letter(char c) { return std::string(1, c); }

// ---------------------------------------------------------------- hints

// The print position of a diagram: two blank lines, then a fifth of the
// window's width across on the current line.
void diagramStart(shell::PageSurface& page) {
  Blank(page, 2);
  page.X(page.Width() / 5.0);
}

// Both hints read the expected links by position: link 0 must lead into the second task, link 1
// into the third, and links 2 and 3 into the fourth. That holds when links come in table order and
// the second and third tasks have one predecessor each. Wording and drawings both rest on it.
void precedenceHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  const std::vector<std::pair<char, char>> links = ExpectedLinks(*in.problem);
  // A missing link gives a blank instead of reading past the end, so a short problem prints a
  // space where the task name would be.
  auto fromOf = [&](std::size_t k) { return k < links.size() ? links[k].first : ' '; };
  auto toOf = [&](std::size_t k) { return k < links.size() ? links[k].second : ' '; };
  auto from = [&](std::size_t k) { return letter(fromOf(k)); };
  auto to = [&](std::size_t k) { return letter(toOf(k)); };
  if (n == 1) {
    Heading(page, "Hint 1 - Precedence Diagram");
    Blank(page);
    line(page, 5, "Begin with tasks with no predecessors.  In the problem which you were  ");
    line(page, 5, "given, Task A has no predecessors.  Thus, we begin by drawing this task.");
    Blank(page, 3);
    page.X(page.Width() / 5.0);
    DrawTaskNode(page, 'A', false);
    Blank(page, 2);
    Blank(page);
    line(page, 5, "From the table in the problem, the second row entry shows that Task " + to(0));
    line(page, 5, "is preceded by Task A.  Thus, we draw ");
    diagramStart(page);
    // The flag is true when another circle follows in the same row and false for the last one; the
    // second circle is drawn where the first call left the pen.
    DrawTaskNode(page, fromOf(0), true);
    DrawTaskNode(page, toOf(0), false);
    Blank(page, 2);
    return;
  }
  Heading(page, "Hint 2 - Precedence Diagram");
  Blank(page);
  line(page, 5, "From the third row of the table in the problem, we see that Task " + to(1));
  line(page, 5, "is preceded by Task " + from(1) + ".  Thus, we draw ");
  // The first three circles: A, its first successor and the third task,
  // diagonally below A when A precedes it, else right of the second.
  struct Centre {
    // The task name, compared with the fourth task's predecessors to find which circles need an
    // arrow.
    char letter;
    // The pen position just before the circle was drawn, used later as the starting point of
    // arrows.
    double x, y;
  };
  // Draws the three circles from the current pen position and returns where each one went. Each
  // position must be read before its DrawTaskNode call, because that call moves the pen on to the
  // place of the next circle.
  auto firstThree = [&] {
    std::vector<Centre> c;
    c.push_back({fromOf(0), page.X(), page.Y()});
    DrawTaskNode(page, fromOf(0), true);
    c.push_back({toOf(0), page.X(), page.Y()});
    // Picks the shape by the third task's predecessor. With links A-B and A-C, B ends its row and
    // a diagonal arrow leaves A's recorded position; with A-B and B-C, B gets the flag for a
    // following circle and C continues the row. The test is on the letter B itself, so the second
    // task has to carry that name.
    if (fromOf(1) != 'B') {
      DrawTaskNode(page, toOf(0), false);
      DrawDiagonalArrow(page, c[0].x, c[0].y, 45 * page.XF());
    } else {
      DrawTaskNode(page, toOf(0), true);
    }
    c.push_back({toOf(1), page.X(), page.Y()});
    DrawTaskNode(page, toOf(1), false);
    return c;
  };
  diagramStart(page);
  firstThree();
  Blank(page, 2);
  // Holds one character per predecessor of the fourth task, so its length tells one from two. The
  // count is checked before tasks[3] is read; with fewer than four tasks the string is empty and
  // the single-predecessor wording is used.
  const std::string fourth =
      in.problem->taskCount() >= 4 ? in.problem->tasks[3].predecessors : std::string();
  line(page, 5, "From the fourth row of the table in the problem, we see that Task " + to(2));
  if (fourth.size() < 2)
    line(page, 5, "is preceded by Task " + from(2) + ".  Thus, we draw ");
  else
    line(page, 5, "is preceded by Tasks " + from(2) + " and " + from(3) + ".  Thus, we draw ");
  diagramStart(page);
  // The same three circles are drawn again lower on the page, so their positions have to be taken
  // from this second drawing; those of the first belong to another height.
  const std::vector<Centre> c = firstThree();
  // The fourth circle is placed relative to the second one, 80 units right and 65 down, with each
  // direction stretched by its own factor so the figure keeps its proportions when the window is
  // scaled.
  const double x4 = c[1].x + 80 * page.XF(), y4 = c[1].y + 65 * page.YF();
  std::vector<char> sources{fromOf(2)};
  if (fourth.size() >= 2) sources.push_back(fromOf(3));
  // Draws one arrow for each predecessor found among the three circles. The test for A, B or C
  // matters when links are missing: a blank source would otherwise match a blank circle and draw a
  // stray arrow.
  for (char s : sources)
    for (const Centre& k : c)
      if (k.letter == s && (s == 'A' || s == 'B' || s == 'C'))
        DrawTaskArrow(page, k.x, k.y, x4, y4);
  // The pen is put back on the arrows' end point, since drawing the circles and arrows has moved
  // it elsewhere.
  page.MoveTo(x4, y4);
  DrawTaskNode(page, toOf(2), false);
  Blank(page, 2);
}

// The management goal decides the content: 1 means the cycle time follows from operating time and
// demand, while the other goals take it from the longest task, with separate wording for 0. Any
// hint number other than 1 gives the second hint.
void cycleTimeHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  const BalancingProblem& p = *in.problem;
  const double cycle = CycleTimeOf(p);
  Heading(page, n == 1 ? "Hint 1 - Cycle Time" : "Hint 2 - Cycle Time");
  // Shows the result of CycleTimeOf as the longest task's length, which is true only when the goal
  // is not 1, so only those branches may call it. It leaves the line open, because one branch adds
  // a full stop and the other does not.
  const auto longest = [&] {
    ColPart(page, 5, "The length of the longest elemental task is ");
    page.Underline(true);
    part(page, NumberText(cycle), kLightBlue);
    page.Underline(false);
  };
  if (n == 1) {
    if (p.managementGoal == 1) {
      Blank(page);
      page.Font("MS Sans Serif", 12 * page.FF(), true);
      Ink(page, kLightBlue);
      ColPart(page, 15, "Cycle Time   =    ");
      DrawFraction(page, "OT", "D", kLightBlue);
      page.EndLine();
      Body(page);
      Blank(page);
      line(page, 5, "where");
      line(page, 10, "OT  = the amount of time the assembly line will operate per day, and");
      line(page, 10, "D     = the desired level of output.");
    } else if (p.managementGoal == 0) {
      longest();
      page.EndLine();
    } else {
      line(page, 5, "Each workstation must be given at least the time that the longest");
      line(page, 5, "elemental task takes.  A cycle time shorter than that would backlog");
      line(page, 5, "the workstation that holds the longest task, and the line would not");
      line(page, 5, "keep up.");
      Blank(page);
      longest();
      part(page, ".");
      page.EndLine();
    }
    return;
  }
  if (p.managementGoal == 1) {
    line(page, 5, "In the problem,");
    Blank(page);
    ColPart(page, 5, "Operating time per day is ");
    part(page, NumberText(p.operatingMinutes), kLightBlue);
    part(page, " minutes.");
    page.EndLine();
    ColPart(page, 5, "Demand per day is ");
    part(page, NumberText(p.demandPerDay), kLightBlue);
    part(page, " units.");
    page.EndLine();
  } else if (p.managementGoal == 0) {
    line(page, 5, "The minimum time that must be allowed for each workstation is the");
    line(page, 5, "time of the longest elemental task.  With less time the workstation");
    line(page, 5, "that holds the longest task could not finish it, and the assembly");
    line(page, 5, "line would become backlogged.");
  } else {
    line(page, 5, "A maximum level of output can be achieved by assigning each task to");
    line(page, 5, "a seperate workstation, however this strategy is usually inefficient.");
  }
}

// For goal 1 the second hint only lists the givens. For other goals there is no given demand, so
// the student is shown how to get one first.
void minStationsHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  const BalancingProblem& p = *in.problem;
  if (n == 1) {
    Heading(page, "Hint 1 - Minimum number of workstations");
    Blank(page);
    PrintMinStationsFormula(page);
    Body(page);
    line(page, 5, "where");
    line(page, 10, "D    = the desired output rate,");
    page.Tab(10);
    PrintSumOf(page, "t   = sum of task times (the time required to produce an entire unit), and");
    page.EndLine();
    line(page, 10, "OT = the amount of time the assembly line will operate per day.");
    Blank(page);
    return;
  }
  Heading(page, "Hint 2 - Minimum number of workstations");
  Blank(page);
  // With an operating time of 480 and a cycle time of 8, the fraction shown is 480 over 8, which
  // makes 60 units. Used as the demand with task times summing to 30, the formula gives 60 x 30 /
  // 480 = 3.75, the same as 30 / 8.
  if (p.managementGoal != 1) {
    line(page, 5, "The maximum level of output can be calculated from the cycle time and ");
    line(page, 5, "and the operating time per day for the assembly line. ");
    Blank(page);
    page.Font("MS Sans Serif", 12 * page.FF(), true);
    Ink(page, kLightBlue);
    ColPart(page, 5, "Maximum level of output  = ");
    DrawFraction(page, "OT", "CT", kLightBlue);
    page.Print("  =  ");
    // A cycle time of 0 in the inputs is replaced by the one computed from the problem, so the
    // fraction is not shown with that zero below the line.
    DrawFraction(page, NumberText(p.operatingMinutes),
                 NumberText(in.cycleTime != 0 ? in.cycleTime : CycleTimeOf(p)), kLightBlue);
    page.EndLine();
    Blank(page);
    Body(page);
    Blank(page);
    line(page, 5, "Now, use this as the demand in the formula for minimum number of");
    line(page, 5, "workstations given in HINT 1.");
    return;
  }
  line(page, 5, "In the problem,");
  Blank(page);
  // Prints one given on its own line, with only the number in light blue. Unlike part, it ends the
  // line itself.
  const auto value = [&](const std::string& before, double v, const std::string& after) {
    ColPart(page, 5, before);
    part(page, NumberText(v), kLightBlue);
    part(page, after);
    page.EndLine();
  };
  value("Operating time per day is ", p.operatingMinutes, " minutes.");
  value("Demand per day is ", p.demandPerDay, " units.");
  value("Sum of task times is ", p.totalTaskTime, " minutes.");
}

void groupingHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  const BalancingProblem& p = *in.problem;
  const double cycle = in.cycleTime;
  if (n == 1) {
    Heading(page, "Hint 1 - Task Groupings");
    ColPart(page, 5, "The cycle time, ");
    part(page, NumberText(cycle), kLightBlue);
    part(page, " minutes, represents a maximum limit on the sum of the");
    page.EndLine();
    line(page, 5, "task times that can be assigned to any workstation.");
    return;
  }
  // The first group from the top of the table, precedence aside.
  std::string group;
  // Fills the group in table order and stops at the first task that does not fit; later, shorter
  // tasks are not tried. With a cycle time of 8 and task times 4, 3, 5, 1 it takes 4 and 3, then
  // stops at 7 because 7 + 5 exceeds 8, although the last task would fit.
  int time = 0;
  for (const BalancingTask& t : p.tasks) {
    if (time + t.time > cycle) break;
    group.push_back(t.name);
    time += t.time;
  }
  Heading(page, "Hint 2 - Task Groupings");
  Blank(page);
  line(page, 5, "Begin with the tasks which have no preceding tasks.");
  Blank(page);
  if (group.size() <= 1) {
    ColPart(page, 5,
            "Assign the first task, task " + group + " to a workstation. The station time, ");
  } else {
    ColPart(page, 5, "Start assigning the tasks from the top of the table.  Tasks ");
    // Joins the names as a sentence does: the next to last is followed by "and", the last by a
    // space, the others by a comma. A, B, C becomes "A,B and C ", and two tasks become "A and B ".
    // This branch has at least two names.
    for (std::size_t i = 0; i < group.size(); ++i)
      page.Print(letter(group[i]) + (i + 2 == group.size()   ? " and "
                                     : i + 1 == group.size() ? " "
                                                             : ","));
    page.Print("can be ");
    page.EndLine();
    ColPart(page, 5, "assigned to one workstation as the sum of their task times, ");
  }
  part(page, std::to_string(time), kLightBlue);
  part(page, ",");
  page.EndLine();
  // The whole-number station time is compared exactly with a cycle time that may have decimals. A
  // group of 7 under a cycle time of 7.5 therefore takes the other branch, which invites the
  // student to try another task.
  if (time == cycle) {
    ColPart(page, 5, "equals ");
    page.Print("the cycle time " + NumberText(cycle) + ".  ");
    page.EndLine();
  } else {
    line(page, 5,
         "is less than " + NumberText(cycle) +
             " (cycle time).  Try assigning another task with out violating ");
    line(page, 5, "the precedence relationships and check that the sum of the task times does");
    line(page, 5, "not exceed the cycle time.");
  }
}

// Works the formula through for the first station only, with the cycle time from the inputs as it
// stands, whereas PrintSolution rounds its own. A cycle time of 8 and a station time of 7 print "=
// 8 - 7" and "= 1".
void idleTimeHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  if (n == 1) {
    Heading(page, "Hint 1 - Idle time ");
    line(page, 5, "You can calculate the idle time using the formula");
    Blank(page);
    page.Font("MS Sans Serif", 9.75 * page.FF(), true);
    Ink(page, kLightBlue);
    Col(page, 10, "Idle time per station = Actual cycle time - Station time");
    Body(page);
    return;
  }
  Heading(page, "Hint 2 - Idle time");
  // Falls back to a default StationRect when there is no drawing or it holds no stations, so the
  // lines below can use its fields without checking again.
  const StationRect first =
      in.drawing && !in.drawing->stations.empty() ? in.drawing->stations[0] : StationRect{};
  ColPart(page, 5, "For the problem given, the actual cycle time is ");
  part(page, NumberText(in.cycleTime), kLightBlue);
  part(page, ".");
  page.EndLine();
  Blank(page);
  line(page, 5, "The idle time for STATION 1 with Task(s)  " + first.tasks + "  is ");
  Blank(page);
  line(page, 10, "= Actual cycle time  -  Station time");
  // Set once for the two lines that follow, because line does not choose an ink; black must be
  // restored afterwards.
  Ink(page, kLightBlue);
  line(page, 10, "= " + NumberText(in.cycleTime) + " - " + std::to_string(first.time));
  line(page, 10, "= " + NumberText(in.cycleTime - first.time));
  Ink(page, kBlack);
}

// The second hint gives the three numbers but not the result. The total idle time comes ready-made
// from the inputs, while the solution for this step adds it up from the drawing.
void idlePercentHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  if (n == 1) {
    Heading(page, "Hint 1 - Percentage of idle time");
    line(page, 5, "The percentage of idle time is the total idle time per cycle of all the");
    line(page, 5, "stations divided by the total operating time of all the workstations");
    line(page, 5, "per cycle.");
    Blank(page);
    page.Font("MS Sans Serif", 12 * page.FF());
    Ink(page, kLightBlue);
    ColPart(page, 5, "Idle time efficiency = ");
    // Reduced after the label is printed, so the long wording of the fraction is smaller than the
    // label in front of it; Body later brings back the usual font.
    page.FontSize(9.75 * page.FF());
    DrawFraction(page, "Total idle time per cycle x 100",
                 "Actual number of workstations x Cycle time", kLightBlue);
    page.EndLine();
    Body(page);
    return;
  }
  Heading(page, "Hint 2 - Percentage of idle time");
  line(page, 5, "For the problem given, ");
  Blank(page);
  const auto value = [&](const std::string& before, const std::string& v) {
    ColPart(page, 5, before);
    part(page, v, kLightBlue);
    part(page, ".");
    page.EndLine();
  };
  value("Total idle time per cycle is ", std::to_string(in.totalIdle));
  value("Actual number of workstations is ",
        std::to_string(in.drawing ? in.drawing->stations.size() : 0));
  value("Actual cycle time is ", NumberText(in.cycleTime));
  Blank(page);
  line(page, 5, "Now, use the formula given in HINT 1 to calculate percentage of idle time.");
}

// The only hint for step 7. It prints the idle percentage from the inputs and leaves the
// subtraction to the student.
void efficiencyHint(shell::PageSurface& page, const TutorInputs& in) {
  Heading(page, "Hint 1 - Percentage of efficiency");
  Blank(page);
  line(page, 5, "Efficiency in percentage is  ");
  page.Font("MS Sans Serif", 9.75 * page.FF(), true);
  Ink(page, kLightBlue);
  Col(page, 15, "100 - % of idle time.");
  Body(page);
  Blank(page);
  ColPart(page, 5, "In the problem given, idle time percentage is ");
  part(page, NumberText(in.idlePercent), kLightBlue);
  part(page, ".");
  page.EndLine();
}

// ---------------------------------------------------------------- explanations

constexpr int kTab = 8;

// Prints a full line at the explanations' common tab and always goes back to black, so a coloured
// line does not tint the next one.
void say(shell::PageSurface& page, const std::string& text, int colour = kBlack) {
  Ink(page, colour);
  Col(page, kTab, text);
  Ink(page, kBlack);
}

// Used where one line mixes colours. Each colour is a palette index, turned into a form colour and
// stored in its own run, so the ink needs no switching or resetting here.
void sayParts(shell::PageSurface& page, std::initializer_list<std::pair<std::string, int>> pieces) {
  // The pieces in their palette colours, as one line at the tab.
  shell::TextRuns runs;
  for (const auto& [text, colour] : pieces)
    runs.push_back(shell::Run(text, forms::fromQColor(shell::PaletteColor(colour))));
  page.Tab(kTab);
  shell::PrintRuns(page, runs);
  page.EndLine();
}

// Explains the diagram's first reported fault, by error code; an unknown code adds nothing. It
// reads the drawing without a null check, relying on PrintExplanation to have returned early when
// there is none.
void explainStep1(shell::PageSurface& page, const TutorInputs& in) {
  const int tasks = in.problem->taskCount();
  const std::size_t expected = ExpectedLinks(*in.problem).size();
  switch (in.errorCode) {
    case 10:
      sayParts(page, {{"Your diagram contains ", kBlack},
                      {std::to_string(in.drawing->nodes.size()), kLightRed},
                      {" task(s). The assembly line ", kBlack}});
      sayParts(page, {{"described here in the problem has ", kBlack},
                      {std::to_string(tasks), kLightRed},
                      {" tasks.", kBlack}});
      break;
    case 12:
      say(page, "Your diagram does not contain any links between tasks. ");
      break;
    case 13:
      say(page, "The number of precedence relations your diagram ");
      sayParts(page, {{"contains is ", kBlack},
                      {std::to_string(in.drawing->links.size()) + ".", kLightRed},
                      {" The problem described here contains ", kBlack},
                      {std::to_string(expected), kLightRed},
                      {".", kBlack}});
      break;
    // Each wrong link must be a string of at least two characters, the task it leaves and the task
    // it enters: "AC" is printed as "A to C". The count picks singular or plural wording.
    case 14: {
      const std::size_t count = in.wrongLinks.size();
      say(page, "The precedence relationships you depicted are wrong.");
      sayParts(page, {{std::string("There ") + (count == 1 ? "is " : "are "), kBlack},
                      {std::to_string(count), kLightRed},
                      {count == 1 ? " link that is not asked in the problem."
                                  : " links that are not asked in the problem.",
                       kBlack}});
      Blank(page);
      say(page, "Following are the details:");
      for (const std::string& l : in.wrongLinks)
        say(page, letter(l[0]) + " to " + letter(l[1]), kLightRed);
      break;
    }
    default:
      break;
  }
}

void explainStep2(shell::PageSurface& page, const TutorInputs& in) {
  // Quotes the student's own text, not a parsed number, and has no closing full stop because the
  // cases below continue the sentence in different ways.
  const std::string given = "The Cycle time which you have given is " + in.typed;
  // The two shared endings describe opposite errors: backlog goes with a cycle time that is too
  // short, inefficient with one that is too long. Code 25 reports only the possible miscalculation
  // and uses neither.
  const auto backlog = [&] {
    say(page, "If this cycle time were implemented, the assembly line would", kLightRed);
    say(page, "become backlogged.", kLightRed);
  };
  const auto inefficient = [&] {
    say(page, "If this cycle time were implemented, the assembly line would ", kLightRed);
    say(page, "be very inefficient.", kLightRed);
  };
  const auto mistake = [&] {
    Blank(page);
    say(page, given + ".");
    say(page, "You might have made an error in the calculation of Cycle time.");
  };
  switch (in.errorCode) {
    case 22: {
      // The lookup takes a whole number, so the cycle time loses any decimals first. A zero
      // character coming back means no task name, and then only the full stop is printed.
      const char longest = in.problem->firstTaskOfTime(static_cast<int>(in.cycleTime));
      say(page, given + ". This is less than ");
      sayParts(page, {{"the time required to complete the longest elemental task ", kBlack},
                      {(longest ? letter(longest) : std::string()) + ".", kLightRed}});
      backlog();
      break;
    }
    case 23:
      say(page, given + ". ");
      say(page, "You might have made an error in the calculation of Cycle time.");
      inefficient();
      break;
    case 25:
      mistake();
      break;
    case 27:
      mistake();
      Blank(page);
      backlog();
      break;
    case 26:
      mistake();
      Blank(page);
      inefficient();
      break;
    case 24:
      say(page, given + ". Cycle time ");
      say(page, "cannot be ZERO. ");
      break;
    case 21:
      say(page, given + ".  You might ");
      say(page, "have mistaken one of the parameters while calculating the ");
      say(page, "cycle time or forgotten to convert the operating time to ");
      say(page, "minutes prior to calculating the cycle time.");
      break;
    default:
      break;
  }
}

// Code 1 is the general case, with the likely causes; the others name a definite rule that the
// answer broke. The upper limit in code 31 is the task count, since each station holds at least
// one task.
void explainStep3(shell::PageSurface& page, const TutorInputs& in) {
  switch (in.errorCode) {
    case 1:
      say(page, "The specific nature of your error could not be determined.");
      say(page, "You might have forgotten to convert operating time to ");
      say(page, "minutes or might have made a calculation mistake.");
      break;
    case 32:
      say(page, "Minimum number of stations cannot be in decimals. You");
      say(page, "have to round the value to the next positive integer.");
      break;
    case 31:
      say(page, "The minimum number of stations you have given is " + in.typed + ".");
      say(page, "The minimum number of stations cannot exceed the number");
      say(page, "of tasks, which is " + std::to_string(in.problem->taskCount()) +
                    ", for the given problem.");
      break;
    case 33:
      say(page, "Minimum number of stations cannot be ZERO.");
      break;
    default:
      break;
  }
}

void explainStep4(shell::PageSurface& page, const TutorInputs& in) {
  switch (in.errorCode) {
    case 42: {
      const std::size_t count = in.unassigned.size();
      const bool one = count == 1;
      sayParts(page, {{std::string("There ") + (one ? "is " : "are "), kBlack},
                      {std::to_string(count), kLightRed},
                      {std::string(one ? " task " : " tasks ") + "that " + (one ? "is " : "are ") +
                           "not assigned to any workstation.",
                       kBlack}});
      Blank(page);
      for (char t : in.unassigned) say(page, "Task " + letter(t), kLightRed);
      break;
    }
    // Lists only the stations strictly over the cycle time; one that exactly equals it is full but
    // allowed. Station indexes start at 0 and are printed from 1.
    case 41:
      say(page, "The station time of one or more of the stations exceeds the ");
      sayParts(page, {{"Cycle time ", kBlack}, {NumberText(in.cycleTime), kLightRed}});
      Blank(page);
      for (std::size_t i = 0; i < in.stationTimes.size(); ++i)
        if (in.stationTimes[i] > in.cycleTime)
          say(page,
              "Station " + std::to_string(i + 1) + "  :    " + std::to_string(in.stationTimes[i]),
              kBlue);
      break;
    // The offending station is held as a zero-based index, so 0 is shown as "Stn:1".
    case 40:
      say(page, "You have violated the precedence relations given in the ");
      sayParts(page, {{"problem.  The station with the label ", kBlack},
                      {"Stn:" + std::to_string(in.orderStation + 1), kLightRed},
                      {", with the tasks, ", kBlack}});
      sayParts(page, {{in.orderStationTasks, kBlue}, {" has violated the precedence.", kBlack}});
      break;
    case 43:
      say(page, "Number of workstations you specified is less than the ");
      sayParts(page, {{"minimum number of workstations ", kBlack},
                      {std::to_string(in.minStations), kLightRed},
                      {".", kBlack}});
      break;
    default:
      break;
  }
}

// Has text for a single error code; any other leaves the page as PrintExplanation prepared it.
void explainStep5(shell::PageSurface& page, const TutorInputs& in) {
  if (in.errorCode != 51) return;
  Blank(page);
  say(page, "The idle time(s) you entered for the following ");
  say(page, in.wrongIdleStations.size() == 1 ? "station is wrong." : "stations are wrong.");
  Blank(page);
  // These numbers are printed without adding 1, so they must already count from 1, unlike
  // orderStation in step 4.
  for (int s : in.wrongIdleStations) say(page, "STATION " + std::to_string(s), kLightRed);
  Blank(page);
  say(page, "You may have made a calculation mistake or used");
  say(page, "an incorrect cycle time.");
}

void explainStep6(shell::PageSurface& page, const TutorInputs& in) {
  // The opening sentence shared by the two codes that quote the student's entry; code 60 gives a
  // checklist of usual mistakes without quoting it.
  const auto entered = [&] {
    sayParts(page, {{"The percentage of idle time you have entered is ", kBlack},
                    {in.typed, kLightBlue},
                    {".", kBlack}});
  };
  switch (in.errorCode) {
    case 61:
      entered();
      say(page, "Idle time percentage cannot be 100 or more than 100.");
      Blank(page);
      break;
    case 62:
      entered();
      say(page, "You might have committed a mistake while rounding.");
      Blank(page);
      break;
    case 60:
      say(page, "The specific nature of your error couldn't be determined.");
      Blank(page);
      say(page, "The following list of common errors might prove useful.");
      Blank(page);
      say(page, " 1. Idle times for stations are not summed.", kBlue);
      say(page, " 2. Actual Cycle time is not used.", kBlue);
      say(page, " 3. Number of stations is not multiplied by actual cycle time. ", kBlue);
      say(page, " 4. Answer is not calculated as a PERCENTAGE.", kBlue);
      break;
    default:
      break;
  }
}

// Error codes are read per step: 60 also appears in step 6, with different text, so a code means
// nothing without the step number.
void explainStep7(shell::PageSurface& page, const TutorInputs& in) {
  switch (in.errorCode) {
    case 60:
      say(page, "The formula you used or a calculation you made is wrong.");
      Blank(page);
      say(page, "Efficiency of the Line = 100 - Idle Time Percentage", kLightRed);
      break;
    case 71:
      say(page, "Percentage of efficiency cannot be ZERO.");
      break;
    case 72:
      say(page, "The percentage of efficiency of the assembly line you ");
      sayParts(page, {{"have entered is ", kBlack}, {in.typed, kLightBlue}, {".", kBlack}});
      say(page, "Efficiency of an assembly line cannot be more than 100.");
      Blank(page);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- solutions

void solutionHeading(shell::PageSurface& page, const std::string& text, int colour) {
  // Heading finishes by setting the regular body font, so bold has to be switched on again after
  // it for the solution text.
  Heading(page, text, colour, 7);
  Body(page, true);
}

// One line of a worked formula: "=  " at x and a fraction in italic light
// blue, then three blank lines; the next line's "=  " stands under it.
void fractionLine(shell::PageSurface& page, double x, const std::string& numerator,
                  const std::string& denominator) {
  page.X(x);
  page.Print("=  ");
  page.Italic(true);
  DrawFraction(page, numerator, denominator, kLightBlue);
  page.Italic(false);
  Blank(page, 3);
}

// A design length in twips in this screen's pixels, stretched by the factor.
double twipsAcross(const shell::PageSurface& page, double twips) {
  // Divides by the screen's twips per pixel before stretching. At 15 twips per pixel and a factor
  // of 1, 850 twips come to about 56.7 pixels.
  return twips / platform::gui::screenMetrics().twipsPerPixelX * page.XF();
}
// Kept apart from twipsAcross because the screen density and the stretch factor may differ between
// the two directions.
double twipsDown(const shell::PageSurface& page, double twips) {
  return twips / platform::gui::screenMetrics().twipsPerPixelY * page.YF();
}

void result(shell::PageSurface& page, int column, const std::string& before,
            const std::string& value, const std::string& after = "") {
  ColPart(page, column, before);
  part(page, value, kLightRed);
  part(page, after);
  page.EndLine();
}

}  // namespace

// Whole values print without decimals, so 8.0 gives "8"; the 1e15 limit keeps the cast to long
// long in range and sends infinity to the other path. Other values are narrowed to float first,
// which drops the noise of double arithmetic: 0.1 + 0.2 comes out as 0.3.
std::string NumberText(double value) {
  if (std::nearbyint(value) == value && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  return forms::ShortestText(static_cast<float>(value));
}

void PrintHint(shell::PageSurface& page, const TutorInputs& in, int n) {
  if (in.problem == nullptr) return;
  Body(page);
  switch (in.step) {
    case 1:
      precedenceHint(page, in, n);
      break;
    case 2:
      cycleTimeHint(page, in, n);
      break;
    case 3:
      minStationsHint(page, in, n);
      break;
    case 4:
      groupingHint(page, in, n);
      break;
    case 5:
      idleTimeHint(page, in, n);
      break;
    case 6:
      idlePercentHint(page, in, n);
      break;
    case 7:
      // Step 7 has one hint only; asking for another prints nothing.
      if (n == 1) efficiencyHint(page, in);
      break;
    default:
      break;
  }
}

void PrintExplanation(shell::PageSurface& page, const TutorInputs& in) {
  // The drawing is required for every step, not just for the diagram, so without it no explanation
  // appears at all. PrintSolution is less strict and checks the drawing where it uses it.
  if (in.problem == nullptr || in.drawing == nullptr) return;
  Body(page);
  Blank(page);
  switch (in.step) {
    case 1:
      explainStep1(page, in);
      break;
    case 2:
      explainStep2(page, in);
      break;
    case 3:
      explainStep3(page, in);
      break;
    case 4:
      explainStep4(page, in);
      break;
    case 5:
      explainStep5(page, in);
      break;
    case 6:
      explainStep6(page, in);
      break;
    case 7:
      explainStep7(page, in);
      break;
    default:
      break;
  }
}

void PrintSolution(shell::PageSurface& page, const TutorInputs& in) {
  if (in.problem == nullptr) return;
  const BalancingProblem& p = *in.problem;
  Body(page, true);
  // Taken from the problem, not from the cycle time in the inputs, and rounded to a whole number
  // that steps 2, 3, 5 and 6 all use. In the default rounding mode halves go to the even
  // neighbour: 4.5 becomes 4 and 5.5 becomes 6.
  const double cycle = std::nearbyint(CycleTimeOf(p));
  switch (in.step) {
    // Prints only the underlined title for this step; the chart itself is not drawn here.
    case 1:
      Blank(page);
      page.Underline(true);
      Col(page, 8, "Precedence chart");
      page.Underline(false);
      break;
    case 2:
      if (p.managementGoal == 1) {
        Blank(page, 3);
        ColPart(page, 5, "Cycle Time   ");
        // Read after the label is printed, so every following "=" can be placed under the first
        // one whatever the width of the label's font.
        const double x = page.X();
        fractionLine(page, x, "Operating Time Per Day (in Min)", "Demand Per Day (in Units)");
        fractionLine(page, x, "OT", "D");
        fractionLine(page, x, NumberText(p.operatingMinutes), NumberText(p.demandPerDay));
        page.X(x);
        page.Print("=  ");
        part(page, NumberText(cycle) + " min", kLightRed);
        page.EndLine();
      } else {
        solutionHeading(page, "Cycle Time", kLightBlue);
        Blank(page);
        // Both wordings end in the same number, the rounded cycle time; only the reason given for
        // using the longest task differs.
        if (p.managementGoal == 2) {
          Col(page, 8, "Management's goal is to achieve the maximum possible level");
          Col(page, 8, "of output.  Assigning one task to each workstation would give");
          Col(page, 8, "it, but inefficiently; so the cycle time must be as short as");
          Col(page, 8, "the line allows, that is, the cycle time must be");
          result(page, 8, "equal to the length of the longest task, which is, ", NumberText(cycle),
                 ".");
        } else {
          Col(page, 8, "Management's goal is for cycle time to be minimum length ");
          Col(page, 8, "possible.  The minimum possible cycle time is the amount");
          Col(page, 8, "of time required to complete the longest elemental task.");
          result(page, 8, "For the problem given, the minimum possible cycle time is ",
                 NumberText(cycle), ".");
        }
      }
      break;
    case 3: {
      const int min = MinStationsOf(p.totalTaskTime, cycle);
      solutionHeading(page, "Minimum number of workstations", kLightBlue);
      Blank(page, 2);
      // Puts the pen at column 8 so that its x position can be read as the common left edge of the
      // formula lines.
      ColPart(page, 8, " ");
      const double x = page.X();
      fractionLine(page, x, "Demand Per Day x Sum of task times (in min)",
                   "Operating Time Per Day (in min)");
      // The formula in symbols: the summation sign with "t" set as a subscript.
      page.X(x);
      page.Print("=  ");
      page.Italic(true);
      // At font factor 1.05 the last vertical offset of the summation fraction is 5 twips instead
      // of 20; its other measurements stay the same.
      const bool narrow = page.At(1.05f);
      page.Print(" ");
      PrintSumFraction(page, twipsAcross(page, 850), twipsDown(page, 250),
                       twipsDown(page, narrow ? 5 : 20), kBlue);
      page.Italic(false);
      Blank(page);
      fractionLine(page, x, NumberText(p.demandPerDay) + " x " + NumberText(p.totalTaskTime),
                   NumberText(p.operatingMinutes));
      // Divides the task time sum by the cycle time, which equals the formula above it when the
      // cycle time is operating time over demand without rounding: 60 x 30 / 480 = 30 / 8 = 3.75.
      const std::string quotient = forms::Format(p.totalTaskTime / cycle, "##.##");
      page.X(x);
      page.Print("=  ");
      // A trailing point means the quotient has no decimals to show: 24 / 8 gives "3." and is
      // printed in red as the answer. Otherwise, as with 3.75, the quotient stays plain and a
      // further line gives the rounded count, 4. The empty check comes first because back() on an
      // empty string is undefined.
      if (!quotient.empty() && quotient.back() == '.') {
        part(page, quotient, kLightRed);
        page.EndLine();
      } else {
        page.PrintLine(quotient);
        Blank(page);
        page.X(x);
        page.Print("=  ");
        part(page, std::to_string(min), kLightRed);
        page.PrintLine(" (rounded to next integer value)");
      }
      break;
    }
    case 4:
      Blank(page);
      page.Underline(true);
      Col(page, 8, "Task Groupings");
      page.Underline(false);
      break;
    case 5: {
      Blank(page);
      page.Font("MS Sans Serif", 12 * page.FF(), true);
      page.Underline(true);
      Ink(page, kBlue);
      Col(page, 7, "Idle Times For Each Station");
      Body(page, true);
      Blank(page);
      page.Underline(true);
      // One string of headings spaced by hand over the columns 8, 25, 35 and 48 used for the rows;
      // changing either means adjusting the other.
      Col(page, 8, "Station Name     Tasks      Station Time     Idle Time");
      page.Underline(false);
      Blank(page);
      // Without a drawing the table keeps its headings and has no rows.
      if (in.drawing != nullptr)
        for (std::size_t i = 0; i < in.drawing->stations.size(); ++i) {
          const StationRect& s = in.drawing->stations[i];
          ColPart(page, 8, "Station " + std::to_string(i + 1));
          ColPart(page, 25, s.tasks);
          ColPart(page, 35, std::to_string(s.time));
          // With a cycle time of 8, a station time of 7 gives 1. A station over the cycle time
          // would show a negative number.
          Col(page, 48, NumberText(std::nearbyint(cycle - s.time)));
        }
      break;
    }
    case 6: {
      int total = 0;
      const std::size_t count = in.drawing ? in.drawing->stations.size() : 0;
      if (in.drawing != nullptr)
        for (const StationRect& s : in.drawing->stations)
          total += static_cast<int>(std::nearbyint(cycle - s.time));
      // Zero stations give 0 and avoid a division by zero. With three stations, a cycle time of 8
      // and a total idle time of 2, it is 2 / 24 x 100 = 8.33, shown as 8.3%.
      const double percent = count == 0 ? 0 : RoundOneDecimal(total / (cycle * count) * 100);
      Blank(page);
      Col(page, 7, "Percentage of idle time");
      Blank(page, 2);
      ColPart(page, 8, "");
      const double x = page.X();
      fractionLine(page, x, "Total Idle Time Per Cycle x 100",
                   "Actual Number Of Workstations x Actual Cycle Time");
      fractionLine(page, x, std::to_string(total) + " x 100",
                   std::to_string(count) + " x " + NumberText(cycle));
      page.X(x);
      page.Print("=  ");
      part(page, NumberText(percent) + "%", kLightRed);
      page.EndLine();
      break;
    }
    case 7:
      solutionHeading(page, "Efficiency of the Assembly Line", kBlue);
      Blank(page);
      Col(page, 8, " =  100 - Percentage of Idle Time");
      Blank(page);
      Col(page, 8, " =  100 - " + NumberText(in.idlePercent));
      Blank(page);
      // Rounded again after subtracting, so the answer keeps one decimal: an idle percentage of
      // 8.3 gives 91.7%. The percentage comes from the inputs and is not worked out again as in
      // step 6.
      result(page, 8, " =  ", NumberText(RoundOneDecimal(100 - in.idlePercent)) + "%");
      break;
    default:
      break;
  }
  // The solution was printed in bold; this leaves the page in the regular black body font for
  // whatever is printed next.
  Body(page);
}

}  // namespace taskstations::content
