// Closing other programs' windows from a script: the window whose title and
// class match is asked to close, and no process is ended for its name. The
// test runs in a private process table, so that nothing of the machine's
// own could be reached if it went wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "platform/gui/window_registry.h"
#include "setup/tests/script_kit.h"

namespace process_commands_test {

bool isChild() { return !qEnvironmentVariableIsEmpty("SETUP_TEST_WINDOW_CHILD"); }
bool inPrivateTable() { return !qEnvironmentVariableIsEmpty("SETUP_TEST_PRIVATE_PIDS"); }

// The child: a program whose one window is titled "Setup Helper" of the class
// "HelperClass"; it ends with exit code 0 when its window is closed.
TEST(TerminateProgramChild, ShowsAWindow) {
  if (!isChild()) GTEST_SKIP() << "runs as a child of TerminateProgram.ClosesTheMatchingWindow";
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "helper";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("Setup Helper"));
  platform::gui::registerWindow(&w, QStringLiteral("HelperClass"));
  w.show();
  QTimer::singleShot(60000, [] { std::_Exit(4); });
  QApplication::exec();
  std::_Exit(w.isVisible() ? 5 : 0);
}

QProcess* startHelper(QObject* parent) {
  auto* child = new QProcess(parent);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("SETUP_TEST_WINDOW_CHILD"), QStringLiteral("1"));
  child->setProcessEnvironment(env);
  child->setProcessChannelMode(QProcess::ForwardedChannels);
  child->start(QStringLiteral("/proc/self/exe"),
               {QStringLiteral("--gtest_filter=TerminateProgramChild.ShowsAWindow")});
  return child;
}

bool waitForWindow(const QString& title) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 30000) {
    if (platform::gui::findWindow({title, platform::gui::TitleMatch::Exact, {}, true}))
      return true;
    QThread::msleep(50);
  }
  return false;
}

TEST(TerminateProgram, ClosesTheMatchingWindowAndEndsNoProcess) {
  if (isChild()) GTEST_SKIP();
  if (!inPrivateTable()) {
    // Again, as the only program of a private process table.
    QProcess again;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SETUP_TEST_PRIVATE_PIDS"), QStringLiteral("1"));
    again.setProcessEnvironment(env);
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    again.start(QStringLiteral("unshare"),
                {"--user", "--map-root-user", "--pid", "--fork", "--mount-proc", self,
                 "--gtest_filter=TerminateProgram.ClosesTheMatchingWindowAndEndsNoProcess"});
    if (!again.waitForStarted(10000)) GTEST_SKIP() << "unshare cannot be started";
    ASSERT_TRUE(again.waitForFinished(120000));
    ASSERT_EQ(again.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again.exitCode(), 0) << "the test failed in its private process table";
    return;
  }
  ASSERT_EQ(::getpid(), 1) << "not in a private process table";
  QTemporaryDir dir;
  qputenv("MARLOWICK_RUNTIME_DIR", QFile::encodeName(dir.filePath("runtime")));
  // A program whose file name holds the title's text and has no window.
  const QString bystander = dir.filePath("SetupHelper");
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), bystander));
  QProcess lingers;
  lingers.start(bystander, {QStringLiteral("60")});
  ASSERT_TRUE(lingers.waitForStarted());
  QObject owner;
  QProcess* helper = startHelper(&owner);
  ASSERT_TRUE(helper->waitForStarted(10000));
  ASSERT_TRUE(waitForWindow(QStringLiteral("Setup Helper")));

  // A class that does not match leaves the window; the matching one closes it.
  const QString log = dir.filePath("setup.log");
  const QStringList arguments{"/s", "/l=" + setup::windowsForm(log)};
  setup::testkit::runScript(QStringLiteral("Terminate Program | Setup | OtherClass |"), arguments);
  EXPECT_FALSE(helper->waitForFinished(300)) << "a window of another class was closed";
  setup::testkit::runScript(QStringLiteral("Terminate Program | Setup | Helper |"), arguments);
  ASSERT_TRUE(helper->waitForFinished(30000));
  EXPECT_EQ(helper->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper->exitCode(), 0) << "the window was not closed";
  const QString logged = setup::testkit::readLog(log);
  EXPECT_TRUE(logged.contains("asked the window \"Setup Helper\" (HelperClass)"))
      << logged.toStdString();
  // The program named like the title runs on.
  EXPECT_FALSE(lingers.waitForFinished(500));
  EXPECT_EQ(lingers.state(), QProcess::Running);
  lingers.kill();
  lingers.waitForFinished();
  qunsetenv("MARLOWICK_RUNTIME_DIR");
}

// On a display with a window manager, the window of another program (one
// that is not the suite's) is found in the desktop's window list and asked to
// close through the window manager; a window whose title does not match stays.
TEST(TerminateProgram, ClosesAWindowOfTheDesktopsList) {
  if (isChild() || inPrivateTable()) GTEST_SKIP();
  for (const char* tool : {"Xvfb", "openbox", "xmessage", "xprop"})
    if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
  QProcess x;
  x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
  ASSERT_TRUE(x.waitForStarted());
  QByteArray number;
  for (int i = 0; i < 100 && !number.contains('\n'); ++i)
    if (x.waitForReadyRead(100)) number += x.readAllStandardOutput();
  ASSERT_FALSE(number.trimmed().isEmpty()) << "Xvfb gave no display";
  const QByteArray display = ":" + number.trimmed();
  const QByteArray before = qgetenv("DISPLAY");
  qputenv("DISPLAY", display);
  QProcess manager, matching, other;
  manager.start("openbox", {});
  ASSERT_TRUE(manager.waitForStarted());
  matching.start("xmessage", {"-title", "Setup Helper Notes", "-name", "helpernotes", "hello"});
  other.start("xmessage", {"-title", "Other Notes", "keep me"});
  ASSERT_TRUE(matching.waitForStarted() && other.waitForStarted());
  // Both windows in the window manager's list.
  QElapsedTimer clock;
  clock.start();
  auto listed = [] {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST"});
    xprop.waitForFinished();
    return xprop.readAllStandardOutput().count("0x");
  };
  while (listed() < 2 && clock.elapsed() < 10000) QThread::msleep(50);
  QTemporaryDir dir;
  const QString log = dir.filePath("setup.log");
  setup::testkit::runScript(QStringLiteral("Terminate Program | Helper | Xmessage |"),
                            {"/s", "/l=" + setup::windowsForm(log)});
  EXPECT_TRUE(matching.waitForFinished(10000)) << "the matching window was not closed";
  EXPECT_FALSE(other.waitForFinished(300)) << "a window whose title does not match was closed";
  EXPECT_TRUE(setup::testkit::readLog(log).contains("asked the window \"Setup Helper Notes\""))
      << setup::testkit::readLog(log).toStdString();
  for (QProcess* p : {&other, &matching, &manager, &x}) {
    p->terminate();
    p->waitForFinished(3000);
  }
  if (before.isNull())
    qunsetenv("DISPLAY");
  else
    qputenv("DISPLAY", before);
}

}  // namespace process_commands_test
