/*
 * The tests write class folders into a temporary directory and read them back with the enrolment
 * library's readers, so writer and readers are held to the same format. Arguments pass through
 * parse_arguments into a ClassPlan, and write_class_folder turns the plan into files. The folder
 * tests then change into the folder, because the readers are given relative names. That working
 * directory belongs to the whole process, so the fixture saves it and puts it back. The last test
 * checks argument parsing alone and writes nothing.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "enrolment/src/cert_series.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/lesson_time.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "tools/classroom/class_args.h"
#include "tools/classroom/class_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace ledger;

// The native form of a series file inside the class folder.
std::string series_file_path_native(const std::string& gradebook) {
  // The library joins its paths with backslashes, which a POSIX file system takes as part of a
  // name, so they are turned into slashes before std::filesystem sees the path.
  std::string path = ledger::series_file_path(gradebook);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// Spelled out by hand except for the name code, so the expected place of the series file does not
// come from series_file_path itself.
std::string platform_series() { return "HELP/HELP/DEMO/series." + ledger::name_code("Pat Demo"); }

// Binary mode keeps each "\r\n" as written. A file that can't be opened gives an empty string.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Takes the arguments by value, since it puts --out in front of them. A refused argument is
// reported with the parser's message, but the plan is still returned and the test goes on.
classroom::ClassPlan parse(std::vector<std::string> args, const std::string& out) {
  args.insert(args.begin(), {"--out", out});
  classroom::ClassPlan plan;
  std::string error;
  EXPECT_EQ(classroom::parse_arguments(args, &plan, &error), classroom::ParseResult::Run) << error;
  return plan;
}

class ClassroomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // This subfolder does not exist yet; the writer has to create it. The path is absolute, so
    // later runs reach the same folder after enter().
    out_ = dir_.path().toStdString() + "/class";
    before_ = fs::current_path();
  }
  // Runs before the members are destroyed, so the process has left the temporary directory by the
  // time dir_ deletes it.
  void TearDown() override { fs::current_path(before_); }

  // Runs the library's readers inside the class folder, as the programs do.
  void enter() { fs::current_path(out_); }

  QTemporaryDir dir_;
  std::string out_;
  fs::path before_;
};

TEST_F(ClassroomTest, DemoFolderHasOneProfessorWithThreeSections) {
  std::string error;
  ASSERT_TRUE(classroom::write_class_folder(parse({"--demo"}, out_), &error)) << error;
  enter();
  for (const char* file :
       {"ENROLL.SW", "ZEPH.SW", "DBPATH.ENC", "TCHPATH.ENC", "SECTION", "DTADDIN",
        "HELP/HELP/mfile", "HELP/HELP/TADDIN", "HELP/HELP/DEMO/SURVEY.SUR"})
    EXPECT_TRUE(fs::exists(file)) << file;
  // These two files come only with --userid and --timehub, which the demo does not give.
  EXPECT_FALSE(fs::exists("userid.sw"));
  EXPECT_FALSE(fs::exists("TIMEHUB.INI"));
  EXPECT_EQ(slurp("SECTION"), "Pat Demo|101|102|103\r\nNone of the above\r\n");

  const auto entries = read_path_file("DBPATH.ENC");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "Pat Demo");
  EXPECT_EQ(entries[0].directory, "HELP\\HELP\\DEMO");
  char path[260];
  // The name is looked up without regard to case: "pat demo" finds "Pat Demo".
  ASSERT_NE(get_teacher_path("pat demo", path), nullptr);
  EXPECT_TRUE(fs::exists(std::string("HELP/HELP/DEMO/gradeboo.") + name_code("Pat Demo")));
  EXPECT_EQ(get_mfile_path(path), 1);
  EXPECT_STREQ(path, "HELP\\HELP\\mfile");
  EXPECT_EQ(fs::file_size("HELP/HELP/mfile"), 4u);  // no students yet
  EXPECT_EQ(time_file_path(), "HELP\\HELP\\TADDIN");

  char book[260];
  get_teacher_path("Pat Demo", book);
  for (const char* section : {"101", "102", "103"}) EXPECT_EQ(get_cert_series(book, section), 0);
  EXPECT_EQ(fs::file_size(platform_series()), 45u);

  // A second run needs --force; with --if-missing it leaves the class alone.
  EXPECT_FALSE(classroom::write_class_folder(parse({"--demo"}, out_), &error));
  // The refusal must tell the user which option gets past it.
  EXPECT_NE(error.find("--force"), std::string::npos);
  // A marker that shows whether the next run rewrote the file. The temporary stream closes at the
  // end of this statement, so the text is on disk before the writer starts.
  std::ofstream("SECTION") << "kept";
  EXPECT_TRUE(classroom::write_class_folder(parse({"--demo", "--if-missing"}, out_), &error))
      << error;
  EXPECT_EQ(slurp("SECTION"), "kept");
  EXPECT_TRUE(classroom::write_class_folder(parse({"--demo", "--force"}, out_), &error)) << error;
  EXPECT_EQ(slurp("SECTION"), "Pat Demo|101|102|103\r\nNone of the above\r\n");
}

TEST_F(ClassroomTest, ReturningStudentsWithSlotsAndTimes) {
  std::string error;
  // "A1=2,B2=5" gives each section its series, and K1 goes without one. The students are listed
  // out of code order, S100 before S050, so the lookups below also depend on the writer's sorting.
  const auto plan = parse({"--professor",
                           "Ann Hale|HALE|A1=2,B2=5",
                           "--professor",
                           "Bo Kim|KIM|K1",
                           "--student",
                           "Ada Lovelace|S100|Ann Hale|A1",
                           "--student",
                           "Alan Turing|S050|Ann Hale|B2|gradebook",
                           "--student",
                           "Grace Hopper|S300|Bo Kim|K1|master|grace|pw1",
                           "--slot",
                           "S100|2|17|19980416",
                           "--slot",
                           "S100|0|63|20010101+again",
                           "--slot",
                           "S050|5|0|barred",
                           "--times",
                           "S100|17|2|12|7|33|2",
                           "--userid",
                           "--timehub",
                           "Windows NT|127.0.0.1|12"},
                          out_);
  ASSERT_TRUE(classroom::write_class_folder(plan, &error)) << error;
  enter();
  EXPECT_TRUE(fs::exists("userid.sw"));
  EXPECT_NE(slurp("TIMEHUB.INI").find("ServerType=Windows NT\r\nServerIPAddress=127.0.0.1\r\n"),
            std::string::npos);

  // Master file: S100 and S300 (S050 lives only in the gradebook), in code order.
  std::vector<unsigned char> m(kMasterRecordSize, 0);
  std::int32_t count = 0, position = 0;
  // get_rec takes its key from the record buffer and overwrites the buffer with the record it
  // finds. The lower-case code still has to find S300.
  set_record_text(m, kCodeOffset, kCodeSize, "s300");
  ASSERT_EQ(get_rec(m.data(), "HELP\\HELP\\mfile", &count, &position, kKeyByCode, 156), kRecFound);
  EXPECT_EQ(count, 2);
  // The name is given first name first and stored last name first.
  EXPECT_EQ(record_text(m, kNameOffset, kNameSize), "Hopper, Grace");
  EXPECT_EQ(record_text(m, kMasterProfessorOffset, kMasterProfessorSize), "Bo Kim");
  EXPECT_EQ(record_text(m, kMasterUserIdOffset, kMasterUserIdSize), "grace");
  EXPECT_EQ(record_text(m, kMasterPasswordOffset, kMasterPasswordSize), "pw1");
  // Only the code is replaced; the other fields still hold S300's record, so after a failed lookup
  // nothing but the result may be used.
  set_record_text(m, kCodeOffset, kCodeSize, "S050");
  EXPECT_EQ(get_rec(m.data(), "HELP\\HELP\\mfile", &count, &position, kKeyByCode, 156),
            kRecNotFound);

  // Gradebook of Ann Hale: S050 and S100 with their slots; grade fields empty.
  char book[260];
  ASSERT_NE(get_teacher_path("Ann Hale", book), nullptr);
  std::vector<unsigned char> g(kGradebookRecordSize, 0);
  set_record_text(g, kCodeOffset, kCodeSize, "S100");
  ASSERT_EQ(get_rec(g.data(), book, &count, &position, kKeyByCode, 6332), kRecFound);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(record_text(g, kSectionOffset, kSectionSize), "A1");
  // The slot's second field is the row as given, but its third is translated to a column: 17 lands
  // in column 11, 63 in 12 and 0 in 14.
  EXPECT_EQ(load_u32(g.data() + cert_slot_offset(2, 11)), 19980416u);
  // "+again" sets a flag bit in the same 32-bit value as the date.
  EXPECT_EQ(load_u32(g.data() + cert_slot_offset(0, 12)), 20010101u | kCertSlotMayReregister);
  // An empty grade field is filled with the letter 'a', not with zeros or blanks; the first 100
  // bytes stand for the rest.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(g.data() + kGradeFieldsOffset), 100),
            std::string(100, 'a'));
  set_record_text(g, kCodeOffset, kCodeSize, "S050");
  ASSERT_EQ(get_rec(g.data(), book, &count, &position, kKeyByCode, 6332), kRecFound);
  // A barred slot holds the flag alone, without a date.
  EXPECT_EQ(load_u32(g.data() + cert_slot_offset(5, 14)), kCertSlotBarred);
  EXPECT_EQ(get_cert_series(book, "a1"), 2);
  EXPECT_EQ(get_cert_series(book, "B2"), 5);

  // All start at -1, a value the plan never gives, so a field the reader left unset can't pass for
  // a stored one.
  std::int32_t series = -1, practice = -1, lecture = -1, certification = -1, attempts = -1;
  EXPECT_EQ(
      get_info_from_tfile("S100", 29, 17, &series, &practice, &lecture, &certification, &attempts),
      1);
  EXPECT_EQ(series, 2);
  EXPECT_EQ(practice, 12);
  EXPECT_EQ(attempts, 2);
  // Professors and sections keep the order of the arguments, and the series numbers are left out.
  EXPECT_EQ(slurp("SECTION"), "Ann Hale|A1|B2\r\nBo Kim|K1\r\nNone of the above\r\n");
}

TEST_F(ClassroomTest, DamagedVariants) {
  struct Case {
    const char* kind;
    // S900 is given first but sorts last, after S100.
    const char* code;            // looked up by code in the master file afterwards
    std::int32_t master_lookup;  // what get_rec gives
  };
  const Case cases[] = {
      {"no-master", "S100", kRecMissing},         {"empty-master", "S100", kRecNotFound},
      {"short-master", "S900", kRecIoError},       // the length disagrees with the count
      {"master-count-high", "S900", kRecIoError},  // so it does here
      {"unsorted-master", "S100", kRecNotFound},   // S900 now comes first
      {"no-dbpath", "S100", kRecFound},           {"dbpath-no-bar", "S100", kRecFound},
      {"dbpath-no-mark", "S100", kRecFound},      {"no-gradebook", "S100", kRecFound},
      {"no-section", "S100", kRecFound},          {"short-series", "S100", kRecFound},
      {"no-taddin", "S100", kRecFound},
  };
  // A damage kind added to the tool fails here until it gets a row in the table.
  ASSERT_EQ(std::size(cases), classroom::damage_kinds().size());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Leaves the folder of the case before, so each case is written from the same working
    // directory.
    fs::current_path(before_);
    const std::string out = dir_.path().toStdString() + "/" + c.kind;
    std::string error;
    ASSERT_TRUE(classroom::write_class_folder(
        parse({"--demo", "--student", "Zed Zu|S900|Pat Demo|101", "--student",
               "Ada Lovelace|S100|Pat Demo|101", "--damage", c.kind},
              out),
        &error))
        << error;
    fs::current_path(out);
    std::vector<unsigned char> m(kMasterRecordSize, 0);
    set_record_text(m, kCodeOffset, kCodeSize, c.code);
    std::int32_t count = 0, position = 0;
    EXPECT_EQ(get_rec(m.data(), "HELP\\HELP\\mfile", &count, &position, kKeyByCode, 156),
              c.master_lookup);
    // A std::string, so that the comparisons below compare text and not pointers.
    const std::string kind = c.kind;
    if (kind == "no-dbpath") {
      EXPECT_FALSE(fs::exists("DBPATH.ENC"));
    }
    if (kind == "dbpath-no-bar" || kind == "dbpath-no-mark") {
      // The damaged record keeps its place in the file, so a reader that goes by record size still
      // finds the good one.
      EXPECT_EQ(fs::file_size("DBPATH.ENC"), 300u);
      EXPECT_EQ(read_path_file("DBPATH.ENC").size(), 1u);  // the damaged record is passed over
    }
    if (kind == "no-gradebook") {
      char book[260];
      // The path comes from DBPATH.ENC, which is whole, so this lookup succeeds although the
      // gradebook is gone; only reading the book reports it.
      EXPECT_NE(get_teacher_path("Pat Demo", book), nullptr);
      std::vector<unsigned char> g(kGradebookRecordSize, 0);
      EXPECT_EQ(get_rec(g.data(), book, &count, &position, kKeyByCode, 6332), kRecMissing);
    }
    if (kind == "short-series") {
      char book[260];
      get_teacher_path("Pat Demo", book);
      // The reader answers 0 here, as it does for this section in an undamaged demo, and not with
      // an error.
      EXPECT_EQ(get_cert_series(book, "103"), 0);
      EXPECT_EQ(fs::file_size(series_file_path_native(book)), 52u);
    }
  }
}

TEST(ClassroomArgs, RefusesBadArguments) {
  // Each row breaks one rule. Some sit just past a limit: slot row 6 is refused where the test
  // above uses 5, the section name has 13 letters, and the --times value has six fields where
  // seven are needed.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"--out"},
      {"--out", "x", "--professor", "OnlyAName"},
      {"--out", "x", "--professor", "P|D|S=9"},
      {"--out", "x", "--professor", "P|D|THIRTEENCHARS"},
      {"--out", "x", "--student", "A|B|C"},
      {"--out", "x", "--student", std::string(39, 'n') + "|C|P|S"},
      {"--out", "x", "--slot", "S1|6|17|19980416"},
      {"--out", "x", "--slot", "S1|0|17|someday"},
      {"--out", "x", "--times", "S1|17|0|1|2|3"},
      {"--out", "x", "--damage", "everything"},
      {"--out", "x", "--frobnicate"},
  };
  for (const auto& args : bad) {
    classroom::ClassPlan plan;
    std::string error;
    // The last argument names the row in a failure; the empty row is handled apart because back()
    // needs an element.
    EXPECT_EQ(classroom::parse_arguments(args, &plan, &error), classroom::ParseResult::Error)
        << (args.empty() ? "" : args.back());
    EXPECT_FALSE(error.empty());
  }
  classroom::ClassPlan plan;
  std::string error;
  EXPECT_EQ(classroom::parse_arguments({"--help"}, &plan, &error), classroom::ParseResult::Help);
  const std::string help = classroom::usage();
  // Keeps the help text in step with the table: every damage kind must be named in it.
  for (const auto& k : classroom::damage_kinds()) EXPECT_NE(help.find(k.name), std::string::npos);
}

}  // namespace
