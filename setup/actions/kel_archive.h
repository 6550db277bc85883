#pragma once
// The exports of kel.lib, the archive library beside the setup program, that
// create, list, test, extract and change 7-zip archives (zip and tar archives
// are read too). Texts are UTF-16 and zero-terminated; paths are native.
// Booleans are 32-bit, nonzero for success; after a failure
// GetLastArchiveError gives its number (kel::Error). Call-backs are called on
// the calling thread.
//
// What the library makes of the arguments the engine only passes through:
//   - CreateArchive: the first name list holds the files to put in (a name
//     may end in a mask, "folder/*" or "folder/*.txt"; a folder is taken with
//     everything below it), the second the names to leave out (masks
//     allowed). Text A is the folder the entries are named from (a file
//     outside it is stored by its name alone; empty: names alone); text B the
//     format, "7z" (the default), "zip" or "tar".
//   - Method codes: 0 stored, 1 deflate, 4 bzip2, 5 lzma, 6 lzma2, 130 lzma2
//     at its strongest, 132 ppmd; others lzma2.
//   - Update modes: 0 adds the files, replacing entries of the same name; 1
//     starts the archive afresh; 2 adds only names the archive lacks.
//   - The overwrite query answers 4 to replace an existing file, anything
//     else to keep it.
//   - Names to extract or delete are entry names; "*" and "?" are wildcards.
// Extraction refuses an archive that holds a name leading out of the target
// folder (absolute, with a drive or a ".." part), a link entry, or a folder
// of the target that is a link leading out of it: nothing is then written.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

extern "C" {

struct TSZW_TARGETFILES {
  std::uint32_t dwNrOfTargetFile;
  char16_t** lpTargetFiles;
};

// One entry of a listing (48 bytes).
struct KelListEntry {
  const char16_t* name;         // offset 0
  std::uint64_t size;           // offset 8
  std::uint64_t packedSize;     // offset 16
  std::uint64_t reserved;       // offset 24
  std::uint64_t lastWriteTime;  // offset 32: FILETIME, UTC
  std::uint32_t attributes;     // offset 40: 0x10 folder, 0x20 file
  std::uint32_t reserved2;
};

using KelProgressCallback = std::int32_t (*)(const char16_t* name, std::int64_t done,
                                             std::int64_t total);
using KelListCallback = std::int32_t (*)(std::int32_t, std::int32_t);
using KelPasswordCallback = std::int32_t (*)(char16_t* buffer);
using KelOverwriteCallback = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t,
                                              std::int32_t, std::int32_t, std::int32_t,
                                              std::int32_t, std::int32_t, std::int32_t,
                                              std::int32_t);

// Room of the buffer handed to the password call-back, in characters.
inline constexpr int kKelPasswordBuffer = 256;

std::int32_t CreateArchive(const char16_t* archive, std::int32_t method,
                           const TSZW_TARGETFILES* firstNames, const TSZW_TARGETFILES* secondNames,
                           std::int32_t updateMode, const char16_t* textB, const char16_t* textA,
                           KelProgressCallback progress, KelListCallback list,
                           std::int32_t reserved);
std::int32_t ExtractArchive(const char16_t* archive, std::int32_t one, const char16_t* target,
                            const TSZW_TARGETFILES* names, std::int32_t withoutPaths,
                            const char16_t* password, KelPasswordCallback passwordCallback,
                            KelProgressCallback progress, KelListCallback list,
                            KelOverwriteCallback overwrite);
std::int32_t DeleteFromArchive(const char16_t* archive, std::int32_t one,
                               const TSZW_TARGETFILES* names, std::int32_t, std::int32_t,
                               std::int32_t, const char16_t* password, std::int32_t,
                               KelProgressCallback progress, KelListCallback list);
std::int32_t TestArchive(const char16_t* archive, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, const char16_t* password,
                         KelPasswordCallback passwordCallback, KelProgressCallback progress);
std::intptr_t OpenListArchive(const char16_t* archive, std::int32_t,
                              KelPasswordCallback passwordCallback, std::int32_t, std::int32_t,
                              std::int32_t, const char16_t* password, KelListEntry** entries,
                              std::int32_t* count);
std::int32_t CloseListArchive(std::intptr_t handle);
std::int32_t GetLastArchiveError();
std::int32_t Set7zipDllDirectory(const char16_t* folder);
}

namespace kel {

enum Error : std::int32_t {
  kNone = 0,
  kCannotOpen = 1,    // no archive, an unsupported one, or a wrong password
  kDamaged = 2,       // reading the archive failed part-way
  kCannotWrite = 3,   // a file or folder of the target cannot be written
  kUnsafeName = 4,    // an entry would land outside the target folder
  kLinkEntry = 5,     // the archive holds a link
  kStopped = 6,       // the progress call-back asked to stop
  kCannotCreate = 7,  // the new archive cannot be written
  kNothingToAdd = 8,  // no file matched the names to put in
  kBadArguments = 9,
};

// Writes a 7-zip archive of the named contents (names relative, "\" or "/"
// between folders); false when it cannot be written.
bool WriteArchiveFile(const QString& path,
                      const std::vector<std::pair<QString, QByteArray>>& files);

}  // namespace kel
