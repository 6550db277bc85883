/*
 * Turns numbers into text and back, rounding on decimal digit strings instead of binary values.
 * Format splits the pattern with ParsePattern, gets the digits from ToDecimal, rounds them with
 * RoundDecimal, then pads, trims and joins the parts. Val goes the other way: it collects the
 * characters that form a number and hands them to strtod. No state is kept between calls.
 */
#include "platform/forms/language/format.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace forms {
namespace {

// minInteger is the width the whole part is padded to with zeros; the two decimal counts bound the
// length of the fraction, and minDecimals is at most maxDecimals.
struct Pattern {
  std::string prefix;
  std::string suffix;
  int minInteger = 0;
  bool point = false;
  int minDecimals = 0;
  int maxDecimals = 0;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// The placeholders and the point between the first and last of them form the body; the text around
// it becomes prefix and suffix. "##.0#" gives minInteger 0, minDecimals 1 and maxDecimals 2.
Pattern ParsePattern(std::string_view text) {
  Pattern p;
  std::size_t first = text.find_first_of("0#.");
  if (first == std::string_view::npos) {
    p.prefix = std::string(text);
    return p;
  }
  std::size_t last = text.find_last_of("0#.");
  p.prefix = std::string(text.substr(0, first));
  p.suffix = std::string(text.substr(last + 1));
  std::string_view body = text.substr(first, last - first + 1);
  bool afterPoint = false;
  for (char c : body) {
    if (c == '.') {
      afterPoint = true;
      p.point = true;
    } else if (!afterPoint) {
      if (c == '0') ++p.minInteger;
    } else if (IsPlaceholder(c)) {
      ++p.maxDecimals;
      // The last '0' sets the minimum, so a '#' before it counts as well: "0.#0" needs two
      // decimals.
      if (c == '0') p.minDecimals = p.maxDecimals;
    }
  }
  return p;
}

// The value as decimal digits: whole part and fraction, from its
// 15-significant-digit form.
struct Decimal {
  bool negative = false;
  std::string whole;     // no leading zeros ("" for 0)
  std::string fraction;  // all fraction digits of the 15-digit form
};

// Zero, infinities and NaN come back with no digits and no sign, so Format treats them alike.
Decimal ToDecimal(double value) {
  Decimal d;
  if (!std::isfinite(value) || value == 0) return d;
  d.negative = value < 0;
  char buf[64];
  // One digit before the point and 14 after it make 15 significant digits. This form hides binary
  // error: 1.005, stored slightly below that, reads as 1.00500000000000 and so rounds to 1.01 at
  // two places.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) digits += *p;
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  // 12.345 has exponent 1, so two digits go before the point. 0.05 has exponent -2, so pointAt is
  // -1 and one zero is put in front of the digits in the fraction.
  int pointAt = exponent + 1;  // digits before the decimal point
  if (pointAt <= 0) {
    d.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
  } else if (pointAt >= static_cast<int>(digits.size())) {
    d.whole = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
  } else {
    d.whole = digits.substr(0, static_cast<std::size_t>(pointAt));
    d.fraction = digits.substr(static_cast<std::size_t>(pointAt));
  }
  std::size_t nz = d.whole.find_first_not_of('0');
  d.whole = nz == std::string::npos ? std::string() : d.whole.substr(nz);
  return d;
}

// Rounds half away from zero to `places` fraction digits.
void RoundDecimal(Decimal& d, int places) {
  auto keep = static_cast<std::size_t>(places);
  if (d.fraction.size() <= keep) {
    d.fraction.append(keep - d.fraction.size(), '0');
    return;
  }
  bool up = d.fraction[keep] >= '5';
  d.fraction.resize(keep);
  if (!up) return;
  // Whole part and fraction are joined so that a carry can cross the point. Rounding 9.996 to two
  // places turns "999" into "000", the loop runs off the front, and the inserted '1' gives "1000",
  // split again as "10" and "00".
  std::string all = d.whole + d.fraction;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[static_cast<std::size_t>(i)] == '9') {
      all[static_cast<std::size_t>(i)] = '0';
    } else {
      ++all[static_cast<std::size_t>(i)];
      break;
    }
  }
  if (i < 0) all.insert(all.begin(), '1');
  std::size_t wholeLen = all.size() - keep;
  d.whole = all.substr(0, wholeLen);
  d.fraction = all.substr(wholeLen);
  std::size_t nz = d.whole.find_first_not_of('0');
  d.whole = nz == std::string::npos ? std::string() : d.whole.substr(nz);
}

}  // namespace

std::string Format(double value, std::string_view patternText) {
  Pattern p = ParsePattern(patternText);
  Decimal d = ToDecimal(value);
  RoundDecimal(d, p.maxDecimals);
  std::string fraction = d.fraction;
  // RoundDecimal left exactly maxDecimals digits; the zeros beyond the required ones go. With
  // "0.0##", 1.5 has "500" cut to "5".
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
    fraction.pop_back();
  std::string whole = d.whole;
  if (static_cast<int>(whole.size()) < p.minInteger)
    whole.insert(0, static_cast<std::size_t>(p.minInteger) - whole.size(), '0');
  // Tested on the rounded digits, so -0.001 with "0.00" gives "0.00" without a sign.
  bool allZero = d.whole.empty() && d.fraction.find_first_not_of('0') == std::string::npos;
  std::string out = p.prefix;
  if (d.negative && !allZero) out += '-';
  out += whole;
  if (p.point) {
    out += '.';
    out += fraction;
  }
  out += p.suffix;
  return out;
}

double Val(std::string_view text) {
  std::string clean;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') clean += c;
  std::size_t i = 0;
  std::string number;
  if (i < clean.size() && (clean[i] == '+' || clean[i] == '-')) number += clean[i++];
  bool digits = false;
  bool point = false;
  for (; i < clean.size(); ++i) {
    char c = clean[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  // The exponent counts only when a digit follows: "2e" reads as 2. D is rewritten as 'e' for
  // strtod, so "1.5D3" reads as 1500.
  if (i < clean.size() &&
      (clean[i] == 'e' || clean[i] == 'E' || clean[i] == 'd' || clean[i] == 'D')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < clean.size() && (clean[j] == '+' || clean[j] == '-')) exponent += clean[j++];
    bool expDigits = false;
    for (; j < clean.size() && std::isdigit(static_cast<unsigned char>(clean[j])); ++j) {
      exponent += clean[j];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

// A pattern whose prefix cannot start a number makes the result 0, since Val stops there.
Single FormatToSingle(double value, std::string_view pattern) {
  return static_cast<Single>(Val(Format(value, pattern)));
}

// Rounds down, not toward zero: -8.4 gives -9.
double Int(double value) { return std::floor(value); }

std::string Trim(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::size_t e = text.find_last_not_of(' ');
  return std::string(text.substr(b, e - b + 1));
}

std::string ShortestText(Single value) {
  char buf[32];
  // Seven significant digits hide the error of single precision, so 0.1 prints as "0.1". From
  // 10000000 up the text takes exponent form: 12345678 prints as "1.234568e+07".
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

}  // namespace forms
