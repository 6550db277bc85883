/*
 * Builds the hint and solution pages for the three steps of the exercise: finding the critical
 * path, its length, and the times and slack of one activity. StepHint and StepSolution are the
 * dispatchers; they read the current step and, in step 3, timesPhase from the PathState and call
 * the matching page builder. The builders take paths, project length and scheduled times as
 * already computed in that state and only turn them into text, so the network must be scheduled
 * first. For step 3 they look up the asked activity and its neighbours through shared nodes, and
 * the number of neighbours often decides which rule is explained. The state is never changed here.
 */
#include "tutors/network/pathanalysis/content/hints.h"

#include <algorithm>

#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/examples.h"

namespace pathanalysis::content {

namespace {

// Upper limit for a neighbour list. The counts printed in the hints are the sizes of these lists,
// so they cannot exceed it either.
constexpr std::size_t kMostNeighbours = 10;

std::string num(int v) { return std::to_string(v); }

// Cuts blanks at both ends and lowers the rest: "  B " has first and last at 2, so one character
// is kept and "b" returned. A name of blanks alone gives an empty string, which also keeps npos
// out of the substr call.
std::string trimmedLower(const std::string& name) {
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = name.find_last_not_of(' ');
  return network::ToLower(name.substr(first, last - first + 1));
}

// The braces fill Neighbour by position, so this order has to follow its declaration: name,
// duration, earliest start and finish, latest start and finish. All the numbers are passed side by
// side, and a swap of two of them would still compile.
Neighbour neighbourOf(const network::NetActivity& a) {
  return {trimmedLower(a.name), network::DurationOf(a), a.earliestStart,
          a.earliestFinish,     a.latestStart,          a.latestFinish};
}

// Returns a pointer into the state's own network, or nullptr when the index lies outside 0 to
// activityCount - 1. The step 3 builders test for nullptr first and then return an empty page.
const network::NetActivity* asked(const PathState& s) {
  if (s.askedActivity < 0 || s.askedActivity >= s.net.activityCount) return nullptr;
  return &s.net.activities[static_cast<std::size_t>(s.askedActivity)];
}

std::string askedName(const PathState& s) {
  const network::NetActivity* a = asked(s);
  return a == nullptr ? std::string() : trimmedLower(a->name);
}

// The index of the first path holding the greatest length (a strictly greater scan).
int firstLongest(const network::PathSet& paths) {
  // Stays -1 for an empty set, which callers must test before using it as an index. With lengths
  // 30, 35, 35 the result is 1, because the later tie is not strictly greater.
  int best = -1;
  for (int i = 0; i < paths.count; ++i)
    if (best < 0 ||
        paths.times[static_cast<std::size_t>(i)] > paths.times[static_cast<std::size_t>(best)])
      best = i;
  return best;
}

// "3 + 4 + 6 = 13": the durations of a path's letters and its length.
std::string pathSum(const PathState& s, int path) {
  // The terms come from the activity table but the total from the stored path length, so the two
  // agree only while the paths belong to this network. The caller must pass an index below
  // paths.count.
  const std::string& letters = s.paths.letters[static_cast<std::size_t>(path)];
  const std::vector<int> d = Durations(s.net, letters);
  std::string text;
  for (std::size_t i = 0; i < d.size(); ++i) text += (i > 0 ? " + " : "") + num(d[i]);
  return text + " = " + num(static_cast<int>(s.paths.times[static_cast<std::size_t>(path)]));
}

// Underlined "Path" at a column and "Length" 75 pixels further right (slot 0).
Line pathLengthHeader(int column, double gap) {
  PlacedRun length = Keep(U("Length"), 0);
  // The header keeps its position as slot 0, and the rows that follow place their sums with
  // AtSlot(0, ...), so the sums stand under "Length" however wide the path text is.
  length.dx = 75;
  return L({At(column, "Path"), length}, gap);
}

void add(std::vector<Line>& to, const std::vector<Line>& lines) {
  to.insert(to.end(), lines.begin(), lines.end());
}

PlacedRun underlined(std::string text) { return U(std::move(text)); }

}  // namespace

// An activity precedes another when it ends at the node where the other starts: for an activity
// from node 2 to node 4, those with to == 2 are found. The list keeps table order and stops at
// kMostNeighbours; an index out of range gives an empty list.
std::vector<Neighbour> Predecessors(const network::Network& net, int activity) {
  std::vector<Neighbour> out;
  if (activity < 0 || activity >= net.activityCount) return out;
  const int from = net.activities[static_cast<std::size_t>(activity)].from;
  for (int i = 0; i < net.activityCount && out.size() < kMostNeighbours; ++i)
    if (net.activities[static_cast<std::size_t>(i)].to == from)
      out.push_back(neighbourOf(net.activities[static_cast<std::size_t>(i)]));
  return out;
}

// The mirror of Predecessors: it collects the activities that start at the node where this one
// ends. The latest-time pages call these predecessors in the backwards graph, so their wording and
// this name point in opposite directions.
std::vector<Neighbour> Successors(const network::Network& net, int activity) {
  std::vector<Neighbour> out;
  if (activity < 0 || activity >= net.activityCount) return out;
  const int to = net.activities[static_cast<std::size_t>(activity)].to;
  for (int i = 0; i < net.activityCount && out.size() < kMostNeighbours; ++i)
    if (net.activities[static_cast<std::size_t>(i)].from == to)
      out.push_back(neighbourOf(net.activities[static_cast<std::size_t>(i)]));
  return out;
}

// Turns a neighbour count into the rule number used by both lists of RuleSummary: 0 gives rule 3,
// 1 gives rule 4, and 2 or more give rule 5. Renumbering the rules there means changing this too.
int RuleFor(std::size_t neighbours) { return neighbours == 0 ? 3 : neighbours == 1 ? 4 : 5; }

// ------------------------------------------------------------------ step 1

Page CriticalPathHint(const PathState& s, int n) {
  Page p;
  std::vector<Line>& l = p.lines;
  l.push_back(Heading("Critical Path", 12, kBlue, false, 7));
  if (n == 1) {
    l.push_back(Col(5,
                    "To find the critical path, you must calculate the length of all the paths in "
                    "the precedence ",
                    kBlack, 5));
    l.push_back(
        Col(5, "diagram.  Calculate the length of each path by summing the expected completion "));
    l.push_back(Col(5,
                    "times of the activities on the path.  The path with the longest time is "
                    "called the critical "));
    l.push_back(Col(
        5,
        "path.  One possible path and its associated length is shown below.  List the other    "));
    l.push_back(Col(5, "paths and determine their lengths."));
  } else {
    l.push_back(
        Col(5, "All possible paths and their associated lengths are shown below.", kBlack, 5));
  }
  l.push_back(Blank());
  l.push_back(pathLengthHeader(5, 7));
  // The minimum keeps an empty path set from being indexed in the loop: with no paths, hint 1
  // shows the header without a row.
  const int shown = n == 1 ? std::min(1, s.paths.count) : s.paths.count;
  for (int i = 0; i < shown; ++i)
    l.push_back(L({At(5, JoinLetters(s.paths.letters[static_cast<std::size_t>(i)], " - ")),
                   AtSlot(0, pathSum(s, i))},
                  i == 0 ? 5 : 0));
  return p;
}

Page CriticalPathSolution(const PathState& s) {
  Page p;
  std::vector<Line>& l = p.lines;
  l.push_back(Blank());
  l.push_back(L({At(3, "Critical Path (activities in red)")}));
  l.back().runs[0].underline = true;
  Line header = pathLengthHeader(3, 7);
  header.runs[0].underline = true;
  l.push_back(header);
  // May be -1 when there are no paths; that is harmless here, as it is only compared with loop
  // indices.
  const int longest = firstLongest(s.paths);
  for (int i = 0; i < s.paths.count; ++i) {
    // A row is red when it is the first longest path or when its length equals the project length,
    // so ties are marked as well. With lengths 30, 35, 35 and a project length of 35, the second
    // and third rows are red: the second meets both conditions, the third only the latter.
    const bool red = i == longest || static_cast<int>(s.paths.times[static_cast<std::size_t>(i)]) ==
                                         s.projectLength;
    const int colour = red ? kLightRed : kBlack;
    PlacedRun path =
        InFace(At(3, JoinLetters(s.paths.letters[static_cast<std::size_t>(i)], "-") + "  ", colour),
               kCourier);
    PlacedRun sum = InFace(AtSlot(0, pathSum(s, i), colour), kSans);
    l.push_back(L({path, sum}, i == 0 ? 7 : 5));
  }
  PlacedRun since = InFace(At(3, "Since path "), kSans);
  // The letters in this sentence come from the state's list of critical activities, lowered to
  // match the rows above, and not from the path found by firstLongest.
  PlacedRun letters =
      InFace(T(JoinLetters(network::ToLower(s.criticalActivities), "-"), kLightRed), kCourier);
  PlacedRun longestText = InFace(T(" has the longest "), kSans);
  // The number 1 is used again as drawSlot below, which ties the drawing to the end of this text
  // instead of a fixed column.
  longestText.keepEnd = 1;
  Line first = L({since, letters, longestText}, 10);
  first.drawing = Drawing::BoxCriticalPath;
  first.place = DrawPlace::FromSlot;
  first.drawSlot = 1;
  first.drawX = 13;
  first.drawY = 15;
  first.drawTopFixed = true;
  l.push_back(first);
  PlacedRun comma = T(",");
  comma.points = 13.5;
  comma.raise = 5;
  l.push_back(L({At(3, "length"), comma, T(" it is the critical path.")}));
  return p;
}

// ------------------------------------------------------------------ step 2

Page LengthHint() {
  Page p;
  p.lines = {Blank(), Heading("Expected length of the project", 12, kBlue, true),
             Col(5, "To find the length of the critical path, sum the"),
             Col(5, "expected times of the activities on the critical path."), Blank()};
  return p;
}

// Writes the critical path and, under it, the sum of its durations. Among equally long paths the
// first is used, the same one that firstLongest gives to CriticalPathSolution.
Page LengthSolution(const PathState& s) {
  Page p;
  std::vector<Line>& l = p.lines;
  l.push_back(Blank());
  l.push_back(L({At(4, "Length of the Critical Path")}, 10));
  l.back().runs[0].underline = true;
  const int path = firstLongest(s.paths);
  // Without any path the page ends after its title; going on would index the path letters with -1.
  if (path < 0) return p;
  const std::string& letters = s.paths.letters[static_cast<std::size_t>(path)];
  std::vector<PlacedRun> runs{At(4, "The critical path is ")};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    PlacedRun letter = InFace(T(std::string(1, letters[i])), kCourier);
    // Only the first letter is given a column. The others follow from the runs before them, with a
    // wide separator in front of each.
    if (i == 0) letter.column = 35;
    // Letter i and duration i share the number 10 + i, here through keepEnd and below through
    // endAtX, so that each duration lines up with its letter. For the path "ace" the numbers are
    // 10, 11 and 12. This relies on Durations giving one value per letter in the same order.
    letter.keepEnd = 10 + static_cast<int>(i);
    if (i > 0) runs.push_back(InFace(T("     -     "), kCourier));
    runs.push_back(letter);
  }
  l.push_back(L(runs, 7));
  std::vector<PlacedRun> sum{InFace(At(4, "Length of the critical path is "), kSans)};
  const std::vector<int> d = Durations(s.net, letters);
  for (std::size_t i = 0; i < d.size(); ++i) {
    PlacedRun value = T(num(d[i]), kLightRed);
    value.endAtX = 10 + static_cast<int>(i);
    sum.push_back(value);
    // The plus sign goes after each value but the last, so three durations get two signs and a
    // single one gets none.
    if (i + 1 < d.size()) sum.push_back(T("          +          ", kLightRed));
  }
  // The total is the stored length of the path, not a sum taken over the values printed before it.
  sum.push_back(T("  =    " + num(static_cast<int>(s.paths.times[static_cast<std::size_t>(path)])),
                  kLightRed));
  Line sumLine = L(sum, 2);
  sumLine.drawing = Drawing::BoxCriticalPath;
  sumLine.place = DrawPlace::FromColumn;
  sumLine.drawColumn = 4;
  sumLine.drawX = 100;
  sumLine.drawY = 10;
  l.push_back(sumLine);
  return p;
}

// ------------------------------------------------------------------ step 3, rules

std::vector<Line> RuleSummary(int kind) {
  // Kind 1 gives the rules for the earliest times; any other value falls through to those for the
  // latest times. EarliestTimesHint passes 1 and LatestTimesHint passes 2.
  if (kind == 1)
    return {
        Heading("Summary of the Rules for Calculating Earliest Start", 10, kBlue, false, 7),
        Col(5,
            "1.  Calculate the Earliest Start for an activity before calculating the Earliest "
            "Finish.",
            kBlack, 5),
        Col(5, "2.  Start working from the beginning of the graph."),
        Col(5, "3.  If the activity originates at the beginning of the graph, then ES = 0."),
        Col(5,
            "4.  If the activity has only one predecessor on the graph, then ES(activity) = "
            "EF(predecessor)."),
        Col(5,
            "5.  If an activity has n predecessors, then choose the maximum of the earliest finish "
            "among all"),
        L({Indented(5, "5.  ", "the predecessors.  ")}),
        L({Indented(5, "5.  ",
                    "ES(activity) = max { EF(predecessor(1)), "
                    "EF(predecessor(2)),...,EF(predecessor(n)) }")}),
        L({At(5, "Note", kLightRed), T(":  This implies that the ES for an activity cannot be "
                                       "calculated until EF is determined for")},
          4),
        L({Indented(5, "Note:  ", "all predecessors.")}),
    };
  // The text is indented by the width of "1.  " whatever number is passed, so the rule texts start
  // at the same place although some numbers carry trailing blanks and others do not.
  auto item = [](const char* number, const char* text) {
    return L({At(5, number), Indented(5, "1.  ", text)});
  };
  // Continues a rule on the next line with the same indent as item, so that the wrapped text
  // stands under the first line and not under the number.
  auto more = [](const char* text) { return L({Indented(5, "1.  ", text)}); };
  std::vector<Line> l{Col(5, "Rules for computing LS", kBlack, 5)};
  l.push_back(item(
      "1.  ", "Create the backwards graph and start working from the beginning of the backwards"));
  // Changes the gap of the first rule only, so it must stay directly after that push.
  l.back().gap = 3;
  l.push_back(more("graph (the end of the forward graph)."));
  l.push_back(item(
      "2.", "Calculate the Latest Finish for an activity before calculating the Latest Start."));
  l.push_back(item("3.", "If the activity originates at the beginning of the backwards graph,"));
  l.push_back(more("then LF(activity) = length of the critical path."));
  l.push_back(item("4.", "If the activity has only one predecessor on the backwards graph, then"));
  l.push_back(more("LF(activity) = LS(predecessor)."));
  l.push_back(item("5.",
                   "If an activity has n predecessors, then choose the minimum of the latest "
                   "starts among all "));
  l.push_back(more("predecessors."));
  l.push_back(more(
      "LF(activity) = min { LS(predecessor(1)), LS(predecessor(2)), ..., LS(predecessor(n)) }"));
  return l;
}

// ------------------------------------------------------------------ step 3, ES and EF

Page EarliestTimesHint(const PathState& s, int n) {
  Page p;
  std::vector<Line>& l = p.lines;
  const network::NetActivity* a = asked(s);
  if (a == nullptr) return p;
  const std::string x = askedName(s);
  const std::vector<Neighbour> pred = Predecessors(s.net, s.askedActivity);
  // Drives hint 2 completely: the count it prints, the rule it quotes and the table or sentence
  // about the predecessors.
  const std::size_t k = pred.size();
  if (n == 1) {
    l.push_back(Blank());
    l.push_back(Heading("Hint 1", 12));
    l.push_back(Col(5, "Calculate ES before trying to calculate EF for an activity.", kBlack, 4));
    // An earliest start of 0 selects this text before the list is looked at. The next branch reads
    // pred[0] and is entered only when there is exactly one entry.
    if (a->earliestStart == 0) {
      l.push_back(L({At(5, "There are no activities that immediately precede activity "),
                     T(x, kLightRed), T(".")}));
    } else if (k == 1) {
      l.push_back(L({At(5, "There is only one activity that immediately precedes activity "),
                     T(x, kBlue), T(".")}));
      l.push_back(L({At(5, "The activity that precedes is "), T(pred[0].name, kLightRed),
                     T(".  Its ES is "), T(num(pred[0].es), kLightRed), T(" and EF is "),
                     T(num(pred[0].ef), kLightRed), T(".")}));
    } else {
      l.push_back(L({At(5, "Activity "), T(x, kBlue),
                     T(" is preceded by " + num(static_cast<int>(k)) + " activities.  ")}));
      l.push_back(Col(5, "The earliest start times of these activities are:"));
      l.push_back(Blank());
      l.push_back(L({At(5, "Activity", kBlue), At(15, "ES", kBlue)}));
      for (const Neighbour& q : pred) l.push_back(L({At(7, q.name), At(15, num(q.es))}));
    }
    add(l, RuleSummary(1));
    return p;
  }
  // Hint 2 quotes one rule instead of the whole list. For an activity with three predecessors,
  // RuleFor gives 5 and the page explains the maximum over their earliest finishes.
  const int rule = RuleFor(k);
  l.push_back(Blank());
  l.push_back(Heading("Hint 2", 12));
  l.push_back(L({At(5, "Since activity "), T("\"" + x + "\""), T(" has "),
                 underlined(num(static_cast<int>(k))), T(" predecessor(s), rule "),
                 underlined(num(rule)), T(" is appropriate for computing")}));
  l.push_back(Col(5, "ES for this activity."));
  l.push_back(Blank());
  l.push_back(Col(5, "Rule to follow:"));
  if (rule == 3) {
    l.push_back(Col(5, "3.  If the activity originates at the beginning of the graph, then ES =0.",
                    kBlue, 5));
  } else if (rule == 4) {
    l.push_back(Col(5,
                    "4.  If the activity has only one predecessor on the graph then ES(activity) = "
                    "EF(predecessor).",
                    kBlue));
  } else {
    l.push_back(Col(5,
                    "5.  If an activity has n predecessors, then choose the maximum of the "
                    "earliest finish among all",
                    kBlue));
    l.push_back(Col(5,
                    "predecessors.  ES(activity) = max { EF(predecessor(1)), "
                    "EF(predecessor(2)),...,EF(predecessor(n)) }",
                    kBlue));
    l.push_back(Col(5,
                    "[Note, this implies that the ES for an activity cannot be calculated until EF "
                    "is determined for",
                    kBlue));
    l.push_back(Col(5, "all predecessors.", kBlue));
  }
  // With no predecessors neither branch applies, and the page goes straight from the rule to the
  // formula.
  if (k == 1) {
    l.push_back(Blank());
    l.push_back(L({At(5, "Activity "), underlined(pred[0].name), T(" precedes activity "),
                   underlined(x), T(".  The earliest finish for activity "),
                   underlined(pred[0].name), T(" is "), underlined(num(pred[0].ef)), T(".")}));
  } else if (k >= 2) {
    l.push_back(Blank());
    l.push_back(L({At(5, "The activities that precede "), underlined(x),
                   T(" and the earliest finish times are:")}));
    l.push_back(L({At(5, "Activity", kBlue), At(15, "Duration", kBlue), At(27, "EF", kBlue)}));
    for (const Neighbour& q : pred)
      l.push_back(L({At(8, q.name), At(17, num(q.duration)), At(27, num(q.ef))}));
  }
  l.push_back(Blank());
  l.push_back(Col(5, "Earliest Finish", kBlue));
  // The formula is written with the activity's letter and no numbers, for example "EF(c) = ES(c)
  // +  t(c)", so the hint does not give the result away.
  l.push_back(Col(5, "EF(" + x + ") = ES(" + x + ")  +  t(" + x + ")"));
  return p;
}

// ------------------------------------------------------------------ step 3, LS and LF

Page LatestTimesHint(const PathState& s, int n) {
  Page p;
  std::vector<Line>& l = p.lines;
  const network::NetActivity* a = asked(s);
  if (a == nullptr) return p;
  const std::string x = askedName(s);
  const std::vector<Neighbour> succ = Successors(s.net, s.askedActivity);
  const std::size_t k = succ.size();
  if (n == 1) {
    // The backwards graph goes beside the text, placed from the top of the
    // page; centred between the text and the right edge when nothing
    // precedes the activity in the backwards graph.
    const bool last = a->latestFinish == s.projectLength;
    const bool big = s.net.nodeCount > 5;
    Line drawing;
    drawing.ends = false;
    drawing.drawing = Drawing::BoxBackwards;
    drawing.place = last ? DrawPlace::CentredRight : DrawPlace::FromPrint;
    // With five nodes an activity that is not last gets 370 and -35; with six nodes it gets 350
    // and -55. For a last activity the horizontal value is 347 at either size, and only the
    // vertical one still depends on the number of nodes.
    drawing.drawX = last ? 347 : big ? 350 : 370;
    drawing.drawY = big ? -55 : -35;
    l.push_back(drawing);
    l.push_back(Heading("Hint 1", 12, kBlue, false, 5));
    if (last) {
      l.push_back(Col(5, "There are no activities that immediately precede ", kBlack, 5));
      l.push_back(L({At(5, "activity "), T(x, kLightRed), T(" in the backwards graph.")}));
      for (int i = 0; i < 4; ++i) l.push_back(Blank());
    } else if (k != 1) {
      l.push_back(
          L({At(5, "Activity "), T(x, kBlue),
             T(" is preceded by " + num(static_cast<int>(k)) + " activities in the backwards   ")},
            5));
      l.push_back(Col(5, "graph.  The latest start times of these activities are:"));
      l.push_back(L({At(5, "Activity", kBlue), At(15, "LS", kBlue)}, 5));
      for (const Neighbour& q : succ) l.push_back(L({At(7, q.name), At(15, num(q.ls))}));
    } else {
      l.push_back(Col(5, "There is only one activity that immediately precedes ", kBlack, 5));
      l.push_back(
          L({At(5, "activity "), T(x, kBlue), T(" in the backwards graph.  The activity ")}));
      l.push_back(L({At(5, "that precedes is "), T(succ[0].name, kLightRed), T(".  Its LS is "),
                     T(num(succ[0].ls), kLightRed), T(" and LF is "), T(num(succ[0].lf), kLightRed),
                     T(".")}));
      l.push_back(Blank());
    }
    add(l, RuleSummary(2));
    return p;
  }
  // The same numbering serves the backwards graph: no successor means rule 3, one means rule 4,
  // more mean rule 5.
  const int rule = RuleFor(k);
  l.push_back(Blank());
  l.push_back(Heading("Hint 2", 12));
  l.push_back(L({At(5, "Since this activity has "), underlined(num(static_cast<int>(k))),
                 T(k == 1 ? " predecessor" : " predecessors"), T(" in the backwards graph, rule "),
                 underlined(num(rule)), T(" is appropriate for computing")}));
  l.push_back(Col(5, "LS for this activity."));
  l.push_back(Blank());
  l.push_back(Col(5, "Rule to follow:"));
  if (rule == 3) {
    l.push_back(Col(5,
                    "3.  If the activity originates at the beginning of the backwards graph, then "
                    "LF(activity) = length of the",
                    kBlue));
    l.push_back(Col(7, "critical path. ", kBlue));
  } else if (rule == 4) {
    l.push_back(
        Col(5, "4.  If the activity has only one predecessor on the backwards graph, then", kBlue));
    l.push_back(Col(7, "LF(activity) = LS(predecessor).", kBlue));
  } else {
    l.push_back(Col(5,
                    "5.  If an activity has n predecessors, then choose the minimum of the Latest "
                    "Starts among all ",
                    kBlue));
    l.push_back(Col(7, "predecessors.", kBlue));
    l.push_back(Col(
        7, "LF(activity) = min { LS(predecessor(1)), LS(predecessor(2)), ..., LS(predecessor(n)) }",
        kBlue));
  }
  if (k == 1) {
    l.push_back(Blank());
    l.push_back(L({At(5, "Activity "), underlined(succ[0].name), T(" precedes activity "),
                   underlined(x), T(" in the backwards graph.  The Latest Finish for activity "),
                   underlined(succ[0].name), T(" is "), underlined(num(succ[0].lf)), T(".")}));
  } else if (k >= 2) {
    l.push_back(Blank());
    l.push_back(L({At(5, "The activities that precede "), underlined(x),
                   T(" and the latest finish times are:")}));
    l.push_back(L({At(5, "Activity", kBlue), At(15, "Duration", kBlue), At(27, "LF", kBlue)}));
    for (const Neighbour& q : succ)
      l.push_back(L({At(8, q.name), At(17, num(q.duration)), At(27, num(q.lf))}));
  }
  l.push_back(Blank());
  l.push_back(Col(5, "Latest Start", kBlue));
  // Runs in the opposite direction to the earliest times: the finish is known first and the
  // duration is subtracted to get the start.
  l.push_back(Col(5, "LS(" + x + ") = LF(" + x + ")  -  t(" + x + ")"));
  return p;
}

Page SlackHint() {
  Page p;
  p.lines = {Blank(), Col(5, "SLACK = LS - ES (or)"), Col(5, "SLACK = LF - EF")};
  return p;
}

// ------------------------------------------------------------------ step 3 solution

Page TimesSolution(const PathState& s) {
  Page p;
  std::vector<Line>& l = p.lines;
  const network::NetActivity* a = asked(s);
  if (a == nullptr) return p;
  const std::string x = askedName(s);
  // Activity "j" stands in Courier New.
  auto X = [&x]() { return InFace(T(x), x == "j" ? kCourier : kSans); };
  auto Xred = [&x]() { return InFace(T(x, kLightRed), x == "j" ? kCourier : kSans); };
  auto S = [](std::string t) { return InFace(T(std::move(t)), kSans); };
  const int duration = network::DurationOf(*a);
  l.push_back(Blank());
  if (s.timesPhase == 0) {
    const std::vector<Neighbour> pred = Predecessors(s.net, s.askedActivity);
    l.push_back(Heading("ES", 10, kBlue, true));
    if (a->earliestStart == 0) {
      l.push_back(
          Col(5, "An activity with no predecessor can begin immediately. (See rule #3).    "));
      l.push_back(L({At(5, "Thus, ES("), X(), S(") ="), T(" 0", kLightRed)}));
    } else if (pred.size() == 1) {
      l.push_back(Col(5,
                      "For an activity with exactly one predecessor, rule #4 applies.  "
                      "ES(activity) = EF(predecessor)."));
      l.push_back(L({At(5, "ES("), X(), S(") = "), S("EF(" + pred[0].name + ") = "),
                     T(num(a->earliestStart), kLightRed)}));
    } else {
      l.push_back(L({At(5, "There are multiple predecessors to activity "), Xred(), S(".")}));
      l.push_back(Col(5, "Here are the details."));
      l.push_back(Blank());
      l.push_back(L({At(5, "Activity", kBlue), At(15, "Duration", kBlue), At(25, "ES", kBlue),
                     At(30, "EF", kBlue)}));
      l.push_back(Blank());
      for (const Neighbour& q : pred)
        l.push_back(
            L({At(7, q.name), At(15, num(q.duration)), At(25, num(q.es)), At(30, num(q.ef))}));
      l.push_back(Blank());
      std::string names = "= max { ", values = "= max { ";
      for (std::size_t i = 0; i < pred.size(); ++i) {
        // The last entry closes the brace instead of adding a comma. Predecessors b and c with
        // finishes 10 and 12 give "= max { EF(b), EF(c) }" and "= max { 10, 12 }".
        const bool lastOne = i + 1 == pred.size();
        names += "EF(" + pred[i].name + (lastOne ? ") }" : "), ");
        values += num(pred[i].ef) + (lastOne ? " }" : ", ");
      }
      l.push_back(L({At(5, "Thus, ES("), X(), S(")"), At(16, names)}));
      l.push_back(Col(16, values));
      // The result is the scheduled earliest start, not a maximum computed from the list above.
      l.push_back(L({At(16, "= "), T(num(a->earliestStart), kLightRed)}));
    }
    // Ends the last line of whichever branch ran with a full stop, so it must come before the next
    // line is pushed.
    l.back().runs.push_back(T("."));
    l.push_back(Blank());
    l.push_back(Heading("EF", 10, kBlue, true));
    // Slots 1 and 2 are kept at "= ES(" and " + t(", and the two lines below use them to put the
    // numbers under their terms. With ES 12 and duration 6 these read "= 12 + 6" and then "= 18.".
    l.push_back(L({At(5, "EF("), X(), S(") "), Keep(S("= ES("), 1), X(), S(")"),
                   Keep(S(" + t("), 2), X(), S(")")}));
    l.push_back(L({AtSlot(1, "= " + num(a->earliestStart)), AtSlot(2, " + " + num(duration))}));
    l.push_back(L({AtSlot(1, "= "), T(num(a->earliestFinish), kLightRed), T(".")}));
  } else if (s.timesPhase == 1) {
    const std::vector<Neighbour> succ = Successors(s.net, s.askedActivity);
    l.push_back(Heading("LF", 10, kBlue, true));
    if (a->latestFinish == s.projectLength) {
      l.push_back(
          Col(5, "An activity with no predecessor on the backwards graph must finish on the"));
      l.push_back(Col(5, "last day of the project.  (See rule #3).  "));
      l.push_back(L({At(5, "Thus, LF("), X(), S(") = ")}));
    } else if (succ.size() == 1) {
      l.push_back(Col(
          5,
          "For an activity with exactly one predecessor on the backwards graph, rule #4 applies."));
      l.push_back(Col(5, "LF(activity) = LS(predecessor)"));
      l.push_back(L({At(5, "LF("), X(), S(") = "), S("LS(" + succ[0].name + ") = ")}));
    } else {
      l.push_back(L({At(5, "There are multiple predecessors to activity "), Xred(),
                     S(" in the backwards graph.")}));
      l.push_back(Col(5, "Find the minimum latest start time for all immediate predecessors."));
      l.push_back(
          Col(5, "The predecessor with the smallest LS is equal to the LF for the activity."));
      l.push_back(Blank());
      l.push_back(L({At(5, "Activity", kBlue), At(15, "Duration", kBlue), At(25, "LS", kBlue)}));
      l.push_back(Blank());
      for (const Neighbour& q : succ)
        l.push_back(L({At(5, q.name), At(15, num(q.duration)), At(25, num(q.ls))}));
      l.push_back(Blank());
      l.push_back(Blank());
      // Unlike the ES text, the names start without "= " because the line that takes them already
      // ends its left side with it. Successors d and e starting at 20 and 23 give "min { LS(d),
      // LS(e) }" and "= min { 20, 23 }".
      std::string names = "min { ", values = "= min { ";
      for (std::size_t i = 0; i < succ.size(); ++i) {
        const bool lastOne = i + 1 == succ.size();
        names += "LS(" + succ[i].name + (lastOne ? ") }" : "), ");
        values += num(succ[i].ls) + (lastOne ? " }" : ", ");
      }
      l.push_back(L({At(5, "Thus, LF("), X(), S(") = " + names)}));
      l.push_back(Col(15, values));
      l.push_back(Col(15, "= "));
    }
    // The three branches all stop at an open "= ", and the value is appended here to the last
    // line. A line pushed after the branches and before this point would receive the number
    // instead.
    l.back().runs.push_back(T(num(a->latestFinish), kLightRed));
    l.back().runs.push_back(T("."));
    l.push_back(Blank());
    l.push_back(Heading("LS", 10, kBlue, true));
    l.push_back(L({At(5, "LS("), X(), S(") "), Keep(S("= LF("), 1), X(), S(") "),
                   Keep(S("- t("), 2), X(), S(")")}));
    l.push_back(L({AtSlot(1, "= " + num(a->latestFinish)), AtSlot(2, "- " + num(duration))}));
    l.push_back(L({AtSlot(1, "= "), T(num(a->latestStart), kLightRed), T(".")}));
  } else {
    l.push_back(Heading("Slack", 10, kBlue, true));
    l.push_back(Col(5,
                    "Slack is the amount of time an activity can be delayed without affecting "
                    "project completion.  "));
    l.push_back(Col(5, "It can be computed in two ways."));
    l.push_back(Blank());
    l.push_back(Col(25, "Slack = LS - ES (or)"));
    l.push_back(Col(25, "Slack = LF - EF."));
    l.push_back(Blank());
    const char* headers[] = {"Activity", "Duration", "ES", "EF", "LS", "LF", "Slack"};
    std::vector<PlacedRun> header;
    for (int i = 0; i < 7; ++i) {
      // The header words take slots 20 to 26 in order, and the row below relies on this numbering:
      // the name uses 20, the five values 21 to 25 and the slack 26. Only the first word has a
      // column; the rest follow one another.
      PlacedRun h = Keep(T(i == 0 ? headers[i] : std::string("   ") + headers[i]), 20 + i);
      if (i == 0) h.column = 10;
      header.push_back(h);
    }
    // Each value stands under its header word (after its three blanks).
    const int values[] = {duration, a->earliestStart, a->earliestFinish, a->latestStart,
                          a->latestFinish};
    std::vector<PlacedRun> row{InFace(AtSlot(20, x), x == "j" ? kCourier : kSans)};
    for (int i = 0; i < 5; ++i) row.push_back(AtSlot(21 + i, "   " + num(values[i])));
    row.push_back(AtSlot(26, "   " + num(network::SlackOf(*a)), kLightRed));
    l.push_back(L(header));
    l.push_back(L(row));
    l.push_back(Blank());
  }
  return p;
}

// ------------------------------------------------------------------ dispatch

Page StepHint(const PathState& s, int n) {
  // Any n other than 2 counts as the first hint, so an unexpected number still gives a page.
  if (s.cycle.step() == 1) return CriticalPathHint(s, n == 2 ? 2 : 1);
  // The length step has one hint only; asking for a second gives an empty page.
  if (s.cycle.step() == 2) return n == 2 ? Page{} : LengthHint();
  if (s.cycle.step() != 3) return {};
  // Tested before the hint number is worked out, because the slack phase shows the same text for
  // each n.
  if (s.timesPhase == 2) return SlackHint();
  const int which = n == 2 ? 2 : 1;
  // Phase 0 is about the earliest times; with the slack phase already handled, whatever remains is
  // treated as the latest times.
  return s.timesPhase == 0 ? EarliestTimesHint(s, which) : LatestTimesHint(s, which);
}

// Gives the solution of the current step, with the phase of step 3 left to TimesSolution. A step
// outside 1 to 3 gives an empty page, as in StepHint.
Page StepSolution(const PathState& s) {
  if (s.cycle.step() == 1) return CriticalPathSolution(s);
  if (s.cycle.step() == 2) return LengthSolution(s);
  if (s.cycle.step() == 3) return TimesSolution(s);
  return {};
}

}  // namespace pathanalysis::content
