#pragma once
// Small problems for the question flow's tests: a network given as arcs,
// with its paths, sums, statistics at T and critical path worked out, and a
// host that answers the flow's boxes from a queue and records what it asks.

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "platform/forms/language/format.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/engine/question_flow.h"

namespace threepoint::testing {

struct Arc {
  const char* name;
  int from, to, o, m, p;
};

inline GeneratedProblem MakeProblem(const std::vector<Arc>& arcs, int specifiedTime) {
  GeneratedProblem g;
  auto& net = g.problem.network;
  int maxNode = 0;
  for (const Arc& a : arcs) maxNode = std::max({maxNode, a.from, a.to});
  for (int n = 1; n <= maxNode; ++n)
    net.appendNode({static_cast<std::int16_t>(n), static_cast<std::int16_t>(40 * n),
                    static_cast<std::int16_t>(50 + 20 * (n % 2)), 0});
  int index = 0;
  for (const Arc& a : arcs) {
    network::NetActivity act;
    act.name = a.name;
    act.status = 1;
    act.from = static_cast<std::int16_t>(a.from);
    act.to = static_cast<std::int16_t>(a.to);
    act.optimistic = static_cast<std::int16_t>(a.o);
    act.mostLikely = static_cast<std::int16_t>(a.m);
    act.pessimistic = static_cast<std::int16_t>(a.p);
    net.appendActivity(act);
    if (network::IsDummyName(a.name)) {
      g.problem.hasDummy = true;
    } else {
      ++g.problem.nextLetter;
      SetActivityTimes(g, index);
    }
    ++index;
  }
  network::EnumeratePaths(net, g.paths);
  network::MeasurePaths(net, g.paths, &g.variances);
  const network::LongestPath longest =
      network::ChooseLongestPath(g.paths, net, network::TieRule::RejectNearTie);
  g.criticalIndex = longest.index;
  g.criticalPath = g.paths.letters[static_cast<std::size_t>(longest.index)];
  for (int j = 0; j < g.paths.count; ++j)
    g.deviations[static_cast<std::size_t>(j)] =
        forms::FormatToSingle(std::sqrt(g.paths.variances[static_cast<std::size_t>(j)]), "0.000");
  ComputePathProbabilities(g, specifiedTime);
  g.specifiedTime = specifiedTime;
  g.timeUnit = "weeks";
  return g;
}

class FakeHost final : public FlowHost {
 public:
  std::deque<int> replies;  // box answers in order; OK / Yes when empty
  std::vector<std::string> boxes;
  std::string calls;
  int issuedFirst = 0, issuedAgain = 0;
  QuestionFlow* flow = nullptr;
  // What the wrong-answer box's student presses: 0 Try Again / Display Answer, 1 Explain Error.
  int wrongBoxButton = 0;
  int wrongBoxes = 0;

  int Box(const std::string& text, int flags, const std::string&) override {
    boxes.push_back(text);
    int reply = (flags & 7) == forms::vbYesNo ? forms::vbYes : forms::vbOK;
    if (!replies.empty()) {
      reply = replies.front();
      replies.pop_front();
    }
    return reply;
  }
  void ShowWrongBox() override {
    ++wrongBoxes;
    calls += "wrongbox ";
    flow->WrongBoxLoaded();
    if (wrongBoxButton == 0)
      flow->TryAgain();
    else
      flow->Explain();
  }
  void ShowCertCode(int firstTime) override {
    (firstTime ? issuedFirst : issuedAgain) += 1;
    calls += firstTime ? "issue " : "reissue ";
  }
  bool RegisterCertCode() override {
    // Shown before registered, and never registered without being shown.
    if (issuedFirst == 0) calls += "unshown ";
    ++registered;
    calls += "register ";
    return true;
  }
  int registered = 0;
  void CloseSessionWindows() override { calls += "close "; }
  void ReturnToIdle() override { calls += "idle "; }
  shell::ShownPiece StartQuestion() override {
    calls += "next ";
    return {"the problem", {}};
  }
  bool saw(const std::string& text) const {
    for (const auto& b : boxes)
      if (b.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace threepoint::testing
