// The user-ID dialogs: the offer, the continue-or-change question, the
// entry of a user ID and password, and the current password a change asks
// for first.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/identity.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/strings.h"
#include "enrolment/src/userid.h"
#include "platform/base/text.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

// Command ids that IDPWNewEditProc sends to the dialog, which moves the focus in answer.
constexpr int kPreviousField = 3101;  // from IDPWNewEditProc: Up arrow
constexpr int kNextField = 3102;      // Down arrow
// The order here is the order of the arrow keys, and the arrays limits and values in ChangeIDPWCmd
// use the same indexes.
constexpr int kEntryFields[] = {kUserIdEdit, kPasswordEdit, kVerifyEdit};

// Passed by address through lParam and read only during WM_INITDIALOG; it lives on the stack of
// the function that opens the dialog.
struct PromptParams {
  const unsigned char* master;
  std::int32_t pcode;
};

std::string first_name_first(const unsigned char* master) {
  return name_as_signed_in(record_text(std::span<const unsigned char>(master, kMasterRecordSize),
                                       kNameOffset, kNameSize));
}

// The edit procedures the three entry fields had before IDPWNewEditProc.
std::map<win32::HWND, win32::WNDPROC>& old_edit_procs() {
  // Keyed by edit window: ChangeIDPWCmd adds the entries in WM_INITDIALOG and erases them when the
  // dialog is destroyed.
  static std::map<win32::HWND, win32::WNDPROC> procs;
  return procs;
}

void warn(win32::HWND owner, const char* text, const char* caption) {
  ledger_message(owner, text, caption, win32::MB_OK | win32::MB_ICONEXCLAMATION);
}

// Shared body of the two question dialogs. with_welcome adds the product title and the change
// button, so the result 2 can come only from the continue-or-change dialog.
win32::INT_PTR prompt_common(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam, bool with_welcome) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      const auto* params = reinterpret_cast<const PromptParams*>(lParam);
      if (params != nullptr && params->master != nullptr) {
        win32::SetDlgItemText(dialog, kUserNameLine, first_name_first(params->master).c_str());
        if (with_welcome) {
          char title[kTitleRoom] = {};
          get_prod_name(params->pcode, title);
          const std::string welcome = "Welcome to\n" + std::string(title) + "!";
          win32::SetDlgItemText(dialog, kWelcomeLine, welcome.c_str());
        }
      }
      init_ledger_dialog(dialog, 0, true);
      // TRUE leaves the first focus to the dialog manager, unlike the entry dialogs, which set it
      // themselves.
      return win32::TRUE;
    }
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDOK)
        win32::EndDialog(dialog, 1);
      else if (with_welcome && id == kChangeIdButton)
        win32::EndDialog(dialog, 2);
      else if (id == win32::IDCANCEL || id == win32::IDNO)
        win32::EndDialog(dialog, 0);
      else
        return win32::FALSE;
      return win32::TRUE;
    }
    default:
      return colour_message(msg, wParam, lParam);
  }
}

// The entry dialog, repeated until the user ID is free or the student
// cancels. `taken` is the message of a duplicate.
std::int32_t enter_unique_user_id(win32::HWND owner, unsigned char* master, const char* taken,
                                  const char* caption) {
  // Taken as a copy before the loop, to tell the student's own record from another one with the
  // same user ID.
  const std::string own_code(record_text(std::span<const unsigned char>(master, kMasterRecordSize),
                                         kCodeOffset, kCodeSize));
  for (;;) {
    // Any result but 1 counts as a cancel. On 1, ChangeIDPWCmd has already written the new user ID
    // and password key into master, which is where the next lines read the ID from.
    if (ledger_dialog("ENTERIDPW", owner, ChangeIDPWCmd, reinterpret_cast<win32::LPARAM>(master)) !=
        1)
      return 0;
    const std::string user_id(record_text(std::span<const unsigned char>(master, kMasterRecordSize),
                                          kMasterUserIdOffset, kMasterUserIdSize));
    unsigned char other[kMasterRecordSize] = {};
    // The null password makes this a search by user ID alone, whoever owns it.
    const bool found = find_user_record(user_id.c_str(), nullptr, other);
    const std::string other_code(record_text(other, kCodeOffset, kCodeSize));
    // A hit on the student's own code is no duplicate. If the ID "JSmith" is found under another
    // code, the warning appears and the dialog opens again.
    if (!found || platform::text::equalsIgnoreCase(other_code, own_code)) return 1;
    warn(owner, taken, caption);
  }
}

struct CurrentPassword {
  const unsigned char* master = nullptr;
};

win32::INT_PTR CurrentPasswordCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                  win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      // lParam arrives only with WM_INITDIALOG, so the record pointer is kept with the window for
      // the later OK.
      keep_dialog_param(dialog, CurrentPassword{reinterpret_cast<const unsigned char*>(lParam)});
      win32::SendDlgItemMessage(dialog, kCurrentPasswordEdit, win32::EM_LIMITTEXT, kUserPasswordMax,
                                0);
      init_ledger_dialog(dialog, 1, true);
      win32::SetFocus(win32::GetDlgItem(dialog, kCurrentPasswordEdit));
      // FALSE keeps the focus just set; TRUE would let the dialog manager move it to its default
      // control.
      return win32::FALSE;
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 0);
        return win32::TRUE;
      }
      if (id != win32::IDOK) return win32::FALSE;
      const CurrentPassword data = dialog_param<CurrentPassword>(dialog);
      const std::string typed = dialog_item_text(dialog, kCurrentPasswordEdit);
      // A null record gives an empty stored text, which user_password_matches refuses for any
      // input, so the dialog can then be left only by cancelling.
      const std::string stored =
          data.master == nullptr
              ? std::string()
              : std::string(
                    record_text(std::span<const unsigned char>(data.master, kMasterRecordSize),
                                kMasterPasswordOffset, kMasterPasswordSize));
      // A wrong password keeps the dialog open with the field cleared; there is no limit on the
      // number of tries.
      if (user_password_matches(stored, typed)) {
        win32::EndDialog(dialog, 1);
      } else {
        warn(dialog,
             "You have entered an incorrect password. Please check your password and enter it "
             "again.",
             "Incorrect password");
        win32::SetDlgItemText(dialog, kCurrentPasswordEdit, "");
        win32::SetFocus(win32::GetDlgItem(dialog, kCurrentPasswordEdit));
      }
      return win32::TRUE;
    }
    case win32::WM_DESTROY:
    case win32::WM_NCDESTROY:
      window_data_destroy(dialog);
      return win32::FALSE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

}  // namespace

std::int32_t offer_user_id(win32::HWND owner, unsigned char* master, std::int32_t pcode) {
  PromptParams params{master, pcode};
  // The offer must be accepted before any entry starts. Any other result gives -1, which callers
  // can tell from the 0 of a cancelled entry.
  if (ledger_dialog("IDD_PROMPT_IDPW", owner, PromptForIDPWCmd,
                    reinterpret_cast<win32::LPARAM>(&params)) != 1)
    return -1;
  return enter_unique_user_id(owner, master, "A student is already enrolled with the same userID!",
                              "Duplicate userID");
}

std::int32_t ask_user_password(win32::HWND owner, const unsigned char* master) {
  // Reduces the dialog result to 1 or 0, so a dialog that fails to open counts as not confirmed.
  return ledger_dialog("CURRENTIDPW", owner, CurrentPasswordCmd,
                       reinterpret_cast<win32::LPARAM>(master)) == 1
             ? 1
             : 0;
}

std::int32_t change_user_id(win32::HWND owner, unsigned char* master, const char* master_path,
                            std::int32_t) {
  // Holds the old user ID and password as one block, since the two fields lie side by side in the
  // record.
  unsigned char kept[kMasterUserIdSize + kMasterPasswordSize];
  std::memcpy(kept, master + kMasterUserIdOffset, sizeof kept);
  auto restore = [&] {
    std::memcpy(master + kMasterUserIdOffset, kept, sizeof kept);
    store_user_fields(master_path, master);
  };
  // The old pair is cleared in the record and in the file before the new one is asked for, so the
  // duplicate search no longer finds the old ID in this student's record.
  std::memset(master + kMasterUserIdOffset, 0, sizeof kept);
  if (!store_user_fields(master_path, master)) {
    // Nothing was stored, so only the copy in memory is put back.
    std::memcpy(master + kMasterUserIdOffset, kept, sizeof kept);
    return 0;
  }
  // On success the file still holds the cleared fields; the new values reach it only when the
  // caller saves the record.
  if (enter_unique_user_id(owner, master, "Please enter a different User ID and Password.",
                           "Duplicate user ID") == 1)
    return 1;
  // Needed even though the dialog was cancelled: the file holds cleared fields, and master may
  // hold a pair that was turned down as a duplicate in an earlier round.
  restore();
  return 0;
}

std::int32_t ask_continue_or_change(win32::HWND owner, const unsigned char* master,
                                    std::int32_t pcode) {
  PromptParams params{master, pcode};
  // Passes the result on unchanged: 1, 0 or 2, as prompt_common ends the dialog.
  return static_cast<std::int32_t>(ledger_dialog("IDD_CHANGE_IDPW", owner, PromptChangeIDPWCmd,
                                                 reinterpret_cast<win32::LPARAM>(&params)));
}

win32::INT_PTR PromptForIDPWCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                win32::LPARAM lParam) {
  return prompt_common(dialog, msg, wParam, lParam, false);
}

win32::INT_PTR PromptChangeIDPWCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                                   win32::LPARAM lParam) {
  return prompt_common(dialog, msg, wParam, lParam, true);
}

win32::INT_PTR ChangeIDPWCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      // Keeps the caller's record itself, not a copy; a successful submit writes straight into it.
      keep_dialog_param(dialog, reinterpret_cast<unsigned char*>(lParam));
      init_ledger_dialog(dialog, 1, true);
      const auto fixed =
          reinterpret_cast<win32::WPARAM>(win32::GetStockObject(win32::SYSTEM_FIXED_FONT));
      // In the order of kEntryFields: 6 for the user ID, 8 for the password and 8 for its
      // repetition.
      const std::size_t limits[] = {kUserIdMax, kUserPasswordMax, kUserPasswordMax};
      for (int i = 0; i < 3; ++i) {
        const win32::HWND edit = win32::GetDlgItem(dialog, kEntryFields[i]);
        win32::SendMessage(edit, win32::WM_SETFONT, fixed, win32::TRUE);
        win32::SendMessage(edit, win32::EM_LIMITTEXT, limits[i], 0);
        // SetWindowLongPtr returns the procedure it replaces, which IDPWNewEditProc needs to pass
        // on all it does not handle.
        old_edit_procs()[edit] = reinterpret_cast<win32::WNDPROC>(win32::SetWindowLongPtr(
            edit, win32::GWLP_WNDPROC, reinterpret_cast<win32::LONG_PTR>(&IDPWNewEditProc)));
      }
      // Stays disabled until the EN_CHANGE branch finds text in all three fields.
      win32::EnableWindow(win32::GetDlgItem(dialog, kSubmitButton), win32::FALSE);
      win32::SetFocus(win32::GetDlgItem(dialog, kUserIdEdit));
      return win32::FALSE;
    }
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      const int note = win32::HIWORD(wParam);
      if (note == win32::EN_CHANGE &&
          (id == kUserIdEdit || id == kPasswordEdit || id == kVerifyEdit)) {
        bool all = true;
        // Checks all three fields on each change, so clearing one disables the button again.
        for (int field_id : kEntryFields) all = all && !dialog_item_text(dialog, field_id).empty();
        win32::EnableWindow(win32::GetDlgItem(dialog, kSubmitButton),
                            all ? win32::TRUE : win32::FALSE);
        return win32::TRUE;
      }
      if (id == kPreviousField || id == kNextField) {
        // IDPWNewEditProc puts the edit's own handle in lParam, which tells where the focus is
        // coming from.
        const int from = win32::GetDlgCtrlID(reinterpret_cast<win32::HWND>(lParam));
        int index = 0;
        for (int i = 0; i < 3; ++i)
          if (kEntryFields[i] == from) index = i;
        // Adding 2 modulo 3 steps back one without going negative: Up from the user ID (0) gives
        // 2, the verify field, and Down from there gives (2 + 1) % 3 = 0.
        index = (index + (id == kNextField ? 1 : 2)) % 3;
        win32::SetFocus(win32::GetDlgItem(dialog, kEntryFields[index]));
        return win32::TRUE;
      }
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 0);
        return win32::TRUE;
      }
      if (id != kSubmitButton) return win32::FALSE;
      std::string values[3];
      for (int i = 0; i < 3; ++i) values[i] = dialog_item_text(dialog, kEntryFields[i]);
      // The first empty field gets the focus and nothing is stored.
      for (int i = 0; i < 3; ++i) {
        if (values[i].empty()) {
          win32::SetFocus(win32::GetDlgItem(dialog, kEntryFields[i]));
          return win32::TRUE;
        }
      }
      // Compared before anything is written, so a mismatch leaves the record as it was; only the
      // repetition has to be typed again.
      if (values[1] != values[2]) {
        warn(dialog,
             "You have incorrectly verified your password. Please verify your password again.",
             "Error");
        win32::SetDlgItemText(dialog, kVerifyEdit, "");
        win32::SetFocus(win32::GetDlgItem(dialog, kVerifyEdit));
        return win32::TRUE;
      }
      unsigned char* master = dialog_param<unsigned char*>(dialog);
      if (master == nullptr) return win32::TRUE;
      std::span<unsigned char> record(master, kMasterRecordSize);
      // EM_LIMITTEXT restricts what is typed, not text set by a program, so the ID is cut to 6
      // characters here too.
      set_record_text(record, kMasterUserIdOffset, kMasterUserIdSize,
                      values[0].substr(0, kUserIdMax));
      // The record receives the salted key, not the typed password. Submitting the same password
      // again gives a different field text, as each call draws a new salt.
      set_record_text(record, kMasterPasswordOffset, kMasterPasswordSize,
                      stored_user_password(values[1]));
      // Ends with 1 only after both fields are written, since enter_unique_user_id reads them from
      // the record as soon as the dialog returns.
      win32::EndDialog(dialog, 1);
      return win32::TRUE;
    }
    case win32::WM_DESTROY:
    case win32::WM_NCDESTROY:
      // The child edits still exist at WM_DESTROY, so their handles can be looked up and erased;
      // by WM_NCDESTROY they are gone and the erase finds nothing.
      for (int field_id : kEntryFields) old_edit_procs().erase(win32::GetDlgItem(dialog, field_id));
      window_data_destroy(dialog);
      return win32::FALSE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

// Turns the Up and Down keys of an entry field into focus moves and hands other messages to the
// edit's former procedure.
win32::LRESULT IDPWNewEditProc(win32::HWND edit, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam) {
  if (msg == win32::WM_KEYDOWN && (wParam == win32::VK_UP || wParam == win32::VK_DOWN)) {
    const int command = wParam == win32::VK_UP ? kPreviousField : kNextField;
    // The high word 0 keeps this command from being taken for an EN_CHANGE notification, which
    // ChangeIDPWCmd tests first.
    win32::SendMessage(win32::GetParent(edit), win32::WM_COMMAND,
                       win32::MAKEWPARAM(static_cast<win32::WORD>(command), 0),
                       reinterpret_cast<win32::LPARAM>(edit));
    // Returning here keeps the key from the edit, which would otherwise move its caret.
    return 0;
  }
  // Uses find rather than operator[], which would add an empty entry for an edit that has none.
  const auto it = old_edit_procs().find(edit);
  if (it == old_edit_procs().end() || it->second == nullptr)
    return win32::DefWindowProc(edit, msg, wParam, lParam);
  return win32::CallWindowProc(it->second, edit, msg, wParam, lParam);
}

}  // namespace ledger
