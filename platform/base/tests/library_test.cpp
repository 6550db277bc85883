/*
 * Checks the loader end to end with a real shared library, the probe, whose ordinal table lists 1,
 * 7 and 9. A suite name is first turned into a library file name, then found on disk and loaded,
 * and functions are bound from it by name or ordinal. Failures come back as null plus an error
 * text.
 */
#include "platform/base/library.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

namespace library_test {

using platform::Library;

TEST(LibraryTest, SuiteNamesBecomeLibraryFiles) {
  struct Case {
    const char* suite;
    const char* file;
  };
  const Case cases[] = {
      {"CLASSLEDGER.DLL", "libclassledger.so"}, {"zephver3.dll", "libzephver3.so"},
      {"calwin32", "libcalwin32.so"},           {"C:\\SUITE\\PicVault32.DLL", "libpicvault32.so"},
      {"libbellplot32.so", "libbellplot32.so"},
  };
  // The folder and ".DLL" go, the rest is lowered and "lib" is added unless present:
  // C:\SUITE\PicVault32.DLL gives libpicvault32.so.
  for (const Case& item : cases)
    EXPECT_EQ(platform::libraryFileName(item.suite), item.file) << item.suite;
}

TEST(LibraryTest, BindsByNameAndByOrdinal) {
  std::string error;
  auto library = Library::load("MARLOWICKPROBE.DLL", &error);
  ASSERT_NE(library, nullptr) << error;
  auto twice = library->function<int (*)(int)>("probe_twice");
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice(21), 42);
  auto byOrdinal = library->function<int (*)(int)>(1);
  EXPECT_EQ(byOrdinal, twice);
  auto name = library->function<const char* (*)()>(7);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name(), "probe");
  EXPECT_STREQ(library->nameOfOrdinal(7), "probe_name");
  EXPECT_EQ(library->symbol(2), nullptr);  // no such ordinal
  EXPECT_EQ(library->symbol(9), nullptr);  // listed but not exported
  EXPECT_EQ(library->symbol("absent_function"), nullptr);
}

TEST(LibraryTest, FindsLibrariesWithoutRegardToCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir().mkpath(dir.path() + "/Libs");
  const std::string probe = platform::findLibrary("marlowickprobe");
  ASSERT_FALSE(probe.empty());
  // The copy's odd case matches neither the requested folder LIBS nor the derived name
  // libmixedcase.so, so only a case-blind search finds it.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(probe), dir.path() + "/Libs/LibMixedCase.SO"));
  ::setenv("MARLOWICK_DRIVE_C", dir.path().toUtf8().constData(), 1);
  std::string error;
  auto library = Library::load("C:\\LIBS\\mixedcase.dll", &error);
  ::unsetenv("MARLOWICK_DRIVE_C");
  // Drive C is unmapped before this check because a failed ASSERT returns at once and would leave
  // the variable set for later tests.
  ASSERT_NE(library, nullptr) << error;
  EXPECT_EQ(library->path(), dir.path().toStdString() + "/Libs/LibMixedCase.SO");
  auto twice = library->function<int (*)(int)>(1);
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice(5), 10);
}

TEST(LibraryTest, MissingLibraryIsReported) {
  std::string error;
  EXPECT_EQ(Library::load("netwin32.dll", &error), nullptr);
  EXPECT_NE(error.find("libnetwin32.so"), std::string::npos);
}

}  // namespace library_test
