#pragma once
// The support archive that ships beside the setup program (setup name +
// ".res"): a 7-zip archive of the files the run needs (pages, pictures,
// translations), unpacked into the support folder with the archive library
// at start-up.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace setup {

using ArchiveEntry = std::pair<QString, QByteArray>;  // relative name, contents

// The archive's bytes; empty when it cannot be made.
QByteArray writeSupportArchive(const std::vector<ArchiveEntry>& entries);

}  // namespace setup
