#include "platform/base/process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace process_test {

using namespace std::chrono_literals;
namespace process = platform::process;

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class ProcessTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "base_process_test";
    static char* argv[] = {name, nullptr};
    app_ = new QCoreApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }
  static QCoreApplication* app_;
};

QCoreApplication* ProcessTest::app_ = nullptr;

TEST_F(ProcessTest, ExitCodeAndAliveTest) {
  const auto started = process::start("/bin/sh", {"-c", "exit 3"});
  ASSERT_TRUE(started.ok()) << started.error;
  EXPECT_EQ(process::waitForExit(started.pid), 3);
  EXPECT_FALSE(process::isAlive(started.pid));
  EXPECT_EQ(process::exitCode(started.pid), 3);
  EXPECT_EQ(process::waitForExit(started.pid), 3);  // waiting again returns at once
}

TEST_F(ProcessTest, ArgumentsReachTheProgramUnchanged) {
  QTemporaryDir dir;
  const std::string out = dir.path().toStdString() + "/out";
  const std::string tricky = "a b; rm -rf / $(echo no) 'q' \"d\" *";
  const auto started = process::start(
      "/bin/sh", {"-c", "printf '%s|%s' \"$1\" \"$2\" > \"$3\"", "sh", tricky, "", out});
  ASSERT_TRUE(started.ok());
  EXPECT_EQ(process::waitForExit(started.pid), 0);
  EXPECT_EQ(readFile(out), tricky + "|");
}

TEST_F(ProcessTest, WorkingDirectoryAndEnvironment) {
  QTemporaryDir dir;
  process::StartOptions options;
  options.workingDirectory = dir.path().toStdString();
  options.environment = {"MARLOWICK_PROBE=value one"};
  const auto started =
      process::start("/bin/sh", {"-c", "printf '%s' \"$MARLOWICK_PROBE\" > here"}, options);
  ASSERT_TRUE(started.ok());
  EXPECT_EQ(process::waitForExit(started.pid), 0);
  EXPECT_EQ(readFile(dir.path().toStdString() + "/here"), "value one");
}

TEST_F(ProcessTest, StartFailuresGiveTheSystemError) {
  const auto missing = process::start("/no/such/program", {});
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error, ENOENT);
  const auto folder = process::start("/tmp", {});
  EXPECT_FALSE(folder.ok());
  EXPECT_NE(folder.error, 0);
}

TEST_F(ProcessTest, SignalEndsGive128PlusTheSignal) {
  const auto started = process::start("/bin/sleep", {"10"});
  ASSERT_TRUE(started.ok());
  EXPECT_TRUE(process::isAlive(started.pid));
  ::kill(started.pid, SIGKILL);
  EXPECT_EQ(process::waitForExit(started.pid), 128 + SIGKILL);
}

TEST_F(ProcessTest, WaitKeepsEventsFlowingWithoutSpinning) {
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(20);
  const auto started = process::start("/bin/sleep", {"0.5"});
  ASSERT_TRUE(started.ok());
  const double cpuBefore = cpuSeconds();
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(process::waitForExit(started.pid), 0);
  const auto waited = std::chrono::steady_clock::now() - before;
  EXPECT_GE(waited, 400ms);
  EXPECT_GE(ticks, 5);                        // timers ran during the wait
  EXPECT_LT(cpuSeconds() - cpuBefore, 0.25);  // and the wait did not spin
}

TEST_F(ProcessTest, NestedWaitsEndInnerFirst) {
  std::vector<std::string> order;
  const auto outer = process::start("/bin/sleep", {"0.2"});
  ASSERT_TRUE(outer.ok());
  QTimer::singleShot(20, [&] {
    // Started while the outer wait runs; the outer process ends first, but the inner wait
    // must still finish before the outer one returns.
    const auto inner = process::start("/bin/sleep", {"0.5"});
    ASSERT_TRUE(inner.ok());
    EXPECT_EQ(process::activeWaits(), 1);
    process::waitForExit(inner.pid);
    order.push_back("inner");
    EXPECT_FALSE(process::isAlive(outer.pid));
  });
  process::waitForExit(outer.pid);
  order.push_back("outer");
  EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
  EXPECT_EQ(process::activeWaits(), 0);
}

TEST_F(ProcessTest, WaitsForAProcessItDidNotStart) {
  QTemporaryDir dir;
  const std::string pidFile = dir.path().toStdString() + "/pid";
  // The shell leaves a detached sleeper behind and ends at once.
  const auto shell = process::start("/bin/sh", {"-c", "sleep 0.4 & echo $! > \"$0\"", pidFile});
  ASSERT_TRUE(shell.ok());
  EXPECT_EQ(process::waitForExit(shell.pid), 0);
  const int sleeper = std::stoi(readFile(pidFile));
  EXPECT_TRUE(process::isAlive(sleeper));
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(process::waitForExit(sleeper), -1);  // its exit code belongs to its parent
  EXPECT_GE(std::chrono::steady_clock::now() - before, 200ms);
  EXPECT_FALSE(process::isAlive(sleeper));
  EXPECT_FALSE(process::exitCode(sleeper).has_value());
}

// A wait with a time limit gives the exit code of a program that ends in
// time and nothing for one that does not, on the application's thread (where
// a watch of the same process is in the event loop) and on a worker alike;
// each row many times, so that an end just at the limit shows.
TEST_F(ProcessTest, AWaitWithATimeLimitEndsWithTheProgramOrTheLimit) {
  const struct {
    const char* script;
    int limitMs;
    std::optional<int> code;
    int times;
  } rows[] = {
      {"exit 0", 5000, 0, 20},
      {"exit 7", 5000, 7, 20},
      {"sleep 0.2; exit 4", 5000, 4, 2},
      {"sleep 5", 100, std::nullopt, 2},
  };
  for (const bool worker : {false, true})
    for (const auto& row : rows)
      for (int i = 0; i < row.times; ++i) {
        const auto started = process::start("/bin/sh", {"-c", row.script});
        ASSERT_TRUE(started.ok()) << started.error;
        std::optional<int> code;
        const auto clock = std::chrono::steady_clock::now();
        if (worker)
          std::thread([&] { code = process::waitForExitWithin(started.pid, row.limitMs); }).join();
        else
          code = process::waitForExitWithin(started.pid, row.limitMs);
        EXPECT_EQ(code, row.code) << row.script << (worker ? " on a worker" : "");
        EXPECT_LT(std::chrono::steady_clock::now() - clock, 4s) << row.script;
        if (!code) {
          ::kill(started.pid, SIGKILL);
          EXPECT_EQ(process::waitForExitWithin(started.pid, 5000), 128 + SIGKILL);
        }
        EXPECT_FALSE(process::isAlive(started.pid)) << row.script;
      }
}

TEST(ProcessWithoutApplication, WaitBlocks) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  const auto started = process::start("/bin/sh", {"-c", "sleep 0.1; exit 7"});
  ASSERT_TRUE(started.ok());
  EXPECT_EQ(process::waitForExit(started.pid), 7);
}

// A program still running when the application ends (the calculator left
// open): its watch belongs to the application and ends with it, so nothing is
// left behind; a later application can still wait for the program.
TEST(ProcessAcrossApplications, AWatchEndsWithItsApplication) {
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  static int argc = 1;
  static char name[] = "base_process_test";
  static char* argv[] = {name, nullptr};
  auto* first = new QCoreApplication(argc, argv);
  const auto before = first->findChildren<QSocketNotifier*>().size();
  const auto started = process::start("/bin/sh", {"-c", "sleep 0.3; exit 5"});
  ASSERT_TRUE(started.ok());
  EXPECT_EQ(first->findChildren<QSocketNotifier*>().size(), before + 1)
      << "the application owns the watch";
  delete first;
  EXPECT_TRUE(process::isAlive(started.pid));

  auto* second = new QCoreApplication(argc, argv);
  EXPECT_EQ(process::waitForExit(started.pid), 5);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(second->findChildren<QSocketNotifier*>().empty()) << "an ended watch is released";
  delete second;
}

}  // namespace process_test
