// The one stand-in of the enrolment library for tests, configured through the
// environment:
//   LEDGER_STANDIN_STUDENT  "name|code|path|series": the student GetStudentDetails
//                           reports; unset or empty: nobody signed in (0, empty texts).
//   LEDGER_STANDIN_CALLS    a file to which each certificate call appends one line:
//                           its name, the window handle, then its arguments split by
//                           "|" ("show_cert_code 0x1234|Ann|S1|C:\DATA\|29|17|3|0|0|1").
//   LEDGER_STANDIN_SERIES   what CertificationSeries answers (unset: -1).
//   LEDGER_STANDIN_RENAME   when set, show_cert_code writes it into the name it was
//                           given, so that a caller's copy-back shows.
// Texts cross as the library's do: 8-bit, NUL-terminated, in buffers of 50, 50
// and 255 bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#define STANDIN extern "C" __attribute__((visibility("default")))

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

std::string text(const char* t) { return t ? std::string(t) : std::string("(null)"); }
std::string number(std::int32_t n) { return std::to_string(n); }

// Appends "name window|arg|arg..." to the calls file.
void record(const char* name, const void* window, std::initializer_list<std::string> args) {
  const char* path = std::getenv("LEDGER_STANDIN_CALLS");
  if (!path || !*path) return;
  char handle[32];
  std::snprintf(handle, sizeof handle, "%p", window);
  std::string line = std::string(name) + " " + handle;
  for (const std::string& a : args) line += "|" + a;
  line += '\n';
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
  }
}

}  // namespace

STANDIN std::int32_t GetStudentDetails(char* name, char* code, char* path, std::int32_t* series) {
  const char* student = std::getenv("LEDGER_STANDIN_STUDENT");
  std::string rest = student ? student : "";
  copyText(name, 50, field(rest));
  copyText(code, 50, field(rest));
  copyText(path, 255, field(rest));
  const std::string seriesText = field(rest);
  *series = seriesText.empty() ? 0 : std::atoi(seriesText.c_str());
  return student != nullptr && *student != '\0' ? 1 : 0;
}

STANDIN std::int32_t show_cert_code(void* window, char* name, const char* code, const char* path,
                                    std::int32_t pcode, std::int32_t mcode, std::int32_t series,
                                    std::int32_t n1, std::int32_t n2, std::int32_t firstTime) {
  record("show_cert_code", window,
         {text(name), text(code), text(path), number(pcode), number(mcode), number(series),
          number(n1), number(n2), number(firstTime)});
  if (const char* rename = std::getenv("LEDGER_STANDIN_RENAME"); rename && name)
    copyText(name, 50, rename);
  return 1;
}

STANDIN void register_cert_code(void* window, std::int32_t pcode, std::int32_t mcode,
                                std::int32_t series, const char* name, const char* code) {
  record("register_cert_code", window,
         {number(pcode), number(mcode), number(series), text(name), text(code)});
}

STANDIN std::int32_t PrintCertFromModule(void* window, const char* name, const char* code,
                                         const char* path, std::int32_t pcode, std::int32_t mcode,
                                         std::int32_t series) {
  record("PrintCertFromModule", window,
         {text(name), text(code), text(path), number(pcode), number(mcode), number(series)});
  return 1;
}

STANDIN std::int32_t CertificationSeries(void* window) {
  record("CertificationSeries", window, {});
  const char* series = std::getenv("LEDGER_STANDIN_SERIES");
  return series && *series ? std::atoi(series) : -1;
}
