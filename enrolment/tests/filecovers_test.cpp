// The file covers take the suite's Windows paths.
#include "enrolment/src/filecovers.h"

#include <cstring>

#include "enrolment/tests/filecovers_scratch.h"
#include "platform/base/paths.h"

namespace filecovers_test {

using namespace ledger;

// Each test starts in an empty scratch folder that is also the current directory, so the bare file
// names below resolve inside it.
class FileCovers : public scratch::Folder {};

TEST_F(FileCovers, StreamsOnWindowsPaths) {
  std::filesystem::create_directory(root() / "Data");
  // The folder on disk is named Data. This open and the later one spell it in other cases, which
  // works only because the cover matches names without regard to case.
  FILE* out = farfopen("DATA\\notes.txt", "w");
  ASSERT_NE(out, nullptr);
  EXPECT_GE(farfputs("one\ntwo\n", out), 0);
  std::fclose(out);
  EXPECT_EQ(scratch::read_file(root() / "Data" / "notes.txt"), "one\ntwo\n");
  FILE* in = farfopen("data\\NOTES.TXT", "r");
  ASSERT_NE(in, nullptr);
  char line[8];
  EXPECT_EQ(farfgets(line, sizeof line, in), line);
  EXPECT_STREQ(line, "one\n");
  EXPECT_NE(farfgets(line, 3, in), nullptr);
  EXPECT_STREQ(line, "tw") << "at most n - 1 characters";
  std::fclose(in);
  EXPECT_EQ(farfopen("missing\\x.txt", "r"), nullptr);
}

TEST_F(FileCovers, AccessRemoveRename) {
  scratch::write_file(root() / "a.txt", "x");
  EXPECT_EQ(faraccess("A.TXT", 0), 0);
  EXPECT_EQ(faraccess("a.txt", 6), 0);
  EXPECT_EQ(faraccess("b.txt", 0), -1);
  EXPECT_EQ(farrename("a.txt", "b.txt"), 0);
  // The first rename took a.txt away, so there is nothing left to move.
  EXPECT_NE(farrename("a.txt", "c.txt"), 0);
  EXPECT_EQ(farremove("B.txt"), 0);
  EXPECT_EQ(farremove("b.txt"), -1);
}

TEST_F(FileCovers, CurrentDirectoryInWindowsForm) {
  char here[260];
  ASSERT_EQ(fargetcwd(here, sizeof here), here);
  EXPECT_EQ(std::string(here), platform::paths::currentDirectoryWindows());
  EXPECT_EQ(platform::paths::nativePath(here), std::filesystem::current_path().string());
  char tiny[3];
  EXPECT_EQ(fargetcwd(tiny, sizeof tiny), nullptr);
}

}  // namespace filecovers_test
