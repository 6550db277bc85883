// Archives made, listed, tested, unpacked and changed through the archive
// library, by the wrappers and from a script; archives whose entries would
// leave the target folder are refused whole.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/actions/kel_archive.h"
#include "setup/actions/seven_zip.h"
#include "setup/tests/script_kit.h"

namespace archive_commands_test {

using setup::testkit::readFile;
using setup::testkit::writeFile;

struct Entry {
  const char* name;
  const char* data;
  const char* link = nullptr;  // a symbolic link to this target
};

// A tar archive of the entries, names as written.
void writeTar(const QString& path, std::initializer_list<Entry> entries) {
  archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path).constData()), ARCHIVE_OK);
  for (const Entry& e : entries) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, e.name);
    archive_entry_set_perm(entry, 0644);
    if (e.link) {
      archive_entry_set_filetype(entry, AE_IFLNK);
      archive_entry_set_symlink(entry, e.link);
      archive_write_header(a, entry);
    } else {
      archive_entry_set_filetype(entry, AE_IFREG);
      archive_entry_set_size(entry, static_cast<la_int64_t>(strlen(e.data)));
      archive_write_header(a, entry);
      archive_write_data(a, e.data, strlen(e.data));
    }
    archive_entry_free(entry);
  }
  archive_write_close(a);
  archive_write_free(a);
}

// A zip archive of stored entries whose headers declare the given sizes
// (which may lie about the data).
QByteArray storedZip(const std::vector<std::tuple<QByteArray, QByteArray, quint32>>& entries) {
  auto crc32 = [](const QByteArray& data) {
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : data) {
      c ^= static_cast<quint8>(ch);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
  };
  auto le = [](QByteArray& out, quint32 v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  QByteArray body, central;
  for (const auto& [name, data, declared] : entries) {
    const quint32 offset = static_cast<quint32>(body.size());
    const quint32 crc = crc32(data);
    body += "PK\x03\x04";
    le(body, 10, 2), le(body, 0, 2), le(body, 0, 2), le(body, 0, 2), le(body, 0, 2);
    le(body, crc, 4), le(body, declared, 4), le(body, declared, 4);
    le(body, static_cast<quint32>(name.size()), 2), le(body, 0, 2);
    body += name + data;
    central += "PK\x01\x02";
    le(central, 20, 2), le(central, 10, 2), le(central, 0, 2), le(central, 0, 2);
    le(central, 0, 2), le(central, 0, 2), le(central, crc, 4), le(central, declared, 4);
    le(central, declared, 4), le(central, static_cast<quint32>(name.size()), 2);
    le(central, 0, 2), le(central, 0, 2), le(central, 0, 2), le(central, 0, 2), le(central, 0, 4);
    le(central, offset, 4);
    central += name;
  }
  QByteArray out = body + central + "PK\x05\x06";
  le(out, 0, 2), le(out, 0, 2), le(out, static_cast<quint32>(entries.size()), 2);
  le(out, static_cast<quint32>(entries.size()), 2),
      le(out, static_cast<quint32>(central.size()), 4);
  le(out, static_cast<quint32>(body.size()), 4), le(out, 0, 2);
  return out;
}

class Archives : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    writeFile(path("src/a.txt"), "alpha");
    writeFile(path("src/sub/b.txt"), "beta");
    writeFile(path("src/sub/c.bin"), "gamma");
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
};

TEST_F(Archives, MakeListExtractTestAndDelete) {
  const QString archive = path("out.7zip");
  QString error;
  ASSERT_TRUE(setup::SevenZipCreate(archive, path("src"), "", 6, 0, error, {"*.bin"},
                                    {path("src/*.*"), path("src/a.txt")}))
      << error.toStdString();
  QStringList names, sizes;
  ASSERT_TRUE(setup::SevenZipList(archive, "", error, names, nullptr, &sizes));
  names.sort();
  EXPECT_EQ(names, (QStringList{"a.txt", "sub/b.txt"}));
  ASSERT_TRUE(setup::SevenZipTest(archive, "", error));

  QStringList seen;
  ASSERT_TRUE(setup::SevenZipExtract(archive, "", path("x"), true, true, error, {},
                                     [&seen](const QString& n, qint64, qint64) {
                                       seen << n;
                                       return true;
                                     }));
  EXPECT_EQ(readFile(path("x/a.txt")), "alpha");
  EXPECT_EQ(readFile(path("x/sub/b.txt")), "beta");
  EXPECT_FALSE(seen.isEmpty());
  ASSERT_TRUE(setup::SevenZipExtract(archive, "", path("flat"), false, true, error));
  EXPECT_EQ(readFile(path("flat/b.txt")), "beta");

  // Without overwrite-all an existing file is kept.
  writeFile(path("x/a.txt"), "student's");
  ASSERT_TRUE(setup::SevenZipExtract(archive, "", path("x"), true, false, error));
  EXPECT_EQ(readFile(path("x/a.txt")), "student's");
  ASSERT_TRUE(setup::SevenZipExtract(archive, "", path("x"), true, true, error));
  EXPECT_EQ(readFile(path("x/a.txt")), "alpha");

  ASSERT_TRUE(setup::SevenZipDelete(archive, "", error, {"sub\\*"}));
  ASSERT_TRUE(setup::SevenZipList(archive, "", error, names));
  EXPECT_EQ(names, QStringList{"a.txt"});

  // A stop from the progress call-back ends the call with its error.
  EXPECT_FALSE(setup::SevenZipExtract(archive, "", path("y"), true, true, error, {},
                                      [](const QString&, qint64, qint64) { return false; }));
  EXPECT_EQ(error, setup::FormatArchiveError(kel::kStopped));
  EXPECT_FALSE(setup::SevenZipList(path("none.7zip"), "", error, names));
  EXPECT_EQ(error, "#1");
}

TEST_F(Archives, RefusesEntriesThatLeaveTheTargetFolder) {
  const struct {
    const char* what;
    std::initializer_list<Entry> entries;
    int error;
  } rows[] = {
      {"dot-dot", {{"ok.txt", "fine"}, {"../evil.txt", "out"}}, kel::kUnsafeName},
      {"absolute", {{"ok.txt", "fine"}, {"/tmp/evil.txt", "out"}}, kel::kUnsafeName},
      {"link", {{"ok.txt", "fine"}, {"up", "", "/tmp"}}, kel::kLinkEntry},
  };
  for (const auto& row : rows) {
    const QString archive = path(QString("bad-%1.tar").arg(row.what));
    writeTar(archive, row.entries);
    QString error;
    EXPECT_FALSE(setup::SevenZipExtract(archive, "", path("t/in"), true, true, error)) << row.what;
    EXPECT_EQ(error, setup::FormatArchiveError(row.error)) << row.what;
    EXPECT_FALSE(QFileInfo::exists(path("t/in/ok.txt"))) << row.what;  // nothing written
    EXPECT_FALSE(QFileInfo::exists(path("t/evil.txt"))) << row.what;
  }
  // A folder of the target that is a link out of it is not written through.
  QDir().mkpath(path("t/in"));
  QDir().mkpath(path("elsewhere"));
  QFile::link(path("elsewhere"), path("t/in/sub"));
  writeTar(path("through.tar"), {{"sub/x.txt", "out"}});
  QString error;
  EXPECT_FALSE(setup::SevenZipExtract(path("through.tar"), "", path("t/in"), true, true, error));
  EXPECT_FALSE(QFileInfo::exists(path("elsewhere/x.txt")));
}

// An entry whose size lies is refused before anything is written, and a
// failed extraction leaves nothing of itself behind.
TEST_F(Archives, AnEntryWhoseSizeLiesLeavesNothingBehind) {
  const quint32 sizes[] = {50, 2};
  for (const quint32 declared : sizes) {
    writeFile(path("lie.zip"), storedZip({{"ok.txt", "fine", 4}, {"big.txt", "short", declared}}));
    QString error;
    EXPECT_FALSE(setup::SevenZipExtract(path("lie.zip"), "", path("z/new"), true, true, error))
        << declared;
    EXPECT_FALSE(QFileInfo::exists(path("z"))) << declared;
  }
  writeFile(path("true.zip"), storedZip({{"ok.txt", "fine", 4}, {"big.txt", "short", 5}}));
  QString error;
  ASSERT_TRUE(setup::SevenZipExtract(path("true.zip"), "", path("z/new"), true, true, error))
      << error.toStdString();
  EXPECT_EQ(QDir(path("z/new")).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"big.txt", "ok.txt"}));
}

// An archive holding a link is never written anew: its link would become an
// empty file.
TEST_F(Archives, AnArchiveWithLinksIsNotRewritten) {
  archive* a = archive_write_new();
  archive_write_set_format_pax_restricted(a);
  ASSERT_EQ(archive_write_open_filename(a, QFile::encodeName(path("linked.tar")).constData()),
            ARCHIVE_OK);
  archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, "a.txt");
  archive_entry_set_filetype(e, AE_IFREG);
  archive_entry_set_perm(e, 0644);
  archive_entry_set_size(e, 5);
  archive_write_header(a, e);
  archive_write_data(a, "hello", 5);
  archive_entry_clear(e);
  archive_entry_set_pathname(e, "b.txt");
  archive_entry_set_filetype(e, AE_IFREG);
  archive_entry_set_perm(e, 0644);
  archive_entry_set_hardlink(e, "a.txt");
  archive_write_header(a, e);
  archive_entry_free(e);
  archive_write_close(a);
  archive_write_free(a);
  const QByteArray before = readFile(path("linked.tar"));
  QString error;
  EXPECT_FALSE(setup::SevenZipDelete(path("linked.tar"), "", error, {"a.txt"}));
  EXPECT_EQ(error, setup::FormatArchiveError(kel::kLinkEntry));
  EXPECT_EQ(readFile(path("linked.tar")), before);
  EXPECT_FALSE(setup::SevenZipExtract(path("linked.tar"), "", path("h"), true, true, error));
  EXPECT_FALSE(QFileInfo::exists(path("h")));
}

TEST_F(Archives, ScriptCommandsReportSuccessOrTheError) {
  const auto r = setup::testkit::runScript(QStringLiteral(R"(Set Variable | D | %1
Compress 7Zip Archive | $D$\data.7zip | $D$\src | $D$\src\a.txt\|$D$\src\sub | *.bin | 3 | | FALSE | FALSE | TRUE | MADE
List 7Zip Archive | $D$\data.7zip | | LISTED
Test 7Zip Archive | $D$\data.7zip | | TESTED
Extract 7Zip Archive | $D$\data.7zip | $D$\unpacked | $UNPACKED$ | | TRUE | TRUE
Delete 7Zip Archive | $D$\data.7zip | | sub\b.txt | DELETED
List 7Zip Archive | $D$\data.7zip | | AFTER
List 7Zip Archive | $D$\missing.7zip | | MISSING
Extract 7Zip Archive | $D$\missing.7zip | $D$\unpacked | NOTHING | | TRUE | TRUE
)")
                                               .arg(setup::windowsForm(dir_.path())));
  EXPECT_TRUE(r->errors.isEmpty()) << r->errors.join('\n').toStdString();
  EXPECT_EQ(r->var("MADE"), "SUCCESS");
  EXPECT_EQ(r->var("LISTED"), "a.txt|sub/b.txt");
  EXPECT_EQ(r->var("TESTED"), "SUCCESS");
  EXPECT_EQ(r->var("UNPACKED"), "SUCCESS");
  EXPECT_EQ(readFile(path("unpacked/sub/b.txt")), "beta");
  EXPECT_EQ(r->var("DELETED"), "SUCCESS");
  EXPECT_EQ(r->var("AFTER"), "a.txt");
  EXPECT_EQ(r->var("MISSING"), "#ERROR\\#1");
  EXPECT_EQ(r->var("NOTHING"), "#1");
  EXPECT_EQ(setup::script::ArchiveMethodCode(4, 0), 130);
  EXPECT_EQ(setup::script::ArchiveMethodCode(9, 130), 130);
}

}  // namespace archive_commands_test
