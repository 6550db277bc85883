#pragma once
// Calling a plug-in library of the setup: a shared library that exports
// "RunTimeExecuteW" (UTF-16 texts) or "RunTimeExecute" (8-bit Windows-1252
// texts), called twice: first with no buffer for the length of its output
// text in characters, then with a buffer to write it into.
//
//   int32_t RunTimeExecuteW(intptr_t window, const char16_t* variables,
//                           const char16_t* parameters,
//                           int32_t (*progress)(int32_t position, const char16_t* text),
//                           uint8_t* status, char16_t* buffer);
//
// The variables are all script variables as a comma text of alternating
// names and values; the output is the same form, every variable the plug-in
// returns being taken over. The progress call-back (0 to 100 and a text)
// answers 1 to go on and 0 when the setup asks the plug-in to stop.

#include <QString>
#include <cstdint>
#include <functional>

namespace setup {

// Told the position and text of the plug-in's progress; false asks it to stop.
using PluginProgress = std::function<bool(int, const QString&)>;

struct PluginCall {
  QString library;  // native path of the library file
  std::intptr_t window = 0;
  QString variables;
  QString parameters;
  PluginProgress progress;
};

struct PluginResult {
  std::int32_t code = 0;  // 0: the export is missing; -1: the call failed
  QString output;
};

PluginResult CallPluginWide(const PluginCall& call);
PluginResult CallPluginAnsi(const PluginCall& call);

// The wide routine, or the 8-bit one where the library has no wide routine;
// after a failed 8-bit call the output is the variable list unchanged.
QString RunPlugin(const PluginCall& call);

}  // namespace setup
