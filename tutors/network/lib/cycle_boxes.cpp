/*
 * Maps a teaching-cycle message to its box flags and wraps the certificate calls as callbacks for
 * the driver.
 */
#include "tutors/network/lib/cycle_boxes.h"

#include "platform/forms/types.h"

namespace network {

int CycleBoxFlags(const shell::SessionMessage& m, bool endsInformed) {
  // Tested first, so a question gets Yes and No whatever its box kind.
  if (m.question) return forms::vbYesNo + forms::vbQuestion;
  switch (m.box) {
    case shell::SessionBox::Empty:
      return forms::vbInformation;
    case shell::SessionBox::TooManyErrors:
    case shell::SessionBox::SetCompleted:
      return endsInformed ? forms::vbInformation : forms::vbOKOnly;
    default:
      return m.exclamation ? forms::vbExclamation : forms::vbOKOnly;
  }
}

shell::CertificateCalls PassCalls(CertificateCalls& certificates) {
  // Both callbacks hold a reference, so `certificates` must outlive them.
  return {[&certificates](int firstTime) { certificates.ShowCertCode(firstTime); },
          [&certificates] { return certificates.RegisterCertCode(); }};
}

}  // namespace network
