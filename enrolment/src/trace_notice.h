#pragma once
// Message boxes of the library's own: a failure the library reports to the
// user (a trace file that cannot be opened, an administration error, ...)
// goes through one replaceable sink, so that a program shows it in a box
// owned by its window and a test can read and answer it.
#include <functional>
#include <string>

namespace ledger {

enum class NoticeIcon { None, Information, Exclamation, Error };

struct Notice {
  std::string text;
  std::string title;
  NoticeIcon icon = NoticeIcon::None;
};

using NoticeSink = std::function<void(const Notice&)>;

// Shows a box with an OK button (or hands it to the installed sink).
void show_notice(const std::string& text, const std::string& title,
                 NoticeIcon icon = NoticeIcon::None);

// Installs a sink for the library's boxes; an empty sink restores the
// default (the layer's message box: scripted answers and the transcript
// apply). Returns the previous one.
NoticeSink set_notice_sink(NoticeSink sink);

}  // namespace ledger
