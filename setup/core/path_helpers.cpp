#include "setup/core/path_helpers.h"

#include <QRegularExpression>
#include <QStringList>

namespace setup {
namespace {
bool isDelimiter(QChar c) { return c == u'\\' || c == u'/' || c == u':'; }
}  // namespace

QString ExtractFileDrive(const QString& path) {
  if (path.size() >= 2 && path[1] == u':' && path[0].isLetter()) return path.left(2);
  if (path.startsWith(QLatin1String("\\\\"))) {
    // "\\server\share": up to the backslash after the share.
    const qsizetype server = path.indexOf(u'\\', 2);
    if (server < 0) return path;
    const qsizetype share = path.indexOf(u'\\', server + 1);
    return share < 0 ? path : path.left(share);
  }
  return {};
}

QString ExtractFilePath(const QString& path) {
  qsizetype i = path.size();
  while (i > 0 && !isDelimiter(path[i - 1])) --i;
  return path.left(i);
}

QString ExtractFileName(const QString& path) { return path.mid(ExtractFilePath(path).size()); }

QString ExtractFileExt(const QString& path) {
  const QString name = ExtractFileName(path);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot);
}

QString IncludeBackslash(const QString& path) { return path.endsWith(u'\\') ? path : path + u'\\'; }

QString ExcludeBackslash(const QString& path) {
  return path.endsWith(u'\\') ? path.left(path.size() - 1) : path;
}

QString ReplaceDoubleBackslashes(const QString& path) {
  QString out = path;
  return out.replace(QLatin1String("\\\\"), QLatin1String("\\"));
}

QString ExpandDotSegments(const QString& path) {
  QString drive = ExtractFileDrive(path);
  QString rest = path.mid(drive.size());
  QString root;
  if (rest.startsWith(u'\\') || rest.startsWith(u'/')) {
    root = QStringLiteral("\\");
    rest = rest.mid(1);
  }
  const bool folder = rest.endsWith(u'\\') || rest.endsWith(u'/');
  QStringList kept;
  for (const QString& part :
       rest.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)) {
    if (part == u".") continue;
    if (part == u"..") {
      if (!kept.isEmpty() && kept.last() != u"..")
        kept.removeLast();
      else if (root.isEmpty() && drive.isEmpty())
        kept << part;
      continue;
    }
    kept << part;
  }
  QString out = drive + root + kept.join(u'\\');
  if (folder && !kept.isEmpty()) out += u'\\';
  return out;
}

}  // namespace setup

namespace setup {

QString ExtractPathPart(const QString& path, int code) {
  switch (code) {
    case 0:
      return ExtractFileName(path);
    case 1: {
      const QString name = ExtractFileName(path);
      return name.left(name.size() - ExtractFileExt(name).size());
    }
    case 2:
      return ExtractFileExt(path).mid(1);
    case 3:
      return ExtractFilePath(path);
    case 4:
      return ExtractFilePath(ExcludeBackslash(ExtractFilePath(path)));
    case 5: {
      const QString drive = ExtractFileDrive(path);
      return drive.isEmpty() ? QString() : IncludeBackslash(drive);
    }
    case 6:
      return ReplaceDoubleBackslashes(path);
    default:
      return path;
  }
}

}  // namespace setup
