// Drive types and the current directory.
#include "platform/win/system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <string>

using namespace win32;

TEST(System, DriveTypes) {
  QTemporaryDir a;
  QTemporaryDir c;
  qputenv("MARLOWICK_DRIVE_A", a.path().toLocal8Bit());
  qputenv("MARLOWICK_DRIVE_C", c.path().toLocal8Bit());
  // Q is mapped to a directory that does not exist, which gives the same answer as a network path
  // with no drive letter.
  qputenv("MARLOWICK_DRIVE_Q", "/nonexistent/marlowick/q");
  EXPECT_EQ(GetDriveType("a:\\"), DRIVE_REMOVABLE);
  EXPECT_EQ(GetDriveType("C:\\"), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType("Q:\\"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType("\\\\server\\x"), DRIVE_NO_ROOT_DIR);
  // The list replaces the default instead of adding to it: naming only c also turns A from
  // removable to fixed.
  qputenv("MARLOWICK_REMOVABLE_DRIVES", "c");
  EXPECT_EQ(GetDriveType("A:\\"), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType("c:\\"), DRIVE_REMOVABLE);
  qunsetenv("MARLOWICK_REMOVABLE_DRIVES");
  qunsetenv("MARLOWICK_DRIVE_Q");
  qunsetenv("MARLOWICK_DRIVE_A");
  qunsetenv("MARLOWICK_DRIVE_C");
}

TEST(System, CurrentDirectoryRoundTrip) {
  QTemporaryDir c;
  qputenv("MARLOWICK_DRIVE_C", c.path().toLocal8Bit());
  QDir(c.path()).mkpath(QStringLiteral("DATA"));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(SetCurrentDirectory("C:\\data"));
  char buffer[260];
  const DWORD n = GetCurrentDirectory(sizeof buffer, buffer);
  // The name comes back as spelled on disk, not as "data" was asked for.
  EXPECT_EQ(std::string(buffer), "C:\\DATA");
  EXPECT_EQ(n, 7u);
  char tiny[4];
  // A buffer too small gets the size needed with the terminator, 7 + 1 = 8, where success gave the
  // length alone.
  EXPECT_EQ(GetCurrentDirectory(sizeof tiny, tiny), 8u);
  EXPECT_FALSE(SetCurrentDirectory("C:\\missing"));
  QDir::setCurrent(before);
  qunsetenv("MARLOWICK_DRIVE_C");
}
