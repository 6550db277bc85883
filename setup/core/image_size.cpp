#include "setup/core/image_size.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace setup {
namespace {

std::uint64_t fieldAt(const unsigned char* bytes, int offset, int width) {
  std::uint64_t v = 0;
  for (int i = width - 1; i >= 0; --i) v = (v << 8) | bytes[offset + i];
  return v;
}

}  // namespace

std::optional<std::uint64_t> imageSize(const QString& nativeFile) {
  QFile file(nativeFile);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  unsigned char header[64] = {};
  if (file.read(reinterpret_cast<char*>(header), sizeof header) < 52) return std::nullopt;
  if (std::memcmp(header,
                  "\x7f"
                  "ELF",
                  4) != 0 ||
      header[5] != 1)
    return std::nullopt;
  const bool wide = header[4] == 2;
  // Offsets of the header fields for 32- and 64-bit images (little-endian).
  const std::uint64_t phoff = wide ? fieldAt(header, 32, 8) : fieldAt(header, 28, 4);
  const std::uint64_t shoff = wide ? fieldAt(header, 40, 8) : fieldAt(header, 32, 4);
  const std::uint64_t phentsize = fieldAt(header, wide ? 54 : 42, 2);
  const std::uint64_t phnum = fieldAt(header, wide ? 56 : 44, 2);
  const std::uint64_t shentsize = fieldAt(header, wide ? 58 : 46, 2);
  const std::uint64_t shnum = fieldAt(header, wide ? 60 : 48, 2);
  std::uint64_t end = wide ? 64 : 52;
  end = std::max(end, phoff + phentsize * phnum);
  end = std::max(end, shoff + shentsize * shnum);
  unsigned char entry[64] = {};
  for (std::uint64_t i = 0; i < phnum && phentsize >= (wide ? 56u : 32u); ++i) {
    if (!file.seek(static_cast<qint64>(phoff + i * phentsize)) ||
        file.read(reinterpret_cast<char*>(entry), static_cast<qint64>(wide ? 56 : 32)) <
            (wide ? 56 : 32))
      return std::nullopt;
    const std::uint64_t offset = wide ? fieldAt(entry, 8, 8) : fieldAt(entry, 4, 4);
    const std::uint64_t size = wide ? fieldAt(entry, 32, 8) : fieldAt(entry, 16, 4);
    end = std::max(end, offset + size);
  }
  constexpr std::uint64_t kNoBits = 8;
  for (std::uint64_t i = 0; i < shnum && shentsize >= (wide ? 64u : 40u); ++i) {
    if (!file.seek(static_cast<qint64>(shoff + i * shentsize)) ||
        file.read(reinterpret_cast<char*>(entry), static_cast<qint64>(wide ? 64 : 40)) <
            (wide ? 64 : 40))
      return std::nullopt;
    if (fieldAt(entry, 4, 4) == kNoBits) continue;
    const std::uint64_t offset = wide ? fieldAt(entry, 24, 8) : fieldAt(entry, 16, 4);
    const std::uint64_t size = wide ? fieldAt(entry, 32, 8) : fieldAt(entry, 20, 4);
    end = std::max(end, offset + size);
  }
  return end;
}

bool copyTrailingData(const QString& source, const QString& dest, std::uint64_t stubSize) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  if (static_cast<std::uint64_t>(in.size()) <= stubSize || !in.seek(static_cast<qint64>(stubSize)))
    return false;
  QFile out(dest);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 16);
    if (chunk.isEmpty() || out.write(chunk) != chunk.size()) return false;
  }
  return true;
}

}  // namespace setup
