// setupwizard as a whole program: a setup built with the payload builder from
// a script source, run offscreen in a private temporary folder, judged by its
// exit code, its setup log, the boxes it showed and what it left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <ostream>

// QString in test messages as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace setupwizard_program_test {

struct SetupRun {
  int exitCode = -1;
  QString log;
  QStringList boxes;    // "title|text" of each box shown
  QStringList windows;  // "name title|text left,top widthxheight" of each window shown
  QStringList pages;    // "name|caption" of each wizard page shown
};

class SetupProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath("tmp");
    QDir(dir_.path()).mkpath("program");
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly));
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Writes NAME in the test's folder with TEXT, replacing what was there.
  void write(const QString& name, const QByteArray& text) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }

  // Builds program/NAME (and program/NAME.res unless noArchive) from a script source.
  QString build(const QString& source, const QString& name = "marlowick-setup",
                const QStringList& extra = {}) {
    QFile script(path("script.kss"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(source.toUtf8());
    script.close();
    const QString out = path("program/" + name);
    QProcess tool;
    tool.start(SETUPPAYLOAD_TOOL, QStringList{"--program", SETUPWIZARD_PROGRAM, "--source",
                                              path("script.kss"), "--out", out} +
                                      extra);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return out;
  }

  SetupRun start(const QString& program, const QStringList& arguments,
                 const QStringList& environment = {}) {
    QFile::remove(path("setup.log"));
    QFile::remove(path("transcript.jsonl"));
    QFile::remove(path("answers.txt.pos"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", path("tmp"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("MARLOWICK_ANSWERS", path("answers.txt"));
    env.insert("MARLOWICK_TRANSCRIPT", path("transcript.jsonl"));
    // The identity cache of what a run installs, its menu entries, desktop
    // shortcuts and icons stay in the test's folder.
    env.insert("HOME", path("home"));
    env.insert("XDG_DATA_HOME", path("home/.local/share"));
    env.insert("XDG_CONFIG_HOME", path("home/.config"));
    env.insert("XDG_DATA_DIRS", path("usr/share"));
    env.insert("XDG_CONFIG_DIRS", path("etc/xdg"));
    env.insert("XDG_DESKTOP_DIR", path("home/Desktop"));
    env.insert("MARLOWICK_DRIVE_C", path("drive-c"));
    for (const QString& e : environment) env.insert(e.section('=', 0, 0), e.section('=', 1));
    p.setProcessEnvironment(env);
    // Output goes to files, which a program that the setup starts and that
    // outlives it can still write to.
    p.setStandardOutputFile(path("output.txt"), QIODevice::Append);
    p.setStandardErrorFile(path("output.txt"), QIODevice::Append);
    const QStringList all = QStringList{"/l=" + logArgument()} + arguments;
    if (wrapper_.isEmpty())
      p.start(program, all);
    else
      p.start(wrapper_.first(), wrapper_.mid(1) + QStringList{program} + all);
    EXPECT_TRUE(p.waitForFinished(120000));
    SetupRun r;
    r.exitCode = p.exitCode();
    QFile log(path("setup.log"));
    if (log.open(QIODevice::ReadOnly)) {
      const QByteArray bytes = log.readAll();
      r.log = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                                 bytes.size() / 2);
    }
    QFile transcript(path("transcript.jsonl"));
    if (transcript.open(QIODevice::ReadOnly)) {
      for (const QByteArray& line : transcript.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value("kind") == "msgbox")
          r.boxes << o.value("title").toString() + "|" + o.value("text").toString();
        if (o.value("kind") == "page")
          r.pages << o.value("text").toString() + "|" + o.value("title").toString();
        if (o.value("kind") == "window")
          r.windows << QStringLiteral("%1 %2|%3 %4,%5 %6x%7")
                           .arg(o.value("window").toString(), o.value("title").toString(),
                                o.value("text").toString())
                           .arg(o.value("left").toInt())
                           .arg(o.value("top").toInt())
                           .arg(o.value("width").toInt())
                           .arg(o.value("height").toInt());
      }
    }
    return r;
  }

  // A program the setup is started through (with its arguments), e.g. one
  // that takes its privileges away; empty: started directly.
  QStringList wrapper_;

  // The log path in the engine's Windows form: the path service roots "\tmp\..." natively.
  QString logArgument() const {
    return QDir::toNativeSeparators(path("setup.log")).replace('/', '\\');
  }

  // What desktop-file-validate says of a file; empty when it passes.
  static QString validate(const QString& file) {
    const QString tool = QStandardPaths::findExecutable("desktop-file-validate");
    if (tool.isEmpty()) return "desktop-file-validate is not installed (desktop-file-utils)";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool, {file});
    if (!p.waitForFinished(30000)) return "desktop-file-validate did not end";
    const QString said = QString::fromUtf8(p.readAll()).trimmed();
    return p.exitCode() == 0 && !said.contains("error") ? QString() : said;
  }

  QStringList leftInTemp() const { return QDir(path("tmp")).entryList({"kel*"}, QDir::AllEntries); }

  QTemporaryDir dir_;
};

TEST_F(SetupProgram, RunsItsScriptAndCleansUp) {
  QDir(path("tmp")).mkdir("kel1");  // an earlier run's folder
  const QString program = build(R"(@title Marlowick Suite
@version 3.2.2
Set Variable | PRESET | 1
Set Variable | LIST | a;b;c
Set Variable | OUT |
For Each | ITEM | ; | $LIST$
  Set Variable | OUT | $OUT$$ITEM$
Next
Define Component | Tutors | FALSE | The module programs
Set Component State | Tutors | TRUE
Get Component State | Tutors | TUTORS
If | OUT | 0 | abc
  If | PRESET | 0 | 4
    Evaluate Expression | $OUT$ = "abc" and $PRESET$ > "3" and $TUTORS$ = "TRUE" | OK
    If | OK | 0 | TRUE
      Terminate with Exit Code | $PRESET$$PRESET$
    End
  End
End
Terminate with Exit Code | 1
)");
  const SetupRun r = start(program, {"/s", "Preset=4"});
  EXPECT_EQ(r.exitCode, 44);
  EXPECT_TRUE(r.boxes.isEmpty());
  const QStringList expected = {"<Quillon>",
                                "    <SupportDir>",
                                "    </SupportDir>",
                                "  <SetupSplash>",
                                "    <StubSize>",
                                "    </StubSize>",
                                "    <StubData>",
                                "    </StubData>",
                                "    <GlobalLists>",
                                "    </GlobalLists>",
                                "    <ExtractArchive>",
                                "    </ExtractArchive>",
                                "    <ResourcePath>",
                                "    </ResourcePath>",
                                "    <Dialogs>",
                                "    </Dialogs>",
                                "  </SetupSplash>",
                                "  <RunScript>",
                                "    <Variables>",
                                "    </Variables>",
                                "    <CompileScript>",
                                "    </CompileScript>",
                                "    <BootStrap>",
                                "    </BootStrap>",
                                "    <zorb>",
                                "    </zorb>",
                                "    <ExitScript>",
                                "    </ExitScript>",
                                "  </RunScript>",
                                "  <Free>",
                                "  </Free>",
                                "  <CachedSupportDir>",
                                "  </CachedSupportDir>",
                                "  <ExitCode>44</ExitCode>",
                                "</Quillon>",
                                ""};
  EXPECT_EQ(r.log.split("\r\n"), expected);
  EXPECT_EQ(leftInTemp(), QStringList{"kel1"});
}

TEST_F(SetupProgram, AsksThroughMessageBoxesAndWritesFiles) {
  const QString target = QDir::toNativeSeparators(path("notes.txt")).replace('/', '\\');
  const QString program = build(QStringLiteral(R"(@title Marlowick Suite
MessageBox | $TITLE$ Setup | Install the suite in $TARGETDIR$? | 1 | 4 | ANSWER
Write to Text File | %1 | answered $ANSWER$ | FALSE
Does File/Folder Exist | HAVE | %1 | TRUE
Get Folder Location | WINDOWS | 25 | FALSE
Get OS or SP Level | RELEASE | TRUE
Write to Text File | %1 | exists $HAVE$ in $WINDOWS$ on $RELEASE$ | FALSE
If | ANSWER | 0 | NO
  Terminate with Exit Code | 7
End
)")
                                    .arg(target));
  {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write("No\n");
  }
  const SetupRun r = start(program, {"TARGETDIR=C:\\Suite"});
  EXPECT_EQ(r.exitCode, 7);
  // The folder reads in its native form.
  EXPECT_EQ(r.boxes, QStringList{"Marlowick Suite Setup|Install the suite in " + path("drive-c") +
                                 "/Suite?"});
  QFile notes(path("notes.txt"));
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(),
            QByteArray("\xEF\xBB\xBF"
                       "answered NO\r\nexists TRUE in C:\\Windows\\ on METROR2\r\n"));
}

TEST_F(SetupProgram, SettingsFilesArchivesSearchesAndPlugInsInTheProgram) {
  auto win = [this](const QString& name) {
    return QDir::toNativeSeparators(path(name)).replace('/', '\\');
  };
  QDir().mkpath(path("files/sub"));
  for (const char* name : {"files/a.txt", "files/sub/b.txt"}) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(name);
  }
  {
    QFile ini(path("lab.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Lab]\r\nRoom=B12\r\n");
  }
  const QString program = build(
      QStringLiteral(R"(@plugin Count Step
Set Variable | D | %1
Set Variable | COUNTER | 1
Get INI File Settings | ROOM | $D$\lab.ini | Lab | Room
Edit XML File | $D$\lab.xml | UTF-8 | 0 | lab\room | $ROOM$ | | 0 | FALSE | FALSE | FALSE
Get XML File Settings | XMLROOM | $D$\lab.xml | lab\room |
Compress 7Zip Archive | $D$\files.7zip | $D$\files | $D$\files\*.* | | 3 | | FALSE | FALSE | TRUE | MADE
Extract 7Zip Archive | $D$\files.7zip | $D$\unpacked | UNPACKED | | TRUE | TRUE
Find All Files | $D$\unpacked\*.txt | TRUE | FALSE | FOUND
Count Step | count | steps\WideStep.dll
Write to Text File | $D$\results.txt | $ROOM$ $XMLROOM$ $MADE$ $UNPACKED$ $COUNTER$$NEWLINE$$FOUND$ | FALSE
)")
          .arg(win("")),
      "marlowick-setup", {"--support", "libwidestep.so=" TEST_PLUGIN_FOLDER "/libwidestep.so"});
  const SetupRun r = start(program, {"/s"});
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  QFile results(path("results.txt"));
  ASSERT_TRUE(results.open(QIODevice::ReadOnly));
  // (The text file's byte-order mark is not read as a character.)
  EXPECT_EQ(QString::fromUtf8(results.readAll()), "B12 B12 SUCCESS SUCCESS 2\r\n" +
                                                      win("unpacked\\sub\\b.txt") + "|" +
                                                      win("unpacked\\a.txt") + "\r\n");
  EXPECT_TRUE(leftInTemp().isEmpty());
}

// A silent run shows no page, so it leaves the pages packed; every other
// support file is there as in a run with windows.
TEST_F(SetupProgram, ASilentRunUnpacksNoPageFiles) {
  const QString results = QDir::toNativeSeparators(path("found.txt")).replace('/', '\\');
  const QString program = build(
      "Find All Files | $SUPPORTDIR$*.* | FALSE | FALSE | FOUND\n"
      "Write to Text File | " +
          results + " | $FOUND$ | FALSE\n",
      "marlowick-setup",
      {"--support", "welcome.dfm=" + path("script.kss"), "--support",
       "welcome.dfm.kelf=" + path("script.kss"), "--support", "notes.txt=" + path("script.kss")});
  auto found = [this] {
    QFile f(path("found.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList names;
    for (const QString& file : QString::fromUtf8(f.readAll()).trimmed().split('|'))
      names << file.section('\\', -1);
    f.close();
    f.remove();
    names.sort();
    return names;
  };
  ASSERT_EQ(start(program, {"/s"}).exitCode, 0);
  EXPECT_EQ(found(), QStringList{"notes.txt"});
  ASSERT_EQ(start(program, {}).exitCode, 0);
  EXPECT_EQ(found(), QStringList({"notes.txt", "welcome.dfm", "welcome.dfm.kelf"}));
}

TEST_F(SetupProgram, StartUpFailuresEndWithTheirCodes) {
  const QString script = "Set Variable | X | 1\n";
  struct Row {
    const char* what;
    QString program;
    QStringList arguments;
    int exitCode;
    QString box;
    QString logged;  // the reason in the log, with a box or without one
  };
  const QString noArchive = build(script, "noarchive", {"--no-archive"});
  const QString badArchive = build(script, "badarchive", {"--no-archive"});
  {
    QFile res(path("program/badarchive.res"));
    ASSERT_TRUE(res.open(QIODevice::WriteOnly));
    res.write("7z\xBC\xAF\x27\x1C not ours");
  }
  const QString cut = build(script, "cut");
  {
    QFile f(cut);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - 6));
  }
  // The setup and its own libraries in a folder without the archive library,
  // which the engine opens when it first unpacks.
  const QString withoutLibrary = build(script, "nolibrary");
  {
    QDir(path("program")).mkpath("bare");
    const QDir built = QFileInfo(SETUPWIZARD_PROGRAM).absoluteDir();
    for (const QString& library : built.entryList({"setup*.lib"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(built.filePath(library), path("program/bare/" + library)));
    for (const char* file : {"nolibrary", "nolibrary.res"})
      ASSERT_TRUE(QFile::rename(path("program/") + file, path("program/bare/") + file));
  }
  const QString bare = path("program/bare/nolibrary");
  const QString noLibrary = "the archive library cannot be used";
  const QString damaged =
      "Quillon Wizard|Runtime error in install: The setup script appended to "
      "this program is damaged or incomplete.";
  const QString cutReason = damaged.section('|', 1);
  const Row rows[] = {
      {"no payload",
       SETUPWIZARD_PROGRAM,
       {},
       13,
       "Quillon Wizard|For internal use only",
       "For internal use only"},
      {"no payload, silent", SETUPWIZARD_PROGRAM, {"/S"}, 13, "", "For internal use only"},
      {"no archive",
       noArchive,
       {},
       14,
       "Quillon Wizard|Setup resource not found",
       "Setup resource not found"},
      {"no archive, update run",
       noArchive,
       {"/update"},
       14,
       "Quillon Wizard|Setup resource not found",
       "Setup resource not found"},
      {"foreign archive",
       badArchive,
       {},
       15,
       "Quillon Wizard|Setup resource decompression failure",
       "Setup resource decompression failure"},
      {"foreign archive, silent",
       badArchive,
       {"/S"},
       15,
       "",
       "Setup resource decompression failure"},
      {"no archive library",
       bare,
       {},
       15,
       "Quillon Wizard|Setup resource decompression failure",
       noLibrary},
      {"no archive library, silent", bare, {"/S"}, 15, "", noLibrary},
      {"cut payload", cut, {}, 11, damaged, cutReason},
      {"cut payload, silent", cut, {"/S"}, 11, "", cutReason},
  };
  for (const Row& row : rows) {
    const SetupRun r = start(row.program, row.arguments);
    EXPECT_EQ(r.exitCode, row.exitCode) << row.what;
    EXPECT_EQ(r.boxes, row.box.isEmpty() ? QStringList() : QStringList{row.box}) << row.what;
    EXPECT_TRUE(r.log.startsWith("<Quillon>\r\n")) << row.what;
    EXPECT_TRUE(r.log.contains(row.logged)) << row.what << ": " << r.log.toStdString();
    EXPECT_TRUE(leftInTemp().isEmpty()) << row.what << ": " << leftInTemp().join(' ').toStdString();
  }
}

TEST_F(SetupProgram, EngineTextsComeFromTheLanguageFileInTheUsersLanguage) {
  QByteArray language;
  for (const char* name : {"", "German", "French"}) {
    if (*name) language += QByteArray(name) + "\r\n";
    for (int n = 1; n <= 126; ++n)
      language +=
          (n == 2 ? QByteArray(*name ? name : "Default") + " resource missing" : QByteArray()) +
          "\r\n";
  }
  QFile file(path("lang.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(language);
  file.close();
  const QString program = build("Set Variable | X | 1\n", "marlowick-setup",
                                {"--no-archive", "--language", path("lang.txt")});
  const struct {
    const char* locale;
    const char* box;
  } rows[] = {{"de_DE.UTF-8", "German resource missing"},
              {"ja_JP.UTF-8", "French resource missing"}};
  for (const auto& row : rows) {
    const SetupRun r = start(program, {}, {QStringLiteral("LC_ALL=") + row.locale});
    EXPECT_EQ(r.exitCode, 14) << row.locale;
    EXPECT_EQ(r.boxes, QStringList{QStringLiteral("Quillon Wizard|") + row.box}) << row.locale;
  }
  EXPECT_FALSE(QFile::exists(path("tmp/lang.loc")));
}

TEST_F(SetupProgram, StartUpWindowsArePlacedByTheSplashPicture) {
  const QString program = build("Display Dialog | welcome\n// Display Dialog | skipped\n");
  const QStringList screen = {"MARLOWICK_SCREEN=800x600@15"};
  const QString init =
      "SetupInit Quillon Wizard|Quillon is preparing the Quillon Wizard which will "
      "install this application. Please wait. ";
  EXPECT_EQ(start(program, {}, screen).windows, QStringList{init + "215,255 369x89"});
  EXPECT_TRUE(start(program, {"/s"}, screen).windows.isEmpty());
  EXPECT_TRUE(start(program, {"/update"}, screen).windows.isEmpty());

  QImage tall(300, 500, QImage::Format_RGB32);
  tall.fill(Qt::darkBlue);
  ASSERT_TRUE(tall.save(path("program/setup.bmp"), "BMP"));
  const SetupRun r = start(program, {}, screen);
  EXPECT_EQ(r.windows, QStringList({"SetupSplash | 250,50 300x500", init + "406,466 369x89"}));
  EXPECT_EQ(r.exitCode, 0);
}

TEST_F(SetupProgram, RefusedScriptEndsWith314) {
  const QString program = build("Set Variable | X | 1\nWhile | UNSET | 0 | 1\nWend\n");
  const SetupRun r = start(program, {});
  EXPECT_EQ(r.exitCode, 314 & 0xFF);  // the process status keeps eight bits; the log keeps all
  EXPECT_TRUE(
      r.log.contains("    <CompileScript>\r\n      Line 2: Variable not defined: UNSET\r\n"))
      << r.log.toStdString();
  EXPECT_TRUE(r.log.contains("  <ExitCode>314</ExitCode>\r\n</Quillon>\r\n"));
  EXPECT_FALSE(r.log.contains("<zorb>"));
  EXPECT_TRUE(r.boxes.isEmpty());
  EXPECT_TRUE(leftInTemp().isEmpty());
}

// An account that may not install the suite: a silent run ends with a code a
// deployment tool tells from success, and the log says why. The setup runs
// in a user namespace of its own, where it is nobody.
TEST_F(SetupProgram, SuiteRefusedToAnAccountThatMayNotInstallEndsWithACode) {
  if (::geteuid() != 0) {
    wrapper_.clear();
  } else if (QStandardPaths::findExecutable("unshare").isEmpty()) {
    GTEST_SKIP() << "unshare is not installed";
  } else {
    wrapper_ = {"unshare", "--user"};
  }
  const QString target = "TARGETDIR=" + QDir::toNativeSeparators(path("Suite")).replace('/', '\\');
  const SetupRun r =
      start(SUITE_SETUP, {"/s", target, "RUNAPP=FALSE"}, {"XDG_RUNTIME_DIR=" + path("tmp")});
  wrapper_.clear();
  EXPECT_EQ(r.exitCode, 5) << r.log.toStdString();
  EXPECT_TRUE(r.log.contains("requires at least Administrator Privileges")) << r.log.toStdString();
  EXPECT_TRUE(r.log.contains("<ExitCode>5</ExitCode>")) << r.log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(path("Suite")));
}

// An installation for all users keeps its records, its kept setup and the
// machine's registry in the machine-wide place of the machine's application
// data (redirected here as the XDG folders are), not in a home folder; its
// removal takes them away again.
TEST_F(SetupProgram, AnInstallationForAllUsersIsRecordedMachineWide) {
  const QString machine = path("var-lib");
  const QStringList environment = {"HOME=" + path("home"), "MARLOWICK_MACHINE_DATA=" + machine,
                                   "XDG_RUNTIME_DIR=" + path("tmp")};
  const QString folder = path("Suite");
  const QString target = "TARGETDIR=" + QDir::toNativeSeparators(folder).replace('/', '\\');
  SetupRun r = start(SUITE_SETUP, {"/s", target, "RUNAPP=FALSE"}, environment);
  ASSERT_EQ(r.exitCode, 0) << r.log.toStdString();
  const QString product = "{542C1F72-B007-4892-BB29-6A803CDA1F77}";
  EXPECT_TRUE(QFileInfo(machine + "/marlowick-setup/Uninstall/" + product).isFile());
  EXPECT_TRUE(QFileInfo(machine + "/marlowick-setup/registry/HKEY_LOCAL_MACHINE.reg").isFile());
  EXPECT_TRUE(QFileInfo(machine + "/marlowick-setup/{EF473D53-AC23-4EEB-B632-A5EB2B63E814}/setup")
                  .isExecutable());
  EXPECT_FALSE(QFileInfo::exists(path("drive-c/ProgramData/marlowick-setup")));
  r = start(machine + "/marlowick-setup/{EF473D53-AC23-4EEB-B632-A5EB2B63E814}/setup",
            {"/s", "REMOVE=TRUE"}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(machine + "/marlowick-setup"));
  EXPECT_FALSE(QFileInfo::exists(folder));
}

// Another account that starts the suite's setup (nobody, in a user
// namespace of its own), from its media or from the kept copy, finds the
// installation an administrator made for all users in the machine-wide
// place: no second installation into its own home, and the log names the
// installation and who may change it.
TEST_F(SetupProgram, AnotherAccountFindsTheInstallationForAllUsers) {
  if (::geteuid() != 0) GTEST_SKIP() << "an installation for all users needs an administrator";
  if (QStandardPaths::findExecutable("unshare").isEmpty())
    GTEST_SKIP() << "unshare is not installed";
  const QString machine = path("var-lib");
  const QString folder = path("Suite");
  const QStringList environment = {"HOME=" + path("home"), "MARLOWICK_MACHINE_DATA=" + machine,
                                   "XDG_RUNTIME_DIR=" + path("tmp")};
  SetupRun r = start(
      SUITE_SETUP,
      {"/s", "TARGETDIR=" + QDir::toNativeSeparators(folder).replace('/', '\\'), "RUNAPP=FALSE"},
      environment);
  ASSERT_EQ(r.exitCode, 0) << r.log.toStdString();
  const QString kept = machine + "/marlowick-setup/{EF473D53-AC23-4EEB-B632-A5EB2B63E814}/setup";
  const QStringList other = {"HOME=" + path("other"),
                             "XDG_DATA_HOME=" + path("other/.local/share"),
                             "XDG_CONFIG_HOME=" + path("other/.config"),
                             "XDG_DESKTOP_DIR=" + path("other/Desktop"),
                             "MARLOWICK_MACHINE_DATA=" + machine,
                             "XDG_RUNTIME_DIR=" + path("tmp")};
  for (const QStringList& arguments :
       {QStringList{"/s", "RUNAPP=FALSE"}, QStringList{"/s", "REMOVE=TRUE"}}) {
    for (const QString& program : {QString(SUITE_SETUP), kept}) {
      wrapper_ = {"unshare", "--user"};
      r = start(program, arguments, other);
      wrapper_.clear();
      EXPECT_EQ(r.exitCode, 5) << r.log.toStdString();
      EXPECT_TRUE(r.log.contains("Corvel is installed for all users of this computer (in " +
                                 folder + "). Only an administrator may change or remove it"))
          << r.log.toStdString();
      EXPECT_FALSE(QFileInfo::exists(path("other/Corvel")));
      EXPECT_FALSE(QFileInfo::exists(path("other/.local/share/marlowick-setup")));
    }
  }
  EXPECT_TRUE(QFileInfo(folder + "/launcher").isExecutable());
  r = start(kept, {"/s", "REMOVE=TRUE"}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder));
}

// The suite's own setup as the build makes it: installs the programs into a
// chosen folder, they start from there, and the setup kept for maintenance
// takes them away again.
TEST_F(SetupProgram, InstallsTheSuiteAndRemovesItAgain) {
  const QString home = path("home");
  const QString drive = path("drive-c");
  const QString folder = path("Suite Folder");
  const QStringList environment = {"HOME=" + home, "MARLOWICK_DRIVE_C=" + drive,
                                   "XDG_RUNTIME_DIR=" + path("tmp")};
  const QString target = "TARGETDIR=" + QDir::toNativeSeparators(folder).replace('/', '\\');
  SetupRun r = start(SUITE_SETUP, {"/s", target, "RUNAPP=FALSE"}, environment);
  ASSERT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_TRUE(r.boxes.isEmpty());
  // The registry value is in the machine's hive of the registry store.
  const QString hive = drive + "/ProgramData/marlowick-setup/registry/HKEY_LOCAL_MACHINE.reg";
  {
    QFile f(hive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The key's "\\" is written escaped as "\\\\".
    EXPECT_TRUE(f.readAll().contains("\\\\ZEPH\nV\t\tSTRING\t1\n")) << r.log.toStdString();
  }
  const QDir installed(folder);
  for (const char* file : {"launcher", "sigmachart", "Tutor2.SS", "fontres.fon", "ztable.bmp"})
    EXPECT_TRUE(installed.exists(file)) << file;
  // Every shared library of the build's program folder goes along.
  const QDir built = QFileInfo(SETUPWIZARD_PROGRAM).absoluteDir();
  for (const QString& library : built.entryList({"lib*.so*"}, QDir::Files))
    EXPECT_TRUE(installed.exists(library)) << library.toStdString();
  for (const char* file : {"setupwizard", "kel.lib", "setupcore.lib", "setupscript.lib",
                           "setupgui.lib", "setupweb.lib", "setup"})
    EXPECT_FALSE(installed.exists(file)) << file;  // the setup's own files stay behind

  // One shortcut on the desktop, one in the applications menu for all users
  // in a submenu of the maker's: desktop entries with the index program's icon
  // that the desktop's checker passes.
  const QString menuEntry =
      path("usr/share/applications/pellridge-zidovive-systems-corvel.desktop");
  const QString desktopEntry = path("home/Desktop/Corvel.desktop");
  const QStringList shortcuts = {menuEntry, desktopEntry};
  for (const QString& shortcut : shortcuts) {
    QFile f(shortcut);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << shortcut.toStdString();
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("Exec=\"" + installed.filePath("launcher").toUtf8() + "\""))
        << shortcut.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=")) << shortcut.toStdString();
    EXPECT_EQ(validate(shortcut), "") << shortcut.toStdString();
  }
  EXPECT_TRUE(
      QFileInfo::exists(path("etc/xdg/menus/applications-merged/pellridge-zidovive-systems.menu")));
  EXPECT_EQ(validate(path("usr/share/desktop-directories/pellridge-zidovive-systems.directory")),
            "");
  // Both icons at every size of the theme: the pictures the build drew at
  // those sizes, installed as they are.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QFile sized(installed.filePath(QStringLiteral("launcher-%1x%1.png").arg(size)));
    ASSERT_TRUE(sized.open(QIODevice::ReadOnly)) << size;
    const QByteArray drawn = sized.readAll();
    for (const QString& icon :
         {QStringLiteral(
              "usr/share/icons/hicolor/%1x%1/apps/pellridge-zidovive-systems-corvel.png"),
          QStringLiteral("home/.local/share/icons/hicolor/%1x%1/apps/corvel.png")}) {
      QFile f(path(icon.arg(size)));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << icon.arg(size).toStdString();
      EXPECT_EQ(f.readAll(), drawn) << icon.arg(size).toStdString();
      EXPECT_EQ(QImage(path(icon.arg(size))).size(), QSize(size, size)) << size;
    }
  }

  // The programs and libraries are installed stripped, as built less what
  // only a debugger reads.
  for (const char* file : {"launcher", "libclassledger.so"}) {
    const qint64 asBuilt =
        QFileInfo(QFileInfo(SETUPWIZARD_PROGRAM).absoluteDir().filePath(file)).size();
    EXPECT_LT(installed.entryInfoList({file}).value(0).size(), asBuilt) << file;
  }

  // The index program and every module program start from the folder: the
  // index asks the student to sign in, a module started alone says how to start it.
  QStringList programs;
  for (const QString& file : installed.entryList(QDir::Files | QDir::Executable))
    // The calculator and the help viewer are the layer's own programs, which
    // open their windows for whoever starts them.
    if (!file.contains('.') && file != "calculator" && file != "helpviewer") programs << file;
  ASSERT_GT(programs.size(), 10);
  for (const QString& program : programs) {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write("Cancel\nOK\nOK\n");
    answers.close();
    QFile::remove(path("answers.txt.pos"));
    QFile::remove(path("transcript.jsonl"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("MARLOWICK_SUITE");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home);
    env.insert("MARLOWICK_ANSWERS", path("answers.txt"));
    env.insert("MARLOWICK_TRANSCRIPT", path("transcript.jsonl"));
    env.insert("MARLOWICK_RUNTIME_DIR", path("tmp"));
    env.insert("MARLOWICK_STUDENT_SEGMENT", "setupwizard-program-test");
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(path("tmp"));
    p.start(installed.filePath(program), {});
    ASSERT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    QFile transcript(path("transcript.jsonl"));
    ASSERT_TRUE(transcript.open(QIODevice::ReadOnly)) << program.toStdString();
    const QJsonObject first = QJsonDocument::fromJson(transcript.readLine()).object();
    EXPECT_EQ(first.value("program").toString(), program);
    EXPECT_EQ(first.value("kind").toString(), program == "launcher" ? "dialog" : "msgbox")
        << program.toStdString();
  }

  // The installation is recorded for all users: its uninstall entry starts
  // the copy of the setup kept in the identity cache, which finds the
  // installed revision by itself and removes it.
  const QString records = drive + "/ProgramData/marlowick-setup/";
  const QString product = "{542C1F72-B007-4892-BB29-6A803CDA1F77}";
  const QString cache = records + "{EF473D53-AC23-4EEB-B632-A5EB2B63E814}/";
  for (const char* file : {"setup", "setup.res", "kel.lib", "setup.dat", "instance.dat"})
    EXPECT_TRUE(QFileInfo::exists(cache + file)) << file;
  QFile entry(records + "Uninstall/" + product);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  QString uninstall;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n'))
    if (line.startsWith("UninstallString=")) uninstall = line.mid(16);
  entry.close();
  EXPECT_EQ(uninstall,
            "\"C:\\ProgramData\\marlowick-setup\\{EF473D53-AC23-4EEB-B632-"
            "A5EB2B63E814}\\setup\" REMOVE=TRUE MODIFY=FALSE");
  EXPECT_TRUE(QFileInfo::exists(records + "Ident.Cache/" + product));
  r = start(cache + "setup", {"/s", "REMOVE=TRUE", "MODIFY=FALSE"}, environment);
  ASSERT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_TRUE(r.log.contains("Maintenance of the revision cached in")) << r.log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder));
  for (const QString& shortcut : shortcuts) EXPECT_FALSE(QFileInfo::exists(shortcut));
  EXPECT_FALSE(QFileInfo::exists(cache));
  EXPECT_FALSE(QFileInfo::exists(records + "Ident.Cache/" + product));
  EXPECT_FALSE(QFileInfo::exists(records + "Uninstall/" + product));
  // The registry value went with the removal, and with it the hive, which
  // held nothing else.
  EXPECT_FALSE(QFileInfo::exists(hive));
  // Nothing else of it is left: no menu files, icons, registry store or
  // records' folders.
  for (const char* place : {"usr", "etc", "home/Desktop", "home/.local/share/icons"})
    EXPECT_FALSE(QFileInfo::exists(path(place))) << place;
  EXPECT_FALSE(QFileInfo::exists(records))
      << QDir(records).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();

  // Nothing left to remove: the removal says so and fails.
  r = start(SUITE_SETUP, {"/s", target, "MAINTENANCE=TRUE", "REMOVE=TRUE"}, environment);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.log.contains("holds no installation of Corvel")) << r.log.toStdString();
}

// The wizard's pages asked through the answer script: where to install (with
// a step back), whether to start; then a maintenance run that removes it.
TEST_F(SetupProgram, TheWizardAsksWhereToInstallAndWhetherToStart) {
  const QString folder = path("My Suite");
  // The index program that the setup starts at the end runs from the new folder.
  const QStringList environment = {"HOME=" + path("home"),
                                   "MARLOWICK_DRIVE_C=" + path("drive-c"),
                                   "XDG_RUNTIME_DIR=" + path("tmp"),
                                   "MARLOWICK_SUITE=" + folder + "/",
                                   "MARLOWICK_RUNTIME_DIR=" + path("tmp"),
                                   "MARLOWICK_STUDENT_SEGMENT=setupwizard-wizard-test"};
  auto answer = [this](const QByteArray& lines) {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write(lines);
  };
  auto pages = [this] {
    QStringList shown;
    QFile transcript(path("transcript.jsonl"));
    if (!transcript.open(QIODevice::ReadOnly)) return shown;
    for (const QByteArray& line : transcript.readAll().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o.value("kind") == "form")
        shown << o.value("text").toString() + " " + o.value("answer").toString();
    }
    return shown;
  };
  answer("Next\nfield:TARGETDIR=" + path("Elsewhere").toUtf8() + "\nNext\nBack\nfield:TARGETDIR=" +
         folder.toUtf8() + "\nNext\nNext\nfield:RUNAPP=1\nFinish\n# the index program\nCancel\n");
  SetupRun r = start(SUITE_SETUP, {}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_EQ(pages(), QStringList({"welcome Next", "destination Next", "startinstallation Back",
                                  "destination Next", "startinstallation Next", "finish Finish"}));
  EXPECT_TRUE(QFileInfo(folder + "/launcher").isExecutable());
  EXPECT_FALSE(QFileInfo::exists(path("Elsewhere")));
  // The setup does not wait for the index program: wait here for its sign-in
  // (answered Cancel, which ends it) and for its end, at most a minute each.
  qint64 launcher = 0;
  for (int i = 0; i < 600 && launcher == 0; ++i) {
    QFile transcript(path("transcript.jsonl"));
    if (transcript.open(QIODevice::ReadOnly))
      for (const QByteArray& line : transcript.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.value("program") == "launcher" && o.value("kind") == "dialog")
          launcher = o.value("pid").toInteger();
      }
    if (launcher == 0) QThread::msleep(100);
  }
  QFile transcript(path("transcript.jsonl"));
  ASSERT_NE(launcher, 0)
      << "the index program did not start: "
      << (transcript.open(QIODevice::ReadOnly) ? transcript.readAll() : "").toStdString();
  for (int i = 0; i < 600 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(launcher)); ++i)
    QThread::msleep(100);

  // Started again, the setup finds the suite installed and offers its removal.
  answer("field:REMOVE=1\nNext\nNext\nFinish\n");
  r = start(SUITE_SETUP, {}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_EQ(pages(),
            QStringList({"maintenance Next", "startremoval Next", "finishremoval Finish"}));
  EXPECT_FALSE(QFileInfo::exists(folder));
}

// The setup's data folder carries the product's marker. The copy of the
// setup kept at the installation has no data folder beside it: a repair from
// it asks for the setup's sources until a folder holds them (or the user
// cancels, which changes nothing and says so); a silent repair gives up at once.
TEST_F(SetupProgram, ARepairFromTheKeptCopyAsksForTheSetupSources) {
  const QString product = "{542C1F72-B007-4892-BB29-6A803CDA1F77}";
  const QString dist = QFileInfo(SUITE_SETUP).absolutePath();
  ASSERT_TRUE(QFileInfo(dist + "/data/" + product).isFile());
  const QString folder = path("Suite");
  const QStringList environment = {"HOME=" + path("home"), "MARLOWICK_DRIVE_C=" + path("drive-c"),
                                   "XDG_RUNTIME_DIR=" + path("tmp")};
  const QString target = "TARGETDIR=" + QDir::toNativeSeparators(folder).replace('/', '\\');
  SetupRun r = start(SUITE_SETUP, {"/s", target, "RUNAPP=FALSE"}, environment);
  ASSERT_EQ(r.exitCode, 0) << r.log.toStdString();
  const QString kept =
      path("drive-c/ProgramData/marlowick-setup/{EF473D53-AC23-4EEB-B632-A5EB2B63E814}/setup");
  ASSERT_TRUE(QFileInfo(kept).isExecutable());
  QFile::remove(folder + "/sigmachart");

  auto answer = [this](const QByteArray& lines) {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write(lines);
  };
  auto shown = [this](const QString& kind) {
    QStringList seen;
    QFile transcript(path("transcript.jsonl"));
    if (!transcript.open(QIODevice::ReadOnly)) return seen;
    for (const QByteArray& line : transcript.readAll().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o.value("kind") == kind)
        seen << o.value("text").toString().section('\n', 0, 0) + " " + o.value("answer").toString();
    }
    return seen;
  };
  // The uninstall entry's modify path is the setup on its media, which holds
  // the sources: a silent repair from it puts the file back. It starts no
  // index program at its end: one that outlived the setup would take the next
  // step's answers from the shared answer file.
  const QString entry = path("drive-c/ProgramData/marlowick-setup/Uninstall/" + product);
  QString modify;
  {
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
      if (line.startsWith("ModifyPath=")) modify = line.mid(11).trimmed();
  }
  // A Windows-form path that "\" roots natively.
  modify.replace('\\', '/');
  EXPECT_EQ(QFileInfo(modify).canonicalFilePath(), QFileInfo(SUITE_SETUP).canonicalFilePath());
  r = start(modify, {"/s", "RUNAPP=FALSE"}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_TRUE(QFileInfo(folder + "/sigmachart").isExecutable());
  QFile::remove(folder + "/sigmachart");

  // The kept copy itself, silent: no window, nothing changed, the exit code says so.
  r = start(kept, {"/s"}, environment);
  EXPECT_EQ(r.exitCode, 2) << r.log.toStdString();
  EXPECT_TRUE(r.log.contains("sources not found")) << r.log.toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder + "/sigmachart"));

  // A folder that is not the sources is asked again; the build's dist folder
  // holds them in its data folder.
  answer("Next\nNext\nfield:Folder=" + path("tmp").toUtf8() +
         "\nOK\nfield:Folder=" + dist.toUtf8() + "\nOK\nfield:RUNAPP=0\nFinish\n");
  r = start(kept, {}, environment);
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_EQ(shown("form"), QStringList({"maintenance Next", "startinstallation Next",
                                        "kelSources OK", "kelSources OK", "finish Finish"}));
  EXPECT_TRUE(QFileInfo(folder + "/sigmachart").isExecutable());

  // Cancel: a box says that nothing was changed.
  QFile::remove(folder + "/sigmachart");
  answer("Next\nNext\nCancel\nOK\n");
  r = start(kept, {}, environment);
  EXPECT_EQ(r.exitCode, 2) << r.log.toStdString();
  EXPECT_EQ(r.boxes,
            QStringList({"Corvel Setup|Corvel Setup did not change anything.\n\nOriginal "
                         "setup sources required to complete operation, sources not found"}));
  EXPECT_FALSE(QFileInfo::exists(folder + "/sigmachart"));
}

// Every page of an installation and of its removal as a person meets them,
// on a large and a small screen: what each says, where the focus is (so that
// Enter goes on), that it lies on the screen, the desktop entries it leaves,
// and that the removal leaves nothing.
TEST_F(SetupProgram, EveryPageOfInstallAndRemovalAtTwoScreenSizes) {
  struct PageSeen {
    QString page, title, texts, focus;
    QRect place;
  };
  auto pagesSeen = [this] {
    std::vector<PageSeen> seen;
    QFile transcript(path("transcript.jsonl"));
    if (!transcript.open(QIODevice::ReadOnly)) return seen;
    for (const QByteArray& line : transcript.readAll().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o.value("kind") != "page") continue;
      PageSeen p{o.value("text").toString(), o.value("title").toString(), {}, {}, {}};
      const QJsonObject fields = o.value("fields").toObject();
      p.texts = fields.value("texts").toString();
      p.focus = fields.value("focus").toString();
      const QStringList place = fields.value("place").toString().split(QRegularExpression("[, x]"));
      if (place.size() == 4)
        p.place = QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
      seen.push_back(p);
    }
    return seen;
  };
  auto answer = [this](const QByteArray& lines) {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write(lines);
  };
  // The folder offered: for all users where the user may write there, else the user's own.
  const QString offered = QFileInfo("/opt").isWritable()
                              ? QStringLiteral("/opt/Pellridge Zidovive Systems/ZEPH")
                              : path("home/.local/share/Pellridge Zidovive Systems/ZEPH");
  const QString folder = path("Corvel Suite");
  for (const QSize screen : {QSize(1024, 768), QSize(800, 600)}) {
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    const QStringList environment = {"MARLOWICK_SCREEN=" + size + "@15"};
    answer("Next\nfield:TARGETDIR=" + folder.toUtf8() + "\nNext\nNext\nfield:RUNAPP=0\nFinish\n");
    SetupRun r = start(SUITE_SETUP, {}, environment);
    ASSERT_EQ(r.exitCode, 0) << size.toStdString() << r.log.toStdString();
    const struct {
      const char* page;
      QString title;
      QString text;  // one of the texts it shows
      const char* focus;
    } install[] = {
        {"welcome", "Corvel Setup",
         "Welcome to the Corvel Setup Wizard. It installs Corvel 3.2.2 of Pellridge Zidovive "
         "Systems on this computer.",
         "Next"},
        {"destination", "Corvel Setup - Destination Folder", offered, "TARGETDIR"},
        {"startinstallation", "Corvel Setup - Ready to Install",
         "Setup is ready to install Corvel into " + folder + ".", "Next"},
        {"progress", "Corvel Setup", "Installing Corvel", nullptr},
        {"finish", "Corvel Setup - Finished", "Setup has installed Corvel in " + folder + ".",
         "RUNAPP"},
    };
    auto check = [&](const std::vector<PageSeen>& seen, const auto& expected, const char* flow) {
      ASSERT_EQ(seen.size(), std::size(expected)) << flow << " " << size.toStdString();
      for (std::size_t i = 0; i < seen.size(); ++i) {
        const std::string where =
            std::string(flow) + " " + size.toStdString() + " " + expected[i].page;
        EXPECT_EQ(seen[i].page, expected[i].page) << where;
        EXPECT_EQ(seen[i].title, expected[i].title) << where;
        EXPECT_TRUE(seen[i].texts.split('\n').contains(expected[i].text))
            << where << ": " << seen[i].texts.toStdString();
        EXPECT_FALSE(seen[i].texts.contains('\\')) << where << ": " << seen[i].texts.toStdString();
        if (expected[i].focus) {
          EXPECT_EQ(seen[i].focus, expected[i].focus) << where;
        }
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(seen[i].place))
            << where << " lies at " << seen[i].place.x() << "," << seen[i].place.y() << " "
            << seen[i].place.width() << "x" << seen[i].place.height();
      }
    };
    check(pagesSeen(), install, "install");
    const QString menuEntry =
        path("usr/share/applications/pellridge-zidovive-systems-corvel.desktop");
    const QString desktopEntry = path("home/Desktop/Corvel.desktop");
    for (const QString& entry : {menuEntry, desktopEntry})
      EXPECT_EQ(validate(entry), "") << entry.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/launcher").isExecutable());

    answer("field:REMOVE=1\nNext\nNext\nFinish\n");
    r = start(SUITE_SETUP, {}, environment);
    ASSERT_EQ(r.exitCode, 0) << size.toStdString() << r.log.toStdString();
    const struct {
      const char* page;
      QString title;
      QString text;
      const char* focus;
    } removal[] = {
        {"maintenance", "Corvel Setup - Maintenance", "Corvel is installed in " + folder + ".",
         "REMOVE"},
        {"startremoval", "Corvel Setup - Ready to Remove",
         "Setup is ready to remove Corvel from " + folder +
             ", with its shortcuts and menu entries.",
         "Next"},
        {"progress", "Corvel Setup", "Removing Corvel", nullptr},
        {"finishremoval", "Corvel Setup - Removed", "Setup has removed Corvel from this computer.",
         "Finish"},
    };
    check(pagesSeen(), removal, "removal");
    EXPECT_FALSE(QFileInfo::exists(folder)) << size.toStdString();
    for (const char* place : {"usr", "etc", "home/Desktop", "home/.local/share/icons",
                              "home/.local/share/marlowick-setup"})
      EXPECT_FALSE(QFileInfo::exists(path(place))) << size.toStdString() << " " << place;
    // Nor the records' folder, with the registry store that held the setup's start mark.
    EXPECT_FALSE(QFileInfo::exists(path("drive-c/ProgramData/marlowick-setup")))
        << size.toStdString() << " "
        << QDir(path("drive-c/ProgramData/marlowick-setup"))
               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
               .join(' ')
               .toStdString();
  }
}

// A folder that cannot take the suite is refused with a box that says why,
// before anything is installed.
TEST_F(SetupProgram, AFolderThatCannotTakeTheSuiteGetsAClearBoxAndNothingIsInstalled) {
  {
    QFile file(path("afile"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("in the way");
  }
  const QString data = QFileInfo(SUITE_SETUP).absolutePath() + "/data";
  const struct {
    const char* what;
    QString folder;
    QString said;
  } rows[] = {
      {"a file", path("afile"), path("afile") + " is a file, not a folder."},
      {"below a file", path("afile/Corvel"), path("afile") + " is a file, not a folder."},
      {"inside the setup's files", data + "/Corvel",
       data + "/Corvel lies inside the setup's own files"},
  };
  for (const auto& row : rows) {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The folder typed on the destination page, as a person would.
    answers.write("Next\nfield:TARGETDIR=" + row.folder.toUtf8() + "\nNext\nNext\nOK\n");
    answers.close();
    const SetupRun r = start(SUITE_SETUP, {});
    EXPECT_EQ(r.exitCode, 1) << row.what;
    ASSERT_EQ(r.boxes.size(), 1) << row.what;
    EXPECT_TRUE(r.boxes[0].startsWith("Corvel Setup|Corvel Setup could not complete."))
        << r.boxes[0].toStdString();
    EXPECT_TRUE(r.boxes[0].contains(row.said)) << r.boxes[0].toStdString();
    // Nothing of the setup is left, not even its start mark in the registry store.
    EXPECT_EQ(QDir(path("drive-c/ProgramData")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{})
        << row.what;
    for (const char* place : {"usr", "etc", "home/Desktop"}) {
      QStringList left;
      for (QDirIterator it(path(place), QDir::AllEntries | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
           it.hasNext();)
        left << it.next();
      EXPECT_FALSE(QFileInfo::exists(path(place)))
          << row.what << " " << place << ": " << left.join(' ').toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(data + "/Corvel")) << row.what;
    EXPECT_FALSE(QFileInfo(path("afile")).isDir()) << row.what;
  }
}

// A page file or rules file that does not read ends the setup with a box
// that names the file and the line.
TEST_F(SetupProgram, APageOrRulesFileThatDoesNotReadIsNamedWithItsLine) {
  write("good.dfm", "caption Fine\nbuttons next\n");
  write("badpage.dfm", "caption Broken\ntext fine\nslider VOLUME\nbuttons next\n");
  write("badrules.dfm.kelf", "\nIF (Next.Enabled = True) THEN Label1.Caption := x;\n");
  write("empty.kelf", "");
  const struct {
    const char* page;
    QString said;
  } rows[] = {
      {"badpage", "The page file badpage.dfm cannot be read: line 3: slider VOLUME."},
      {"badrules", "The rules file badrules.dfm.kelf cannot be read: line 2: no \")  THEN  \""},
  };
  for (const auto& row : rows) {
    const QString page = row.page;
    const QString program = build(
        "Display Dialog | " + page + " | WIZARD | TRUE\nTerminate with Exit Code | 3\n",
        "marlowick-setup",
        {"--support", page + ".dfm=" + path(page == "badpage" ? "badpage.dfm" : "good.dfm"),
         "--support",
         page + ".dfm.kelf=" + path(page == "badrules" ? "badrules.dfm.kelf" : "empty.kelf")});
    const SetupRun r = start(program, {});
    EXPECT_EQ(r.exitCode, 11) << row.page;
    ASSERT_EQ(r.boxes.size(), 1) << row.page;
    EXPECT_TRUE(r.boxes[0].contains(row.said)) << r.boxes[0].toStdString();
  }
}

TEST_F(SetupProgram, CancelOnAnyPageInstallsNothing) {
  const QStringList environment = {"HOME=" + path("home"), "MARLOWICK_DRIVE_C=" + path("drive-c"),
                                   "XDG_RUNTIME_DIR=" + path("tmp")};
  const QString target = "TARGETDIR=" + QDir::toNativeSeparators(path("Suite")).replace('/', '\\');
  const struct {
    const char* answers;
    int questions;  // "Are you sure you want to cancel?" boxes
  } rows[] = {
      {"Cancel\nYes\n", 1},
      {"Next\nCancel\nYes\n", 1},
      {"Next\nNext\nCancel\nYes\n", 1},
      {"Cancel\nNo\nNext\nCancel\nYes\n", 2},
      {"", 0},  // no answer left: the page is closed
  };
  for (const auto& [answers, questions] : rows) {
    QFile file(path("answers.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(answers);
    file.close();
    const SetupRun r = start(SUITE_SETUP, {target}, environment);
    EXPECT_EQ(r.exitCode, 0) << answers;
    EXPECT_EQ(r.boxes, QStringList(questions, "Corvel|Are you sure you want to cancel?"))
        << answers;
    // Nothing of the suite anywhere: no program, no shortcut.
    QDirIterator it(dir_.path(), {"launcher", "*.desktop"}, QDir::Files,
                    QDirIterator::Subdirectories);
    EXPECT_FALSE(it.hasNext()) << answers << ": " << it.next().toStdString();
  }
}

// A setup with optional parts: the feature tree page lists them, the page's
// rules keep Next off while nothing would be installed, the choice decides
// which file groups are installed, and the choices are saved for a later run.
TEST_F(SetupProgram, TheFeatureTreeChoosesWhatIsInstalled) {
  QDir(path("media")).mkpath(".");
  for (const char* name : {"tutor.txt", "sample1.txt", "sample2.txt", "guide.hlp"}) {
    QFile f(path(QStringLiteral("media/") + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(name);
  }
  write("features.dfm",
        "caption $TITLE$ Setup - Features\ntext Choose the parts to install.\n"
        "features FEATURE\nstatic About 2 \nstatic Required 4\nstatic Available 5\n"
        "static Left 6\nbuttons back next cancel\n");
  write("features.dfm.kelf",
        "IF (Required.Caption = 0 bytes)  THEN  Next.Enabled := False;\n"
        "IF (Required.Caption <> 0 bytes)  THEN  Next.Enabled := True;\n");
  write("progress.dfm", "caption $TITLE$ Setup\nprogress\n");
  write("progress.dfm.kelf", "");
  const QString folder = path("Parts");
  const QString target = QDir::toNativeSeparators(folder).replace('/', '\\');
  const QString program =
      build(QStringLiteral(R"(@title Marlowick Suite
@files 11 G1 tutor.txt
@files 22 G2 sample*.txt
@files 33 G3 *.hlp
Define Component | Programs | TRUE | The module programs
Define Component | Programs\Samples | FALSE | Worked examples
Define Component | Help | TRUE | Help files
Set Component Space | Programs | 3000000
Set Component Space | Programs\Samples | 2000
Set Component Space | Help | 500
Set Variable | TARGETDIR | %1
Display Dialog | features | WIZARD | TRUE
If | WIZARD | 0 | CANCEL
  Terminate with Exit Code | 2
End
Get Component State | Programs | PROGRAMS
Get Component State | Programs\Samples | SAMPLES
Get Component State | Help | HELP
If | PROGRAMS | 0 | TRUE
  @header 11
  Install Files | | | $TARGETDIR$
End
If | SAMPLES | 0 | TRUE
  @header 22
  Install Files | | | $TARGETDIR$\samples
End
If | HELP | 0 | TRUE
  @header 33
  Install Files | | | $TARGETDIR$
End
Display Dialog | progress | | FALSE
Apply Changes | progress | SUCCESS | TRUE | FALSE
Save Feature Selections | $TARGETDIR$\choices.txt
If | SUCCESS | 0 | COMPLETE
  Terminate with Exit Code | 5
End
)")
                .arg(target),
            "marlowick-setup",
            {"--media", path("media"), "--support", "features.dfm=" + path("features.dfm"),
             "--support", "features.dfm.kelf=" + path("features.dfm.kelf"), "--support",
             "progress.dfm=" + path("progress.dfm"), "--support",
             "progress.dfm.kelf=" + path("progress.dfm.kelf")});
  // Everything left out: Next stays off and its answer is passed over; then
  // the samples with their whole branch, and the help left out.
  {
    QFile answers(path("answers.txt"));
    ASSERT_TRUE(answers.open(QIODevice::WriteOnly | QIODevice::Truncate));
    answers.write("field:Programs=0\nfield:Help=0\nNext\nfield:Programs\\Samples=2\nNext\n");
  }
  const SetupRun r = start(program, {});
  EXPECT_EQ(r.exitCode, 5) << r.log.toStdString();
  const QDir installed(folder);
  EXPECT_TRUE(installed.exists("tutor.txt"));  // installing the samples takes their parent along
  EXPECT_TRUE(installed.exists("samples/sample1.txt"));
  EXPECT_TRUE(installed.exists("samples/sample2.txt"));
  EXPECT_FALSE(installed.exists("guide.hlp"));
  QFile choices(installed.filePath("choices.txt"));
  ASSERT_TRUE(choices.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = choices.readAll().split('\n');
  ASSERT_GT(lines.size(), 10);
  EXPECT_EQ(lines[1], "Programs\r");
  EXPECT_EQ(lines[6], "TRUE\r");   // Programs
  EXPECT_EQ(lines[7], "TRUE\r");   // Programs\Samples
  EXPECT_EQ(lines[8], "FALSE\r");  // Help
}

// A folder picked in a page's folder list becomes the install folder, with
// the product's own sub-folders kept below it; an HTML page shows the setup's
// index and passes on.
TEST_F(SetupProgram, AFolderPickedInTheListIsWhereTheFilesGo) {
  QDir(path("media")).mkpath(".");
  QDir(path("Picked")).mkpath(".");
  QDir(path("Old")).mkpath(".");  // Maker\Target below it are the product's own
  {
    QFile f(path("media/tutor.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tutor");
  }
  write("where.dfm",
        "caption $TITLE$ Setup - Choose a Folder\nfolders DIR 1\nfolder TARGETDIR Install into:\n"
        "buttons next cancel\n");
  write("readme.dfm", "caption $TITLE$ Setup - Read Me\nhtml Viewer 1\nbuttons back next\n");
  write("index.htm", "<html><body><h1>Read me</h1><a href=\"next.htm\">more</a></body></html>");
  write("progress.dfm", "caption $TITLE$ Setup\nprogress\n");
  write("empty.kelf", "");
  const QString old = QDir::toNativeSeparators(path("Old/Maker/Target")).replace('/', '\\');
  const QString program = build(
      QStringLiteral(R"(@title Marlowick Suite
@files 11 G1 tutor.txt
Set Variable | TARGETDIR | %1
Display Dialog | where | WIZARD | TRUE
If | WIZARD | 0 | CANCEL
  Terminate with Exit Code | 2
End
Display Dialog | readme | WIZARD | TRUE
If | WIZARD | 0 | CANCEL
  Terminate with Exit Code | 3
End
@header 11
Install Files | | | $TARGETDIR$
Display Dialog | progress | | FALSE
Apply Changes | progress | SUCCESS | TRUE | FALSE
If | SUCCESS | 0 | COMPLETE
  Terminate with Exit Code | 5
End
)")
          .arg(old),
      "marlowick-setup",
      {"--media", path("media"), "--support", "where.dfm=" + path("where.dfm"), "--support",
       "where.dfm.kelf=" + path("empty.kelf"), "--support", "readme.dfm=" + path("readme.dfm"),
       "--support", "readme.dfm.kelf=" + path("empty.kelf"), "--support",
       "index.htm=" + path("index.htm"), "--support", "progress.dfm=" + path("progress.dfm"),
       "--support", "progress.dfm.kelf=" + path("empty.kelf")});
  write("answers.txt", "field:DIR=" + path("Picked").toUtf8() + "\nNext\nNext\n");
  const SetupRun r = start(program, {});
  EXPECT_EQ(r.exitCode, 5) << r.log.toStdString();
  EXPECT_TRUE(QFile::exists(path("Picked/Maker/Target/tutor.txt"))) << r.log.toStdString();
  EXPECT_FALSE(QDir(path("Old/Maker")).exists());
}

// A drive chosen in a page's drive list takes the install folder there, with
// the product's own sub-folders; a text box follows the drive chosen. A
// setup that leaves its branding on shows it in every page's caption.
TEST_F(SetupProgram, TheDriveChosenIsWhereTheFilesGo) {
  QDir(path("media")).mkpath(".");
  QDir(path("drive-c/Old")).mkpath(".");  // Maker\Target below it are the product's own
  QDir(path("drive-d")).mkpath(".");
  {
    QFile f(path("media/tutor.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("tutor");
  }
  write("where.dfm",
        "caption $TITLE$ Setup - Choose a Drive\ndrives DRIVE 1\nedit DRIVE #100 Drive:\n"
        "folder TARGETDIR Install into:\nbuttons next cancel\n");
  write("progress.dfm", "caption $TITLE$ Setup\nprogress\n");
  write("empty.kelf", "");
  const QString program = build(
      QStringLiteral(R"(@title Marlowick Suite
@files 11 G1 tutor.txt
Set Variable | TARGETDIR | C:\Old\Maker\Target
Set Variable | DRIVE |
Display Dialog | where | WIZARD | TRUE
If | WIZARD | 0 | CANCEL
  Terminate with Exit Code | 2
End
@header 11
Install Files | | | $TARGETDIR$
Display Dialog | progress | | FALSE
Apply Changes | progress | SUCCESS | TRUE | FALSE
If | SUCCESS | 0 | COMPLETE
  If | DRIVE | 0 | D:\
    Terminate with Exit Code | 5
  End
End
)"),
      "marlowick-setup",
      {"--media", path("media"), "--support", "where.dfm=" + path("where.dfm"), "--support",
       "where.dfm.kelf=" + path("empty.kelf"), "--support", "progress.dfm=" + path("progress.dfm"),
       "--support", "progress.dfm.kelf=" + path("empty.kelf")});
  write("answers.txt", "field:DRIVE=D\nNext\n");
  const SetupRun r = start(program, {}, {"MARLOWICK_DRIVE_D=" + path("drive-d")});
  ASSERT_EQ(r.exitCode, 5) << r.log.toStdString();
  EXPECT_TRUE(QFile::exists(path("drive-d/Maker/Target/tutor.txt"))) << r.log.toStdString();
  EXPECT_FALSE(QDir(path("drive-c/Old/Maker")).exists());
  EXPECT_EQ(r.pages, (QStringList{"where|Marlowick Suite Setup - Choose a Drive - Quillon Wizard",
                                  "progress|Marlowick Suite Setup - Quillon Wizard"}));
}

// A setup that carries translations asks for its language first and shows
// its script's texts in the language chosen; Cancel there ends the setup.
TEST_F(SetupProgram, TheLanguageWindowChoosesTheLanguageOfTheScriptsTexts) {
  // The key of the first script line names its two texts: caption, then text.
  const QByteArray key = "{05E7C0DE-0000-4000-8000-000000000001}";
  write("keys", key + "\r\n" + key + "\r\n");
  write("original", "Setup\r\nWelcome\r\n");
  write("german", "Einrichtung\r\nWillkommen zu #TITLE#\r\n");
  write("map", "");
  const QString built = build(
      "@title Corvel\n@language English\n@languagedialog TRUE\n@constant TITLE=Corvel\n"
      "MessageBox | Setup | Welcome | 0 | 0\n",
      "marlowick-setup",
      {"--support", "Corvel.mtx=" + path("keys"), "--support",
       "translations.Original=" + path("original"), "--support",
       "translations.English=" + path("original"), "--support",
       "translations.German=" + path("german"), "--support", "translations.Map=" + path("map")});
  write("answers.txt", "field:LangCombo=German\nOK\nOK\n");
  SetupRun r = start(built, {});
  EXPECT_EQ(r.exitCode, 0) << r.log.toStdString();
  EXPECT_EQ(r.boxes, QStringList{"Einrichtung|Willkommen zu Corvel"});
  write("answers.txt", "Cancel\n");
  r = start(built, {});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.boxes.isEmpty());
  EXPECT_TRUE(leftInTemp().isEmpty());
}

}  // namespace setupwizard_program_test
