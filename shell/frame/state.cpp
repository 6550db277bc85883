#include "shell/frame/state.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <utility>

#include "platform/base/text.h"

namespace shell {

namespace {

ShellState& instance() {
  static ShellState s;
  return s;
}

EndProgramHook& endHook() {
  static EndProgramHook hook;
  return hook;
}

std::function<void(bool quiet)>& beforeEnd() {
  static std::function<void(bool)> hook;
  return hook;
}

}  // namespace

ShellState& state() { return instance(); }

// GCC 12 in an optimised unity build reports a string member of the fresh
// state as maybe used uninitialised while it is moved in; every member has
// its initialiser, so the report is false.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void resetState() { instance() = ShellState{}; }
#pragma GCC diagnostic pop

std::string defaultTitle() {
  const ShellState& s = instance();
  if (!s.applicationTitle.empty()) return s.applicationTitle;
  if (QCoreApplication::instance() == nullptr) return {};
  return platform::text::toCp1252(
      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

void endProgram(int exitCode) {
  if (endHook()) endHook()(exitCode);
  if (beforeEnd()) beforeEnd()(false);
  std::exit(exitCode);
}

void endQuietly(int exitCode) {
  if (endHook()) endHook()(exitCode);
  if (beforeEnd()) beforeEnd()(true);
  std::exit(exitCode);
}

EndProgramHook setEndProgramHook(EndProgramHook hook) {
  return std::exchange(endHook(), std::move(hook));
}

void setBeforeEndHook(std::function<void(bool quiet)> hook) { beforeEnd() = std::move(hook); }

}  // namespace shell
