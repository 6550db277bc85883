/*
 * Loads two libraries by their DLL names and calls their exported functions through plain function
 * pointers. The picture test needs the picture files beside the library, since it opens each path
 * it gets back.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstring>
#include <memory>

#include "platform/base/library.h"

namespace {

using FindFunction = int (*)(const char*, char*, int);

TEST(PicVault32, FindsPicturesWithoutRegardToCase) {
  auto library = platform::Library::load("PICVAULT32.DLL");
  ASSERT_NE(library, nullptr);
  auto find = library->function<FindFunction>("PicVaultFind");
  ASSERT_NE(find, nullptr);
  struct Case {
    const char* name;
    int width;
  };
  for (const Case& c :
       {Case{"Rovozav.bmp", 640}, Case{"ROVOZAV.BMP", 640}, Case{"zephtutm.bmp", 96},
        Case{"face01.ico", 32}, Case{"Face02.ico", 32}, Case{"face03.ico", 32}}) {
    char path[4096];
    ASSERT_GT(find(c.name, path, sizeof path), 0) << c.name;
    QImage image(QString::fromUtf8(path));
    // An image that fails to load has width 0, so this also proves the path is readable.
    EXPECT_EQ(image.width(), c.width) << c.name;
  }
  char path[4096];
  EXPECT_EQ(find("nosuch.bmp", path, sizeof path), 0);
  EXPECT_EQ(find("../suite/Rovozav.bmp", path, sizeof path), 0);
  char tiny[4];
  // The name's 11 characters alone exceed these 4 bytes.
  EXPECT_EQ(find("Rovozav.bmp", tiny, sizeof tiny), 0);
}

TEST(Zephver3, VersionAndCopyrightYear) {
  auto library = platform::Library::load("zephver3.dll");
  ASSERT_NE(library, nullptr);
  auto version = library->function<double (*)()>("Ver_Info");
  auto year = library->function<int (*)(char*)>("GetCopyRightYear");
  ASSERT_NE(version, nullptr);
  ASSERT_NE(year, nullptr);
  EXPECT_GT(version(), 0.0);
  char buffer[15];
  // Filled with spaces so that a NUL found below was written by the call; finding it within the 15
  // bytes keeps the string comparison inside the buffer.
  std::memset(buffer, ' ', sizeof buffer);
  year(buffer);
  ASSERT_NE(std::memchr(buffer, '\0', sizeof buffer), nullptr);
  EXPECT_STREQ(buffer, "1997-2026");
}

}  // namespace
