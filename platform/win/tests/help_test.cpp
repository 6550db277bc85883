// WinHelp starts the layer's help viewer with the help file found beside the programs.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace {

// A suite folder with a fake viewer that writes its arguments to "started.txt".
class Help : public ::testing::Test {
 protected:
  // Points MARLOWICK_SUITE at the temporary folder, so WinHelp looks there for both viewer and
  // help file, and keeps the old value for TearDown. The transcript is where shown() later reads
  // the message boxes from.
  void SetUp() override {
    wintest::app();
    ASSERT_TRUE(suite.isValid());
    before = qgetenv("MARLOWICK_SUITE");
    qputenv("MARLOWICK_SUITE", suite.path().toLocal8Bit());
    transcript = suite.filePath(QStringLiteral("transcript.jsonl"));
    qputenv("MARLOWICK_TRANSCRIPT", transcript.toLocal8Bit());
  }
  void TearDown() override {
    qputenv("MARLOWICK_SUITE", before);
    qunsetenv("MARLOWICK_TRANSCRIPT");
  }

  // The script writes one argument a line to started.tmp and then renames it, so startedWith()
  // can't read a half-written started.txt. The owner's execute permission is what lets it be
  // started.
  void writeViewer() {
    QFile viewer(suite.filePath(QStringLiteral("helpviewer")));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write(
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/started.tmp\"\n"
        "mv \"$(dirname \"$0\")/started.tmp\" \"$(dirname \"$0\")/started.txt\"\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void writeHelpFile(const QString& name) {
    QFile file(suite.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("title: Lesson Help\n== contents: Contents\nText.\n");
  }
  // The viewer is a process of its own and may still be running when WinHelp returns, so this
  // waits up to 5 seconds for its file. A viewer that never ran gives an empty string.
  QString startedWith() {
    QElapsedTimer timer;
    timer.start();
    QFile started(suite.filePath(QStringLiteral("started.txt")));
    while (!started.exists() && timer.elapsed() < 5000) QThread::msleep(20);
    if (!started.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(started.readAll());
  }
  QString shown() {
    QFile file(transcript);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir suite;
  QByteArray before;
  QString transcript;
};

TEST_F(Help, ContentsStartsTheViewerWithTheFileFoundWithoutRegardToCase) {
  writeViewer();
  writeHelpFile(QStringLiteral("Lesson.HLP"));
  EXPECT_EQ(WinHelp(nullptr, "LESSON.hlp", HELP_CONTENTS, 0), TRUE);
  // The viewer must get the name as it is on disk, Lesson.HLP, not as the caller spelled it. The
  // path is canonical in case the temporary folder lies behind a symbolic link, and the newline
  // comes from the script's printf, so exactly one argument is expected.
  const QString native = QDir(suite.path()).canonicalPath() + QStringLiteral("/Lesson.HLP\n");
  EXPECT_EQ(startedWith(), native);
  EXPECT_EQ(WinHelp(nullptr, "LESSON.hlp", HELP_QUIT, 0), TRUE);
}

// Each case leaves out one of the two files, and the box must name the missing one.
TEST_F(Help, MissingFileOrViewerGivesABox) {
  struct Case {
    bool viewer;
    bool file;
    const char* text;
  };
  const Case cases[] = {
      {true, false, "Cannot find the help file lesson.hlp."},
      {false, true, "Cannot find the help viewer to open lesson.hlp."},
  };
  for (const Case& c : cases) {
    // Both cases share the suite folder, so the viewer written for the first must go before the
    // second, and the old transcript with it.
    QFile::remove(suite.filePath(QStringLiteral("helpviewer")));
    QFile::remove(suite.filePath(QStringLiteral("lesson.hlp")));
    QFile::remove(transcript);
    if (c.viewer) writeViewer();
    if (c.file) writeHelpFile(QStringLiteral("lesson.hlp"));
    {
      // Answers the message box, which would otherwise wait for a user.
      wintest::Script script({"OK"});
      EXPECT_EQ(WinHelp(nullptr, "lesson.hlp", HELP_FINDER, 0), FALSE) << c.text;
    }
    EXPECT_TRUE(shown().contains(QString::fromLatin1(c.text))) << shown().toStdString();
    EXPECT_FALSE(QFile::exists(suite.filePath(QStringLiteral("started.txt"))));
  }
}

}  // namespace
