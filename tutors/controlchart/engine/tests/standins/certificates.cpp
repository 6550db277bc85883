// A stand-in of the enrolment library's certificate calls: each call appends
// one line with its arguments to the file named by CC_STANDIN_LOG, and the
// series choice answers CC_STANDIN_SERIES (-1 when unset). show_cert_code
// writes into the name it was given, so that the caller's copy-back shows.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define STANDIN extern "C" __attribute__((visibility("default")))

namespace {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

void Log(const char* format, ...) {
  const char* path = std::getenv("CC_STANDIN_LOG");
  if (!path) return;
  std::FILE* f = std::fopen(path, "a");
  if (!f) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(f, format, args);
  va_end(args);
  std::fputc('\n', f);
  std::fclose(f);
}

}  // namespace

STANDIN std::int32_t show_cert_code(void* window, char* name, const char* code, const char* path,
                                    std::int32_t pcode, std::int32_t mcode, std::int32_t series,
                                    std::int32_t n1, std::int32_t n2, std::int32_t first) {
  Log("show_cert_code %p|%s|%s|%s|%d|%d|%d|%d|%d|%d", window, name, code, path, pcode, mcode,
      series, n1, n2, first);
  std::memcpy(name, "Seen", 5);
  return 0;
}

STANDIN void register_cert_code(void* window, std::int32_t pcode, std::int32_t mcode,
                                std::int32_t series, const char* name, const char* code) {
  Log("register_cert_code %p|%d|%d|%d|%s|%s", window, pcode, mcode, series, name, code);
}

STANDIN std::int32_t PrintCertFromModule(void* window, const char* name, const char* code,
                                         const char* path, std::int32_t pcode, std::int32_t mcode,
                                         std::int32_t series) {
  Log("PrintCertFromModule %p|%s|%s|%s|%d|%d|%d", window, name, code, path, pcode, mcode, series);
  return 0;
}

STANDIN std::int32_t CertificationSeries(void* window) {
  Log("CertificationSeries %p", window);
  const char* series = std::getenv("CC_STANDIN_SERIES");
  return series ? std::atoi(series) : -1;
}
