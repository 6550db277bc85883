#include "enrolment/src/shared_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/library.h"
#include "platform/base/process.h"
#include "platform/base/runtime_folder.h"

namespace shared_record_test {

namespace fs = std::filesystem;
using namespace ledger;

// ---- Child processes: this test program started again with an action ----
//
// LEDGER_CHILD=set  stores a student and exits.
// LEDGER_CHILD=get  writes what GetStudentDetails returns, and the network
//                   state, to the file named by LEDGER_CHILD_OUT.

// LEDGER_CHILD=exit-core, exit-loaded, exit-unloaded: a whole program's
//                   life with the record: the core linked in, the library
//                   loaded and left loaded at exit, or loaded and unloaded
//                   before exit. Each leaves through exit(), so that every
//                   exit handler runs as at the end of any program.
platform::Library* still_loaded = nullptr;

int library_life(bool unload) {
  using Set = std::int32_t (*)(const char*, const char*, const char*, std::int32_t);
  using Get = std::int32_t (*)(char*, char*, char*, std::int32_t*);
  auto library = platform::Library::load("CLASSLEDGER.DLL");
  if (!library) return 3;
  auto set = library->function<Set>("SetStudentName");
  auto get = library->function<Get>("GetStudentDetails");
  if (set == nullptr || get == nullptr) return 4;
  char name[50], code[50], path[255];
  std::int32_t series = 0;
  if (set("Ada Lovelace", "S-1815", "C:\\ADA\\", 3) != 1 || get(name, code, path, &series) != 1)
    return 5;
  if (unload)
    library.reset();
  else
    still_loaded = library.release();  // still loaded when the program ends
  return 0;
}

int run_child(const char* action) {
  if (std::strcmp(action, "exit-core") == 0) {
    set_student_name("Ada Lovelace", "S-1815", "C:\\ADA\\", 3);
    std::exit(shared_student_data().gbSeries == 3 ? 0 : 6);
  }
  if (std::strcmp(action, "exit-loaded") == 0) std::exit(library_life(false));
  if (std::strcmp(action, "exit-unloaded") == 0) std::exit(library_life(true));
  if (std::strcmp(action, "set") == 0) {
    return set_student_name("Ada Lovelace", "S-1815", "C:\\STUDENTS\\ADA\\", 3) == 1 ? 0 : 1;
  }
  if (std::strcmp(action, "get") == 0) {
    char name[50] = "x", code[50] = "x", path[255] = "x";
    std::int32_t series = -1;
    const std::int32_t result = get_student_details(name, code, path, &series);
    std::ofstream out(std::getenv("LEDGER_CHILD_OUT"));
    out << result << '|' << name << '|' << code << '|' << path << '|' << series << '|'
        << shared_student_data().gbNetworkState << '|' << student_data_processes() << '\n';
    return 0;
  }
  return 2;
}

// Runs before main() in a child, so the child never enters the test runner.
const bool kChildDone = [] {
  if (const char* action = std::getenv("LEDGER_CHILD")) std::_Exit(run_child(action));
  return true;
}();

std::string self_path() { return fs::read_symlink("/proc/self/exe").string(); }

class SharedRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    segment_ = "ledger-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const char* kept = std::getenv("MARLOWICK_STUDENT_SEGMENT");
    kept_ = kept ? kept : "";
    ::setenv("MARLOWICK_STUDENT_SEGMENT", segment_.c_str(), 1);
    detach_student_data();
  }
  void TearDown() override {
    detach_student_data();
    // The program's own record again for the tests that follow.
    if (kept_.empty())
      ::unsetenv("MARLOWICK_STUDENT_SEGMENT");
    else
      ::setenv("MARLOWICK_STUDENT_SEGMENT", kept_.c_str(), 1);
  }

  // Runs a child with an action; returns its exit code.
  int child(const std::string& action, const std::string& out = "") {
    platform::process::StartOptions options;
    options.environment = {"LEDGER_CHILD=" + action, "MARLOWICK_STUDENT_SEGMENT=" + segment_,
                           "LEDGER_CHILD_OUT=" + out};
    auto started = platform::process::start(self_path(), {}, options);
    if (!started.ok()) return -100;
    return platform::process::waitForExit(started.pid);
  }

  std::string child_reads() {
    const std::string out = dir_.path().toStdString() + "/child.txt";
    EXPECT_EQ(child("get", out), 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return line;
  }

  QTemporaryDir dir_;
  std::string segment_;
  std::string kept_;
};

TEST_F(SharedRecordTest, InitialContentsAreEmptyWithNetworkStateFive) {
  const SharedStudentData d = initial_student_data();
  EXPECT_EQ(d.gbStudentName[0], '\0');
  EXPECT_EQ(d.gbStudentName[1], ' ');
  EXPECT_EQ(d.gbDebugFile[259], ' ');
  EXPECT_EQ(d.gbSeries, 0);
  EXPECT_EQ(d.gbNetworkState, 5);
  EXPECT_EQ(d.gbDebugOn, 0);
}

TEST_F(SharedRecordTest, OneProcessSetsAnotherReadsAndLastDetachResets) {
  attach_student_data();                     // this process keeps the record alive between children
  EXPECT_EQ(child_reads(), "0|||x|-1|5|2");  // nobody signed in: name and code emptied
  ASSERT_EQ(child("set"), 0);
  EXPECT_EQ(child_reads(), "1|Ada Lovelace|S-1815|C:\\STUDENTS\\ADA\\|3|5|2");

  char name[50], code[50], path[255];
  std::int32_t series = 0;
  EXPECT_EQ(get_student_details(name, code, path, &series), 1);
  EXPECT_STREQ(name, "Ada Lovelace");
  EXPECT_EQ(series, 3);

  // The last process lets go: the next one starts from the initial contents.
  detach_student_data();
  EXPECT_EQ(child_reads(), "0|||x|-1|5|1");
}

TEST_F(SharedRecordTest, NullAndEmptyCases) {
  struct Case {
    const char* what;
    const char* name;  // stored
    const char* code;
    bool null_name, null_code, null_path, null_series;
    std::int32_t result;
    const char *name_out, *code_out, *path_out;  // "x": left untouched
  };
  const Case cases[] = {
      {"nobody signed in", "", "", false, false, false, false, 0, "", "", "x"},
      {"signed in", "Bo Li", "B1", false, false, false, false, 1, "Bo Li", "B1", "D:\\B\\"},
      {"null name buffer", "Bo Li", "B1", true, false, false, false, 0, "-", "", "x"},
      {"empty code", "Bo Li", "", false, false, false, false, 0, "", "", "x"},
      {"null code buffer", "Bo Li", "B1", false, true, false, false, 0, "", "-", "x"},
      {"null path buffer", "Bo Li", "B1", false, false, true, false, 0, "x", "x", "-"},
      {"null series", "Bo Li", "B1", false, false, false, true, 0, "x", "x", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_student_name(c.name, c.code, "D:\\B\\", 2);
    char name[50] = "x", code[50] = "x", path[255] = "x";
    std::int32_t series = -1;
    const std::int32_t result =
        get_student_details(c.null_name ? nullptr : name, c.null_code ? nullptr : code,
                            c.null_path ? nullptr : path, c.null_series ? nullptr : &series);
    EXPECT_EQ(result, c.result);
    if (!c.null_name) {
      EXPECT_STREQ(name, c.name_out);
    }
    if (!c.null_code) {
      EXPECT_STREQ(code, c.code_out);
    }
    if (!c.null_path) {
      EXPECT_STREQ(path, c.path_out);
    }
    EXPECT_EQ(series, c.result == 1 ? 2 : -1);
  }
}

TEST_F(SharedRecordTest, LongTextsAreCutToTheBuffers) {
  const std::string long_name(120, 'n'), long_code(80, 'c'), long_path(400, 'p');
  set_student_name(long_name.c_str(), long_code.c_str(), long_path.c_str(), 1);
  const SharedStudentData& d = shared_student_data();
  EXPECT_EQ(std::strlen(d.gbStudentName), 89u);
  EXPECT_EQ(std::strlen(d.gbStudentCode), 49u);
  EXPECT_EQ(std::strlen(d.gbDataPath), 259u);

  // Guard bytes after each caller buffer stay untouched.
  struct Guarded {
    char text[255];
    char guard[8];
  };
  Guarded name{}, code{}, path{};
  std::memset(name.guard, 'G', 8);
  std::memset(code.guard, 'G', 8);
  std::memset(path.guard, 'G', 8);
  char* name_at = name.text + 255 - 50;  // the last 50 bytes before the guard
  char* code_at = code.text + 255 - 50;
  std::int32_t series = 0;
  EXPECT_EQ(get_student_details(name_at, code_at, path.text, &series), 1);
  EXPECT_EQ(std::strlen(name_at), 49u);
  EXPECT_EQ(std::strlen(code_at), 49u);
  EXPECT_EQ(std::strlen(path.text), 254u);
  EXPECT_EQ(std::string(name.guard, 8), "GGGGGGGG");
  EXPECT_EQ(std::string(code.guard, 8), "GGGGGGGG");
  EXPECT_EQ(std::string(path.guard, 8), "GGGGGGGG");
}

TEST_F(SharedRecordTest, EmptyPathBecomesTheCurrentDirectory) {
  QTemporaryDir drive;
  ASSERT_TRUE(drive.isValid());
  ::setenv("MARLOWICK_DRIVE_C", drive.path().toStdString().c_str(), 1);
  fs::create_directories(drive.path().toStdString() + "/Work");
  const fs::path before = fs::current_path();

  fs::current_path(drive.path().toStdString());
  set_student_name("Al", "A1", "", 0);
  EXPECT_STREQ(shared_student_data().gbDataPath, "C:\\");

  fs::current_path(drive.path().toStdString() + "/Work");
  set_student_name("Al", "A1", "", 0);
  EXPECT_STREQ(shared_student_data().gbDataPath, "C:\\Work\\");
  char name[50], code[50], path[255];
  std::int32_t series = 0;
  EXPECT_EQ(get_student_details(name, code, path, &series), 1);
  EXPECT_STREQ(path, "C:\\Work\\");

  // A given path is stored as it is, without a backslash added.
  set_student_name("Al", "A1", "C:\\Data", 0);
  EXPECT_STREQ(shared_student_data().gbDataPath, "C:\\Data");
  fs::current_path(before);
}

// Every program ends cleanly with the record: the attachment has one end,
// whether the library is unloaded first or still loaded at exit, and that end
// takes the segment and its lock file away when the program was the last.
TEST_F(SharedRecordTest, ProgramsEndCleanlyAndTheLastTakesTheSegmentAway) {
  detach_student_data();  // this process holds nothing of the children's record
  const std::string object = platform::runtimeFolder() + "/segment-" + segment_;
  for (const char* action : {"exit-core", "exit-loaded", "exit-unloaded"}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(child(action), 0);
    EXPECT_FALSE(fs::exists(object));
    EXPECT_FALSE(fs::exists(object + ".lock"));
  }
}

}  // namespace shared_record_test
