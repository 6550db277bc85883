#pragma once
// The certificate calls of a control-chart tutor: the engine's certificate
// interface over the shell's calls of the enrolment library (classledger),
// bound by name at first use. The window handle is the tutor's main window.

#include <cstdint>
#include <string>

#include "shell/frame/ledger_calls.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace controlchart {

class LedgerCertificates final : public CertificateLibrary {
 public:
  // `library` as the suite names it ("classledger.dll"; a folder may lead it).
  explicit LedgerCertificates(void* mainWindow, std::string library = "classledger.dll");

  // A missing library or call does nothing (CertificationSeries gives -1), as a
  // failure inside the library would leave the set to end.
  void ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime) override;
  bool RegisterCertCode(StudentDetails& student, int pcode, int mcode) override;
  void PrintCertFromModule(StudentDetails& student, int pcode, int mcode) override;
  std::int32_t CertificationSeries() override;

  void SetMainWindow(void* window) { calls_.SetMainWindow(window); }

 private:
  shell::LedgerCalls calls_;
};

}  // namespace controlchart
