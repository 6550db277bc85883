#include "enrolment/src/identity.h"

#include <cstring>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/shared_record.h"
#include "enrolment/src/strings.h"
#include "enrolment/src/userid.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

constexpr const char* kTitle = "Marlowick";
constexpr int kUserIdHint = 3016;
constexpr int kEntryRoom = 128;  // more than any limit, so that over-long entries are seen

struct IdentityDialog {
  bool user_ids = false;
  Identity* identity = nullptr;
};

std::string trimmed(win32::HWND dialog, int id) {
  char text[kEntryRoom] = {};
  win32::GetDlgItemText(dialog, id, text, sizeof text);
  std::string_view view(text);
  while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
  while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
  return std::string(view);
}

void refuse(win32::HWND dialog, const std::string& message, int field) {
  ledger_message(dialog, message.c_str(), kTitle, win32::MB_OK | win32::MB_ICONEXCLAMATION);
  win32::SetFocus(win32::GetDlgItem(dialog, field));
}

// The data directory: the current directory with a trailing backslash, or
// empty when it does not fit the caller's buffer.
std::string data_directory() {
  std::string dir = platform::paths::currentDirectoryWindows();
  if (dir.empty()) return {};
  if (dir.back() != '\\') dir += '\\';
  return dir.size() < kCallerPathSize ? dir : std::string();
}

bool finish(win32::HWND dialog, Identity* identity) {
  identity->data_path = data_directory();
  if (identity->data_path.empty()) {
    ledger_message(dialog, "The path of the current folder is too long for a data directory.",
                   kTitle, win32::MB_OK | win32::MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

// OK: true when the dialog may end with the identity filled in.
bool accept(win32::HWND dialog, const IdentityDialog& params) {
  Identity* identity = params.identity;
  if (params.user_ids) {
    const std::string user_id = trimmed(dialog, kSignInUserIdEdit);
    char password[kEntryRoom] = {};
    win32::GetDlgItemText(dialog, kSignInPasswordEdit, password, sizeof password);
    if (!user_id.empty() || password[0] != '\0') {
      if (user_id.empty()) {
        refuse(dialog, "Please enter your User ID.", kSignInUserIdEdit);
        return false;
      }
      unsigned char master[kMasterRecordSize] = {};
      if (!find_user_record(user_id.c_str(), password, master)) {
        std::memset(password, 0, sizeof password);
        win32::SetDlgItemText(dialog, kSignInPasswordEdit, "");
        refuse(dialog, "The User ID or the Password is not correct.", kSignInUserIdEdit);
        return false;
      }
      std::memset(password, 0, sizeof password);
      identity->name = name_as_signed_in(record_text(master, kNameOffset, kNameSize));
      identity->code = std::string(record_text(master, kCodeOffset, kCodeSize));
      identity->by_user_id = true;
      return finish(dialog, identity);
    }
  }
  const std::string first = trimmed(dialog, kFirstNameEdit);
  const std::string last = trimmed(dialog, kLastNameEdit);
  const std::string code = trimmed(dialog, kStudentCodeEdit);
  const std::string problem = check_identity_entries(first, last, code);
  if (!problem.empty()) {
    int field = kFirstNameEdit;
    if (!first.empty() && last.empty())
      field = kLastNameEdit;
    else if (!first.empty() && !last.empty() && (code.empty() || code.size() > kIdentityCodeMax))
      field = kStudentCodeEdit;
    refuse(dialog, problem, field);
    return false;
  }
  identity->name = first + " " + last;
  identity->code = code;
  identity->by_user_id = false;
  return finish(dialog, identity);
}

// Upper case, every run of blanks one blank, no blank beside a comma and
// none at either end: the form two names are compared in.
std::string comparable_name(std::string_view name) {
  std::string out;
  bool blank = false;
  for (const char c : platform::text::toUpperCp1252(name)) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank && !out.empty() && out.back() != ',' && c != ',') out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

}  // namespace

std::string name_as_enrolled(std::string_view first_name_first) {
  char buffer[kNameTextMax + 2] = {};
  platform::text::copyBounded(buffer, sizeof buffer, first_name_first);
  const char* turned = name_last_first(buffer);
  return std::string(turned != nullptr ? std::string_view(turned) : first_name_first);
}

std::string name_as_signed_in(std::string_view record_name) {
  char buffer[kNameTextMax + 2] = {};
  platform::text::copyBounded(buffer, sizeof buffer, record_name);
  return name_reverse(buffer);
}

bool is_enrolled_name(std::string_view typed, std::string_view record_name) {
  const std::string recorded = comparable_name(record_name);
  return !recorded.empty() && (comparable_name(name_as_enrolled(typed)) == recorded ||
                               comparable_name(typed) == recorded);
}

std::string check_identity_entries(std::string_view first, std::string_view last,
                                   std::string_view code) {
  if (first.empty()) return "Please enter your first name.";
  if (last.empty()) return "Please enter your last name.";
  if (code.empty()) return "Please enter your student code.";
  if (first.find(',') != std::string_view::npos || last.find(',') != std::string_view::npos)
    return "Please enter your name without a comma.";
  if (first.size() + 1 + last.size() > kIdentityNameMax)
    return "Your name may have at most 38 characters.";
  if (code.size() > kIdentityCodeMax) return "Your student code may have at most 34 characters.";
  return {};
}

void fit_identity_dialog(win32::HWND dialog, bool user_ids) {
  if (user_ids) return;
  for (int id : {kUserIdHint, kSignInUserIdLabel, kSignInUserIdEdit, kSignInPasswordLabel,
                 kSignInPasswordEdit})
    win32::ShowWindow(win32::GetDlgItem(dialog, id), win32::SW_HIDE);
  // The buttons move up into the place of the hidden part, and the dialog
  // loses its height, so no empty band is left between the entries and them.
  win32::RECT hint{}, ok{}, frame{};
  const win32::HWND okButton = win32::GetDlgItem(dialog, win32::IDOK);
  if (!win32::GetWindowRect(win32::GetDlgItem(dialog, kUserIdHint), &hint) ||
      !win32::GetWindowRect(okButton, &ok) || !win32::GetWindowRect(dialog, &frame))
    return;
  const int lift = ok.top - hint.top;
  if (lift <= 0) return;
  for (int id : {win32::IDOK, win32::IDCANCEL}) {
    const win32::HWND button = win32::GetDlgItem(dialog, id);
    win32::RECT at{};
    if (button == nullptr || !win32::GetWindowRect(button, &at)) continue;
    win32::POINT corner{at.left, at.top - lift};
    win32::ScreenToClient(dialog, &corner);
    win32::SetWindowPos(button, nullptr, corner.x, corner.y, 0, 0,
                        win32::SWP_NOSIZE | win32::SWP_NOZORDER | win32::SWP_NOACTIVATE);
  }
  win32::SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left,
                      frame.bottom - frame.top - lift,
                      win32::SWP_NOMOVE | win32::SWP_NOZORDER | win32::SWP_NOACTIVATE);
}

bool ask_identity(win32::HWND owner, bool user_ids, Identity* identity) {
  if (identity == nullptr) return false;
  IdentityDialog params{user_ids, identity};
  return ledger_dialog("IDENTITY", owner, IdentityCmd, reinterpret_cast<win32::LPARAM>(&params)) ==
         1;
}

win32::INT_PTR IdentityCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                           win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      const auto* params = reinterpret_cast<const IdentityDialog*>(lParam);
      if (params != nullptr) keep_dialog_param(dialog, *params);
      win32::SendDlgItemMessage(dialog, kFirstNameEdit, win32::EM_LIMITTEXT, kIdentityNameMax, 0);
      win32::SendDlgItemMessage(dialog, kLastNameEdit, win32::EM_LIMITTEXT, kIdentityNameMax, 0);
      win32::SendDlgItemMessage(dialog, kStudentCodeEdit, win32::EM_LIMITTEXT, kIdentityCodeMax, 0);
      win32::SendDlgItemMessage(dialog, kSignInUserIdEdit, win32::EM_LIMITTEXT, kUserIdMax, 0);
      win32::SendDlgItemMessage(dialog, kSignInPasswordEdit, win32::EM_LIMITTEXT, kUserPasswordMax,
                                0);
      fit_identity_dialog(dialog, params != nullptr && params->user_ids);
      init_ledger_dialog(dialog, 0, true);
      win32::SetFocus(win32::GetDlgItem(dialog, kFirstNameEdit));
      return win32::FALSE;
    }
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 0);
        return win32::TRUE;
      }
      if (id != win32::IDOK) return win32::FALSE;
      const IdentityDialog params = dialog_param<IdentityDialog>(dialog);
      if (params.identity != nullptr && accept(dialog, params)) win32::EndDialog(dialog, 1);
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
