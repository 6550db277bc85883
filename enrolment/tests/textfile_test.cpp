// The buffered line reader across its 512-byte blocks.
#include "enrolment/src/textfile.h"

#include <string>
#include <vector>

#include "enrolment/tests/filecovers_scratch.h"

namespace textfile_test {

using namespace ledger;

// The tests write below root() and open the same files by relative name.
class TextFileTest : public scratch::Folder {};

// Reads a file to its end, giving the lines and, if asked, the lengths wfgets1 returned.
std::vector<std::string> all_lines(const char* path, int32_t max,
                                   std::vector<int32_t>* lengths = nullptr) {
  TextFile* file = wfopen1(path, "r");
  EXPECT_NE(file, nullptr);
  std::vector<std::string> lines;
  // One byte more than max, for the terminator.
  std::vector<char> line(static_cast<size_t>(max) + 1);
  // An empty line returns 0 and the end of the file -1, so the loop must test for >= 0.
  for (int32_t n; (n = wfgets1(line.data(), max, file)) >= 0;) {
    lines.emplace_back(line.data());
    if (lengths != nullptr) lengths->push_back(n);
  }
  wfclose1(file);
  return lines;
}

TEST_F(TextFileTest, LinesAcrossBlockBoundaries) {
  // Lines whose ends fall before, on and after the 512-byte boundaries.
  std::vector<std::string> expected;
  std::string content;
  // The first line feed is at offset 510 and the empty line's at 511, the last byte of the first
  // block, so the third line starts exactly on the second block. The 1023-letter line runs across
  // two boundaries.
  for (int length : {510, 0, 1, 600, 511, 1023, 3}) {
    // Each line has its own letter, so text taken from a neighbouring line would show.
    std::string line(static_cast<size_t>(length), static_cast<char>('a' + expected.size()));
    expected.push_back(line);
    content += line + "\n";
  }
  scratch::write_file(root() / "lines.txt", content);
  std::vector<int32_t> lengths;
  // The limit of 2000 is above the longest line, so no line is split by max.
  EXPECT_EQ(all_lines("lines.txt", 2000, &lengths), expected);
  EXPECT_EQ(lengths, (std::vector<int32_t>{510, 0, 1, 600, 511, 1023, 3}));
}

TEST_F(TextFileTest, ReadsInBlocksOf512) {
  scratch::write_file(root() / "big.txt", std::string(1300, 'x'));
  TextFile* file = wfopen1("big.txt", "r");
  ASSERT_NE(file, nullptr);
  char line[1401];
  EXPECT_EQ(wfgets1(line, 1400, file), 1300);
  EXPECT_EQ(wfreads1(file), 3);  // 512, 512 and 276 bytes
  EXPECT_EQ(wfgets1(line, 1400, file), -1);
  wfclose1(file);
}

TEST_F(TextFileTest, LastLineWithoutLineFeedAndCarriageReturns) {
  scratch::write_file(root() / "t.txt", "one\r\ntwo");
  std::vector<int32_t> lengths;
  // The line feed is removed but the carriage return stays and is counted: "one" has length 4.
  EXPECT_EQ(all_lines("t.txt", 100, &lengths), (std::vector<std::string>{"one\r", "two"}));
  EXPECT_EQ(lengths, (std::vector<int32_t>{4, 3}));
}

TEST_F(TextFileTest, LongLineInPiecesOfMax) {
  scratch::write_file(root() / "t.txt", "abcdefgh\nij\n");
  // The line feed after "gh" is consumed with that piece, so no empty line comes before "ij".
  EXPECT_EQ(all_lines("t.txt", 3), (std::vector<std::string>{"abc", "def", "gh", "ij"}));
}

TEST_F(TextFileTest, EndOfFileLeavesLineUntouched) {
  scratch::write_file(root() / "empty.txt", "");
  TextFile* file = wfopen1("empty.txt", "r");
  ASSERT_NE(file, nullptr);
  char line[8] = "keep";
  // At the end the buffer keeps its old text, so callers must go by the return value.
  EXPECT_EQ(wfgets1(line, 7, file), -1);
  EXPECT_STREQ(line, "keep");
  wfclose1(file);
}

TEST_F(TextFileTest, RefusedOpensAndHandles) {
  scratch::write_file(root() / "t.txt", "x\n");
  EXPECT_EQ(wfopen1("missing.txt", "r"), nullptr);
  EXPECT_EQ(wfopen1("t.txt", "w"), nullptr);
  EXPECT_EQ(wfopen1("t.txt", "a"), nullptr);
  TextFile* binary = wfopen1("t.txt", "rb");
  EXPECT_NE(binary, nullptr) << "only the first character counts";
  wfclose1(binary);
  char line[8];
  int bogus = 0;
  // A pointer that wfopen1 did not hand out is answered like the end of a file.
  EXPECT_EQ(wfgets1(line, 7, reinterpret_cast<TextFile*>(&bogus)), -1);
  wfclose1(reinterpret_cast<TextFile*>(&bogus));  // ignored
  EXPECT_EQ(wfgets1(line, 7, nullptr), -1);
}

TEST_F(TextFileTest, FoundWithoutRegardToCaseAndBackslashes) {
  std::filesystem::create_directory(root() / "Sub");
  scratch::write_file(root() / "Sub" / "Help.TXT", "line\n");
  // The stored name is "Sub/Help.TXT": both the folder and the file are matched regardless of
  // case.
  EXPECT_EQ(all_lines("sub\\help.txt", 10), (std::vector<std::string>{"line"}));
}

TEST_F(TextFileTest, WritingHalfAppendsToExistingFilesOnly) {
  // Mode "w" neither creates a file nor empties one: "a" followed by "bc" leaves "abc".
  EXPECT_EQ(wfopenw1("new.txt", "w"), nullptr);
  scratch::write_file(root() / "log.txt", "a");
  EXPECT_EQ(wfopenw1("log.txt", "r"), nullptr);
  TextFile* file = wfopenw1("log.txt", "w");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(wfputs1("bc", file), 2);
  // Closed before the read-back, so that no written text can still be waiting in a buffer.
  wfclose1(file);
  EXPECT_EQ(scratch::read_file(root() / "log.txt"), "abc");
}

}  // namespace textfile_test
