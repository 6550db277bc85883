// MessageBox over the suite's message box service.
#include "platform/win/messagebox.h"

#include "platform/base/text.h"
#include "platform/gui/message_box.h"
#include "platform/win/src/state.h"

namespace win32 {
using namespace detail;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  // A box over a window that is gone ends at once (box_wait.h).
  const bool gone = ownerGone(owner);
  const HWND top = owner != nullptr && !gone ? topLevelOf(owner) : nullptr;
  QWidget* ownerWidget = nullptr;
  if (Window* w = find(top); w != nullptr) ownerWidget = w->frame;
  const bool wasEnabled = top != nullptr && IsWindowEnabled(top);
  if (wasEnabled) EnableWindow(top, FALSE);
  const QString body = platform::text::fromCp1252(text != nullptr ? text : "");
  const QString title = platform::text::fromCp1252(caption != nullptr ? caption : "Error");
  const int result = platform::gui::MessageBoxFlags(ownerWidget, body, title, type, gone);
  if (wasEnabled && IsWindow(top)) EnableWindow(top, TRUE);
  return result;
}

}  // namespace win32
