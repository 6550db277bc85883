/*
 * Works in place on caller-owned buffers: copying, searching, comparing, sorting, rearranging
 * names and converting numbers. No buffer size is passed for the texts, so the caller must leave
 * room for whatever a call adds. The name helpers build their result in a temporary string and
 * store it through one function that caps its length. The number tests accept texts by form alone,
 * and the converters differ in how they treat stray characters and values out of range.
 */
#include "enrolment/src/strings.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ledger {

// Reading stops after n characters, so src needs no NUL within them.
char* farstrncpy(char* dst, const char* src, uint16_t n) {
  size_t i = 0;
  for (; i < n && src[i] != '\0'; ++i) dst[i] = src[i];
  dst[i] = '\0';
  return dst;
}

char* farstrcat(char* dst, const char* src) {
  std::memmove(dst + std::strlen(dst), src, std::strlen(src) + 1);
  return dst;
}

char* farstrncat(char* dst, const char* src, uint16_t n) {
  char* start = dst + std::strlen(dst);
  farstrncpy(start, src, n);
  return start;
}

char* farstrchr(const char* s, char c) {
  if (c == '\0') return nullptr;
  return const_cast<char*>(std::strchr(s, c));
}

char* farstrrchr(const char* s, char c) {
  if (c == '\0') return nullptr;
  return const_cast<char*>(std::strrchr(s, c));
}

// Only one position can match, the one tailLength before the end: in "a.b.b" the tail ".b" is
// found at offset 3, not 1. An empty tail gives the address of the NUL.
char* farstrstr(const char* s, const char* tail) {
  size_t length = std::strlen(s);
  size_t tailLength = std::strlen(tail);
  if (tailLength > length) return nullptr;
  const char* at = s + (length - tailLength);
  return std::strcmp(at, tail) == 0 ? const_cast<char*>(at) : nullptr;
}

// The comparison comes before the end test, so an empty pattern is still found at the end of s.
char* farstrstrn(const char* s, const char* pattern, uint16_t n) {
  for (const char* at = s;; ++at) {
    if (farstrncmp(at, pattern, n) == 0) return const_cast<char*>(at);
    if (*at == '\0') return nullptr;
  }
}

int32_t farstrncmp(const char* a, const char* b, uint16_t n) {
  while (*a != '\0' && *b != '\0' && n > 0 && *a == *b) {
    ++a;
    ++b;
    --n;
  }
  if (*a == '\0' && *b == '\0') return 0;
  // A used-up count must be tested before the single ends: "ab" and "abc" are equal for n = 2, but
  // give -1 for n = 5.
  if (n == 0) return 0;
  if (*a == '\0') return -1;
  if (*b == '\0') return 1;
  // As signed values, characters from 0x80 up sort before ASCII: 0xE4 is -28 and so less than "z".
  auto ca = static_cast<signed char>(*a);
  auto cb = static_cast<signed char>(*b);
  return ca > cb ? 1 : -1;
}

int32_t farstrnicmp(const char* a, const char* b, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    // The cast matters because tolower is undefined for negative values other than EOF.
    int ca = std::tolower(static_cast<unsigned char>(a[i]));
    int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca - cb;
    if (ca == 0) return 0;
  }
  return 0;
}

char* farstrupr(char* s) {
  for (char* p = s; *p != '\0'; ++p)
    *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return s;
}

void* farmemcpy(void* dst, const void* src, int32_t n) {
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  // The forward order shows when blocks overlap: with dst one byte past src, the first byte
  // spreads over the whole block.
  for (int32_t i = 0; i < n; ++i) d[i] = s[i];
  return dst;
}

void* farmemmove(void* dst, const void* src, int32_t n) {
  auto* d = static_cast<unsigned char*>(dst);
  const auto* s = static_cast<const unsigned char*>(src);
  if (n <= 0) return dst;
  // When the target starts inside the source, a forward copy would overwrite bytes not yet read,
  // so this one runs from the end.
  if (s < d && d <= s + n) {
    for (int32_t i = n; i-- > 0;) d[i] = s[i];
  } else {
    for (int32_t i = 0; i < n; ++i) d[i] = s[i];
  }
  return dst;
}

void farmemset(void* p, uint8_t value, int32_t n) {
  if (n > 0) std::memset(p, value, static_cast<size_t>(n));
}

namespace {

// Sorts elements of a size known only at run time, addressing them by index and moving them as raw
// bytes. The scratch buffer holds one element, and equal elements may change their order.
struct Sorter {
  unsigned char* base;
  size_t size;
  CompareRoutine compare;
  std::vector<unsigned char> scratch;

  unsigned char* at(int32_t i) const { return base + static_cast<size_t>(i) * size; }
  int32_t cmp(int32_t i, int32_t j) const { return compare(at(i), at(j)); }
  void swap(int32_t i, int32_t j) {
    if (i == j) return;
    std::memcpy(scratch.data(), at(i), size);
    std::memcpy(at(i), at(j), size);
    std::memcpy(at(j), scratch.data(), size);
  }

  // Sorts [lo, hi]; recurses into the smaller part and loops on the larger,
  // so the depth stays logarithmic.
  void sort(int32_t lo, int32_t hi) {
    while (hi - lo >= 1) {
      if (hi - lo == 1) {
        if (cmp(lo, hi) > 0) swap(lo, hi);
        return;
      }
      // The pivot stays at lo during the partition, so the scans start after it. For 5 3 8 1, 8
      // and 1 are exchanged, the scans cross, and the pivot swaps with 1, giving 1 3 5 8.
      int32_t i = lo + 1;
      int32_t j = hi;
      for (;;) {
        while (i <= j && cmp(i, lo) < 0) ++i;
        while (i <= j && cmp(j, lo) > 0) --j;
        if (i >= j) break;
        swap(i, j);
        ++i;
        --j;
      }
      // Here j is the last position whose element is not greater than the pivot, so the pivot
      // lands in its final place and both later ranges leave it out.
      swap(lo, j);
      if (j - lo < hi - j) {
        sort(lo, j - 1);
        lo = j + 1;
      } else {
        sort(j + 1, hi);
        hi = j - 1;
      }
    }
  }
};

}  // namespace

void farqsort(void* base, int32_t count, int32_t size, CompareRoutine compare) {
  if (base == nullptr || compare == nullptr || count < 2 || size <= 0) return;
  Sorter sorter{static_cast<unsigned char*>(base), static_cast<size_t>(size), compare,
                std::vector<unsigned char>(static_cast<size_t>(size))};
  sorter.sort(0, count - 1);
}

void addchars(char* dst, int32_t count, const char* piece) {
  for (int32_t i = 0; i < count; ++i) farstrcat(dst, piece);
}

char* strpchr(char* s, char c) {
  // The write position never passes the read position, so no second buffer is needed.
  char* out = s;
  for (char* in = s; *in != '\0'; ++in)
    if (*in != c) *out++ = *in;
  *out = '\0';
  return s;
}

char* rplcchr(char* s, char from, char to) {
  if (from == to) return s;
  for (char* p = s; *p != '\0'; ++p)
    if (*p == from) *p = to;
  return s;
}

char* strpre(char* s, const char* prefix) {
  size_t prefixLength = std::strlen(prefix);
  // The text moves first, with its NUL, to free the front; s needs room for both lengths and the
  // NUL.
  std::memmove(s + prefixLength, s, std::strlen(s) + 1);
  std::memcpy(s, prefix, prefixLength);
  return s;
}

namespace {

void store_name(char* name, const std::string& text) {
  size_t n = text.size() < static_cast<size_t>(kNameTextMax) ? text.size() : kNameTextMax;
  std::memcpy(name, text.data(), n);
  name[n] = '\0';
}

}  // namespace

char* name_reverse(char* name) {
  const char* comma = std::strrchr(name, ',');
  if (comma == nullptr) return name;
  std::string last(name, static_cast<size_t>(comma - name));
  // The comma and the character after it (normally a blank) are skipped; a
  // comma at the very end leaves an empty first name.
  const char* first = comma[1] == '\0' ? comma + 1 : comma + 2;
  // "Smith, Ann" becomes "Ann Smith". The parts are copied out before storing because both lie in
  // the buffer being overwritten.
  store_name(name, std::string(first) + " " + last);
  return name;
}

char* name_last_first(char* name) {
  // Trailing blanks must go first, or the last blank found would not stand before the last name.
  if (strip_trailing_blanks(name) == nullptr) return nullptr;
  const char* blank = std::strrchr(name, ' ');
  if (blank == nullptr) return name;
  // One blank becomes a comma and a blank, so the result can be a character longer: "Ann Lee" (7)
  // gives "Lee, Ann" (8).
  store_name(name,
             std::string(blank + 1) + ", " + std::string(name, static_cast<size_t>(blank - name)));
  return name;
}

intptr_t get_address(intptr_t value) { return value; }

char* strip_line_end(char* s) {
  s[std::strcspn(s, "\r\n")] = '\0';
  return s;
}

char* strip_trailing_blanks(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') --n;
  if (n == 0) return nullptr;
  s[n] = '\0';
  return s;
}

// Unlike strip_trailing_blanks, this cuts an all-blank text down to an empty one and does not
// return null.
char* trim_right(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') --n;
  s[n] = '\0';
  return s;
}

char* trim_both(char* s) {
  trim_right(s);
  size_t lead = std::strspn(s, " ");
  if (lead > 0) std::memmove(s, s + lead, std::strlen(s + lead) + 1);
  return s;
}

int32_t faratoi(const char* text) {
  const char* p = text;
  bool negative = *p == '-';
  if (negative) ++p;
  // Unsigned arithmetic makes overflow wrap instead of being undefined: "4294967297" gives 1.
  uint32_t value = 0;
  for (; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return 0;
    value = value * 10u + static_cast<uint32_t>(*p - '0');
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

double faratof(const char* text) {
  const char* p = text;
  bool negative = *p == '-';
  if (negative) ++p;
  double value = 0.0;
  int count = 0;
  bool point = false;
  for (; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      value = value * 10.0 + (*p - '0');
      if (point) ++count;
    } else if (*p == '.' && !point) {
      point = true;
    } else {
      return 0.0;
    }
  }
  // The digits are gathered as a whole number and divided once: "-12.50" gives 1250 with two
  // decimals, then 1250 / 100, then -12.5.
  double scale = 1.0;
  for (int i = 0; i < count; ++i) scale *= 10.0;
  value /= scale;
  return negative ? -value : value;
}

int32_t faratol(const char* text) {
  long long value = std::strtoll(text, nullptr, 10);
  // Values out of range are clamped here, where faratoi wraps.
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

char* faritoa(int32_t value, char* dst, int32_t radix) {
  if (radix < 2 || radix > 36) {
    dst[0] = '\0';
    return dst;
  }
  // Radix 2 needs the most digits, 32 for a 32-bit value.
  char digits[40];
  int n = 0;
  bool negative = radix == 10 && value < 0;
  // Negating in unsigned form also works for INT32_MIN. In other radices the bit pattern is
  // written, so -1 in radix 16 gives "ffffffff".
  uint32_t v = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  // The body runs at least once, so 0 gives "0"; digits arise lowest first and are written out in
  // reverse.
  do {
    uint32_t d = v % static_cast<uint32_t>(radix);
    digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + (d - 10));
    v /= static_cast<uint32_t>(radix);
  } while (v != 0);
  char* out = dst;
  if (negative) *out++ = '-';
  while (n > 0) *out++ = digits[--n];
  *out = '\0';
  return dst;
}

char* farltoa(int32_t value, char* dst, int32_t radix) { return faritoa(value, dst, radix); }

// Size is not checked: "99999999999" passes, though it does not fit the 32-bit converters.
int32_t is_int(const char* text) {
  const char* p = text;
  if (*p == '-') {
    ++p;
    if (*p == '\0') return 0;
  }
  for (; *p != '\0'; ++p)
    if (*p < '0' || *p > '9') return 0;
  return 1;
}

int32_t is_float(const char* text) {
  const char* p = text;
  if (*p == '-') {
    ++p;
    // A lone "-" is refused here, but "-." passes without any digit.
    if (!((*p >= '0' && *p <= '9') || *p == '.')) return 0;
  }
  bool point = false;
  for (; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') continue;
    if (*p == '.' && !point) {
      point = true;
      continue;
    }
    return 0;
  }
  return 1;
}

}  // namespace ledger
