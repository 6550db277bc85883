#include "enrolment/src/trace_notice.h"

#include <cstdio>
#include <utility>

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
  std::fprintf(stderr, "[%s] %s\n", title.c_str(), text.c_str());
}

NoticeSink set_notice_sink(NoticeSink next) {
  return std::exchange(sink(), std::move(next));
}

}  // namespace ledger
