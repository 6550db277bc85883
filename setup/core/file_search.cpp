#include "setup/core/file_search.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"

namespace setup {
namespace {

struct Walk {
  const FileSearchProgress& progress;
  bool recurse;
  bool listFolders;
  int counter = 0;
  bool stopped = false;

  bool stopNow() {
    if (progress.stop && progress.stop->load()) stopped = true;
    return stopped;
  }

  void folder(const QString& windowsFolder, const QString& mask, QStringList& out) {
    if (progress.folder) {
      counter = (counter + 1) % 101;
      progress.folder(counter);
    }
    const QDir dir(nativeFile(windowsFolder));
    if (!dir.exists()) return;
    const QFileInfoList subfolders = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& sub : subfolders) {
      const QString path = windowsFolder + sub.fileName();
      if (recurse && !sub.isSymLink()) {
        folder(path + u'\\', mask, out);
        if (stopNow()) return;
      }
      if (listFolders) out << path;
    }
    const QString pattern = mask == u"*.*" ? QStringLiteral("*") : mask;
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& file : files) {
      if (!match.match(file.fileName()).hasMatch()) continue;
      const QString path = windowsFolder + file.fileName();
      if (progress.file) progress.file(path);
      out << path;
      if (stopNow()) return;
    }
  }
};

}  // namespace

QStringList ListFilesRecursive(const QString& searchPath, bool recurse, bool listFolders,
                               const FileSearchProgress& progress) {
  const QString folder = ExtractFilePath(searchPath);
  const QString mask = ExtractFileName(searchPath);
  QStringList out;
  if (folder.isEmpty() || mask.isEmpty()) return out;
  Walk walk{progress, recurse, listFolders};
  walk.folder(IncludeBackslash(folder), mask, out);
  return out;
}

}  // namespace setup
