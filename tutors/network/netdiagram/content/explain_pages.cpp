// Explain Error: the page built from the diagnosis the step's check left
// behind (codes 11 to 13 for the drawing, 21 to 27 for the chosen critical
// activities).
#include <cstdlib>

#include "shell/pages/page_printers.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/netdiagram/content/page_kit.h"
#include "tutors/network/netdiagram/content/step_pages.h"

namespace netdiagram::content {

using shell::PageSurface;

namespace {

// The singular is for exactly 1, so a count of 0 reads "0 nodes".
std::string plural(int n, const char* one, const char* many) { return n == 1 ? one : many; }

int drawnDummies(const network::Network& drawing) {
  int n = 0;
  for (int i = 0; i < drawing.activityCount; ++i)
    n += network::IsDummyName(drawing.activities[static_cast<std::size_t>(i)].name) ? 1 : 0;
  return n;
}

// The empty line is printed even when no note follows. The note compares counts, not which dummies
// were drawn: two drawn where the problem needs one brings it up, one drawn does not.
void dummyNote(PageSurface& page, const PageInputs& in) {
  Blank(page);
  if (in.drawing == nullptr || in.problem == nullptr) return;
  if (drawnDummies(*in.drawing) <= in.problem->problemDummyCount()) return;
  page.Tab(6);
  Part(page, "Note", kLightRed);
  page.PrintLine(":  You have included at least one dummy activity that is not ");
  Col(page, 12, "required in the precedence diagram.");
}

// Prints a row for each real activity, with the problem's successors beside those read from the
// student's drawing. The caller's own table is refilled first through its hook; the rows here come
// from a table built afresh. Without a drawing that table is empty, and without a problem just the
// heads are printed.
void precedenceComparison(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  if (hooks.refillStudentTable) hooks.refillStudentTable();
  const network::StudentPrecedence table = in.drawing != nullptr
                                               ? network::BuildStudentPrecedence(*in.drawing)
                                               : network::StudentPrecedence{};
  page.Bold(true);
  Ink(page, kLightBlue);
  ColPart(page, 9, "Activity");
  ColPart(page, 20, "Immediately");
  ColPart(page, 35, "In your graph");
  page.EndLine();
  ColPart(page, 20, "precedes");
  ColPart(page, 35, "immediately precedes");
  page.EndLine();
  Blank(page);
  Ink(page, kBlack);
  const int rows = in.problem != nullptr ? in.problem->realActivityCount : 0;
  for (int r = 1; r <= rows; ++r) {
    // Row 1 is a and row 3 is c, so the letters hold for at most 26 activities.
    const std::string letter(1, static_cast<char>('a' + r - 1));
    const std::string problemText = network::ToLower(ProblemPrecedes(*in.problem, r));
    const std::string studentText = network::ToLower(network::StudentSuccessors(table, letter));
    ColPart(page, 11, letter);
    ColPart(page, 22, problemText);
    ColPart(page, 40, studentText);
    // Both texts were put in lower case above, so a difference in case cannot make a row look
    // wrong.
    if (network::SameActivitySet(problemText, studentText, false) == 1) {
      // In Wingdings this character is a tick. The text face must come back straight after it, or
      // the next row's letters would print as symbols.
      page.FontName("Wingdings");
      Part(page, "\xfc", kLightRed);
      page.FontName("MS Sans Serif");
    } else {
      Part(page, "?", kLightMagenta);
    }
    page.EndLine();
  }
}

// For codes 11 and 12 the error's value is the student's count and its text is the problem's count
// in digits. For code 13 the text holds activity letters instead, and the number read from it is
// not used.
void explainDrawing(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  const AnswerError& e = in.error;
  const int problemCount = std::atoi(e.text.c_str());
  switch (e.code) {
    case 11:
      Blank(page);
      ColPart(page, 6, "You have drawn ");
      Part(page, std::to_string(e.value), kLightRed);
      page.Print(plural(e.value, " node.  ", " nodes.  "));
      page.PrintLine("The problem described here ");
      Col(page, 6, "contains " + e.text + plural(problemCount, " node.", " nodes."));
      precedenceComparison(page, in, hooks);
      dummyNote(page, in);
      break;
    case 12:
      Blank(page);
      ColPart(page, 6, "You have drawn ");
      Part(page, std::to_string(e.value), kLightRed);
      page.PrintLine(plural(e.value, " activity in the precedence diagram.",
                            " activities in the precedence diagram."));
      Col(page, 6,
          "The problem described here contains " + e.text +
              plural(problemCount, " activity.", " activities."));
      dummyNote(page, in);
      break;
    case 13: {
      Blank(page);
      Col(page, 6, "The activities colored dark red violate the precedence");
      Col(page, 6, "relationship given in the problem.");
      std::string marked;
      for (char letter : e.text) {
        const std::string name(1, letter);
        const bool drawn =
            in.drawing != nullptr && in.drawing->activityIndexExact(network::ToUpper(name)) >= 0;
        if (!drawn) {
          // Once a drawn activity is marked, letters missing from the drawing are passed over:
          // "bz" with no z drawn marks b alone.
          if (!marked.empty()) continue;
          // Only dummies the problem does not need can break the table
          // without a lettered activity standing wrong.
          page.Cls();
          // The erased lines must leave the recorded extents as well, since PrintClosingUp
          // measures a page by them.
          page.ClearTextExtents();
          page.MoveTo(0, 0);
          Col(page, 6, "You have drawn unnecessary dummy activities.");
          // No letters are passed to mark, so the box shows the diagram with no activity in dark
          // red.
          if (hooks.box) hooks.box({BoxPicture::WrongActivities, -1, 140 * page.YF(), {}});
          return;
        }
        // DrawBoxPicture compares names in upper case, while the student's table row is asked for
        // in lower case.
        marked += network::ToUpper(name);
        if (hooks.markStudentRow) hooks.markStudentRow(network::ToLower(name));
      }
      // Requested after the loop, when the list of letters to mark is complete.
      if (hooks.box) hooks.box({BoxPicture::WrongActivities, -1, 140 * page.YF(), marked});
      dummyNote(page, in);
      break;
    }
    default:
      break;
  }
}

// Codes 23 and 26 also ask for the chosen-paths picture; the others print text alone. An unknown
// code prints nothing.
void explainCriticalPath(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  const AnswerError& e = in.error;
  const double yf = page.YF();
  switch (e.code) {
    case 21:
      Blank(page);
      Col(page, 6, "You have not selected any activity as critical.  To select");
      Col(page, 6, "an activity, choose two nodes connecting the activity.");
      break;
    case 22:
      Blank(page);
      Col(page, 6, "You have chosen all the activities as critical but all");
      Col(page, 6, "the activities given in the problem are not critical.");
      break;
    case 23: {
      Col(page, 6, "The path you have chosen");
      const std::string path = e.chosenPaths.empty() ? std::string() : e.chosenPaths.front();
      page.FontName("courier new");
      const std::string line = Joined(path, " - ");
      // The typeface is set before the line is measured, or the centring would use the wrong
      // width. On a page 400 wide, a line of 100 starts at 150.
      page.X(page.Width() / 2.0 - page.TW(line) / 2.0);
      page.PrintLine(line);
      page.FontName("ms sans serif");
      Col(page, 6, "is not the longest path through the network.");
      // A certification does not send the student to the Hints.
      if (!in.certification) Col(page, 6, "Take a look at the Hints.");
      // The box selects the first chosen path, the same one that is printed above.
      if (hooks.box) hooks.box({BoxPicture::SelectedPaths, -1, BoxTop(page, 120), {}});
      break;
    }
    case 24: {
      Blank(page);
      ColPart(page, 6, "The number of critical activities you have chosen is ");
      Part(page, std::to_string(e.value), kLightRed);
      page.PrintLine(".");
      const int critical = std::atoi(e.text.c_str());
      // The size becomes a signed number before 2 is taken off, so a short pattern gives a
      // negative result instead of a huge one.
      const int middle =
          in.problem != nullptr ? static_cast<int>(in.problem->layerPattern.size()) - 2 : 0;
      // A pattern of length 5 gives a middle of 3: up to 4 critical activities print their number,
      // and 5 or more print that there are several critical paths.
      if (middle + 1 >= critical)
        Col(page, 6, "There are " + e.text + " critical activities for the given problem.");
      else
        Col(page, 6, "There are more than one critical paths for the given problem.");
      break;
    }
    case 25:
      Col(page, 6, "Your answer does not constitute a path.  A path through the");
      Col(page, 6, "network diagram must be drawn from the start node to the end ");
      Col(page, 6, "node.");
      break;
    case 26: {
      page.Y(page.Y() + 7 * yf);
      // Complete paths and partial chains both count as paths here; the two lists are described
      // separately below.
      const int chosen = static_cast<int>(e.chosenPaths.size() + e.chosenChains.size());
      ColPart(page, 6, "You have selected ");
      Part(page, std::to_string(chosen), kLightBlue);
      page.PrintLine(chosen < 2 ? " path." : " paths.");
      page.Underline(true);
      page.Tab(8);
      // The heads' positions are kept in pixels so that rows in two typefaces start exactly below
      // them.
      const double pathX = page.X();
      page.Print("Path");
      page.Tab(20);
      const double describeX = page.X();
      page.PrintLine("Description of problem");
      page.Underline(false);
      // Prints the left column from top to bottom, returns to the top for the descriptions, then
      // goes on below the left column. The second call therefore continues under the first, and an
      // empty list takes no room.
      const auto rows = [&](const std::vector<std::string>& texts, auto pathText, auto describe) {
        const double top = page.Y();
        page.FontName("Courier New");
        for (const std::string& t : texts) {
          page.X(pathX);
          page.PrintLine(pathText(t));
        }
        page.FontName("MS Sans Serif");
        const double bottom = page.Y();
        page.Y(top);
        for (const std::string& t : texts) {
          page.X(describeX);
          page.PrintLine(describe(t));
        }
        page.Y(bottom);
      };
      const std::string critical =
          in.problem != nullptr ? in.problem->criticalActivities : std::string();
      rows(
          e.chosenPaths, [](const std::string& t) { return Joined(t, "-"); },
          [&](const std::string& t) {
            return network::SameName(t, critical) ? "no problem with this path"
                                                  : "not the longest path";
          });
      rows(
          e.chosenChains,
          [](const std::string& t) {
            // A dummy chosen alone is shown by its name, as the loop below would leave just its
            // letter.
            if (t == "z") return std::string(network::kDummyName);
            std::string out;
            // Dummies before the last letter are dropped, so a, a dummy and b read "a-b". Adding 1
            // to the index, not taking 1 from the size, keeps an empty chain from wrapping round.
            for (std::size_t i = 0; i + 1 < t.size(); ++i)
              if (t[i] != network::kDummyLetter) out += std::string(1, t[i]) + "-";
            if (!t.empty()) out += t.back();
            return out;
          },
          [](const std::string&) { return "a partial path"; });
      page.Y(page.Y() + 10 * yf);
      if (e.selectionBroken) {
        page.FontSize(8.25 * page.FF());
        page.X(pathX);
        Part(page, "Note", kLightRed);
        page.PrintLine(":  A complete path starts at the beginning node and has an unbroken ");
        // Measured in the smaller type set above, so the second line starts under the text that
        // follows the label.
        page.X(pathX + page.TW("Note:  "));
        page.PrintLine("path concluding at the ending node. ");
        page.X(pathX + page.TW("Note:  "));
        page.EndLine();
        // Back to the larger type, which would otherwise stay small for whatever is printed next.
        page.FontSize(9.75 * page.FF());
      }
      if (hooks.box) hooks.box({BoxPicture::SelectedPaths, -1, BoxTop(page, 150), {}});
      break;
    }
    case 27:
      Blank(page);
      Col(page, 6, "You have selected at least one node which is not on the");
      Col(page, 6, "critical path. ");
      break;
    default:
      break;
  }
}

}  // namespace

// Starts at the top of the page and lets the step choose the group of codes: a drawing code in
// step 2, or a path code in step 1, prints nothing. The hooks are tested before they are called,
// so a caller may leave them unset and still get the text.
void PrintErrorExplanation(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  Body(page, true);
  page.MoveTo(0, 0);
  if (in.step == 1)
    explainDrawing(page, in, hooks);
  else if (in.step == 2)
    explainCriticalPath(page, in, hooks);
}

}  // namespace netdiagram::content
