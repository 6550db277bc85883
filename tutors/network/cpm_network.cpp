/*
 * Finds the critical path of an activity network in two separate ways and offers the name and
 * table lookups both rely on. MeasurePaths lists the paths, adds up their durations and lengthens
 * activities to break ties, while ComputeSchedule derives early and late times straight from the
 * activity table. Both can change durations in the network they are given, and both overwrite
 * criticalActivities and projectLength, so whichever ran last decides what CriticalNodeNumbers
 * reads. The tables must be filled first, with the end node added last, since endNode() takes the
 * last entry.
 */
#include "tutors/network/cpm_network.h"

#include <algorithm>
#include <cctype>

namespace network {

namespace {

char lower(char c) { return lowerLetter(c); }

// Depth-first walk from `node`; `text` holds the letters so far (a blank for the dummy).
void walk(CpmNetwork& net, int node, std::string& text, int depth) {
  if (node == net.endNode()) {
    if (net.pathCount >= kPathSlots) return;
    const int k = net.pathCount++;
    // Only a dummy between two letters leaves a blank after trimming: "a c" is stored as code
    // "azc" and list entry "ac", whereas " bc" becomes "bc" in both.
    const auto first = text.find_first_not_of(' ');
    std::string trimmed = first == std::string::npos
                              ? std::string()
                              : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto blank = trimmed.find(' ');
    if (blank != std::string::npos) {
      net.pathCodes[k] = trimmed;
      net.pathCodes[k][blank] = 'z';
      trimmed.erase(blank, 1);
      if (net.dummyPathCount < kDummyPathSlots) net.dummyPathIndexes[net.dummyPathCount++] = k;
    } else {
      net.pathCodes[k] = trimmed;
    }
    net.pathList[k] = trimmed;
    return;
  }
  // A network of 31 nodes has no longer path; the bound keeps a bad table from recursing on.
  if (depth > kTableSize) return;
  for (int i = 0; i < net.activityCount; ++i) {
    const CpmActivity& a = net.activities[i];
    if (a.from != node) continue;
    // One string is shared by the whole recursion, so the letter pushed here is popped after the
    // call, leaving the prefix intact for the next activity.
    text.push_back(isDummyName(a.name) ? ' ' : lower(a.name.empty() ? '?' : a.name[0]));
    walk(net, a.to, text, depth + 1);
    text.pop_back();
  }
}

}  // namespace

// The cast is needed because a plain char can be negative, and std::tolower is undefined for
// negative values other than EOF.
char lowerLetter(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string lowerText(std::string text) {
  for (char& c : text) c = lowerLetter(c);
  return text;
}

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerLetter(a[i]) != lowerLetter(b[i])) return false;
  return true;
}

bool holdsLetter(std::string_view text, char letter) {
  return std::any_of(text.begin(), text.end(),
                     [&](char c) { return lowerLetter(c) == lowerLetter(letter); });
}

bool isDummyName(std::string_view name) {
  return sameLetters(name, "dummy") || sameLetters(name, "z");
}

char pathLetter(const CpmActivity& activity) {
  if (isDummyName(activity.name)) return 'z';
  return activity.name.empty() ? '?' : lower(activity.name[0]);
}

bool CpmNetwork::hasDummy() const {
  for (int i = 0; i < activityCount; ++i)
    if (isDummyName(activities[i].name)) return true;
  return false;
}

int CpmNetwork::activityIndex(std::string_view name) const {
  for (int i = 0; i < activityCount; ++i) {
    const std::string& n = activities[i].name;
    if (sameLetters(n, name) || (isDummyName(name) && isDummyName(n))) return i;
  }
  return -1;
}

int CpmNetwork::nodeIndex(int number) const {
  for (int i = 0; i < nodeCount; ++i)
    if (nodes[i].number == number) return i;
  return -1;
}

int CpmNetwork::durationOfLetter(char letter) const {
  const int i = activityIndex(std::string(1, letter));
  // The dummy counts as 0 whatever duration it has stored, so paths can be measured before
  // ComputeSchedule has set it to 0.
  return i < 0 || isDummyName(activities[i].name) ? 0 : activities[i].duration;
}

int CpmNetwork::pathLength(std::string_view letters) const {
  int sum = 0;
  for (char c : letters) sum += durationOfLetter(c);
  return sum;
}

bool CpmNetwork::addNode(const CpmNode& node) {
  if (nodeCount >= kTableSize) return false;
  nodes[nodeCount++] = node;
  return true;
}

bool CpmNetwork::addActivity(const CpmActivity& activity) {
  if (activityCount >= kTableSize) return false;
  activities[activityCount++] = activity;
  return true;
}

void CpmNetwork::clear() { *this = CpmNetwork{}; }

void EnumeratePaths(CpmNetwork& net) {
  net.pathList.fill({});
  net.pathCodes.fill({});
  net.pathLengths.fill(0);
  net.pathCount = 0;
  net.dummyPathIndexes.fill(-1);
  net.dummyPathCount = 0;
  if (net.nodeCount == 0) return;
  std::string text;
  walk(net, 1, text, 0);
}

std::vector<int> LongestPaths(const CpmNetwork& net) {
  std::vector<int> longest;
  int best = -1;
  for (int k = 0; k < net.pathCount; ++k) best = std::max(best, net.pathLengths[k]);
  for (int k = 0; k < net.pathCount; ++k)
    if (net.pathLengths[k] == best) longest.push_back(k);
  return longest;
}

// Breaking a tie alters the stored durations, so a schedule computed earlier no longer matches the
// table.
void MeasurePaths(CpmNetwork& net) {
  EnumeratePaths(net);
  // Each round lengthens one activity that lies on one tied path and not on
  // the other, so the two part; a handful of rounds settles any network.
  for (int round = 0;; ++round) {
    for (int k = 0; k < net.pathCount; ++k) net.pathLengths[k] = net.pathLength(net.pathList[k]);
    const std::vector<int> longest = LongestPaths(net);
    // The cap is 4 * 31 = 124; when it or the break for a missing letter ends the loop, the tie
    // remains and the tied path with the lowest index is reported.
    if (longest.size() <= 1 || round > 4 * kTableSize) break;
    const std::string& first = net.pathList[longest[0]];
    const std::string& second = net.pathList[longest[1]];
    // The first position where the two differ, taking a letter of the first
    // path that the second does not hold; when the first lies inside the
    // second, a letter of the second is lengthened instead.
    char letter = 0;
    // With "abd" and "acd" tied at 9, b is the first letter absent from the second path; one unit
    // more on b makes the lengths 10 and 9.
    for (std::size_t i = 0; i < first.size() && letter == 0; ++i)
      if ((i >= second.size() || lower(first[i]) != lower(second[i])) &&
          !holdsLetter(second, first[i]))
        letter = first[i];
    for (std::size_t i = 0; i < second.size() && letter == 0; ++i)
      if (!holdsLetter(first, second[i])) letter = second[i];
    const int index = letter == 0 ? -1 : net.activityIndex(std::string(1, letter));
    if (index < 0) break;
    ++net.activities[index].duration;
  }
  const std::vector<int> longest = LongestPaths(net);
  net.projectLength = longest.empty() ? 0 : net.pathLengths[longest[0]];
  net.criticalActivities = longest.empty() ? std::string() : net.pathList[longest[0]];
  net.criticalThroughDummy = false;
  for (int k : longest)
    for (int d = 0; d < net.dummyPathCount; ++d)
      if (net.dummyPathIndexes[d] == k) net.criticalThroughDummy = true;
}

// One sweep in each direction is enough because of the table order: a predecessor's EF is final
// before ES is taken from it, and a successor's LS before LF. Out of order, values left from an
// earlier run would be read.
void ComputeSchedule(CpmNetwork& net) {
  const int n = net.activityCount;
  for (int i = 0; i < n; ++i)
    if (isDummyName(net.activities[i].name)) net.activities[i].duration = 0;
  for (int i = 0; i < n; ++i) {
    CpmActivity& a = net.activities[i];
    int es = 0;
    bool found = false;
    for (int j = 0; j < n; ++j) {
      const CpmActivity& p = net.activities[j];
      if (j == i || p.to != a.from) continue;
      // The latest predecessor decides: if activities finishing at 3 and 5 both end at this node,
      // ES is 5.
      if (!found || p.EF > es) es = p.EF;
      found = true;
    }
    a.ES = static_cast<std::int16_t>(a.from == 1 ? 0 : es);
    a.EF = static_cast<std::int16_t>(a.ES + a.duration);
  }
  const int end = net.endNode();
  int finish = 0;
  for (int i = n - 1; i >= 0; --i)
    if (net.activities[i].to == end)
      finish = std::max(finish, static_cast<int>(net.activities[i].EF));
  for (int i = n - 1; i >= 0; --i) {
    CpmActivity& a = net.activities[i];
    // An activity with no successor keeps finish; otherwise the earliest LS wins, so successors
    // with LS 6 and 8 give LF 6.
    int lf = finish;
    if (a.to != end) {
      bool found = false;
      for (int j = 0; j < n; ++j) {
        const CpmActivity& s = net.activities[j];
        if (j == i || s.from != a.to) continue;
        if (!found || s.LS < lf) lf = s.LS;
        found = true;
      }
    }
    a.LF = static_cast<std::int16_t>(lf);
    a.LS = static_cast<std::int16_t>(a.LF - a.duration);
  }
  net.criticalActivities.clear();
  for (int i = 0; i < n; ++i) {
    const CpmActivity& a = net.activities[i];
    if (!isDummyName(a.name) && a.LF - a.EF == 0) net.criticalActivities += a.name;
  }
  // In topological order nothing follows the last activity, so its LF is still finish.
  net.projectLength = n > 0 ? net.activities[n - 1].LF : 0;
}

// Characters are looked up as one-letter names regardless of case, so either filling of
// criticalActivities works. Shared nodes collapse in the set: a from 1 to 2 and b from 2 to 3 give
// 1, 2, 3.
std::set<int> CriticalNodeNumbers(const CpmNetwork& net) {
  std::set<int> numbers;
  for (char c : net.criticalActivities) {
    const int i = net.activityIndex(std::string(1, c));
    if (i < 0) continue;
    numbers.insert(net.activities[i].from);
    numbers.insert(net.activities[i].to);
  }
  return numbers;
}

std::string precedesText(const CpmNetwork& net, int activity) {
  if (activity < 0 || activity >= net.activityCount) return {};
  const CpmActivity& a = net.activities[activity];
  if (a.to == net.endNode()) return "End";
  std::string letters;
  auto add = [&](char c) {
    if (!holdsLetter(letters, c)) letters.push_back(c);
  };
  // If c and then the dummy leave this activity's end node, and d leaves the dummy's head, the
  // result is "c,d". A letter reached both ways is listed once, where it first appears.
  for (int i = 0; i < net.activityCount; ++i) {
    const CpmActivity& s = net.activities[i];
    if (s.from != a.to) continue;
    if (!isDummyName(s.name)) {
      add(pathLetter(s));
      continue;
    }
    for (int j = 0; j < net.activityCount; ++j)
      if (net.activities[j].from == s.to && !isDummyName(net.activities[j].name))
        add(pathLetter(net.activities[j]));
  }
  std::string text;
  for (char c : letters) {
    if (!text.empty()) text += ',';
    text += c;
  }
  return text;
}

}  // namespace network
