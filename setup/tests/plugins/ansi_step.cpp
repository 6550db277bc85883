// A plug-in of the setup for the tests with the 8-bit routine only: it adds
// ANSI=yes to the variables, or for "nothing" gives back no output.
#include <cstdint>
#include <cstring>
#include <string>

extern "C" __attribute__((visibility("default"))) std::int32_t RunTimeExecute(
    std::intptr_t, const char* variables, const char* parameters,
    std::int32_t (*)(std::int32_t, const char*), std::uint8_t*, char* buffer) {
  const std::string out = std::strcmp(parameters, "nothing") == 0
                              ? std::string()
                              : std::string(variables) + ",ANSI,yes";
  if (buffer) std::memcpy(buffer, out.c_str(), out.size() + 1);
  return static_cast<std::int32_t>(out.size());
}
