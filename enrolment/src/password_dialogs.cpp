// The two instructor password dialogs: asking for the password and
// changing it.
#include <string>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/password.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

constexpr int kPromptText = 1001;

// Tells a dialog whose entry to use. It holds the caller's path pointer, not a copy of the text,
// so that string must stay valid while the dialog runs.
struct PasswordFile {
  const char* file = nullptr;
  std::int32_t instructor = 0;
};

void warn(win32::HWND owner, const char* text, const char* caption, win32::UINT icon) {
  ledger_message(owner, text, caption, win32::MB_OK | icon);
}

}  // namespace

std::int32_t enter_pw_new(win32::HWND owner, const char* file, std::int32_t,
                          std::int32_t instructor) {
  // params lives in this frame; its address travels as the lParam and is read back in
  // WM_INITDIALOG.
  PasswordFile params{file, instructor};
  return static_cast<std::int32_t>(
      ledger_dialog(kPasswordDialog, owner, pwDlgProc, reinterpret_cast<win32::LPARAM>(&params)));
}

std::int32_t change_pw_new(win32::HWND owner, const char* file, std::int32_t instructor) {
  // Answers 3 before a dialog is opened, which keeps it distinct from the 1 and 2 that the dialog
  // ends with.
  if (file == nullptr || *file == '\0') return 3;
  PasswordFile params{file, instructor};
  return static_cast<std::int32_t>(
      ledger_dialog("CHANGEPW", owner, ChangepwDlgProc, reinterpret_cast<win32::LPARAM>(&params)));
}

win32::INT_PTR pwDlgProc(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                         win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      // lParam is the PasswordFile only in this message, so it is stored with the dialog here and
      // fetched through dialog_param when OK arrives.
      keep_dialog_param(dialog, *reinterpret_cast<const PasswordFile*>(lParam));
      win32::SetWindowText(dialog, "Enter Password");
      win32::SetDlgItemText(dialog, kPromptText, "Please enter your password:");
      // The limit equals the number of characters that password_entry uses, so typing stops where
      // further characters would no longer count.
      win32::SendDlgItemMessage(dialog, kPasswordField, win32::EM_LIMITTEXT, kPasswordMax, 0);
      init_ledger_dialog(dialog, 1, true);
      focus_item(dialog, kPasswordField);
      // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move
      // the focus to its own default control.
      return win32::FALSE;
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 2);
        return win32::TRUE;
      }
      if (id != win32::IDOK) return win32::FALSE;
      const std::string typed = dialog_item_text(dialog, kPasswordField);
      // An empty field is not treated as a wrong password: no message appears and the dialog stays
      // open.
      if (typed.empty()) {
        focus_item(dialog, kPasswordField);
        return win32::TRUE;
      }
      const PasswordFile pf = dialog_param<PasswordFile>(dialog);
      char entry[kPasswordEntrySize] = {};
      // Without a readable entry there is nothing to check against, so the dialog stays open and
      // cannot end with 1.
      if (get_pw(pf.file, entry, pf.instructor) == nullptr) return win32::TRUE;
      if (verify_pw(typed.c_str(), entry) != 1) {
        warn(dialog,
             "You have entered an incorrect password. Please check your password and enter it "
             "again.",
             "Incorrect password", win32::MB_ICONEXCLAMATION);
        focus_item(dialog, kPasswordField);
        return win32::TRUE;
      }
      // The only way to end with 1, reached after verify_pw has matched the typed text with the
      // stored entry.
      win32::EndDialog(dialog, 1);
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

win32::INT_PTR ChangepwDlgProc(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                               win32::LPARAM lParam) {
  constexpr int fields[] = {kOldPasswordField, kNewPasswordField, kRepeatPasswordField};
  switch (msg) {
    case win32::WM_INITDIALOG:
      keep_dialog_param(dialog, *reinterpret_cast<const PasswordFile*>(lParam));
      for (int id : fields)
        win32::SendDlgItemMessage(dialog, id, win32::EM_LIMITTEXT, kPasswordMax, 0);
      // The three fields start empty, so OK starts disabled; the EN_CHANGE branch below enables
      // it.
      win32::EnableWindow(win32::GetDlgItem(dialog, win32::IDOK), win32::FALSE);
      init_ledger_dialog(dialog, 1, true);
      focus_item(dialog, kOldPasswordField);
      return win32::FALSE;
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      // The notification code is tested before the control id, because a change in an edit field
      // also arrives as WM_COMMAND. OK is enabled only while all three fields hold text, so
      // emptying one disables it again.
      if (win32::HIWORD(wParam) == win32::EN_CHANGE) {
        bool all = true;
        for (int f : fields) all = all && !dialog_item_text(dialog, f).empty();
        win32::EnableWindow(win32::GetDlgItem(dialog, win32::IDOK),
                            all ? win32::TRUE : win32::FALSE);
        return win32::TRUE;
      }
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 2);
        return win32::TRUE;
      }
      if (id != win32::IDOK) return win32::FALSE;
      const PasswordFile pf = dialog_param<PasswordFile>(dialog);
      const std::string old_pw = dialog_item_text(dialog, kOldPasswordField);
      const std::string new_pw = dialog_item_text(dialog, kNewPasswordField);
      const std::string again = dialog_item_text(dialog, kRepeatPasswordField);
      // Checked again because an IDOK command by itself does not prove that the three fields are
      // filled.
      if (old_pw.empty() || new_pw.empty() || again.empty()) return win32::TRUE;
      char entry[kPasswordEntrySize] = {};
      // The entry is read at each OK, not when the dialog opens, so the old password is checked
      // against what the file holds now.
      if (get_pw(pf.file, entry, pf.instructor) == nullptr) {
        warn(dialog, "Unable to get the encrypted password", "Incorrect password",
             win32::MB_ICONEXCLAMATION);
        return win32::TRUE;
      }
      // The old password is checked before the two new ones are compared, so with both wrong the
      // user hears about the old one first.
      if (verify_pw(old_pw.c_str(), entry) != 1) {
        warn(dialog,
             "You have incorrectly entered your old password. Please check your old password and "
             "enter it again.",
             "Incorrect password", win32::MB_ICONEXCLAMATION);
        focus_item(dialog, kOldPasswordField);
        return win32::TRUE;
      }
      if (new_pw != again) {
        warn(dialog,
             "You have incorrectly verified your password. Please verify your password again.",
             "Error", 0);
        // Only the repeated password is emptied; the old and the new one stay and need not be
        // typed again.
        win32::SetDlgItemText(dialog, kRepeatPasswordField, "");
        focus_item(dialog, kRepeatPasswordField);
        return win32::TRUE;
      }
      // The buffer that held the stored entry is reused for the new one, which gets a new salt.
      // The file changes only in set_pw, after all checks have passed.
      create_pw(new_pw.c_str(), entry);
      if (set_pw(pf.file, entry, pf.instructor) != 1) {
        warn(dialog, "Error in changing the password", "Error", win32::MB_ICONEXCLAMATION);
        return win32::TRUE;
      }
      warn(dialog, "Password changed successfully!", "Success", win32::MB_ICONINFORMATION);
      // Reached only after a successful write; a failed one leaves the dialog open for another
      // try.
      win32::EndDialog(dialog, 1);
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

}  // namespace ledger
