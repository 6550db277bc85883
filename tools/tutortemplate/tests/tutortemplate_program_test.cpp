// The template tutor as a whole, started the way a student starts a tutor:
// the index program signs a new student in and a module button starts it.
// The template has no button of its own, so the private program folder holds
// it under the name of a module the suite does not have (the menu's
// "&Forecasting Methods"). The questions of a seeded run are worked out here
// from the same generator, so the script can answer them right or wrong; the
// transcript's records show what was asked and how each answer was taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tools/programkit/tutor_flow_kit.h"
#include "tools/tutortemplate/demo.h"
#include "tools/tutortemplate/question.h"

namespace tutortemplate_program_test {

namespace {

using namespace launcher::kit;

// The menu's button and the program name it starts, which the template takes.
constexpr int kModuleButton = 2;
constexpr const char* kSlot = "forecast";
constexpr std::uint32_t kSeed = 2026;

std::vector<tutortemplate::Question> seededQuestions(int count) {
  forms::TwisterRandom random(kSeed);
  std::vector<tutortemplate::Question> out;
  for (int i = 0; i < count; ++i) out.push_back(tutortemplate::MakeQuestion(random));
  return out;
}

std::string right(const tutortemplate::Question& q, int step) {
  return tutortemplate::AnswerText(q, step);
}

struct TutorRun {
  InstalledSuite suite;
  RunResult result;
  Records records;
};

void runTutor(TutorRun& r, const std::vector<std::string>& answers, const std::string& script) {
  install(r.suite, {}, true);
  fs::copy_file(buildSuiteFolder() / "tutortemplate", r.suite.programFolder / kSlot);
  std::vector<std::string> all = newStudentSignIn();
  all.insert(all.end(), answers.begin(), answers.end());
  all.insert(all.end(), {"# quit the index", "OK"});
  const std::string seed = "MARLOWICK_SEED=" + std::to_string(kSeed);
  r.result = runFromIndex(r.suite, {kModuleButton, kSlot, seed.c_str(), 60000}, all, script);
  r.records = readRecords(r.suite.transcript);
}

std::string str(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

// A practice question: a wrong answer (its box, Try Again), the hint page,
// the right answer and its answer shown; an improper format sent back and
// the second step right; the third right, then End Practice and Quit.
TEST(TutortemplateProgram, APracticeQuestionsThreeStepsFromTheIndexProgram) {
  const tutortemplate::Question q = seededQuestions(1)[0];
  TutorRun r;
  runTutor(r,
           {"# the wrong-answer box", "Try Again", "# correct", "OK", "# improper format", "OK",
            "# correct", "OK", "# correct", "OK"},
           "wait 300; practice; wait 300; type 1000; submit; wait 300; hint; wait 200; type " +
               right(q, 1) +
               "; submit; wait 200; submit; wait 200; type x; submit; wait 200; type " +
               right(q, 2) + "; submit; wait 200; submit; wait 200; type " + right(q, 3) +
               "; submit; wait 200; end; wait 200; quit");
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;
  EXPECT_EQ(
      stepVerdicts(r.records),
      (std::vector<std::string>{"1 wrong", "1 correct", "2 ill-formed", "2 correct", "3 correct"}))
      << describe(r.records);
  std::vector<std::string> shown;
  for (const QJsonObject& o : r.records.of("shown"))
    if (str(o, "mode") == "practice")
      shown.push_back(std::to_string(o.value("step").toInt()) + " " + str(o, "text"));
  ASSERT_EQ(shown.size(), 7u) << describe(r.records);
  EXPECT_EQ(shown[0], "1 " + tutortemplate::ProblemText(q) + "\n" + tutortemplate::StepPrompt(1));
  EXPECT_EQ(shown[1].rfind("1 HintThe area", 0), 0u) << shown[1];
  EXPECT_EQ(shown[2], "1 Correct Answer: " + right(q, 1));
  EXPECT_EQ(shown[3], "2 " + tutortemplate::ProblemText(q) + "\n" + tutortemplate::StepPrompt(2));
  EXPECT_EQ(shown[5], "3 " + tutortemplate::ProblemText(q) + "\n" + tutortemplate::StepPrompt(3));
  EXPECT_EQ(shown[6], "3 Correct Answer: " + right(q, 3));
}

// A certification answered right throughout: the early pass is offered on
// the last question's first step; stopping there hands the pass over once.
TEST(TutortemplateProgram, ACleanCertificationStopsAtTheEarlyPass) {
  const auto questions = seededQuestions(3);
  std::string script = "wait 300; certification; wait 300; ";
  std::vector<std::string> answers;
  for (int n = 0; n < 3; ++n)
    for (int step = 1; step <= 3 && !(n == 2 && step > 1); ++step) {
      script += "type " + right(questions[n], step) + "; submit; wait 200; ";
      answers.insert(answers.end(), {"# correct", "OK"});
      if (!(n == 2 && step == 1)) script += "submit; wait 200; ";
    }
  answers.insert(answers.end(), {"# the early pass: stop now", "No", "# the code", "OK"});
  script += "wait 300; quit";
  TutorRun r;
  runTutor(r, answers, script);
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;
  const std::vector<std::string> verdicts = stepVerdicts(r.records);
  EXPECT_EQ(verdicts.size(), 7u) << describe(r.records);
  EXPECT_TRUE(boxShown(r.records, "text", "You have correctly answered enough questions", true))
      << describe(r.records);
  const CertificateCalls calls = certificateCalls(r.records);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(r.records);
  for (const std::string& codes : calls.codes) EXPECT_EQ(codes, "200 29");
}

// The demonstration screen steps through its four pages and ends.
TEST(TutortemplateProgram, TheDemonstrationShowsItsPages) {
  TutorRun r;
  runTutor(r, {},
           "wait 300; demo; wait 300; next; wait 200; next; wait 200; next; wait 200; "
           "enddemo; wait 200; quit");
  ASSERT_TRUE(r.result.finished) << r.result.output;
  EXPECT_EQ(r.result.exitCode, 0) << r.result.output;
  std::vector<int> pages;
  for (const QJsonObject& o : r.records.of("shown"))
    if (str(o, "mode") == "demonstration") pages.push_back(o.value("step").toInt());
  EXPECT_EQ(pages.size(), static_cast<std::size_t>(tutortemplate::kDemoLastPage + 1))
      << describe(r.records);
}

}  // namespace

}  // namespace tutortemplate_program_test
