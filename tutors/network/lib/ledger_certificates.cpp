/*
 * Forwards certificate requests to the ledger, adding the held student and codes except for the
 * series query; ledger and student are held by reference and must outlive this object.
 */
#include "tutors/network/lib/ledger_certificates.h"

namespace network {

void LedgerCertificates::ShowCertCode(int firstTime) {
  ledger_.ShowCertCode(student_, productCode_, moduleCode_, firstTime);
}

bool LedgerCertificates::RegisterCertCode() {
  return ledger_.RegisterCertCode(student_, productCode_, moduleCode_);
}

void LedgerCertificates::PrintCertFromModule() {
  ledger_.PrintCertFromModule(student_, productCode_, moduleCode_);
}

std::int32_t LedgerCertificates::CertificationSeries() { return ledger_.CertificationSeries(); }

}  // namespace network
