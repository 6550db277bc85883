#include "setup/core/native_paths.h"

#include <QRegularExpression>

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace setup {

QString nativeFile(const QString& windowsPath) {
  return QString::fromStdString(platform::paths::nativePath(platform::text::toCp1252(windowsPath)));
}

QString nativeProgram(const QString& windowsPath) {
  return QString::fromStdString(
      platform::paths::programPath(platform::text::toCp1252(windowsPath)));
}

QString windowsForm(const QString& nativePath) {
  return platform::text::fromCp1252(platform::paths::windowsPath(nativePath.toStdString()));
}

bool isWindowsPath(const QString& text) {
  if (text.size() >= 3 && text[0].isLetter() && text[0].unicode() < 0x80 && text[1] == u':' &&
      text[2] == u'\\')
    return true;
  return text.size() >= 2 && text[0] == u'\\' && text[1] != u'\\';
}

QString shownPath(const QString& path) {
  if (!isWindowsPath(path)) return path;
  QString native = nativeFile(path);
  while (native.size() > 1 && native.endsWith(u'/')) native.chop(1);
  return native;
}

QString ExpandShown(const QString& text, const std::function<QString(const QString&)>& expand) {
  static const QRegularExpression reference(QStringLiteral("\\$[A-Za-z_][A-Za-z0-9_]*\\$"));
  QString out;
  qsizetype from = 0;
  for (auto it = reference.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += expand(text.mid(from, m.capturedStart() - from));
    const QString value = expand(m.captured());
    out += value == m.captured() ? value : shownPath(value);
    from = m.capturedEnd();
  }
  return out + expand(text.mid(from));
}

}  // namespace setup
