#pragma once
// A network tutor's certificate calls made over the enrolment library: the
// signed-in student's details and the program's product and module codes go
// with every call.

#include <cstdint>

#include "shell/frame/ledger_calls.h"
#include "shell/frame/startup.h"
#include "tutors/network/lib/session_kinds.h"

namespace network {

class LedgerCertificates final : public CertificateCalls {
 public:
  LedgerCertificates(shell::LedgerCalls& ledger, shell::StudentDetails& student, int productCode,
                     int moduleCode)
      : ledger_(ledger), student_(student), productCode_(productCode), moduleCode_(moduleCode) {}

  void ShowCertCode(int firstTime) override;
  bool RegisterCertCode() override;
  void PrintCertFromModule() override;
  std::int32_t CertificationSeries() override;

 private:
  shell::LedgerCalls& ledger_;
  shell::StudentDetails& student_;
  int productCode_, moduleCode_;
};

}  // namespace network
