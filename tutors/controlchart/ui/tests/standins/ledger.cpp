// A recording stand-in of the enrolment library for the chart tutors' tests:
// GetStudentDetails reports the student named by CHART_STANDIN_STUDENT
// ("name|code|path|series"; unset: a fixed student, empty: nobody signed in),
// and each certificate call appends one line with its arguments to the file
// named by CHART_STANDIN_CALLS. CertificationSeries returns
// CHART_STANDIN_SERIES (default -1).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

void record(const std::string& line) {
  const char* file = std::getenv("CHART_STANDIN_CALLS");
  if (file && *file) std::ofstream(file, std::ios::app) << line << '\n';
}

std::string text(const char* t) { return t ? std::string(t) : std::string("(null)"); }

}  // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT std::int32_t GetStudentDetails(char* name, char* code, char* path, std::int32_t* series) {
  const char* student = std::getenv("CHART_STANDIN_STUDENT");
  std::string rest = student ? student : "Ann Lee|A1234|C:\\DATA\\|0";
  copyText(name, 50, field(rest));
  copyText(code, 50, field(rest));
  copyText(path, 255, field(rest));
  const std::string seriesText = field(rest);
  *series = seriesText.empty() ? 0 : std::atoi(seriesText.c_str());
  return student == nullptr || *student != '\0' ? 1 : 0;
}

EXPORT std::int32_t show_cert_code(void* /*window*/, const char* name, const char* code,
                                   const char* path, std::int32_t pcode, std::int32_t mcode,
                                   std::int32_t series, std::int32_t n1, std::int32_t n2,
                                   std::int32_t firstTime) {
  record("show_cert_code|" + text(name) + "|" + text(code) + "|" + text(path) + "|" +
         std::to_string(pcode) + "|" + std::to_string(mcode) + "|" + std::to_string(series) + "|" +
         std::to_string(n1) + "|" + std::to_string(n2) + "|" + std::to_string(firstTime));
  return 1;
}

EXPORT void register_cert_code(void* /*window*/, std::int32_t pcode, std::int32_t mcode,
                               std::int32_t series, const char* name, const char* code) {
  record("register_cert_code|" + std::to_string(pcode) + "|" + std::to_string(mcode) + "|" +
         std::to_string(series) + "|" + text(name) + "|" + text(code));
}

EXPORT std::int32_t PrintCertFromModule(void* /*window*/, const char* name, const char* code,
                                        const char* path, std::int32_t pcode, std::int32_t mcode,
                                        std::int32_t series) {
  record("PrintCertFromModule|" + text(name) + "|" + text(code) + "|" + text(path) + "|" +
         std::to_string(pcode) + "|" + std::to_string(mcode) + "|" + std::to_string(series));
  return 1;
}

EXPORT std::int32_t CertificationSeries(void* /*window*/) {
  record("CertificationSeries");
  const char* s = std::getenv("CHART_STANDIN_SERIES");
  return s && *s ? std::atoi(s) : -1;
}
