#include "enrolment/src/cert_select.h"

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "platform/win/win32.h"

namespace ledger {

std::int32_t CertificationSeries(win32::HWND owner) {
  char text[512];
  if (win32::LoadString(ledger_instance(), kSeriesWarningText, text, sizeof text) <= 0) return -1;
  if (ledger_message(owner, text, "Warning", win32::MB_YESNO | win32::MB_ICONSTOP) != win32::IDYES)
    return -1;
  return static_cast<std::int32_t>(ledger_dialog("CERTSELECTBOX", owner, CertSelectCmd));
}

win32::INT_PTR CertSelectCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG:
      init_ledger_dialog(dialog, 0, true);
      win32::CheckRadioButton(dialog, kFirstSeriesButton, kLastSeriesButton, kFirstSeriesButton);
      return win32::TRUE;
    case win32::WM_COMMAND:
      if (win32::LOWORD(wParam) == win32::IDOK) {
        int index = 0;
        for (int id = kFirstSeriesButton; id <= kLastSeriesButton; ++id)
          if (win32::IsDlgButtonChecked(dialog, id) == win32::BST_CHECKED)
            index = id - kFirstSeriesButton;
        win32::EndDialog(dialog, index);
        return win32::TRUE;
      }
      // The dialog ends only through OK.
      return win32::LOWORD(wParam) == win32::IDCANCEL ? win32::TRUE : win32::FALSE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

}  // namespace ledger
