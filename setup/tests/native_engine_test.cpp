// The setup's own installer run from scripts: what it places, edits and
// writes is logged first and taken back exactly, newest first, by a rollback
// or a removal; the user's own files survive both; and the file, folder,
// registry and process commands keep to what they were given.
#include "setup/actions/native_engine.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>

#include "setup/actions/desktop_entry.h"
#include "setup/actions/native_log.h"
#include "setup/core/language.h"
#include "setup/tests/script_kit.h"

namespace native_engine_test {

using setup::windowsForm;
using setup::testkit::readFile;
using setup::testkit::writeFile;

// Every file and folder below a folder with its bytes: what a byte-compare sees.
QStringList tree(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info(path);
    out << QDir(folder).relativeFilePath(path) + " = " +
               (info.isSymLink() ? "link " + info.symLinkTarget()
                : info.isDir()   ? QString("folder")
                                 : QString::fromUtf8(readFile(path)));
  }
  out.sort();
  return out;
}

class Native : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    qputenv("XDG_CONFIG_HOME", (root_ + "/config").toUtf8());
    qputenv("MARLOWICK_SETUP_ETC", (root_ + "/etc").toUtf8());
    qputenv("XDG_DATA_HOME", (root_ + "/share").toUtf8());
    writeFile(media("prog"), "#!/bin/sh\nexit 0\n");
    writeFile(media("pic.bmp"), "BM picture");
    writeFile(media("launcher"), "the suite's launcher");
  }
  void TearDown() override {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("MARLOWICK_SETUP_ETC");
    qunsetenv("XDG_DATA_HOME");
  }
  QString media(const QString& name) const { return root_ + "/data/OFFLINE/11/G1/" + name; }
  QString win(const QString& relative) const { return windowsForm(root_ + '/' + relative); }

  std::unique_ptr<setup::testkit::ScriptRun> run(const QString& body,
                                                 const QStringList& arguments = {"/s"},
                                                 const setup::testkit::AskUser& ask = {}) {
    const QString source = QString(R"(@files 11 G1 *
Set Variable | TARGETDIR | %1
Set Variable | NATIVE_ENGINE | TRUE
)")
                               .arg(win("Suite")) +
                           body;
    const QStringList files = {"prog", "pic.bmp", "launcher"};
    return setup::testkit::runPayload(
        setuppayload::compileSource(source, "test.kss", [files] { return files; }), arguments, ask,
        win("data/"), [this](setup::SetupState& s) {
          s.identityRoots = {win("roots/user/"), win("roots/machine/"), win("roots/common/")};
        });
  }
  // The folders a removal must leave as they were.
  QStringList machine() const {
    QStringList all;
    for (const char* part : {"Suite", "menu", "config", "share/mime", "share/applications"})
      for (const QString& line : tree(root_ + '/' + part)) all << QString(part) + '/' + line;
    return all;
  }

  QTemporaryDir dir_;
  QString root_;
};

const char kInstall[] = R"(@header 11
Install Files | | | $TARGETDIR$
Create Folder | $TARGETDIR$\made\deeper
Copy/Move Local Files | $TARGETDIR$ | *.bmp | $TARGETDIR$\copies | | TRUE | |FALSE
Edit INI File | $TARGETDIR$ | suite.ini | 0 | Paths | Data | C:\DATA
Edit INI File | $TARGETDIR$ | user.ini | 3 | List | Items | b
Set Environment | MARLOWICK_SUITE_TEST | $TARGETDIR$ | 0 | 2 | TRUE | FALSE
Write Registry | 0 | 1 | Software\Maker\Suite | Folder | $TARGETDIR$ | TRUE |
Create Shortcut | $TARGETDIR$\prog | Corvel | %1 | The suite | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)";

const char kRemove[] = R"(Apply Changes | progress | SUCCESS | FALSE | TRUE
)";

// A folder that held a user's own files: the install replaces one of them
// (keeping it), edits another; the removal takes back exactly what the
// install did, and the folders are byte for byte as before.
TEST_F(Native, RemovalLeavesEveryFolderAsItWasBefore) {
  writeFile(root_ + "/Suite/launcher", "the user's own launcher");
  writeFile(root_ + "/Suite/Tutor2.SS", "the user's own sheet");
  writeFile(root_ + "/Suite/user.ini", "[List]\nItems=a, c\n");
  QDir().mkpath(root_ + "/menu");
  QDir().mkpath(root_ + "/config");
  const auto before = machine();

  const auto installed =
      run("Set Variable | NATIVE_OVERWRITE | ALWAYS\n"
          "Set Variable | NATIVE_OVERWRITE_OLDER | TRUE\n" +
          QString(kInstall).arg(win("menu/Pellridge")));
  ASSERT_EQ(installed->var("SUCCESS"), "COMPLETE") << installed->var("LASTERROR").toStdString();
  EXPECT_EQ(readFile(root_ + "/Suite/launcher"), "the suite's launcher");
  EXPECT_EQ(readFile(root_ + "/Suite/copies/pic.bmp"), "BM picture");
  EXPECT_TRUE(QFileInfo(root_ + "/Suite/made/deeper").isDir());
  EXPECT_TRUE(readFile(root_ + "/Suite/user.ini").contains("Items=b, a, c"));
  EXPECT_TRUE(readFile(root_ + "/Suite/suite.ini").contains("Data=C:\\DATA"));
  EXPECT_EQ(readFile(root_ + "/config/environment.d/60-marlowick-setup.conf").split('\n').value(1),
            "MARLOWICK_SUITE_TEST=" + win("Suite").toUtf8());
  EXPECT_TRUE(QFileInfo(root_ + "/menu/Pellridge/Corvel.desktop").isFile());
  const auto read = run("Read Registry | FOLDER | 1 | Software\\Maker\\Suite | Folder\n");
  EXPECT_EQ(read->var("FOLDER"), win("Suite"));

  const auto removed = run(kRemove);
  ASSERT_EQ(removed->var("SUCCESS"), "COMPLETE") << removed->var("LASTERROR").toStdString();
  EXPECT_EQ(machine(), before);
  const auto gone = run("Check Registry | FOLDER | 1 | Software\\Maker\\Suite | Folder\n");
  EXPECT_EQ(gone->var("FOLDER"), "NO$KEY");
}

// A failing step with the error answer "ABORT" ends the run, and everything
// it had done is taken back.
TEST_F(Native, AFailureHalfWayIsRolledBack) {
  writeFile(root_ + "/Suite/launcher", "the user's own launcher");
  QDir().mkpath(root_ + "/Suite/broken.ini");  // a folder where the INI file would go
  QDir().mkpath(root_ + "/menu");
  QDir().mkpath(root_ + "/config");
  const auto before = machine();
  const auto r = run(R"(Set Variable | NATIVE_ERROR | ABORT
@header 11
Install Files | | | $TARGETDIR$
Create Folder | $TARGETDIR$\made
Write Registry | 0 | 1 | Software\Maker\Suite | Folder | $TARGETDIR$ | TRUE |
Edit INI File | $TARGETDIR$ | broken.ini | 0 | Paths | Data | x
Set Variable | AFTER | ran
)");
  EXPECT_EQ(r->var("AFTER"), "");
  EXPECT_EQ(machine(), before);
  // Nor is anything of the registry store left: no start mark, no emptied hive or its lock.
  EXPECT_EQ(tree(root_ + "/roots"), QStringList{});
  EXPECT_EQ(run("Check Registry | V | 1 | Software\\Maker\\Suite | Folder\n")->var("V"), "NO$KEY");
}

// A cancel during a native run with ABORTONERROR ends the script, and what
// the run had done is taken back.
TEST_F(Native, ACancelledRunIsRolledBack) {
  writeFile(root_ + "/Suite/launcher", "the user's own launcher");
  QDir().mkpath(root_ + "/menu");
  QDir().mkpath(root_ + "/config");
  const auto before = machine();
  const auto r = run(R"(Set Variable | ABORTONERROR | TRUE
@header 11
Install Files | | | $TARGETDIR$
Create Folder | $TARGETDIR$\made
Set Variable | ZORB_IsCancelled | TRUE
Create Folder | $TARGETDIR$\later
Set Variable | AFTER | ran
)",
                     {}, [](const QString&, const QString&, quint32) { return 6; });
  EXPECT_EQ(r->var("AFTER"), "");
  EXPECT_EQ(machine(), before);
}

// A file the user changed after the install is kept at removal and named.
TEST_F(Native, AFileChangedSinceTheInstallIsKept) {
  ASSERT_EQ(run(QString(kInstall).arg(win("menu")))->var("SUCCESS"), "COMPLETE");
  writeFile(root_ + "/Suite/pic.bmp", "the student's drawing");
  const auto removed = run(kRemove);
  EXPECT_EQ(removed->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "the student's drawing");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/prog"));
}

// The overwrite question in a wizard run: No keeps the user's file and the
// install goes on.
TEST_F(Native, TheUserIsAskedBeforeTheirFileIsReplaced) {
  writeFile(root_ + "/Suite/launcher", "the user's own launcher");
  QFile old(root_ + "/Suite/launcher");
  ASSERT_TRUE(old.open(QIODevice::ReadWrite));
  ASSERT_TRUE(
      old.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
  old.close();
  QStringList asked;
  const auto r = run("@header 11\nInstall Files | | | $TARGETDIR$\n", {},
                     [&](const QString& text, const QString&, quint32) {
                       asked << text;
                       return 7;  // No
                     });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains("launcher"));
  EXPECT_EQ(readFile(root_ + "/Suite/launcher"), "the user's own launcher");
  EXPECT_EQ(readFile(root_ + "/Suite/prog"), "#!/bin/sh\nexit 0\n");
}

// With DELAYUNTIL_APPLYCHANGES nothing changes until "Apply Changes".
TEST_F(Native, DelayedCommandsWaitForApplyChanges) {
  const auto r = run(R"(Set Variable | DELAYUNTIL_APPLYCHANGES | TRUE
Create Folder | $TARGETDIR$\later
Does File/Folder Exist | BEFORE | $TARGETDIR$\later
Apply Changes | progress | SUCCESS | TRUE | FALSE
Does File/Folder Exist | AFTER | $TARGETDIR$\later
)");
  EXPECT_EQ(r->var("BEFORE"), "FALSE");
  EXPECT_EQ(r->var("AFTER"), "TRUE");
  EXPECT_EQ(r->var("SUCCESS"), "COMPLETE");
}

// A damaged log is refused with a message, kept aside, and nothing is done.
TEST_F(Native, ADamagedLogIsRefusedAndKept) {
  ASSERT_EQ(run(QString(kInstall).arg(win("menu")))->var("SUCCESS"), "COMPLETE");
  QString prefix;
  QDirIterator it(root_ + "/roots", {"*.native.weight.log"}, QDir::Files,
                  QDirIterator::Subdirectories);
  ASSERT_TRUE(it.hasNext());
  prefix = it.next().chopped(QString(".native.weight.log").size());
  writeFile(prefix + ".native.weight.log", "1024\r\nnot a number\r\n");
  const auto before = machine();
  const auto r = run(kRemove, {});
  EXPECT_EQ(r->var("SUCCESS"), "ERROR");
  ASSERT_FALSE(r->errors.isEmpty());
  EXPECT_TRUE(r->errors[0].contains("damaged")) << r->errors[0].toStdString();
  EXPECT_EQ(machine(), before);
  EXPECT_TRUE(QFileInfo::exists(prefix + ".native.weight.log.damaged"));
  EXPECT_FALSE(QFileInfo::exists(prefix + ".native.weight.log"));
}

TEST(NativeLog, CommaTextsRoundTrip) {
  const QStringList cases[] = {{"plain"},
                               {"a b", "c,d", "say \"hi\"", ""},
                               {"-2147483647|", "Software\\Maker", "Folder", "K1", "K2"},
                               {}};
  for (const QStringList& items : cases)
    EXPECT_EQ(setup::ParseCommaText(setup::CommaText(items)), items)
        << setup::CommaText(items).toStdString();
}

// A record that a kill cut short is dropped and the files are cut back to the
// whole elements, so the next record lines up; anything else is damage.
TEST(NativeLog, AKilledRecordIsDroppedAndDamageIsRefused) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("p");
  setup::NativeLog log(prefix);
  ASSERT_TRUE(log.record("Create File", {"C:\\a", "digest"}, "Win32"));
  ASSERT_TRUE(log.record("Create Folder", {"C:\\b\\c", "C:\\b"}, "x64"));
  // A third record cut after its first two lines, the second one half written.
  QFile e(prefix + ".native.elements.log");
  ASSERT_TRUE(e.open(QIODevice::Append));
  e.write("Delete File\r\n");
  e.close();
  QFile d(prefix + ".native.data.log");
  ASSERT_TRUE(d.open(QIODevice::Append));
  d.write("C:\\hal");
  d.close();
  auto read = log.read();
  ASSERT_EQ(read.kind, setup::NativeLog::Read::Whole);
  ASSERT_EQ(read.elements.size(), 2u);
  EXPECT_EQ(read.elements[1].action, "Delete Folder");
  EXPECT_EQ(read.elements[1].weight, 2048);
  EXPECT_EQ(read.elements[1].bitness, "x64");
  ASSERT_TRUE(log.record("Edit INI File", {"C:\\s.ini", "S", "K", ""}, "Win32"));
  read = log.read();
  ASSERT_EQ(read.elements.size(), 3u);
  EXPECT_EQ(read.elements[2].data, (QStringList{"C:\\s.ini", "S", "K", ""}));

  const std::pair<const char*, QByteArray> damage[] = {
      {".native.weight.log", "1024\r\n2048\r\nten\r\n"},
      {".native.bitness.log", "Win32\r\nx64\r\nWin128\r\n"},
      {".native.elements.log", "Delete File\r\n"},  // shorter than the files after it
  };
  for (const auto& [suffix, bytes] : damage) {
    setup::NativeLog fresh(dir.filePath(QString("d") + suffix));
    ASSERT_TRUE(fresh.record("Create File", {"C:\\a"}, "Win32"));
    ASSERT_TRUE(fresh.record("Create File", {"C:\\b"}, "Win32"));
    ASSERT_TRUE(fresh.record("Create File", {"C:\\c"}, "Win32"));
    writeFile(fresh.prefix() + suffix, bytes);
    // Nothing is added to a damaged log; it is moved aside whole.
    EXPECT_FALSE(fresh.record("Create File", {"C:\\d"}, "Win32")) << suffix;
    EXPECT_TRUE(QFileInfo::exists(fresh.prefix() + suffix + ".damaged")) << suffix;
    EXPECT_FALSE(fresh.present()) << suffix;
    EXPECT_EQ(fresh.read().kind, setup::NativeLog::Read::Missing) << suffix;
  }
}

}  // namespace native_engine_test

namespace native_engine_test {

// The root, the home folder and the system's folders (and every folder above
// one of them) are never emptied.
TEST(DeleteFilesRecursive, RefusesTheRootTheHomeAndTheSystemFolders) {
  for (const QString& folder :
       {QString("/"), QDir::homePath(), QString("/usr"), QString("/etc"), QString("/usr/share"),
        QString("/var/lib"), QString("/home"), QString("/usr/../etc")})
    EXPECT_FALSE(setup::MayDeleteRecursively(folder)) << folder.toStdString();
  QTemporaryDir dir;
  EXPECT_TRUE(setup::MayDeleteRecursively(dir.filePath("suite")));
}

// It deletes what matches below the folder, read-only files too, and the
// folders it empties; a link is removed as itself, never followed.
TEST_F(Native, DeleteFilesRecursiveStaysInItsFolder) {
  writeFile(root_ + "/outside/keep.dat", "not the setup's");
  writeFile(root_ + "/old/a.tmp", "1");
  writeFile(root_ + "/old/sub/b.tmp", "2");
  writeFile(root_ + "/old/sub/keep.txt", "3");
  QFile::setPermissions(root_ + "/old/a.tmp", QFileDevice::ReadOwner);
  ASSERT_TRUE(QFile::link(root_ + "/outside", root_ + "/old/sub/out"));
  QDir().mkpath(root_ + "/old/empty");
  ASSERT_TRUE(QFile::link(root_ + "/old", root_ + "/linked"));
  const auto refused = run(QString("Delete Files Recursive | %1\\*.*\n").arg(win("linked")));
  EXPECT_TRUE(refused->var("LASTERROR").contains("is not emptied"));
  EXPECT_EQ(readFile(root_ + "/old/a.tmp"), "1");

  run(QString("Delete Files Recursive | %1\\*.tmp\n").arg(win("old")));
  EXPECT_EQ(tree(root_ + "/old"), (QStringList{"sub = folder", "sub/keep.txt = 3",
                                               "sub/out = link " + root_ + "/outside"}));
  EXPECT_EQ(readFile(root_ + "/outside/keep.dat"), "not the setup's");
  run(QString("Delete Files Recursive | %1\\*.*\n").arg(win("old")));
  EXPECT_TRUE(QDir(root_ + "/old").isEmpty());
  EXPECT_EQ(readFile(root_ + "/outside/keep.dat"), "not the setup's");
}

// A folder below that is another file system's mount is left whole. Making
// the mount needs the right to mount; without it the test says so and skips.
TEST_F(Native, DeleteFilesRecursiveDoesNotCrossAMount) {
  writeFile(root_ + "/old/a.tmp", "1");
  QDir().mkpath(root_ + "/old/mounted");
  const QByteArray point = QFile::encodeName(root_ + "/old/mounted");
  if (::mount("none", point.constData(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "no right to mount a tmpfs here: " << std::strerror(errno);
  struct Unmount {
    QByteArray point;
    ~Unmount() { ::umount2(point.constData(), MNT_DETACH); }
  } unmount{point};
  writeFile(root_ + "/old/mounted/other.tmp", "on another file system");
  run(QString("Delete Files Recursive | %1\\*.*\n").arg(win("old")));
  EXPECT_FALSE(QFileInfo::exists(root_ + "/old/a.tmp"));
  EXPECT_EQ(readFile(root_ + "/old/mounted/other.tmp"), "on another file system");
}

// "Delete Files" takes the matching files of one folder, read-only ones too;
// a link that matches goes, what it leads to stays.
TEST_F(Native, DeleteFilesTakesTheMatchingFilesOfOneFolder) {
  writeFile(root_ + "/outside/x.tmp", "not the setup's");
  writeFile(root_ + "/work/a.tmp", "1");
  writeFile(root_ + "/work/B.TMP", "2");
  writeFile(root_ + "/work/keep.txt", "3");
  writeFile(root_ + "/work/sub/c.tmp", "4");
  QFile::setPermissions(root_ + "/work/a.tmp", QFileDevice::ReadOwner);
  ASSERT_TRUE(QFile::link(root_ + "/outside/x.tmp", root_ + "/work/link.tmp"));
  run(QString("Delete Files | %1 | *.tmp | TRUE |\n").arg(win("work")));
  EXPECT_EQ(tree(root_ + "/work"), (QStringList{"keep.txt = 3", "sub = folder", "sub/c.tmp = 4"}));
  EXPECT_EQ(readFile(root_ + "/outside/x.tmp"), "not the setup's");
}

// Only the setup user's own processes of that program are ended: asked
// first, killed when they stay.
TEST_F(Native, TerminateProcessEndsOnlyTheUsersOwnProcesses) {
  const QString name = QString("mw-sleeper-%1").arg(::getpid());
  const QString program = "/tmp/" + name;
  QFile::remove(program);
  ASSERT_TRUE(QFile::copy("/bin/sleep", program));
  QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOther |
                                     QFileDevice::ReadOther | QFileDevice::ExeOwner);
  QProcess own1, own2;
  own1.start(program, {"30"});
  own2.start(program, {"30"});
  ASSERT_TRUE(own1.waitForStarted() && own2.waitForStarted());
  auto r = run(QString("Terminate Process | %1.exe | ENDED\n").arg(name));
  EXPECT_EQ(r->var("ENDED"), "TRUE");
  EXPECT_TRUE(own1.waitForFinished(5000));
  EXPECT_TRUE(own2.waitForFinished(5000));
  if (::geteuid() == 0 && QFileInfo::exists("/usr/bin/setpriv")) {
    QProcess other;
    other.start("/usr/bin/setpriv",
                {"--reuid=65534", "--regid=65534", "--clear-groups", program, "30"});
    ASSERT_TRUE(other.waitForStarted());
    QThread::msleep(200);
    // Root's own processes are the only ones root ends here too.
    r = run(QString("Terminate Process | %1 | ENDED\n").arg(name));
    EXPECT_EQ(r->var("ENDED"), "FALSE");
    EXPECT_EQ(other.state(), QProcess::Running);
    other.kill();
    other.waitForFinished(5000);
  }
  EXPECT_EQ(run("Terminate Process | no-such-program-here | ENDED\n")->var("ENDED"), "TRUE");
  QFile::remove(program);
}

}  // namespace native_engine_test

namespace native_engine_test {

// The registry commands on the store: typed values read back, the markers
// of what is missing, listings, and deletes that act at once.
TEST_F(Native, RegistryCommandsReadWhatWasWritten) {
  const auto r = run(R"(Write Registry | 0 | 1 | Software\Maker\Suite | Folder | C:\Suite | TRUE |
Write Registry | 0 | 1 | Software\Maker\Suite | Count | 42 | | TRUE
Write Registry | 0 | 1 | Software\Maker\Suite | Bytes | 00AB10 | | BINARY
Write Registry | 0 | 1 | Software\Maker\Suite | List | a | | APPEND
Write Registry | 0 | 1 | Software\Maker\Suite | List | b | | APPEND
Write Registry | 0 | 1 | Software\Maker\Suite\Sub | | x | TRUE |
Check Registry | FOLDER | 1 | Software\Maker\Suite | Folder
Check Registry | COUNT | 1 | Software\Maker\Suite | Count
Check Registry | BYTES | 1 | Software\Maker\Suite | Bytes
Check Registry | LIST | 1 | Software\Maker\Suite | List
Check Registry | NOVALUE | 1 | Software\Maker\Suite | Missing
Check Registry | NOKEY | 1 | Software\Maker\Nothing | Folder
Read Registry | READNOKEY | 1 | Software\Maker\Nothing | Folder
Check Registry | REMOTE\|far-away | 1 | Software\Maker\Suite | Folder
Find All Registry | VALUES | 1 | Software\Maker\Suite | FALSE
Find All Registry | KEYS | 1 | Software\Maker\Suite | TRUE
Find All Registry | DEFAULT | 1 | Software\Maker\Suite\Sub | FALSE
Delete Registry | 1 | Software\Maker\Suite | Count | FALSE
Check Registry | DELETED | 1 | Software\Maker\Suite | Count
Delete Registry | 1 | Software\Maker | | TRUE
Check Registry | GONE | 1 | Software\Maker\Suite | Folder
Check Registry | MARK | 0 | Applications\setup.exe | IsHostApp
)");
  const std::pair<const char*, const char*> expected[] = {
      {"FOLDER", "C:\\Suite"},
      {"COUNT", "42"},
      {"BYTES", "00AB10"},
      {"LIST", "a$NEWLINE$b"},
      {"NOVALUE", "NO$VALUE"},
      {"NOKEY", "NO$KEY"},
      {"READNOKEY", ""},
      {"REMOTE", "C:\\Suite"},
      {"VALUES", "Folder$NEWLINE$Count$NEWLINE$Bytes$NEWLINE$List"},
      {"KEYS", "Sub"},
      {"DEFAULT", "(Default)"},
      {"DELETED", "NO$VALUE"},
      {"GONE", "NO$KEY"},
      {"MARK", ""}};  // the program's own start mark
  for (const auto& [name, value] : expected) EXPECT_EQ(r->var(name), value) << name;
}

// The restart commands never restart the machine: the person is told, and
// the resume commands leave a restart entry that the next start removes.
TEST_F(Native, RebootAndResumeLeavesAnEntryTheNextStartRemoves) {
  QStringList told;
  const auto r = run("Reboot and Login\nSet Variable | AFTER | ran\n", {},
                     [&](const QString& text, const QString&, quint32) {
                       told << text;
                       return 1;
                     });
  EXPECT_EQ(r->var("AFTER"), "");
  EXPECT_EQ(r->var("REBOOTCOMPUTER"), "TRUE");
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith("Please restart the computer"));
  const QString code = r->var("PRODUCTCODE").mid(1, 8);
  const QString entry = root_ + "/config/autostart/marlowick-setup-" + code + ".desktop";
  EXPECT_TRUE(readFile(entry).contains("Exec=")) << entry.toStdString();
  const auto later =
      run(R"(Check Registry | RUN | 2 | SOFTWARE\Microsoft\Windows\CurrentVersion\Run | )" + code +
          "\n");
  EXPECT_EQ(later->var("RUN"), "NO$VALUE");
  EXPECT_FALSE(QFileInfo::exists(entry));
}

// The overwrite question shows both files' dates as the locale writes them.
TEST_F(Native, OverwriteQuestionShowsTheLocalesDates) {
  writeFile(root_ + "/Suite/pic.bmp", "an older picture");
  const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6));
  {
    QFile f(root_ + "/Suite/pic.bmp");
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
  }
  QStringList asked;
  const auto r = run("@header 11\nInstall Files | | | $TARGETDIR$\nApply Changes | p | OK | TRUE | "
                     "FALSE\n",
                     {}, [&](const QString& text, const QString&, quint32) {
                       asked << text;
                       return 7;  // No
                     });
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains(setup::LocaleDateTimeText(old, QLocale::system())))
      << asked[0].toStdString();
  EXPECT_FALSE(asked[0].contains("2001-02-03")) << asked[0].toStdString();
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "an older picture");
}

// A program is started as the setup's own user only: the process's user,
// also where the environment does not name it.
TEST_F(Native, RunProgramAsStartsOnlyAsTheSetupsUser) {
  const passwd* me = ::getpwuid(::geteuid());
  ASSERT_NE(me, nullptr);
  const QByteArray user = qgetenv("USER");
  qunsetenv("USER");
  const auto r = run(QStringLiteral(R"(Run Program As | /bin/true | | | 0 | somebody-else | secret | | CODE | TRUE
Run Program As | /bin/true | | | 0 | $USERNAME$ | | | MINE | TRUE
Run Program As | /bin/true | | | 0 | %1 | | | NAMED | TRUE
)").arg(QString::fromLocal8Bit(me->pw_name)));
  if (!user.isNull()) qputenv("USER", user);
  EXPECT_EQ(r->var("CODE"), "-1");
  EXPECT_EQ(r->var("MINE"), "0");
  EXPECT_EQ(r->var("NAMED"), "0");
}

}  // namespace native_engine_test

namespace native_engine_test {

// The fields of "Install Files" that the native engine honours: read-only,
// only when missing, never uninstall, shared (counted), stop on failure.
TEST_F(Native, InstallFilesHonoursItsFields) {
  writeFile(root_ + "/Suite/pic.bmp", "already there");
  auto line = [](const char* fields) {
    return QString(
               "@header 11\nInstall Files | | | $TARGETDIR$%1\nApply Changes | p | OK | TRUE | "
               "FALSE\n")
        .arg(fields);
  };
  // Read-only; only where the file is missing.
  ASSERT_EQ(run(line(" | TRUE | | | | | | | | TRUE"))->var("OK"), "COMPLETE");
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "already there");
  EXPECT_FALSE(QFileInfo(root_ + "/Suite/prog").permissions() & QFileDevice::WriteOwner);
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/prog"));
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "already there");

  // Never uninstalled.
  ASSERT_EQ(run(line(" | | | | | | | | TRUE | TRUE"))->var("OK"), "COMPLETE");
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(QFileInfo::exists(root_ + "/Suite/prog"));
  QFile::remove(root_ + "/Suite/prog");
  QFile::remove(root_ + "/Suite/launcher");

  // Shared: counted in the machine's hive; the removal lowers the count and
  // leaves the file while others still count it.
  const QString key = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDlls";
  const QString counted =
      "Write Registry | 10 | 2 | " + key + " | " + win("Suite/prog") + " | 3 | | TRUE\n";
  ASSERT_EQ(run(counted + line(" | | | | | | | TRUE"))->var("OK"), "COMPLETE");
  auto count = [&] {
    return run("Check Registry | N | 2 | " + key + " | " + win("Suite/prog") + "\n")->var("N");
  };
  EXPECT_EQ(count(), "4");
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(count(), "3");
  EXPECT_TRUE(QFileInfo::exists(root_ + "/Suite/prog"));
}

// Stop on failure: a file that cannot be placed ends the line, whose later
// files are not placed; without it the line goes on past the failure.
TEST_F(Native, InstallFilesStopsOnAFailureWhenAsked) {
  QDir().mkpath(root_ + "/Suite/prog");  // a folder where a file would go
  const auto r =
      run("Set Variable | NATIVE_ERROR | IGNORE\n@header 11\n"
          "Install Files | | | $TARGETDIR$ | | | | TRUE\nSet Variable | AFTER | ran\n");
  EXPECT_EQ(r->var("AFTER"), "ran");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/pic.bmp"));
  const auto goesOn =
      run("Set Variable | NATIVE_ERROR | IGNORE\n@header 11\n"
          "Install Files | | | $TARGETDIR$\nSet Variable | AFTER | ran\n");
  EXPECT_EQ(goesOn->var("AFTER"), "ran");
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "BM picture");
}

}  // namespace native_engine_test

namespace native_engine_test {

// A file type is the desktop's MIME type of its extensions with a desktop
// entry that opens them, and its keys in the classes hive; the removal takes
// all of them back.
TEST_F(Native, AFileTypeIsAssociatedOnTheDesktopAndTakenBack) {
  QDir().mkpath(root_ + "/share");
  const auto before = machine();
  const auto r =
      run(R"(Create File Type | Corvel.Sheet | $TARGETDIR$\prog | Corvel sheet | | | ss,.sht | open
Apply Changes | p | OK | TRUE | FALSE
Read Registry | EXT | 0 | .sht |
Read Registry | OPEN | 0 | Corvel.Sheet\Shell\open\Command |
)");
  ASSERT_EQ(r->var("OK"), "COMPLETE");
  EXPECT_EQ(r->var("EXT"), "Corvel.Sheet");
  EXPECT_EQ(r->var("OPEN"), "\"" + win("Suite/prog") + "\" ");
  const QByteArray xml = readFile(root_ + "/share/mime/packages/marlowick-corvel.sheet.xml");
  EXPECT_TRUE(xml.contains("<mime-type type=\"application/x-marlowick-corvel.sheet\">"))
      << xml.constData();
  EXPECT_TRUE(xml.contains("<glob pattern=\"*.ss\"/>"));
  EXPECT_TRUE(xml.contains("<glob pattern=\"*.sht\"/>"));
  const QByteArray entry = readFile(root_ + "/share/applications/marlowick-corvel.sheet.desktop");
  EXPECT_TRUE(entry.contains("Exec=\"" + (root_ + "/Suite/prog").toUtf8() + "\" %f\n"))
      << entry.constData();
  EXPECT_TRUE(entry.contains("MimeType=application/x-marlowick-corvel.sheet;\n"));
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(machine(), before);
  EXPECT_EQ(run("Check Registry | EXT | 0 | .sht |\n")->var("EXT"), "NO$KEY");
}

// A shortcut into the programs menu is the same desktop entry the suite's own
// installer writes: an entry of the menu's category, the submenu's files and
// the icon at the theme's sizes; the removal takes all of it back.
TEST_F(Native, AShortcutInTheMenuGetsItsCategoryAndIcon) {
  QDir().mkpath(root_ + "/share");
  QDir().mkpath(root_ + "/config");
  QImage picture(64, 64, QImage::Format_ARGB32);
  picture.fill(QColor(0, 0, 128));
  ASSERT_TRUE(picture.save(root_ + "/corvel.png"));
  const auto placed = [this] {
    return machine() + tree(root_ + "/share/icons") + tree(root_ + "/share/desktop-directories");
  };
  const auto before = placed();
  const auto r = run(QString(R"(@header 11
Install Files | | | $TARGETDIR$
Create Shortcut | $TARGETDIR$\prog | Corvel | %1 | The suite | | $TARGETDIR$ | %2
Apply Changes | p | OK | TRUE | FALSE
)")
                         .arg(win("share/applications/Pellridge"), win("corvel.png")));
  ASSERT_EQ(r->var("OK"), "COMPLETE") << r->var("LASTERROR").toStdString();
  const QByteArray entry = readFile(root_ + "/share/applications/pellridge-corvel.desktop");
  EXPECT_TRUE(entry.contains("\nCategories=Education;X-pellridge;\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("\nIcon=pellridge-corvel\n")) << entry.constData();
  EXPECT_TRUE(entry.contains("Exec=\"" + (root_ + "/Suite/prog").toUtf8() + "\""))
      << entry.constData();
  EXPECT_TRUE(readFile(root_ + "/config/menus/applications-merged/pellridge.menu")
                  .contains("<Category>X-pellridge</Category>"));
  EXPECT_TRUE(QFileInfo(root_ + "/share/desktop-directories/pellridge.directory").isFile());
  for (const int size : setup::kIconSizes)
    EXPECT_TRUE(
        QImage(root_ + QString("/share/icons/hicolor/%1x%1/apps/pellridge-corvel.png").arg(size))
            .size() == QSize(size, size))
        << size;
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(placed(), before);
}

}  // namespace native_engine_test

namespace native_engine_test {

// "Set Environment": set, only when missing, joined in front or behind,
// replaced, removed; what was recorded is taken back, what was there stays.
TEST_F(Native, SetEnvironmentJoinsAndTakesBackOnlyItsOwnPart) {
  const QString file = root_ + "/config/environment.d/60-marlowick-setup.conf";
  auto lines = [&] {
    QStringList out;
    for (const QByteArray& l : readFile(file).split('\n'))
      if (!l.isEmpty() && !l.startsWith('#')) out << QString::fromUtf8(l);
    return out;
  };
  ASSERT_TRUE(run("Set Environment | MW_A | one | 0 | 2 | FALSE | FALSE\n"
                  "Set Environment | MW_B | kept | 0 | 2 | FALSE | FALSE\n")
                  ->var("LASTERROR")
                  .isEmpty());
  const auto r = run(R"(Set Environment | MW_A | :two | 0 | 1 | TRUE | FALSE
Set Environment | MW_A | zero: | 0 | 0 | TRUE | FALSE
Set Environment | MW_B | other | 1 | 2 | TRUE | FALSE
Set Environment | MW_C | new | 0 | 2 | TRUE | FALSE
Set Environment | 1BAD | x | 0 | 2 | TRUE | FALSE
Apply Changes | p | OK | TRUE | FALSE
)");
  EXPECT_EQ(lines(), (QStringList{"MW_B=kept", "MW_A=zero:one:two", "MW_C=new"}));
  ASSERT_EQ(run(kRemove)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(lines(), (QStringList{"MW_B=kept", "MW_A=one"}));
  run("Set Environment | MW_A | | 2 | 2 | FALSE | FALSE\n");
  EXPECT_EQ(lines(), QStringList{"MW_B=kept"});
}

}  // namespace native_engine_test

namespace native_engine_test {

// A damaged registry store is refused with a message and kept aside.
TEST_F(Native, ADamagedRegistryStoreIsRefusedAndKept) {
  ASSERT_EQ(run("Write Registry | 0 | 1 | Software\\Maker | V | 1 | TRUE |\n"
                "Check Registry | V | 1 | Software\\Maker | V\n")
                ->var("V"),
            "1");
  const QString hive = root_ + "/roots/user/registry/HKEY_CURRENT_USER.reg";
  ASSERT_TRUE(QFileInfo::exists(hive));
  writeFile(hive, "marlowick registry 1\nK\tSoftware\n");  // cut short: no closing count
  // The first look at the store, at the start of the run, finds it damaged and
  // tells; the store then starts empty.
  const auto r = run("Check Registry | V | 1 | Software\\Maker | V\n", {});
  EXPECT_EQ(r->var("V"), "NO$KEY");
  ASSERT_EQ(r->errors.size(), 1);
  EXPECT_TRUE(r->errors[0].contains("damaged")) << r->errors[0].toStdString();
  EXPECT_EQ(readFile(hive + ".damaged"), "marlowick registry 1\nK\tSoftware\n");
}

}  // namespace native_engine_test
