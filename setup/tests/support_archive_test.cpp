// The support archive: files come out as they went in; a damaged archive or a
// name that would leave the support folder is refused.
#include "setup/actions/support_archive.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/actions/seven_zip.h"

namespace support_archive_test {

// Packs archives in memory with writeSupportArchive, saves them through writeFile and has
// SevenZipExtract unpack them, so the writer and the reader are checked against each other. One
// test reads the unpacked files back; the other expects a refusal for each bad archive and looks
// for files outside the target folder. Both work below a QTemporaryDir, which is deleted when the
// test ends.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so the entry named empty is checked
// with QFile::exists instead.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool unpack(const QString& archive, const QString& folder) {
  QString error;
  return setup::SevenZipExtract(archive, {}, folder, true, true, error);
}

TEST(SupportArchive, UnpacksNamedFilesIntoTheFolder) {
  QTemporaryDir dir;
  // The explicit length 9 keeps the zero byte and the text after it; without it the array would
  // stop after four bytes.
  const QByteArray archive =
      setup::writeSupportArchive({{"quillon.png", QByteArray("\x89PNG\0data", 9)},
                                  {"pages\\welcome.dfm", "object"},
                                  {"empty", {}}});
  ASSERT_TRUE(writeFile(dir.filePath("a.res"), archive));
  ASSERT_TRUE(unpack(dir.filePath("a.res"), dir.filePath("out")));
  EXPECT_EQ(readFile(dir.filePath("out/quillon.png")), QByteArray("\x89PNG\0data", 9));
  EXPECT_EQ(readFile(dir.filePath("out/pages/welcome.dfm")), "object");
  EXPECT_TRUE(QFile::exists(dir.filePath("out/empty")));
}

TEST(SupportArchive, RefusesDamageAndEscapingNames) {
  QTemporaryDir dir;
  const QByteArray good = setup::writeSupportArchive({{"a.txt", "0123456789"}});
  const struct {
    const char* what;
    QByteArray bytes;
  } rows[] = {
      {"not an archive", "PK\x03\x04 zip"},
      {"cut in the data", good.left(good.size() - 3)},
      {"cut in the header", good.left(10)},
      {"parent folder", setup::writeSupportArchive({{"../escaped.txt", "x"}})},
      {"nested parent", setup::writeSupportArchive({{"a\\..\\..\\escaped.txt", "x"}})},
      {"rooted", setup::writeSupportArchive({{"/tmp/escaped.txt", "x"}})},
      {"drive", setup::writeSupportArchive({{"C:\\escaped.txt", "x"}})},
  };
  for (const auto& row : rows) {
    // Every row overwrites the same bad.res, so the rows need no cleaning up in between.
    ASSERT_TRUE(writeFile(dir.filePath("bad.res"), row.bytes));
    EXPECT_FALSE(unpack(dir.filePath("bad.res"), dir.filePath("box/out"))) << row.what;
  }
  // From box/out, both ../escaped.txt and a\..\..\escaped.txt would land here, in box.
  EXPECT_FALSE(QFile::exists(dir.filePath("box/escaped.txt")));
  EXPECT_FALSE(QFile::exists(dir.filePath("escaped.txt")));
  EXPECT_FALSE(unpack(dir.filePath("missing.res"), dir.filePath("out")));
}

}  // namespace support_archive_test
