// Explain Error for the first five steps: the drawing (node and activity
// counts, broken precedence with the comparison table), the activity times,
// the paths, the path times and the critical path.
#include <string>

#include "platform/forms/language/format.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/threepoint/content/explain.h"

namespace threepoint::explain {
namespace {

// The empty last argument names no activities to mark; only the broken-precedence case of step 1
// passes letters there.
void SelectionPicture(ExplainSink& sink) {
  sink.Blank();
  sink.ShowPicture(Picture::Selection, 150, 90, "");
}

// The "not a path" lines that steps 3 and 5 share.
void NotAPathLines(ExplainSink& sink) {
  sink.Blank();
  sink.Line(8, "Your answer does not constitute a path.  A path through the");
  sink.Line(8, "precedence diagram must be drawn from the start node(left most) to the");
  sink.Line(8, "end node(right most).");
  sink.Blank();
}

void TwoLines(ExplainSink& sink, int column, const char* first, const char* second) {
  sink.Blank();
  sink.Line(column, first);
  sink.Line(column, second);
}

// Returns a pointer into the facts' own list, valid as long as that list is unchanged, or null
// when no activity has the letter. The first match wins.
const ActivityFacts* ActivityOf(const ExplainFacts& f, const std::string& letter) {
  for (const ActivityFacts& a : f.activities)
    if (network::SameName(a.letter, letter)) return &a;
  return nullptr;
}

}  // namespace

// Joins a path's letters for display, so "adg" becomes "a - d - g". Dummy letters before the last
// position are left out together with their separator, while the last letter is added as it
// stands. An empty string gives an empty result, since the loop bound i + 1 does not wrap around.
std::string LetterList(const std::string& letters) {
  std::string out;
  for (std::size_t i = 0; i + 1 < letters.size(); ++i)
    if (letters[i] != network::kDummyLetter) out += std::string(1, letters[i]) + " - ";
  if (!letters.empty()) out += letters.back();
  return out;
}

// Puts the page into a known state before the step's own function prints: empty text, bold on,
// drawing area hidden. The functions below rely on this; those that want a picture ask for it
// themselves, and the rest leave no earlier picture standing. A step outside 1 to 7 leaves the
// page empty.
void ExplainError(const ExplainFacts& facts, ExplainSink& sink) {
  sink.ClearText();
  sink.Bold(true);
  sink.HideDrawArea();
  switch (facts.step) {
    case 1:
      ExplainDrawingError(facts, sink);
      break;
    case 2:
      ExplainActivityTimeError(facts, sink);
      break;
    case 3:
      ExplainPathError(facts, sink);
      break;
    case 4:
      ExplainPathTimeError(facts, sink);
      break;
    case 5:
      ExplainCriticalPathError(facts, sink);
      break;
    case 6:
      ExplainPathProbabilityError(facts, sink);
      break;
    case 7:
      ExplainCompletionError(facts, sink);
      break;
    default:
      break;
  }
}

// The meaning of errorDetail depends on the code. For 11 and 12 it is the expected number, printed
// as text beside the student's own errorCount; for 13 it is a list of activity letters, read one
// character at a time.
void ExplainDrawingError(const ExplainFacts& f, ExplainSink& sink) {
  const std::string count = std::to_string(f.errorCount);
  switch (f.errorCode) {
    case 11:
      sink.Blank();
      sink.Part(8, "You have drawn ", kBlack);
      sink.Part(0, count, kLightRed);
      sink.Part(0, f.errorCount == 1 ? " node" : " nodes", kBlack);
      sink.Part(0, ".  The problem described here ", kBlack);
      sink.EndLine();
      sink.Line(8, "contains " + f.errorDetail + " nodes.");
      sink.Blank();
      // The comparison table follows both count errors, so the student can see which relationships
      // the drawing lacks or adds.
      PrintPrecedenceComparison(f, sink);
      break;
    case 12:
      sink.Blank();
      sink.Part(8, "You have drawn ", kBlack);
      sink.Part(0, count, kLightRed);
      sink.Part(0, f.errorCount == 1 ? " activity " : " activities ", kBlack);
      sink.Part(0, "in the precedence diagram.", kBlack);
      sink.EndLine();
      sink.Line(8, "The problem described here contains " + f.errorDetail + " activities.");
      sink.Blank(2);
      PrintPrecedenceComparison(f, sink);
      break;
    case 13: {
      sink.Blank();
      sink.Line(8, "The activities colored dark red violate the precedence");
      sink.Line(8, "relationship given in the problem.");
      // The drawn activities among the listed letters go dark red; a listed
      // letter that was never drawn before any drawn one means the student's
      // extra dummies broke the precedence.
      std::string marked;
      // Makes the order of the letters matter. With only b drawn, "xb" meets the undrawn x first
      // and switches to the dummy message, while "bx" sets this flag at b and then passes over x.
      bool anyDrawn = false;
      for (char letter : f.errorDetail) {
        // Only one-character names can match, so a drawn activity with a longer name never counts
        // as one of the listed letters.
        bool drawn = false;
        for (const std::string& name : f.drawnNames)
          drawn = drawn || (name.size() == 1 && network::SameName(name, std::string(1, letter)));
        if (drawn) {
          marked += letter;
          anyDrawn = true;
        } else if (!anyDrawn) {
          // Clearing drops the dark red lines printed above, and it also keeps the message single:
          // for "xyb" with only b drawn it is printed for x, cleared, and printed again for y. The
          // loop goes on, so b is still marked in the picture.
          sink.ClearText();
          sink.Line(8, "You have drawn unnecessary dummy activities.");
        }
      }
      // Negative coordinates keep the drawing box at its own place. The picture is asked for in
      // both outcomes, and the marked list is empty when none of the listed letters was drawn.
      sink.ShowPicture(Picture::StudentNetwork, -1, -1, marked);
      break;
    }
    default:
      break;
  }
}

// Sets one row per activity, with the problem's followers beside those in the student's graph.
// Bold is switched off for the table, on for each row's mark, and back on at the end, because the
// lines printed afterwards expect the state that ExplainError set.
void PrintPrecedenceComparison(const ExplainFacts& f, ExplainSink& sink) {
  sink.Bold(false);
  sink.Part(9, "Activity", kLightBlue);
  sink.Part(20, "Immediately", kLightBlue);
  sink.Part(35, "In your graph", kLightBlue);
  sink.EndLine();
  sink.Part(20, "precedes", kLightBlue);
  sink.Part(35, "immediately precedes", kLightBlue);
  sink.EndLine();
  sink.Blank();
  for (const PrecedenceFacts& row : f.precedence) {
    sink.Part(11, network::ToLower(row.letter), kBlack);
    sink.Part(22, network::ToLower(row.problemPrecedes), kBlack);
    sink.Part(40, network::ToLower(row.studentPrecedes), kBlack);
    sink.Bold(true);
    // The result is compared with -1 and must not be read as true or false: -1 leads to the
    // question mark, and any other value, 0 included, to the symbol.
    if (network::SameActivitySet(row.problemPrecedes, row.studentPrecedes, true) != -1)
      sink.SymbolPart(40, "Wingdings", 252, kLightRed);
    else
      sink.Part(40, "?", kLightMagenta);
    sink.EndLine();
    sink.Bold(false);
  }
  sink.Bold(true);
}

// For the variance (part 2) the two usual causes are printed without looking at the answer. For
// the expected time (part 1) the submitted value is compared with the activity's three estimates,
// to tell the student which one it was mistaken for or which bound it crosses.
void ExplainActivityTimeError(const ExplainFacts& f, ExplainSink& sink) {
  if (f.part == 2) {
    sink.Blank();
    sink.Line(8, "You might have made an error in identifying the values of O or P.");
    sink.Blank();
    sink.Line(35, "or");
    sink.Blank();
    sink.Line(8, "You might have made an error in the calculation of the Variance.");
    return;
  }
  if (f.part != 1) return;
  // Items count from 1 and the list from 0, so item 1 reads activities[0]. The range test comes
  // before the subtraction and the cast, so an item of 0 or one past the end gives null, and no
  // text is printed.
  const ActivityFacts* a = f.item >= 1 && f.item <= static_cast<int>(f.activities.size())
                               ? &f.activities[static_cast<std::size_t>(f.item - 1)]
                               : nullptr;
  if (a == nullptr) return;
  const double v = f.submittedValue;
  constexpr const char* greater = "The Expected Time is always greater than the Optimistic time.";
  constexpr const char* less = "The Expected Time is always less than the Pessimistic time.";
  std::vector<std::string> lines;
  // The first match decides. With O = 2, M = 4 and P = 12, an answer of 1 is below O, 13 is above
  // P, and 2, 12 and 4 each equal an estimate. When M equals O or P, the text for O or P is used,
  // since those tests come first.
  if (v < a->optimistic)
    lines = {"The answer that you have submitted is less than the Optimistic time(O).", greater};
  else if (v > a->pessimistic)
    lines = {"The answer that you have submitted is more than the Pessimistic time(P).", less};
  else if (v == a->optimistic)
    lines = {"The answer that you have submitted is equal to the Optimistic time(O).", greater};
  else if (v == a->pessimistic)
    lines = {"The answer that you have submitted is equal to the Pessimistic time(P).", less};
  else if (v == a->mostLikely)
    lines = {"The answer that you have submitted is equal to the Most likely time(M).",
             "Some times Most likely time can be the Expected Time but in this case ",
             "Expected Time is not equal to the Most likely time."};
  sink.Blank();
  // No line was chosen, so the answer lies strictly between O and P and is not M, like 3 in the
  // example above. Only the general causes can be offered then.
  if (lines.empty()) {
    sink.Line(8, "You might have made an error in identifying the values of O, M or P.");
    sink.Blank();
    sink.Line(35, "or");
    sink.Blank();
    sink.Line(8, "You might have made an error in the calculation of the Expected time.");
    return;
  }
  for (const std::string& line : lines) sink.Line(8, line);
}

// The code picks the text, and most codes add a picture of the student's selection. Code 43 lists
// earlier submissions instead, and code 41 shows a sample network. An unknown code prints no text
// and leaves the page as ExplainError cleared it.
void ExplainPathError(const ExplainFacts& f, ExplainSink& sink) {
  switch (f.errorCode) {
    case 41:
      NotAPathLines(sink);
      sink.Part(8, "For example, in the graph given below, ", kBlack);
      sink.Part(0, "1 ", kLightRed);
      sink.Part(0, "is the start node(left most) and ", kBlack);
      sink.EndLine();
      // The 1 and the 8 are node numbers of the fixed sample network and not of the student's
      // problem; they have to change together with that picture.
      sink.Part(8, "8 ", kLightRed);
      sink.Part(0, "is the end node(right most).", kBlack);
      sink.EndLine();
      sink.ShowPicture(Picture::SampleNetwork, 150, 150, "");
      break;
    case 42:
      sink.Blank();
      sink.Line(5, "Your answer contains some activities which do not constitute a path.  ");
      sink.Line(5,
                "A path through the precedence diagram must be drawn from the start node(left "
                "most) ");
      sink.Line(5, "to the end node(right most).");
      SelectionPicture(sink);
      break;
    case 43: {
      sink.Blank();
      sink.Part(8, "The path that you have submitted, ", kBlack);
      sink.Part(0, "\"", kBlack);
      sink.Part(0, LetterList(f.matchedPath), kBlue);
      sink.Part(0, "\"", kBlack);
      sink.Part(0, " was ", kBlack);
      sink.EndLine();
      sink.Line(8, "already submitted.  ");
      sink.Blank();
      sink.Part(8, "You previously submitted the following path(s) ", kBlack);
      // Has to be read before EndLine, while the print position still stands at the end of the
      // heading. Half of it indents the list below: with the heading ending at 320 pixels, the
      // paths start at 160.
      const double x = sink.CurrentX() / 2;
      sink.EndLine();
      sink.Blank();
      for (const std::string& path : f.enteredPaths) {
        // Entries without letters are passed over, so they leave no blank rows in the list.
        if (path.empty()) continue;
        sink.PartAtX(x, LetterList(path), kRed);
        sink.EndLine();
      }
      sink.Blank();
      break;
    }
    case 44:
      TwoLines(sink, 8, "You have selected all the paths.  However, you have to submit",
               "all the paths in the given precedence diagram one by one.");
      SelectionPicture(sink);
      break;
    case 45:
      TwoLines(sink, 8, "You have not selected any activity.  To select",
               "an activity, click on the two nodes connecting the activity.");
      SelectionPicture(sink);
      break;
    case 46:
      TwoLines(sink, 8, "You have selected more than one path.  However, the paths in",
               "the precedence diagram must be submitted one by one.");
      SelectionPicture(sink);
      break;
    case 126:
      sink.Blank();
      sink.Line(8, "Your answer contains some nodes (colored in red) which do not constitute ");
      sink.Line(8, "a path.  A path through the precedence diagram must be drawn from the  ");
      sink.Line(8, "start node(left most) to the end node(right most).");
      sink.Blank();
      // The text speaks of nodes coloured in red, so this case needs the colouring that marks the
      // strays. The plain selection picture would not show them.
      sink.ShowPicture(Picture::SelectionStrays, 150, 90, "");
      break;
    default:
      break;
  }
}

// Times (part 1) and variances (part 2) share one table, and the flag below switches the
// introduction, the heading and the figure printed. The sum itself is left to the student.
void ExplainPathTimeError(const ExplainFacts& f, ExplainSink& sink) {
  if (f.part != 1 && f.part != 2) return;
  const bool times = f.part == 1;
  sink.ClearText();
  const std::string quoted = "\"" + f.itemLabel + "\"";
  if (times) {
    sink.Blank(2);
    sink.Line(5, "The expected time of a path is the sum of the expected times of each");
    sink.Line(5, "activity in the path.  The activities and times of each activity in the");
    sink.Part(5, "path " + quoted, kBlack);
    sink.Part(0, " is shown below.  Add these values to obtain the expected ", kBlack);
    sink.EndLine();
    sink.Line(5, "time of the path.");
  } else {
    sink.Blank();
    sink.Line(5, "The variance of a path is the sum of the variances of the activities in the");
    sink.Part(5, "path.  The activities and variances of each activity in the path ", kBlack);
    sink.Part(0, quoted, kBlack);
    sink.EndLine();
    sink.Line(5, "is shown below.  Add these values to obtain the variance of the path.");
  }
  // x0: column 5 of a new line.
  sink.Part(5, "", kBlack);
  // The empty part above only moves the print position to column 5. Its pixel value must be read
  // before EndLine, and it then anchors both table columns.
  const double x0 = sink.CurrentX();
  sink.EndLine();
  sink.Blank();
  const std::string heading = times ? "Times of activities" : "Variances of activities";
  // The second column starts five X widths after the end of the first heading. If "Activities" is
  // 60 pixels wide and an X is 8, that is x0 + 100. Measuring keeps the columns apart in whatever
  // font the page uses.
  const double second = x0 + sink.TextWidth("Activities") + 5 * sink.TextWidth("X");
  sink.PartAtX(x0, "Activities", kBlack);
  sink.PartAtX(second, heading, kBlack);
  sink.EndLine();
  for (char letter : f.pathLetters) {
    // Half of the heading's width moves the letter towards the middle of its heading; the figures
    // use a third of theirs for the same purpose.
    sink.PartAtX(x0 + sink.TextWidth("Activities") / 2, std::string(1, letter), kBlack);
    // A letter with no matching activity still gets its row, only without a figure, so the path
    // stays complete in the list.
    if (const ActivityFacts* a = ActivityOf(f, std::string(1, letter)))
      sink.PartAtX(second + sink.TextWidth(heading) / 3,
                   forms::Format(times ? a->time : a->variance, "0.000"), kBlack);
    sink.EndLine();
    sink.Down(10 * sink.YFactor());
  }
}

// Works like ExplainPathError, but for the longest path. Codes are not shared between the two: 126
// occurs in both with different wording and a different picture.
void ExplainCriticalPathError(const ExplainFacts& f, ExplainSink& sink) {
  switch (f.errorCode) {
    case 22:
      TwoLines(sink, 8, "You have chosen all the activities as critical. Only those",
               "activities on the longest path should be selected.");
      sink.Blank();
      SelectionPicture(sink);
      break;
    case 23:
      sink.Blank();
      sink.Part(8, "The path you have chosen, ", kBlack);
      sink.Part(0, LetterList(f.firstCompletePath), kRed);
      sink.Part(0, " is not the longest path through the", kBlack);
      sink.EndLine();
      sink.Line(8, "precedence diagram.");
      // In certification the pointer to the hints is left out, and the picture follows the text
      // directly.
      if (!f.certification) {
        sink.Blank();
        sink.Part(8, "Have a look at the ", kBlack);
        sink.UnderlinedPart("H");
        sink.Part(0, "ints.", kBlack);
        sink.EndLine();
        sink.Blank();
      }
      SelectionPicture(sink);
      break;
    case 25:
      NotAPathLines(sink);
      sink.Part(8, "In the given precedence diagram, ", kBlack);
      sink.Part(0, "1 ", kLightRed);
      sink.Part(0, "is the start node(left most) and ", kBlack);
      sink.EndLine();
      // The end node's number is taken from the node count, which relies on the nodes being
      // numbered from 1 without gaps.
      sink.Part(8, std::to_string(f.nodeCount), kLightRed);
      sink.Part(0, " is the end node(right most).", kBlack);
      sink.EndLine();
      sink.ShowPicture(Picture::StartEndMarks, 150, 150, "");
      break;
    case 26:
      TwoLines(sink, 8, "You have selected more than one path.  However, there is only",
               "one critical path in the given precedence diagram.");
      sink.Blank();
      SelectionPicture(sink);
      break;
    case 27: {
      // Builds the path in lower case with bare hyphens, so "ACF" reads "a-c-f". Unlike
      // LetterList, it keeps each selected letter, dummies included.
      std::string joined;
      for (std::size_t i = 0; i < f.selectedActivities.size(); ++i) {
        if (i > 0) joined += "-";
        joined += network::ToLower(std::string(1, f.selectedActivities[i]));
      }
      sink.Blank();
      sink.Line(
          8, "The path you have entered, \"" + joined + "\", does not contain all the activities");
      sink.Line(8, "on the critical path.");
      SelectionPicture(sink);
      break;
    }
    case 51:
      TwoLines(sink, 8, "You have not selected any activities.  To select",
               "an activity, click on the nodes connecting the activity.");
      // No picture is requested here, so the drawing area stays hidden as ExplainError left it.
      break;
    // Both codes share everything but the first sentence. The plain selection is shown even for
    // 126, whose text here does not refer to any colour.
    case 54:
    case 126:
      sink.Blank();
      sink.Line(8, f.errorCode == 54
                       ? "Your answer contains some activities which do not constitute a path.  "
                       : "Your answer contains some nodes which do not constitute a path.  ");
      sink.Line(8, "A path through the precedence diagram must be drawn from the  ");
      sink.Line(8, "start node(left most) to the end node(right most).");
      sink.Blank();
      SelectionPicture(sink);
      break;
    default:
      break;
  }
}

}  // namespace threepoint::explain
