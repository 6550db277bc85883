#pragma once
// What the network tutors' sessions share without windows: the mode a
// session is in (the shell's session engine's), the enrolment library's
// certificate calls made with the program's own codes, and the screen's
// factors a session reads when it lays out a problem.

#include <cstdint>
#include <string>

#include "shell/session/session_engine.h"

namespace network {

using Mode = shell::SessionMode;

// A practice or certification is running.
inline bool InSession(Mode mode) { return mode == Mode::Practice || mode == Mode::Certification; }

// The scale factors of the screen (XFactor, YFactor, FontFactor). A session
// asks its host for them each time it builds a problem, since the node places
// of a drawing are pixels of the screen and the factors are known only once
// the program's first window has been scaled.
struct ScreenFactors {
  float x = 1, y = 1, font = 1;
};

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
