#pragma once
// A transcript of a test's own: while it lives, MARLOWICK_TRANSCRIPT names a
// file in a private folder, and lines() reads back what was written there,
// one record a line.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace platform::testing {

class TranscriptFile {
 public:
  TranscriptFile() : path_(dir_.filePath(QStringLiteral("t.jsonl"))) {
    ::setenv("MARLOWICK_TRANSCRIPT", qPrintable(path_), 1);
  }
  ~TranscriptFile() { ::unsetenv("MARLOWICK_TRANSCRIPT"); }
  TranscriptFile(const TranscriptFile&) = delete;
  TranscriptFile& operator=(const TranscriptFile&) = delete;

  bool valid() const { return dir_.isValid(); }
  const QString& path() const { return path_; }

  QList<QByteArray> lines() const {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> all = f.readAll().split('\n');
    if (!all.isEmpty() && all.back().isEmpty()) all.pop_back();
    return all;
  }

 private:
  QTemporaryDir dir_;
  QString path_;
};

}  // namespace platform::testing
