#pragma once
// The session skeleton the step tutors share (header only, no windows): the
// Submit button's caption cycle (Submit Answer, then Next Step / Next
// Problem / Certificate once an answer is displayed), and the hand-over of a
// passed certification: the code is shown before it is registered, a pass
// is registered once, and a pass still pending when the program quits is
// handed over first.

#include <functional>
#include <string>
#include <string_view>

namespace shell {

inline constexpr const char* kSubmitAnswerCaption = "&Submit Answer";
inline constexpr const char* kNextStepCaption = "&Next Step";
inline constexpr const char* kNextProblemCaption = "&Next Problem";
inline constexpr const char* kCertificateCaption = "&Certificate";

// The confirmation of a right answer and the end of a failed certification.
inline constexpr const char* kCorrectAnswerText = "Correct Answer!";
inline constexpr const char* kTooManyErrorsText =
    "Sorry! You have made too many errors to certify at this time.  Please try again.";

inline bool IsNextCaption(std::string_view caption) {
  return caption == kNextStepCaption || caption == kNextProblemCaption;
}

// A certification's pass and its certificate.
struct CertificatePass {
  bool passed = false;      // the session earned it (the early pass accepted, or the last question)
  bool registered = false;  // register_cert_code was called for it
  // A pass was earned in this run of the program (the early pass taken, or a
  // pass handed over): Print Certificate shows its code.
  bool passedThisRun = false;
  // The code of the pass last earned was shown: a later showing is a repeat.
  bool codeShown = false;
  // A registration of an earlier certification of the run stands: kept from
  // the start of a certification until an early pass is taken in it.
  bool earlierRegistered = false;
};

// The enrolment library's two calls, in the order of the hand-over.
struct CertificateCalls {
  std::function<void(int firstTime)> show;  // show_cert_code
  std::function<void()> record;             // register_cert_code
  // In place of record where the tutor heeds the call's answer: false (the
  // call could not be made) leaves the pass to register later.
  std::function<bool()> tryRecord;
};

// Hands the pass over unless it is registered already: shown for the first
// time, then registered. True when it was handed over now (and registered
// unless tryRecord failed).
inline bool HandOverPass(CertificatePass& pass, const CertificateCalls& calls) {
  if (pass.registered) return false;
  if (calls.show) calls.show(1);
  if (calls.record) calls.record();
  pass.registered = calls.tryRecord ? calls.tryRecord() : true;
  pass.passedThisRun = true;
  pass.codeShown = true;
  return true;
}

// What became of the code of a pass the student asked to see.
enum class PassCode {
  FromRecords,  // no pass of this run: the certificate is printed from the records
  HandedOver,   // shown for the first time and registered now
  ShownAgain,   // shown again (first time 0)
};

// Quitting: a pass still pending is handed over first.
inline void HandOverOnQuit(CertificatePass& pass, const CertificateCalls& calls) {
  if (pass.passed && !pass.registered) HandOverPass(pass, calls);
  pass.passed = false;
}

}  // namespace shell
