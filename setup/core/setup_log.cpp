#include "setup/core/setup_log.h"

#include <QFile>

#include "setup/core/native_paths.h"

namespace setup {

void SetupLog::setPath(const QString& windowsPath) {
  std::lock_guard guard(lock_);
  path_ = windowsPath;
}

QString SetupLog::path() const {
  std::lock_guard guard(lock_);
  return path_;
}

void SetupLog::addSecret(const QString& secret) {
  std::lock_guard guard(lock_);
  if (!secret.isEmpty() && !secrets_.contains(secret)) secrets_ << secret;
}

void SetupLog::append(const QString& text) {
  std::lock_guard guard(lock_);
  if (path_.isEmpty()) return;
  const QString native = nativeFile(path_);
  if (!started_) {
    QFile fresh(native);
    if (fresh.open(QIODevice::WriteOnly | QIODevice::Truncate))
      started_ = true;
    else
      return;
  }
  QString line = text;
  for (const QString& secret : secrets_) line.replace(secret, QStringLiteral("********"));
  line += QStringLiteral("\r\n");
  QByteArray bytes;
  bytes.reserve(line.size() * 2);
  for (QChar c : line) {
    bytes.append(static_cast<char>(c.unicode() & 0xFF));
    bytes.append(static_cast<char>(c.unicode() >> 8));
  }
  QFile file(native);
  if (file.open(QIODevice::WriteOnly | QIODevice::Append)) file.write(bytes);
}

}  // namespace setup
