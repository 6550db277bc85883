/*
 * Passes each notice to the installed sink or, when the sink is empty, shows it in a message box
 * with the matching icon. The sink is one static object that show_notice reads and set_notice_sink
 * swaps.
 */
#include "enrolment/src/trace_notice.h"

#include <utility>

#include "platform/gui/message_box.h"

namespace ledger {
namespace {

NoticeSink& sink() {
  static NoticeSink current;
  return current;
}

}  // namespace

void show_notice(const std::string& text, const std::string& title, NoticeIcon icon) {
  Notice notice{text, title, icon};
  if (sink()) {
    sink()(notice);
    return;
  }
  platform::gui::Icon shown = platform::gui::Icon::None;
  switch (icon) {
    case NoticeIcon::None:
      break;
    case NoticeIcon::Information:
      shown = platform::gui::Icon::Information;
      break;
    case NoticeIcon::Exclamation:
      shown = platform::gui::Icon::Exclamation;
      break;
    case NoticeIcon::Error:
      shown = platform::gui::Icon::Critical;
      break;
  }
  // Boxes of the library have no owner window and one OK button.
  platform::gui::MessageBox(nullptr, std::string_view(text), std::string_view(title),
                            platform::gui::Buttons::OK, shown);
}

// The returned sink lets a caller restore the former state by passing it in again.
NoticeSink set_notice_sink(NoticeSink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace ledger
