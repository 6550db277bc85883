/*
 * Prints a certificate page, either from a code just made or from one read back out of a saved
 * file. PrintOldCertificate finds and checks the saved code, then hands over to PrintCertificate,
 * which gathers the titles and the date, builds the lines and drives the print job from start to
 * end. The print handle belongs to the caller: it is cleared after a successful print and may
 * still hold a block after a failure, so callers free it afterwards.
 */
#include "enrolment/src/cert_print.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/cert_page.h"
#include "enrolment/src/cert_register.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/nettime.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

// The most that is read from a saved certificate file; anything beyond it is ignored.
constexpr std::size_t kSavedFileMax = 4096;

// The date the certificate shows: the registration date of the student's
// slot when the class records are installed, else today's. False when a
// record cannot be read (the message has been shown).
bool certificate_date_of(win32::HWND owner, const char* student_code, std::int32_t pcode,
                         std::int32_t mcode, std::int32_t series, std::int32_t* date) {
  *date = -1;
  if (faraccess("ENROLL.SW", 0) == 0) {
    std::uint32_t slot = 0;
    // Slots are counted by the module's index in its product, not by its code, hence the
    // conversion. The gradebook path is not needed here.
    if (!read_cert_slot(owner, student_code, series, get_mod_idx(pcode, mcode), &slot, nullptr))
      return false;
    *date = slot_print_date(slot);
  }
  // Also reached when the slot is empty, barred or open for registering again, since
  // slot_print_date gives -1 for those.
  if (*date <= 0) *date = get_time();
  return true;
}

}  // namespace

std::int32_t PrintCertificate(win32::HWND owner, PrintHandle* print, std::int32_t pcode,
                              std::int32_t mcode, std::int32_t series, char* name,
                              const char* student_code, std::int32_t, std::int32_t, char* code) {
  if (print == nullptr) return 0;
  CertificatePage page;
  char title[kTitleRoom] = {};
  get_prod_name(pcode, title);
  char module_name[kModuleNameRoom] = {}, second_name[kModuleNameRoom] = {};
  char cert_file[kCertFileNameRoom] = {};
  get_module_strings(pcode, mcode, module_name, second_name, cert_file);
  // The records are read before the job starts, so that a record that
  // cannot be read leaves no job behind.
  if (!certificate_date_of(owner, student_code, pcode, mcode, series, &page.date)) return 0;

  char document[kTitleRoom + 16];
  std::snprintf(document, sizeof document, "%s Certificate", title);
  PrintJob* job = StartPrint(owner, print, document);
  if (job == nullptr) return 0;

  if (name != nullptr) kill_space(name);
  page.product_title = title;
  page.code = code ? code : "";
  page.name = name ? name : "";
  page.student_code = student_code ? student_code : "";
  page.module_name = module_name;
  page.second_name = second_name;
  page.series = series;
  const std::vector<std::string> lines = certificate_lines(page);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  // The fit needs the size of the whole page, so the lines are all built and measured before the
  // first is printed: 70 columns by 30 or 31 lines.
  fit_print_to_text(job, *print, static_cast<int>(widest), static_cast<int>(lines.size()));
  for (const std::string& line : lines) {
    if (PrintLine(owner, job, *print, line.c_str(), static_cast<std::int32_t>(line.size())) == 0) {
      abort_print_job(job);  // a job that stopped early is dropped and its printer released
      return 0;
    }
  }
  if (EndPrint(owner, job, *print) == 0) return 0;
  *print = nullptr;  // EndPrint freed the block
  return 1;
}

std::int32_t PrintOldCertificate(win32::HWND owner, CertFileHandle* file_block, PrintHandle* print,
                                 std::int32_t pcode, std::int32_t mcode, std::int32_t series,
                                 const char* data_path, char* name, const char* student_code) {
  char file[kCertFilePathSize] = {};
  // Below 0 the file could not be opened and the student is told; 0 ends quietly with nothing
  // printed; above 0 the path is in file.
  const std::int32_t chosen = GetCertFile(owner, file_block, pcode, mcode, data_path, file, 0);
  auto could_not_open = [&] {
    const std::string text = "Could not open " + std::string(file) + "!";
    ledger_message(owner, text.c_str(), "Error in PrintOldCertificate!", win32::MB_OK);
    return 0;
  };
  if (chosen < 0) return could_not_open();
  if (chosen == 0) return 0;
  FILE* f = std::fopen(native_path(file).c_str(), "rb");
  if (f == nullptr) return could_not_open();
  std::string bytes(kSavedFileMax, '\0');
  // Shrinks the buffer to what was really read, so the parser never sees the zero filling. An
  // empty file gives an empty string.
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);

  // The number is worked out afresh from the name, product, module and series given now. A file
  // whose code does not match it ends in the invalid-code dialog and nothing is printed.
  const std::int32_t number = cert_num(name ? name : "", static_cast<std::uint8_t>(pcode),
                                       static_cast<std::uint8_t>(mcode), series);
  const auto saved = read_saved_cert_bytes(bytes);
  if (!saved || !saved_code_matches(*saved, number)) {
    ledger_dialog("INVALIDCODEBOX", owner, About);
    return 0;
  }
  std::string code = *saved;
  // PrintCertificate wants a writable, terminated buffer, so zero bytes are added: a code of 10
  // characters grows to 11, an empty one to 2. It is read as a C string there, so they do not
  // show.
  code.resize(std::max<std::size_t>(code.size(), 1) + 1, '\0');
  return PrintCertificate(owner, print, pcode, mcode, series, name, student_code, 0, 0,
                          code.data());
}

}  // namespace ledger
