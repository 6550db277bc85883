// The machine's settings and release name as a script asks for them.
#include <gtest/gtest.h>

#include "setup/tests/script_kit.h"

namespace system_commands_test {

using setup::SystemInfo;
using setup::script::ReleaseName;
using setup::script::SystemSetting;

// Describes made-up machines as SystemInfo values and compares what SystemSetting and ReleaseName
// answer for them with fixed tables. The second test asks through script commands instead, so it
// also covers how the commands read their fields and store the answer in a variable. Answers are
// text throughout: TRUE, FALSE, a number, a name, or nothing.
SystemInfo machine(int major, int minor, int servicePack, bool server) {
  SystemInfo s;
  s.major = major;
  s.minor = minor;
  s.servicePack = servicePack;
  s.server = server;
  s.physicalMemory = 30ull * 1048576;
  s.screenWidth = 768;
  s.screenHeight = 1024;
  s.bitsPerPixel = 16;
  return s;
}

TEST(SystemSettings, Answers) {
  const SystemInfo vista = machine(6, 0, 0, false);
  SystemInfo german = vista;
  german.languageId = 1031;
  // Setting 1 turns on memory: exactly 30 megabytes gives TRUE, and a tenth of a megabyte less
  // gives FALSE.
  SystemInfo small = vista;
  small.physicalMemory = 30ull * 1048576 - 104858;  // 29.9 megabytes
  const struct {
    // A reference, so vista, german and small must stay alive as long as rows is used.
    const SystemInfo& system;
    int n;
    const char* answer;
  } rows[] = {
      {vista, 1, "TRUE"},   {small, 1, "FALSE"},  {vista, 2, "FALSE"},  {vista, 9, "TRUE"},
      {vista, 10, "FALSE"}, {vista, 14, "TRUE"},  {vista, 15, "FALSE"}, {vista, 18, "TRUE"},
      {vista, 17, "FALSE"}, {vista, 20, "TRUE"},  {vista, 26, "TRUE"},  {vista, 27, "FALSE"},
      {vista, 69, "TRUE"},  {vista, 79, "FALSE"}, {vista, 76, "FALSE"}, {vista, 82, "768"},
      {vista, 84, "30"},    {vista, 44, "FALSE"}, {vista, 95, ""},      {vista, -1, ""},
      {vista, 33, "1033"},  {vista, 34, "English"}, {german, 33, "1031"}, {german, 34, "German"},
  };
  // Numbers with no answer, such as 95 and -1, give an empty text and not FALSE.
  for (const auto& row : rows) EXPECT_EQ(SystemSetting(row.system, row.n), row.answer) << row.n;
  for (const SystemInfo& s :
       {machine(4, 0, 0, false), machine(5, 1, 2, false), machine(6, 3, 0, true)})
    EXPECT_EQ(SystemSetting(s, 19), SystemSetting(s, 23));
  // Setting 76 needs the server flag: version 6.0 without it gave FALSE in the table above.
  EXPECT_EQ(SystemSetting(machine(6, 0, 1, true), 76), "TRUE");
  EXPECT_EQ(SystemSetting(machine(6, 1, 0, true), 76), "TRUE");

  const struct {
    SystemInfo system;
    const char* name;
  } releases[] = {
      {machine(5, 1, 3, false), "XP"},       {machine(6, 0, 1, true), "2008"},
      {machine(6, 0, 1, false), "VISTA"},    {machine(6, 1, 0, false), "SEVEN"},
      {machine(6, 1, 0, true), "2008R2"},    {machine(6, 3, 0, false), "METROR2"},
      {machine(10, 0, 0, false), "UNKNOWN"},
  };
  // The server flag splits equal versions: 6.1 is SEVEN without it and 2008R2 with it.
  for (const auto& r : releases) EXPECT_EQ(ReleaseName(r.system), r.name) << r.name;
}

TEST(SystemSettings, Commands) {
  const auto run = setup::testkit::runScript(R"(Get System Settings | WIN81 | 92
Get System Settings | NT | 18
Get System Settings | CPUS | 91
Get OS or SP Level | RELEASE | TRUE
Get OS or SP Level | SP | FALSE)");
  EXPECT_EQ(run->var("WIN81"), "TRUE");
  EXPECT_EQ(run->var("NT"), "TRUE");
  // The count depends on the computer running the test, so only a lower bound is checked; text
  // that is no number would convert to 0 and fail.
  EXPECT_GE(run->var("CPUS").toInt(), 1);
  EXPECT_EQ(run->var("RELEASE"), "METROR2");
  EXPECT_EQ(run->var("SP"), "0");
  // The last field must be a number; many ends the script with an error.
  EXPECT_EQ(setup::testkit::runScript("Get System Settings | X | many")->end,
            setup::script::ScriptEnd::RuntimeError);
}

}  // namespace system_commands_test
