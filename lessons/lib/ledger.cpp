#include "lessons/lib/ledger.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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
  FormatCatDbl(text, value, decimals, trim);
}

void FormatCatDbl(char* text, double value, int decimals, int trim) {
  if (value == 0.0) std::strcat(text, "0");
  if (value > -1e-10 && value < 1e-10) value = 0.0;
  const bool negative = value < 0;
  const int places = decimals < 0 ? 0 : decimals;
  const double magnitude = negative ? -value : value;
  std::string number(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", places, magnitude)),
                     '\0');
  std::snprintf(number.data(), number.size() + 1, "%.*f", places, magnitude);
  const char* digits = number.c_str();
  // The integer digits the width is counted from: the value's, before rounding.
  int n = 0;
  for (double m = negative ? -value : value; m >= 1.0; m /= 10.0) ++n;
  if (negative) ++n;
  const int width = n + decimals + 1;
  std::string whole(digits, std::strcspn(digits, "."));
  if (whole == "0") whole.clear();
  std::string out = (negative ? "-" : "") + whole;
  if (static_cast<int>(out.size()) + 1 < width) {
    const char* point = std::strchr(digits, '.');
    out += '.';
    if (point != nullptr) out += point + 1;
  }
  std::strcat(text, out.c_str());
  if (trim == 0) return;
  char* point = std::strchr(text, '.');
  if (point == nullptr) return;
  char* end = text + std::strlen(text);
  while (end > point + 1 && (end[-1] == '0' || end[-1] == ' ')) *--end = '\0';
  if (end == point + 1) {
    if (point == text) {
      std::strcpy(point, "0");
    } else {
      *point = '\0';
    }
  }
}

std::string DblText(double value, int decimals, int trim) {
  // Integer digits, sign, point, decimals and the terminator, with room to spare.
  std::size_t size = static_cast<std::size_t>(decimals > 0 ? decimals : 0) + 8;
  if (std::isfinite(value))
    for (double m = std::fabs(value); m >= 1.0; m /= 10.0) ++size;
  std::string buffer(size, '\0');
  CatDbl(buffer.data(), std::isfinite(value) ? value : 0.0, decimals, trim);
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

void ItoAdd(int value, char* text, int width) {
  const Ledger& l = ledger();
  if (l.itoadd != nullptr) {
    l.itoadd(value, text, width);
    return;
  }
  std::sprintf(text + std::strlen(text), width < 0 ? "%-*d" : "%*d", width < 0 ? -width : width,
               value);
}

double SuiteVersion() {
  static std::unique_ptr<platform::Library> library = platform::Library::load("zephver3.dll");
  if (!library) return 0.0;
  using VersionFn = double (*)();
  auto version = library->function<VersionFn>(1);
  if (version == nullptr) version = library->function<VersionFn>("Ver_Info");
  return version != nullptr ? version() : 0.0;
}

}  // namespace lessons
