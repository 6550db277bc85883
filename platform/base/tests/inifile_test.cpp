/*
 * Tests reading and writing of INI files against a small file that the fixture writes anew for
 * each test in its own temporary folder. Reads mostly go through get, which also watches for
 * writes past the buffer; write tests compare the whole file, so a change to any other line shows.
 * The last test covers copies left beside the file by writers that have ended.
 */
#include "platform/base/inifile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace inifile_test {

namespace ini = platform::ini;

// Returns the bytes unchanged, so comparisons cover the "\r\n" line ends as well.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.path().toStdString() + "/TIMEHUB.INI";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a test reads it. The uneven blanks, the quotes and "42abc" are inputs that the tests
    // below rely on.
    std::ofstream(file_, std::ios::binary) << "; network time settings\r\n"
                                              "[Network]\r\n"
                                              "ServerType = Windows NT  \r\n"
                                              " serveripaddress=10.0.0.1\r\n"
                                              "Quoted=\"  spaced  \"\r\n"
                                              "Number= 42abc\r\n"
                                              "Negative=-5\r\n"
                                              "Empty=\r\n"
                                              "\r\n"
                                              "[ Other ]\r\n"
                                              "Key=other value\r\n";
  }
  std::string get(const char* section, const char* key, const char* fallback, std::uint32_t size,
                  std::uint32_t* returned = nullptr) {
    // Four extra '#' stand behind the size that the reader is told; if one changes, it wrote too
    // far.
    std::string buffer(size + 4, '#');
    const std::uint32_t n =
        ini::getPrivateProfileString(section, key, fallback, buffer.data(), size, file_);
    if (returned) *returned = n;
    EXPECT_EQ(buffer.substr(size), "####") << "written past the buffer";
    // Built from the returned count and not up to the first NUL, so lists with NULs inside come
    // back whole.
    return std::string(buffer.data(), n);
  }
  QTemporaryDir dir_;
  std::string file_;
};

TEST_F(IniFileTest, ReadsValuesLikeTheProfileReader) {
  struct Case {
    const char* section;
    const char* key;
    const char* fallback;
    std::uint32_t size;
    const char* expected;
  };
  // Fallbacks and sizes vary on purpose: a null fallback acts like "", and a size of 1 has room
  // only for the closing NUL, so the count is 0.
  const Case cases[] = {
      {"Network", "ServerType", "", 24, "Windows NT"},  // trimmed
      {"NETWORK", "SERVERTYPE", "", 24, "Windows NT"},  // case-blind section and key
      {"network", "ServerIPAddress", "", 19, "10.0.0.1"},
      {"Network", "Quoted", "", 20, "  spaced  "},  // quotes kept the blanks
      {"Network", "Empty", "dflt", 20, ""},         // present but empty: no default
      {"Network", "TimeZone", "5", 6, "5"},         // missing key: the default
      {"Network", "TimeZone", "5   ", 6, "5"},      // the default loses trailing blanks
      {"Network", "TimeZone", nullptr, 6, ""},
      {"Missing", "ServerType", "none", 6, "none"},
      {"Other", "key", "", 40, "other value"},  // a section name with blanks
      {"Network", "ServerType", "", 4, "Win"},  // cut to size - 1
      {"Network", "ServerType", "", 1, ""},
  };
  for (const Case& item : cases) {
    std::uint32_t returned = 0;
    const std::string value = get(item.section, item.key, item.fallback, item.size, &returned);
    EXPECT_EQ(value, item.expected) << item.section << "/" << item.key << " size " << item.size;
    // The count leaves out the closing NUL and tells what was stored, not the full length:
    // "Windows NT" cut to size 4 returns 3.
    EXPECT_EQ(returned, std::string(item.expected).size());
  }
}

TEST_F(IniFileTest, MissingFileGivesTheDefault) {
  char buffer[8];
  EXPECT_EQ(ini::getPrivateProfileString("Network", "ServerType", "dflt", buffer, sizeof buffer,
                                         file_ + ".absent"),
            4u);
  // Compares as a C string, which also shows that the closing NUL was written.
  EXPECT_STREQ(buffer, "dflt");
  EXPECT_EQ(ini::getPrivateProfileInt("Network", "Number", 9, file_ + ".absent"), 9);
}

TEST_F(IniFileTest, ListsSectionsAndKeys) {
  std::uint32_t returned = 0;
  // A null section lists the sections, each ended by a NUL: 7 + 1 + 5 + 1 = 14. The length must be
  // given, as a plain literal would end at its first NUL. "[ Other ]" is listed without its
  // blanks.
  EXPECT_EQ(get(nullptr, nullptr, "", 64, &returned), std::string("Network\0Other\0", 14));
  // A null key lists the keys of the one section, found here in another case.
  EXPECT_EQ(get("other", nullptr, "", 64, &returned), std::string("Key\0", 4));
  // Too long: cut, ended by two NULs, size - 2 returned.
  char buffer[11];
  // The full list needs more than 11 bytes, so "Network", its NUL and "O" are kept, 9 bytes, with
  // two NULs after them.
  EXPECT_EQ(ini::getPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file_), 9u);
  EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("Network\0O\0\0", 11));
}

TEST_F(IniFileTest, ReadsIntegers) {
  // The value is "42abc": digits count up to the first other character.
  EXPECT_EQ(ini::getPrivateProfileInt("network", "number", 0, file_), 42);
  EXPECT_EQ(ini::getPrivateProfileInt("network", "negative", 0, file_), -5);
  // The default is for a missing key only; a key that is present without a number gives 0, not 7.
  EXPECT_EQ(ini::getPrivateProfileInt("network", "servertype", 7, file_), 0);  // not a number
  EXPECT_EQ(ini::getPrivateProfileInt("network", "absent", 7, file_), 7);
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine) {
  // The key is found whatever its case and keeps the file's spelling, while the blanks around "="
  // and after the value go.
  ASSERT_TRUE(ini::writePrivateProfileString("network", "SERVERTYPE", "Novell", file_));
  // A new key lands after the section's last entry and before the blank line that follows it.
  ASSERT_TRUE(ini::writePrivateProfileString("Network", "TimeZone", "-5", file_));
  // A null value deletes the key's line.
  ASSERT_TRUE(ini::writePrivateProfileString("Network", "Number", nullptr, file_));
  // A null key deletes the section with its heading and keys.
  ASSERT_TRUE(ini::writePrivateProfileString("Other", nullptr, nullptr, file_));
  // A section not yet in the file is added at the end.
  ASSERT_TRUE(ini::writePrivateProfileString("New", "Key", "v", file_));
  EXPECT_EQ(readAll(file_),
            "; network time settings\r\n"
            "[Network]\r\n"
            "ServerType=Novell\r\n"
            " serveripaddress=10.0.0.1\r\n"
            "Quoted=\"  spaced  \"\r\n"
            "Negative=-5\r\n"
            "Empty=\r\n"
            "TimeZone=-5\r\n"
            "\r\n"
            "[New]\r\n"
            "Key=v\r\n");
  EXPECT_EQ(get("network", "timezone", "", 8), "-5");
}

TEST_F(IniFileTest, WriteCreatesTheFileAndFailsCleanly) {
  const std::string fresh = dir_.path().toStdString() + "/new.ini";
  ASSERT_TRUE(ini::writePrivateProfileString("Network", "ServerType", "NetWare", fresh));
  EXPECT_EQ(readAll(fresh), "[Network]\r\nServerType=NetWare\r\n");
  // A missing folder is not created, so the write reports failure.
  EXPECT_FALSE(ini::writePrivateProfileString("Network", "K", "v",
                                              dir_.path().toStdString() + "/no/dir/x.ini"));
  EXPECT_FALSE(ini::writePrivateProfileString(nullptr, "K", "v", fresh));
}

// A copy left by a writer killed before its rename goes at the next write,
// also one that changes nothing (deleting a key the file never got); one of
// a writer that still runs stays.
TEST_F(IniFileTest, AKilledWritersCopyGoesAtTheNextWrite) {
  // Yields a pid that no longer names a process: the child ends at once and is collected by
  // waitpid. _exit keeps it from running the parent's exit handlers or flushing its copied output
  // buffers.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  // Leftover copies carry their writer's pid after ".tmp", which is how a dead writer is told from
  // a live one.
  const std::string dead = file_ + ".tmp" + std::to_string(child);
  // Pid 1 is running for as long as the system is, so this copy must stay.
  const std::string live = file_ + ".tmp1";
  const std::string never = dir_.path().toStdString() + "/never.ini";
  const std::string deadNever = never + ".tmp" + std::to_string(child);
  std::ofstream(dead) << "half";
  std::ofstream(live) << "busy";
  std::ofstream(deadNever) << "[Paths]\r\nData=x\r\n";
  ASSERT_TRUE(ini::writePrivateProfileString("Network", "ServerType", "NetWare", file_));
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(live));
  // Deleting a key from a file that does not exist succeeds and, as the last check shows, does not
  // create the file.
  ASSERT_TRUE(ini::writePrivateProfileString("Paths", "Data", nullptr, never));
  EXPECT_FALSE(std::filesystem::exists(deadNever));
  EXPECT_FALSE(std::filesystem::exists(never));
}

}  // namespace inifile_test
