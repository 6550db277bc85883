#pragma once
// The session skeleton the step tutors share (header only, no windows): the
// Submit button's caption cycle (Submit Answer, then Next Step / Next
// Problem / Certificate once an answer is displayed), and the hand-over of a
// passed certification: the code is shown before it is registered, a pass
// is registered once, and a pass still pending when the program quits is
// handed over first.

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// The registration of a pass: a call that answers whether the registration
// stands (false: it could not be made, or the records were busy), or one
// that does not answer, taken as made.
class RecordCall {
 public:
  RecordCall() = default;
  template <class Call>
  requires std::invocable<Call&> &&(!std::same_as<std::remove_cvref_t<Call>, RecordCall>)
      RecordCall(Call call) {  // NOLINT: a lambda stands for the call
    if constexpr (std::same_as<std::invoke_result_t<Call&>, bool>)
      call_ = std::move(call);
    else
      call_ = [call = std::move(call)]() mutable {
        call();
        return true;
      };
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool operator()() const { return call_(); }

 private:
  std::function<bool()> call_;
};

// The enrolment library's two calls, in the order of the hand-over.
struct CertificateCalls {
  std::function<void(int firstTime)> show;  // show_cert_code
  RecordCall record;                        // register_cert_code
  // As record, for tutors that name it so.
  std::function<bool()> tryRecord;
};

// Registers the pass: true when the registration stands (a tutor's call
// that does not answer counts as made), false leaves it to register later.
inline bool RecordPass(const CertificateCalls& calls) {
  bool made = true;
  if (calls.record) made = calls.record();
  if (calls.tryRecord) made = calls.tryRecord() && made;
  return made;
}

// Hands the pass over unless it is registered already: shown for the first
// time, then registered. True when it was handed over now (and registered
// unless tryRecord failed).
inline bool HandOverPass(CertificatePass& pass, const CertificateCalls& calls) {
  if (pass.registered) return false;
  if (calls.show) calls.show(1);
  pass.registered = RecordPass(calls);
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
