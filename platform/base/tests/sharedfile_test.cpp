#include "platform/base/sharedfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/clock.h"

namespace sharedfile_test {

using namespace std::chrono_literals;
using platform::OpenOptions;
using platform::OpenStatus;
using platform::ShareAccess;
using platform::SharedFile;

const OpenOptions kRead{ShareAccess::Read};
const OpenOptions kWrite{ShareAccess::Write};

class SharedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    path_ = dir_.path().toStdString() + "/records";
    std::ofstream(path_) << "0123456789";
  }
  SharedFile openOnce(const OpenOptions& options, OpenStatus expected) {
    OpenStatus status = OpenStatus::Failed;
    SharedFile file = SharedFile::open(path_, options, &status);
    EXPECT_EQ(status, expected);
    return file;
  }
  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(SharedFileTest, ShareModesInOneProcess) {
  struct Case {
    const char* name;
    OpenOptions first;
    OpenOptions second;
    OpenStatus expected;
  };
  const Case cases[] = {
      {"readers share", kRead, kRead, OpenStatus::Ok},
      {"a reader keeps a writer out", kRead, kWrite, OpenStatus::Busy},
      {"a writer keeps a reader out", kWrite, kRead, OpenStatus::Busy},
      {"a writer keeps a writer out", kWrite, kWrite, OpenStatus::Busy},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    SharedFile first = openOnce(item.first, OpenStatus::Ok);
    SharedFile second = openOnce(item.second, item.expected);
    first.close();
    // Once the first lets go, the second open succeeds.
    SharedFile again = openOnce(item.second, OpenStatus::Ok);
  }
}

TEST_F(SharedFileTest, MissingBusyAndFailedAreTold) {
  OpenStatus status = OpenStatus::Ok;
  int error = 0;
  SharedFile::open(path_ + ".absent", kRead, &status, &error);
  EXPECT_EQ(status, OpenStatus::Missing);
  EXPECT_EQ(error, ENOENT);
  SharedFile::open(dir_.path().toStdString() + "/no/folder/file", kWrite, &status, &error);
  EXPECT_EQ(status, OpenStatus::Missing);
  SharedFile::open(dir_.path().toStdString(), kRead, &status, &error);  // a folder
  EXPECT_EQ(status, OpenStatus::Failed);
  EXPECT_EQ(error, EISDIR);
  // Create only when asked.
  SharedFile created =
      SharedFile::open(path_ + ".new", OpenOptions{ShareAccess::Write, true}, &status);
  EXPECT_EQ(status, OpenStatus::Ok);
}

TEST_F(SharedFileTest, ReadWriteSeekResize) {
  SharedFile file = openOnce(kWrite, OpenStatus::Ok);
  char buffer[4] = {};
  EXPECT_EQ(file.read(buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  ASSERT_TRUE(file.seek(8));
  EXPECT_EQ(file.read(buffer, 4), 2);  // a short read at the end
  EXPECT_EQ(file.writeAt(2, "ab", 2), 2);
  EXPECT_EQ(file.readAt(0, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "01ab");
  EXPECT_TRUE(file.resize(5));
  EXPECT_EQ(file.size(), 5);
  ASSERT_TRUE(file.seek(5));
  EXPECT_EQ(file.write("XY", 2), 2);
  EXPECT_EQ(file.size(), 7);
}

// A clock whose sleeps run an action at a given moment, standing in for the other holder.
class ScriptedClock : public platform::Clock {
 public:
  WallTime now() const override { return fake.now(); }
  Instant monotonic() const override { return fake.monotonic(); }
  void sleep(std::chrono::milliseconds d) override {
    fake.sleep(d);
    if (action && fake.slept() >= at) {
      action();
      action = nullptr;
    }
  }
  platform::FakeClock fake;
  std::chrono::milliseconds at{0};
  std::function<void()> action;
};

TEST_F(SharedFileTest, RetryGivesUpAtTheLimit) {
  SharedFile holder = openOnce(kRead, OpenStatus::Ok);
  platform::FakeClock fake;
  const auto result = platform::openSharedWithRetry(path_, kWrite, {10000ms, 100ms, &fake});
  EXPECT_EQ(result.status, OpenStatus::Busy);
  EXPECT_FALSE(result.file.isOpen());
  EXPECT_EQ(fake.slept(), 10000ms);
  EXPECT_EQ(result.attempts, 101);
}

TEST_F(SharedFileTest, RetrySucceedsWhenTheHolderLetsGo) {
  SharedFile holder = openOnce(kRead, OpenStatus::Ok);
  ScriptedClock scripted;
  scripted.at = 3000ms;
  scripted.action = [&] { holder.close(); };
  const auto result = platform::openSharedWithRetry(path_, kWrite, {10000ms, 100ms, &scripted});
  EXPECT_EQ(result.status, OpenStatus::Ok);
  EXPECT_TRUE(result.file.isOpen());
  EXPECT_EQ(scripted.fake.slept(), 3000ms);
}

TEST_F(SharedFileTest, RetryUsesTheInstalledClock) {
  SharedFile holder = openOnce(kWrite, OpenStatus::Ok);
  platform::FakeClock fake;
  platform::ScopedClock installed(fake);
  const auto result = platform::openSharedWithRetry(path_, kRead);
  EXPECT_EQ(result.status, OpenStatus::Busy);
  EXPECT_EQ(fake.slept(), 10000ms);
}

TEST_F(SharedFileTest, MissingFileIsNotRetried) {
  platform::FakeClock fake;
  const auto result =
      platform::openSharedWithRetry(path_ + ".absent", kRead, {10000ms, 100ms, &fake});
  EXPECT_EQ(result.status, OpenStatus::Missing);
  EXPECT_EQ(result.attempts, 1);
  EXPECT_EQ(fake.slept(), 0ms);
}

TEST_F(SharedFileTest, AFileThatCannotBeUsedIsNotRetried) {
  const std::string folder = dir_.path().toStdString() + "/folder";
  const std::string fifo = dir_.path().toStdString() + "/fifo";
  ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);  // opening it must not wait for a writer
  struct Case {
    const char* what;
    std::string path;
    int error;
  };
  const Case cases[] = {{"a folder", folder, EISDIR}, {"a FIFO", fifo, EINVAL}};
  for (const Case& item : cases) {
    for (const OpenOptions& options : {kRead, kWrite}) {
      SCOPED_TRACE(item.what);
      platform::FakeClock fake;
      const auto result =
          platform::openSharedWithRetry(item.path, options, {10000ms, 100ms, &fake});
      EXPECT_EQ(result.status, OpenStatus::Failed);
      EXPECT_EQ(result.error, item.error);
      EXPECT_EQ(result.attempts, 1);
      EXPECT_EQ(fake.slept(), 0ms);
    }
  }
}

// A second process holds the file for reading until told to let go.
class ReaderProcess {
 public:
  explicit ReaderProcess(const std::string& path) {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      OpenStatus status = OpenStatus::Failed;
      SharedFile file = SharedFile::open(path, kRead, &status);
      const char answer = status == OpenStatus::Ok ? 'y' : 'n';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
      char command = 0;
      if (::read(release[0], &command, 1) != 1) ::_exit(3);
      file.close();
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    releaseFd_ = release[1];
    char answer = 0;
    opened_ = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    ::close(ready[0]);
  }
  ~ReaderProcess() {
    release();
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  bool opened() const { return opened_; }
  void release() {
    if (releaseFd_ >= 0) {
      const char command = 'x';
      [[maybe_unused]] auto n = ::write(releaseFd_, &command, 1);
      ::close(releaseFd_);
      releaseFd_ = -1;
    }
  }

 private:
  pid_t pid_ = -1;
  int releaseFd_ = -1;
  bool opened_ = false;
};

// Tells the reader to let go once the writer has waited for a while.
class ScriptedRelease : public platform::Clock {
 public:
  ScriptedRelease(ReaderProcess& reader, std::chrono::milliseconds after)
      : reader_(reader), after_(after) {}
  WallTime now() const override { return real_.now(); }
  Instant monotonic() const override { return real_.monotonic(); }
  void sleep(std::chrono::milliseconds d) override {
    slept_ += d;
    if (slept_ >= after_) reader_.release();
    real_.sleep(d);
  }

 private:
  ReaderProcess& reader_;
  std::chrono::milliseconds after_;
  std::chrono::milliseconds slept_{0};
  platform::SystemClock real_;
};

TEST_F(SharedFileTest, TwoProcessesWriterWaitsForReader) {
  ReaderProcess reader(path_);
  ASSERT_TRUE(reader.opened());
  ScriptedRelease clock(reader, 300ms);
  const auto start = std::chrono::steady_clock::now();
  const auto result = platform::openSharedWithRetry(path_, kWrite, {2000ms, 50ms, &clock});
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, OpenStatus::Ok);
  EXPECT_GE(waited, 250ms);
  EXPECT_LT(waited, 2000ms);
  EXPECT_GT(result.attempts, 1);
}

TEST_F(SharedFileTest, TwoProcessesWriterWaitsInTheQueueOnTheRealClock) {
  ReaderProcess reader(path_);
  ASSERT_TRUE(reader.opened());
  std::thread letGo([&] {
    std::this_thread::sleep_for(300ms);
    reader.release();
  });
  const auto start = std::chrono::steady_clock::now();
  const auto result = platform::openSharedWithRetry(path_, kWrite, {8000ms, 4000ms, nullptr});
  const auto waited = std::chrono::steady_clock::now() - start;
  letGo.join();
  EXPECT_EQ(result.status, OpenStatus::Ok);
  EXPECT_GE(waited, 250ms);
  // Woken by the release, not by a poll after the four-second pause.
  EXPECT_LT(waited, 3000ms);
}

TEST_F(SharedFileTest, TwoProcessesWriterGivesUpAtTheLimit) {
  ReaderProcess reader(path_);
  ASSERT_TRUE(reader.opened());
  const auto start = std::chrono::steady_clock::now();
  const auto result = platform::openSharedWithRetry(path_, kWrite, {500ms, 50ms, nullptr});
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.status, OpenStatus::Busy);
  EXPECT_GE(waited, 500ms);
  EXPECT_LT(waited, 1500ms);
  // Another reader is welcome meanwhile.
  OpenStatus status = OpenStatus::Failed;
  SharedFile second = SharedFile::open(path_, kRead, &status);
  EXPECT_EQ(status, OpenStatus::Ok);
  reader.release();
}

// How many locks on the file the kernel has granted now (the lines of
// /proc/locks for the file's inode not marked "->" as waiting).
int grantedLocks(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return -1;
  std::ifstream locks("/proc/locks");
  const std::string inode = ":" + std::to_string(info.st_ino) + " ";
  int granted = 0;
  for (std::string line; std::getline(locks, line);)
    if (line.find("->") == std::string::npos && line.find(inode) != std::string::npos) ++granted;
  return granted;
}

// Appends a mark to the file while holding it alone.
bool appendMark(SharedFile& file, char mark) {
  const std::int64_t size = file.size();
  return size >= 0 && file.writeAt(size, &mark, 1) == 1;
}

// Writers that ask for a busy file one after another have it in that order,
// and a writer that lets go and asks again at once goes after them: it does
// not take the file from a woken waiter that has not run yet.
TEST_F(SharedFileTest, WritersHaveTheFileInTheOrderTheyAskedForIt) {
  if (!std::ifstream("/proc/locks")) GTEST_SKIP() << "no /proc/locks to see the waiters";
  std::ofstream(path_, std::ios::trunc) << "";
  auto holder = platform::openSharedWithRetry(path_, kWrite, {10000ms, 100ms, nullptr});
  ASSERT_EQ(holder.status, OpenStatus::Ok);
  std::vector<pid_t> writers;
  for (char mark : {'1', '2', '3'}) {
    const pid_t child = ::fork();
    if (child == 0) {
      holder.file.close();  // the parent's open, shared with the child by the fork
      auto opened = platform::openSharedWithRetry(path_, kWrite, {20000ms, 100ms, nullptr});
      ::_exit(opened.status == OpenStatus::Ok && appendMark(opened.file, mark) ? 0 : 1);
    }
    writers.push_back(child);
    // The writer has its place in the line before the next one asks: the
    // holder has the file and its own place, each writer so far its place (a
    // writer choosing its place holds the line's gate for that moment, which
    // keeps the next one behind it all the same).
    const int expected = 2 + static_cast<int>(writers.size());
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    bool queued = false;
    while (!(queued = grantedLocks(path_) >= expected) &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(queued) << grantedLocks(path_) << " locks granted, " << expected << " expected";
  }
  ASSERT_TRUE(appendMark(holder.file, 'H'));
  holder.file.close();
  auto again = platform::openSharedWithRetry(path_, kWrite, {20000ms, 100ms, nullptr});
  ASSERT_EQ(again.status, OpenStatus::Ok);
  ASSERT_TRUE(appendMark(again.file, 'H'));
  again.file.close();
  for (const pid_t child : writers) {
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string order;
  std::ifstream(path_) >> order;
  EXPECT_EQ(order, "H123H");
}

}  // namespace sharedfile_test
