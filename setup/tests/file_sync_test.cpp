// Writing files whole and syncing them later: a file is replaced by a rename
// (nothing half-written, no part file left), a copy keeps its source's
// permissions, and a batch syncs what it gathered, counting what the run took
// back as done and naming what it cannot sync.
#include "setup/actions/file_sync.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

namespace file_sync_test {

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

TEST(FileSync, FilesAreReplacedWholeAndSyncedInOneBatch) {
  QTemporaryDir dir;
  const QString record = dir.filePath("record");
  writeFile(record, "the old record, longer than the new one");
  setup::DiskSync later;
  ASSERT_TRUE(setup::WriteFileWhole(record, "new", &later));
  EXPECT_EQ(readFile(record), "new");

  // A copy over a read-only file, with the source's permissions.
  const QString program = dir.filePath("program");
  writeFile(program, QByteArray(200000, 'p'));
  const auto executable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::ExeGroup;
  ASSERT_TRUE(QFile::setPermissions(program, executable));
  const QString copy = dir.filePath("cache/program");
  QDir().mkpath(dir.filePath("cache"));
  writeFile(copy, "an older copy");
  ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::ReadOwner));
  ASSERT_TRUE(setup::CopyFileWhole(program, copy, &later));
  EXPECT_EQ(readFile(copy), readFile(program));
  EXPECT_EQ(QFile::permissions(copy), QFile::permissions(program));
  EXPECT_FALSE(setup::CopyFileWhole(dir.filePath("no such file"), copy, &later));
  EXPECT_EQ(readFile(copy), readFile(program));  // a failed copy keeps the file

  // A file the run wrote and then took back is done with.
  const QString gone = dir.filePath("gone");
  ASSERT_TRUE(setup::WriteFileWhole(gone, "placed, then taken back", &later));
  ASSERT_TRUE(QFile::remove(gone));
  QString failed;
  EXPECT_TRUE(later.flush(&failed)) << failed.toStdString();
  const QStringList left =
      QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(left, QStringList({"cache", "program", "record"}));

  // Without a batch the file is synced at once; one that cannot be synced is named.
  ASSERT_TRUE(setup::WriteFileWhole(dir.filePath("at once"), "synced", nullptr));
  EXPECT_EQ(readFile(dir.filePath("at once")), "synced");
  later.addFile(record + "/not/a/file");
  EXPECT_FALSE(later.flush(&failed));
  EXPECT_EQ(failed, record + "/not/a/file");
  EXPECT_TRUE(later.flush(&failed));  // a flush starts afresh
}

// Work runs on the caller and the helpers at once; a call made while the
// helpers are taken (here from inside the work) runs on its caller alone.
TEST(FileSync, WorkRunsTogetherAndACallBesideItRunsAlone) {
  std::atomic<int> outer{0};
  std::atomic<int> inner{0};
  setup::RunTogether(3, [&] {
    ++outer;
    setup::RunTogether(3, [&] { ++inner; });
  });
  EXPECT_GE(outer.load(), 1);
  EXPECT_LE(outer.load(), 4);
  EXPECT_EQ(inner.load(), outer.load());
}

}  // namespace file_sync_test
