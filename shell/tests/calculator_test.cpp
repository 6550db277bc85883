/*
 * Checks the calculator's path helpers and its choice of help file, feeding folders and build
 * numbers in through replaceable functions.
 */
#include "shell/frame/calculator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

shell::FolderProvider reporting(const char* folder) {
  // The lambda keeps only the pointer, so the text must outlive it, as string literals do.
  return [folder](char* buffer, int size) {
    std::strncpy(buffer, folder, static_cast<std::size_t>(size));
    return static_cast<int>(std::strlen(folder));
  };
}

TEST(CalcModule, AddBackslash) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Trailing spaces are cut only when a backslash is added: a path that already ends in one before
  // its spaces keeps them.
  const Case cases[] = {{"C:\\WINDOWS", "C:\\WINDOWS\\"},
                        {"C:\\WINDOWS\\", "C:\\WINDOWS\\"},
                        {"C:\\WINDOWS   ", "C:\\WINDOWS\\"},
                        {"C:\\WINDOWS\\  ", "C:\\WINDOWS\\  "},
                        {"", "\\"}};
  for (const Case& c : cases) {
    std::string path = c.in;
    shell::AddBackslash(path);
    EXPECT_EQ(path, c.out) << c.in;
  }
}

TEST(CalcModule, StripNull) {
  // The explicit length 7 carries the null and "def" into the string; a plain literal would end at
  // "abc".
  EXPECT_EQ(shell::StripNull(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(shell::StripNull("abc"), "abc");
}

TEST(CalcModule, FoldersInUpperCaseWithBackslash) {
  shell::setFolderProviders(reporting("c:\\windows"), reporting("c:\\windows\\system"));
  EXPECT_EQ(shell::GetWindowsDir(), "C:\\WINDOWS\\");
  EXPECT_EQ(shell::GetSystemDir(), "C:\\WINDOWS\\SYSTEM\\");
  shell::setFolderProviders([](char*, int) { return 0; }, [](char*, int) { return -1; });
  EXPECT_EQ(shell::GetWindowsDir(), "");
  EXPECT_EQ(shell::GetSystemDir(), "");
  // Empty providers must bring back a working lookup; the failing ones would otherwise stay in
  // force for later tests.
  shell::setFolderProviders({}, {});
  EXPECT_FALSE(shell::GetWindowsDir().empty());
}

TEST(CalcHelp, ViewerByBuildNumber) {
  shell::Calculator calc;
  struct Case {
    std::int32_t build;
    const char* file;
  };
  // The choice turns between 1997 and 1998 and ignores the high word: 0x10000 + 1500 is judged as
  // 1500.
  const Case cases[] = {{2195, "calc.chm"},           {950, "calc.hlp"},
                        {1997, "calc.hlp"},           {1998, "calc.chm"},
                        {0x10000 + 1500, "calc.hlp"}, {0x7000 + 2600, "calc.chm"}};
  for (const Case& c : cases) {
    calc.buildNumber = [&c] { return c.build; };
    const shell::HelpStart start = shell::helpStartFor(calc.GetWindowsVersion());
    ASSERT_EQ(start.arguments.size(), 2u);
    EXPECT_EQ(start.arguments[1], c.file) << c.build;
  }
  // An unknown build number reads as version 0.
  calc.buildNumber = [] { return std::optional<std::int32_t>(); };
  EXPECT_EQ(calc.GetWindowsVersion(), 0);
}

}  // namespace
