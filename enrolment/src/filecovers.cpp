/*
 * Wraps C library file calls so that the ones taking a path translate it through native_path
 * first, while the stream calls check their arguments before passing them on.
 */
#include "enrolment/src/filecovers.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/paths.h"

namespace ledger {

std::string native_path(const char* windowsPath) {
  return platform::paths::nativePath(windowsPath == nullptr ? "" : windowsPath);
}

FILE* farfopen(const char* path, const char* mode) {
  std::string native = native_path(path);
  std::string m = mode == nullptr ? std::string() : std::string(mode);
  return std::fopen(native.c_str(), m.c_str());
}

char* farfgets(char* dst, int32_t n, FILE* stream) {
  if (dst == nullptr || stream == nullptr || n <= 0) return nullptr;
  return std::fgets(dst, n, stream);
}

int32_t farfputs(const char* text, FILE* stream) {
  if (text == nullptr || stream == nullptr) return EOF;
  std::string copy(text);
  return std::fputs(copy.c_str(), stream);
}

// The bits are tested one by one, so mode 6 asks for both rights. F_OK adds no bits, which leaves
// mode 0 as a plain existence test.
int32_t faraccess(const char* path, int32_t mode) {
  int how = F_OK;
  if (mode & 2) how |= W_OK;
  if (mode & 4) how |= R_OK;
  return ::access(native_path(path).c_str(), how) == 0 ? 0 : -1;
}

int32_t farremove(const char* path) { return std::remove(native_path(path).c_str()) == 0 ? 0 : -1; }

int32_t farrename(const char* oldPath, const char* newPath) {
  return std::rename(native_path(oldPath).c_str(), native_path(newPath).c_str());
}

// The size must leave room for the terminator: "C:\DATA" has 7 characters and needs 8. When it
// does not fit, dst is left untouched.
char* fargetcwd(char* dst, int32_t size) {
  if (dst == nullptr || size <= 0) return nullptr;
  std::string current = platform::paths::currentDirectoryWindows();
  if (current.empty() || current.size() >= static_cast<size_t>(size)) return nullptr;
  std::memcpy(dst, current.c_str(), current.size() + 1);
  return dst;
}

}  // namespace ledger
