// The setup log: UTF-16LE lines, the first line of a run truncates the file,
// a path that cannot be written loses lines silently, and registered secrets
// never reach the file.
#include "setup/core/setup_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"

namespace setup_log_test {

QString readUtf16(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

TEST(SetupLog, LinesTruncationMovesAndSecrets) {
  QTemporaryDir dir;
  const QString first = dir.filePath("first.log");
  const QString second = dir.filePath("second.log");
  {
    QFile old(first);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier run's log");
  }
  {
    QFile other(second);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray("o\0l\0d\0\r\0\n\0", 10));
  }
  setup::SetupLog log;
  log.append("nothing: no path yet");
  log.setPath(setup::windowsForm(first));
  log.addSecret("s3cret");
  log.append("<Quillon>");
  log.append(QString::fromUtf8("  caf\xC3\xA9 password s3cret here"));
  EXPECT_EQ(readUtf16(first),
            QString::fromUtf8("<Quillon>\r\n  caf\xC3\xA9 password ******** here\r\n"));
  // A new path mid-run is appended to, not truncated.
  log.setPath(setup::windowsForm(second));
  log.append("</Quillon>");
  EXPECT_EQ(readUtf16(second), "old\r\n</Quillon>\r\n");
  // A folder that does not exist: the line is lost, nothing is created.
  log.setPath(setup::windowsForm(dir.filePath("missing/x.log")));
  log.append("lost");
  EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

}  // namespace setup_log_test
