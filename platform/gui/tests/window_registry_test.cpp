/*
 * Exercises the window registry at three levels: title matching, the table file that lists
 * windows, and commands sent to another process. The fixture points the registry at a temporary
 * folder before a test body runs, so the table and its lock stay apart from the user's own. A
 * process has a single registry that outlives a test, so the tests delete the widgets they list,
 * or those rows would turn up in a later test's table. For the cross-process tests a parent starts
 * the child test, finds its window through the shared table and closes it through its socket.
 */
#include "platform/gui/window_registry.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/in_place_file.h"
#include "platform/gui/tests/gui_test_support.h"

using namespace platform::gui;

namespace window_registry_test {

// The matcher ignores case and, on a mismatch, returns to the last star and lets it take one more
// character. With "Mean Charts:*s" the s first matches inside "Using", but "ing s" is left over,
// so the star grows until the s is the final one. "abcd" fails "a*c" because its last character is
// not c.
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
  // New for each test, as the framework builds a fixture object per test, and deleted with that
  // object after TearDown.
  QTemporaryDir dir_;
};

TEST_F(RegistryTest, OwnWindowsAreListedRenamedAndRemoved) {
  // Comes before show(), because the event filter lists a window on its Show event.
  enableAutoRegistration();
  auto* w = new QWidget;
  w->setWindowTitle(QStringLiteral("Score Board"));
  // Read when the window is first listed, so it must be set before show(); otherwise the class
  // would be the meta-object's name, QWidget.
  w->setProperty("marlowickClass", QStringLiteral("ThunderForm"));
  w->show();
  // Showing the window only queued a publish. The lookup writes out what is queued first, so no
  // turn of the event loop is needed.
  auto found = findWindow({QStringLiteral("score board")});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->className, "ThunderForm");
  EXPECT_EQ(found->id, registeredId(w));
  EXPECT_FALSE(findWindow({QStringLiteral("Score Board"), TitleMatch::Exact, {}, true}));

  w->setWindowTitle(QStringLiteral("Score Board 2"));
  EXPECT_TRUE(findWindow({QStringLiteral("Score Board 2")}));
  EXPECT_TRUE(findWindow({{}, TitleMatch::Exact, QStringLiteral("thunderform")}));
  // The entry still holds the old title, but commands go by pid and id. For this process's own pid
  // the widget is acted on directly, without the socket.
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
  // Six tab-separated fields, with a pid above the highest Linux can give out, so the row counts
  // as dead. The line after it has one field instead of six and is dropped as unreadable.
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
  // Publishes at once, unlike automatic listing, and does not need the window to be shown.
  registerWindow(w, QStringLiteral("ThunderForm"));
  EXPECT_TRUE(findWindow({QStringLiteral("Lone Window")}));
  EXPECT_TRUE(QFile::exists(registryFolder() + QStringLiteral("/windows.tbl")));
  EXPECT_TRUE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
  delete w;
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.tbl")));
  EXPECT_FALSE(QFile::exists(registryFolder() + QStringLiteral("/windows.lock")));
}

// A runtime folder that is not this user's own is passed over for the next
// private one, as the shared records pass it over: whoever owns it could
// rewrite the table that other programs act on.
TEST_F(RegistryTest, FolderOfAnotherUserOrALinkIsPassedOver) {
  const QString target = dir_.path() + QStringLiteral("/target");
  QDir().mkpath(target);
  const QString link = dir_.path() + QStringLiteral("/link");
  ASSERT_TRUE(QFile::link(target, link));
  QStringList refused = {link};
  // Giving a folder to another user takes root's rights, so other runs check the link alone.
  if (::geteuid() == 0) {
    const QString theirs = dir_.path() + QStringLiteral("/theirs");
    QDir().mkpath(theirs);
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
    refused << theirs;
  }
  // An unset variable and an empty one both read as empty here, and both end up unset afterwards.
  const QByteArray keptXdg = qgetenv("XDG_RUNTIME_DIR");
  const QString xdg = dir_.path() + QStringLiteral("/xdg");
  QDir().mkpath(xdg);
  setenv("XDG_RUNTIME_DIR", qPrintable(xdg), 1);
  for (const QString& folder : refused) {
    SCOPED_TRACE(folder.toStdString());
    setenv("MARLOWICK_RUNTIME_DIR", qPrintable(folder), 1);
    EXPECT_EQ(registryFolder(), xdg + QStringLiteral("/marlowick"));
    auto* w = new QWidget;
    w->setWindowTitle(QStringLiteral("Planted"));
    registerWindow(w, QStringLiteral("ThunderForm"));
    EXPECT_TRUE(findWindow({QStringLiteral("Planted")}));
    EXPECT_TRUE(QFile::exists(xdg + QStringLiteral("/marlowick/windows.tbl")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/windows.tbl")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("/windows.tbl")));
    // Takes the table in the fallback folder away too, so the next round's check for it proves a
    // new write.
    delete w;
  }
  if (keptXdg.isEmpty())
    unsetenv("XDG_RUNTIME_DIR");
  else
    setenv("XDG_RUNTIME_DIR", keptXdg.constData(), 1);
}

// Every open of the table file, with its flags.
std::vector<int> openFlags;
int watchedOpen(const char* path, int flags, mode_t mode) {
  openFlags.push_back(flags);
  return ::open(path, flags, mode);
}

// Inode 0 stands for a missing table.
struct TableState {
  ino_t inode = 0;
  off_t size = 0;
};
TableState tableState() {
  struct stat info {};
  if (::stat(qPrintable(registryFolder() + QStringLiteral("/windows.tbl")), &info) != 0) return {};
  return {info.st_ino, info.st_size};
}

// Showing, renaming and closing windows updates the table in place: a table
// replaced by a rename or cut short by a truncation makes a file system on a
// disk flush it, and every window shown would wait for the disk.
TEST_F(RegistryTest, ShowingWindowsUpdatesTheTableInPlace) {
  InPlaceFileIo& io = inPlaceFileIo();
  const InPlaceFileIo kept = io;
  io.open = watchedOpen;
  openFlags.clear();
  enableAutoRegistration();
  std::vector<QWidget*> windows;
  TableState first;
  // The inode is compared with the first one seen, the size with that of the previous check. A
  // failed ASSERT leaves only the lambda, so the test goes on and still restores the file
  // operations.
  const auto check = [&](const char* what) {
    SCOPED_TRACE(what);
    QCoreApplication::processEvents();  // the table is written on the next turn of the loop
    const TableState now = tableState();
    ASSERT_NE(now.inode, ino_t(0)) << "the table is missing";
    if (first.inode == 0) first = now;
    EXPECT_EQ(now.inode, first.inode) << "the table was replaced";
    EXPECT_GE(now.size, first.size) << "the table was truncated";
    first.size = now.size;
  };
  for (int i = 0; i < 6; ++i) {
    auto* w = new QWidget;
    // Long titles make the later rename to "W" shrink the rows, leaving an old tail in the file
    // that must not read as rows.
    w->setWindowTitle(QStringLiteral("Window %1 with a long enough title").arg(i));
    w->show();
    windows.push_back(w);
    check("shown");
  }
  windows[2]->setWindowTitle(QStringLiteral("W"));
  check("renamed shorter");
  EXPECT_TRUE(findWindow({QStringLiteral("W")}));
  // Stops at 1, since deleting the last window removes the table and the check would fail.
  // Deleting index 5 leaves five windows, so i is also the expected row count.
  for (int i = 5; i >= 1; --i) {
    delete windows[std::size_t(i)];
    check("closed");
    EXPECT_EQ(listWindows().size(), std::size_t(i)) << "the table's blanked tail was read as rows";
  }
  for (int flags : openFlags) EXPECT_EQ(flags & O_TRUNC, 0) << "an open truncated the table";
  // Without this the loop above would pass on an empty list.
  EXPECT_FALSE(openFlags.empty()) << "the table's file operations were not watched";
  delete windows[0];
  EXPECT_EQ(tableState().inode, ino_t(0)) << "the table goes with its last row";
  io = kept;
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
  // Exit code 4 tells a child that was never closed from a clean end; the limit is longer than the
  // parent's 30-second waits.
  QObject::connect(&watchdog, &QTimer::timeout, [] { std::exit(4); });
  watchdog.start(60000);
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::exec();
  // Ends the process inside the test, without running the destructor of w. Its row does not depend
  // on that: the registry takes its windows off the table when the application quits.
  std::exit(w.isVisible() ? 5 : 0);
}

void findAndCloseTheChildsCalculator() {
  QProcess child;
  gui_test::startChild(child, QStringLiteral("RegistryChild.ShowsACalculator"));
  ASSERT_TRUE(child.waitForStarted(10000));

  std::optional<WindowEntry> found;
  QElapsedTimer clock;
  clock.start();
  // The child needs time to start and publish its row, so the table is polled every 50 ms.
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
  // The child queues the close and replies first, so success means the request was accepted; the
  // wait below covers the actual exit.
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
  // The two names and their slashes add 122 characters, more than the 108 bytes a Linux socket
  // address holds, while the table itself stays in the deep folder.
  const QString deep = dir_.path() + QStringLiteral("/") + QString(60, QLatin1Char('d')) +
                       QStringLiteral("/") + QString(60, QLatin1Char('e'));
  setenv("MARLOWICK_RUNTIME_DIR", qPrintable(deep), 1);
  findAndCloseTheChildsCalculator();
}

}  // namespace window_registry_test
