#pragma once
// What the network tutors' session tests put in place of the windows and the
// enrolment library: the boxes a session asks, recorded and answered from a
// queue (Yes or OK when it is empty), and the certificate calls, recorded.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "tutors/network/lib/session_kinds.h"

namespace network::testing {

struct Box {
  std::string text, title;
  int flags;
};

class RecordedBoxes {
 public:
  // The reply to a box: the next queued one, else Yes to a Yes/No box
  // (`yesNoDefault`) and OK to any other.
  int Answer(const std::string& text, int flags, const std::string& title) {
    boxes.push_back({text, title, flags});
    if (!replies.empty()) {
      const int r = replies.front();
      replies.pop_front();
      return r;
    }
    return (flags & 7) == forms::vbYesNo ? yesNoDefault : forms::vbOK;
  }
  int Count(const std::string& text) const {
    int n = 0;
    for (const Box& b : boxes) n += b.text == text ? 1 : 0;
    return n;
  }
  int CountTitle(const std::string& title) const {
    int n = 0;
    for (const Box& b : boxes) n += b.title == title ? 1 : 0;
    return n;
  }

  std::vector<Box> boxes;
  std::deque<int> replies;
  int yesNoDefault = forms::vbYes;
};

// "show 1", "register", "print", "series" in the order called.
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

}  // namespace network::testing
