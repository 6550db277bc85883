/*
 * Builds each lecture page as a list of text lines, some carrying a figure, and hands it out by
 * page number. LecturePage runs the maker for the asked page, then adds the caption from the
 * lecture table. The makers read durations and times from two example networks that are built once
 * and shared, so the pages quote the same values. The wording around those values is fixed and
 * names which activity precedes which, so a change to an example updates the numbers but not the
 * sentences. Line order matters, because a figure or table row can depend on a position noted
 * earlier.
 */
#include "tutors/network/pathanalysis/content/lecture.h"

#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/examples.h"
#include "tutors/network/pathanalysis/content/lecture_table.h"

namespace pathanalysis::content {

namespace {

// The example is built on the first call and lives until the program ends. That lets act() return
// a reference into its network and lets the pages share one computed schedule.
const Example& times() {
  static const Example e = TimesExample();
  return e;
}
const Example& paths() {
  static const Example e = CriticalPathExample();
  return e;
}

// The letter must name an activity of the times example, because the result of Find is
// dereferenced directly. Every short accessor below goes through here, and so do the two public
// formula functions, so their callers owe the same.
const network::NetActivity& act(const std::string& letter) { return *Find(times().net, letter); }
std::string str(int v) { return std::to_string(v); }
int es(const char* x) { return act(x).earliestStart; }
int ef(const char* x) { return act(x).earliestFinish; }
int ls(const char* x) { return act(x).latestStart; }
int lf(const char* x) { return act(x).latestFinish; }
int t(const char* x) { return network::DurationOf(act(x)); }

// The default column 15 has to agree with the column given to ruleMore for the following line, or
// the second piece no longer lines up under the first. Rules too long for that column pass 5 in
// both places.
Line rule(const std::string& text, int column = 15) { return Col(column, text, kBlue); }
Line red(const std::string& text, int column = 5) { return Col(column, text, kLightRed); }
Line text(const std::string& s) { return Col(5, s); }
// A rule printed in two pieces, the second indented by the printed width of its prefix.
Line ruleMore(int column, const std::string& prefix, const std::string& s, int colour = kBlue) {
  return L({Indented(column, prefix, s, colour)});
}

// Underline and bold are set on the run itself, so they cover this heading text and nothing else
// on the page.
Line boldUnder(const std::string& s, int colour) {
  PlacedRun r = At(5, s, colour);
  r.underline = true;
  r.bold = true;
  return L({r});
}

// ------------------------------------------------------------------ the critical path

Page page0() {
  Page p;
  auto& l = p.lines;
  l.push_back(Heading("Critical Path", 12));
  l.push_back(text("The critical path is the longest path between the beginning and ending "));
  l.push_back(text("nodes in a network diagram.  All the activities on the critical path are "));
  l.push_back(text("called \"Critical\" activities."));
  l.push_back(Blank());
  l.push_back(Heading("Example", 12));
  l.push_back(text("From the following figure and table, find the "));
  l.push_back(text("critical path."));
  l.push_back(Blank());
  const std::string dashes(30, '-');
  PlacedRun first = At(5, dashes);
  // Slot 5 links this dashed line to the figure: the end of the run is noted there, and the row of
  // activity e places its drawing from the same slot. The two numbers must match, and this line
  // has to come before that row.
  first.keepEnd = 5;
  l.push_back(L({first}));
  l.push_back(L({At(6, "Activity"), At(20, "Expected Time")}));
  l.push_back(Col(5, dashes));
  const network::Network& net = paths().net;
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[static_cast<std::size_t>(i)];
    Line row = L({InFace(At(8, network::ToLower(a.name)), kSerif),
                  InFace(At(23, str(network::DurationOf(a))), kSerif)});
    // The figure hangs on the table row of activity e, which fixes its height beside the table. If
    // the example had no activity of that name, the page would print without its figure.
    if (network::SameName(a.name, "e")) {
      row.drawing = Drawing::CriticalPathExample;
      row.place = DrawPlace::FromSlot;
      row.drawSlot = 5;
      row.drawX = 50;
    }
    l.push_back(row);
  }
  l.push_back(L({InFace(At(5, dashes), kSans)}));
  return p;
}

// Lists each path with its sum and length and finds the longest on the way, so the conclusion
// below the table follows from the same data as the rows. The example must hold at least one path,
// since the entry at the index found is read after the loop.
Page page1() {
  Page p;
  auto& l = p.lines;
  const Example& e = paths();
  l.push_back(Heading("Solution", 12, kBlue, true));
  l.push_back(text("The following table summarizes the paths and their lengths."));
  l.push_back(Blank());
  l.push_back(L({U("Path"), At(20, "Length (days)"), At(42, "Length of Path (days)")}));
  // U takes only a text, so the first header run gets its column here, while the other two come
  // with columns and only need the underline. The indexes follow the order of the runs in the line
  // above.
  l.back().runs[0].column = 5;
  l.back().runs[1].underline = l.back().runs[2].underline = true;
  // This is the index of the longest path so far, not its length. Starting at 0 makes the first
  // path the one to beat.
  int longest = 0;
  for (int i = 0; i < e.paths.count; ++i) {
    const std::string& letters = e.paths.letters[static_cast<std::size_t>(i)];
    const std::string sum = SumText(e.net, letters);
    l.push_back(L({At(5, JoinLetters(letters, " - ")), At(20, sum),
                   At(48, str(static_cast<int>(e.paths.times[static_cast<std::size_t>(i)])))}));
    // The strict comparison keeps the earlier path when two are equally long, so one critical path
    // is named even on a tie. The stored times are compared, not the whole numbers printed in the
    // row.
    if (e.paths.times[static_cast<std::size_t>(i)] >
        e.paths.times[static_cast<std::size_t>(longest)])
      longest = i;
  }
  const std::string& critical = e.paths.letters[static_cast<std::size_t>(longest)];
  l.push_back(Blank());
  // The letters come from the path table but the number of days comes from the schedule's project
  // length. The sentence is right because the longest path and the project length are the same
  // quantity, reached in two ways.
  l.push_back(
      L({At(5, "From the table, the longest path can be deduced as "),
         T(JoinLetters(critical, "-"), kLightRed), T(" (" + str(e.projectLength) + " days).")}));
  l.push_back(Blank());
  l.push_back(Heading("Length of the Critical Path", 12, kBlue, true));
  l.push_back(
      text("The length of the critical path is the sum of the times of the activities on the"));
  l.push_back(text("critical path:  " + SumText(e.net, critical) + " days."));
  return p;
}

// ------------------------------------------------------------------ ES and EF

Page page2() {
  // A sentence here runs over several text() calls, each of which is one line of the page.
  // Rewording one means choosing the line breaks again by hand.
  Page p;
  auto& l = p.lines;
  l.push_back(Heading("Computing Earliest Start Times", 10));
  l.push_back(Blank());
  l.push_back(text("A contractor who plans a project wants to know when each activity can begin,"));
  l.push_back(text("so that the crews, machines and materials it needs are ready on that day and"));
  l.push_back(text("no earlier.  Each activity has a window of time in which it can take place:"));
  l.push_back(
      text("the window opens at its Earliest Start (ES) and closes at its Latest Start (LS)."));
  l.push_back(Blank());
  l.push_back(
      text("An activity cannot begin before every activity that leads to it has finished,"));
  l.push_back(
      text("so its earliest start is the length of the longest path from the beginning of"));
  l.push_back(
      text("the network to the activity.  Its Earliest Finish (EF) follows from the start"));
  l.push_back(text("and its duration."));
  return p;
}

Page page3() {
  Page p;
  auto& l = p.lines;
  l.push_back(
      text("We will develop a method for finding the longest path in the following example."));
  l.push_back(Blank());
  l.push_back(Heading("Calculating Earliest Finish", 12));
  l.push_back(text("EF(activity) = ES(activity) + t,  where t  = duration of the activity"));
  l.push_back(Blank());
  l.push_back(Heading("An Example", 12));
  l.push_back(text("Consider a project with the activities of the table,"));
  // The figure is attached to a line that also prints text, so it moves with that line if lines
  // are added above it. The drawY of 10 shifts it relative to its default place.
  Line anchor = text("described by the network diagram below,");
  anchor.drawing = Drawing::TimesForward;
  anchor.drawY = 10;
  l.push_back(anchor);
  l.push_back(Blank());
  l.push_back(L({At(5, "Activity"), At(15, "Duration")}));
  // Only the four real activities get a row. The dummy that joins d to c appears in the figure but
  // has no duration worth listing.
  for (const char* x : {"a", "b", "c", "d"}) l.push_back(L({At(7, x), At(17, str(t(x)))}));
  return p;
}

Page page4() {
  Page p;
  auto& l = p.lines;
  l.push_back(
      rule("Rule #1  Calculate the earliest start for an activity before calculating the earliest "
           "finish."));
  l.push_back(rule("Rule #2  Start working from the beginning of the graph."));
  l.push_back(Blank());
  l.push_back(red("Activity a:  What is the earliest start of activity \"a\"?"));
  // The value comes from the schedule although Rule #3 already fixes it: activity a has no
  // predecessor, so 0 is printed. The formula at the foot of the page then gives 0 + 3 = 3.
  l.push_back(text("Activity a originates at the beginning of the graph, so by Rule #3 ES(a) = " +
                   str(es("a")) + "."));
  l.push_back(rule(
      "Rule #3  If an activity originates at the beginning of the graph, implying the activity"));
  // The prefix repeats the opening of the line above, including its two blanks, because its
  // printed width sets the indent. If the rule's number or spacing changes there, it must change
  // here too.
  l.push_back(ruleMore(15, "Rule #3  ", "has no precedents, then ES = 0."));
  l.push_back(Blank());
  l.push_back(text(EarliestFinishFormula("a")));
  return p;
}

Page page5() {
  Page p;
  auto& l = p.lines;
  // The figure has a line of its own, and the six blank lines after it keep the text clear of it.
  // A taller figure or another offset needs the number of blanks adjusted as well.
  l.push_back(DrawingAt(Drawing::TimesForward, DrawPlace::Fixed, 150, -30, true));
  for (int i = 0; i < 6; ++i) l.push_back(Blank());
  l.push_back(red("Activity b:  What is the earliest start of activity \"b\"?"));
  l.push_back(
      text("Activity b can start as soon as activity a, its only predecessor, has finished."));
  l.push_back(text("Thus, ES(b) = EF(a)."));
  l.push_back(rule("Rule #4   ES(activity) = EF(predecessor)"));
  l.push_back(text("ES(b) = EF(a) = " + str(ef("a"))));
  l.push_back(text(EarliestFinishFormula("b") + "."));
  l.push_back(Blank());
  l.push_back(red("Activity d:  What is the earliest start of activity \"d\"?"));
  // The sentence says EF(a) but prints the start of d. Both are 3, because a is the only
  // predecessor of d and Rule #4 makes the two equal.
  l.push_back(text("ES(d) = EF(a) = " + str(es("d")) + " "));
  l.push_back(text(EarliestFinishFormula("d") + "."));
  return p;
}

Page page6() {
  Page p;
  auto& l = p.lines;
  l.push_back(DrawingAt(Drawing::TimesForward, DrawPlace::Fixed, 150, -30, true));
  for (int i = 0; i < 6; ++i) l.push_back(Blank());
  l.push_back(red("Activity c:  What is the earliest start of activity \"c\"?"));
  l.push_back(
      text("Activity c has two predecessors, b and d (through the dummy), and cannot start"));
  l.push_back(text("before both have finished."));
  // The two finishes are printed from the schedule and so is the result; the maximum is not taken
  // here. It comes out right because the schedule sets the start of c to the later finish,
  // reaching d's through the dummy.
  l.push_back(text("ES(c) = max { EF(b), EF(d) } = max { " + str(ef("b")) + ", " + str(ef("d")) +
                   " } = " + str(es("c")) + " (the length of the longest path to \"c\")"));
  // The text names d as the predecessor that decides the start of c. The printed sum therefore
  // holds only while d finishes no earlier than b in the example; otherwise the words would have
  // to name b.
  l.push_back(
      text("EF(c) = EF(d) + t(c) = " + str(ef("d")) + " + " + str(t("c")) + " = " + str(ef("c"))));
  l.push_back(Blank());
  // This rule starts at column 5 instead of the usual 15 to leave room for its long text, and both
  // continuation lines pass 5 for the same reason.
  l.push_back(
      rule("Rule #5  If an activity has n predecessors, then choose the maximum of the earliest "
           "finish among ",
           5));
  l.push_back(ruleMore(5, "Rule #5  ", "all predecessors.  "));
  l.push_back(ruleMore(
      5, "Rule #5  ",
      "ES(activity) = max { EF(predecessor(1)), EF(predecessor(2)),...,EF(predecessor(n)) }"));
  l.push_back(Blank());
  l.push_back(L({At(5, "Note", kLightRed), T(":  The ES of an activity cannot be found until the "
                                             "EF of all its predecessors is known.")}));
  return p;
}

Page page7() {
  Page p;
  auto& l = p.lines;
  l.push_back(Heading("Summary of Rules for calculating Earliest Start", 10, kLightRed));
  l.push_back(Blank());
  l.push_back(text(
      "1.  Calculate the Earliest Start for an activity before calculating the Earliest Finish."));
  l.push_back(Blank());
  l.push_back(text("2.  Start working from the beginning of the graph."));
  l.push_back(Blank());
  l.push_back(text("3.  If the activity originates at the beginning of the graph, then ES =0."));
  l.push_back(Blank());
  l.push_back(
      text("4.  If the activity has only one predecessor on the graph, then ES(activity) = "
           "EF(predecessor)."));
  l.push_back(Blank());
  l.push_back(
      text("5.  If an activity has n predecessors, then choose the maximum of the earliest finish "
           "among all"));
  // The black colour has to be given, because ruleMore prints in blue unless told otherwise and
  // these pieces continue a black line.
  l.push_back(ruleMore(5, "5.  ", "predecessors.  ", kBlack));
  l.push_back(ruleMore(
      5, "5.  ",
      "ES(activity) = max { EF(predecessor(1)), EF(predecessor(2)),...,EF(predecessor(n)) }",
      kBlack));
  l.push_back(Blank());
  l.push_back(red("Note:  The ES of an activity needs the EF of all its predecessors first."));
  l.push_back(Blank());
  l.push_back(boldUnder("Only one rule for calculating Earliest Finish", kLightRed));
  l.push_back(
      text("EF(activity) = ES(activity) + t,  where \"t\" is the duration of the activity."));
  return p;
}

// ------------------------------------------------------------------ LS and LF

Page page8() {
  Page p;
  auto& l = p.lines;
  l.push_back(Heading("Latest Start and Latest Finish", 10));
  l.push_back(Blank());
  l.push_back(
      text("The window of time of an activity must close at its Latest Start (LS): an activity"));
  l.push_back(
      text("that starts later than that delays the whole project, which then cannot finish on"));
  l.push_back(text("time.  Its Latest Finish (LF) is the latest day by which it must be done."));
  l.push_back(Blank());
  l.push_back(
      text("LS and LF are found in the same way as ES and EF, on the backwards graph: the"));
  l.push_back(
      text("network with all its arrows reversed, worked from the end of the project back"));
  l.push_back(text("to its beginning."));
  return p;
}

Page page9() {
  Page p;
  auto& l = p.lines;
  l.push_back(
      text("The Latest Finish of an activity is the latest time it can finish without delaying"));
  l.push_back(
      text("the project.  In the example, the first activity of the backwards graph (c) must"));
  // The day is the project length, 14, which is also the latest finish of c, since c is the last
  // activity of the forward graph and thus the first of the backwards one.
  l.push_back(
      text("finish on the last day of the project (day " + str(times().projectLength) + ")."));
  l.push_back(Blank());
  // For b, the longest path leading to it in the backwards graph is c alone, 6 days long. Its
  // latest finish is therefore 14 - 6 = 8, the value a later page reaches by Rule #4B.
  l.push_back(
      text("In general, LF of an activity = the length of the critical path minus the length of"));
  l.push_back(text("the longest path to the activity in the backwards graph."));
  l.push_back(Blank());
  PlacedRun f = At(5, "LS(activity) = LF(activity) - t");
  f.bold = true;
  l.push_back(L({f, T(",    where t = duration of the activity")}));
  return p;
}

// Shows the forward and the backwards graph one above the other. Both figures use the same
// offsets, so it is the lines they are attached to, each followed by seven blanks, that keep them
// apart.
Page page10() {
  Page p;
  auto& l = p.lines;
  Line forward = text("For the example problem, the Forward Graph is");
  l.push_back(forward);
  Line d1 = DrawingAt(Drawing::TimesForward, DrawPlace::Fixed, 100, 0, false);
  // This is cleared by hand on both figures here, while the other pages that place a figure at a
  // fixed x leave it set through the last argument of DrawingAt.
  d1.drawTopFixed = false;
  l.push_back(d1);
  for (int i = 0; i < 7; ++i) l.push_back(Blank());
  l.push_back(text("and the Backwards Graph would be"));
  Line d2 = DrawingAt(Drawing::TimesBackward, DrawPlace::Fixed, 100, 0, false);
  d2.drawTopFixed = false;
  l.push_back(d2);
  for (int i = 0; i < 7; ++i) l.push_back(Blank());
  l.push_back(L(
      {At(5, "Note", kLightRed),
       T(":  Only the direction of the flows changes; the activities and their durations stay.")}));
  l.push_back(
      text("Throughout this module the length of the project is taken to be the length of the"));
  l.push_back(text("critical path."));
  return p;
}

Page page11() {
  Page p;
  auto& l = p.lines;
  PlacedRun q =
      At(5, "What is the longest path in the backwards graph to activity \"c\"?", kLightRed);
  // The question notes its own end in slot 5 and the same line places the figure from that slot,
  // so the figure starts to the right of the question however wide the text prints.
  q.keepEnd = 5;
  Line question = L({q});
  question.drawing = Drawing::TimesBackward;
  question.place = DrawPlace::FromSlot;
  question.drawSlot = 5;
  question.drawX = 10;
  question.drawY = 0;
  question.drawTopFixed = true;
  l.push_back(question);
  l.push_back(Blank());
  l.push_back(text("Activity c originates at the beginning of the backwards graph."));
  l.push_back(text("LF(c) = length of the critical path = " + str(lf("c"))));
  l.push_back(Blank());
  l.push_back(rule(
      "Rule # 3B.  If the activity originates at the beginning of the backwards graph, then "));
  l.push_back(ruleMore(15, "Rule #3B.  ", " LF(activity) = length of the critical path."));
  l.push_back(Blank());
  // This prints 14 - 6 = 8. The next page starts from that 8, because c is the one predecessor of
  // both b and d once the arrows are reversed.
  l.push_back(text(LatestStartFormula("c")));
  return p;
}

Page page12() {
  Page p;
  auto& l = p.lines;
  l.push_back(DrawingAt(Drawing::TimesBackward, DrawPlace::Fixed, 400, -30, true));
  for (int i = 0; i < 6; ++i) l.push_back(Blank());
  l.push_back(red("Activity b:  What is the latest finish of activity \"b\"?"));
  l.push_back(text("Activity b has one predecessor in the backwards graph, activity c, so"));
  // The left side names LS(c) but the number read is the latest finish of b, which the schedule
  // has already set equal to it: 8.
  l.push_back(text("LF(b) = LS(c) = " + str(lf("b"))));
  l.push_back(text(LatestStartFormula("b") + " "));
  l.push_back(Blank());
  l.push_back(
      rule("Rule #4B.  If the activity has only one predecessor on the backwards graph, then "));
  l.push_back(ruleMore(15, "Rule #4B.  ", "LF(activity) = LS(predecessor)"));
  l.push_back(Blank());
  l.push_back(red("Activity d:  What is the latest finish of activity \"d\"?"));
  l.push_back(text("LF(d) = LS(c)  =  " + str(lf("d")) + " "));
  l.push_back(text(LatestStartFormula("d")));
  return p;
}

Page page13() {
  Page p;
  auto& l = p.lines;
  l.push_back(DrawingAt(Drawing::TimesBackward, DrawPlace::Fixed, 400, -30, true));
  for (int i = 0; i < 6; ++i) l.push_back(Blank());
  l.push_back(red("Activity a:  What is the latest finish of activity \"a\"?"));
  l.push_back(text("Activity a has two predecessors on the backwards graph, b and d."));
  // Mirrors the calculation for c, with the minimum of latest starts in place of the maximum of
  // finishes. Activity a lies on every path, so it has no slack: its latest finish equals its
  // earliest finish, 3, and the last line of the page gives 3 - 3 = 0.
  l.push_back(text("LF(a) = min { LS(b), LS(d) } = min { " + str(ls("b")) + ", " + str(ls("d")) +
                   " } = " + str(lf("a")) + ".  "));
  l.push_back(Blank());
  l.push_back(rule(
      "Rule # 5B.  If an activity has \"n\" predecessors, then choose the minimum of the latest ",
      5));
  l.push_back(ruleMore(5, "Rule #5B.  ", "starts among all predecessors."));
  l.push_back(ruleMore(
      5, "Rule #5B.  ",
      "LF(activity) = min { LS(predecessor(1)), LS(predecessor(2)), ..., LS(predecessor(n)) }"));
  l.push_back(Blank());
  l.push_back(text(LatestStartFormula("a") + " "));
  return p;
}

// The activity table with columns placed under its header words.
void summaryTable(std::vector<Line>& l, bool slack) {
  const std::vector<std::string> heads =
      slack ? std::vector<std::string>{"Activity", "   Duration", "   ES",   "   EF",
                                       "   LS",    "   LF",       "   Slack"}
            : std::vector<std::string>{"Activity",    "        Duration", "           ES",
                                       "         EF", "       LS",        "      LF"};
  std::vector<PlacedRun> header;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    // The x where the header word itself starts is noted for its column.
    const std::size_t blanks = heads[i].find_first_not_of(' ');
    PlacedRun lead = T(heads[i].substr(0, blanks));
    PlacedRun word = T(heads[i].substr(blanks), slack ? kBlack : kBlue);
    word.keepX = 40 - static_cast<int>(heads.size()) + static_cast<int>(i);
    if (i == 0) lead.column = 5;
    // The first heading has no leading blanks, yet its empty run is kept because it carries the
    // starting column 5. For later headings an empty run would add nothing.
    if (!lead.text.empty() || i == 0) header.push_back(lead);
    header.push_back(word);
  }
  l.push_back(L(header));
  const int first = 40 - static_cast<int>(heads.size());
  for (const char* x : {"a", "b", "c", "d"}) {
    std::vector<PlacedRun> row{AtSlot(first, x)};
    // The order has to follow the headings, because value i goes to the slot of heading i + 1. A
    // new column needs an entry in both lists.
    std::vector<int> values{t(x), es(x), ef(x), ls(x), lf(x)};
    if (slack) values.push_back(network::SlackOf(act(x)));
    for (std::size_t i = 0; i < values.size(); ++i)
      row.push_back(AtSlot(first + 1 + static_cast<int>(i), str(values[i])));
    l.push_back(L(row));
  }
}

Page page14() {
  Page p;
  auto& l = p.lines;
  l.push_back(boldUnder("Activity Summary", kBlue));
  summaryTable(l, false);
  l.push_back(Blank());
  l.push_back(
      Heading("A Summary of Rules for calculating Latest Finish of an activity", 10, kLightRed));
  l.push_back(
      text("1B.  Create the backwards graph and start working from the beginning of the backwards "
           "graph "));
  // Continuation lines on this page use a fixed column 9 instead of the measured indent of
  // ruleMore.
  l.push_back(Col(9, "(the end of the forward graph)."));
  l.push_back(text(
      "2B.  Calculate the Latest Finish for an activity before calculating the latest start."));
  l.push_back(
      text("3B.  If the activity originates at the beginning of the backwards graph, then "
           "LF(activity) = length of the"));
  l.push_back(Col(9, "critical path (see the calculation of LF for activity c)"));
  l.push_back(text("4B.  If the activity has only one predecessor on the backwards graph, then"));
  l.push_back(Col(9, "LF(activity) = LS(predecessor)."));
  l.push_back(
      text("5B.  If an activity has n predecessors, then choose the minimum of the latest starts "
           "among all "));
  l.push_back(Col(9, "predecessors."));
  l.push_back(Col(
      9, "LF(activity) = min { LS(predecessor(1)), LS(predecessor(2)), ..., LS(predecessor(n)) }"));
  l.push_back(Blank());
  l.push_back(boldUnder("Only one rule for calculating Latest Start", kLightRed));
  l.push_back(
      text("LS(activity) = LF(activity) - t,  where \"t\" is the duration of the activity."));
  return p;
}

Page page15() {
  Page p;
  auto& l = p.lines;
  Line h = Heading("Slack", 10, kBlue, false, 7);
  l.push_back(h);
  l.push_back(
      L({At(5, "The slack of an activity is the time by which it can be delayed without delaying")},
        7));
  l.push_back(text("the project: the length of its window of time."));
  l.push_back(Blank());
  // Both forms give the same number because start and finish differ by the same duration. For c,
  // LS - ES is 8 - 8 = 0 and LF - EF is 14 - 14 = 0, as expected on the critical path.
  l.push_back(Col(15, "Slack = LS - ES  (or)"));
  l.push_back(Col(15, "Slack = LF - EF"));
  l.push_back(Blank());
  summaryTable(l, true);
  l.push_back(Blank());
  l.push_back(
      text("It is interesting to note that all the activities on the critical path have zero slack "
           "values."));
  l.push_back(Blank());
  PlacedRun end = T("End of Lecture", kLightRed);
  end.bold = true;
  end.points = 12;
  Line last = L({end});
  last.centred = true;
  l.push_back(last);
  return p;
}

}  // namespace

// The result is read from the schedule, not added up here, so the printed sum relies on the
// schedule being consistent. For c it reads 8 + 6 = 14. An unknown letter is not handled.
std::string EarliestFinishFormula(const std::string& letter) {
  const char* x = letter.c_str();
  return "EF(" + letter + ") = ES(" + letter + ") + t(" + letter + ") = " + str(es(x)) + " + " +
         str(t(x)) + " = " + str(ef(x));
}

// Works like EarliestFinishFormula but runs from the finish back to the start, which is why the
// latest finish is printed first and the duration subtracted.
std::string LatestStartFormula(const std::string& letter) {
  const char* x = letter.c_str();
  return "LS(" + letter + ") = LF(" + letter + ") - t(" + letter + ") = " + str(lf(x)) + " - " +
         str(t(x)) + " = " + str(ls(x));
}

Page LecturePage(int page) {
  using Maker = Page (*)();
  // The position in this array is the page number and also the index into kLectureTable, so a page
  // inserted here needs its table row at the same place. Raising kLecturePages without adding a
  // maker would leave a null pointer at the end, which the call below would follow.
  static constexpr Maker pages[kLecturePages] = {page0,  page1,  page2,  page3, page4,  page5,
                                                 page6,  page7,  page8,  page9, page10, page11,
                                                 page12, page13, page14, page15};
  // The range is checked before either array is indexed. A number outside it gives a page with no
  // lines and no caption.
  if (page < 0 || page >= kLecturePages) return {};
  Page p = pages[page]();
  p.caption = kLectureTable[static_cast<std::size_t>(page)].caption;
  return p;
}

}  // namespace pathanalysis::content
