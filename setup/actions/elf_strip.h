#pragma once
// Stripping a program or library as it is installed: the symbol table, its
// string table and the debugging sections of a 64-bit little-endian ELF file
// (what only a debugger reads) are left out, the rest kept byte for byte:
// every segment the loader maps, the dynamic symbols the linker binds, and
// the other sections with their indexes. A file of another form, or one whose
// layout would need more than that (a kept section that refers to a dropped
// one, a dropped section before a mapped one), is not stripped.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <optional>

namespace setup {

// Whether the bytes start like an ELF file.
bool LooksLikeElf(const QByteArray& start);

// A stripped ELF file: its new file header, the bytes after the old one up to
// `keep` as they are, then the tail (the kept unmapped sections and the new
// section headers).
struct StrippedElf {
  QByteArray header;
  qint64 keep = 0;
  QByteArray tail;
};

// Reads length bytes of the file at offset; fewer when they cannot be read.
using ElfBytes = std::function<QByteArray(std::uint64_t offset, std::uint64_t length)>;

// How to strip the ELF file of fileSize bytes that read gives; nullopt when
// it is not stripped (not an ELF file of this form, damaged, unreadable, or
// nothing to leave out).
std::optional<StrippedElf> PlanElfStrip(std::uint64_t fileSize, const ElfBytes& read);
// The same for the file whose bytes are given.
std::optional<StrippedElf> PlanElfStrip(const QByteArray& image);
// The stripped file's bytes, by the plan.
std::optional<QByteArray> StripElfImage(const QByteArray& image);

}  // namespace setup
