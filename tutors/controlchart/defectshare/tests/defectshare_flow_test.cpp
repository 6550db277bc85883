// The p-chart tutor started from the index program: a new student signs in,
// the p-Chart button starts the real defectshare, which answers one seeded
// practice problem through its seven answers under its window script, ends
// practice and quits; then the index program quits.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"

namespace defectshare_flow_test {

using namespace launcher::kit;

namespace {

// The seed goes both to the helper that works out the right answers and to the started program. If
// the two differed, the script would answer another problem than the one shown.
constexpr std::uint32_t kSeed = 770417;
constexpr int kPChartButton = 13;

TEST(LauncherProgram, DefectshareAnswersASeededPracticeProblem) {
  InstalledSuite suite;
  install(suite, {}, false);
  // The grid file has to lie beside the tutor, which otherwise ends at start-up with a message
  // that Tutor4.SS was not found.
  fs::copy_file(buildSuiteFolder() / "defectshare", suite.programFolder / "defectshare");
  fs::create_symlink(buildSuiteFolder() / "Tutor4.SS", suite.programFolder / "Tutor4.SS");

  const controlchart::pchart::PChartProfile profile;
  const std::string script = "wait 300; practice; wait 200; " +
                             controlchart::programkit::RightAnswersScript(profile, kSeed) +
                             "wait 200; end; quit";
  // The replies stand in the order the boxes appear: sign-in, splash, one OK for each of the seven
  // right answers, then the confirmations for ending practice, quitting the tutor and quitting the
  // index program.
  std::vector<std::string> answers = {
      "# identity", "field:3001=Ann", "field:3002=Lee", "field:3003=S-1001", "OK", "# splash",
      "OK"};
  for (int i = 0; i < 7; ++i) answers.push_back("OK");
  answers.insert(answers.end(), {"# end practice", "Yes", "# quit p-Chart", "OK",
                                 "# quit the index program", "OK"});
  writeAnswers(suite.answers, answers);

  const RunResult result =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=module " + QString::number(kPChartButton) + "; idle; quit",
           "MARLOWICK_SEED=" + QString::number(kSeed),
           "MARLOWICK_SCRIPT=" + QString::fromStdString(script)},
          240000);
  ASSERT_TRUE(result.finished) << result.output;
  EXPECT_EQ(result.exitCode, 0) << result.output;

  std::vector<std::string> tutorBoxes;
  int correct = 0;
  for (const Shown& s : readTranscript(suite.transcript)) {
    // The transcript covers the index program as well, so its records are skipped; otherwise its
    // quit box would come last.
    if (s.program != "defectshare" || s.kind != "msgbox") continue;
    tutorBoxes.push_back(s.title + " | " + s.text + " | " + s.answer);
    if (s.text == "Correct Answer!") ++correct;
  }
  std::string all;
  for (const std::string& b : tutorBoxes) all += b + "\n";
  EXPECT_EQ(correct, 7) << all << result.output;
  // This must stop the test when fewer than two boxes were recorded, because size() - 2 is
  // unsigned and would wrap to a huge index.
  ASSERT_GE(tutorBoxes.size(), 2u) << all;
  EXPECT_EQ(tutorBoxes[tutorBoxes.size() - 2],
            "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(tutorBoxes.back(), "Quit Module | You are about to quit \np-Chart. | OK");
}

}  // namespace

}  // namespace defectshare_flow_test
