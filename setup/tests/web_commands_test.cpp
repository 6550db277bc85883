// Web package blocks: their keys, downloads from a server on this machine
// (resume, ranges ignored, progress texts), and putting a block in place in
// the cache from a download or from an archive beside the setup, with the
// checks that keep unchecked downloads from being unpacked.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "setup/actions/seven_zip.h"
#include "setup/actions/web_block.h"
#include "setup/actions/web_download.h"
#include "setup/tests/local_web_server.h"
#include "setup/tests/script_kit.h"

namespace web_commands_test {

using namespace setup;

using setup::testkit::readFile;
using setup::testkit::writeFile;

// The scrambling that UnscrambleBlockKey takes back.
QString scramble(const QString& key) {
  // Each character becomes two hex digits, the low half first, so "s" (0x73) gives "37". This
  // needs characters below 0x100, whose upper half fits one digit.
  QString low;
  for (QChar c : key)
    low += QString::number(c.unicode() & 0xF, 16) + QString::number(c.unicode() >> 4, 16);
  // Each digit's character code is then XORed with its position and written as two hex digits:
  // "37" gives 0x33 ^ 0 = 33 and 0x37 ^ 1 = 36, so "s" ends as "3336".
  QString out;
  for (qsizetype i = 0; i < low.size(); ++i)
    out += QStringLiteral("%1").arg(low[i].unicode() ^ static_cast<char16_t>(i), 2, 16,
                                    QLatin1Char('0'));
  return out.toUpper();
}

TEST(WebBlock, KeysAreFoundAndUnscrambled) {
  EXPECT_EQ(UnscrambleBlockKey(scramble("s3cret Key")), "s3cret Key");
  EXPECT_EQ(UnscrambleBlockKey(""), "");
  EXPECT_THROW(UnscrambleBlockKey("zz"), std::invalid_argument);
  // The list alternates name and key, and names match in any letter case. "offline" is a name here
  // because it stands at position 2, while "BlockB" at position 5 is read as a key.
  const QStringList blocks{"BlockA", "K1", "offline", "K2", "K3", "BlockB"};
  EXPECT_EQ(FindWebBlockKey(blocks, "blocka"), "K1");
  EXPECT_EQ(FindWebBlockKey(blocks, "OFFLINE"), "K2");
  EXPECT_EQ(FindWebBlockKey(blocks, "BlockB"), "");  // names sit at even positions only
  EXPECT_EQ(FindWebBlockKey(blocks, "K1"), "");
}

TEST(WebDownload, TextsAndCredentials) {
  const struct {
    qint64 value;
    const char* text;
  } rows[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {100000, "100,000"}};
  for (const auto& row : rows) EXPECT_EQ(FormatThousands(row.value, 3), row.text);
  // With a total of 0 the size is unknown: the text leaves the percentage out and TransferPercent
  // stays at 1. With a known total the figure runs one ahead, 500 of 1000 giving 51, yet a
  // finished download reads 100.
  EXPECT_EQ(TransferText(1500, 0, "bytes received", "% complete"), "1,500 bytes received");
  EXPECT_EQ(TransferPercent(1500, 0), 1);
  EXPECT_EQ(TransferText(500, 1000, "bytes received", "% complete"),
            "500 bytes received, 51% complete");
  const struct {
    const char* url;
    const char* after;
    const char* user;
    const char* password;
  } urls[] = {
      {"https://ann:pw@host/x.7zip", "https://host/x.7zip", "ann", "pw"},
      {"HTTP://ann:pw@host/x", "HTTP://host/x", "ann", "pw"},
      {"https://host/x@y:z", "https://host/x@y:z", "", ""},
      {"ftp://ann:pw@host/x", "ftp://ann:pw@host/x", "", ""},
  };
  // Credentials are cut out for http and https only, and the scheme keeps its letter case. An "@"
  // in the path, as in "/x@y:z", does not count as the end of a user name and password.
  for (const auto& row : urls) {
    QString url = row.url, user, password;
    ExtractUrlCredentials(url, user, password);
    EXPECT_EQ(url, row.after);
    EXPECT_EQ(user, row.user);
    EXPECT_EQ(password, row.password);
  }
}

// The network classes want an application object, as the setup program has.
class Download : public setup::testkit::WithApplication {};

// The letters repeat every 26 bytes, so a piece joined at the wrong offset shows up as a mismatch
// unless the shift is a multiple of 26.
QByteArray body(int size) {
  QByteArray b;
  for (int i = 0; i < size; ++i) b.append(static_cast<char>('a' + i % 26));
  return b;
}

TEST_F(Download, ResumesAPartialFileFromItsLastTwoKilobytes) {
  testkit::LocalWebServer server;
  const QByteArray data = body(5000);
  server.put("/block.7zip", data);
  QTemporaryDir dir;
  const QString target = dir.filePath("block.7zip");
  DownloadRequest r;
  r.url = server.url("/block.7zip");
  r.target = target;
  QStringList texts;
  r.progress = [&texts](int, const QString& text) {
    texts << text;
    return true;
  };
  ASSERT_TRUE(DownloadUrl(r));
  EXPECT_EQ(readFile(target), data);
  EXPECT_EQ(texts.last(), "5,000 bytes received, 100% complete");

  // A resume drops the last 2048 bytes of the partial file and asks for them again: 2049 - 2048 =
  // 1, hence "bytes=1-". A partial file of 2048 bytes leaves nothing to keep, so no range is sent
  // for it.
  writeFile(target, data.left(2049));
  ASSERT_TRUE(DownloadUrl(r));
  EXPECT_EQ(readFile(target), data);
  writeFile(target, data.left(2048));
  ASSERT_TRUE(DownloadUrl(r));
  EXPECT_EQ(readFile(target), data);
  EXPECT_EQ(server.ranges(), QList<QByteArray>{"bytes=1-"});  // the second was fetched whole

  // A server that answers a range with the whole file still gives the file.
  server.honourRanges(false);
  // The resume point here is 4000 - 2048 = 1952. Adding the whole 5000-byte answer after those
  // kept bytes would give 6952, so the download has to start the file again.
  writeFile(target, data.left(4000));
  ASSERT_TRUE(DownloadUrl(r));
  EXPECT_EQ(readFile(target), data);

  r.url = server.url("/missing.7zip");
  EXPECT_FALSE(DownloadUrl(r));
  r.url = server.url("/block.7zip");
  r.progress = [](int, const QString&) { return false; };
  EXPECT_FALSE(DownloadUrl(r));  // stopped by the call-back
}

// A web package setup whose interpreter stays for the calls of a test.
class Blocks : public setup::testkit::WithApplication {
 protected:
  // The cache variable must point into the temporary folder before start() runs a script, or
  // blocks would land in the user's own cache. The finished archive is kept in memory and its file
  // removed, so each test decides whether it is found on the server, beside the setup or in both
  // places.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    oldCache_ = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir_.filePath("cache")));
    writeFile(dir_.filePath("make/blockA/lesson.txt"), "the lesson");
    writeFile(dir_.filePath("make/blockA/extra/notes.txt"), "notes");
    QString error;
    ASSERT_TRUE(SevenZipCreate(dir_.filePath("blockA.7zip"), dir_.filePath("make"), "", 6, 1, error,
                               {}, {dir_.filePath("make/blockA")}))
        << error.toStdString();
    archive_ = readFile(dir_.filePath("blockA.7zip"));
    QFile::remove(dir_.filePath("blockA.7zip"));
    digest_ =
        QString::fromLatin1(QCryptographicHash::hash(archive_, QCryptographicHash::Sha256).toHex());
    server_.put("/blockA.7zip", archive_);
  }
  void TearDown() override { qputenv("XDG_CACHE_HOME", oldCache_); }

  // Builds a fresh setup from a script and runs it to its end, so the block lines have taken
  // effect before a test calls EnsureWebPackageBlock. It can be called again within one test, and
  // host call-backs have to be set after it because the interpreter is new each time.
  void start(const QString& webLine, bool silent = true) {
    const QString source =
        QStringLiteral("@cachemode 2\n@mediafile blockA extra\\notes.txt docs\n") + webLine + u'\n';
    state_ = std::make_unique<SetupState>();
    state_->payload = setuppayload::compileSource(source, "web.kss");
    state_->commandLine =
        parseCommandLine(silent ? QStringList{"setup", "/s"} : QStringList{"setup"});
    state_->silent = silent;
    // Archives beside the setup are looked for in "media", which is not there until a test writes
    // a file into it.
    state_->exeFolder = windowsForm(dir_.filePath("media") + '/');
    state_->exeFile = state_->exeFolder + "setup.exe";
    state_->tempRoot = windowsForm(dir_.filePath("temp") + '/');
    QDir().mkpath(dir_.filePath("temp"));
    lines_ = std::make_unique<script::ScriptLines>(state_->payload);
    interpreter_ = std::make_unique<script::Interpreter>(*state_, *lines_);
    ASSERT_EQ(interpreter_->run(), script::ScriptEnd::Finished);
  }
  QString block(const QString& name) const {
    // The setup's cache, one folder for its revision (REVISIONCODE).
    return dir_.filePath(
               "cache/marlowick-setup/B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73/"
               "{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}/") +
           name;
  }

  QTemporaryDir dir_;
  QByteArray oldCache_;
  QByteArray archive_;
  QString digest_;
  testkit::LocalWebServer server_;
  // The interpreter is given references to the state and the lines, so it is declared last and is
  // destroyed first.
  std::unique_ptr<SetupState> state_;
  std::unique_ptr<script::ScriptLines> lines_;
  std::unique_ptr<script::Interpreter> interpreter_;
};

TEST_F(Blocks, ADownloadMatchingItsDigestIsUnpackedAndKept) {
  // The first address answers with nothing, so the block arrives only if the next one in the list
  // is tried. The digest is passed in upper case although toHex gives lower case, which shows that
  // letter case does not matter in the comparison.
  start(QStringLiteral("Web Package Block | blockA | %1 | %2")
            .arg(server_.url("/nothing-here.7zip") + "$NEWLINE$" + server_.url("/blockA.7zip"),
                 digest_.toUpper()));
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("blockA\\"));
  EXPECT_EQ(readFile(block("blockA/lesson.txt")), "the lesson");
  EXPECT_EQ(readFile(block("docs/notes.txt")), "notes");  // the media file placed
  EXPECT_TRUE(
      QFileInfo(block("blockA/{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}")).isFile());  // the marker
  EXPECT_FALSE(QFileInfo::exists(block("blockA.7zip")));  // the download has served
  const int requests = server_.requests();
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("blockA\\"));
  EXPECT_EQ(server_.requests(), requests);  // in place: not fetched again
  // Without its marker the folder no longer counts as a finished block, even though the unpacked
  // files are still there.
  QFile::remove(block("blockA/{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}"));
  writeFile(block("blockA/stale.txt"), "old");
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("blockA\\"));
  EXPECT_FALSE(QFileInfo::exists(block("blockA/stale.txt")));  // emptied and fetched again
  EXPECT_GT(server_.requests(), requests);
}

TEST_F(Blocks, UncheckedOrWrongDownloadsAreNotUnpacked) {
  const QString wrong = QString(64, u'0');
  // A missing digest has to fail just as a wrong one does; the wrong one has the 64 digits of a
  // SHA-256 value, so its length alone cannot give it away.
  for (const QString& digest : {QString(), wrong}) {
    start(QStringLiteral("Web Package Block | blockA | %1 | %2")
              .arg(server_.url("/blockA.7zip"), digest));
    // The message is compared as well as the type, so the exception is caught by hand; reaching
    // ADD_FAILURE means the call returned without throwing.
    try {
      interpreter_->EnsureWebPackageBlock("blockA\\");
      ADD_FAILURE() << "unpacked " << digest.toStdString();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Unable to download installation data from the web");
    }
    EXPECT_FALSE(QFileInfo::exists(block("blockA/lesson.txt")));
  }
  EXPECT_THROW(interpreter_->EnsureWebPackageBlock("..\\outside\\"), std::runtime_error);
}

TEST_F(Blocks, AnArchiveBesideTheSetupNeedsNoDownload) {
  writeFile(dir_.filePath("media/blockA.7zip"), archive_);
  // The numbered places are filled by number, not by order in the text: %2, the folder for the
  // copy, comes first and %1, the address, second. No digest is given, and the archive beside the
  // setup is unpacked all the same.
  start(QStringLiteral("Set Variable | COPYWEBLOCK | %2\nWeb Package Block | blockA | %1 |")
            .arg(server_.url("/blockA.7zip"), windowsForm(dir_.filePath("kept"))));
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("blockA\\"));
  EXPECT_EQ(readFile(block("blockA/lesson.txt")), "the lesson");
  EXPECT_EQ(server_.requests(), 0);
  EXPECT_EQ(readFile(dir_.filePath("media/blockA.7zip")), archive_);  // the media stay
  EXPECT_EQ(readFile(dir_.filePath("kept/blockA.7zip")), archive_);   // and a copy is kept
}

TEST_F(Blocks, AFailedUnpackingAsksAndADownloadReplacesARejectedCopy) {
  writeFile(dir_.filePath("media/blockA.7zip"), "not an archive");
  // The run is not silent here, so that the question about the failed unpacking reaches the host.
  start(QStringLiteral("Web Package Block | blockA | %1 | %2")
            .arg(server_.url("/blockA.7zip"), digest_),
        false);
  int asked = 0;
  interpreter_->host.askRetryExtraction = [&asked] {
    ++asked;
    return 1;  // download a fresh copy
  };
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("blockA\\"));
  // One question is enough: the fresh copy matches its digest and unpacks, so the call-back is not
  // asked again.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readFile(block("blockA/lesson.txt")), "the lesson");
  EXPECT_GT(server_.requests(), 0);
}

TEST_F(Blocks, TheOfflineBlockIsCopiedFromTheSetupsDataFolder) {
  writeFile(dir_.filePath("media/data/offline/11/G1/prog"), "program");
  writeFile(dir_.filePath("media/data/mergemod/merge.msm"), "merge");
  // The script has no block line at all, so the offline block is known without one. Its files keep
  // their path below "offline", while merge.msm lands at the top of the cache without its
  // "mergemod" folder.
  start(QStringLiteral("Comment"));
  ASSERT_TRUE(interpreter_->EnsureWebPackageBlock("OFFLINE\\"));
  EXPECT_EQ(readFile(block("offline/11/G1/prog")), "program");
  EXPECT_EQ(readFile(block("merge.msm")), "merge");
  EXPECT_EQ(server_.requests(), 0);
}

// A setup built not to keep its sources drops its downloaded blocks when the
// script ends, all but the offline block; by default they are kept.
TEST_F(Blocks, DownloadedBlocksGoAtTheEndUnlessTheSourcesAreKept) {
  for (const bool kept : {true, false}) {
    // The files go in before start() because blocks are dropped as the script ends, inside that
    // call. The pass that keeps them comes first, and the second writes them again before dropping
    // blockA.
    writeFile(block("blockA/file.txt"), "block A");
    writeFile(block("OFFLINE/11/G1/prog"), "program");
    start(kept ? QStringLiteral("Comment") : QStringLiteral("@constant CACHESOURCES=FALSE"));
    EXPECT_EQ(QFileInfo::exists(block("blockA")), kept);
    EXPECT_EQ(readFile(block("OFFLINE/11/G1/prog")), "program");
  }
}

}  // namespace web_commands_test
