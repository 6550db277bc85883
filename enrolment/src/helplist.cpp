/*
 * Shows a list of help lines in a dialog, taken from string resources or from a text file.
 * show_help packs the source into a HelpParams and passes its address as the dialog parameter;
 * HelpCmd reads it once, while the dialog initializes, and fills the list box.
 */
#include "enrolment/src/helplist.h"

#include <cstring>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/textfile.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

constexpr int kHelpLineMax = 50;
constexpr int kHelpStringMax = 99;

// The instance decides how list is read: when it is non-null, list really points to 32-bit string
// ids and must be aligned for them; otherwise it is a file name suffix.
struct HelpParams {
  win32::HINSTANCE instance;
  const char* list;
};

void add(win32::HWND list, const char* text) {
  win32::SendMessage(list, win32::LB_ADDSTRING, 0, reinterpret_cast<win32::LPARAM>(text));
}

}  // namespace

// A line of 120 characters comes back as entries of 50, 50 and 20, because the reads are limited
// to the buffer and not to whole lines.
std::vector<std::string> help_file_lines(const char* suffix) {
  const std::string tail = suffix != nullptr ? suffix : "";
  TextFile* file = wfopen1(("..\\HELP" + tail).c_str(), "r");
  if (file == nullptr) file = wfopen1((".\\HELP" + tail).c_str(), "r");
  if (file == nullptr) return {"Help File Not Found!"};
  std::vector<std::string> lines;
  char line[kHelpLineMax + 1];
  while (wfgets1(line, kHelpLineMax, file) >= 0) {
    line[std::strcspn(line, "\r\n")] = '\0';
    lines.emplace_back(line);
  }
  wfclose1(file);
  return lines;
}

std::int32_t show_help(win32::HWND owner, win32::HINSTANCE instance, const char* list) {
  HelpParams params{instance, list};
  return static_cast<std::int32_t>(
      ledger_dialog("HELP", owner, HelpCmd, reinterpret_cast<win32::LPARAM>(&params)));
}

win32::INT_PTR HelpCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                       win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      const auto* params = reinterpret_cast<const HelpParams*>(lParam);
      const win32::HWND list = win32::GetDlgItem(dialog, kHelpList);
      // Redrawing is off during the fill so the list box does not repaint for every added string.
      win32::SendMessage(list, win32::WM_SETREDRAW, win32::FALSE, 0);
      if (params != nullptr && params->instance != nullptr) {
        const auto* ids = reinterpret_cast<const std::int32_t*>(params->list);
        for (; ids != nullptr && *ids != 0; ++ids) {
          // The buffer is zeroed for each id, so a string that cannot be loaded shows as an empty
          // entry and not as leftover text.
          char text[kHelpStringMax + 1] = {};
          win32::LoadString(params->instance, static_cast<win32::UINT>(*ids), text, sizeof text);
          add(list, text);
        }
      } else {
        for (const std::string& line : help_file_lines(params != nullptr ? params->list : nullptr))
          add(list, line.c_str());
      }
      win32::SendMessage(list, win32::WM_SETREDRAW, win32::TRUE, 0);
      add(list, "");
      win32::SetFocus(list);
      return win32::TRUE;
    }
    case win32::WM_COMMAND:
      // Pressing Esc arrives as IDCANCEL, so it closes the dialog just as OK does.
      if (win32::LOWORD(wParam) == win32::IDOK || win32::LOWORD(wParam) == win32::IDCANCEL) {
        win32::EndDialog(dialog, 1);
        return win32::TRUE;
      }
      return win32::FALSE;
    default:
      return win32::FALSE;
  }
}

}  // namespace ledger
