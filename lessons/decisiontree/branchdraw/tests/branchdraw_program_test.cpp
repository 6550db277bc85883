// branchdraw as a whole: started by the index program, a new student signed
// in, the lesson's panels driven by MARLOWICK_SCRIPT: a practice session of
// two problems built node by node, then a certification passed at its
// fiftieth accepted node.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace branchdraw_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kLesson{0, "branchdraw", "MARLOWICK_SEED=1425"};

std::string Repeat(const std::string& steps, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += steps;
  return out;
}

TEST(BranchdrawProgram, BuildsPracticeTreesAndCertifiesFromTheIndex) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  // Every box after the sign-in takes its default button: the correct-answer
  // boxes their OK, the certificate is saved and printed to a file.
  const std::vector<std::string> answers = newStudentSignIn();
  const std::string script =
      "practice; wait 300; " + Repeat("problemok; right; ", 25) + "wait 300; finished; " +
      "wait 300; " + Repeat("problemok; right; ", 25) + "wait 300; finished; wait 300; " +
      "certification; wait 300; " + Repeat("problemok; right; ", 110) + "wait 800; quit";
  const RunResult r = runFromIndex(
      suite, kLesson, answers, script,
      {QString::fromStdString("MARLOWICK_PRINT_TO=" + (suite.root / "printed").string())});
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> modes;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("program").toString() == "branchdraw" && o.value("mode").toString() != "welcome")
      modes.push_back(o.value("mode").toString().toStdString());
  ASSERT_GE(modes.size(), 3u) << describe(records);
  EXPECT_EQ(modes[0], "practice");
  EXPECT_EQ(modes[1], "practice");
  EXPECT_EQ(modes[2], "certification");
  int certified = 0;
  for (const QJsonObject& o : records.of("judged")) {
    if (o.value("program").toString() != "branchdraw") continue;
    EXPECT_EQ(o.value("verdict").toString(), "correct") << describe(records);
    certified += o.value("mode").toString() == "certification";
  }
  EXPECT_EQ(certified, 50) << describe(records);
  bool shown = false, registered = false;
  for (const QJsonObject& o : records.of("certificate")) {
    EXPECT_EQ(o.value("mcode").toInt(), 142);
    shown = shown || o.value("call").toString() == "show_cert_code";
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  }
  EXPECT_TRUE(shown && registered) << describe(records);
}

// A node's branches copied with Ctrl held: the first problem's root and its
// chance node A built as the model has them, then A dragged onto the open
// leaf B under the cross cursor. B takes A's kind and named branches and,
// when the student does not change them, A's probabilities.
TEST(BranchdrawProgram, CopiesANodesBranchesByDragging) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# how to use the lesson", "OK", "# the root is right", "OK",
                                 "# node A is right", "OK", "# change the probabilities?", "No"});
  const RunResult r = runFromIndex(
      suite, kLesson, answers,
      "practice; wait 300; problemok; right; wait 100; right; wait 200; copy A B; wait 200; "
      "no; wait 300; quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("\"copy\": the cursor is the cross"), std::string::npos) << r.output;
  const Records records = readRecords(suite.transcript);
  QString a, b;
  for (const QJsonObject& o : records.of("judged")) {
    if (o.value("question").toString() == "The node A") a = o.value("typed").toString();
    if (o.value("question").toString() == "The node B") b = o.value("typed").toString();
  }
  EXPECT_TRUE(a.startsWith("state of nature\n")) << describe(records);
  EXPECT_EQ(b, a) << describe(records);
  bool asked = false;
  for (const QJsonObject& o : records.of("msgbox"))
    asked = asked || o.value("text").toString() == "Would you like to change the probabilities?";
  EXPECT_TRUE(asked) << describe(records);
}

// The student's own clicks build the tree: once the problem box's Ok has hidden
// it, a left click on the root opens its panels and a right click closes a
// node as an end of path, each judged once confirmed (the root has no letter).
// A panel that no click has opened takes no answer from the script either.
TEST(BranchdrawProgram, ClicksOnTheTreeOpenItsNodes) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  const std::string script =
      "practice; wait 300; problemok; wait 200; count 2; name build; no; node root; count 2; "
      "name develop prototype; name do not develop monitor; wait 200; no; wait 300; "
      "endnode B; wait 300; quit";
  const RunResult r = runFromIndex(suite, kLesson, newStudentSignIn(), script);
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> judged;
  for (const QJsonObject& o : records.of("judged"))
    if (o.value("program").toString() == "branchdraw")
      judged.push_back(o.value("question").toString().toStdString() + ": " +
                       o.value("typed").toString().section('\n', 0, 0).toStdString() + " " +
                       o.value("verdict").toString().toStdString());
  EXPECT_EQ(judged, (std::vector<std::string>{"The node : decision correct",
                                              "The node B: end of path correct"}))
      << describe(records);
}

// The short test mode: the lesson takes the short-test token as its whole
// command line, and a certification is passed at its twentieth accepted node.
TEST(BranchdrawProgram, ShortTestCertifiesAtTwentyNodes) {
  InstalledSuite suite;
  installShortLesson(suite, kLesson.program);
  const std::string script =
      "certification; wait 300; " + Repeat("problemok; right; ", 45) + "wait 800; quit";
  const RunResult r = runFromIndex(
      suite, kLesson, newStudentSignIn(), script,
      {QString::fromStdString("MARLOWICK_PRINT_TO=" + (suite.root / "printed").string())});
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  int certified = 0;
  for (const QJsonObject& o : records.of("judged")) {
    if (!o.value("program").toString().startsWith("branchdraw")) continue;
    EXPECT_EQ(o.value("verdict").toString(), "correct") << describe(records);
    certified += o.value("mode").toString() == "certification";
  }
  EXPECT_EQ(certified, 20) << describe(records);
  bool registered = false;
  for (const QJsonObject& o : records.of("certificate"))
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  EXPECT_TRUE(registered) << describe(records);
}

// A certification goes on after its fourth strike; the fifth ends it with
// the too-many-errors box and no certificate.
TEST(BranchdrawProgram, FifthStrikeEndsTheCertification) {
  InstalledSuite suite;
  installTutor(suite, kLesson.program, false);
  const std::string script = "certification; wait 300; " + Repeat("problemok; wrong; ", 4) +
                             Repeat("problemok; right; ", 3) + "problemok; wrong; " +
                             "wait 800; quit";
  const RunResult r = runFromIndex(suite, kLesson, newStudentSignIn(), script);
  ASSERT_TRUE(r.finished) << r.output << describe(readRecords(suite.transcript));
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> verdicts;
  std::vector<int> strikes;
  for (const QJsonObject& o : records.of("judged")) {
    if (o.value("program").toString() != "branchdraw") continue;
    verdicts.push_back(o.value("verdict").toString().toStdString());
    strikes.push_back(o.value("strikes").toInt());
  }
  EXPECT_EQ(verdicts, (std::vector<std::string>{"wrong", "wrong", "wrong", "wrong", "correct",
                                                "correct", "correct", "wrong"}))
      << describe(records);
  EXPECT_EQ(strikes, (std::vector<int>{1, 2, 3, 4, 4, 4, 4, 5})) << describe(records);
  int sorry = 0;
  for (const QJsonObject& o : records.of("msgbox"))
    sorry += o.value("program").toString() == "branchdraw" &&
             o.value("text").toString().startsWith("Sorry! You have made too many errors");
  EXPECT_EQ(sorry, 1) << describe(records);
  EXPECT_TRUE(records.of("certificate").empty()) << describe(records);
}

// The last open leaf of the end column takes the student's click: in the
// brochure problem (seed 5003) the ends C to G are answered, the tree is
// scrolled so that H stands where G stood, and H is closed by a left click
// and its panels, or by a right click. The rectangles kept from before the
// scroll must not hide it.
TEST(BranchdrawProgram, TheLastLeafOfTheEndColumnTakesClicks) {
  struct Case {
    const char* what;
    const char* steps;
    const char* screen;
  };
  const Case cases[] = {
      {"left click", "node H; wait 100; kind end; wait 100; no", "1024x768@15"},
      {"right click", "endnode H", "800x600@15"},
  };
  for (const Case& c : cases) {
    InstalledSuite suite;
    installTutor(suite, kLesson.program, false);
    const TutorStart lesson{0, "branchdraw", "MARLOWICK_SEED=5003"};
    const std::string script = "practice; wait 300; problemok; " + Repeat("right; ", 8) +
                               "wait 300; vscroll +200; wait 200; " + c.steps + "; wait 300; quit";
    const RunResult r = runFromIndex(suite, lesson, newStudentSignIn(), script,
                                     {QString("MARLOWICK_SCREEN=") + c.screen});
    ASSERT_TRUE(r.finished) << c.what << r.output;
    const Records records = readRecords(suite.transcript);
    std::vector<std::string> judged;
    for (const QJsonObject& o : records.of("judged"))
      if (o.value("program").toString() == "branchdraw")
        judged.push_back(o.value("question").toString().toStdString() + ": " +
                         o.value("typed").toString().section('\n', 0, 0).toStdString() + " " +
                         o.value("verdict").toString().toStdString());
    ASSERT_EQ(judged.size(), 9u) << c.what << "\n" << describe(records);
    EXPECT_EQ(judged[7], "The node G: end of path correct") << c.what;
    EXPECT_EQ(judged[8], "The node H: end of path correct") << c.what << "\n" << r.output;
  }
}

}  // namespace

}  // namespace branchdraw_program_test
