// A plug-in of the setup for the tests, with the wide routine: "count" adds
// one to the variable COUNTER (from 1 to 2) and reports half-way progress;
// "wait" reports progress until the setup asks it to stop; "nothing" gives
// back no output. Whatever stopped early adds STOPPED=TRUE to the list.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace {

std::u16string output(const char16_t* variables, const char16_t* parameters,
                      std::int32_t (*progress)(std::int32_t, const char16_t*)) {
  std::u16string list = variables;
  const std::u16string what = parameters;
  if (what == u"nothing") return {};
  if (what == u"wait") {
    for (int i = 0; i < 2000; ++i) {
      if (progress(i % 100, u"waiting") == 0) return list + u",STOPPED,TRUE";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return list;
  }
  if (progress(50, u"half way") == 0) return list + u",STOPPED,TRUE";
  const std::u16string counter = u"COUNTER,1";
  const auto at = list.find(counter);
  if (at != std::u16string::npos && (at == 0 || list[at - 1] == u',') &&
      (at + counter.size() == list.size() || list[at + counter.size()] == u','))
    list.replace(at, counter.size(), u"COUNTER,2");
  return list;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t RunTimeExecuteW(
    std::intptr_t, const char16_t* variables, const char16_t* parameters,
    std::int32_t (*progress)(std::int32_t, const char16_t*), std::uint8_t*, char16_t* buffer) {
  const std::u16string out = output(variables, parameters, progress);
  if (buffer) out.copy(buffer, out.size()), buffer[out.size()] = u'\0';
  return static_cast<std::int32_t>(out.size());
}
