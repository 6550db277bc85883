// A stand-in of the enrolment library's GetStudentDetails: it reports the
// student named by SHELL_STANDIN_STUDENT ("name|code|path|series"), or nobody
// signed in (0, empty texts) when that is unset.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void copyText(char* to, std::size_t size, const std::string& text) {
  const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
  std::memcpy(to, text.data(), n);
  to[n] = '\0';
}

std::string field(std::string& rest) {
  const auto bar = rest.find('|');
  std::string value = rest.substr(0, bar);
  rest = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
  return value;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t GetStudentDetails(
    char* name, char* code, char* path, std::int32_t* series) {
  const char* student = std::getenv("SHELL_STANDIN_STUDENT");
  std::string rest = student ? student : "";
  copyText(name, 50, field(rest));
  copyText(code, 50, field(rest));
  copyText(path, 255, field(rest));
  const std::string seriesText = field(rest);
  *series = seriesText.empty() ? 0 : std::atoi(seriesText.c_str());
  return student != nullptr && *student != '\0' ? 1 : 0;
}
