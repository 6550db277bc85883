#include "setup/actions/plugin_call.h"

#include <dlfcn.h>

#include <QFile>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace setup {
namespace {

using WideCallback = std::int32_t (*)(std::int32_t, const char16_t*);
using AnsiCallback = std::int32_t (*)(std::int32_t, const char*);
using WideRoutine = std::int32_t (*)(std::intptr_t, const char16_t*, const char16_t*, WideCallback,
                                     std::uint8_t*, char16_t*);
using AnsiRoutine = std::int32_t (*)(std::intptr_t, const char*, const char*, AnsiCallback,
                                     std::uint8_t*, char*);

// The progress of the call running on this thread.
thread_local const PluginProgress* runningPlugin = nullptr;

std::int32_t wideProgress(std::int32_t position, const char16_t* text) {
  if (!runningPlugin || !*runningPlugin) return 1;
  return (*runningPlugin)(position, text ? QString::fromUtf16(text) : QString()) ? 1 : 0;
}

std::int32_t ansiProgress(std::int32_t position, const char* text) {
  if (!runningPlugin || !*runningPlugin) return 1;
  return (*runningPlugin)(position, platform::text::fromCp1252(text ? text : "")) ? 1 : 0;
}

class LoadedPlugin {
 public:
  explicit LoadedPlugin(const QString& path)
      : handle_(::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedPlugin() {
    if (handle_) ::dlclose(handle_);
  }
  LoadedPlugin(const LoadedPlugin&) = delete;
  LoadedPlugin& operator=(const LoadedPlugin&) = delete;
  void* symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

 private:
  void* handle_;
};

class PluginPrimed {
 public:
  explicit PluginPrimed(const PluginProgress& progress) : previous_(runningPlugin) {
    runningPlugin = &progress;
  }
  ~PluginPrimed() { runningPlugin = previous_; }
  PluginPrimed(const PluginPrimed&) = delete;
  PluginPrimed& operator=(const PluginPrimed&) = delete;

 private:
  const PluginProgress* previous_;
};

}  // namespace

PluginResult CallPluginWide(const PluginCall& call) {
  PluginResult result;
  // A relative or bare name would be looked for along the library search path.
  if (!call.library.startsWith(u'/')) return result;
  const LoadedPlugin library(call.library);
  const auto routine = reinterpret_cast<WideRoutine>(library.symbol("RunTimeExecuteW"));
  if (!routine) return result;
  const PluginPrimed primed(call.progress);
  const std::u16string variables = call.variables.toStdU16String();
  const std::u16string parameters = call.parameters.toStdU16String();
  std::uint8_t status = 0;
  try {
    result.code =
        routine(call.window, variables.c_str(), parameters.c_str(), wideProgress, &status, nullptr);
  } catch (...) {
    result.code = -1;
  }
  if (result.code == -1 || result.code < 0) return result;
  // Room for the text and its terminator, however short the text.
  const std::size_t bytes = std::max<std::size_t>(5 * static_cast<std::size_t>(result.code) + 1,
                                                  2 * (static_cast<std::size_t>(result.code) + 1));
  std::vector<char16_t> buffer((bytes + 1) / 2, u'\0');
  try {
    routine(call.window, variables.c_str(), parameters.c_str(), wideProgress, &status,
            buffer.data());
  } catch (...) {
  }
  buffer.back() = u'\0';
  result.output = QString::fromUtf16(buffer.data());
  return result;
}

PluginResult CallPluginAnsi(const PluginCall& call) {
  PluginResult result{-1, {}};
  if (!call.library.startsWith(u'/')) return result;
  const LoadedPlugin library(call.library);
  const auto routine = reinterpret_cast<AnsiRoutine>(library.symbol("RunTimeExecute"));
  if (!routine) return result;
  const PluginPrimed primed(call.progress);
  const std::string variables = platform::text::toCp1252(call.variables);
  const std::string parameters = platform::text::toCp1252(call.parameters);
  std::uint8_t status = 0;
  try {
    result.code =
        routine(call.window, variables.c_str(), parameters.c_str(), ansiProgress, &status, nullptr);
  } catch (...) {
    result.code = -1;
  }
  if (result.code < 0) return result;
  std::vector<char> buffer(static_cast<std::size_t>(result.code) + 1, '\0');
  try {
    routine(call.window, variables.c_str(), parameters.c_str(), ansiProgress, &status,
            buffer.data());
  } catch (...) {
  }
  buffer.back() = '\0';
  result.output = platform::text::fromCp1252(buffer.data());
  return result;
}

QString RunPlugin(const PluginCall& call) {
  const PluginResult wide = CallPluginWide(call);
  if (wide.code != 0) return wide.output;
  const PluginResult ansi = CallPluginAnsi(call);
  return ansi.code == -1 ? call.variables : ansi.output;
}

}  // namespace setup
