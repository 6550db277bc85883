#pragma once
// A session without windows for the tests: boxes answered from a queue (OK
// or Yes by default), every box and certificate call recorded, and helpers
// that answer the current step right or wrong from the solution.

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "platform/forms/types.h"
#include "tutors/network/lib/tests/session_fakes.h"
#include "tutors/network/pathanalysis/engine/session.h"

namespace pathanalysis::testing {

class RecordingHost final : public SessionHost, public network::testing::RecordedBoxes {
 public:
  int Ask(const std::string& text, int flags, const std::string& title) override {
    return Answer(text, flags, title);
  }
  void OpenWrongBox() override { ++wrongBoxes; }
  std::string ChooseActivity(const std::string& first, const std::string& second) override {
    offered.push_back(first + "|" + second);
    return chooseSecond ? second : first;
  }
  int wrongBoxes = 0;
  std::vector<std::string> offered;
  bool chooseSecond = false;
};

using network::testing::RecordingCertificates;

// A session with its host, library and a seeded generator.
struct Rig {
  explicit Rig(std::uint32_t seed = 7, SessionNumbers numbers = {})
      : random(seed), session(host, certificates, random, numbers) {}
  RecordingHost host;
  RecordingCertificates certificates;
  forms::TwisterRandom random;
  PathSession session;

  PathState& s() { return session.State(); }
  // Selects exactly the critical path's nodes (no triple questions arise then
  // in a network without ambiguity; with one, the chooser picks the first).
  void SelectCriticalPath();
  // Answers the current step right (step 1 by the critical nodes).
  void AnswerRight();
  // Answers the current step wrong.
  void AnswerWrong();
  // The right entries of the current step 3 question.
  std::pair<std::string, std::string> RightTimes() const;
};

}  // namespace pathanalysis::testing
