/*
 * Exercises lock files and private folders on real files, in a temporary folder made anew for each
 * test. Acquiring waits up to a time limit and yields an object whose held() tells the outcome,
 * with the reason in an optional error text. Both helpers must refuse names that someone else
 * could have put in place, and a lock must stay exclusive even when its file is removed while
 * another caller waits.
 */
#include "platform/base/lock_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/base/private_folder.h"

namespace lock_file_test {

namespace fs = std::filesystem;
using platform::LockFile;
using namespace std::chrono_literals;

class LockFileTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test works with an invalid
  // folder.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path path(const char* name) const { return fs::path(dir_.path().toStdString()) / name; }
  QTemporaryDir dir_;
};

TEST_F(LockFileTest, OneHolderAtATimeAndTheFileIsPrivate) {
  const std::string lock = path("a.lock");
  LockFile first = LockFile::acquire(lock, 1s);
  ASSERT_TRUE(first.held());
  struct stat info {};
  ASSERT_EQ(::stat(lock.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  std::string error;
  EXPECT_FALSE(LockFile::acquire(lock, 30ms, &error).held());  // a second open in this process too
  EXPECT_NE(error.find("held by another process"), std::string::npos) << error;
  first.release();
  EXPECT_TRUE(LockFile::acquire(lock, 30ms).held());
  EXPECT_TRUE(fs::exists(lock));  // released, not removed
}

TEST_F(LockFileTest, PlantedNamesAreRefused) {
  const std::string victim = path("victim");
  std::ofstream(victim) << "keep";
  const std::string link = path("link.lock");
  fs::create_symlink(victim, link);
  fs::create_directory(path("folder.lock"));
  std::string error;
  EXPECT_FALSE(LockFile::acquire(link, 30ms, &error).held());
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_FALSE(LockFile::acquire(path("folder.lock"), 30ms, &error).held());
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  // Still the four bytes of "keep": the refused link was not followed to truncate or write its
  // target.
  EXPECT_EQ(fs::file_size(victim), 4u);
  // Only root can give a file to another id, so other accounts skip this part.
  if (::geteuid() == 0) {
    const std::string theirs = path("theirs.lock");
    std::ofstream(theirs) << "";
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(LockFile::acquire(theirs, 30ms, &error).held());
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
  }
}

// A waiter blocked on the old file could end up locking one that no longer has a name, while a
// newcomer locks a new file at the same path. Both would then believe they hold the lock.
TEST_F(LockFileTest, WaiterOnARemovedFileTakesTheFreshOne) {
  const std::string lock = path("b.lock");
  LockFile holder = LockFile::acquire(lock, 1s);
  ASSERT_TRUE(holder.held());
  std::atomic<bool> got{false};
  LockFile waiter;
  std::thread waiting([&] {
    waiter = LockFile::acquire(lock, 5s);
    got = waiter.held();
  });
  std::this_thread::sleep_for(50ms);  // the waiter has opened the file that goes now
  holder.removeAndRelease();
  // Joining first makes the waiter's result complete before it is read. An ASSERT between start
  // and join could return with the thread still joinable, which ends the whole program.
  waiting.join();
  ASSERT_TRUE(got);
  EXPECT_TRUE(fs::exists(lock));  // the waiter's fresh file
  EXPECT_FALSE(LockFile::acquire(lock, 30ms).held());
  waiter.removeAndRelease();
  EXPECT_FALSE(fs::exists(lock));
}

TEST_F(LockFileTest, PrivateFolders) {
  const std::string made = path("deep/er/private");
  ASSERT_TRUE(platform::ensurePrivateFolder(made));
  struct stat info {};
  ASSERT_EQ(::stat(made.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  const std::string open = path("open");
  fs::create_directory(open);
  // Set explicitly because the umask trims the mode of a newly created folder.
  fs::permissions(open, fs::perms::all);
  EXPECT_TRUE(platform::ensurePrivateFolder(open));  // this user's own: made private
  ASSERT_EQ(::stat(open.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  std::string error;
  // The link leads to a folder that was just accepted, so the refusal can only come from the link
  // itself.
  fs::create_directory_symlink(made, path("link"));
  EXPECT_FALSE(platform::ensurePrivateFolder(path("link"), &error));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  std::ofstream(path("file")) << "";
  EXPECT_FALSE(platform::ensurePrivateFolder(path("file"), &error));
  if (::geteuid() == 0) {
    const std::string theirs = path("theirs");
    fs::create_directory(theirs);
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(platform::ensurePrivateFolder(theirs, &error));
    EXPECT_NE(error.find("another user"), std::string::npos) << error;
  }
}

}  // namespace lock_file_test
