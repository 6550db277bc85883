/*
 * Plays the student for the session tests by taking the expected answer from the session's own
 * state and passing it, or one made wrong, to Submit. The cycle's step decides between selecting
 * nodes, giving the length and giving two times, so a test can simply repeat the call.
 */
#include "tutors/network/pathanalysis/tests/support.h"

namespace pathanalysis::testing {

void Rig::SelectCriticalPath() {
  PathState& st = s();
  for (int i = 0; i < st.net.nodeCount; ++i) st.net.nodes[i].selected = 0;
  for (int number : network::CriticalNodeNumbers(st.net, st.criticalActivities)) {
    const int i = st.net.findNodeIndex(number);
    if (i >= 0) st.net.nodes[i].selected = 1;
  }
  // The nodes were set without clicks, so what earlier clicks left behind has to be cleared too.
  st.selection.usedActivityNames.clear();
  st.selection.firstClickDone = true;
  st.selection.ambiguity = network::Ambiguity{};
}

std::pair<std::string, std::string> Rig::RightTimes() const {
  const PathState& st = session.State();
  return network::TimesAnswer(st.net.activities[st.askedActivity], st.timesPhase);
}

void Rig::AnswerRight() {
  PathState& st = s();
  if (st.cycle.step() == 1) {
    SelectCriticalPath();
    session.Submit("", "", "");
  } else if (st.cycle.step() == 2) {
    session.Submit(std::to_string(st.projectLength), "", "");
  } else {
    const auto [first, second] = RightTimes();
    session.Submit("", first, second);
  }
}

void Rig::AnswerWrong() {
  PathState& st = s();
  if (st.cycle.step() == 1) {
    for (int i = 0; i < st.net.nodeCount; ++i) st.net.nodes[i].selected = 0;
    // The end node alone: no activity is chosen.
    st.net.nodes[st.net.nodeCount - 1].selected = 1;
    session.Submit("", "", "");
  } else if (st.cycle.step() == 2) {
    session.Submit(std::to_string(st.projectLength + 1), "", "");
  } else {
    const auto [first, second] = RightTimes();
    // Only the first time is changed, by one; std::stoi throws if it holds no number.
    session.Submit("", std::to_string(std::stoi(first) + 1), second);
  }
}

}  // namespace pathanalysis::testing
