// Installing and removing: file groups copied from the data folder, desktop
// entries for shortcuts, the installation record, and the refusals that keep
// every placed or removed file inside the installation folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "setup/actions/desktop_entry.h"
#include "setup/actions/file_copy.h"
#include "setup/actions/installation.h"
#include "setup/core/native_paths.h"
#include "setup/core/setup_log.h"
#include "setup/core/thread_progress.h"
#include "setup/core/variable_manager.h"
#include "setup/tests/script_kit.h"

namespace install_commands_test {

using setup::windowsForm;

using setup::testkit::readFile;
using setup::testkit::writeFile;

// Plays small setup scripts, and some of the functions beneath them, against a real temporary
// folder and checks what lands on disk, what a removal takes away and what SUCCESS and LASTERROR
// report. The fixture lays out two media files under data/OFFLINE/11/G1; run() compiles a script
// with a lister that names those files and plays it silently with that data folder as its source.
// Installing and removing are separate runs that share nothing but the disk, so a removal has to
// find what it needs in the target folder. The InstallPieces tests go without the fixture and call
// single functions directly.
class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Links are resolved once here, so expected paths built from root_ still match when the
    // temporary folder itself is reached through a link.
    root_ = QDir(dir_.path()).canonicalPath();
    writeFile(media("prog"), "#!/bin/sh\nexit 0\n");
    // A newly written file has no execute bit. It is added here so that the first test can tell
    // whether the installed copy kept it.
    QFile(media("prog")).setPermissions(QFile::permissions(media("prog")) | QFileDevice::ExeOwner);
    writeFile(media("pic.bmp"), "BM picture");
  }
  // The layout mirrors the "@files 11 G1" line of the scripts: header 11, group G1, then the file
  // name.
  QString media(const QString& name) const { return root_ + "/data/OFFLINE/11/G1/" + name; }
  // Scripts and setup functions get paths in Windows form, while the checks on disk use root_
  // directly, so each test exercises the translation between the two.
  QString win(const QString& relative) const { return windowsForm(root_ + '/' + relative); }

  // The lister returns the given names without looking at the disk; the patterns of the @files
  // line then choose among them. "/s" makes the run silent, and the empty third argument leaves it
  // without a message handler, so a test that wants to answer questions has to call runPayload
  // itself.
  std::unique_ptr<setup::testkit::ScriptRun> run(const QString& source,
                                                 const QStringList& files = {"prog", "pic.bmp"}) {
    return setup::testkit::runPayload(
        setuppayload::compileSource(source, "test.kss", [files] { return files; }), {"/s"}, {},
        win("data/"));
  }

  // Deletes the whole tree when the fixture is destroyed, so root_ is of use only within one test.
  QTemporaryDir dir_;
  QString root_;
};

TEST_F(Install, PlacesTheGroupsAndShortcutsAndRemovesThemAgain) {
  // Header 22 has no @files line, so its group is empty and "other" must not be made. The shortcut
  // asks for PROG.EXE although the file placed is prog; the Exec line checked below shows that the
  // installed name is found. EXPRVIEW.DLL is not among the two files, hence REGISTERED ends as
  // FALSE while SUCCESS stays COMPLETE.
  const QString setup = QStringLiteral(R"(@files 11 G1 *
Set Variable | TARGETDIR | %1
@header 11
Install Files | | | $TARGETDIR$
@header 22
Install Files | | | $TARGETDIR$\other
Write Registry | 0 | 2 | Software\Brendax\ZEPH | | 1 | TRUE
Create Shortcut | $TARGETDIR$\PROG.EXE | Corvel | %2 | The suite | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
Register Library | $TARGETDIR$\EXPRVIEW.DLL | TRUE | REGISTERED
)")
                            .arg(win("Suite Folder"), win("menu/Pellridge"));
  const auto r = run(setup);
  EXPECT_EQ(r->var("SUCCESS"), "COMPLETE") << r->var("LASTERROR").toStdString();
  EXPECT_EQ(r->var("REGISTERED"), "FALSE");
  EXPECT_EQ(readFile(root_ + "/Suite Folder/pic.bmp"), "BM picture");
  EXPECT_TRUE(QFileInfo(root_ + "/Suite Folder/prog").isExecutable());
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite Folder/other"));  // its group holds no files
  // The whole entry is compared, so an additional line would fail too. The shortcut's arguments
  // are empty, and nothing follows the quoted program on the Exec line.
  EXPECT_EQ(readFile(root_ + "/menu/Pellridge/Corvel.desktop"),
            "[Desktop Entry]\nType=Application\nName=Corvel\nComment=The suite\nExec=\"" +
                (root_ + "/Suite Folder/prog").toUtf8() +
                "\"\nPath=" + (root_ + "/Suite Folder").toUtf8() + "\nTerminal=false\n");
  // Written after the installation and under a name it never placed, so the removal has to leave
  // both this file and the folder around it.
  writeFile(root_ + "/Suite Folder/notes.txt", "the student's own");

  // The last two fields are swapped against the install script: TRUE | FALSE installs, FALSE |
  // TRUE removes. No @files line is given, so the names to delete cannot come from the script.
  const QString removal = QStringLiteral(R"(Set Variable | TARGETDIR | %1
Apply Changes | progress | SUCCESS | FALSE | TRUE
)")
                              .arg(win("Suite Folder"));
  const auto gone = run(removal);
  EXPECT_EQ(gone->var("SUCCESS"), "COMPLETE") << gone->var("LASTERROR").toStdString();
  EXPECT_EQ(QDir(root_ + "/Suite Folder").entryList(QDir::Files), QStringList{"notes.txt"});
  // The installation made both "menu" and "Pellridge" for the shortcut, so both go once the entry
  // is deleted.
  EXPECT_FALSE(QFileInfo::exists(root_ + "/menu"));

  // The folder still exists because of notes.txt, but the record went with the first removal. A
  // second one must therefore report an error and not count an empty job as COMPLETE.
  const auto again = run(removal);
  EXPECT_EQ(again->var("SUCCESS"), "ERROR");
  EXPECT_TRUE(again->var("LASTERROR").contains("holds no installation"))
      << again->var("LASTERROR").toStdString();
}

// The folders the installation made above its own (the maker's folder of
// "/opt/MAKER/PRODUCT") go with it once they are empty; a folder that was
// there before, or that holds a file of the user's, stays.
TEST_F(Install, TheFoldersMadeAboveTheInstallationGoWithIt) {
  // Stands before the first installation, so it must outlast both rounds even when it ends up
  // empty.
  QDir().mkpath(root_ + "/Before");
  // The order matters: the round without a user file leaves no Maker folder, so the second round
  // starts from the same state. The other way round, Maker would already be there with notes.txt
  // when the second installation begins.
  for (const bool userFile : {false, true}) {
    const QString folder = win("Before/Maker/Product");
    const auto r = run(QStringLiteral("@files 11 G1 *\nSet Variable | TARGETDIR | %1\n@header 11\n"
                                      "Install Files | | | $TARGETDIR$\n"
                                      "Apply Changes | progress | SUCCESS | TRUE | FALSE\n")
                           .arg(folder));
    ASSERT_EQ(r->var("SUCCESS"), "COMPLETE") << r->var("LASTERROR").toStdString();
    // Placed between installation and removal, one level above the installation folder, so Product
    // can go while Maker may not.
    if (userFile) writeFile(root_ + "/Before/Maker/notes.txt", "the user's own");
    const auto gone = run(QStringLiteral("Set Variable | TARGETDIR | %1\n"
                                         "Apply Changes | progress | SUCCESS | FALSE | TRUE\n")
                              .arg(folder));
    ASSERT_EQ(gone->var("SUCCESS"), "COMPLETE") << gone->var("LASTERROR").toStdString();
    EXPECT_FALSE(QFileInfo::exists(root_ + "/Before/Maker/Product")) << userFile;
    EXPECT_EQ(QFileInfo::exists(root_ + "/Before/Maker"), userFile);
    EXPECT_TRUE(QFileInfo(root_ + "/Before").isDir());
  }
}

// A folder that already holds a file of the user's under an installed name:
// a silent install replaces it and keeps it, the removal puts it back; in the
// wizard the user is asked and "No" leaves it.
TEST_F(Install, TheUsersOwnFilesAreNeverLost) {
  const QString install = QStringLiteral(R"(@files 11 G1 *
Set Variable | TARGETDIR | %1
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)")
                              .arg(win("Suite"));
  const QString removal = QStringLiteral(R"(Set Variable | TARGETDIR | %1
Apply Changes | progress | SUCCESS | FALSE | TRUE
)")
                              .arg(win("Suite"));
  // pic.bmp collides with an installed name, notes.txt does not; the two cover the file that is
  // replaced and the file that is never touched.
  writeFile(root_ + "/Suite/pic.bmp", "the student's own picture");
  writeFile(root_ + "/Suite/notes.txt", "the student's notes");
  ASSERT_EQ(run(install)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "BM picture");
  // This run finds the installed pic.bmp in place. If it took that for the user's file and kept
  // it, the original would be lost and the removal below would put back "BM picture".
  ASSERT_EQ(run(install)->var("SUCCESS"), "COMPLETE");  // a second install asks nothing again
  ASSERT_EQ(run(removal)->var("SUCCESS"), "COMPLETE");
  // Hidden entries are listed as well, so neither the installation record nor the kept copy of the
  // picture may remain under any name.
  EXPECT_EQ(
      QDir(root_ + "/Suite").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      (QStringList{"notes.txt", "pic.bmp"}));
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "the student's own picture");

  QStringList asked;
  // The same script without "/s", so the run may ask. The handler notes each question and answers
  // No to it.
  const auto wizard = setup::testkit::runPayload(
      setuppayload::compileSource(install, "test.kss",
                                  [] {
                                    return QStringList{"prog", "pic.bmp"};
                                  }),
      {},
      [&](const QString& text, const QString&, quint32) {
        asked << text;
        return 7;  // No
      },
      win("data/"));
  // Declining to replace a file is a choice and not a failure, so the run still completes and
  // places the rest.
  EXPECT_EQ(wizard->var("SUCCESS"), "COMPLETE");
  // One question exactly: the removal before took prog away, so pic.bmp is the one name that
  // collides. The assertion also guards the access to asked[0].
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains("pic.bmp"));
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "the student's own picture");
  // After a "No" the picture in the folder is the user's, although its name belongs to the file
  // group. The removal must take prog, which was placed, and pass over pic.bmp, which was not.
  ASSERT_EQ(run(removal)->var("SUCCESS"), "COMPLETE");
  EXPECT_EQ(readFile(root_ + "/Suite/pic.bmp"), "the student's own picture");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/prog"));
}

TEST_F(Install, RefusesToPlaceAFileOutsideTheInstallationFolder) {
  QDir().mkpath(root_ + "/outside");
  QDir().mkpath(root_ + "/Suite");
  ASSERT_TRUE(QFile::link(root_ + "/outside", root_ + "/Suite/escape"));
  // The first two targets begin with the installation folder's own path, so comparing the start of
  // the text would let them through; the link and the dot segments have to be resolved first.
  const struct {
    const char* what;
    QString target;
  } rows[] = {
      {"a link in the folder", "$TARGETDIR$\\escape"},
      {"dot segments", "$TARGETDIR$\\..\\outside"},
      {"another folder", win("outside")},
  };
  // All rows share one Suite folder, so each refused run must clean up fully or the next row's
  // listing shows its leftovers.
  for (const auto& row : rows) {
    // The first Install Files line is allowed and the second leads outside. That way the refusal
    // has something to take back, and the same file group serves both lines.
    const auto r = run(QStringLiteral(R"(@files 11 G1 *
Set Variable | TARGETDIR | %1
@header 11
Install Files | | | $TARGETDIR$
@header 11
Install Files | | | %2
Apply Changes | progress | SUCCESS | TRUE | FALSE
)")
                           .arg(win("Suite"), row.target));
    EXPECT_EQ(r->var("SUCCESS"), "ERROR") << row.what;
    EXPECT_TRUE(r->var("LASTERROR").contains("outside the installation folder")) << row.what;
    // The error text alone would not show that nothing was written before the refusal, so the
    // outside folder is checked as well.
    EXPECT_TRUE(QDir(root_ + "/outside").isEmpty()) << row.what;
    // What the run placed before the refusal is taken back.
    EXPECT_EQ(
        QDir(root_ + "/Suite").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
        QStringList{"escape"})
        << row.what;
  }
}

TEST_F(Install, ALineWithoutItsHeaderEndsTheScript) {
  // No @header line precedes the command. The run ends with a run-time error at once, and the
  // undefined AFTER proves that the next line was not reached.
  const auto r = run("Install Files | | | C:\\Suite\nSet Variable | AFTER | 1\n");
  EXPECT_EQ(r->end, setup::script::ScriptEnd::RuntimeError);
  EXPECT_FALSE(r->defined("AFTER"));
}

TEST_F(Install, RemovalLeavesAloneWhatTheRecordCannotOwn) {
  QDir().mkpath(root_ + "/Suite");
  QDir().mkpath(root_ + "/outside");
  writeFile(root_ + "/outside/keep.txt", "keep");
  writeFile(root_ + "/outside/keep.desktop", "keep");
  ASSERT_TRUE(QFile::link(root_ + "/outside", root_ + "/Suite/escape"));
  // Stands in for a file an earlier installation placed; the record written below lists it.
  writeFile(root_ + "/Suite/prog", "installed");
  // The record's name is derived from the payload. An empty script compiled under the same file
  // name as in run() gives the name the removal will look for.
  setup::ScriptPayload payload = setuppayload::compileSource("", "test.kss");
  // Each line is a kind, a tab and a path. After the one entry the folder owns come four that lead
  // outside it: by dot segments, through the link, by an absolute path, and a shortcut whose path
  // goes through "..".
  writeFile(root_ + "/Suite/" + setup::RecordName(payload),
            "file\tprog\nfile\t../outside/keep.txt\nfile\tescape/keep.txt\nfile\t" +
                (root_ + "/outside/keep.txt").toUtf8() + "\nshortcut\t" +
                (root_ + "/outside/../outside/keep.desktop").toUtf8() + "\n");
  const auto r = run("Set Variable | TARGETDIR | " + win("Suite") +
                     "\nApply Changes | progress | SUCCESS | FALSE | TRUE\n");
  // Entries that are refused turn the result into ERROR, yet they do not keep prog, the one valid
  // entry, from being removed.
  EXPECT_EQ(r->var("SUCCESS"), "ERROR");
  EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/prog"));
  EXPECT_EQ(readFile(root_ + "/outside/keep.txt"), "keep");
  EXPECT_EQ(readFile(root_ + "/outside/keep.desktop"), "keep");
}

// A copy keeps the source's permissions, and a link that stands where the
// copy goes is not written through: the file it leads to stays as it was.
TEST(InstallPieces, ACopyKeepsItsModeAndNeverWritesThroughALink) {
  QTemporaryDir dir;
  const QString root = dir.path();
  setup::testkit::writeFile(root + "/source", "new");
  // An uneven mode on purpose: others may read and the group may not, which a file created with
  // default rights is unlikely to match by chance.
  QFile::setPermissions(root + "/source", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther);
  int error = 0;
  EXPECT_EQ(setup::CopyInPieces(root + "/source", root + "/copy", {}, error),
            setup::CopyResult::Copied);
  EXPECT_EQ(setup::testkit::readFile(root + "/copy"), "new");
  // Qt keeps the owner's flags above 0x0FFF, so the mask compares the rights of the current user,
  // the group and others.
  EXPECT_EQ(QFile::permissions(root + "/copy") & 0x0FFF,
            QFile::permissions(root + "/source") & 0x0FFF);
  setup::testkit::writeFile(root + "/outside", "mine");
  ASSERT_TRUE(QFile::link(root + "/outside", root + "/planted"));
  // The copy has to fail here. Opening the target in the ordinary way would follow the link and
  // overwrite "mine".
  EXPECT_EQ(setup::CopyInPieces(root + "/source", root + "/planted", {}, error),
            setup::CopyResult::Failed);
  EXPECT_EQ(setup::testkit::readFile(root + "/outside"), "mine");
}

TEST(InstallPieces, StaysInsideResolvesLinksAndDotSegments) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  QDir().mkpath(root + "/in/sub");
  QDir().mkpath(root + "/out");
  // Three links with different ends: away leads out of the folder, near leads back into it, and
  // dangling points at a place outside that does not exist.
  QFile::link(root + "/out", root + "/in/away");
  QFile::link(root + "/in/sub", root + "/in/near");
  QFile::link(root + "/nowhere", root + "/in/dangling");
  // A path need not exist to count as inside, as in/new/deeper shows, and the folder itself counts
  // too. "inside-not" begins with the same letters as "in", so the comparison must stop at a path
  // separator. The dangling link is refused because creating its target would put files outside.
  const struct {
    QString path;
    bool inside;
  } rows[] = {
      {root + "/in/sub/file", true},      {root + "/in/new/deeper/file", true},
      {root + "/in/near/file", true},     {root + "/in", true},
      {root + "/in/away/file", false},    {root + "/in/../out/file", false},
      {root + "/inside-not/file", false}, {root + "/in/dangling/file", false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(setup::StaysInside(root + "/in", row.path), row.inside) << row.path.toStdString();
}

// A folder that cannot take an installation says why, before anything is
// placed: a file in its way, a folder the user may not write, a folder inside
// the setup's own files, a disk with too little room.
TEST(InstallPieces, AFolderThatCannotTakeTheInstallationSaysWhy) {
  QTemporaryDir dir;
  const QString root = QDir(dir.path()).canonicalPath();
  writeFile(root + "/afile", "in the way");
  QDir().mkpath(root + "/data");
  QDir().mkpath(root + "/locked");
  QFile(root + "/locked").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // Permission bits do not bind the administrator. When the tests run as root the folder can be
  // written after all, and the matching row then expects it to be accepted.
  const bool lockedHolds = ::access((root + "/locked").toUtf8().constData(), W_OK) != 0;
  // A place no one writes, not even the administrator: a read-only mount.
  const bool readOnlySys = ::access("/sys", W_OK) != 0 && QFileInfo("/sys").isDir();
  // For a folder that does not exist yet the answer names the nearest existing place in the way:
  // afile/Suite reports afile, and locked/Suite reports locked. The disk row asks for 2 to the
  // power of 60 bytes, about a billion gigabytes, so that no ordinary disk has the room.
  const struct {
    QString folder;
    qint64 needed;
    QString says;  // the start of the answer; empty: the folder takes it
  } rows[] = {
      {root + "/Suite", 1000, ""},
      {root + "/afile", 1000, root + "/afile is a file, not a folder."},
      {root + "/afile/Suite", 1000, root + "/afile is a file, not a folder."},
      {root + "/data/Suite", 1000, root + "/data/Suite lies inside the setup's own files"},
      {root + "/Suite", qint64(1) << 60, "The disk of " + root + "/Suite has "},
      {root + "/locked/Suite", 1000,
       lockedHolds ? "You may not write into " + root + "/locked." : ""},
      {"/sys/Suite", 1000, readOnlySys ? "You may not write into /sys." : ""},
  };
  for (const auto& row : rows) {
    // Where /sys is missing or can be written, the expected answer is not known, so the row is
    // left out.
    if (row.folder.startsWith("/sys") && !readOnlySys) continue;
    const QString said = setup::InstallFolderProblem(row.folder, root + "/data", row.needed);
    if (row.says.isEmpty())
      EXPECT_EQ(said, "") << row.folder.toStdString();
    else
      EXPECT_TRUE(said.startsWith(row.says))
          << row.folder.toStdString() << ": " << said.toStdString();
  }
  // The write right is given back before the temporary folder is deleted, since entries of a
  // folder without it cannot be removed. The checks above use EXPECT, which does not return early,
  // so this line is reached even when one fails.
  QFile(root + "/locked")
      .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(InstallPieces, FileGroupsAndTheirPatterns) {
  // A group is its name, the marker NEWHEADER, and then pairs of file path and second value. The
  // marker comes after the name, so a reader learns only from the entry behind it that "BB" starts
  // a new group. An empty string is the second half of a pair and does not end anything.
  const QStringList list = {"AA",
                            "NEWHEADER",
                            "OFFLINE\\AA\\G\\one",
                            "",
                            "BB",
                            "NEWHEADER",
                            "OFFLINE\\BB\\G\\two",
                            "sub",
                            "OFFLINE\\BB\\G\\three",
                            ""};
  using Files = std::vector<std::pair<QString, QString>>;
  // The group name is matched without regard to case, and the pairs come back in list order. An
  // unknown name gives an empty result and no error.
  EXPECT_EQ(setup::FileGroup(list, "aa"), (Files{{"OFFLINE\\AA\\G\\one", ""}}));
  EXPECT_EQ(setup::FileGroup(list, "BB"),
            (Files{{"OFFLINE\\BB\\G\\two", "sub"}, {"OFFLINE\\BB\\G\\three", ""}}));
  EXPECT_TRUE(setup::FileGroup(list, "CC").empty());

  // Patterns ignore case and must fit the whole name, so "launcher" does not take launcher2. A
  // pattern with "!" takes out a name that another one let in: kel.lib fits "*.lib" and is still
  // left out. With no patterns nothing belongs to the group.
  const struct {
    const char* name;
    QStringList patterns;
    bool in;
  } rows[] = {
      {"Tutor2.SS", {"*.ss"}, true},
      {"kel.lib", {"*.lib", "!kel.lib"}, false},
      {"MGRPH.LIB", {"*.lib", "!kel.lib"}, true},
      {"launcher", {"launcher", "calculator"}, true},
      {"launcher2", {"launcher"}, false},
      {"libexprview.so", {"lib*.so*", "!libexprview*"}, false},
      {"libshell.so", {}, false},
  };
  for (const auto& row : rows)
    EXPECT_EQ(setuppayload::matchesGroup(row.name, row.patterns), row.in) << row.name;
}

TEST(InstallPieces, TheBuilderGivesLinesTheirHeadersAndGroupsTheirFiles) {
  std::vector<setuppayload::MediaCopy> copies;
  // The lister offers two names and "*.bmp" keeps one. Header and group are given as "a1 G7", and
  // the header is stored in capitals.
  const setup::ScriptPayload p = setuppayload::compileSource(
      "@files a1 G7 *.bmp\n@header a1\nInstall Files | | | X\nSet Variable | A | 1\n", "t.kss",
      [] {
        return QStringList{"one.bmp", "two.txt"};
      },
      &copies);
  // One header per script line: the @header value belongs to the next line only, and the Set
  // Variable line after it gets "0".
  EXPECT_EQ(p.commandHeaders, (QStringList{"A1", "0"}));
  EXPECT_EQ(p.nativeFiles, (QStringList{"A1", "NEWHEADER", "OFFLINE\\A1\\G7\\one.bmp", ""}));
  // Stops the test before copies[0] would read from an empty vector.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].name, "one.bmp");
  // A path in place of a group name and a header line without a value are among the sources that
  // must throw, so no payload comes out of them.
  for (const char* bad : {"@files zz G *\n", "@files 11 ../x *\n", "@header\n"})
    EXPECT_THROW(setuppayload::compileSource(bad, "t.kss"), setuppayload::SourceError) << bad;
}

TEST(InstallPieces, DesktopEntriesQuoteTheirProgram) {
  setup::PendingShortcut s;
  // A line break in the name would begin a new line in the entry, so it is turned into a space.
  s.name = "Corvel\nSuite";
  // The arguments are split at the blank and quoted one by one. The percent sign is doubled
  // because a single one introduces a field code in an Exec line.
  s.arguments = "/x 50%";
  // Inside the quotes a backslash goes before each quotation mark, dollar sign, backquote and
  // backslash. The three empty strings at the end must add no lines to the entry.
  EXPECT_EQ(setup::DesktopEntryText(s, "/opt/a \"b\"/$c`d`\\launcher", "", "", ""),
            "[Desktop Entry]\nType=Application\nName=Corvel Suite\n"
            "Exec=\"/opt/a \\\"b\\\"/\\$c\\`d\\`\\\\launcher\" \"/x\" \"50%%\"\nTerminal=false\n");
}

TEST_F(Install, TellsItsProgressFileByFile) {
  setup::ScriptPayload payload = setuppayload::compileSource("@files 11 G1 *\n", "t.kss", [] {
    return QStringList{"prog", "pic.bmp"};
  });
  // The changes are filled in by hand, without a script, so that ApplyInstall can be called with
  // its own progress callback.
  setup::PendingChanges changes;
  changes.fileGroups.push_back({"11", win("Suite/")});
  changes.shortcuts.push_back({"Corvel", win("menu"), win("Suite/prog"), {}, {}, {}});
  QStringList told;
  setup::SetupLog log;
  const setup::ChangeOutcome outcome =
      setup::ApplyInstall(changes, payload, win("data/"), win("Suite/"), log,
                          [&told](const QString& item, int done, int total) {
                            told << QStringLiteral("%1 %2/%3").arg(item).arg(done).arg(total);
                          });
  EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
  // Each item is told before it is handled, with the number already done: two files and one
  // shortcut make a total of 3. A last call with an empty item reports 3/3, so a progress bar
  // reaches its end.
  EXPECT_EQ(told, (QStringList{"prog 0/3", "pic.bmp 1/3", "Corvel 2/3", " 3/3"}));
}

TEST_F(Install, AStopRequestEndsTheInstallationAndTakesBackWhatItPlaced) {
  setup::ScriptPayload payload = setuppayload::compileSource("@files 11 G1 *\n", "t.kss", [] {
    return QStringList{"prog", "pic.bmp"};
  });
  setup::PendingChanges changes;
  // The target lies one level below the installation folder, so that the run makes a folder whose
  // disappearance can be checked.
  changes.fileGroups.push_back({"11", win("Suite/Sub/")});
  // Asked before each file and between the pieces of each: stop at the second file.
  for (int asks : {1, 3}) {
    // The count starts anew for each row. With 1 the run stops before anything is copied; with 3
    // the questions before and within the first file are answered no, so one file is already
    // placed and has to be taken back.
    int asked = 0;
    setup::SetupLog log;
    const setup::ChangeOutcome outcome = setup::ApplyInstall(
        changes, payload, win("data/"), win("Suite/"), log, {}, [&] { return ++asked >= asks; });
    EXPECT_FALSE(outcome.ok) << asks;
    // ok is false for a failure as well, so the stopped flag is what tells a requested stop from
    // an error.
    EXPECT_TRUE(outcome.stopped) << asks;
    EXPECT_FALSE(QFileInfo::exists(root_ + "/Suite/Sub")) << asks;
  }
}

// A disk that fills during the copy (its blocks or its file entries) names
// the cause in the error, and the failed run leaves no folder behind. Making
// the small disks needs the right to mount; without it the test skips.
TEST_F(Install, AFullDiskIsNamedAndTheFailedRunLeavesNothing) {
  QStringList files;
  // With 4 KiB pages each small file takes a whole page of a tmpfs: 24 files need 96 KiB and
  // overfill the 64k disk. On the other disk 1m has room enough, but the mount's root, Maker and
  // Suite already use three of its eight inodes.
  for (int i = 0; i < 24; ++i) {
    files << QString("f%1.txt").arg(i);
    writeFile(media(files.last()), QByteArray(100, 'x'));
  }
  const struct {
    const char* options;
    const char* cause;
  } rows[] = {
      {"size=64k,nr_inodes=1000", "The disk is full."},
      {"size=1m,nr_inodes=8", "The disk has no free file entries (inodes) left."},
  };
  for (const auto& row : rows) {
    const QString point = root_ + "/small";
    QDir().mkpath(point);
    if (::mount("none", QFile::encodeName(point).constData(), "tmpfs", 0, row.options) != 0)
      GTEST_SKIP() << "no right to mount a tmpfs here: " << std::strerror(errno);
    // The target lies two folders deep in the small disk, so the failed run has to remove Maker
    // and Suite as well as the files.
    const auto r = run(QStringLiteral("@files 11 G1 *\nSet Variable | TARGETDIR | %1\n@header 11\n"
                                      "Install Files | | | $TARGETDIR$\n"
                                      "Apply Changes | progress | SUCCESS | TRUE | FALSE\n")
                           .arg(win("small/Maker/Suite")),
                       files);
    EXPECT_EQ(r->var("SUCCESS"), "ERROR") << row.options;
    // The cause comes last in the message; the text before it is left open.
    EXPECT_TRUE(r->var("LASTERROR").endsWith(row.cause))
        << row.options << ": " << r->var("LASTERROR").toStdString();
    // Hidden entries are included, so a half-written file or a record left behind would show up.
    EXPECT_EQ(QDir(point).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{})
        << row.options;
    ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
  }
  // A read-only disk is checked through its error number alone, which needs no mount.
  EXPECT_EQ(setup::WriteFailureCause(EROFS, root_), "The disk is read-only.");
}

TEST(ThreadProgress, KeepsWhatItsSpecialValuesSayAndGivesAPercent) {
  setup::TVariableManager store(false, true);
  // The numbers are position, end and start of the range: 25 of 0 to 200 is 12.5 percent, given as
  // 12.
  setup::SetThreadProgress(store, "Copying", 25, 200, 0);
  EXPECT_EQ(store.GetItem("ZORB_thProgressText"), "Copying");
  EXPECT_EQ(setup::ThreadProgressPercent(store), 12);
  // "$IGNORE$" leaves the text as it was while the numbers still change. The range now starts at
  // 100, so the percent is (150 - 100) / (200 - 100), or 50.
  setup::SetThreadProgress(store, "$IGNORE$", 150, 200, 100);
  EXPECT_EQ(store.GetItem("ZORB_thProgressText"), "Copying");
  EXPECT_EQ(setup::ThreadProgressPercent(store), 50);
  // A position of -1 keeps the stored 150, while the text is replaced.
  setup::SetThreadProgress(store, "Other", -1, 0, 0);
  EXPECT_EQ(store.GetItem("ZORB_thProgressText"), "Other");
  EXPECT_EQ(store.GetItem("ZORB_thProgress"), "150");
  const QString beat = store.GetItem("ZORB_LastDelegateTick");
  // "$ZORB$" is the second special text that leaves the shown one alone.
  setup::SetThreadProgress(store, "$ZORB$", 1, 1, 0);
  EXPECT_EQ(store.GetItem("ZORB_thProgressText"), "Other");
  EXPECT_FALSE(beat.isEmpty());
  // Start and end are equal, so the percent would divide by zero; the answer is 0 instead.
  setup::SetThreadProgress(store, "", 5, 5, 5);  // an empty range
  EXPECT_EQ(setup::ThreadProgressPercent(store), 0);
}

}  // namespace install_commands_test
