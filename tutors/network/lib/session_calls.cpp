/*
 * Links the session engine and driver to the student's message boxes and to the certificate calls.
 * Ending a certification and quitting both ask first and change nothing in the session when
 * refused; a pass goes out through the callbacks PassCalls builds.
 */
#include "tutors/network/lib/session_calls.h"

#include "platform/forms/types.h"

namespace network {

int CycleBoxFlags(const shell::SessionMessage& m, bool endsInformed) {
  // A question needs its Yes and No buttons, so it is tested before the kind of box.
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
  // Both callbacks hold a reference, so `certificates` must outlive the returned object.
  return {[&certificates](int firstTime) { certificates.ShowCertCode(firstTime); },
          [&certificates] { return certificates.RegisterCertCode(); }};
}

void EndSet(shell::SessionDriver& driver, SessionProgress& progress, const AskBox& ask,
            CertificateCalls& certificates) {
  shell::SessionEngine& engine = driver.engine();
  if (engine.practice()) {
    driver.EndSet();
    return;
  }
  if (!engine.certification()) return;
  // Read before driver.EndSet, so that ending the set cannot affect whether the pass is handed
  // over.
  const bool pending = engine.passPending();
  progress.endCancelled =
      ask(std::string("Are you sure you want to exit") + "\r" + "Certification Mode?",
          forms::vbYesNo + forms::vbQuestion, "End Certification") != forms::vbYes;
  // The student stayed: the set goes on, and a pending pass remains with the engine.
  if (progress.endCancelled) return;
  driver.EndSet();
  if (pending) engine.HandOver(PassCalls(certificates));
}

bool ConfirmQuit(shell::SessionEngine& engine, const std::string& title, const AskBox& ask,
                 CertificateCalls& certificates) {
  if (ask("You are about to quit " + title + ".", forms::vbOKCancel + forms::vbInformation,
          "Quit Module") != forms::vbOK)
    return false;
  engine.HandOverOnQuit(PassCalls(certificates));
  return true;
}

void PrintCertificate(shell::SessionEngine& engine, CertificateCalls& certificates) {
  // The records are printed only on this result; for others the engine's call is all that happens.
  if (engine.PrintCertificate(PassCalls(certificates)) == shell::PassCode::FromRecords)
    certificates.PrintCertFromModule();
}

}  // namespace network
