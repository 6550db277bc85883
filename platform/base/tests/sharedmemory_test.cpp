#include "platform/base/sharedmemory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/tests/other_user.h"

namespace sharedmemory_test {

using platform::SharedSegment;

struct Record {
  char name[90];
  int series;
};

Record initialRecord() {
  Record record{};
  std::memset(record.name, ' ', sizeof record.name);
  record.name[0] = '\0';
  record.series = 5;
  return record;
}

std::span<const std::byte> bytesOf(const Record& record) {
  return std::as_bytes(std::span<const Record, 1>(&record, 1));
}

class SharedSegmentTest : public ::testing::Test {
 protected:
  std::string name_ = "test-segment-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
  Record initial_ = initialRecord();

  std::unique_ptr<SharedSegment> attach() {
    std::string error;
    auto segment = SharedSegment::attach(name_, bytesOf(initial_), &error);
    EXPECT_NE(segment, nullptr) << error;
    return segment;
  }
  static Record* recordOf(SharedSegment& segment) { return static_cast<Record*>(segment.data()); }
};

// Runs `body` in a child process that attaches first; the child tells the parent through a pipe
// when it is done with its work, then waits to be told to go on (or to be killed).
class Child {
 public:
  template <class Body>
  Child(const std::string& name, const Record& initial, Body body) {
    int done[2];
    int go[2];
    if (::pipe(done) != 0 || ::pipe(go) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(done[0]);
      ::close(go[1]);
      int result = 1;
      {
        auto segment = SharedSegment::attach(name, bytesOf(initial));
        if (segment) result = body(*static_cast<Record*>(segment->data())) ? 0 : 1;
        const char report = static_cast<char>('0' + result);
        if (::write(done[1], &report, 1) != 1) ::_exit(4);
        char command = 0;
        if (::read(go[0], &command, 1) != 1) ::_exit(5);
      }  // detaches here
      ::_exit(result);
    }
    ::close(done[1]);
    ::close(go[0]);
    goFd_ = go[1];
    char report = 0;
    succeeded_ = ::read(done[0], &report, 1) == 1 && report == '0';
    ::close(done[0]);
  }
  ~Child() { finish(); }
  bool succeeded() const { return succeeded_; }
  // Lets the child detach and end; returns its exit status.
  int finish() {
    if (goFd_ >= 0) {
      const char command = 'x';
      [[maybe_unused]] auto n = ::write(goFd_, &command, 1);
      ::close(goFd_);
      goFd_ = -1;
    }
    return reap();
  }
  void kill() {
    ::kill(pid_, SIGKILL);
    if (goFd_ >= 0) ::close(goFd_);  // nobody reads it any more
    goFd_ = -1;
  }
  int reap() {
    if (pid_ <= 0) return status_;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int goFd_ = -1;
  bool succeeded_ = false;
  int status_ = -1;
};

TEST_F(SharedSegmentTest, FirstAttachGivesTheInitialContents) {
  auto segment = attach();
  ASSERT_TRUE(segment);
  EXPECT_EQ(segment->size(), sizeof(Record));
  EXPECT_EQ(std::memcmp(segment->data(), &initial_, sizeof(Record)), 0);
  EXPECT_EQ(segment->attachedProcesses(), 1);
}

TEST_F(SharedSegmentTest, WrittenInOneProcessReadInAnother) {
  auto segment = attach();
  ASSERT_TRUE(segment);
  std::strcpy(recordOf(*segment)->name, "Lovelace, Ada");
  recordOf(*segment)->series = 2;
  Child child(name_, initial_, [](Record& record) {
    const bool sees = std::strcmp(record.name, "Lovelace, Ada") == 0 && record.series == 2;
    std::strcpy(record.name, "Written by the child");
    return sees;
  });
  EXPECT_TRUE(child.succeeded());
  EXPECT_EQ(segment->attachedProcesses(), 2);
  EXPECT_STREQ(recordOf(*segment)->name, "Written by the child");
  EXPECT_EQ(child.finish(), 0);
  EXPECT_EQ(segment->attachedProcesses(), 1);
  EXPECT_STREQ(recordOf(*segment)->name, "Written by the child");  // still held by this process
}

TEST_F(SharedSegmentTest, InitialContentsAgainAfterTheLastDetach) {
  {
    Child child(name_, initial_, [](Record& record) {
      std::strcpy(record.name, "Left behind");
      return true;
    });
    ASSERT_TRUE(child.succeeded());
    auto segment = attach();
    EXPECT_STREQ(recordOf(*segment)->name, "Left behind");
    EXPECT_EQ(child.finish(), 0);
  }  // this process detaches last
  auto again = attach();
  EXPECT_EQ(std::memcmp(again->data(), &initial_, sizeof(Record)), 0);
}

TEST_F(SharedSegmentTest, KilledProcessDoesNotKeepTheSegment) {
  Child child(name_, initial_, [](Record& record) {
    std::strcpy(record.name, "About to crash");
    return true;
  });
  ASSERT_TRUE(child.succeeded());
  {
    auto segment = attach();
    EXPECT_STREQ(recordOf(*segment)->name, "About to crash");
    EXPECT_EQ(segment->attachedProcesses(), 2);
    child.kill();
    // Killed but not yet reaped (a zombie) already counts as gone.
    // The kernel drops the dead process's attachment as it tears the process
    // down, which a loaded machine can delay well past a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (segment->attachedProcesses() != 1 && std::chrono::steady_clock::now() < deadline)
      ::usleep(10000);
    EXPECT_EQ(segment->attachedProcesses(), 1);
    EXPECT_EQ(child.reap(), 128 + SIGKILL);
  }
  auto again = attach();
  EXPECT_EQ(std::memcmp(again->data(), &initial_, sizeof(Record)), 0);
}

TEST_F(SharedSegmentTest, KilledLastHolderResetsOnTheNextAttach) {
  Child child(name_, initial_, [](Record& record) {
    std::strcpy(record.name, "Crashed alone");
    return true;
  });
  ASSERT_TRUE(child.succeeded());
  child.kill();
  child.reap();
  auto segment = attach();
  EXPECT_EQ(std::memcmp(segment->data(), &initial_, sizeof(Record)), 0);
  EXPECT_EQ(segment->attachedProcesses(), 1);
}

TEST_F(SharedSegmentTest, TwoAttachesInOneProcessCountOnce) {
  auto first = attach();
  auto second = attach();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->attachedProcesses(), 1);
  std::strcpy(recordOf(*first)->name, "Same record");
  EXPECT_STREQ(recordOf(*second)->name, "Same record");
  first.reset();  // the process is still attached through the second
  EXPECT_STREQ(recordOf(*second)->name, "Same record");
  second.reset();
  auto again = attach();
  EXPECT_EQ(std::memcmp(again->data(), &initial_, sizeof(Record)), 0);
}

TEST_F(SharedSegmentTest, BadNamesAndSizeClashesFail) {
  std::string error;
  EXPECT_EQ(SharedSegment::attach("../escape", bytesOf(initial_), &error), nullptr);
  EXPECT_FALSE(error.empty());
  auto held = attach();
  const char other[3] = {1, 2, 3};
  error.clear();
  EXPECT_EQ(SharedSegment::attach(name_, std::as_bytes(std::span(other)), &error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST_F(SharedSegmentTest, LastDetachRemovesSegmentAndLockFile) {
  auto segment = attach();
  ASSERT_TRUE(segment);
  const std::string object = segment->objectName();
  EXPECT_TRUE(std::filesystem::exists(object + ".lock"));
  auto second = attach();
  segment.reset();  // still attached through the second
  EXPECT_TRUE(std::filesystem::exists(object + ".lock"));
  second.reset();
  EXPECT_FALSE(std::filesystem::exists(object + ".lock"));
  EXPECT_FALSE(std::filesystem::exists(object));
}

// The segment and its lock are private to the user: only its owner may read or
// write them, and they lie in a folder only the owner may enter.
TEST_F(SharedSegmentTest, SegmentAndLockAreOwnerOnly) {
  auto segment = attach();
  ASSERT_TRUE(segment);
  const std::filesystem::path object = segment->objectName();
  for (const std::filesystem::path& p :
       {object, std::filesystem::path(object.string() + ".lock"), object.parent_path()}) {
    SCOPED_TRACE(p.string());
    struct stat info {};
    ASSERT_EQ(::lstat(p.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 077, 0u);
  }
}

TEST_F(SharedSegmentTest, PlantedLockFileIsHandledAsItsOwnerMeans) {
  std::string lock;
  {
    auto probe = attach();
    ASSERT_TRUE(probe);
    lock = probe->objectName() + ".lock";
  }
  struct Planted {
    const char* what;
    void (*plant)(const std::filesystem::path&);
    const char* reason;  // null: not used, replaced, and the attach succeeds
  };
  const Planted cases[] = {
      {"a folder of this user",
       [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "folder"},
      {"a link of this user",
       [](const std::filesystem::path& p) {
         std::filesystem::create_symlink("/tmp/marlowick-nowhere", p);
       },
       "symbolic link"},
      // Only there from before the folder was made private: never used.
      {"another user's file",
       [](const std::filesystem::path& p) {
         std::ofstream(p) << "";
         if (::chown(p.c_str(), test_support::kOtherUser, test_support::kOtherGroup) != 0)
           std::filesystem::remove(p);
       },
       nullptr},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant(lock);
    if (!std::filesystem::exists(std::filesystem::symlink_status(lock))) {
      continue;  // not root: another user's file cannot be made here
    }
    std::string error;
    auto segment = SharedSegment::attach(name_, bytesOf(initial_), &error);
    if (c.reason != nullptr) {
      EXPECT_EQ(segment, nullptr);
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
      EXPECT_NE(error.find(lock), std::string::npos) << error;
      std::filesystem::remove(lock);
    } else {
      ASSERT_NE(segment, nullptr) << error;
      struct stat info {};
      ASSERT_EQ(::lstat(lock.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, ::geteuid());
    }
  }
  EXPECT_TRUE(attach());
}

// Another user takes the runtime folder's name (in a folder everybody may
// write, as /dev/shm is) before this user's first program starts, with a
// segment and a lock of the right names inside: this user's programs pass the
// folder over, make their own elsewhere, and still share one segment.
TEST_F(SharedSegmentTest, AFolderPlantedByAnotherUserIsPassedOver) {
  if (const std::string why = test_support::otherUserUnavailable(); !why.empty())
    GTEST_SKIP() << why;
  const std::filesystem::path common =
      std::filesystem::temp_directory_path() / ("shared-by-all-" + name_);
  std::filesystem::create_directory(common);
  std::filesystem::permissions(common,
                               std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  const std::filesystem::path planted = common / "runtime";
  const std::string objectName = "segment-" + name_;
  ASSERT_TRUE(test_support::asOtherUser([&] {
    std::error_code ignored;
    std::filesystem::create_directory(planted, ignored);
    std::filesystem::permissions(planted, std::filesystem::perms::all, ignored);
    std::ofstream(planted / objectName) << std::string(8192, 'x');
    std::ofstream(planted / (objectName + ".lock")) << "";
    // Also the names a segment of this user would have directly in /dev/shm.
    const std::string flat = "/dev/shm/marlowick-0-" + name_;
    if (std::filesystem::is_directory("/dev/shm")) {
      std::ofstream(flat) << std::string(8192, 'x');
      std::ofstream(flat + ".lock") << "";
    }
    return std::filesystem::exists(planted / objectName);
  })) << "the other user could not plant the folder";
  const char* kept = std::getenv("MARLOWICK_RUNTIME_DIR");
  const std::string keptValue = kept != nullptr ? kept : "";
  ::setenv("MARLOWICK_RUNTIME_DIR", planted.c_str(), 1);
  {
    auto segment = attach();
    ASSERT_TRUE(segment);
    EXPECT_NE(std::filesystem::path(segment->objectName()).parent_path(), planted);
    EXPECT_EQ(std::memcmp(segment->data(), &initial_, sizeof(Record)), 0);
    std::strcpy(recordOf(*segment)->name, "Signed in");
    Child child(name_, initial_,
                [](Record& record) { return std::strcmp(record.name, "Signed in") == 0; });
    EXPECT_TRUE(child.succeeded()) << "a second process of this user sees the same record";
    EXPECT_EQ(child.finish(), 0);
  }
  if (kept != nullptr)
    ::setenv("MARLOWICK_RUNTIME_DIR", keptValue.c_str(), 1);
  else
    ::unsetenv("MARLOWICK_RUNTIME_DIR");
  std::filesystem::remove_all(common);
  std::error_code ignored;
  std::filesystem::remove("/dev/shm/marlowick-0-" + name_, ignored);
  std::filesystem::remove("/dev/shm/marlowick-0-" + name_ + ".lock", ignored);
}

}  // namespace sharedmemory_test
