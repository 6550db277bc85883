#include "enrolment/src/catalogue.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/trace_notice.h"

namespace catalogue_test {

namespace fs = std::filesystem;
using namespace ledger;

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    catalogue().reset();
    ASSERT_TRUE(dir_.isValid());
    before_ = fs::current_path();
    fs::current_path(dir_.path().toStdString());
    ::setenv("MARLOWICK_DRIVE_C", dir_.path().toStdString().c_str(), 1);
    previous_ =
        set_notice_sink([this](const Notice& n) { notices_.push_back(n.title + ": " + n.text); });
  }
  void TearDown() override {
    set_notice_sink(previous_);
    fs::current_path(before_);
    catalogue().reset();
  }
  QTemporaryDir dir_;
  fs::path before_;
  NoticeSink previous_;
  std::vector<std::string> notices_;
};

TEST_F(CatalogueTest, EverySavedCertificateFileNumber) {
  const std::pair<int, unsigned> expected[] = {
      {142, 7470}, {94, 7533},  {217, 6495}, {55, 5628},  {22, 5484}, {86, 5485},
      {54, 5612},  {230, 5551}, {14, 7468},  {113, 4573}, {90, 6509}, {17, 4444},
      {63, 7676},  {88, 6477},  {0, 4364},   {198, 5423}, {26, 6508}, {205, 7455},
      {114, 4589}, {10, 6444},  {117, 5597}, {1, 4380},   {4, 5388}};
  std::set<unsigned> seen;
  for (const auto& [mcode, number] : expected) {
    SCOPED_TRACE(mcode);
    EXPECT_EQ(saved_cert_number(29, static_cast<std::uint8_t>(mcode)), number);
    char name[100], second[100], file[16];
    ASSERT_EQ(get_module_strings(29, mcode, name, second, file), 1);
    EXPECT_EQ(std::string(file), std::to_string(number) + ".sav");
    EXPECT_STREQ(second, "");
    seen.insert(number);
  }
  EXPECT_EQ(seen.size(), 23u);  // every module saves to its own file
}

TEST_F(CatalogueTest, LookupsOfThisCourse) {
  char title[100] = "x";
  EXPECT_EQ(get_prod_name(29, title), 1);
  EXPECT_STREQ(title, "Marlowick");
  EXPECT_EQ(get_prod_name(13, title), 0);  // shares the tables, has no title
  EXPECT_EQ(get_num_modules(29), 23);
  EXPECT_EQ(get_num_modules(13), 23);
  EXPECT_EQ(get_num_modules(7), -1);
  EXPECT_EQ(get_mod_idx(29, 0), 14);  // module code 0 is the c-chart, not an end row
  EXPECT_EQ(get_mod_idx(29, 17), 11);
  EXPECT_EQ(get_mod_idx(13, 17), 11);
  EXPECT_EQ(get_mod_idx(29 + 256, 17 + 512), 11);  // only the low bytes count
  EXPECT_EQ(get_mod_idx(29, 99), -1);
  EXPECT_EQ(get_mod_code(29, 11), 17);
  EXPECT_EQ(get_mod_code(29, 23), 255);
  EXPECT_EQ(get_mod_code(5, 0), 255);

  char short_name[100], long_name[100];
  EXPECT_EQ(get_mod_disp_names(29, 17, short_name, long_name, 1), 1);
  EXPECT_STREQ(short_name, "Mean Cht: s   ");
  EXPECT_STREQ(long_name, "Mean Charts: Using s");
  EXPECT_EQ(get_mod_disp_names(29, 4, nullptr, long_name, 0), 1);
  EXPECT_STREQ(long_name, "Reliability with NFT");
  EXPECT_EQ(get_mod_disp_names(29, 23, short_name, long_name, 0), 0);
  for (const auto& row : *catalogue().display(29))
    EXPECT_EQ(row.short_name.size(), 14u) << row.long_name;

  std::int32_t pcode = 0;
  EXPECT_EQ(GetPcodeFromPname(&pcode, "ze"), 1);
  EXPECT_EQ(pcode, 29);
  EXPECT_EQ(GetPcodeFromPname(&pcode, "XY"), 0);
  EXPECT_EQ(GetNumVersions("ZEPH"), 2);
  EXPECT_EQ(GetNumVersions("NOPE"), -1);

  // Key texts: 15 to 40 printable characters, one per module, all different.
  std::set<std::string> keys;
  for (const auto& m : *catalogue().modules(29)) {
    EXPECT_GE(m.key_text.size(), 15u);
    EXPECT_LE(m.key_text.size(), 40u);
    keys.insert(m.key_text);
  }
  EXPECT_EQ(keys.size(), 23u);
}

TEST_F(CatalogueTest, ProductSwitchFiles) {
  std::int32_t pcode = 0;
  EXPECT_EQ(GetProduct(&pcode), 0);
  std::ofstream("zeph.sw") << "";
  EXPECT_EQ(GetProduct(&pcode), 1);
  EXPECT_EQ(pcode, 29);
  EXPECT_EQ(GetProductNew(&pcode, "zeph."), 1);
  EXPECT_EQ(GetProductNew(&pcode, "ZEPHX"), 0);
}

TEST_F(CatalogueTest, VersionOneCutsTheLastTwoModules) {
  EXPECT_EQ(get_mod_idx(29, 1), 21);
  EXPECT_EQ(SetVerModules("ZEPH", ""), 0);  // no directory, no version
  EXPECT_EQ(SetVerModules("ZEPH", "C:\\NOWHERE"), 0);
  fs::create_directories("Prog");
  std::ofstream("Prog/VER.CFG") << "2        ";
  EXPECT_EQ(SetVerModules("ZEPH", "C:\\Prog"), 1);
  EXPECT_EQ(get_num_modules(29), 23);  // version 2 changes nothing
  std::ofstream("Prog/VER.CFG") << "1";
  EXPECT_EQ(SetVerModules("ZEPH", "C:\\Prog\\"), 1);
  EXPECT_EQ(get_mod_idx(29, 1), -1);
  EXPECT_EQ(get_num_modules(29), 21);
  EXPECT_EQ(get_num_modules(13), 21);
  char name[100];
  EXPECT_EQ(get_module_strings(29, 4, name, nullptr, nullptr), 0);
}

TEST_F(CatalogueTest, ModuleListIsWrittenAndChecked) {
  EXPECT_EQ(PrintWholeModuleList("C:\\list.txt", 29), 1);
  std::ifstream in("list.txt");
  std::stringstream text;
  text << in.rdbuf();
  const std::string list = text.str();
  EXPECT_EQ(list.rfind("Marlowick\n\n\tModule Name\t\t\t\t\t\tModule Code\n", 0), 0u);
  EXPECT_NE(list.find("Mean Charts: Using s" + std::string(50, ' ') + "   11\n"),
            std::string::npos);
  EXPECT_NE(list.find("\n\tTotal No.of Modules = 23\n"), std::string::npos);
  EXPECT_TRUE(notices_.empty());
  EXPECT_EQ(PrintWholeModuleList("C:\\list.txt", 44), 0);
  EXPECT_EQ(PrintWholeModuleList("C:\\no\\such\\dir\\list.txt", 29), 0);
}

}  // namespace catalogue_test
