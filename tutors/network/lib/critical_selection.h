#pragma once
// Choosing the critical activities on an activity-on-arc drawing by clicking
// their end nodes, as the critical-path tutors do, and judging the choice.
// Unlike the plain selection (selection.h), the question around the dummy
// comes only at two nodes of each kind of triangle, with the two activities
// fixed for that node's role, and the pick is kept per role; the judgement
// gives the critical-path tutors' codes.
//
// An activity counts as chosen when both its end nodes are selected and, once
// the "which activity" question has been used, its letter is among the used
// names. Around the dummy two activities can join the same pair of selected
// nodes (an ambiguous triple); there the click asks which activity is meant.

#include <array>
#include <functional>
#include <string>

#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"

namespace network {

// An ambiguous triple: first origin, second origin, join node, and the names
// of the first and the second activity into the join node and of the
// activity that joins the two origins.
struct AmbiguousTriple {
  int origin1 = 0, origin2 = 0, join = 0;
  std::string first, second, joining;
  bool used() const { return join != 0; }
};

struct Ambiguity {
  std::array<AmbiguousTriple, 3> triples{};  // 1 and 2 used
  // -1 none; 0 only slot 1 (the dummy is the second activity into the join
  // node); 1 only slot 2 (the dummy joins the two origins); 2 both.
  int mode = -1;
};

// The triples of a network with a dummy, searched node by node.
Ambiguity FindAmbiguities(const Network& net);

// The node whose centre lies within 15 pixels of the point (the distance
// rounded to a whole number first), else -1.
int NodeNumberAtPoint(const Network& net, double x, double y);

// The student's selection on the drawing.
struct CriticalSelection {
  Ambiguity ambiguity;
  std::string usedActivityNames;         // lower-case letters, "z" the dummy
  std::array<std::string, 5> choices{};  // picked in the question, by role 1..4
  bool firstClickDone = false;

  void reset();
};

// Asks which of two activity names (as stored) is meant; returns one of them.
using ActivityNameChooser = std::function<std::string(const std::string&, const std::string&)>;

bool IsActivityChosen(const Network& net, const CriticalSelection& selection, int activity);
int SelectedNodeCount(const Network& net);

// A click on a node: the chain of single successors is selected with it in
// a network without triples; around a triple the chooser is asked.
void ClickCriticalNode(Network& net, CriticalSelection& selection, int number,
                       const ActivityNameChooser& choose);

// The judgement of the choice.
enum SelectionCode {
  kSelectionRight = 0,
  kNothingChosen = 21,
  kEverythingChosen = 22,
  kWrongPath = 23,
  kNoPathFromStart = 25,
  kSeveralPaths = 26,
  kExtraNodes = 40,
};

struct SelectionVerdict {
  int code = kSelectionRight;
  int value = 0;  // for 22: the number of chosen letters
  std::array<std::string, 10> chosenPaths{};
  int chosenPathCount = 0;
  std::array<std::string, 10> chosenChains{};
  int chosenChainCount = 0;
  bool chainsFound = false, wrongPathChosen = false, dummyCovered = false;
};

// The problem the choice is judged against: its paths (PathSet::withDummy),
// the critical activities' letters, and the nodes the critical path has (1 +
// its letters, + 1 when it passes the dummy).
struct CriticalAnswer {
  const PathSet& paths;
  std::string_view criticalActivities;
  int criticalPathNodeCount = 0;
};
SelectionVerdict JudgeSelection(const Network& net, const CriticalSelection& selection,
                                const CriticalAnswer& answer);
// The same judgement for any rule of what counts as chosen: `chosen` tells
// whether the activity at an index is chosen; with `ambiguous` (the drawing
// has triangles around the dummy) "everything chosen" means every activity's
// name is among `usedActivityNames`, else every lettered activity has both
// ends selected.
using ChosenRule = std::function<bool(int activity)>;
SelectionVerdict JudgeChoice(const Network& net, const ChosenRule& chosen, bool ambiguous,
                             std::string_view usedActivityNames, const CriticalAnswer& answer);

// The chosen lettered activities as a listing, e.g. "a c e" (for the transcript).
std::string ChosenLetters(const Network& net, const CriticalSelection& selection);

}  // namespace network
