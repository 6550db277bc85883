/*
 * Turns clicks on nodes into a set of chosen activities and judges that set against the problem's
 * paths. The state is split: the selected flags live in the network's nodes, while the triples,
 * the picks and the used names live in `CriticalSelection`. The first click searches the triples,
 * and their mode then decides between following a chain and asking questions. `IsActivityChosen`
 * joins both halves of the state into one rule, which `JudgeSelection` hands to `JudgeChoice`;
 * that looks for complete paths first and for leftover chains second.
 */
#include "tutors/network/lib/critical_selection.h"

#include <cctype>
#include <cmath>
#include <vector>

namespace network {

namespace critical_selection_detail {

// The cast matters: `std::tolower` is undefined for a negative `char`.
char lowerLetter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool holdsLetter(std::string_view text, char letter) {
  for (char c : text)
    if (lowerLetter(c) == lowerLetter(letter)) return true;
  return false;
}

char letterOf(const NetActivity& a) {
  const std::string letter = PathLetterOf(a.name);
  return letter.empty() ? '?' : letter[0];
}

bool isSelected(const Network& net, int number) {
  const int i = net.findNodeIndex(number);
  return i >= 0 && net.nodes[i].selected == 1;
}

void setSelected(Network& net, int number) {
  const int i = net.findNodeIndex(number);
  if (i >= 0) net.nodes[i].selected = 1;
}

bool bothEndsSelected(const Network& net, const NetActivity& a) {
  return isSelected(net, a.from) && isSelected(net, a.to);
}

// Empty roles are passed over, and two dummy names match even when they are spelled differently.
bool isChoice(const CriticalSelection& s, const std::string& name) {
  for (int r = 1; r <= 4; ++r)
    if (!s.choices[r].empty() &&
        (SameName(s.choices[r], name) || (IsDummyName(s.choices[r]) && IsDummyName(name))))
      return true;
  return false;
}

// The activities at n: those entering it (incoming) or leaving it.
void recolour(const Network& net, CriticalSelection& s, int n, bool incoming, bool chosen) {
  for (int i = 0; i < net.activityCount; ++i) {
    const NetActivity& a = net.activities[i];
    if ((incoming ? a.to : a.from) != n) continue;
    // Deselecting a node drops the names of the activities at it, picks included; the `isChoice`
    // test below holds back only what follows it.
    if (!chosen) RemoveUsedActivity(s.usedActivityNames, a.name);
    if (bothEndsSelected(net, a) && !isChoice(s, a.name)) {
      if (chosen)
        AddUsedActivity(s.usedActivityNames, a.name);
      else
        RemoveUsedActivity(s.usedActivityNames, a.name);
    }
  }
}

void recolourAround(const Network& net, CriticalSelection& s, int n, bool chosen) {
  if (n == 1) {
    recolour(net, s, n, false, chosen);
  } else if (n == net.lastNodeNumber()) {
    recolour(net, s, n, true, chosen);
  } else {
    recolour(net, s, n, false, chosen);
    recolour(net, s, n, true, chosen);
  }
}

bool slotInUse(const Ambiguity& a, int slot) {
  return slot == 1 ? (a.mode == 0 || a.mode == 2) : (a.mode == 1 || a.mode == 2);
}

// The role of n in a triple whose three nodes are all selected (0 none), and
// the two activities offered there.
int roleOf(const Network& net, const CriticalSelection& s, int n, std::string& option1,
           std::string& option2) {
  // The caller toggles n before asking for its role, so the click that completes a triple can
  // raise the question. An unused slot has join 0 and never counts as complete. Slot 1 gives roles
  // to its first origin and its join, slot 2 to its second origin and its join.
  const auto complete = [&](const AmbiguousTriple& t) {
    return t.used() && isSelected(net, t.origin1) && isSelected(net, t.origin2) &&
           isSelected(net, t.join);
  };
  const AmbiguousTriple& one = s.ambiguity.triples[1];
  const AmbiguousTriple& two = s.ambiguity.triples[2];
  if (n == one.origin1 && complete(one)) {
    option1 = one.first, option2 = one.joining;
    return 1;
  }
  if (n == one.join && complete(one)) {
    option1 = one.first, option2 = one.second;
    return 2;
  }
  if (n == two.origin2 && complete(two)) {
    option1 = two.second, option2 = two.joining;
    return 3;
  }
  if (n == two.join && complete(two)) {
    option1 = two.first, option2 = two.second;
    return 4;
  }
  return 0;
}

int findJoining(const Network& net, int u, int v) {
  for (int i = 0; i < net.activityCount; ++i) {
    const NetActivity& a = net.activities[i];
    if ((a.from == u && a.to == v) || (a.from == v && a.to == u)) return i;
  }
  return -1;
}

void selectNodeAndChain(Network& net, int n) {
  // Deselecting takes away this node alone; only a fresh selection runs on along the chain.
  if (net.toggleNodeSelection(n) != 1) return;
  int current = n;
  // A network of 31 nodes has no longer chain; the bound keeps a bad table from looping.
  for (int guard = 0; guard < kTableSlots && current != net.lastNodeNumber(); ++guard) {
    int only = -1, leaving = 0;
    for (int i = 0; i < net.activityCount; ++i)
      if (net.activities[i].from == current) {
        ++leaving;
        only = i;
      }
    // The chain ends at a node with no or several ways on, and that node stays selected. If 2
    // leads only to 3, 3 only to 5, and 5 has two activities leaving, a click on 2 selects 2, 3
    // and 5.
    if (leaving != 1) break;
    current = net.activities[only].to;
    setSelected(net, current);
  }
}

void selectNodeWithChoices(Network& net, CriticalSelection& s, int n,
                           const ActivityNameChooser& choose) {
  // The toggle must come before `roleOf`, which needs all three nodes of the triple selected, n
  // among them.
  const bool nowSelected = net.toggleNodeSelection(n) == 1;
  std::string option1, option2;
  const int role = nowSelected ? roleOf(net, s, n, option1, option2) : 0;
  if (nowSelected && role != 0) {
    // The question is asked until one of its two activities is picked; the
    // answer goes to the role's own slot, worked out before asking.
    std::string picked;
    for (int tries = 0; tries < 100 && picked.empty(); ++tries) {
      const std::string answer = choose ? choose(option1, option2) : option1;
      if (SameName(answer, option1) || SameName(answer, option2)) picked = answer;
    }
    // After 100 answers that match neither name the first option stands, so a chooser that never
    // picks cannot hang the program. Without a chooser the first option is taken at once.
    if (picked.empty()) picked = option1;
    // Kept before any recolouring, because `recolour` passes over names it finds in `choices`.
    s.choices[role] = picked;
    // Beside the pick, an origin also takes in its entering activities and a join its leaving
    // ones. Slot 1's join does so only in mode 0, not when both triples exist.
    switch (role) {
      case 1:
      case 3:
        AddUsedActivity(s.usedActivityNames, picked);
        recolour(net, s, n, true, true);
        break;
      case 2:
        if (s.ambiguity.mode == 0) recolour(net, s, n, false, true);
        AddUsedActivity(s.usedActivityNames, picked);
        break;
      default:
        AddUsedActivity(s.usedActivityNames, picked);
        recolour(net, s, n, false, true);
        break;
    }
    return;
  }
  if (nowSelected) {
    recolourAround(net, s, n, true);
    return;
  }
  // Deselecting a node of a triple ends its ambiguity: the picks tied to that node are forgotten,
  // and the activity between the two nodes still selected counts again without a question.
  for (int slot = 1; slot <= 2; ++slot) {
    if (!slotInUse(s.ambiguity, slot)) continue;
    const AmbiguousTriple& t = s.ambiguity.triples[slot];
    const int firstChoice = slot == 1 ? 1 : 3, secondChoice = slot == 1 ? 2 : 4;
    if (n == t.origin1) s.choices[firstChoice].clear();
    if (n == t.join) s.choices[secondChoice].clear();
    if (n == t.origin2) s.choices[firstChoice].clear(), s.choices[secondChoice].clear();
    // p and q become the pair that may remain. With origins 2 and 3 and join 5, deselecting 3
    // leaves 2 and 5, so the activity 2-5 is added; deselecting 5 leaves the one between 2 and 3.
    // If neither origin is selected, the `bothEndsSelected` test below adds nothing.
    int p = t.origin1, q = t.origin2;
    const bool o1 = isSelected(net, t.origin1), o2 = isSelected(net, t.origin2);
    if (o1 && !o2) p = t.origin1, q = t.join;
    if (o2 && !o1) p = t.join, q = t.origin2;
    if (n == t.origin1 || n == t.origin2 || n == t.join)
      for (int i = 0; i < net.activityCount; ++i) {
        const NetActivity& a = net.activities[i];
        if (((a.from == p && a.to == q) || (a.from == q && a.to == p)) && bothEndsSelected(net, a))
          AddUsedActivity(s.usedActivityNames, a.name);
      }
  }
  // Comes last and removes only names at n; the activity added above has two selected ends, so it
  // does not touch n.
  recolourAround(net, s, n, false);
}

std::string withoutDummy(const std::string& code) {
  std::string out;
  for (char c : code)
    if (c != 'z') out.push_back(c);
  return out;
}

// A letter without an activity in the network counts as not chosen, so no path holding it can be
// complete.
bool chosenByLetter(const Network& net, const ChosenRule& chosen, char letter) {
  const int i = net.activityIndex(std::string(1, letter));
  return i >= 0 && chosen(i);
}

// Cuts each path into its longest runs of chosen letters and keeps those that no chosen path
// explains. With "acd" chosen, the path "abd" yields the runs "a" and "d"; both lie inside "acd",
// so no chain is left. `chosenPaths` must therefore be filled before this runs.
void findChosenChains(const Network& net, const PathSet& paths, const ChosenRule& s,
                      SelectionVerdict& v) {
  v.chosenChainCount = 0;
  const auto isPathChosen = [&](const std::string& code) {
    for (int k = 0; k < v.chosenPathCount; ++k)
      if (v.chosenPaths[k] == code) return true;
    for (int k = 0; k < v.chosenChainCount; ++k)
      if (v.chosenChains[k] == code) return true;
    return false;
  };
  const auto classify = [&](const std::string& run, bool stripped) {
    for (int k = 0; k < v.chosenPathCount; ++k)
      if (v.chosenPaths[k].find(run) != std::string::npos) return;
    for (int k = 0; k < v.chosenChainCount; ++k) {
      std::string& chain = v.chosenChains[k];
      if (chain.find(run) != std::string::npos) return;
      // A longer run replaces the chain it contains, so "bcd" takes the place of "bc".
      if (run.find(chain) != std::string::npos) {
        chain = run;
        return;
      }
    }
    if (v.chosenChainCount >= static_cast<int>(v.chosenChains.size())) return;
    v.chosenChains[v.chosenChainCount++] = run;
    if (stripped || run == "z") v.dummyCovered = true;
  };
  const auto take = [&](const std::string& run) {
    if (run.empty()) return;
    // Stripped of its dummy, a lone z would be an empty string, which is found in every text. It
    // is kept under its own letter instead, and only while nothing else has covered the dummy.
    if (run == "z") {
      if (!v.dummyCovered) classify(run, false);
      return;
    }
    const std::string stripped = withoutDummy(run);
    classify(stripped, stripped.size() != run.size());
  };
  for (int k = 0; k < paths.count; ++k) {
    const std::string& code = paths.withDummy[static_cast<std::size_t>(k)];
    // Chosen paths are stored without z, so one through the dummy is not recognised here; its run
    // is stripped later and then dropped by `classify`.
    if (isPathChosen(code)) continue;
    std::string run;
    for (char c : code) {
      if (chosenByLetter(net, s, c)) {
        run.push_back(c);
      } else {
        take(run);
        run.clear();
      }
    }
    take(run);
  }
  const int dummy = net.activityIndex("dummy");
  if (dummy >= 0 && s(dummy) && !v.dummyCovered) classify("z", false);
  // Chains lying inside an earlier chain go.
  std::vector<std::string> kept;
  // Needed because a replaced chain can swallow a later one: with "bc" and "cd" stored, the run
  // "bcd" replaces the first, and "cd" then lies inside it.
  for (int k = 0; k < v.chosenChainCount; ++k) {
    bool inside = false;
    for (const std::string& earlier : kept)
      inside = inside || earlier.find(v.chosenChains[k]) != std::string::npos;
    if (!inside) kept.push_back(v.chosenChains[k]);
  }
  v.chosenChains.fill({});
  v.chosenChainCount = static_cast<int>(kept.size());
  for (std::size_t k = 0; k < kept.size(); ++k) v.chosenChains[k] = kept[k];
}

}  // namespace critical_selection_detail

using namespace critical_selection_detail;

// The next click searches the triples again. The nodes' selected flags belong to the network and
// are not cleared here.
void CriticalSelection::reset() { *this = CriticalSelection{}; }

Ambiguity FindAmbiguities(const Network& net) {
  Ambiguity found;
  // Without a dummy the mode stays -1, which sends clicks to the chain selection.
  if (net.activityIndex("z") < 0) return found;
  int next = 1;
  for (int p = 1; p <= net.nodeCount; ++p) {
    std::vector<int> into;
    for (int i = 0; i < net.activityCount; ++i)
      if (net.activities[i].to == p) into.push_back(i);
    if (into.size() < 2) continue;
    // The first two activities into p, in table order, are tested. If they are 2-5 and 3-5 and
    // some activity links 2 and 3 in either direction, the origins are 2 and 3 and the join is 5.
    const int u = net.activities[into[0]].from, v = net.activities[into[1]].from;
    const int joining = findJoining(net, u, v);
    if (joining < 0 || next > 2) continue;
    found.triples[next] = {u,
                           v,
                           p,
                           net.activities[into[0]].name,
                           net.activities[into[1]].name,
                           net.activities[joining].name};
    ++next;
    if (found.triples[2].used()) {
      found.mode = 2;
    } else if (IsDummyName(net.activities[into[1]].name)) {
      found.mode = 0;
    } else {
      found.mode = 1;
      found.triples[2] = found.triples[1];
      found.triples[1] = {};
    }
  }
  return found;
}

int NodeNumberAtPoint(const Network& net, double x, double y) {
  for (int i = 0; i < net.nodeCount; ++i) {
    const double dx = net.nodes[i].x - x, dy = net.nodes[i].y - y;
    // Rounding first puts the edge near 14.5 pixels: 14.4 becomes 14 and hits, 14.6 becomes 15 and
    // misses. Where nodes overlap, the first in the table wins.
    const double distance = std::nearbyint(std::sqrt(dx * dx + std::nearbyint(dy * dy)));
    if (distance < 15) return net.nodes[i].number;
  }
  return -1;
}

bool IsActivityChosen(const Network& net, const CriticalSelection& s, int activity) {
  if (activity < 0 || activity >= net.activityCount) return false;
  const NetActivity& a = net.activities[activity];
  if (!bothEndsSelected(net, a)) return false;
  // With no used names, two selected ends are enough. With "ac" used, b is not chosen even if both
  // its ends are selected.
  return s.usedActivityNames.empty() || holdsLetter(s.usedActivityNames, letterOf(a));
}

int SelectedNodeCount(const Network& net) {
  int count = 0;
  for (int i = 0; i < net.nodeCount; ++i) count += net.nodes[i].selected == 1 ? 1 : 0;
  return count;
}

void ClickCriticalNode(Network& net, CriticalSelection& s, int number,
                       const ActivityNameChooser& choose) {
  // The triples are searched once and kept until `reset`, so a selection carried over to another
  // network without it would go by the old triples.
  if (!s.firstClickDone) {
    s.ambiguity = FindAmbiguities(net);
    s.firstClickDone = true;
  }
  if (s.ambiguity.mode == -1)
    selectNodeAndChain(net, number);
  else
    selectNodeWithChoices(net, s, number, choose);
}

SelectionVerdict JudgeSelection(const Network& net, const CriticalSelection& s,
                                const CriticalAnswer& answer) {
  return JudgeChoice(
      net, [&](int i) { return IsActivityChosen(net, s, i); }, s.ambiguity.mode != -1,
      s.usedActivityNames, answer);
}

SelectionVerdict JudgeChoice(const Network& net, const ChosenRule& s, bool ambiguous,
                             std::string_view usedActivityNames, const CriticalAnswer& answer) {
  const std::string_view critical = answer.criticalActivities;
  SelectionVerdict v;
  std::string letters;
  bool anyChosen = false;
  int lettered = 0;
  for (int i = 0; i < net.activityCount; ++i) {
    const NetActivity& a = net.activities[i];
    const bool both = bothEndsSelected(net, a);
    anyChosen = anyChosen || both;
    if (IsDummyName(a.name)) continue;
    ++lettered;
    if (both) letters.push_back(letterOf(a));
  }
  // When the critical letters are as many as all the lettered activities, choosing everything may
  // be right, so the first form lets it through. With five lettered activities and critical "abc",
  // 5 differs from 3 and the code is 22. The second form counts the dummy too, at one letter for
  // each activity.
  const bool everything =
      !ambiguous ? static_cast<int>(letters.size()) == lettered && letters.size() != critical.size()
                 : static_cast<int>(usedActivityNames.size()) == net.activityCount;
  if (everything) {
    v.code = kEverythingChosen;
    v.value = static_cast<int>(letters.size());
    return v;
  }
  if (!anyChosen) {
    v.code = kNothingChosen;
    return v;
  }
  // No path can be complete without node 1, so the search is skipped and, with no path counted,
  // the verdict ends at `kNoPathFromStart`.
  if (!isSelected(net, 1)) {
    v.chainsFound = true;
  } else {
    for (int k = 0; k < answer.paths.count; ++k) {
      const std::string& code = answer.paths.withDummy[static_cast<std::size_t>(k)];
      // An empty code would otherwise pass as a path whose letters are all chosen.
      bool all = !code.empty();
      for (char c : code) all = all && chosenByLetter(net, s, c);
      if (!all || v.chosenPathCount >= static_cast<int>(v.chosenPaths.size())) continue;
      // Stored without the dummy for the comparison with the critical letters: "azd" becomes "ad",
      // and only `dummyCovered` remembers the z.
      v.chosenPaths[v.chosenPathCount++] = withoutDummy(code);
      if (code.find('z') != std::string::npos) v.dummyCovered = true;
    }
    findChosenChains(net, answer.paths, s, v);
    v.chainsFound = v.chosenChainCount > 0;
    v.wrongPathChosen = v.chosenPathCount == 1 && !SameName(v.chosenPaths[0], critical);
  }
  // The letters can be right while a selected node adds no chosen activity. Critical "acd" without
  // the dummy needs 4 nodes, so a fifth gives `kExtraNodes`.
  if (v.chosenPathCount == 1 && !v.chainsFound && SameName(v.chosenPaths[0], critical)) {
    v.code = SelectedNodeCount(net) == answer.criticalPathNodeCount ? kSelectionRight : kExtraNodes;
  } else if (v.wrongPathChosen && !v.chainsFound) {
    v.code = kWrongPath;
  } else if (v.chosenPathCount >= 2 || (v.chosenPathCount == 1 && v.chainsFound)) {
    v.code = kSeveralPaths;
  } else {
    // Chains without a complete path, node 1 not selected, or neither a path
    // nor a chain: never right by default.
    v.code = kNoPathFromStart;
  }
  return v;
}

// Goes by `IsActivityChosen`, so an activity passed over in a question is missing even though both
// its ends are selected.
std::string ChosenLetters(const Network& net, const CriticalSelection& s) {
  std::string text;
  for (int i = 0; i < net.activityCount; ++i) {
    if (!IsActivityChosen(net, s, i)) continue;
    if (!text.empty()) text += ' ';
    text += IsDummyName(net.activities[i].name) ? std::string("dummy")
                                                : std::string(1, letterOf(net.activities[i]));
  }
  return text;
}

}  // namespace network
