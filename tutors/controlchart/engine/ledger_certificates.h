#pragma once
// The certificate calls of a control-chart tutor over the enrolment library
// (classledger), bound by name at first use. Each text goes over as a copy of
// its fixed buffer and is copied back after the call; the window handle is
// the tutor's main window, pointer-sized and opaque here.

#include <memory>
#include <string>

#include "tutors/controlchart/engine/session.h"

namespace platform {
class Library;
}

namespace controlchart {

class LedgerCertificates final : public CertificateLibrary {
 public:
  // `library` as the suite names it ("classledger.dll"; a folder may lead it).
  explicit LedgerCertificates(void* mainWindow, std::string library = "classledger.dll");
  ~LedgerCertificates() override;

  void ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime) override;
  void RegisterCertCode(StudentDetails& student, int pcode, int mcode) override;
  void PrintCertFromModule(StudentDetails& student, int pcode, int mcode) override;
  // -1 (nothing changed) also when the library or the call is missing.
  std::int32_t CertificationSeries() override;

  // False when the library or a call could not be bound; the calls then do
  // nothing, as a failure inside the library would leave the set to end.
  bool Bound();
  void SetMainWindow(void* window) { window_ = window; }

 private:
  bool Bind();

  void* window_;
  std::string name_;
  std::unique_ptr<platform::Library> library_;
  bool tried_ = false;
};

}  // namespace controlchart
