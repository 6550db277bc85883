// optimize2 as a whole: started by the index program from a private program
// folder, a new student signed in, the lesson's windows driven by
// MARLOWICK_SCRIPT and its boxes answered from MARLOWICK_ANSWERS. A first
// run reads the problem from the transcript's "shown" record; a second run
// with the same seed formulates it: in practice (with one wrong constraint
// explained), and in a short certification that is registered.
//
// The seeds are chosen so that both runs pose the figurine problem: 100000
// draws the problem order whose second problem it is (practice starts
// there), 106604 the order that begins with it (certification).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace optimize2_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kPractice{7, "optimize2", "MARLOWICK_SEED=100000"};
const TutorStart kCertification{7, "optimize2", "MARLOWICK_SEED=106604"};

struct Figurines {
  std::string X, Y, x[3], y[3], sp[3], d[3];
};

Figurines ReadFigurines(const QString& text) {
  Figurines f;
  const QString n = "([0-9]+(?:\\.[0-9]+)?)";
  auto grab = [&](const QString& pattern, std::vector<std::string*> out) {
    const auto m = QRegularExpression(pattern).match(text);
    EXPECT_TRUE(m.hasMatch()) << pattern.toStdString() << "\n" << text.toStdString();
    for (std::size_t i = 0; i < out.size(); ++i) *out[i] = m.captured(int(i) + 1).toStdString();
  };
  grab("Next week " + n + " hours of mixing and " + n + " hours of molding", {&f.X, &f.Y});
  grab("dog takes " + n + " hours of mixing and " + n + " hours of molding, a porcelain pig " + n +
           " hours of mixing and " + n + " hours of molding, and a porcelain elephant " + n +
           " hours of mixing and " + n,
       {&f.x[0], &f.y[0], &f.x[1], &f.y[1], &f.x[2], &f.y[2]});
  grab("dog sells for \\$" + n + ", a pig for \\$" + n + " and an elephant for \\$" + n,
       {&f.sp[0], &f.sp[1], &f.sp[2]});
  grab("at least " + n + " dogs, " + n + " pigs and " + n + " elephants",
       {&f.d[0], &f.d[1], &f.d[2]});
  return f;
}

const char* kVariables[] = {"the number of porcelain dogs the factory should make",
                            "the number of porcelain pigs the factory should make",
                            "the number of porcelain elephants the factory should make"};

// The script that formulates the figurine problem; with `wrongMixing` the
// mixing constraint is typed with the dog's and the pig's hours swapped.
std::string Formulate(const Figurines& f, bool wrongMixing) {
  std::string s = "sense max; wait 100; ";
  for (const char* v : kVariables) s += std::string("pick ") + v + "; wait 100; ";
  s += "varfinished; wait 200; answer " + f.sp[0] + "p + " + f.sp[1] + "q + " + f.sp[2] +
       "r; wait 100; ";
  s += "answer p {F2} " + f.d[0] + "; wait 100; answer q {F2} " + f.d[1] +
       "; wait 100; answer r {F2} " + f.d[2] + "; wait 100; ";
  s += "answer " + (wrongMixing ? f.x[1] : f.x[0]) + "p + " + (wrongMixing ? f.x[0] : f.x[1]) +
       "q + " + f.x[2] + "r {F1} " + f.X + "; wait 100; ";
  s += "answer " + f.y[0] + "p + " + f.y[1] + "q + " + f.y[2] + "r {F1} " + f.Y + "; wait 500; ";
  return s;
}

// The boxes of one formulated problem, in order.
std::vector<std::string> FormulationAnswers(bool wrongMixing) {
  std::vector<std::string> a = {"# sense", "OK"};
  for (int i = 0; i < 3; ++i) a.insert(a.end(), {"# variable", "OK"});
  a.insert(a.end(), {"# no variable left", "OK", "# the variable symbols", "OK",
                     "# objective correct", "OK"});
  for (int i = 0; i < 3; ++i) a.insert(a.end(), {"# which constraint", "OK", "# correct", "OK"});
  a.insert(a.end(), {"# which constraint", "OK"});
  if (wrongMixing)
    a.insert(a.end(), {"# incorrect answer", "field:2420=1", "OK", "# explanation", "OK"});
  else
    a.insert(a.end(), {"# correct", "OK"});
  a.insert(a.end(), {"# the last constraint", "OK", "# view the formulation", "No"});
  return a;
}

std::vector<QJsonObject> Of(const Records& records, const char* kind) {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : records.of(kind))
    if (o.value("program").toString().startsWith("optimize2") &&
        o.value("mode").toString() != "welcome")
      out.push_back(o);
  return out;
}

TEST(Optimize2Program, PractisesTheFigurineProblemFromTheIndex) {
  const QJsonObject problem = firstProblem(kPractice, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  const QString text = problem.value("text").toString();
  ASSERT_TRUE(text.contains("porcelain dogs, porcelain pigs, and porcelain elephants"))
      << text.toStdString();
  const Figurines f = ReadFigurines(text);

  InstalledSuite suite;
  installTutor(suite, kPractice.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  const auto formulation = FormulationAnswers(true);
  answers.insert(answers.end(), formulation.begin(), formulation.end());
  answers.insert(answers.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
  const RunResult r =
      runFromIndex(suite, kPractice, answers, "practice; wait 300; " + Formulate(f, true) + "quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  const auto judged = Of(records, "judged");
  std::vector<std::string> verdicts;
  for (const QJsonObject& j : judged)
    verdicts.push_back(j.value("verdict").toString().toStdString());
  EXPECT_EQ(verdicts,
            (std::vector<std::string>{"correct", "correct", "correct", "correct", "correct",
                                      "correct", "correct", "correct", "wrong", "correct"}))
      << describe(records);
  bool explained = false;
  for (const QJsonObject& s : Of(records, "shown"))
    if (s.value("tables").toObject().value("window").toArray() ==
        QJsonArray{QJsonArray{"explanation"}}) {
      const QString e = s.value("text").toString();
      explained = e.contains("A. The coefficient is on the wrong variable.") &&
                  e.contains("The correct constraint is as follows:");
    }
  EXPECT_TRUE(explained) << describe(records);
}

TEST(Optimize2Program, CertifiesInTheShortTestModeFromTheIndex) {
  InstalledSuite look;
  installShortLesson(look, kCertification.program);
  std::vector<std::string> first = newStudentSignIn();
  first.insert(first.end(), {"# quit the lesson", "OK", "# quit the index", "OK"});
  runFromIndex(look, kCertification, first, "certification; wait 300; quit");
  const auto shown = Of(readRecords(look.transcript), "shown");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown[0].value("mode").toString(), "certification");
  const Figurines f = ReadFigurines(shown[0].value("text").toString());

  InstalledSuite suite;
  installShortLesson(suite, kCertification.program);
  std::vector<std::string> answers = newStudentSignIn();
  const auto formulation = FormulationAnswers(false);
  answers.insert(answers.end(), formulation.begin(), formulation.end());
  answers.insert(answers.end(), {"# Congratulations", "OK", "# save", "No", "# print", "No",
                                 "# quit the lesson", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kCertification, answers,
                                   "certification; wait 300; " + Formulate(f, false) + "quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  bool registered = false;
  for (const QJsonObject& o : records.of("certificate")) {
    EXPECT_EQ(o.value("mcode").toInt(), 230);
    registered = registered || (o.value("call").toString() == "register_cert_code" &&
                                o.value("result").toString() == "registered");
  }
  EXPECT_TRUE(registered) << describe(records);
  for (const QJsonObject& j : Of(records, "judged"))
    EXPECT_EQ(j.value("strikes").toInt(), 0) << describe(records);
}

// Every strike comes with the record of the answer it was for, the count
// rising one a record: a wrong sense, then Finished with two decision
// variables unpicked, each judged as the list shows it; the third strike
// fails the short certification.
TEST(Optimize2Program, EachStrikeIsJudgedAsTheScreenShowsIt) {
  InstalledSuite suite;
  installShortLesson(suite, kCertification.program);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(),
                 {"# the wrong sense explained", "OK", "# the dog", "OK", "# too many errors", "OK",
                  "# quit the lesson", "OK", "# quit the index", "OK"});
  const RunResult r =
      runFromIndex(suite, kCertification, answers,
                   std::string("certification; wait 300; sense min; wait 100; "
                               "pick ") +
                       kVariables[0] + "; wait 100; varfinished; wait 100; varok; wait 300; quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  std::vector<std::string> judged;
  for (const QJsonObject& j : Of(records, "judged"))
    judged.push_back(std::to_string(j.value("step").toInt()) + " [" +
                     j.value("typed").toString().toStdString() + "] " +
                     j.value("verdict").toString().toStdString() + " " +
                     std::to_string(j.value("strikes").toInt()) + " " +
                     j.value("message").toString().toStdString());
  ASSERT_EQ(judged.size(), 4u) << describe(records);
  EXPECT_EQ(judged[0], "1 [Minimize] wrong 1 Your answer is incorrect.");
  EXPECT_EQ(judged[1], std::string("2 [") + kVariables[0] + "] correct 1 Correct Answer!");
  // The two left come in the list's (shuffled) order, a strike each.
  std::vector<std::string> unpicked;
  for (int i : {2, 3}) {
    const std::string head = "2 [] wrong " + std::to_string(i) + " ";
    const std::string notSelected = "These variables were not selected: ";
    ASSERT_EQ(judged[i].rfind(head + notSelected, 0), 0u) << judged[i];
    unpicked.push_back(judged[i].substr(head.size() + notSelected.size()));
  }
  std::sort(unpicked.begin(), unpicked.end());
  EXPECT_EQ(unpicked, (std::vector<std::string>{kVariables[2], kVariables[1]}));
  // The list as the screen shows it then holds just those two.
  QString listed;
  for (const QJsonObject& s : Of(records, "shown"))
    if (s.value("tables").toObject().value("window").toArray() ==
        QJsonArray{QJsonArray{"notselected"}})
      listed = s.value("text").toString();
  EXPECT_TRUE(listed.contains(kVariables[1]) && listed.contains(kVariables[2]) &&
              !listed.contains(kVariables[0]))
      << listed.toStdString();
}

TEST(Optimize2Program, RefusesAStartOutsideTheIndex) {
  EXPECT_EQ(lessonStartsNotRefused(kPractice), "");
}

}  // namespace

}  // namespace optimize2_program_test
