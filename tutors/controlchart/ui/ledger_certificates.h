#pragma once
// The session engine's certificate calls, made into the enrolment library
// (classledger), loaded at run time by name. Texts cross as copies of the
// student's fixed buffers and are copied back after each call; the window
// handle is the main window's.

#include <functional>
#include <memory>

#include "tutors/controlchart/engine/session.h"

namespace platform {
class Library;
}

namespace controlchart::ui {

class LedgerCertificates final : public CertificateLibrary {
 public:
  // `window` gives the main window's handle at the time of each call.
  explicit LedgerCertificates(std::function<void*()> window);
  ~LedgerCertificates() override;

  void ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime) override;
  void RegisterCertCode(StudentDetails& student, int pcode, int mcode) override;
  void PrintCertFromModule(StudentDetails& student, int pcode, int mcode) override;
  std::int32_t CertificationSeries() override;

 private:
  void* symbol(const char* name);
  std::function<void*()> window_;
  std::unique_ptr<platform::Library> library_;
  bool tried_ = false;
};

}  // namespace controlchart::ui
