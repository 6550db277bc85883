#pragma once
// The parts of web package blocks that need no interpreter: the block keys of
// the payload, the checks that keep block names and media paths inside the
// setup's data folder, moving and copying folder trees, placing the media
// files of an unpacked block, and the digest that a downloaded block archive
// must match.

#include <QString>
#include <QStringList>

namespace setup {

// The line after the first even-position line of the list that equals the
// name (without regard to case); empty when there is none.
QString FindWebBlockKey(const QStringList& webBlocks, const QString& name);

// Three passes: hexadecimal pairs (high digit first) to characters; each
// character XOR its position; pairs again with the first as the LOW digit.
// A digit that is not hexadecimal throws std::invalid_argument.
QString UnscrambleBlockKey(const QString& text);

// Whether a relative Windows-form path stays below the folder it is taken
// in: no drive, no root, no ".." part.
bool IsContainedRelativePath(const QString& relative);

// Every file below source goes to the same place below dest (folders made
// first); a move replaces existing files and removes the source tree after.
// Linked folders are not followed. False at the first file that fails.
bool CopyOrMoveFolderTree(const QString& nativeSource, const QString& nativeDest, bool move);

// The media files of an unpacked archive (archive base name, path relative to
// the archive's top folder, subfolder of the data folder triples) copied from
// the unpack folder into the data folder. Triples of other archives are
// passed over; one that would leave either folder is refused and fails.
bool PlaceMediaFiles(const QStringList& mediaFiles, const QString& archiveBase,
                     const QString& nativeUnpackFolder, const QString& nativeDataFolder);

// The SHA-256 digest of a file in lower-case hexadecimal; empty when it
// cannot be read.
QString FileDigest(const QString& nativeFile);

}  // namespace setup
