#pragma once
// What the network tutors' sessions share without windows: the mode a
// session is in, its name in the transcript, and the enrolment library's
// certificate calls made with the program's own codes.

#include <cstdint>
#include <string>

namespace network {

enum class Mode { Idle = 0, Demonstration = 1, Practice = 2, Certification = 3 };

// A practice or certification is running.
inline bool InSession(Mode mode) { return mode == Mode::Practice || mode == Mode::Certification; }

// "idle", "demonstration", "practice" or "certification".
std::string ModeName(Mode mode);

// The enrolment library's certificate calls with the program's codes.
class CertificateCalls {
 public:
  virtual ~CertificateCalls() = default;
  virtual void ShowCertCode(int firstTime) = 0;
  // True when the pass was recorded (the call was made).
  virtual bool RegisterCertCode() = 0;
  virtual void PrintCertFromModule() = 0;
  // -1 when nothing changed.
  virtual std::int32_t CertificationSeries() = 0;
};

}  // namespace network
