/*
 * Composes the demonstration's pages as lists of lines, each made of runs with their own text,
 * colour and position. A page function pushes its lines from top to bottom, and the order matters
 * where one line notes an x position that later lines start from. Times, durations and the
 * critical path are read from the scheduled sample network, so the worked sums follow the
 * network's data, while the surrounding sentences are fixed text. DemoScreen picks the page and
 * then adds the caption and body size common to the nine screens.
 */
#include "tutors/network/pathanalysis/content/demo_screens.h"

#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/examples.h"

namespace pathanalysis::content {

namespace {

// The example is built and scheduled on the first call and shared by the pages afterwards.
// Returning a reference lets sampleFirst hand out a reference into it without dangling.
const Example& screenSample() {
  static const Example e = DemoExample();
  return e;
}

std::string screenNum(int v) { return std::to_string(v); }

// The first activity of the sample (the one the screens work on, "a").
const network::NetActivity& sampleFirst() { return screenSample().net.activities[0]; }
std::string sampleFirstName() { return network::ToLower(sampleFirst().name); }

// A run printed after n blanks from the left edge.
PlacedRun From(int blanks, std::string text, int colour = kBlack) {
  PlacedRun r = T(std::move(text), colour);
  r.blanks = blanks;
  return r;
}
// The runs are taken by value so that their strings can be moved into the line. With blanks at 0
// no leading run is added, and the first run given starts the line.
Line Row(int blanks, std::vector<PlacedRun> more, double gap = 0) {
  Line l;
  l.gap = gap;
  // The blanks go first on their own (an underlined first run leaves them plain).
  if (blanks > 0) l.runs.push_back(From(blanks, ""));
  for (PlacedRun& r : more) l.runs.push_back(std::move(r));
  return l;
}
// Here the blanks sit on the text run itself, since plain text has no underline that could spread
// into them. An empty text still gives a line with one run, which the pages use as a spacer.
Line TextLine(int blanks, const std::string& text, double gap = 0) {
  return L({From(blanks, text)}, gap);
}
PlacedRun Red(std::string text) { return T(std::move(text), kLightRed); }
PlacedRun RedUnder(std::string text) { return U(std::move(text), kLightRed); }
// A button caption as it stands on the button: its access key underlined.
std::vector<PlacedRun> Caption(const std::string& text, int colour, std::size_t key = 0) {
  // The text is cut into the part before the key, the key letter and the rest. "Submit Answer"
  // with key 0 gives an underlined "S" and a plain "ubmit Answer". The text must have a character
  // at position key, because substr throws when its start lies past the end.
  std::vector<PlacedRun> runs;
  if (key > 0) runs.push_back(T(text.substr(0, key), colour));
  runs.push_back(U(text.substr(key, 1), colour));
  runs.push_back(T(text.substr(key + 1), colour));
  return runs;
}
// Adds the pieces of a caption to a row under construction. The second vector is a copy or a
// temporary, so emptying its strings does no harm to the caller.
void Append(std::vector<PlacedRun>& to, std::vector<PlacedRun> more) {
  for (PlacedRun& r : more) to.push_back(std::move(r));
}
// A run starting at noted x slot `slot`.
PlacedRun AtNoted(int slot, std::string text, int colour = kBlack) {
  return AtSlot(slot, std::move(text), colour);
}
// A line starting `blanks` blanks in plus the printed width of `indent`.
Line IndentedRow(int blanks, const std::string& indent, const std::string& text) {
  // Giving the indent as text rather than as more blanks lines a continuation up with the words
  // after "Note:  ", whatever the widths of the letters in the font.
  PlacedRun r = From(blanks, text);
  r.indent = indent;
  return L({r});
}

// Slots of the noted x positions.
constexpr int kX0 = 0, kX1 = 1, kX2 = 2;

Page screen0() {
  Page p;
  auto& l = p.lines;
  l.push_back(Blank());
  for (const char* t : {"Welcome to VAD IV:  Ezedived'", "Demonstration Mode!"}) {
    PlacedRun r = Red(t);
    // The two title lines carry their own point size, so the page's body size set in DemoScreen
    // does not decide theirs.
    r.points = 9.75;
    Line c = L({r});
    c.centred = true;
    l.push_back(c);
  }
  l.push_back(Blank());
  // The start of this line is noted in slot 0, and the two lines after it begin there. It must
  // therefore stay ahead of them in the page.
  l.push_back(
      L({Keep(From(4, "In this module, you will be given a list of activities, their"), kX0)}));
  l.push_back(L({AtNoted(kX0, "expected times and precedence relationships.  You will")}));
  l.push_back(L({AtNoted(kX0, "be asked to find the following:")}));
  l.push_back(Blank());
  // Slot 1 does the same for the list: items b and c start exactly below item a.
  l.push_back(L({Keep(From(7, "a) Find the critical path."), kX1)}));
  l.push_back(L({AtNoted(kX1, "b) Find the expected project duration.")}, 50));
  l.push_back(L({AtNoted(kX1, "c) Find the ES, EF, LS, LF and Slack times for each")}, 50));
  PlacedRun activity = AtNoted(kX1, "activity.");
  // The continuation starts at the noted x plus the width of "c) ", which puts "activity." under
  // the word "Find" and not under the letter.
  activity.indent = "c) ";
  l.push_back(L({activity}, 50));
  l.push_back(Blank());
  l.push_back(
      Row(4, {T("The box labeled \""), T("Problem Description", kCyan), T("\" contains details")}));
  l.push_back(
      Row(4, {T("of the problem.  The box labeled \""), T("Status", kCyan), T("\" contains the")}));
  // The pieces of a sentence are separate runs because a run has one colour; the blanks around a
  // coloured word belong to the plain runs beside it.
  l.push_back(Row(4, {T("Level", kBlue), T(", the "), T("Question", kBlue), T(" number and the "),
                      T("Step", kBlue), T(" number of")}));
  l.push_back(TextLine(4, "the problem you are currently working on."));
  l.push_back(Blank());
  l.push_back(TextLine(3, ""));
  return p;
}

// Explains the choice of the critical path and gives the answer for the sample. The path is
// inserted as "a - c - e", the longer of the sample's two routes: 10 + 11 + 7 = 28 against 12 + 8
// + 6 = 26.
Page screen1() {
  Page p;
  auto& l = p.lines;
  l.push_back(Blank());
  l.push_back(Row(2, {T("The box labeled \""), T("Work Area", kCyan), T("\" contains")}));
  l.push_back(TextLine(2, "the work area for all the three steps."));
  l.push_back(Row(2, {RedUnder("Step 1:")}, 150));
  l.push_back(TextLine(2, "In this step, you will be asked to find the", 50));
  for (const char* t :
       {"critical path.  You will indicate the critical", "path by selecting the activities on the",
        "critical path in the network diagram given", "in the Work Area."})
    l.push_back(TextLine(2, t));
  l.push_back(Blank());
  l.push_back(
      Row(2, {T("Since path "), Red(DemoCriticalPathText()), T(" is the longest path, it")}));
  l.push_back(TextLine(2, "is the critical path."));
  return p;
}

// Shows the expected duration as a worked sum, followed by the value that goes into the box.
Page screen2() {
  Page p;
  auto& l = p.lines;
  l.push_back(Row(2, {RedUnder("Step 2:")}, 200));
  l.push_back(TextLine(2, "In this step, you will be asked to find the", 200));
  for (const char* t :
       {"length of the critical path.  This is the", "expected project duration.  Once the",
        "expected project duration is determined,", "it should be entered in the box labeled",
        "\"Project Duration\"."})
    l.push_back(TextLine(2, t));
  l.push_back(Blank());
  l.push_back(Row(2, {T("The critical path is "), Red(DemoCriticalPathText()), T(".")}));
  l.push_back(TextLine(2, "The length of the critical path is"));
  // Each duration of the path and the length in red.
  const std::vector<int> d = Durations(screenSample().net, screenSample().criticalActivities);
  // The sum is assembled run by run so that the numbers are red and the signs black. Durations 10,
  // 11 and 7 print as "10 + 11 + 7 =  28."; the plus sign goes before each number but the first,
  // so a path of one activity would show none.
  std::vector<PlacedRun> sum;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i > 0) sum.push_back(T(" + "));
    sum.push_back(Red(screenNum(d[i])));
  }
  sum.push_back(T(" =  "));
  // The total is the scheduled project length, not an addition of the numbers just printed. The
  // two agree as long as criticalActivities describes one complete path from start to end.
  sum.push_back(Red(screenNum(screenSample().projectLength)));
  sum.push_back(T("."));
  l.push_back(Row(2, sum, 5));
  l.push_back(Blank());
  l.push_back(Row(2, {T("Thus, we entered \""), Red(screenNum(screenSample().projectLength)),
                      T("\" in the box labeled")}));
  l.push_back(TextLine(2, "\"Project Duration\"."));
  return p;
}

// "Thus, we entered "0" and "10" in the" / "boxes labeled "ES" and "EF" respectively."
void enteredTwo(std::vector<Line>& l, int first, int second, const std::string& caption0,
                const std::string& caption1) {
  // The values must come in the order of the captions, start before finish, since the sentence
  // pairs them by position.
  l.push_back(Row(3, {T("Thus, we entered \""), Red(screenNum(first)), T("\" and \""),
                      Red(screenNum(second)), T("\" in the")}));
  l.push_back(
      TextLine(3, "boxes labeled \"" + caption0 + "\" and \"" + caption1 + "\" respectively."));
}

// Works the forward times of the first activity. With start 0 and duration 10 the lines read
// "ES(a) = 0" and "EF(a) = ES(a) + t(a) = 0 + 10 = 10."
Page screen3() {
  Page p;
  auto& l = p.lines;
  const network::NetActivity& a = sampleFirst();
  const std::string x = sampleFirstName();
  l.push_back(Row(3, {RedUnder("Step 3:")}, 200));
  l.push_back(TextLine(3, "In this step, you will be asked to find the", 200));
  for (const char* t :
       {"Earliest Start (ES) time and the Earliest", "Finish (EF) time for each activity.  The",
        "activity for which you must calculate ES", "and EF will be flashing.  Once you have",
        "found the ES and the EF for the indicated", "activity, place your answer in the boxes",
        "labeled \"ES\" and \"EF\", respectively."})
    l.push_back(TextLine(3, t));
  l.push_back(Blank());
  l.push_back(TextLine(3, "The Earliest Start time of activity \"" + x + "\" is"));
  l.push_back(TextLine(
      3, "ES(" + x + ") = " + screenNum(a.earliestStart) + " and the Earliest Finish time is"));
  l.push_back(TextLine(
      3, "EF(" + x + ") = ES(" + x + ") + t(" + x + ") = " + screenNum(a.earliestStart) + " + " +
             screenNum(network::DurationOf(a)) + " = " + screenNum(a.earliestFinish) + "."));
  l.push_back(Blank());
  enteredTwo(l, a.earliestStart, a.earliestFinish, "ES", "EF");
  l.push_back(Blank());
  l.push_back(Row(3, {Red("Note:"), T("  Any activity originating from node")}));
  // The node number is read from the activity, but the start time of 0 is fixed text. The sentence
  // holds because the first activity leaves the network's start node; another first activity could
  // make it untrue.
  l.push_back(IndentedRow(3, "Note:  ", screenNum(a.from) + " has an Earliest Start time of 0."));
  return p;
}

// Works backwards, so the finish comes before the start: LF is 10, and LS is 10 - 10 = 0. The
// closing sentence returns to the order of the boxes, LS and then LF.
Page screen4() {
  Page p;
  auto& l = p.lines;
  const network::NetActivity& a = sampleFirst();
  const std::string x = sampleFirstName();
  l.push_back(Row(3, {RedUnder("Step 4:")}, 200));
  l.push_back(TextLine(3, "In this step, enter the Latest Start (LS)", 200));
  for (const char* t :
       {"time and the Latest Finish (LF) time for", "each activity.  Place your answers in the",
        "boxes labeled \"LS\" and \"LF\",", "respectively."})
    l.push_back(TextLine(3, t));
  l.push_back(Blank());
  l.push_back(TextLine(3, "The Latest Finish time of activity \"" + x + "\" is"));
  l.push_back(TextLine(
      3, "LF(" + x + ") = " + screenNum(a.latestFinish) + " and the Latest Start time is"));
  l.push_back(TextLine(
      3, "LS(" + x + ") = LF(" + x + ") - t(" + x + ") = " + screenNum(a.latestFinish) + " - " +
             screenNum(network::DurationOf(a)) + " = " + screenNum(a.latestStart) + "."));
  l.push_back(Blank());
  enteredTwo(l, a.latestStart, a.latestFinish, "LS", "LF");
  return p;
}

// Derives the slack in two ways, from the finish times and from the start times. For the first
// activity these are 10 - 10 and 0 - 0, both 0, as expected on the critical path. The two
// differences agree because a start and its finish are the same duration apart in both schedules.
Page screen5() {
  Page p;
  auto& l = p.lines;
  const network::NetActivity& a = sampleFirst();
  const std::string x = sampleFirstName();
  const std::string slack = screenNum(network::SlackOf(a));
  l.push_back(Row(3, {RedUnder("Step 5:")}, 200));
  l.push_back(TextLine(3, "In this step, enter the slack for each", 200));
  l.push_back(TextLine(3, "activity.  Place your answer in the"));
  l.push_back(TextLine(3, "box labeled \"SLACK\"."));
  l.push_back(Blank());
  l.push_back(TextLine(3, "The Slack of activity \"" + x + "\" is"));
  l.push_back(Row(3, {T("LF(" + x + ") - EF(" + x + ") = " + screenNum(a.latestFinish) + " - " +
                        screenNum(a.earliestFinish) + " = "),
                      Red(screenNum(a.latestFinish - a.earliestFinish)), T("   (or)")}));
  l.push_back(Row(3, {T("LS(" + x + ") - ES(" + x + ") = " + screenNum(a.latestStart) + " - " +
                        screenNum(a.earliestStart) + " = "),
                      Red(screenNum(a.latestStart - a.earliestStart)), T(".")}));
  l.push_back(Blank());
  l.push_back(Row(3, {T("Thus, we entered \""), Red(slack), T("\" in the box")}));
  l.push_back(TextLine(3, "labeled \"SLACK\"."));
  return p;
}

Page screen6() {
  Page p;
  auto& l = p.lines;
  l.push_back(TextLine(3, "Once you have finished entering your", 200));
  // A row that contains a button caption is gathered in a vector first, because Caption yields
  // several runs and an initializer list cannot splice them in.
  std::vector<PlacedRun> submit{T("answer, select ")};
  Append(submit, Caption("Submit Answer", kBlue));
  submit.push_back(T("."));
  l.push_back(Row(3, submit));
  l.push_back(TextLine(3, "If you need help answering the questions,", 200));
  std::vector<PlacedRun> tutor{T("select ")};
  Append(tutor, Caption("Tutor", kLightRed));
  tutor.push_back(T(".  Note:  The "));
  // The second mention is black: it speaks about the button, while the first, in red, tells the
  // student to select it.
  Append(tutor, Caption("Tutor", kBlack));
  tutor.push_back(T(" button"));
  l.push_back(Row(3, tutor));
  l.push_back(TextLine(3, "is disabled in Certification Mode."));
  std::vector<PlacedRun> end{T("To end a session, select ")};
  Append(end, Caption("End Practice", kMagenta));
  l.push_back(Row(3, end, 200));
  l.push_back(TextLine(3, "(or End Certification)."));
  l.push_back(Blank());
  l.push_back(TextLine(3, "Note:  To select a button, use the mouse,"));
  for (const char* t : {"the hot key (Alt+the underlined", "letter) or press Tab until you reach",
                        "the button and press Enter."})
    l.push_back(IndentedRow(3, "Note:  ", t));
  return p;
}

Page screen7() {
  Page p;
  auto& l = p.lines;
  // The lambda keeps a reference to the page's lines, so it must not outlive this function. Its
  // lines start at slot 2, which has to be noted by an earlier line.
  auto more = [&l](const char* t) { l.push_back(L({AtNoted(kX2, t)})); };
  l.push_back(TextLine(3, "If you should happen to make an error:", 100));
  l.push_back(Row(3, {U("Practice Mode")}, 70));
  // "Try" is noted here, just after "1.  ", and serves both lists on the page. The later numbered
  // rows do not note it again, so their continuation lines also start below this word.
  std::vector<PlacedRun> tryAgain{T("1.  "), Keep(T("Try", kBlue), kX2), T(" ")};
  Append(tryAgain, Caption("Again", kBlue));
  tryAgain.push_back(T(" allows you to change any"));
  l.push_back(Row(3, tryAgain, 100));
  more("part or all of your answer and");
  more("submit it again.");
  // "Display" and the following blank are plain runs of their own, since the access key is the
  // first letter of the second word. Passing just that word to Caption lets the default key 0
  // underline it.
  std::vector<PlacedRun> hint{T("2.  "), T("Display", kBlue), T(" ")};
  Append(hint, Caption("Hint", kBlue));
  hint.push_back(T("/"));
  hint.push_back(T("Display", kBlue));
  hint.push_back(T(" "));
  Append(hint, Caption("Solution", kBlue));
  hint.push_back(T(" will"));
  l.push_back(Row(3, hint, 100));
  for (const char* t : {"display progressive hints for working", "the problem and then a complete",
                        "solution to the problem.  Once you", "view the solution, you must move on",
                        "to the next problem."})
    more(t);
  l.push_back(Row(3, {U("Certification Mode")}, 70));
  std::vector<PlacedRun> answer{T("1.  "), T("Display", kBlue), T(" ")};
  Append(answer, Caption("Answer", kBlue));
  answer.push_back(T(" will display the"));
  l.push_back(Row(3, answer, 100));
  more("correct answer in red.");
  std::vector<PlacedRun> solution{T("2.  "), T("Display", kBlue), T(" ")};
  Append(solution, Caption("Solution", kBlue));
  solution.push_back(T(" will perform the same"));
  l.push_back(Row(3, solution, 100));
  more("function as it did in Practice Mode.");
  l.push_back(Blank());
  l.push_back(Row(3, {Red("Note"), T(":  Regardless of which option you")}));
  l.push_back(IndentedRow(3, "Note:  ", "choose, you must go on to the"));
  l.push_back(IndentedRow(3, "Note:  ", "next step or next problem."));
  return p;
}

// Describes the two levels and the terms of certification. The practice count is a constant, while
// the certification count and the strikes come from the session numbers handed in, so this page
// can differ between sessions.
Page screen8(const SessionNumbers& numbers) {
  Page p;
  auto& l = p.lines;
  l.push_back(Row(3, {U("Practice Mode")}, 100));
  l.push_back(TextLine(3, "There are two levels: Level A and Level B.", 100));
  for (const char* t :
       {"The Level A problems have between 4 and", "8 activities.  The Level B problems have",
        "between 8 and 12 activities and are more", "complex than the Level A problems.  At",
        "any time while in Practice Mode, you can", "move to another level by pressing F1 or",
        "F2.  Each practice session in each level"})
    l.push_back(TextLine(3, t));
  l.push_back(Row(3, {T("consists of "), Red(screenNum(kPracticeQuestions)),
                      T(" problems with 5 steps.  The")}));
  l.push_back(TextLine(3, "questions in Level B are similar to those"));
  l.push_back(TextLine(3, "you will see in Certification Mode."));
  l.push_back(TextLine(3, ""));
  l.push_back(Row(3, {U("Certification Mode")}));
  l.push_back(TextLine(3, "In Certification Mode, you will be given", 100));
  const int n = numbers.questionsPerSession;
  // The noun follows the count: 1 gives "1 problem with 5 steps", and 3 gives "3 problems with 5
  // steps".
  l.push_back(Row(3, {Red(screenNum(n)), T(n == 1 ? " problem " : " problems "),
                      T("with 5 steps.  For each")}));
  l.push_back(TextLine(3, "incorrect answer, you will be given one"));
  // One is added because the text names the strike that ends the attempt, not the last one
  // allowed: with 2 allowed it prints 3.
  l.push_back(Row(3, {T("strike on the \""), T("Score Board", kCyan), T("\".  After "),
                      Red(screenNum(numbers.strikesAllowed + 1))}));
  l.push_back(TextLine(3, "strikes, you will have to start over in order"));
  l.push_back(TextLine(3, "to certify."));
  PlacedRun luck = Red("GOOD LUCK!");
  luck.points = 12;
  Line good = L({luck}, 100);
  good.centred = true;
  l.push_back(good);
  return p;
}

}  // namespace

// The letters are lowered before joining, so "ACE" becomes "a - c - e", matching the lower-case
// activity names elsewhere on the pages.
std::string DemoCriticalPathText() {
  return JoinLetters(network::ToLower(screenSample().criticalActivities), " - ");
}

// SumText adds the durations itself and does not read projectLength. The two blanks after the
// equals sign match the line printed on screen 2.
std::string DemoLengthLine() {
  return SumText(screenSample().net, screenSample().criticalActivities, " + ", " =  ") + ".";
}

Page DemoScreen(int screen, const SessionNumbers& numbers, float fontFactor) {
  Page p;
  switch (screen) {
    case 0:
      p = screen0();
      break;
    case 1:
      p = screen1();
      break;
    case 2:
      p = screen2();
      break;
    case 3:
      p = screen3();
      break;
    case 4:
      p = screen4();
      break;
    case 5:
      p = screen5();
      break;
    case 6:
      p = screen6();
      break;
    case 7:
      p = screen7();
      break;
    case 8:
      p = screen8(numbers);
      break;
    default:
      // Leaves before the caption and body size are set, so an unknown screen yields a page in its
      // default state.
      return {};
  }
  p.caption = "Demo";
  // 8.25 points times the factor, but 12 points at 1.6.
  p.bodySize = fontFactor == 1.6f ? 12.0 / 1.6 : 8.25;
  return p;
}

}  // namespace pathanalysis::content
