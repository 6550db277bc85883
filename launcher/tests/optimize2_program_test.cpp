// optimize2 as a whole: started by the index program from a private program
// folder, a new student signed in, the lesson's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS: one
// practice problem, then a certification that is registered.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "launcher/tests/suite_kit.h"
#include "launcher/tests/tutor_flow_kit.h"

namespace optimize2_program_test {

namespace {

using namespace launcher::kit;

// Plays one lesson through the index program and judges it by the transcript left behind, then
// checks that starts made outside the index are turned away. Box answers and the window script are
// both prepared before the run, and records are read once it has finished. Both tests use this one
// start, so they share the same program and seed.
const TutorStart kLesson{7, "optimize2", "MARLOWICK_SEED=2302"};

TEST(Optimize2Program, PractisesAProblemAndCertifiesFromTheIndex) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // Answers are listed in the order the boxes come up: those that follow the certification first,
  // then the lesson's quit, then the index's.
  answers.insert(answers.end(), {"# Congratulations", "OK", "# save", "No", "# print", "No",
                                 "# quit the lesson", "OK", "# quit the index", "OK"});
  // Of the four done steps, one ends the practice problem and three end certification problems,
  // which gives the one practice and three certification records expected below.
  const std::string script =
      "practice; wait 200; done; wait 200; certification; wait 200; done; wait 200; done; "
      "wait 200; done; wait 600; quit";
  const RunResult r = runFromIndex(suite, kLesson, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> modes;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("program").toString() == "optimize2")
      modes.push_back(o.value("mode").toString().toStdString());
  EXPECT_EQ(modes, (std::vector<std::string>{"practice", "certification", "certification",
                                             "certification"}))
      << describe(records);
  bool shown = false, registered = false;
  // Showing and registering the certificate are separate records, so each sets its own flag; with
  // no certificate records both stay false and the final check fails.
  for (const QJsonObject& o : records.of("certificate")) {
    EXPECT_EQ(o.value("mcode").toInt(), 230);
    shown = shown || o.value("call").toString() == "show_cert_code";
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  }
  EXPECT_TRUE(shown && registered) << describe(records);
}

TEST(Optimize2Program, RefusesAStartOutsideTheIndex) {
  for (const OutsideStart& start : startOutsideTheIndex(kLesson)) {
    ASSERT_TRUE(start.result.finished) << start.line;
    // A refused start also exits with 0, so the message box is what proves the refusal.
    EXPECT_EQ(start.result.exitCode, 0) << start.line;
    bool refused = false;
    for (const QJsonObject& box : start.records.of("msgbox"))
      refused = refused || box.value("text").toString().startsWith(
                               "Please run the Marlowick module from the conceptual model.");
    EXPECT_TRUE(refused) << start.line << "\n" << describe(start.records);
  }
}

}  // namespace

}  // namespace optimize2_program_test
