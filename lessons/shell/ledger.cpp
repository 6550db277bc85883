/*
 * Looks up a library's functions by ordinal once, on the first call of ledger(), and wraps some of
 * them for the lessons. RandInt, Round, CatInt and CatDbl test their own pointer at each call and
 * use local code when it is null. SuiteVersion loads a separate library and does not use the
 * shared table.
 */
#include "lessons/shell/ledger.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/base/library.h"

namespace lessons {
namespace {

template <class F>
void bind(const platform::Library& library, int ordinal, F& out) {
  out = library.function<F>(ordinal);
}

Ledger bindLedger() {
  Ledger l;
  // The library stays loaded until the process ends, as a linked library does.
  static std::unique_ptr<platform::Library> library =
      platform::Library::load("CLASSLEDGER.DLL", &l.error);
  if (!library) return l;
  bind(*library, 188, l.GetStudentDetails);
  bind(*library, 8, l.seed_random);
  bind(*library, 48, l.seed_rand);
  bind(*library, 50, l.get_randint);
  bind(*library, 51, l.round);
  bind(*library, 55, l.catint);
  bind(*library, 56, l.catlong);
  bind(*library, 57, l.catdbl);
  bind(*library, 58, l.itoadd);
  bind(*library, 32, l.farmemcpy);
  bind(*library, 33, l.farmemmove);
  bind(*library, 75, l.CheckMark);
  bind(*library, 116, l.dbug);
  bind(*library, 11, l.show_cert_code);
  bind(*library, 12, l.register_cert_code);
  bind(*library, 166, l.PrintCertFromModule);
  bind(*library, 169, l.CertificationSeries);
  l.loaded = true;
  return l;
}

}  // namespace

const Ledger& ledger() {
  // Built on the first call, once even with several threads; a failed load is kept as well and not
  // tried again.
  static const Ledger instance = bindLedger();
  return instance;
}

int RandInt(int high, int low) {
  const Ledger& l = ledger();
  return l.get_randint != nullptr ? l.get_randint(high, low) : low;
}

double Round(double value, int decimals) {
  const Ledger& l = ledger();
  if (l.round != nullptr) return l.round(value, decimals);
  // The small tolerance makes up for binary fractions: 1.005 to 2 decimals scales to about
  // 100.49999999999999, which still counts as a half and gives 1.01. Halves go up, so -2.5 to 0
  // decimals gives -2.
  const double scale = std::pow(10.0, decimals);
  const double y = value * scale;
  const double f = std::floor(y);
  return (y - f - 0.5 >= -0.000001 ? f + 1 : f) / scale;
}

void CatInt(char* text, int value) {
  const Ledger& l = ledger();
  if (l.catint != nullptr) {
    l.catint(text, value);
    return;
  }
  std::sprintf(text + std::strlen(text), "%d", value);
}

void CatDbl(char* text, double value, int decimals, int trim) {
  const Ledger& l = ledger();
  if (l.catdbl != nullptr) {
    l.catdbl(text, value, decimals, trim);
    return;
  }
  std::sprintf(text + std::strlen(text), "%.*f", decimals, value);
}

double SuiteVersion() {
  static std::unique_ptr<platform::Library> library = platform::Library::load("zephver3.dll");
  if (!library) return 0.0;
  using VersionFn = double (*)();
  // Ordinal 1 is tried before the name; with neither export the version is 0.0, as when the
  // library does not load.
  auto version = library->function<VersionFn>(1);
  if (version == nullptr) version = library->function<VersionFn>("Ver_Info");
  return version != nullptr ? version() : 0.0;
}

}  // namespace lessons
