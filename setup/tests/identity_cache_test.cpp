// The identity cache: its record files, and the runs that install a product,
// find it installed again (maintenance, with the installed size as the
// baseline of the space texts), take an upgrade for one, and remove it.
#include "setup/actions/identity_cache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "setup/actions/swid_tags.h"
#include "setup/core/native_paths.h"
#include "setup/tests/script_kit.h"

namespace identity_cache_test {

using setup::IdentityRecord;
using setup::ReadIdentityRecord;
using setup::RecordRead;
using setup::windowsForm;
using setup::testkit::readFile;
using setup::testkit::writeFile;

TEST(IdentityRecords, VersionPartsAndSafeNames) {
  const struct {
    const char* version;
    int major, minor;
  } versions[] = {{"3.2.2", 3, 2},
                  {"10", 10, 0},
                  {"", 0, 0},
                  {"1.x.4", 1, 0},
                  {"v2.5", 0, 5},
                  {"2a.7b", 2, 7},
                  {"99999999999.1", 999999999, 1}};
  for (const auto& v : versions)
    EXPECT_EQ(setup::VersionParts(v.version), std::make_pair(v.major, v.minor)) << v.version;

  const std::pair<const char*, bool> names[] = {{"{EF473D53-AC23-4EEB-B632-A5EB2B63E814}", true},
                                                {"", false},
                                                {"..", false},
                                                {".", false},
                                                {"a/b", false},
                                                {"a\\b", false},
                                                {"C:x", false},
                                                {"a\nb", false}};
  for (const auto& [name, safe] : names) EXPECT_EQ(setup::IsSafeName(name), safe) << name;
}

TEST(IdentityRecords, DamagedRecordsAreRefusedAndKept) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Ident.Cache/{P}");
  EXPECT_EQ(ReadIdentityRecord(path).kind, RecordRead::Missing);

  IdentityRecord written;
  written.set("Default", "C:\\Cache\\{R}\\");
  written.set("Comments", "two\nlines");  // a value stays on one line
  ASSERT_TRUE(setup::WriteIdentityRecord(path, written));
  RecordRead read = ReadIdentityRecord(path);
  ASSERT_EQ(read.kind, RecordRead::Read);
  EXPECT_EQ(read.record.value("default"), "C:\\Cache\\{R}\\");
  EXPECT_EQ(read.record.value("Comments"), "two lines");
  EXPECT_EQ(QDir(dir.filePath("Ident.Cache")).entryList(QDir::Files), QStringList{"{P}"});

  const std::pair<const char*, const char*> damaged[] = {
      {"Default=C:\\x\\\n", "header"},
      {"[Marlowick setup record]\nDefault C:\\x\\\n", "line 2"},
      {"[Marlowick setup record]\n=C:\\x\\\n", "line 2"},
      {"[Marlowick setup record]\nDefault=a\ndefault=b\n", "twice"},
      {"\x01\x02\x03", "header"}};
  for (const auto& [text, why] : damaged) {
    writeFile(path, text);
    read = ReadIdentityRecord(path);
    EXPECT_EQ(read.kind, RecordRead::Damaged) << text;
    EXPECT_TRUE(read.error.contains(why)) << read.error.toStdString();
  }
  // Writing over a damaged record keeps it beside the new one.
  ASSERT_TRUE(setup::WriteIdentityRecord(path, written));
  EXPECT_EQ(readFile(path + ".damaged"), "\x01\x02\x03");
  EXPECT_EQ(ReadIdentityRecord(path).kind, RecordRead::Read);
}

// Runs of one product's setup in a private place: the setup program and its
// files in media/, the identity cache's roots in user/ and machine/.
class Maintenance : public ::testing::Test {
 protected:
  static constexpr const char* kProduct = "{542C1F72-B007-4892-BB29-6A803CDA1F77}";
  static constexpr const char* kPackage = "{EF473D53-AC23-4EEB-B632-A5EB2B63E814}";

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    writeFile(file("media/data/OFFLINE/11/G1/prog"), "#!/bin/sh\nexit 0\n");
    for (const char* name : {"setup", "setup.res", "kel.lib", "setup.bmp"})
      writeFile(file(QStringLiteral("media/") + name), name);
  }
  QString file(const QString& relative) const { return root_ + '/' + relative; }
  QString win(const QString& relative) const { return windowsForm(file(relative)); }
  QString cache(const QString& name = {}, const char* package = kPackage) const {
    return file(QStringLiteral("machine/%1/").arg(package) + name);
  }
  QString record(const char* kind, const char* scope = "machine") const {
    return file(QStringLiteral("%1/%2/%3").arg(scope, kind, kProduct));
  }

  // The script runs after a head that names the product, its revision and a
  // component of 5000 bytes; "%SUITE%" in the body stands for the install folder.
  std::unique_ptr<setup::testkit::ScriptRun> run(const QString& body,
                                                 const QStringList& arguments = {"/s"},
                                                 const char* package = kPackage,
                                                 const QString& media = "media/",
                                                 int cacheMode = 1) {
    const QString source = QStringLiteral(
                               "@title Corvel\n@code %1\n@identity %2\n@version 3.2.2\n"
                               "@cachemode %3\n@component Tutors=5000\n@files 11 G1 *\n")
                               .arg(kProduct, package)
                               .arg(cacheMode) +
                           QString(body).replace("%SUITE%", win("Suite"));
    const QString exeFolder = win(media);
    errors_.clear();
    auto r = setup::testkit::runPayload(
        setuppayload::compileSource(source, "test.kss", [] { return QStringList{"prog"}; }),
        arguments, {}, exeFolder + "data\\",
        [&](setup::SetupState& s) {
          s.exeFolder = exeFolder;
          s.exeFile = exeFolder + "setup";
          // Another account's run keeps its machine root in its own drive
          // and finds an administrator's installations in "machine/".
          s.system.administrator = administrator_;
          s.identityRoots = {win("user/"), win(administrator_ ? "machine/" : "own-machine/"),
                             win("common/"), win("machine/")};
          if (!administrator_) s.log.setPath(win("other.log"));
        },
        [this](setup::script::Interpreter& interpreter) {
          if (askSources)
            interpreter.host.askSourceFolder = [this](const QString& text) {
              asked << text;
              return askSources();
            };
        });
    return r;
  }
  // Answers the question for the setup sources (none: nobody is asked).
  std::function<QString()> askSources;
  QStringList asked;
  std::unique_ptr<setup::testkit::ScriptRun> install(const char* package = kPackage,
                                                     const QStringList& arguments = {"/s"}) {
    return run(R"(Define Component | Tutors | TRUE | The module programs
Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)",
               arguments, package);
  }

  QTemporaryDir dir_;
  QString root_;
  QStringList errors_;
  bool administrator_ = true;
};

TEST_F(Maintenance, InstallMaintainAndRemove) {
  const auto first = install();
  EXPECT_EQ(first->var("SUCCESS"), "COMPLETE") << first->var("LASTERROR").toStdString();
  EXPECT_EQ(first->var("MAINTENANCE"), "FALSE");
  EXPECT_EQ(first->var("REVISIONCODE"), kPackage);
  EXPECT_EQ(first->var("ENGINECACHE"), win("machine/") + kPackage + "\\");
  // The setup and its support files are kept, with the choices and the codes.
  for (const char* name : {"setup", "setup.res", "kel.lib", "setup.bmp"})
    EXPECT_EQ(readFile(cache(name)), name);
  EXPECT_TRUE(setup::IsCompleteDataset(cache(), "setup"));
  EXPECT_EQ(setup::FindCachedDataset(cache()), cache("setup.dat"));
  EXPECT_EQ(
      readFile(cache("instance.dat")),
      "\xEF\xBB\xBF" + QStringLiteral("%1\r\n%2\r\nCorvel\r\n").arg(kProduct, kPackage).toUtf8());
  RecordRead key = ReadIdentityRecord(record("Ident.Cache"));
  ASSERT_EQ(key.kind, RecordRead::Read);
  EXPECT_EQ(key.record.value("Default"), win("machine/") + kPackage + "\\");
  EXPECT_EQ(key.record.value("VersionMajor"), "3");
  EXPECT_EQ(key.record.value("VersionMinor"), "2");
  RecordRead entry = ReadIdentityRecord(record("Uninstall"));
  ASSERT_EQ(entry.kind, RecordRead::Read);
  EXPECT_EQ(entry.record.value("DisplayName"), "Corvel");
  EXPECT_EQ(entry.record.value("UninstallString"),
            "\"" + win("machine/") + kPackage + "\\setup\" REMOVE=TRUE MODIFY=FALSE");
  EXPECT_EQ(entry.record.value("InstallLocation"), file("Suite"));  // as a person reads it
  EXPECT_FALSE(QFileInfo::exists(file("user")));  // all users: the machine's place

  // A later start finds the revision installed and reloads the choices: the
  // install folder, and the component's size as the installed baseline.
  const auto again = run(R"(Get Component Space | | BEFORE
Set Component State | Tutors | FALSE
Get Component Space | | AFTER
)");
  EXPECT_EQ(again->var("MAINTENANCE"), "TRUE");
  EXPECT_EQ(again->var("NEEDSUPGRADE"), "FALSE");
  EXPECT_EQ(again->var("NEWINSTANCE"), "TRUE");  // not started from the cache
  EXPECT_EQ(again->var("TARGETDIR"), win("Suite"));
  EXPECT_EQ(again->var("BEFORE"), "0");
  EXPECT_EQ(again->var("AFTER"), "-5000");

  // The cached copy removes it: the folder, the cache and both records go.
  const auto removal =
      run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n", {"/s", "REMOVE=TRUE"}, kPackage,
          QStringLiteral("machine/%1/").arg(kPackage));
  EXPECT_EQ(removal->var("MAINTENANCE"), "TRUE");
  EXPECT_EQ(removal->var("NEWINSTANCE"), "FALSE");
  EXPECT_EQ(removal->var("SUCCESS"), "COMPLETE") << removal->var("LASTERROR").toStdString();
  EXPECT_FALSE(QFileInfo::exists(file("Suite/prog")));
  EXPECT_FALSE(QFileInfo::exists(cache()));
  EXPECT_FALSE(QFileInfo::exists(record("Ident.Cache")));
  EXPECT_FALSE(QFileInfo::exists(record("Uninstall")));
  // Nor is anything of the records' folders left, the registry store with
  // the setup's start mark included.
  EXPECT_EQ(QDir(file("machine")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{});
  EXPECT_EQ(run("")->var("MAINTENANCE"), "FALSE");
}

// An account that is not an administrator finds what an administrator
// installed for all users: no second installation of its own, and no change
// it may not make; the run says why and ends with the code of a refused access.
TEST_F(Maintenance, AnotherAccountFindsTheInstallationForAllUsers) {
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  const QByteArray installed = readFile(record("Ident.Cache"));
  administrator_ = false;
  for (const QStringList& arguments : {QStringList{"/s"}, QStringList{"/s", "REMOVE=TRUE"}}) {
    QFile::remove(file("Suite/prog"));
    QFile::remove(file("other.log"));
    const auto other = install(kPackage, arguments + QStringList{"/l=" + win("other.log")});
    EXPECT_EQ(other->state.exitCode, 5) << arguments.join(' ').toStdString();
    EXPECT_NE(other->var("SUCCESS"), "COMPLETE");
    const QString log = setup::testkit::readLog(file("other.log"));
    EXPECT_TRUE(log.contains("Corvel is installed for all users of this computer (in " +
                             file("Suite") + "). Only an administrator may change or remove it"))
        << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file("Suite/prog")));  // not placed again
    EXPECT_FALSE(QFileInfo::exists(file("user")));
    EXPECT_FALSE(QFileInfo::exists(file("own-machine/") + kPackage));
    EXPECT_EQ(readFile(record("Ident.Cache")), installed);
  }
  // Once it is removed, the account installs for itself.
  administrator_ = true;
  ASSERT_EQ(run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n", {"/s", "REMOVE=TRUE"})
                ->var("SUCCESS"),
            "COMPLETE");
  administrator_ = false;
  const auto own = install();
  EXPECT_EQ(own->state.exitCode, 0);
  EXPECT_EQ(own->var("SUCCESS"), "COMPLETE") << own->var("LASTERROR").toStdString();
}

TEST_F(Maintenance, SaveDataKeepsTheCacheButNotTheRecords) {
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  const auto removal =
      run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n", {"/s", "SAVEDATA=TRUE"});
  EXPECT_EQ(removal->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(QFileInfo::exists(cache("setup.dat")));
  EXPECT_FALSE(QFileInfo::exists(record("Ident.Cache")));
  EXPECT_FALSE(QFileInfo::exists(record("Uninstall")));
  // A new first installation takes the kept choices back.
  const auto fresh = run("");
  EXPECT_EQ(fresh->var("MAINTENANCE"), "FALSE");
  EXPECT_EQ(fresh->var("TARGETDIR"), win("Suite"));
}

TEST_F(Maintenance, AnotherRevisionIsAnUpgrade) {
  const char* older = "{11111111-2222-3333-4444-555555555555}";
  ASSERT_EQ(install(older)->var("SUCCESS"), "COMPLETE");
  const auto upgrade = run("");
  EXPECT_EQ(upgrade->var("NEEDSUPGRADE"), "TRUE");
  EXPECT_EQ(upgrade->var("MAINTENANCE"), "FALSE");
  EXPECT_EQ(upgrade->var("RECOMMENDEDUPGRADE"), "FALSE");
  // The record names the other revision's folder: the cache root is the default one.
  EXPECT_EQ(upgrade->var("ENGINECACHE"), win("machine/") + kPackage + "\\");
  EXPECT_NE(upgrade->var("TARGETDIR"), win("Suite"));
  // With the old data loaded, the old install folder comes back.
  EXPECT_EQ(run("@constant LOADOLDDATA=TRUE\n")->var("TARGETDIR"), win("Suite"));
}

TEST_F(Maintenance, OverrideCacheAndDamagedRecords) {
  const auto moved = run(R"(Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)",
                         {"/s", "OVERRIDECACHE=" + win("elsewhere")});
  ASSERT_EQ(moved->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(QFileInfo::exists(file("elsewhere/") + kPackage + "/setup"));
  EXPECT_FALSE(QFileInfo::exists(cache()));
  EXPECT_EQ(run("")->var("MAINTENANCE"), "TRUE");

  // A record that does not read is refused with a message, and kept.
  writeFile(record("Ident.Cache"), "Default=" + win("elsewhere").toUtf8() + "\n");
  const auto refused = run("", {});
  EXPECT_EQ(refused->var("MAINTENANCE"), "FALSE");
  ASSERT_EQ(refused->errors.size(), 1);
  EXPECT_TRUE(
      refused->errors[0].contains("is damaged (it does not start with the record's header)"))
      << refused->errors[0].toStdString();
  EXPECT_EQ(readFile(record("Ident.Cache")), "Default=" + win("elsewhere").toUtf8() + "\n");
  // A removal leaves it too.
  const auto removal = run(
      "Set Variable | TARGETDIR | %SUITE%\nApply Changes | progress | SUCCESS | FALSE | TRUE\n");
  EXPECT_EQ(removal->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(QFileInfo::exists(record("Ident.Cache")));
}

TEST(SoftwareTags, VersionNumbersAndText) {
  const std::pair<const char*, std::array<quint32, 4>> versions[] = {
      {"2.5", {2, 5, 0, 0}},   {"3.2.2.7", {3, 2, 2, 7}}, {"", {0, 0, 0, 0}},
      {"1.x.3", {1, 0, 3, 0}}, {"4.1.9b", {4, 1, 9, 0}},  {"1.2.3.4.5", {1, 2, 3, 4}}};
  for (const auto& [text, numbers] : versions)
    EXPECT_EQ(setup::SwidVersionNumbers(text), numbers) << text;

  const setup::SwidProduct product{"Tom & <Jerry>", "2.5", "Pellridge", "regid.2001-01.example",
                                   true};
  const QStringList lines = QString::fromUtf8(setup::SwidTagText(product)).split("\r\n");
  ASSERT_EQ(lines.size(), 31);  // 30 lines, each ended by CR LF
  EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
  EXPECT_EQ(lines[2],
            "  <swid:entitlement_required_indicator>true</swid:entitlement_required_indicator>");
  EXPECT_EQ(lines[3], "  <swid:product_title>Tom &amp; &lt;Jerry&gt;</swid:product_title>");
  EXPECT_EQ(lines[8], "      <swid:minor>5</swid:minor>");
  EXPECT_EQ(lines[9], "      <swid:build>0</swid:build>");
  EXPECT_EQ(lines[22], "    <swid:unique_id>Tom &amp; &lt;Jerry&gt;</swid:unique_id>");
  EXPECT_EQ(lines[25], "  <swid:tag_creator>");
  EXPECT_EQ(lines[29], "</swid:software_identification_tag>");
  EXPECT_EQ(setup::SwidTagFileName(product), "regid.2001-01.example_Tom & <Jerry>.swidtag");
  EXPECT_EQ(setup::SwidTagFileName({"a/b", "1", "", "r", false}), "");
  EXPECT_EQ(setup::SwidTagFileName({"t", "1", "", "..", false}), "");
}

TEST_F(Maintenance, SoftwareTagsComeAndGoWithTheInstallation) {
  const char* tag = "regid.2001-01.example_Corvel.swidtag";
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  EXPECT_FALSE(QFileInfo::exists(file("common")));  // a build without a regid: no tags
  run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n");

  const QString withTag = QStringLiteral(R"(@constant SWID=regid.2001-01.example
Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)");
  ASSERT_EQ(run(withTag)->var("SUCCESS"), "COMPLETE");
  const QByteArray text = readFile(file("Suite/") + tag);
  EXPECT_TRUE(text.contains("<swid:product_title>Corvel</swid:product_title>")) << text.data();
  EXPECT_TRUE(text.contains("<swid:regid>regid.2001-01.example</swid:regid>"));
  EXPECT_EQ(readFile(file("common/regid.2001-01.example/") + tag), text);
  const auto removal =
      run("@constant SWID=regid.2001-01.example\n"
          "Apply Changes | progress | SUCCESS | FALSE | TRUE\n");
  EXPECT_EQ(removal->var("SUCCESS"), "COMPLETE");
  EXPECT_FALSE(QFileInfo::exists(file("common/regid.2001-01.example")));
  EXPECT_FALSE(QFileInfo::exists(file("Suite")));
}

TEST_F(Maintenance, ATransformedInstanceInstallsBesideTheFirst) {
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  // What the script chose before the transform stays chosen.
  const auto second = run(R"(Set Variable | BEFORE | $MAINTENANCE$
Set Variable | TARGETDIR | %SUITE%2
@header 11
Install Files | | | $TARGETDIR$
Transform Instance
Apply Changes | progress | SUCCESS | TRUE | FALSE
)");
  EXPECT_EQ(second->var("BEFORE"), "TRUE");
  EXPECT_EQ(second->var("MAINTENANCE"), "FALSE");
  EXPECT_EQ(second->var("NEWINSTANCE"), "FALSE");
  EXPECT_EQ(second->var("SUCCESS"), "COMPLETE");
  const QString code = second->var("PRODUCTCODE");
  EXPECT_NE(code, kProduct);
  EXPECT_EQ(code, code.toUpper());
  EXPECT_TRUE(QFileInfo::exists(record("Ident.Cache")));
  EXPECT_TRUE(QFileInfo::exists(file("machine/Ident.Cache/") + code));
  EXPECT_TRUE(QFileInfo::exists(file("machine/") + second->var("REVISIONCODE") + "/instance.dat"));
  EXPECT_TRUE(QFileInfo::exists(file("Suite2/prog")));
  // The cached copy of a run that is no new instance leaves its codes alone.
  EXPECT_EQ(
      run("Transform Instance\n", {"/s"}, kPackage, QStringLiteral("machine/%1/").arg(kPackage))
          ->var("PRODUCTCODE"),
      kProduct);
}

TEST_F(Maintenance, AnInstalledProductIsKnownByItsCode) {
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  const auto r = run(QStringLiteral(R"(Is MSI Setup Installed | %1 | MINE
Is MSI Setup Installed | {00000000-0000-0000-0000-000000000000} | OTHER
Is MSI Setup Installed | ..\Ident.Cache\%1 | TRICK
)")
                         .arg(kProduct));
  EXPECT_EQ(r->var("MINE"), "TRUE");
  EXPECT_EQ(r->var("OTHER"), "FALSE");
  EXPECT_EQ(r->var("TRICK"), "FALSE");
}

// A repair (a maintenance run that installs) needs the setup's sources: a
// folder that holds the product's marker. The cached copy has none beside it,
// so the user is asked until a folder holds them, or cancels; a silent run
// gives up at once. A first installation and a removal never ask.
TEST_F(Maintenance, ARepairAsksForTheSourcesUntilAFolderHoldsThem) {
  writeFile(file(QStringLiteral("media/data/") + kProduct), "");
  ASSERT_EQ(install()->var("SUCCESS"), "COMPLETE");
  const QString cached = QStringLiteral("machine/%1/").arg(kPackage);
  const QString repair = R"(Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)";
  QFile::remove(file("Suite/prog"));
  // Silent: no window, the run ends with CANCEL and why.
  askSources = [] { return QString("never asked"); };
  auto silent = run(repair, {"/s"}, kPackage, cached);
  EXPECT_EQ(silent->var("SUCCESS"), "CANCEL");
  EXPECT_EQ(silent->var("LASTERROR"),
            "Original setup sources required to complete operation, sources not found");
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(file("Suite/prog")));

  // Asked: a folder without the marker is asked again; the media folder
  // holds the sources in its data folder.
  QStringList answers{win("elsewhere"), win("media")};
  askSources = [&answers] { return answers.isEmpty() ? QString() : answers.takeFirst(); };
  auto repaired = run(repair, {}, kPackage, cached);
  EXPECT_EQ(repaired->var("SUCCESS"), "COMPLETE") << repaired->var("LASTERROR").toStdString();
  EXPECT_EQ(asked,
            QStringList(2, "Please locate your original setup sources to continue operation"));
  EXPECT_EQ(readFile(file("Suite/prog")), "#!/bin/sh\nexit 0\n");

  // Cancel ends it as the silent run does.
  asked.clear();
  askSources = [] { return QString(); };
  auto cancelled = run(repair, {}, kPackage, cached);
  EXPECT_EQ(cancelled->var("SUCCESS"), "CANCEL");
  EXPECT_EQ(asked.size(), 1);

  // The removal takes no sources.
  asked.clear();
  auto removal = run("Apply Changes | progress | SUCCESS | FALSE | TRUE\n", {"/s", "REMOVE=TRUE"},
                     kPackage, cached);
  EXPECT_EQ(removal->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(asked.isEmpty());
  // Nor does a first installation, marker or not.
  QFile::remove(file(QStringLiteral("media/data/") + kProduct));
  EXPECT_EQ(install()->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(asked.isEmpty());
}

// With cache mode 3 the identity folder is the one the product's uninstall
// entry names, whatever this setup's own package code: the cache links and
// the choices kept at the end go there, and the sources are looked for in
// that folder before the data folder.
TEST_F(Maintenance, CacheModeThreeFollowsTheUninstallEntry) {
  const char* older = "{11111111-2222-3333-4444-555555555555}";
  writeFile(file(QStringLiteral("media/data/") + kProduct), "");
  ASSERT_EQ(run(R"(Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)",
                {"/s"}, older, "media/", 3)
                ->var("SUCCESS"),
            "COMPLETE");
  const QString olderFolder = win("machine/") + older + "\\";
  // A setup of another revision in mode 3 takes the installed one's folder.
  const auto later =
      run("Set Variable | KEEP$ZORB$ZORB$TRUE | kept\n", {"/s"}, kPackage, "media/", 3);
  EXPECT_EQ(later->var("ENGINECACHE"), olderFolder);
  EXPECT_EQ(later->var("UNINSTALLLINK"), olderFolder + "setup");
  EXPECT_TRUE(readFile(file(QStringLiteral("machine/%1/setup.dat").arg(older))).contains("KEEP"));
  EXPECT_FALSE(QFileInfo::exists(cache("setup.dat")));
  // In mode 1 the same setup keeps to its own package code.
  const auto own = run("", {"/s"}, kPackage, "media/", 1);
  EXPECT_EQ(own->var("ENGINECACHE"), win("machine/") + kPackage + "\\");

  // The sources: the cache folder holds no marker, the data folder does.
  askSources = [] { return QString(); };
  const QString repair = R"(Set Variable | TARGETDIR | %SUITE%
@header 11
Install Files | | | $TARGETDIR$
Apply Changes | progress | SUCCESS | TRUE | FALSE
)";
  EXPECT_EQ(run(repair, {}, older, "media/", 3)->var("SUCCESS"), "COMPLETE");
  EXPECT_TRUE(asked.isEmpty());
  // With the marker in neither, the user is asked, unless "/p=" names a
  // folder that holds the sources.
  QFile::remove(file(QStringLiteral("media/data/") + kProduct));
  EXPECT_EQ(run(repair, {}, older, "media/", 3)->var("SUCCESS"), "CANCEL");
  EXPECT_EQ(asked.size(), 1);
  writeFile(file(QStringLiteral("copy/%1").arg(kProduct)), "");
  writeFile(file("copy/OFFLINE/11/G1/prog"), "copied");
  const auto given = run(repair, {"/p=" + win("copy")}, older, "media/", 3);
  EXPECT_EQ(given->var("SUCCESS"), "COMPLETE") << given->var("LASTERROR").toStdString();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(readFile(file("Suite/prog")), "copied");
}

}  // namespace identity_cache_test
