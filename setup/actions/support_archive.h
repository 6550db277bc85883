#pragma once
// The support archive that ships beside the setup program (setup name +
// ".res"): the files the run needs (pages, pictures, translations) unpacked
// into the support folder. This stands in for the archive library: a plain
// container of named files, "KELARC1\n" followed by entries (name length,
// UTF-8 name, size, bytes; lengths as little-endian 32- and 64-bit numbers).

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace setup {

using ArchiveEntry = std::pair<QString, QByteArray>;  // relative name, contents

QByteArray writeSupportArchive(const std::vector<ArchiveEntry>& entries);

// Unpacks the archive file into the native folder, overwriting existing files.
// False when the file is not such an archive, is cut short, holds a name that
// would leave the folder (absolute, a drive, or a ".." part) or a file cannot
// be written. Entries before the fault may have been written.
bool extractSupportArchive(const QString& nativeArchive, const QString& nativeFolder);

}  // namespace setup
