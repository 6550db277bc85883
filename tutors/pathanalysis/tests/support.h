#pragma once
// A session without windows for the tests: boxes answered from a queue (OK
// or Yes by default), every box and certificate call recorded, and helpers
// that answer the current step right or wrong from the solution.

#include <deque>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "platform/forms/types.h"
#include "tutors/pathanalysis/engine/session.h"

namespace pathanalysis::testing {

struct Box {
  std::string text, title;
  int flags;
};

class RecordingHost final : public SessionHost {
 public:
  int Ask(const std::string& text, int flags, const std::string& title) override {
    boxes.push_back({text, title, flags});
    if (!replies.empty()) {
      const int r = replies.front();
      replies.pop_front();
      return r;
    }
    const int buttons = flags & 7;
    return buttons == forms::vbYesNo ? yesNoDefault : forms::vbOK;
  }
  void OpenWrongBox() override { ++wrongBoxes; }
  std::string ChooseActivity(const std::string& first, const std::string& second) override {
    offered.push_back(first + "|" + second);
    return chooseSecond ? second : first;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const Box& b : boxes) n += b.text == text ? 1 : 0;
    return n;
  }

  std::vector<Box> boxes;
  std::deque<int> replies;
  int wrongBoxes = 0;
  std::vector<std::string> offered;
  bool chooseSecond = false;
  int yesNoDefault = forms::vbYes;
};

class RecordingCertificates final : public CertificateCalls {
 public:
  void ShowCertCode(int firstTime) override {
    calls.push_back("show " + std::to_string(firstTime));
  }
  bool RegisterCertCode() override {
    calls.push_back("register");
    return registers;
  }
  void PrintCertFromModule() override { calls.push_back("print"); }
  std::int32_t CertificationSeries() override {
    calls.push_back("series");
    return series;
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  std::vector<std::string> calls;
  bool registers = true;
  std::int32_t series = -1;
};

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
