/*
 * Converts between Windows-1252 and Unicode with one table for 0x80..0x9F, the only bytes that can
 * differ from their code point. The UTF-8 functions are these conversions with a QString in
 * between. Both bounded copies end in the string_view overload, which alone writes to the
 * destination. Comparisons fold through a lower-case table built at compile time, and equality is
 * defined by the ordering, so the two agree.
 */
#include "platform/base/text.h"

#include <QHash>
#include <array>
#include <cstring>

namespace platform::text {

namespace {

// Unicode of the bytes 0x80..0x9F; the unassigned ones keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// Byte of a Unicode character, or -1 when the code page cannot hold it.
int byteOf(char16_t unit) {
  // These values equal their byte. U+0080..U+009F are left to the table: U+0081 is found there as
  // an unassigned byte, but U+0080 is not, since byte 0x80 is the euro sign, and gives -1.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  // Built once, on the first call that needs it, by inverting kHighControls, so both directions
  // follow one table: entry 0 becomes 0x20AC -> 0x80.
  static const QHash<char16_t, int> reverse = [] {
    QHash<char16_t, int> table;
    for (int i = 0; i < 32; ++i) table.insert(kHighControls[i], 0x80 + i);
    return table;
  }();
  const auto found = reverse.constFind(unit);
  return found == reverse.constEnd() ? -1 : found.value();
}

// Case pairs of the code page: upper byte of a lower-case byte, or the byte itself.
unsigned char upperByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // 0xE9 becomes 0xC9. The division sign 0xF7 lies among the letters but has no case, and 0xFF is
  // left to the switch because 32 less would be 0xDF, the sharp s.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // oe
    case 0x9E:
      return 0x8E;  // z caron
    case 0xFF:
      return 0x9F;  // y diaeresis
    default:
      return c;
  }
}

// The inverse of upperByte(), so a case pair changed in one must change in the other. It is
// constexpr because the table below is computed from it at compile time. 0xD7, the multiplication
// sign, is skipped as no letter.
constexpr unsigned char lowerOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

// The comparisons look each byte up, as they run over every record's key.
constexpr std::array<unsigned char, 256> kLowerBytes = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = lowerOf(static_cast<unsigned char>(c));
  return table;
}();

unsigned char lowerByte(unsigned char c) { return kLowerBytes[c]; }

}  // namespace

QString fromCp1252(std::string_view bytes) {
  QString result;
  result.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) result.append(QChar(unicodeOf(static_cast<unsigned char>(c))));
  return result;
}

std::string toCp1252(const QString& text, char replacement) {
  std::string result;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    // A surrogate pair is one character and must give one replacement, so both units are consumed
    // here. A lone surrogate falls through to byteOf(), which finds no byte for it, and is
    // replaced as well.
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;  // one character outside the code page
      result.push_back(replacement);
      continue;
    }
    const int byte = byteOf(ch.unicode());
    result.push_back(byte < 0 ? replacement : static_cast<char>(byte));
  }
  return result;
}

std::string cp1252ToUtf8(std::string_view bytes) { return fromCp1252(bytes).toStdString(); }

std::string utf8ToCp1252(std::string_view utf8, char replacement) {
  // The size is passed along, so a NUL inside the text is converted like any other character
  // instead of ending it.
  return toCp1252(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), replacement);
}

std::size_t copyBounded(char* dst, std::size_t capacity, std::string_view src) {
  if (dst == nullptr || capacity == 0) return 0;
  const std::size_t nul = src.find('\0');
  if (nul != std::string_view::npos) src = src.substr(0, nul);
  // The early return for capacity 0 keeps capacity - 1 from wrapping around. With capacity 4 and
  // "abcdef", count is 3 and the NUL goes to dst[3].
  const std::size_t count = src.size() < capacity - 1 ? src.size() : capacity - 1;
  // memmove allows src to lie inside dst. An empty view may carry a null pointer, which must not
  // be passed even for a length of 0.
  if (count > 0) std::memmove(dst, src.data(), count);
  dst[count] = '\0';
  return count;
}

std::size_t copyBounded(char* dst, std::size_t capacity, const char* src) {
  if (src == nullptr) return copyBounded(dst, capacity, std::string_view{});
  // Look at no more of the source than can be copied.
  const void* nul = std::memchr(src, '\0', capacity == 0 ? 0 : capacity - 1);
  // Without a NUL in the searched bytes, the text fills the buffer: for capacity 3 and "xyz", two
  // bytes are searched and the length is 2.
  const std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - src)
                                 : (capacity == 0 ? 0 : capacity - 1);
  return copyBounded(dst, capacity, std::string_view(src, length));
}

// The view points into the buffer and copies nothing, so it is valid only as long as the buffer
// lives and keeps its contents.
std::string_view fromBuffer(const char* buffer, std::size_t capacity) {
  if (buffer == nullptr) return {};
  const void* nul = std::memchr(buffer, '\0', capacity);
  return std::string_view(
      buffer, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - buffer) : capacity);
}

std::string toUpperCp1252(std::string_view bytes) {
  std::string result(bytes);
  for (char& c : result) c = static_cast<char>(upperByte(static_cast<unsigned char>(c)));
  return result;
}

std::string toLowerCp1252(std::string_view bytes) {
  std::string result(bytes);
  for (char& c : result) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
  return result;
}

// Orders by the value of the lower-cased byte, not by any language's alphabet. Folding to lower
// case decides where signs between 'Z' and 'a' fall: '_' (0x5F) comes before "B", which is
// compared as 'b' (0x62). If one text begins the other, the shorter comes first.
int compareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = lowerByte(static_cast<unsigned char>(a[i]));
    const unsigned char y = lowerByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
}

}  // namespace platform::text
