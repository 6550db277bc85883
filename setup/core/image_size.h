#pragma once
// Where a program file's own image ends: the compiled script is appended behind
// it. The image of an ELF program ends behind the furthest of its segments, its
// sections and its two header tables; anything behind that is the file's overlay.

#include <QString>
#include <cstdint>
#include <optional>

namespace setup {

// The size of the image at the front of the (native) file, or nothing when the
// file cannot be read or is no ELF image.
std::optional<std::uint64_t> imageSize(const QString& nativeFile);

// Copies the bytes of source behind offset stubSize into dest (created or
// overwritten). Returns false, writing nothing, when the file is exactly stubSize
// bytes long (no overlay) or cannot be read; true when the bytes were written.
bool copyTrailingData(const QString& source, const QString& dest, std::uint64_t stubSize);

}  // namespace setup
