#pragma once
// Covers over the C library's stream and file calls. Paths are Windows paths
// of the suite ("C:\DATA\mfile", "debug.sw") and go through the layer's path
// service at the point of use.
#include <cstdint>
#include <cstdio>
#include <string>

namespace ledger {

// The native path for a Windows path of the suite.
std::string native_path(const char* windowsPath);

FILE* farfopen(const char* path, const char* mode);
char* farfgets(char* dst, int32_t n, FILE* stream);
int32_t farfputs(const char* text, FILE* stream);
// 0 if path is accessible in mode (0 exists, 2 writable, 4 readable, 6 both), else -1.
int32_t faraccess(const char* path, int32_t mode);
int32_t farremove(const char* path);
int32_t farrename(const char* oldPath, const char* newPath);
// The current directory in Windows form, or null when it does not fit size.
char* fargetcwd(char* dst, int32_t size);

}  // namespace ledger
