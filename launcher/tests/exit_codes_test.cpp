// How the suite's programs end, as a shell or the index program sees it: 0
// after a normal quit, 1 after a refused start. Every row loads the
// enrolment library and unloads it at exit, so a fault at unload (a crash,
// a sanitizer report) shows as a wrong exit code. Run against the Debug and
// the Release programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"

namespace exit_codes_test {

using namespace launcher::kit;

namespace {

constexpr int kRunTimeout = 120000;

struct ExitCase {
  const char* name;
  const char* program;  // in the program folder
  QStringList arguments;
  QStringList environment;
  std::vector<std::string> answers;
  int exitCode;
};

class ProgramExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ProgramExit, EndsWithItsExitCode) {
  const ExitCase& c = GetParam();
  InstalledSuite suite;
  install(suite, {}, true);
  writeAnswers(suite.answers, c.answers);
  const fs::path program =
      std::string(c.program) == "launcher" ? suite.launcher() : buildSuiteFolder() / c.program;
  const RunResult result = run(suite, program, c.arguments, c.environment, kRunTimeout);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Suite, ProgramExit,
    ::testing::Values(
        // A new student signs in, and the index program quits.
        ExitCase{"IndexProgramQuits",
                 "launcher",
                 {},
                 {"MARLOWICK_PRESS=quit"},
                 {"field:3001=Ann", "field:3002=Lee", "field:3003=S-1001", "OK", "OK", "OK", "Yes",
                  "OK", "# quit question", "OK"},
                 0},
        // The sign-in is cancelled: the index program ends, as a normal quit.
        ExitCase{"IndexProgramSignInCancelled", "launcher", {}, {}, {"Cancel"}, 0},
        // A module started by hand, without the launch token.
        ExitCase{"ModuleWithoutTheLaunchToken", "sigmachart", {}, {}, {"OK"}, 1},
        // A module started with the token while nobody is signed in.
        ExitCase{"ModuleWithNobodySignedIn", "sigmachart", {"DADOR"}, {}, {"OK"}, 1}),
    [](const ::testing::TestParamInfo<ExitCase>& row) { return std::string(row.param.name); });

}  // namespace

}  // namespace exit_codes_test
