#pragma once
// The certificate calls of a tutor over the enrolment library (classledger),
// bound by name at first use: show_cert_code, register_cert_code,
// PrintCertFromModule and CertificationSeries with the student's fixed
// buffers. Each text goes over as a NUL-terminated copy of its buffer and is
// copied back after the call; the window handle is the tutor's main window,
// pointer-sized and opaque here.

#include <cstdint>
#include <memory>
#include <string>

#include "shell/frame/startup.h"

namespace platform {
class Library;
}

namespace shell {

class LedgerCalls {
 public:
  explicit LedgerCalls(std::string library = "classledger.dll");
  ~LedgerCalls();
  LedgerCalls(const LedgerCalls&) = delete;
  LedgerCalls& operator=(const LedgerCalls&) = delete;

  void SetMainWindow(void* window) { window_ = window; }

  // False (nothing called) when the library or the call is missing.
  bool ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime);
  // Also false when the registration could not be recorded (the records were
  // busy, or could not be read or written): the pass is left to register later.
  bool RegisterCertCode(StudentDetails& student, int pcode, int mcode);
  bool PrintCertFromModule(StudentDetails& student, int pcode, int mcode);
  // -1 (nothing changed) also when the library or the call is missing.
  std::int32_t CertificationSeries();

 private:
  bool Bind();

  void* window_ = nullptr;
  std::string name_;
  std::unique_ptr<platform::Library> library_;
  bool tried_ = false;
};

}  // namespace shell
