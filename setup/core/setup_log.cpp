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
  // The file is found and opened once for its path and kept open; each line
  // is written straight through, so it is in the file when the call returns.
  if (!file_.isOpen() || openedFor_ != path_) {
    file_.close();
    file_.setFileName(nativeFile(path_));
    const QIODevice::OpenMode mode = started_ ? QIODevice::WriteOnly | QIODevice::Append
                                              : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file_.open(mode | QIODevice::Unbuffered)) return;  // tried again at the next line
    started_ = true;
    openedFor_ = path_;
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
  if (file_.write(bytes) != bytes.size()) file_.close();  // found afresh at the next line
}

}  // namespace setup
