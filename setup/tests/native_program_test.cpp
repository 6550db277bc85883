// setupwizard as a whole program with its own installer on: an install and
// its removal leave every folder byte for byte as it was, a failure half-way
// is rolled back, registry values live from one run to the next, and a setup
// killed at any moment leaves what the next run takes back.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <ostream>

// QString in test messages as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace native_program_test {

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The files and folders below a folder with their bytes.
QStringList tree(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString p = it.next();
    const QFileInfo info(p);
    out << QDir(folder).relativeFilePath(p) + " = " +
               (info.isSymLink() ? "link " + info.symLinkTarget()
                : info.isDir()   ? QString("folder")
                                 : QString::fromUtf8(readFile(p).left(64)));
  }
  out.sort();
  return out;
}

// The script: MODE=install places the files and makes the other changes,
// MODE=remove takes them back; the exit code tells the result. (In a silent
// run the command line's MODE outlives the script's own assignment.)
const char kScript[] = R"(@title Corvel Suite
@files 11 G1 *
Set Variable | MODE | none
Set Variable | TARGETDIR | %1
Set Variable | NATIVE_ENGINE | TRUE
Set Variable | NATIVE_OVERWRITE | ALWAYS
Set Variable | NATIVE_OVERWRITE_OLDER | TRUE
Set Variable | NATIVE_ERROR | ABORT
If | MODE | 0 | install
  @header 11
  Install Files | | | $TARGETDIR$
  Create Folder | $TARGETDIR$\made\deeper
  Edit INI File | $TARGETDIR$ | suite.ini | 0 | Paths | Data | C:\DATA
  Set Environment | CORVEL_SUITE_HOME | $TARGETDIR$ | 0 | 2 | TRUE | FALSE
  Write Registry | 0 | 1 | Software\Maker\Corvel | Folder | $TARGETDIR$ | TRUE |
  Edit INI File | $TARGETDIR$ | %2 | 0 | Paths | Data | x
  Apply Changes | progress | SUCCESS | TRUE | FALSE
End
If | MODE | 0 | read
  Read Registry | FOLDER | 1 | Software\Maker\Corvel | Folder
  If | FOLDER | 0 | $TARGETDIR$
    Terminate with Exit Code | 7
  End
  Terminate with Exit Code | 8
End
If | MODE | 0 | remove
  Apply Changes | progress | SUCCESS | FALSE | TRUE
End
If | SUCCESS | 0 | COMPLETE
  Terminate with Exit Code | 5
End
Terminate with Exit Code | 6
)";

class NativeProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = QDir(dir_.path()).canonicalPath();
    QDir(root_).mkpath("tmp");
    QDir(root_).mkpath("program");
    QDir(root_).mkpath("config");
    for (int i = 0; i < 40; ++i)
      writeFile(root_ + QString("/media/tutor%1.dat").arg(i, 2, 10, QChar('0')),
                QByteArray(64 * 1024, char('a' + i % 26)));
    writeFile(root_ + "/media/launcher", "the suite's launcher");
    writeFile(root_ + "/media/Tutor2.SS", "the suite's sheet");
    // The user's own files in the folder.
    writeFile(root_ + "/Suite/launcher", "the user's own launcher");
    writeFile(root_ + "/Suite/Tutor2.SS", "the user's own sheet");
    writeFile(root_ + "/Suite/notes.txt", "the user's notes");
  }
  QString win(const QString& relative) const {
    return QString(root_ + '/' + relative).replace('/', '\\');
  }

  QString build(const QString& iniName = "suite2.ini") {
    writeFile(root_ + "/script.kss", QString(kScript).arg(win("Suite"), iniName).toUtf8());
    const QString out = root_ + "/program/corvel-setup";
    QProcess tool;
    tool.start(SETUPPAYLOAD_TOOL,
               {"--program", SETUPWIZARD_PROGRAM, "--source", root_ + "/script.kss", "--out", out,
                "--media", root_ + "/media"});
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return out;
  }

  void prepare(QProcess& p, const QString& program, const QString& mode) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", root_ + "/tmp");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", root_ + "/home/.local/share");
    env.insert("XDG_CONFIG_HOME", root_ + "/config");
    env.insert("MARLOWICK_SETUP_ETC", root_ + "/etc");
    env.insert("MARLOWICK_DRIVE_C", root_ + "/drive-c");
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(root_ + "/output.txt", QIODevice::Append);
    p.setStandardErrorFile(root_ + "/output.txt", QIODevice::Append);
    p.setProgram(program);
    p.setArguments({"/s", "/l=" + win("setup.log"), "MODE=" + mode});
  }

  int run(const QString& program, const QString& mode) {
    QProcess p;
    prepare(p, program, mode);
    p.start();
    EXPECT_TRUE(p.waitForFinished(120000));
    return p.exitCode();
  }

  QString log() const {
    const QByteArray bytes = readFile(root_ + "/setup.log");
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
  }

  // What the setup may change: the folder, the desktop's settings, the registry.
  QStringList machine() const {
    QStringList all;
    for (const char* part : {"Suite", "config"})
      for (const QString& line : tree(root_ + '/' + part)) all << QString(part) + '/' + line;
    return all;
  }

  QTemporaryDir dir_;
  QString root_;
};

TEST_F(NativeProgram, InstallThenRemoveLeavesTheFolderByteForByte) {
  const QString program = build();
  const QStringList before = machine();
  ASSERT_EQ(run(program, "install"), 5) << log().toStdString();
  EXPECT_EQ(readFile(root_ + "/Suite/launcher"), "the suite's launcher");
  EXPECT_EQ(readFile(root_ + "/Suite/tutor07.dat").size(), 64 * 1024);
  EXPECT_TRUE(QFileInfo(root_ + "/config/environment.d/60-marlowick-setup.conf").isFile());
  // The registry value outlives the run that wrote it.
  EXPECT_EQ(run(program, "read"), 7) << log().toStdString();
  ASSERT_EQ(run(program, "remove"), 5) << log().toStdString();
  EXPECT_EQ(machine(), before);
  EXPECT_EQ(run(program, "read"), 8);
}

TEST_F(NativeProgram, AFailureHalfWayIsRolledBack) {
  QDir().mkpath(root_ + "/Suite/broken.ini");  // no INI file can be written there
  const QString program = build("broken.ini");
  const QStringList before = machine();
  // The failure ends the script before "Apply Changes".
  EXPECT_EQ(run(program, "install"), 0) << log().toStdString();
  EXPECT_TRUE(log().contains("<NATIVE ROLLBACK>")) << log().toStdString();
  EXPECT_EQ(machine(), before);
  EXPECT_EQ(run(program, "read"), 8);
}

// Killed at moments spread over its install, the setup leaves a log from
// which the next run takes back what it did, so the removal that follows
// leaves the folder as it was.
TEST_F(NativeProgram, AKillAtAnyMomentIsTakenBackByTheNextRun) {
  const QString program = build();
  const QStringList before = machine();
  const quint32 seed = QRandomGenerator::global()->generate();
  QRandomGenerator random(seed);
  int midway = 0;
  for (int round = 0; round < 6; ++round) {
    const int delay = 20 + static_cast<int>(random.bounded(400u));
    QProcess p;
    prepare(p, program, "install");
    p.start();
    ASSERT_TRUE(p.waitForStarted());
    QThread::msleep(delay);
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished(30000);
    // How far it got: the log of a run cut short has no end.
    const QString cut = log();
    if (cut.contains("<NATIVE") && !cut.contains("<ExitCode>")) ++midway;
    EXPECT_EQ(run(program, "remove"), 5) << "seed " << seed << " delay " << delay << "\n"
                                         << log().toStdString();
    EXPECT_EQ(machine(), before) << "seed " << seed << " delay " << delay;
  }
  std::printf("%d of 6 kills came while the native engine worked\n", midway);
}

}  // namespace native_program_test
