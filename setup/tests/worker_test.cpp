// Worker threads of long commands: the thread itself, the watchdog's look at
// the heartbeat, and the interpreter's wait for a worker that the user
// cancels, or that stops answering and is given up.
#include "setup/script/worker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>

#include "setup/core/native_paths.h"
#include "setup/core/thread_progress.h"
#include "setup/core/variable_manager.h"
#include "setup/tests/script_kit.h"

namespace worker_test {

TEST(WorkerThread, FinishesWakesAndKeepsWhatItsWorkLetsThrough) {
  std::atomic_int woken{0};
  int result = 0;
  {
    setup::script::WorkerThread worker([&result](const std::atomic_bool&) { result = 42; },
                                       [&woken] { ++woken; });
    EXPECT_TRUE(worker.waitFor(10000));
    EXPECT_TRUE(worker.finished());
    EXPECT_FALSE(worker.abandoned());
  }
  EXPECT_EQ(result, 42);
  EXPECT_EQ(woken, 1);
  setup::script::WorkerThread throwing(
      [](const std::atomic_bool&) { throw std::runtime_error("inside"); }, {});
  EXPECT_TRUE(throwing.waitFor(10000));
}

TEST(WorkerThread, ATerminateRequestReachesTheWork) {
  setup::script::WorkerThread worker(
      [](const std::atomic_bool& terminated) {
        while (!terminated.load()) usleep(1000);
      },
      {});
  EXPECT_FALSE(worker.waitFor(50));
  worker.requestTerminate();
  EXPECT_TRUE(worker.waitFor(10000));
}

TEST(WorkerThread, AWorkerGivenUpIsCountedUntilItReturns) {
  auto release = std::make_shared<std::atomic_bool>(false);
  {
    setup::script::WorkerThread worker(
        [release](const std::atomic_bool&) {
          while (!release->load()) usleep(2000);
        },
        {});
    worker.abandon();
    EXPECT_TRUE(worker.finished());
    EXPECT_TRUE(worker.abandoned());
  }  // given up: the object goes, the thread runs on
  EXPECT_FALSE(setup::script::WaitForWorkersGivenUp(50));
  *release = true;
  EXPECT_TRUE(setup::script::WaitForWorkersGivenUp(10000));
  // A worker that has finished is not given up any more.
  setup::script::WorkerThread done([](const std::atomic_bool&) {}, {});
  ASSERT_TRUE(done.waitFor(10000));
  done.abandon();
  EXPECT_FALSE(done.abandoned());
}

TEST(WorkerThread, TheWatchdogGivesUpOnlyAWorkerThatStoppedReporting) {
  setup::TVariableManager store(false, true);
  store.SetItem("ZORB_LastDelegateTick", "100");
  store.SetItem("ZORB_LastActiveTick", "90");
  EXPECT_TRUE(setup::script::WatchdogTick(store, true));  // reported since the last look
  EXPECT_EQ(store.GetItem("ZORB_LastActiveTick"), "100");
  EXPECT_FALSE(setup::script::WatchdogTick(store, true));  // silent since
  store.SetItem("ZORB_LastDelegateTick", "120");
  EXPECT_FALSE(setup::script::WatchdogTick(store, false));  // program runs: the first tick ends it
}

// The interpreter's wait for a worker, in a run that is not silent: the wait
// pumps through pumpEvents, which here plays the user pressing Cancel.
class WorkerWait : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.payload = setuppayload::compileSource("Set Variable | X | 1\n", "test.kss");
    state_.commandLine = setup::parseCommandLine({"setup"});
    state_.tempRoot = setup::windowsForm(QDir::tempPath() + '/');
    lines_ = std::make_unique<setup::script::ScriptLines>(state_.payload);
    interpreter_ = std::make_unique<setup::script::Interpreter>(state_, *lines_);
    interpreter_->run();  // the run's variables, as a command finds them
    interpreter_->host.watchdogInterval = 200;
    interpreter_->host.pumpEvents = [this] {
      if (++pumps_ == cancelAt_) state_.variables.SetItem("ZORB_IsCancelled", "TRUE");
    };
    interpreter_->host.showError = [this](const QString& text, const QString&) { asked_ << text; };
  }
  void TearDown() override { release_ = true; }

  // A worker that reports every few milliseconds and stops when asked.
  std::unique_ptr<setup::script::WorkerThread> cooperating() {
    return std::make_unique<setup::script::WorkerThread>(
        [this](const std::atomic_bool& terminated) {
          while (!terminated.load()) {
            setup::SetThreadProgress(state_.variables, "$ZORB$", -1, 0, 0);
            usleep(2000);
          }
        },
        std::function<void()>{});
  }
  // A worker that neither reports nor stops until the test lets it go.
  std::unique_ptr<setup::script::WorkerThread> deaf() {
    return std::make_unique<setup::script::WorkerThread>(
        [release = release_ptr_](const std::atomic_bool&) {
          while (!release->load()) usleep(2000);
        },
        std::function<void()>{});
  }
  bool wait(setup::script::WorkerThread& worker) {
    return interpreter_->waitForWorker(worker,
                                       {"tfafTimer", true, true, "Cancel at Find-Files Time"});
  }
  QString var(const char* name) const { return state_.variables.GetItem(name); }

  setup::SetupState state_;
  std::unique_ptr<setup::script::ScriptLines> lines_;
  std::unique_ptr<setup::script::Interpreter> interpreter_;
  int pumps_ = 0;
  int cancelAt_ = 1;
  QStringList asked_;
  std::shared_ptr<std::atomic_bool> release_ptr_ = std::make_shared<std::atomic_bool>(false);
  std::atomic_bool& release_ = *release_ptr_;
};

TEST_F(WorkerWait, ACancelStopsTheWorkerAndIsToldOnce) {
  state_.variables.SetItem("ABORTONERROR", "FALSE");
  auto worker = cooperating();
  EXPECT_TRUE(wait(*worker));
  EXPECT_FALSE(worker->abandoned());  // it kept reporting: never given up
  EXPECT_EQ(var("ABORTEDONERROR"), "TRUE");
  EXPECT_EQ(asked_, QStringList{"Setup cancelled"});
  // A second cancelled worker in the same run: no second message.
  auto again = cooperating();
  EXPECT_TRUE(wait(*again));
  EXPECT_EQ(asked_.size(), 1);
}

TEST_F(WorkerWait, WithAbortOnErrorTheScriptIsToEnd) {
  auto worker = cooperating();
  EXPECT_FALSE(wait(*worker));
  EXPECT_EQ(var("ABORTEDONERROR"), "FALSE");
  EXPECT_EQ(asked_, QStringList{"Setup cancelled"});
}

TEST_F(WorkerWait, AWorkerThatStopsReportingIsGivenUpByItsWatchdog) {
  state_.variables.SetItem("ABORTONERROR", "FALSE");
  auto worker = deaf();
  QElapsedTimer clock;
  clock.start();
  EXPECT_TRUE(wait(*worker));
  EXPECT_TRUE(worker->abandoned());
  EXPECT_GE(clock.elapsed(), 200);  // not before one watchdog period after the cancel
}

TEST_F(WorkerWait, WithoutACancelTheWaitEndsWithTheWorker) {
  cancelAt_ = -1;
  setup::script::WorkerThread worker([](const std::atomic_bool&) { usleep(30000); }, {});
  EXPECT_TRUE(wait(worker));
  EXPECT_TRUE(asked_.isEmpty());
  EXPECT_GT(pumps_, 0);  // the wizard stayed alive meanwhile
  EXPECT_EQ(var("ABORTEDONERROR"), "FALSE");
}

TEST_F(WorkerWait, ASilentRunWaitsForTheWorkerWhateverTheUserDoes) {
  state_.silent = true;
  setup::script::WorkerThread worker([](const std::atomic_bool&) { usleep(30000); }, {});
  EXPECT_TRUE(wait(worker));
  EXPECT_TRUE(worker.finished());
  EXPECT_EQ(pumps_, 0);
}

TEST(RunProgramWait, ACancelWhileAProgramRunsGivesMinus314) {
  QTemporaryDir dir;
  const QString program = dir.filePath("slow");
  {
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nsleep 3\n");
  }
  QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
  setup::SetupState state;
  state.payload = setuppayload::compileSource(
      QStringLiteral("Set Variable | ABORTONERROR | FALSE\n"
                     "Set Variable | PROGRESSTEXT | Starting the tutor\n"
                     "Run Program | %1 | | | TRUE | CODE\n")
          .arg(setup::windowsForm(program)),
      "test.kss");
  state.commandLine = setup::parseCommandLine({"setup"});
  state.tempRoot = setup::windowsForm(QDir::tempPath() + '/');
  const setup::script::ScriptLines lines(state.payload);
  setup::script::Interpreter interpreter(state, lines);
  interpreter.host.watchdogInterval = 200;
  QString shownWhileWaiting;
  interpreter.host.pumpEvents = [&] {
    shownWhileWaiting = state.variables.GetItem("ZORB_thProgressText");
    state.variables.SetItem("ZORB_IsCancelled", "TRUE");
  };
  QStringList errors;
  interpreter.host.showError = [&](const QString& text, const QString&) { errors << text; };
  QElapsedTimer clock;
  clock.start();
  interpreter.run();
  EXPECT_LT(clock.elapsed(), 2500);  // the watchdog ended the wait; the program runs on
  EXPECT_EQ(state.variables.GetItem("CODE"), "-314");
  EXPECT_EQ(state.variables.GetItem("ABORTEDONERROR"), "TRUE");
  EXPECT_EQ(errors, QStringList{"Setup cancelled"});
  EXPECT_EQ(shownWhileWaiting, "Starting the tutor");
}

}  // namespace worker_test
