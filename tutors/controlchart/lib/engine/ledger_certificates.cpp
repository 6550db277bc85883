/*
 * Passes each certificate call of the engine's interface straight on to the shell's call object,
 * arguments and results unchanged. The constructor gives that object the library name first and
 * the main window handle second, so both are set before the first call.
 */
#include "tutors/controlchart/lib/engine/ledger_certificates.h"

#include <utility>

namespace controlchart {

LedgerCertificates::LedgerCertificates(void* mainWindow, std::string library)
    : calls_(std::move(library)) {
  calls_.SetMainWindow(mainWindow);
}

void LedgerCertificates::ShowCertCode(StudentDetails& s, int pcode, int mcode, int firstTime) {
  calls_.ShowCertCode(s, pcode, mcode, firstTime);
}

bool LedgerCertificates::RegisterCertCode(StudentDetails& s, int pcode, int mcode) {
  return calls_.RegisterCertCode(s, pcode, mcode);
}

void LedgerCertificates::PrintCertFromModule(StudentDetails& s, int pcode, int mcode) {
  calls_.PrintCertFromModule(s, pcode, mcode);
}

std::int32_t LedgerCertificates::CertificationSeries() { return calls_.CertificationSeries(); }

}  // namespace controlchart
