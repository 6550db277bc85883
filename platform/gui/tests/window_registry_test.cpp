#include "platform/gui/window_registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "platform/gui/tests/gui_test_support.h"
#include "platform/gui/application.h"

using namespace platform::gui;

namespace window_registry_test {

TEST(TitleMatch, ExactPrefixAndWildcard) {
  const struct {
    const char* title;
    const char* pattern;
    TitleMatch match;
    bool expected;
  } cases[] = {
      {"Calculator", "calculator", TitleMatch::Exact, true},
      {"Calculator - Help", "Calculator", TitleMatch::Exact, false},
      {"Calculator - Help", "Calc", TitleMatch::Prefix, true},
      {"Help Topics: Calculator Help", "Calc", TitleMatch::Prefix, false},
      {"Help Topics: Calculator Help", "*calculator*", TitleMatch::Wildcard, true},
      {"Mean Charts:  Using s", "Mean Charts:*s", TitleMatch::Wildcard, true},
      {"Mean Charts", "Mean?Charts", TitleMatch::Wildcard, true},
      {"Mean Charts", "Mean??Charts", TitleMatch::Wildcard, false},
      {"abc", "*", TitleMatch::Wildcard, true},
      {"", "*", TitleMatch::Wildcard, true},
      {"abc", "a*c*", TitleMatch::Wildcard, true},
      {"abcd", "a*c", TitleMatch::Wildcard, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(titleMatches(QString::fromUtf8(c.title), QString::fromUtf8(c.pattern), c.match),
              c.expected)
        << c.title << " / " << c.pattern;
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    setenv("MARLOWICK_RUNTIME_DIR", qPrintable(dir_.path()), 1);
  }
  void TearDown() override { unsetenv("MARLOWICK_RUNTIME_DIR"); }
  QTemporaryDir dir_;
};

TEST_F(RegistryTest, OwnWindowsAreListedRenamedAndRemoved) {
  enableAutoRegistration();
  auto* w = new QWidget;
  w->setWindowTitle(QStringLiteral("Score Board"));
  w->setProperty("marlowickClass", QStringLiteral("ThunderForm"));
  w->show();
  auto found = findWindow({QStringLiteral("score board")});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->className, "ThunderForm");
  EXPECT_EQ(found->id, registeredId(w));
  EXPECT_FALSE(findWindow({QStringLiteral("Score Board"), TitleMatch::Exact, {}, true}));

  w->setWindowTitle(QStringLiteral("Score Board 2"));
  EXPECT_TRUE(findWindow({QStringLiteral("Score Board 2")}));
  EXPECT_TRUE(findWindow({{}, TitleMatch::Exact, QStringLiteral("thunderform")}));
  EXPECT_TRUE(sendWindowCommand(*found, WindowCommand::SetTopmost));
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  delete w;
  EXPECT_FALSE(findWindow({QStringLiteral("Score Board 2")}));
  EXPECT_FALSE(windowExists(*found));
}

TEST_F(RegistryTest, RowsOfDeadProcessesArePruned) {
  QDir().mkpath(registryFolder());
  QFile table(registryFolder() + QStringLiteral("/windows.tbl"));
  ASSERT_TRUE(table.open(QIODevice::WriteOnly));
  table.write("999999999\t1\t1\tnone\tThunderForm\tGhost\n");
  table.write("garbage line\n");
  table.close();
  EXPECT_FALSE(findWindow({QStringLiteral("Ghost")}));
  // No live window is left: the table and its lock file are gone.
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.tbl")));
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
}

TEST_F(RegistryTest, TableAndLockGoWithTheLastWindow) {
  EXPECT_FALSE(findWindow({QStringLiteral("Lone Window")}));  // looking leaves nothing behind
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
  auto* w = new QWidget;
  w->setWindowTitle(QStringLiteral("Lone Window"));
  registerWindow(w, QStringLiteral("ThunderForm"));
  EXPECT_TRUE(findWindow({QStringLiteral("Lone Window")}));
  EXPECT_TRUE(QFile::exists(registryFolder() + QStringLiteral("/windows.tbl")));
  EXPECT_TRUE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
  delete w;
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.tbl")));
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
}

// A registry folder that is not this user's own is not used: whoever owns it
// could rewrite the table that other programs act on.
TEST_F(RegistryTest, FolderOfAnotherUserOrALinkIsRefused) {
  const QString target = dir_.path() + QStringLiteral("/target");
  QDir().mkpath(target);
  const QString link = dir_.path() + QStringLiteral("/link");
  ASSERT_TRUE(QFile::link(target, link));
  QStringList refused = {link};
  if (::geteuid() == 0) {
    const QString theirs = dir_.path() + QStringLiteral("/theirs");
    QDir().mkpath(theirs);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    refused << theirs;
  }
  for (const QString& folder : refused) {
    SCOPED_TRACE(folder.toStdString());
    setenv("MARLOWICK_RUNTIME_DIR", qPrintable(folder), 1);
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Planted"));
    registerWindow(w, QStringLiteral("ThunderForm"));
    EXPECT_FALSE(findWindow({QStringLiteral("Planted")}));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/windows.tbl")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/windows.tbl")));
    delete w;
  }
}

// The child: shows a window titled "Calculator" and runs until it is closed.
TEST(RegistryChild, ShowsACalculator) {
  if (!gui_test::isChild())
    GTEST_SKIP() << "runs as a child of RegistryTest.FoundAcrossProcessesAndAskedToClose";
  enableAutoRegistration();
  QWidget w;
  w.setWindowTitle(QStringLiteral("Calculator"));
  w.setProperty("marlowickClass", QStringLiteral("SciCalc"));
  w.show();
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { std::exit(4); });
  watchdog.start(60000);
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::exec();
  std::exit(w.isVisible() ? 5 : 0);
}

void findAndCloseTheChildsCalculator() {
  QProcess child;
  gui_test::startChild(child, QStringLiteral("RegistryChild.ShowsACalculator"));
  ASSERT_TRUE(child.waitForStarted(10000));

  std::optional<WindowEntry> found;
  QElapsedTimer clock;
  clock.start();
  while (!found && clock.elapsed() < 30000) {
    found = findWindow({QStringLiteral("calculator"), TitleMatch::Exact, {}, true});
    if (!found) QThread::msleep(50);
  }
  ASSERT_TRUE(found) << "the child's window was not found";
  EXPECT_EQ(found->pid, child.processId());
  EXPECT_EQ(found->className, "SciCalc");
  EXPECT_TRUE(
      findWindow({QStringLiteral("Calc*"), TitleMatch::Wildcard, QStringLiteral("scicalc"), true}));

  EXPECT_TRUE(bringToFront(*found));
  EXPECT_TRUE(sendWindowCommand(*found, WindowCommand::SetTopmost));
  EXPECT_TRUE(requestClose(*found));
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_FALSE(windowExists(*found));
  EXPECT_FALSE(requestClose(*found));
}

TEST_F(RegistryTest, FoundAcrossProcessesAndAskedToClose) { findAndCloseTheChildsCalculator(); }

// A registry folder too deep for a socket path still works (the sockets move
// to a short private folder).
TEST_F(RegistryTest, FoundAcrossProcessesFromADeepFolder) {
  const QString deep = dir_.path() + QStringLiteral("/") + QString(60, QLatin1Char('d')) +
                       QStringLiteral("/") + QString(60, QLatin1Char('e'));
  setenv("MARLOWICK_RUNTIME_DIR", qPrintable(deep), 1);
  findAndCloseTheChildsCalculator();
}

}  // namespace window_registry_test
