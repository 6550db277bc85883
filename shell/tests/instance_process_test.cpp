// Tests across processes: a second copy of a program is refused, and the
// calculator is started, found and raised through the window registry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <memory>

#include "platform/base/process.h"
#include "platform/gui/application.h"
#include "platform/gui/window_registry.h"
#include "shell/frame/calculator.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

namespace gui = platform::gui;
using shell::testing::fileExists;
using shell::testing::writeFile;

// Qt allows one application object per process, so the first call creates it and later tests get
// the same one. argc and argv are static because QApplication keeps referring to them for as long
// as it lives.
QApplication& application() {
  static int argc = 1;
  static char name[] = "shell_instance_test";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = gui::startApplication(argc, argv);
  return *app;
}

// Polls every 20 ms and handles pending events in between, so that this process stays responsive
// while it waits. The condition is tested before the time, so one that already holds succeeds even
// with ms at 0.
bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    gui::doEvents();
    QThread::msleep(20);
  }
  return true;
}

std::vector<gui::WindowEntry> titled(const char* title) {
  gui::WindowQuery query;
  query.title = QString::fromLatin1(title);
  return gui::findWindows(query);
}

class ProcessTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ::setenv("MARLOWICK_RUNTIME_DIR", native("runtime").c_str(), 1);
    QDir().mkpath(QString::fromStdString(native("runtime")));
    application();
  }
  void TearDown() override {
    // The calculator and its help run outside the test, so a window left open could be found by
    // title in the next test.
    for (const char* title : {shell::kCalculatorTitle, shell::kCalculatorHelpTitle})
      for (const gui::WindowEntry& entry : titled(title)) gui::requestClose(entry);
    for (int pid : started_) platform::process::waitForExit(pid);
    // Drops the folder functions that CalculatorNotFound installs; otherwise later tests would
    // search its empty folder.
    shell::setFolderProviders({}, {});
    ::unsetenv("MARLOWICK_RUNTIME_DIR");
    ShellTest::TearDown();
  }

  // SHELL_PROBE must hold the path of the probe program. All probes are given the same stop file,
  // so creating it once ends every one that runs. The start is checked with EXPECT because the
  // fatal ASSERT form cannot be used in a function that returns a value.
  int startProbe(const std::string& title, const std::string& ready,
                 const std::vector<std::string>& env = {}) {
    platform::process::StartOptions options;
    options.environment = env;
    const auto result = platform::process::start(std::getenv("SHELL_PROBE"),
                                                 {title, native(ready), native("stop")}, options);
    EXPECT_TRUE(result.ok());
    return result.pid;
  }

  std::vector<int> started_;
};

TEST_F(ProcessTest, SecondCopyIsRefused) {
  const int first = startProbe("Probe Tutor", "ready1");
  // The probe creates its ready file only after its instance check, so from here on the first copy
  // is known to hold the title. Without this wait the second copy could win.
  ASSERT_TRUE(waitFor([&] { return fileExists(native("ready1")); }));

  writeFile(native("answers.txt"), "OK\n");
  const int second =
      startProbe("Probe Tutor", "ready2", {"MARLOWICK_ANSWERS=" + native("answers.txt")});
  // The probe's own main returns 0, 2 or 3, so 1 can only come from the refusal. The missing
  // ready2 confirms that the program ended inside the check.
  EXPECT_EQ(platform::process::waitForExit(second), 1);
  EXPECT_FALSE(fileExists(native("ready2")));
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text,
            "The application that you have selected is already running.  You cannot have two "
            "instances of the same "
            "lesson open simultaneously.");
  EXPECT_EQ(boxes[0].title, "Probe Tutor");

  // Another program runs beside it.
  const int other = startProbe("Other Tutor", "ready3");
  EXPECT_TRUE(waitFor([&] { return fileExists(native("ready3")); }));

  // One stop file ends both running probes, and their exit code 0 shows a normal end.
  writeFile(native("stop"), "");
  EXPECT_EQ(platform::process::waitForExit(first), 0);
  EXPECT_EQ(platform::process::waitForExit(other), 0);

  // With the first copy gone, a new one starts.
  std::remove(native("stop").c_str());
  // The old stop file has to be gone by now, or this probe would leave its waiting loop at once.
  const int again = startProbe("Probe Tutor", "ready4");
  EXPECT_TRUE(waitFor([&] { return fileExists(native("ready4")); }));
  writeFile(native("stop"), "");
  EXPECT_EQ(platform::process::waitForExit(again), 0);
}

// Copies started in the same instant: exactly one runs, the others are refused.
TEST_F(ProcessTest, CopiesStartedTogetherRunOnce) {
  writeFile(native("answers.txt"), "");
  std::vector<int> copies;
  for (int i = 0; i < 6; ++i)
    copies.push_back(startProbe("Probe Tutor", "ready" + std::to_string(i),
                                {"MARLOWICK_ANSWERS=" + native("answers.txt")}));
  int running = 0;
  // The condition runs many times, so both counts start from zero on each pass. It holds once one
  // copy has created its ready file and the other five have ended; running keeps that last count
  // for the check below.
  ASSERT_TRUE(waitFor([&] {
    running = 0;
    for (int i = 0; i < 6; ++i) running += fileExists(native("ready" + std::to_string(i))) ? 1 : 0;
    int ended = 0;
    for (int pid : copies) ended += platform::process::isAlive(pid) ? 0 : 1;
    return running == 1 && ended == 5;
  }));
  writeFile(native("stop"), "");
  int refused = 0;
  // The survivor returns 0 after the stop file appears, so of the six exit codes five must be 1.
  for (int pid : copies) refused += platform::process::waitForExit(pid) == 1 ? 1 : 0;
  EXPECT_EQ(refused, 5);
  EXPECT_EQ(running, 1);
}

TEST_F(ProcessTest, CalculatorNotFound) {
  shell::state().ProgramTitle = "Sigma";
  const std::string empty = windowsFolder() + "empty";
  QDir().mkpath(QString::fromStdString(native("empty")));
  const std::string folder = empty;
  // Both functions fill the caller's buffer and return the length without the terminating zero, as
  // GetWindowsDirectory does. They point to an empty folder, so neither the calculator nor its
  // help can be found.
  shell::setFolderProviders(
      [folder](char* buffer, int size) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", folder.c_str());
        return static_cast<int>(folder.size());
      },
      [folder](char* buffer, int size) {
        std::snprintf(buffer, static_cast<std::size_t>(size), "%s", folder.c_str());
        return static_cast<int>(folder.size());
      });
  shell::Calculator calc;
  EXPECT_EQ(calc.ShowCalculator(), 0);
  EXPECT_EQ(calc.ShowCalcHelp(), 0);
  calc.HideCalculator();  // nothing to release
  const auto boxes = shown();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Calculator application not found at the path " +
                               shell::GetWindowsDir() + "calculator.exe");
  EXPECT_EQ(boxes[0].title, "Sigma");
  EXPECT_EQ(boxes[1].text, "Calculator help Cannot be displayed.");
  EXPECT_EQ(boxes[1].title, "Function Failure");
}

TEST_F(ProcessTest, CalculatorStartsOnceAndIsFoundAgain) {
  shell::Calculator calc;
  // A calculator slower than the lookup is reported as not found, though it starts.
  calc.startWaitMs = 0;
  EXPECT_EQ(calc.ShowCalculator(), 0);
  ASSERT_TRUE(waitFor([] { return !titled(shell::kCalculatorTitle).empty(); }));
  // Removes the "not found" box of the first call, so that the later check for no boxes covers
  // only the calls after it.
  clearShown();
  // The next call finds it and starts no second one.
  EXPECT_EQ(calc.ShowCalculator(), -1);
  ASSERT_TRUE(calc.CalcWindow().has_value());
  EXPECT_TRUE(gui::windowExists(*calc.CalcWindow()));
  EXPECT_EQ(titled(shell::kCalculatorTitle).size(), 1u);
  calc.HideCalculator();
  EXPECT_TRUE(shown().empty());
  // HideCalculator has left the window open, so it is closed by request. The wait that follows
  // matters: if the old window were still listed, the next call would find it instead of starting
  // a new one.
  EXPECT_TRUE(gui::requestClose(*calc.CalcWindow()));
  ASSERT_TRUE(waitFor([] { return titled(shell::kCalculatorTitle).empty(); }));

  // Started and found within the wait.
  calc.startWaitMs = 30000;
  EXPECT_EQ(calc.ShowCalculator(), -1);
  EXPECT_EQ(titled(shell::kCalculatorTitle).size(), 1u);
}

TEST_F(ProcessTest, CalculatorHelpWindow) {
  shell::Calculator calc;
  // Help reports success as 1, whereas ShowCalculator uses -1; both return 0 on failure.
  EXPECT_EQ(calc.ShowCalcHelp(), 1);
  // The second call can only raise a window that is already listed, hence the wait.
  ASSERT_TRUE(waitFor([] { return !titled(shell::kCalculatorHelpTitle).empty(); }));
  EXPECT_EQ(calc.ShowCalcHelp(), 1);  // raised, not started again
  EXPECT_EQ(titled(shell::kCalculatorHelpTitle).size(), 1u);
}

}  // namespace
