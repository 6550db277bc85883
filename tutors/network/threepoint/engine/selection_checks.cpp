/*
 * Judges the student's selection in the two selection steps and returns a verdict: right, or an
 * error code with its details. Both checks read the selection as a string of letters, test the
 * special cases first and then compare it with the problem's paths. They share the count of whole
 * paths selected and the tests for surplus letters and nodes. Nothing here changes the network or
 * the selection. The order of the tests matters, because the first one that applies sets the code.
 */
#include "tutors/network/threepoint/engine/selection_checks.h"

#include <algorithm>

namespace threepoint {

namespace {

std::size_t SelectionSlot(int i) { return static_cast<std::size_t>(i); }

bool Contains(const std::string& text, char c) {
  return network::ToLower(text).find(
             static_cast<char>(std::tolower(static_cast<unsigned char>(c)))) != std::string::npos;
}

// Every letter of `inner` occurs in `outer` (case-blind).
bool AllIn(const std::string& inner, const std::string& outer) {
  // Tests membership only, not order or repeats: "CA" is in "ABC", and an empty `inner` is in
  // everything. Callers compare sizes as well when they need the same letters.
  return std::all_of(inner.begin(), inner.end(), [&](char c) { return Contains(outer, c); });
}

bool WholePathSelected(const network::Network& net, const network::Selection& sel,
                       const std::string& letters) {
  for (char c : letters) {
    const int i = net.activityIndex(std::string(1, c));
    if (!sel.IsActivitySelected(net, i)) return false;
  }
  return true;
}

bool NodeSelected(const network::Network& net, int number) {
  const int i = net.findNodeIndex(number);
  // A number the network lacks gives a negative index, which counts as not selected and is never
  // used as a subscript.
  return i >= 0 && net.nodes[SelectionSlot(i)].selected == 1;
}

}  // namespace

int SelectedNodeCount(const network::Network& net) {
  int n = 0;
  for (int i = 0; i < net.nodeCount; ++i) n += net.nodes[SelectionSlot(i)].selected == 1 ? 1 : 0;
  return n;
}

bool HasStrayNode(const network::Network& net, const network::Selection& sel) {
  for (int n = 0; n < net.nodeCount; ++n) {
    const auto& node = net.nodes[SelectionSlot(n)];
    if (node.selected != 1) continue;
    bool touched = false;
    for (int i = 0; i < net.activityCount && !touched; ++i) {
      const auto& a = net.activities[SelectionSlot(i)];
      touched = (a.from == node.number || a.to == node.number) && sel.IsActivitySelected(net, i);
    }
    if (!touched) return true;
  }
  return false;
}

SelectionFacts CountSelectedPaths(const network::Network& net, const network::Selection& sel,
                                  const GeneratedProblem& problem) {
  SelectionFacts f;
  // No path counts as whole until node 1 is selected, whatever activities are.
  if (!NodeSelected(net, 1)) return f;
  for (int j = 0; j < problem.paths.count; ++j) {
    const std::string& letters = problem.paths.withDummy[SelectionSlot(j)];
    // An empty entry would pass as wholly selected, since it has no letter to fail on, so the list
    // ends here.
    if (letters.empty()) break;
    if (WholePathSelected(net, sel, letters)) f.completePaths.push_back(letters);
  }
  // False also when no path or several are whole, so callers test the count separately.
  f.singlePathNotCritical =
      f.completePaths.size() == 1 && !network::SameName(f.completePaths[0], problem.criticalPath);
  return f;
}

bool SelectionBeyondPaths(const network::Network& net, const network::Selection& sel,
                          const GeneratedProblem& problem, const std::string& letters) {
  const SelectionFacts f = CountSelectedPaths(net, sel, problem);
  if (f.completePaths.size() < 2) return false;
  std::string distinct;
  for (const std::string& p : f.completePaths)
    for (char c : p)
      if (!Contains(distinct, c)) distinct += c;
  // Paths ABD and ACE share A and give five distinct letters. A sixth selected letter, or a stray
  // node, puts the selection beyond them.
  return distinct.size() != letters.size() || HasStrayNode(net, sel);
}

SelectionVerdict CheckPathSelection(const network::Network& net, const network::Selection& sel,
                                    const GeneratedProblem& problem, const EnteredPaths& entered) {
  SelectionVerdict v;
  // Stays in the verdict on each return before a match, and is tested below to tell whether one
  // was found.
  v.matchedPath = "\x01";  // equals no path
  const std::string s = sel.SelectedLetters(net);
  v.selected = s;
  const std::string& firstPath = problem.paths.withDummy[0];
  if (s.empty()) {
    v.code = 45;
    return v;
  }
  // The whole network selected (as many activities as the network has).
  if (static_cast<int>(s.size()) == net.activityCount && s.size() != firstPath.size()) {
    v.code = 44;
    return v;
  }
  for (int j = 0; j < problem.paths.count; ++j) {
    const std::string& p = problem.paths.withDummy[SelectionSlot(j)];
    if (p.size() == s.size() && AllIn(p, s)) {
      v.matchedPath = p;
      break;
    }
  }
  if (v.matchedPath != "\x01") {
    // A path of three activities runs through four nodes, so any other count means the nodes don't
    // fit the path.
    if (SelectedNodeCount(net) != static_cast<int>(v.matchedPath.size()) + 1) {
      v.code = 126;
      return v;
    }
    for (const std::string& e : entered)
      if (!e.empty() && e == v.matchedPath) {
        v.code = 43;
        return v;
      }
    v.right = true;
    return v;
  }
  if (CountSelectedPaths(net, sel, problem).completePaths.size() >= 2) {
    v.code = SelectionBeyondPaths(net, sel, problem, s) ? 42 : 46;
    return v;
  }
  for (int j = 0; j < problem.paths.count; ++j)
    if (AllIn(problem.paths.withDummy[SelectionSlot(j)], s) && s.size() != firstPath.size()) {
      v.code = 42;
      return v;
    }
  v.code = 41;
  return v;
}

SelectionVerdict CheckCriticalPath(const network::Network& net, const network::Selection& sel,
                                   const GeneratedProblem& problem) {
  SelectionVerdict v;
  const std::string& cp = problem.criticalPath;
  const std::string s = sel.SelectedLetters(net);
  v.selected = s;
  if (s.empty()) {
    v.code = 51;
    return v;
  }
  const bool whole = sel.triangleMode()
                         ? static_cast<int>(sel.usedNames().size()) == net.activityCount
                         : static_cast<int>(s.size()) == net.activityCount && s.size() != cp.size();
  if (whole) {
    v.code = 22;
    v.count = static_cast<int>(s.size());
    return v;
  }
  // Part of the critical path in one unbroken piece: two letters need three nodes. From ACFG, A
  // and G alone touch four nodes and go on to the later tests.
  if (s.size() < cp.size() && AllIn(s, cp) &&
      SelectedNodeCount(net) == static_cast<int>(s.size()) + 1) {
    v.code = 27;
    return v;
  }
  const SelectionFacts f = CountSelectedPaths(net, sel, problem);
  bool final = false;
  if (f.completePaths.size() >= 2) {
    v.code = SelectionBeyondPaths(net, sel, problem, s) ? 54 : 26;
    return v;
  }
  if (f.singlePathNotCritical) {
    std::string left;
    for (char c : s)
      if (!Contains(f.completePaths[0], c)) left += c;
    if (!left.empty()) {
      v.code = 54;
      return v;
    }
    final = true;
  } else if (!AllIn(cp, s) || cp.size() == s.size()) {
    bool isPath = false;
    for (int j = 0; j < problem.paths.count; ++j)
      isPath = isPath || network::SameName(problem.paths.letters[SelectionSlot(j)], s);
    if (!isPath) {
      v.code = 25;
      return v;
    }
    final = true;
  } else {
    v.code = 54;
    return v;
  }
  if (final) {
    bool off = false;
    for (char c : s)
      if (!Contains(cp, c)) {
        off = true;
        // The dummy stays out of the detail, so it alone never causes code 23.
        if (c != network::kDummyLetter) v.detail += c;
      }
    v.explained = s.size() == cp.size() ? s : cp;
    // Comes before the letter test, so a stray node gives 126 even when letters are off the
    // critical path; `detail` and `explained` are already filled.
    if (HasStrayNode(net, sel)) {
      v.code = 126;
      return v;
    }
    if (!v.detail.empty()) {
      v.code = 23;
      return v;
    }
    (void)off;
    v.right = true;
  }
  return v;
}

}  // namespace threepoint
