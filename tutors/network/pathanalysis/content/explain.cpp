/*
 * Builds the page that tells a student why a choice of critical activities was rejected.
 * ExplainSelectionError picks the text by the code of the check: the simpler codes give fixed
 * sentences through twoLines, while a wrong path and several paths are put together line by line
 * from the verdict, with a drawing of the student's choice. Both of these cases write their paths
 * through ChosenPathText. Nothing is kept between calls, so a page depends on the arguments alone.
 */
#include "tutors/network/pathanalysis/content/explain.h"

#include "tutors/network/lib/model.h"
#include "tutors/network/pathanalysis/content/examples.h"

namespace pathanalysis::content {

namespace {

constexpr int kMargin = kMarginSlot;  // the text margin beside a drawing

Page twoLines(const char* first, const char* second) {
  Page p;
  p.lines = {Blank(), Col(8, first), Col(8, second)};
  return p;
}

}  // namespace

// With "-" as separator the complete path "azd" becomes "a-d", the chain "bz" keeps its dummy and
// becomes "b-z", and the chain "z" becomes "Dummy".
std::string ChosenPathText(const std::string& code, bool complete, const std::string& separator) {
  if (!complete && code == "z") return "Dummy";
  std::string letters;
  for (char c : code)
    if (!(complete && c == network::kDummyLetter)) letters.push_back(c);
  return JoinLetters(letters, separator);
}

Page ExplainSelectionError(int code, const network::SelectionVerdict& v,
                           const std::string& criticalActivities, bool certification) {
  Page p;
  p.caption = "Explain Error";
  // This refers to the member of p itself, so it stays valid when a case below assigns a whole new
  // Page to p.
  std::vector<Line>& l = p.lines;
  switch (code) {
    case network::kNothingChosen:
      p = twoLines("You have not selected any activity as critical.  To select",
                   "an activity, choose two nodes connecting an activity.");
      break;
    case network::kEverythingChosen:
      p = twoLines("You have chosen all the activities as critical but all",
                   "the activities given in the problem are not critical.");
      break;
    case network::kNoPathFromStart:
      p = twoLines("Your answer does not constitute a path.  A path through the",
                   "network diagram must be drawn from the start node to the end ");
      p.lines.push_back(Col(8, "node."));
      break;
    case network::kExtraNodes:
      p = twoLines("You have selected at least one node which is not", "on the critical path.");
      break;
    case network::kWrongPath: {
      // The drawing centred 60 pixels down; the text at its left edge + 25.
      Line drawing;
      drawing.drawing = Drawing::BoxStudentSelection;
      drawing.place = DrawPlace::Centred;
      drawing.drawY = 60;
      drawing.ends = false;
      l.push_back(drawing);
      l.push_back(L({AtSlot(kMargin, "The path that you have chosen ")}, 10));
      // The path is read from the first entry without a check, so this code needs a verdict that
      // holds at least one complete path.
      PlacedRun path = AtSlot(kMargin, ChosenPathText(v.chosenPaths[0], true, " - "), kPureRed);
      path.indent = "The path you";
      l.push_back(L({path}, 4));
      Line below = L({AtSlot(kMargin, "is not the longest path through the")});
      below.belowDrawing = 0;
      l.push_back(below);
      l.push_back(L({AtSlot(kMargin, "network.")}));
      if (!certification) l.push_back(L({T("  Take a look at the Hints.")}));
      l.push_back(Blank());
      break;
    }
    case network::kSeveralPaths: {
      // Partial chains count as paths in this sentence: one complete path and two chains give "3
      // paths."
      const int count = v.chosenPathCount + v.chosenChainCount;
      l.push_back(L({At(2, "You have selected "), T(std::to_string(count), kBlue),
                     T(count == 1 ? " path." : " paths.")},
                    7));
      l.push_back(Blank());
      Line heads = L({U("Path"), At(15, "Description of problem")});
      heads.runs[0].column = 2;
      heads.runs[1].underline = true;
      heads.drawing = Drawing::BoxStudentSelection;
      heads.place = DrawPlace::FromColumn;
      heads.drawColumn = 2;
      heads.drawIndent = "no problem with this path  ";
      heads.drawX = 110;
      heads.drawY = 10;
      heads.drawTopFixed = true;
      l.push_back(heads);
      auto row = [&](const std::string& text, const char* description) {
        l.push_back(Blank());
        l.push_back(L({InFace(At(2, text), kCourier), InFace(At(15, description), kSans)}));
      };
      for (int i = 0; i < v.chosenPathCount; ++i) {
        const std::string& path = v.chosenPaths[static_cast<std::size_t>(i)];
        std::string letters;
        // The dummy is dropped before the comparison, so the path "azd" is compared with the
        // critical activities as "ad".
        for (char c : path)
          if (c != network::kDummyLetter) letters.push_back(c);
        row(ChosenPathText(path, true, "-"), network::SameName(letters, criticalActivities)
                                                 ? "no problem with this path"
                                                 : "not the longest path");
      }
      // Chains are listed after the complete paths and are not compared with the critical
      // activities, since a partial path cannot be the answer.
      for (int i = 0; i < v.chosenChainCount; ++i)
        row(ChosenPathText(v.chosenChains[static_cast<std::size_t>(i)], false, "-"),
            "a partial path");
      if (v.chainsFound) {
        Line note =
            L({At(2, "Note", kLightRed),
               T(":  A complete path starts at the beginning node and has an unbroken path ")});
        note.belowDrawing = 50;
        l.push_back(note);
        l.push_back(L({Indented(2, "Note:  ", "concluding at the ending node. ")}));
        l.push_back(L({Indented(2, "Note:  ", "")}));
      }
      break;
    }
    default:
      break;
  }
  // Set again because the cases that assign the result of twoLines replace the whole page, and
  // with it the caption given at the top.
  p.caption = "Explain Error";
  return p;
}

}  // namespace pathanalysis::content
