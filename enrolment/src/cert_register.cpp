/*
 * Finds a student's slot in the gradebook, reads it for printing, and writes today's date into it
 * to register a certification. The path to a slot has two steps: the student code finds the master
 * record, whose professor field gives the gradebook path, and the same code then finds the
 * gradebook record. A slot is one 32-bit word, chosen by series and module index, that holds a
 * date and two flag bits. register_cert_code runs the whole registration and keeps its outcome in
 * a process-wide flag that cert_code_registered reports.
 */
#include "enrolment/src/cert_register.h"

#include <cstring>
#include <string>

#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/nettime.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"
#include "platform/base/transcript.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

constexpr const char* kMasterMessage = "Cannot access master record!";
constexpr const char* kGradebookMessage = "Cannot access gradebook record!";

// Whether the last registration of this process stands (made now, or
// before, or barred: nothing is left to register).
bool& registration_stands() {
  // Starts false, so cert_code_registered gives 0 until a registration has been tried. Each
  // further try overwrites it, whichever student or module it was for.
  static bool stands = false;
  return stands;
}

// The box of a record that could not be had: the records are busy (and the
// student may try again), or the access message.
void show_record_error(win32::HWND owner, std::int32_t result, const char* message) {
  // Only a busy result gets the wording for busy records; every other failure shows the message as
  // it was passed.
  const std::string text = result == kRecBusy ? records_busy_text(message) : std::string(message);
  ledger_message(owner, text.c_str(), nullptr, win32::MB_OK);
}

// Borrowed pointers for RegCertResultCmd, valid while register_in_slot waits for its dialog.
struct ResultTexts {
  const char* name;
  const char* module;
};

// Must hold before cert_slot_offset is used, as the offset goes straight into the record's bytes.
// Negative values are refused too.
bool valid_slot(std::int32_t series, std::int32_t module_index) {
  return series >= 0 && series < static_cast<std::int32_t>(kSeriesCount) && module_index >= 0 &&
         module_index < static_cast<std::int32_t>(kSlotsPerSeries);
}

// The student's MasterRecord and the gradebook path of its professor; shows
// the access message and gives false when either cannot be had.
bool find_gradebook(win32::HWND owner, const char* student_code, char* gradebook_path) {
  char master_path[kPathOutSize] = {};
  get_mfile_path(master_path);
  unsigned char master[kMasterRecordSize] = {};
  // The buffer is both key and result: the student code put in here is what get_rec searches by,
  // and the professor is read from the same buffer once the record is found.
  set_record_text(master, kCodeOffset, kCodeSize, student_code ? student_code : "");
  if (const std::int32_t found = get_rec(master, master_path, nullptr, nullptr, kKeyByCode,
                                         static_cast<std::int32_t>(kMasterRecordSize));
      found != kRecFound) {
    show_record_error(owner, found, kMasterMessage);
    return false;
  }
  const std::string professor(record_text(master, kMasterProfessorOffset, kMasterProfessorSize));
  // An empty path counts as a failure just like a null one, so callers that get true have a path
  // to open.
  if (get_teacher_path(professor.c_str(), gradebook_path) == nullptr || *gradebook_path == '\0') {
    ledger_message(owner, kGradebookMessage, nullptr, win32::MB_OK);
    return false;
  }
  return true;
}

}  // namespace

SlotAction slot_action(std::uint32_t slot) {
  // The barred bit is tested first so that it wins when both flags are set. After that bit 28
  // allows registering even if the word still holds an older date.
  if ((slot & kCertSlotBarred) != 0) return SlotAction::Barred;
  if (slot == 0 || (slot & kCertSlotMayReregister) != 0) return SlotAction::Register;
  return SlotAction::Registered;
}

std::int32_t slot_print_date(std::uint32_t slot) {
  if (slot == 0 || (slot & (kCertSlotBarred | kCertSlotMayReregister)) != 0) return -1;
  // A date such as 20240315 is below 268435456, the value of bit 28, so date and flags share the
  // word without touching.
  return static_cast<std::int32_t>(slot & kCertSlotDateMask);
}

// True means that the records were read, not that the slot exists: a series or index out of range
// gives slot 0, which prints like an unregistered one. On false the slot is left untouched and the
// message has been shown.
bool read_cert_slot(win32::HWND owner, const char* student_code, std::int32_t series,
                    std::int32_t module_index, std::uint32_t* slot, char* gradebook_path) {
  char path[kPathOutSize] = {};
  if (!find_gradebook(owner, student_code, path)) return false;
  std::vector<unsigned char> record(kGradebookRecordSize, 0);
  set_record_text(record, kCodeOffset, kCodeSize, student_code ? student_code : "");
  if (const std::int32_t found = get_rec(record.data(), path, nullptr, nullptr, kKeyByCode,
                                         static_cast<std::int32_t>(kGradebookRecordSize));
      found != kRecFound) {
    show_record_error(owner, found, kGradebookMessage);
    return false;
  }
  // The path is optional; a caller that wants it must give room for kPathOutSize bytes.
  if (gradebook_path != nullptr) platform::text::copyBounded(gradebook_path, kPathOutSize, path);
  *slot = valid_slot(series, module_index)
              ? load_u32(record.data() + cert_slot_offset(static_cast<std::size_t>(series),
                                                          static_cast<std::size_t>(module_index)))
              : 0;
  return true;
}

namespace {

// The registration itself; returns what came of it, for the transcript.
const char* register_in_slot(win32::HWND owner, std::int32_t pcode, std::int32_t mcode,
                             std::int32_t series, const char* name, const char* student_code) {
  // Without enrolment there is no gradebook to write, and register_cert_code counts this outcome
  // as settled so that it is not offered again.
  if (faraccess("ENROLL.SW", 0) != 0) return "not enrolled";
  char module_name[kModuleNameRoom] = {}, second_name[kModuleNameRoom] = {};
  char cert_file[kCertFileNameRoom] = {};
  get_module_strings(pcode, mcode, module_name, second_name, cert_file);
  const std::int32_t module_index = get_mod_idx(pcode, mcode);

  char gradebook[kPathOutSize] = {};
  if (!find_gradebook(owner, student_code, gradebook)) return "no gradebook";
  // Checked before the offset is worked out and the record opened, so a bad index never reaches
  // the file.
  if (!valid_slot(series, module_index)) {
    if (debug_on()) dbug("(register_cert_code) no slot for series %d, module %d\n", series, mcode);
    ledger_message(owner, kGradebookMessage, nullptr, win32::MB_OK);
    return "no slot";
  }

  // Read, change and write in one exclusive open, so that nothing the
  // instructor's program writes in between is lost.
  const std::size_t offset =
      cert_slot_offset(static_cast<std::size_t>(series), static_cast<std::size_t>(module_index));
  const std::int32_t today = get_time();
  SlotAction action = SlotAction::Registered;
  std::vector<unsigned char> record(kGradebookRecordSize, 0);
  set_record_text(record, kCodeOffset, kCodeSize, student_code ? student_code : "");
  const std::int32_t result =
      update_rec(record.data(), gradebook, static_cast<std::int32_t>(kGradebookRecordSize),
                 [&](unsigned char* bytes) {
                   // The slot is judged on the bytes read inside the exclusive open, not on an
                   // earlier reading. Returning false leaves the record unwritten, and the
                   // captured action tells the switch below which dialog to show.
                   action = slot_action(load_u32(bytes + offset));
                   if (action != SlotAction::Register) return false;
                   // Replaces the whole word, so with a date like 20240315 a set bit 28 disappears
                   // and the next attempt finds the slot registered.
                   store_u32(bytes + offset, static_cast<std::uint32_t>(today) & kCertSlotDateMask);
                   return true;
                 });
  // Nothing was registered on this path. The folder check comes first because its text names the
  // folder, where the general message would not.
  if (result != kRecFound) {
    if (debug_on()) dbug("(register_cert_code) gradebook record: %d\n", result);
    // A class folder that cannot be written is said in words the student can
    // pass on; the gradebook is as it was.
    if (const std::string folder = record_folder_not_writable(); !folder.empty()) {
      ledger_message(owner, folder_not_writable_text(folder).c_str(), nullptr,
                     win32::MB_OK | win32::MB_ICONEXCLAMATION);
      return "class folder not writable";
    }
    show_record_error(owner, result, kGradebookMessage);
    return result == kRecBusy ? "records busy" : "record not read";
  }

  ResultTexts texts{name ? name : "", module_name};
  const auto param = reinterpret_cast<win32::LPARAM>(&texts);
  const char* outcome = "registered before";
  switch (action) {
    case SlotAction::Barred:
      ledger_dialog(kBarredDialog, owner, RegCertResultCmd, param);
      outcome = "barred";
      break;
    case SlotAction::Register:
      ledger_dialog(kRegisteredDialog, owner, RegCertResultCmd, param);
      outcome = "registered";
      // The gradebook is already written at this point, so a marker that fails is only traced and
      // the outcome stays "registered".
      if (SetEnroll_SWfile(gradebook, "") == 0 && debug_on())
        dbug("(register_cert_code) the change marker could not be written\n");
      break;
    case SlotAction::Registered:
      ledger_dialog(kRegisteredBeforeDialog, owner, RegCertResultCmd, param);
      break;
  }
  // Repaints the area the dialog covered. The null test matters: InvalidateRect with a null window
  // invalidates every window on the desktop.
  if (owner != nullptr) {
    win32::InvalidateRect(owner, nullptr, win32::TRUE);
    win32::UpdateWindow(owner);
  }
  return outcome;
}

}  // namespace

void register_cert_code(win32::HWND owner, std::int32_t pcode, std::int32_t mcode,
                        std::int32_t series, const char* name, const char* student_code) {
  const char* outcome = register_in_slot(owner, pcode, mcode, series, name, student_code);
  const std::string_view made(outcome);
  // Compares the wording returned by register_in_slot, so a changed text there must be changed
  // here too. Outcomes not listed, such as "records busy" or "no slot", leave the flag false and
  // the caller may try again.
  registration_stands() = made == "registered" || made == "registered before" || made == "barred" ||
                          made == "not enrolled";
  platform::transcript::write(
      platform::transcript::Certificate{"register_cert_code", pcode, mcode, series, outcome});
}

std::int32_t cert_code_registered() { return registration_stands() ? 1 : 0; }

std::int32_t SetEnroll_SWfile(const char* gradebook_path, const char*) {
  if (gradebook_path == nullptr) return 0;
  const std::string_view path(gradebook_path);
  // The marker goes into the gradebook's own folder: "N:\CLASS\BOOK.DAT" gives
  // "N:\CLASS\SURVEY.SUR". A path without a backslash names no folder and gives 0.
  const auto slash = path.rfind('\\');
  if (slash == std::string_view::npos) return 0;
  const std::string marker = std::string(path.substr(0, slash)) + "\\SURVEY.SUR";
  platform::OpenOptions options;
  options.access = platform::ShareAccess::Write;
  auto opened = platform::openSharedWithRetry(platform::paths::nativePath(marker), options);
  if (opened.status != platform::OpenStatus::Ok) return 0;
  static constexpr char kMark[] = "in use modified\r\n";
  // The terminator is left out, so 17 bytes are written; a short write counts as a failure.
  const bool ok = opened.file.writeAt(0, kMark, sizeof kMark - 1) ==
                  static_cast<std::ptrdiff_t>(sizeof kMark - 1);
  opened.file.close();
  return ok ? 1 : 0;
}

win32::INT_PTR RegCertResultCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      // The pointer is valid in this message only; elsewhere lParam has the meaning of the message
      // at hand.
      const auto* texts = reinterpret_cast<const ResultTexts*>(lParam);
      if (texts != nullptr) {
        win32::SetDlgItemText(dialog, kRegNameLine, texts->name);
        win32::SetDlgItemText(dialog, kRegModuleLine, texts->module);
      }
      init_ledger_dialog(dialog, 0, false);
      return win32::TRUE;
    }
    case win32::WM_COMMAND:
      // The command id is in the low word, as the high word carries the notification code. Only OK
      // ends the dialog; other commands are reported as not handled.
      if (win32::LOWORD(wParam) == win32::IDOK) {
        win32::EndDialog(dialog, 1);
        return win32::TRUE;
      }
      return win32::FALSE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

}  // namespace ledger
