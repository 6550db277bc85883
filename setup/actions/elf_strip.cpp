/*
 * Works out how an ELF file can lose its symbol table and debugging sections without moving a byte
 * that gets loaded. Planning reads the headers through a callback, marks the sections to drop,
 * gives up if that would disturb a kept one, and then lays out the rest. The result is not a whole
 * file but a new file header, the length of the old file to keep, and a tail whose offsets count
 * from that length. The in-memory variants use the same planner, and the last function joins the
 * three parts in that order.
 */
#include "setup/actions/elf_strip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace setup {
namespace {

// The parts of the 64-bit ELF layout read here (offsets in the file header,
// a program header and a section header).
constexpr std::size_t kFileHeader = 64;
constexpr std::size_t kProgramHeader = 56;
constexpr std::size_t kSectionHeader = 64;
constexpr std::uint32_t kSymtab = 2;
constexpr std::uint32_t kRela = 4;
// Such a section takes no bytes in the file, so its offset and size are not held against the
// file's length.
constexpr std::uint32_t kNobits = 8;
constexpr std::uint32_t kRel = 9;
constexpr std::uint64_t kAlloc = 0x2;
// Set when a section's info field holds a section index rather than some other number.
constexpr std::uint64_t kInfoLink = 0x40;

// Copies the bytes out because a field may lie at an unaligned address. There is no bounds check:
// the caller makes sure that at + sizeof(T) is within b.
template <class T>
T get(const QByteArray& b, std::size_t at) {
  T v{};
  std::memcpy(&v, b.constData() + at, sizeof v);
  return v;
}
template <class T>
void put(QByteArray& b, std::size_t at, T v) {
  // data() detaches a shared QByteArray first, so patching a copied header leaves the one it was
  // copied from unchanged.
  std::memcpy(b.data() + at, &v, sizeof v);
}

// The fields of one section header, followed by what the plan decides about it. newIndex and
// newOffset are set only for kept sections.
struct Section {
  std::uint32_t name, type, link, info;
  std::uint64_t flags, offset, size, align;
  bool dropped = false;
  std::size_t newIndex = 0;
  std::uint64_t newOffset = 0;
};

// Whether [offset, offset + size) lies in a file of total bytes.
bool inside(std::uint64_t total, std::uint64_t offset, std::uint64_t size) {
  // Subtracts instead of adding, since offset + size could wrap around. With total 100 and offset
  // 90, size 10 fits and size 20 does not.
  return offset <= total && size <= total - offset;
}

// alignUp(13, 8) is 20 / 8 * 8 = 16; an alignment of 0 or 1 asks for nothing and returns v.
std::uint64_t alignUp(std::uint64_t v, std::uint64_t a) { return a > 1 ? (v + a - 1) / a * a : v; }

}  // namespace

bool LooksLikeElf(const QByteArray& start) {
  return start.size() >= 4 && start.startsWith(QByteArray("\x7f"
                                                          "ELF",
                                                          4));
}

std::optional<StrippedElf> PlanElfStrip(std::uint64_t fileSize, const ElfBytes& read) {
  // Only the parts the plan looks at are read: the file header, the program
  // and section headers, the section names and the kept unmapped sections.
  auto bytes = [&](std::uint64_t offset, std::uint64_t length) -> std::optional<QByteArray> {
    if (!inside(fileSize, offset, length)) return std::nullopt;
    QByteArray got = read(offset, length);
    // A short read counts as a failure, so the fixed offsets used on the result below stay within
    // it.
    if (static_cast<std::uint64_t>(got.size()) != length) return std::nullopt;
    return got;
  };
  const std::optional<QByteArray> fileHeader = bytes(0, kFileHeader);
  if (!fileHeader || !LooksLikeElf(*fileHeader) || fileHeader->at(4) != 2 ||
      fileHeader->at(5) != 1 || fileHeader->at(6) != 1)
    return std::nullopt;  // 64-bit, little-endian, version 1 only
  const QByteArray& top = *fileHeader;
  const auto phoff = get<std::uint64_t>(top, 32);
  const auto shoff = get<std::uint64_t>(top, 40);
  const auto phentsize = get<std::uint16_t>(top, 54);
  const auto phnum = get<std::uint16_t>(top, 56);
  const auto shentsize = get<std::uint16_t>(top, 58);
  const auto shnum = get<std::uint16_t>(top, 60);
  const auto shstrndx = get<std::uint16_t>(top, 62);
  // Files with too many sections for the 16-bit count keep the real numbers in section 0 and are
  // refused here. The entry sizes must match because the loops below step by the constants.
  if (shoff == 0 || shnum == 0 || shnum >= 0xff00 || shstrndx >= shnum ||
      shentsize != kSectionHeader || (phnum > 0 && phentsize != kProgramHeader))
    return std::nullopt;
  const std::optional<QByteArray> sectionHeaders =
      bytes(shoff, std::uint64_t{shnum} * kSectionHeader);
  const std::optional<QByteArray> programHeaders =
      bytes(phoff, std::uint64_t{phnum} * kProgramHeader);
  if (!sectionHeaders || !programHeaders) return std::nullopt;

  std::vector<Section> sections(shnum);
  for (std::size_t i = 0; i < shnum; ++i) {
    const std::size_t at = i * kSectionHeader;
    const QByteArray& h = *sectionHeaders;
    Section& s = sections[i];
    s.name = get<std::uint32_t>(h, at);
    s.type = get<std::uint32_t>(h, at + 4);
    s.flags = get<std::uint64_t>(h, at + 8);
    s.offset = get<std::uint64_t>(h, at + 24);
    s.size = get<std::uint64_t>(h, at + 32);
    s.link = get<std::uint32_t>(h, at + 40);
    s.info = get<std::uint32_t>(h, at + 44);
    s.align = get<std::uint64_t>(h, at + 48);
    // Once this holds, offset + size cannot wrap in the sums below. Entry 0 is the reserved null
    // section and describes no contents.
    if (s.type != kNobits && i > 0 && !inside(fileSize, s.offset, s.size)) return std::nullopt;
  }
  const Section& names = sections[shstrndx];
  QByteArray nameTable;
  if (names.type != kNobits && names.size > 0) {
    const std::optional<QByteArray> table = bytes(names.offset, names.size);
    if (!table) return std::nullopt;
    nameTable = *table;
  }
  auto nameOf = [&](const Section& s) -> QByteArray {
    // A name outside the table reads as empty, so it cannot match the debugging prefix; strnlen
    // stops at the table's end if the last name has no terminator.
    if (s.name >= static_cast<std::uint64_t>(nameTable.size())) return {};
    const char* start = nameTable.constData() + s.name;
    const std::size_t room = static_cast<std::size_t>(nameTable.size()) - s.name;
    return QByteArray(start, static_cast<qsizetype>(strnlen(start, room)));
  };

  // What only a debugger reads: the symbol table with its own string table,
  // and the debugging sections; none of them is mapped.
  for (std::size_t i = 1; i < shnum; ++i) {
    Section& s = sections[i];
    if ((s.flags & kAlloc) != 0) continue;
    if (s.type == kSymtab || nameOf(s).startsWith(".debug")) s.dropped = true;
  }
  // The string table stays if it also holds the section names, or if it is mapped.
  for (const Section& s : sections)
    if (s.dropped && s.type == kSymtab && s.link < shnum && s.link != shstrndx &&
        (sections[s.link].flags & kAlloc) == 0)
      sections[s.link].dropped = true;
  // Relocations of dropped sections go with them.
  for (Section& s : sections)
    if ((s.type == kRela || s.type == kRel) && (s.flags & kAlloc) == 0 && s.info < shnum &&
        sections[s.info].dropped)
      s.dropped = true;
  // A kept section that names a dropped one, or a dropped one before a mapped
  // one (whose index the dynamic symbols keep), leaves the file as it is.
  std::size_t lastMapped = 0;
  // shnum stands for "nothing dropped", being one past the last index.
  std::size_t firstDropped = shnum;
  for (std::size_t i = 0; i < shnum; ++i) {
    const Section& s = sections[i];
    if (s.dropped) {
      firstDropped = std::min(firstDropped, i);
      continue;
    }
    if ((s.flags & kAlloc) != 0) lastMapped = i;
    // In other sections info may be a plain count, which must be neither checked nor renumbered as
    // an index.
    const bool infoLinks = (s.flags & kInfoLink) != 0 || s.type == kRela || s.type == kRel;
    if ((s.link < shnum && s.link != 0 && sections[s.link].dropped) ||
        (infoLinks && s.info < shnum && s.info != 0 && sections[s.info].dropped))
      return std::nullopt;
  }
  // With sections 1 to 6 mapped, dropping from 7 on leaves their indexes alone, while dropping 3
  // would shift 4 to 6 down by one.
  if (firstDropped == shnum || firstDropped < lastMapped || sections[shstrndx].dropped)
    return std::nullopt;

  // The mapped part stays as it is: the headers, every segment, every mapped section.
  std::uint64_t end = kFileHeader;
  end = std::max(end, phoff + std::uint64_t{phnum} * kProgramHeader);
  for (std::size_t i = 0; i < phnum; ++i) {
    const std::size_t at = i * kProgramHeader;
    const auto offset = get<std::uint64_t>(*programHeaders, at + 8);
    const auto filesz = get<std::uint64_t>(*programHeaders, at + 32);
    if (!inside(fileSize, offset, filesz)) return std::nullopt;
    // Uses the segment's size in the file, not in memory, which can be larger.
    end = std::max(end, offset + filesz);
  }
  for (const Section& s : sections)
    if ((s.flags & kAlloc) != 0 && s.type != kNobits) end = std::max(end, s.offset + s.size);
  // The tail is built with the offsets it will have behind the kept part.
  QByteArray out;
  const auto base = static_cast<std::uint64_t>(end);
  // The position in the new file, not in out: the tail starts at base.
  auto size = [&] { return base + static_cast<std::uint64_t>(out.size()); };
  auto growTo = [&](std::uint64_t at) { out.resize(static_cast<qsizetype>(at - base), '\0'); };
  // The other kept sections after it, each at its alignment.
  std::size_t index = 0;
  for (std::size_t i = 0; i < shnum; ++i) {
    Section& s = sections[i];
    if (s.dropped) continue;
    s.newIndex = index++;
    s.newOffset = s.offset;
    if (i == 0 || (s.flags & kAlloc) != 0) continue;
    if (s.type == kNobits) {
      s.newOffset = size();
      continue;
    }
    // Copying it again would only store it twice. A section that reaches past end is copied whole,
    // even if it starts before it.
    if (s.offset + s.size <= end) continue;  // within the mapped part already
    // With end at 1000, an empty tail and alignment 16, this gives 1008: growTo adds 8 zero bytes
    // and the section starts there.
    const std::uint64_t at = alignUp(size(), s.align);
    growTo(at);
    const std::optional<QByteArray> kept = bytes(s.offset, s.size);
    if (!kept) return std::nullopt;
    out.append(*kept);
    s.newOffset = at;
  }
  const std::uint64_t headers = alignUp(size(), 8);
  growTo(headers);
  // A second pass, because link and info may name a later section, whose new index is known only
  // once the first pass is through.
  for (std::size_t i = 0; i < shnum; ++i) {
    const Section& s = sections[i];
    if (s.dropped) continue;
    // Starting from the old header keeps the name offset valid, as the name table itself is kept
    // unchanged.
    QByteArray header = sectionHeaders->mid(static_cast<qsizetype>(i * kSectionHeader),
                                            static_cast<qsizetype>(kSectionHeader));
    put<std::uint64_t>(header, 24, s.newOffset);
    if (s.link < shnum)
      put<std::uint32_t>(header, 40, static_cast<std::uint32_t>(sections[s.link].newIndex));
    const bool infoLinks = (s.flags & kInfoLink) != 0 || s.type == kRela || s.type == kRel;
    if (infoLinks && s.info < shnum)
      put<std::uint32_t>(header, 44, static_cast<std::uint32_t>(sections[s.info].newIndex));
    out.append(header);
  }
  // Padding can use up what was saved; a result that is not smaller is not worth writing.
  if (size() >= fileSize) return std::nullopt;
  QByteArray header = top;
  // Only the section table's place, count and name index change; the program headers lie within
  // the kept part, so their offset still holds.
  put<std::uint64_t>(header, 40, headers);
  put<std::uint16_t>(header, 60, static_cast<std::uint16_t>(index));
  put<std::uint16_t>(header, 62, static_cast<std::uint16_t>(sections[shstrndx].newIndex));
  return StrippedElf{header, static_cast<qint64>(end), out};
}

std::optional<StrippedElf> PlanElfStrip(const QByteArray& image) {
  return PlanElfStrip(static_cast<std::uint64_t>(image.size()), [&image](std::uint64_t offset,
                                                                         std::uint64_t length) {
    // The image is captured by reference, which is enough because the planner calls this only
    // before it returns.
    return image.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
  });
}

std::optional<QByteArray> StripElfImage(const QByteArray& image) {
  const auto plan = PlanElfStrip(image);
  if (!plan) return std::nullopt;
  // The old file header is skipped since the new one, of equal length, replaces it. The tail thus
  // lands at offset keep, as planned; keep is at least the header's length, so the difference is
  // not negative.
  return plan->header +
         image.mid(static_cast<qsizetype>(kFileHeader),
                   static_cast<qsizetype>(plan->keep - static_cast<qint64>(kFileHeader))) +
         plan->tail;
}

}  // namespace setup
