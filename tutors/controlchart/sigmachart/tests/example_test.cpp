// The lecture's example grid: the shipped "Tutor2.SS", the computed columns,
// and files that are missing or unreadable at start-up.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/base/paths.h"
#include "platform/gui/answers.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"
#include "tutors/controlchart/sigmachart/tests/source_example.h"

namespace controlchart::testing {
namespace {

namespace fs = std::filesystem;

// Checks the example data in three respects: the figures of the shipped grid, the two columns
// CompleteExampleGrid works out from five observations, and the loading of the file by
// LectureExample. The loading tests use the ExampleFiles fixture, which gives them a temporary
// folder, and the start-up tests point the shell's ProgramFolder at it. A failed start-up ends the
// program, so these tests install a hook that throws Ended and queue an "OK" for the message
// before loading. The shell state and the hook are global and must be set before the load and put
// back afterwards.
TEST(LectureExample, ShippedGridGivesTheLecturesTotalsAndAverage) {
  const forms::GridData& grid = SourceExample();
  Single meanSum = 0, sdSum = 0;
  // Rows 3 to 17 are the 15 samples, hence the division by 15 below: 224.936 / 15 = 14.9957, shown
  // as 14.996.
  for (int row = 3; row <= 17; ++row) {
    const std::string mean = grid.text(7, row);
    ASSERT_EQ(mean.size(), 7u) << mean;  // "15.0000": four decimals
    const double m = Val(mean);
    EXPECT_GE(m, 14.92);
    EXPECT_LE(m, 15.10);
    // The initial samples lie between the example's limits (in control).
    EXPECT_GT(m, 14.974);
    // Both comparisons are strict: a mean exactly on a limit would fail.
    EXPECT_LT(m, 15.018);
    meanSum += static_cast<Single>(m);
    sdSum += static_cast<Single>(Val(grid.text(8, row)));
  }
  EXPECT_EQ(Format(meanSum, "0.0000"), "224.9360");
  EXPECT_EQ(Format(meanSum / 15, "0.000"), "14.996");
  EXPECT_EQ(Format(sdSum / 15, "0.0000"), "0.0252");
}

TEST(LectureExample, ColumnsSevenAndEightAreMeanAndStandardDeviation) {
  forms::GridData grid;
  grid.maxCols = 8;
  grid.maxRows = 17;
  for (int row = 3; row <= 17; ++row)
    for (int col = 2; col <= 6; ++col) grid.cells[{col, row}] = "15.00";
  // Column 6 keeps 15.00, so row 3 sums to 74.96 and its mean is 14.992. The squared deviations
  // sum to 0.00308; divided by 4 and rooted this gives 0.0277. Dividing by 5 would give 0.0248, so
  // the row pins down the n - 1 form.
  grid.cells[{2, 3}] = "15.01";
  grid.cells[{3, 3}] = "14.98";
  grid.cells[{4, 3}] = "15.02";
  grid.cells[{5, 3}] = "14.95";
  ASSERT_EQ(sigma::CompleteExampleGrid(grid), "");
  EXPECT_EQ(grid.text(7, 3), "14.9920");
  EXPECT_EQ(grid.text(8, 3), "0.0277");
  // Row 4 still holds five equal values, the case of no spread at all: the deviation must come out
  // as 0.0000.
  EXPECT_EQ(grid.text(7, 4), "15.0000");
  EXPECT_EQ(grid.text(8, 4), "0.0000");
}

class ExampleFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("cclecture-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Replaces a file of the same name. The stream is a temporary that closes at the end of its
  // statement, so the text is complete on disk before the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  fs::path dir_;
};

TEST_F(ExampleFiles, FilesThatCannotServeTheLectureAreRefusedWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The second text is a well-formed grid with only cell 2 3 filled, so column 3 of row 3 is the
  // first observation found wanting. The third is refused for its width alone.
  const Case cases[] = {
      {"not a grid\n", "line 1"},
      {"MARLOWICK-GRID 1\nsize 8 17\ncell 2 3 15.01\n", "column 3 of row 3 is not a number"},
      {"MARLOWICK-GRID 1\nsize 6 17\n", "fewer than 8 columns"},
  };
  for (const Case& c : cases) {
    const LectureExample e =
        LectureExample::ReadNative(Write("Tutor2.SS", c.text), sigma::LecturePages());
    EXPECT_FALSE(e.Loaded());
    EXPECT_NE(e.Error().find(c.reason), std::string::npos) << e.Error();
    // A refused file leaves no cells behind, even in the second case, where one cell was valid.
    EXPECT_TRUE(e.Grid().cells.empty());
  }
  const LectureExample missing =
      LectureExample::ReadNative((dir_ / "none.SS").string(), sigma::LecturePages());
  EXPECT_FALSE(missing.Loaded());
  EXPECT_EQ(missing.Error(), "file not found");
}

// Thrown by the end-of-program hook to leave LoadAtStartup without ending the test program. Being
// a type of its own, it cannot be mistaken for another runtime error.
struct Ended : std::runtime_error {
  Ended() : std::runtime_error("program ended") {}
};

TEST_F(ExampleFiles, StartUpReadsTheProgramFolderOnceAndEndsOnlyThere) {
  shell::resetState();
  shell::state().ProgramFolder = platform::paths::windowsPath(dir_.string()) + "\\";
  shell::state().ProgramTitle = "Mean Charts:  Using s";
  const auto previous = shell::setEndProgramHook([](int) { throw Ended(); });
  platform::gui::pushAnswer("OK");  // "Tutor2.SS not found"

  // Missing at start-up: reported and the program ends before any session.
  EXPECT_THROW(LectureExample::LoadAtStartup(sigma::LecturePages()), Ended);

  // Present: read once; the tutor keeps it in memory, so a file removed later changes nothing.
  fs::copy_file(std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/sigmachart/data/Tutor2.SS",
                dir_ / "Tutor2.SS");
  const LectureExample example = LectureExample::LoadAtStartup(sigma::LecturePages());
  EXPECT_TRUE(example.Loaded());
  EXPECT_EQ(shell::state().LoadingResource, 0);
  fs::remove(dir_ / "Tutor2.SS");
  // The file is gone by now, so the comparison can only succeed on data held in memory.
  EXPECT_EQ(example.Grid(), SourceExample());

  // Without this, a later test that ends the program would run into this test's throwing hook.
  shell::setEndProgramHook(previous);
  shell::resetState();
}

// A file that is there but damaged or unreadable says so, with the reason; only
// a file that is not there is reported missing.
TEST_F(ExampleFiles, ADamagedFileIsReportedDamagedNotMissing) {
  shell::resetState();
  shell::state().ProgramFolder = platform::paths::windowsPath(dir_.string()) + "\\";
  shell::state().ProgramTitle = "Mean Charts:  Using s";
  const std::string transcript = (dir_ / "transcript.jsonl").string();
  ::setenv("MARLOWICK_TRANSCRIPT", transcript.c_str(), 1);
  const auto previous = shell::setEndProgramHook([](int) { throw Ended(); });
  // Returns what was written since the last call and deletes the file, so that each row sees its
  // own message. Otherwise the first row's "not found" would still be there when later rows check
  // for its absence.
  auto boxes = [&] {
    std::ifstream in(transcript);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(transcript);
    return all;
  };

  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    // When false, the file is written first and then loses its permissions, so it exists but
    // cannot be opened.
    bool readable;
    const char* shown;
  };
  const Case cases[] = {
      {"missing", nullptr, true, "Tutor2.SS not found"},
      {"not a grid", "garbage\n", true, "Tutor2.SS is damaged (line 1"},
      {"too few columns", "MARLOWICK-GRID 1\nsize 6 17\n", true,
       "Tutor2.SS is damaged (the grid has fewer than 8 columns"},
      {"unreadable", "MARLOWICK-GRID 1\n", false, "Tutor2.SS is damaged (file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing the file comes first because a row may have left one without permissions, which
    // could not simply be written over.
    fs::remove(dir_ / "Tutor2.SS");
    if (c.text != nullptr) {
      Write("Tutor2.SS", c.text);
      if (!c.readable) fs::permissions(dir_ / "Tutor2.SS", fs::perms::none);
    }
    // Reading a file without permissions works for root: that row says nothing then.
    if (!c.readable && std::ifstream(dir_ / "Tutor2.SS").good()) continue;
    // Queued only after the possible skip above, so a skipped row leaves no unused answer for the
    // next message.
    platform::gui::pushAnswer("OK");
    EXPECT_THROW(LectureExample::LoadAtStartup(sigma::LecturePages()), Ended);
    const std::string shown = boxes();
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    // For a file that exists, naming the damage is not enough: the message must not call it
    // missing as well.
    if (c.text != nullptr) {
      EXPECT_EQ(shown.find("not found"), std::string::npos) << shown;
    }
  }

  ::unsetenv("MARLOWICK_TRANSCRIPT");
  shell::setEndProgramHook(previous);
  shell::resetState();
}

}  // namespace
}  // namespace controlchart::testing
