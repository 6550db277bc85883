/*
 * Checks how errno values become run-time error numbers, first from the error alone and then with
 * the file's path, where the folders that exist on disk can change the answer.
 */
#include "platform/base/runtimeerror.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>

namespace runtimeerror_test {

namespace rte = platform::runtime_error;

TEST(RuntimeErrorTest, SystemErrorsMapToRunTimeErrorNumbers) {
  struct Case {
    int error;
    int number;
  };
  const Case cases[] = {
      {0, 0},          {ENOMEM, 7},  {EBADF, 52},  {ENOENT, 53},       {EBUSY, 55},  {EIO, 57},
      {EEXIST, 58},    {ENOSPC, 61}, {EDQUOT, 61}, {ENAMETOOLONG, 64}, {EMFILE, 67}, {ENFILE, 67},
      {ENODEV, 68},    {ENXIO, 68},  {EACCES, 70}, {EPERM, 70},        {EROFS, 70},  {EAGAIN, 70},
      {ENOMEDIUM, 71}, {EISDIR, 75}, {ELOOP, 75},  {ENOTDIR, 76},
  };
  for (const Case& item : cases) EXPECT_EQ(rte::fromErrno(item.error), item.number) << item.error;
}

TEST(RuntimeErrorTest, MissingFolderIsPathNotFound) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  EXPECT_EQ(rte::fromFileError(ENOENT, folder + "/absent.dat"), rte::FileNotFound);
  // The errno is the same as for the plain absent file; only the missing parent folder turns the
  // answer into PathNotFound. EACCES stays PermissionDenied despite that missing folder.
  EXPECT_EQ(rte::fromFileError(ENOENT, folder + "/nofolder/absent.dat"), rte::PathNotFound);
  EXPECT_EQ(rte::fromFileError(EACCES, folder + "/nofolder/absent.dat"), rte::PermissionDenied);
}

}  // namespace runtimeerror_test
