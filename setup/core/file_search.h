#pragma once
// Listing the files (and folders) of a folder that match a mask, optionally
// through all subfolders. Paths are in Windows form: the search path is a
// folder and a mask ("C:\Data\*.txt"; "*.*" matches every name), names match
// without regard to case, and each path found is the folder as given plus the
// names below it. A folder's list holds, for each subfolder, that
// subfolder's contents (when recursing) and then the subfolder itself (when
// folders are listed), followed by the folder's own matching files.
// Subfolders are not matched against the mask. Linked folders are listed but
// not entered, so a link back up the tree cannot make the walk endless.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace setup {

// What a walk run on a worker thread reports, and its stop request.
struct FileSearchProgress {
  // At the start of each folder: the folder counter, (n + 1) mod 101.
  std::function<void(int)> folder;
  // Before each matching file is taken: its path.
  std::function<void(const QString&)> file;
  // Read after each subfolder and each file: the entries found so far are
  // the result.
  const std::atomic<bool>* stop = nullptr;
};

QStringList ListFilesRecursive(const QString& searchPath, bool recurse, bool listFolders,
                               const FileSearchProgress& progress = {});

}  // namespace setup
