#pragma once
// The enrolment library classledger as the lesson programs bind it: by
// ordinal, through the layer's library binding, once per process. A call
// whose function is missing does nothing and gives the failure value of
// its kind (0, -1 or an empty text), so a lesson keeps running.

#include <cstdint>
#include <string>

#include "platform/win/types.h"

namespace lessons {

struct Ledger {
  using GetStudentDetailsFn = std::int32_t (*)(char*, char*, char*, std::int32_t*);
  using SeedRandomFn = void (*)(const char*);
  using SeedRandFn = void (*)();
  using GetRandintFn = std::int32_t (*)(std::int32_t, std::int32_t);
  using RoundFn = double (*)(double, std::int32_t);
  using CatIntFn = char* (*)(char*, std::int32_t);
  using CatDblFn = void (*)(char*, double, std::int32_t, std::int32_t);
  using ItoaddFn = void (*)(std::int32_t, char*, std::int32_t);
  using MemFn = void* (*)(void*, const void*, std::int32_t);
  using CheckMarkFn = std::int32_t (*)(void*, std::int32_t, std::int32_t);
  using DbugFn = void (*)(const char*, ...);
  using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*,
                                          std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t);
  using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*,
                                      const char*);
  using PrintCertFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                       std::int32_t, std::int32_t);
  using SeriesFn = std::int32_t (*)(void*);

  GetStudentDetailsFn GetStudentDetails = nullptr;  // 188
  SeedRandomFn seed_random = nullptr;               // 8
  SeedRandFn seed_rand = nullptr;                   // 48
  GetRandintFn get_randint = nullptr;               // 50
  RoundFn round = nullptr;                          // 51
  CatIntFn catint = nullptr;                        // 55
  CatIntFn catlong = nullptr;                       // 56
  CatDblFn catdbl = nullptr;                        // 57
  ItoaddFn itoadd = nullptr;                        // 58
  MemFn farmemcpy = nullptr;                        // 32
  MemFn farmemmove = nullptr;                       // 33
  CheckMarkFn CheckMark = nullptr;                  // 75
  DbugFn dbug = nullptr;                            // 116
  ShowCertCodeFn show_cert_code = nullptr;          // 11
  RegisterCertCodeFn register_cert_code = nullptr;  // 12
  PrintCertFn PrintCertFromModule = nullptr;        // 166
  SeriesFn CertificationSeries = nullptr;           // 169
  bool loaded = false;
  std::string error;  // why the library could not be bound
};

// The library of this process, bound at the first call.
const Ledger& ledger();

// Convenience calls that tolerate a missing function.
int RandInt(int high, int low);
double Round(double value, int decimals);
void CatInt(char* text, int value);
void CatDbl(char* text, double value, int decimals, int trim);
// What catdbl appends (used when the library is absent): no leading zero
// below 1, "0" for zero; with trim the zeros after the point are cut.
void FormatCatDbl(char* text, double value, int decimals, int trim);
// What CatDbl appends to an empty text, written into a buffer sized for the
// value, however many digits it has.
std::string DblText(double value, int decimals, int trim);
// Appends value justified in |width| columns (right for a positive width).
void ItoAdd(int value, char* text, int width);

// Binds the version library zephver3 by ordinal 1; 0.0 when it is missing.
double SuiteVersion();

}  // namespace lessons
