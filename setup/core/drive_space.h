#pragma once
// The space of the drive that holds a path, as the file system reports it
// (statvfs): what the user may still write and the drive's whole size. A path
// that does not exist yet counts as its nearest existing folder.

#include <QString>

namespace setup {

struct DriveSpace {
  bool ok = false;       // false when no folder of the path can be read
  qint64 available = 0;  // bytes free for an unprivileged user
  qint64 total = 0;
};

DriveSpace GetDriveSpace(const QString& nativePath);

}  // namespace setup
