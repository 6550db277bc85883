#pragma once
// Stripping a program or library as it is installed: the symbol table, its
// string table and the debugging sections of a 64-bit little-endian ELF file
// (what only a debugger reads) are left out, the rest kept byte for byte:
// every segment the loader maps, the dynamic symbols the linker binds, and
// the other sections with their indexes. A file of another form, or one whose
// layout would need more than that (a kept section that refers to a dropped
// one, a dropped section before a mapped one), is not stripped.

#include <QByteArray>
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

// How to strip the ELF file whose bytes are given; nullopt when it is not
// stripped (not an ELF file of this form, damaged, or nothing to leave out).
std::optional<StrippedElf> PlanElfStrip(const QByteArray& image);
// The stripped file's bytes, by the plan.
std::optional<QByteArray> StripElfImage(const QByteArray& image);

}  // namespace setup
