#pragma once
// What the template's session tests and every chart tutor's session tests
// drive the engine with: a host that records the message boxes and events
// and answers them by the beginning of their text, a certificate library that
// records its calls, a signed-in student, and a run that answers the current
// step right or wrong from the problem's own numbers.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace controlchart::kit {

// Where the engine stood when a message came up.
struct Shown {
  Message message;
  int problem = 0;
  int step = 0;
  int extraIndex = 0;
};

class RecordingHost final : public SessionHost {
 public:
  const ChartSession* engine = nullptr;
  std::vector<Shown> shown;
  std::vector<Event> events;
  // Replies by the beginning of a message's text; otherwise OK or Yes.
  std::vector<std::pair<std::string, Reply>> replies;

  Reply Show(const Message& m) override {
    Shown s{m, 0, 0, 0};
    if (engine) {
      s.problem = engine->ProblemCounter();
      s.step = engine->CurrentStep();
      s.extraIndex = engine->Extra().index;
    }
    shown.push_back(s);
    for (const auto& [prefix, reply] : replies)
      if (m.text.rfind(prefix, 0) == 0) return reply;
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
  void Notify(const Event& e) override { events.push_back(e); }

  int Count(const std::string& prefix) const {
    int n = 0;
    for (const Shown& s : shown)
      if (s.message.text.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  const Shown* Find(const std::string& prefix) const {
    for (const Shown& s : shown)
      if (s.message.text.rfind(prefix, 0) == 0) return &s;
    return nullptr;
  }
  int Events(EventKind kind) const {
    int n = 0;
    for (const Event& e : events)
      if (e.kind == kind) ++n;
    return n;
  }
};

class RecordingLibrary final : public CertificateLibrary {
 public:
  std::vector<std::string> calls;
  std::int32_t seriesResult = -1;

  void ShowCertCode(StudentDetails& s, int pcode, int mcode, int firstTime) override {
    calls.push_back("show_cert_code " + std::string(s.name) + " " + std::to_string(pcode) + " " +
                    std::to_string(mcode) + " " + std::to_string(firstTime));
  }
  bool RegisterCertCode(StudentDetails& s, int pcode, int mcode) override {
    calls.push_back("register_cert_code " + std::string(s.code) + " " + std::to_string(pcode) +
                    " " + std::to_string(mcode));
    return true;
  }
  void PrintCertFromModule(StudentDetails& s, int pcode, int mcode) override {
    (void)s;
    calls.push_back("PrintCertFromModule " + std::to_string(pcode) + " " + std::to_string(mcode));
  }
  std::int32_t CertificationSeries() override {
    calls.push_back("CertificationSeries");
    return seriesResult;
  }
};

inline StudentDetails Student() {
  StudentDetails s;
  std::strcpy(s.name, "Ada Byron");
  std::strcpy(s.code, "S-1001");
  std::strcpy(s.dataPath, "C:\\DATA\\");
  s.series = 2;
  return s;
}

// Puts the current step's answer, right or wrong, into the engine (the typed
// text of steps 1, 2, 3 and 5, the option of step 4), from the problem's own
// numbers; the caller submits it.
inline void GiveStepAnswer(ChartSession& engine, bool right) {
  const Problem& p = engine.CurrentProblem();
  switch (engine.CurrentStep()) {
    case 1:
      engine.SetAnswerText(Format(p.centerLine + (right ? 0.0f : 1.0f), "0.000"));
      break;
    case 2:
      engine.SetAnswerText(Format(p.limits.upper + (right ? 0.0f : 1.0f), "0.000"));
      break;
    case 3:
      engine.SetAnswerText(Format(p.limits.lower - (right ? 0.0f : 1.0f), "0.000"));
      break;
    case 4:
      engine.SelectOption(right ? engine.Extra().correctOption : 1 - engine.Extra().correctOption);
      break;
    case 5:
      engine.SetAnswerText(right ? Format(p.typeOneErrorProbability, "0.000") : "0.9");
      break;
    default:
      break;
  }
}

// One engine over a profile with the recording host and library.
struct SessionRun {
  const ChartProfile& chartProfile;
  RecordingHost host;
  RecordingLibrary library;
  TwisterRandom random;
  ChartSession engine;

  explicit SessionRun(const ChartProfile& p, std::uint32_t seed = 11)
      : chartProfile(p), random(seed), engine(p, host, library, random, Student()) {
    host.engine = &engine;
  }

  // Gives the current step's answer, right or wrong, and submits it.
  void Answer(bool right) {
    GiveStepAnswer(engine, right);
    engine.Submit();
  }

  // Right answers until the set ends (bounded).
  void AnswerRightUntilIdle() {
    for (int i = 0; i < 400 && engine.Mode() != SessionMode::Idle; ++i) Answer(true);
    ASSERT_EQ(engine.Mode(), SessionMode::Idle);
  }
};

}  // namespace controlchart::kit
