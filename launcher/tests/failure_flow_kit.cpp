/*
 * Plays one whole practice of a tutor from sign-in to quit, then rebuilds the question and right
 * answer of each part from the "shown" records of the transcript.
 */
#include "launcher/tests/failure_flow_kit.h"

#include <QJsonArray>
#include <QJsonValue>

namespace launcher::kit {

namespace {

std::string text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

}  // namespace

FailurePartsRun readFailureParts(const TutorStart& tutor, const std::string& program,
                                 const RightAnswer& rightAnswer) {
  InstalledSuite suite;
  installTutor(suite, program, false);
  std::vector<std::string> answers = newStudentSignIn();
  std::string script = "practice; wait 200; ";
  // Each round adds four message answers and five submits, four of them after typing ".", so the
  // two lists must be changed together.
  for (int part = 0; part < 15; ++part) {
    answers.insert(answers.end(), {"OK", "OK", "OK", "Yes"});
    for (int i = 0; i < 4; ++i) script += "clear; type .; submit; ";
    script += "submit; wait 60; ";
  }
  answers.insert(answers.end(), {"# continue practising?", "No", "# quit", "OK", "OK"});
  script += "wait 200; quit";
  FailurePartsRun out;
  out.run = runFromIndex(suite, tutor, answers, script);
  out.records = readRecords(suite.transcript);
  FailureParts& parts = out.parts;
  std::map<int, std::string> problems;
  for (const QJsonObject& s : out.records.of("shown")) {
    const int problem = s.value("problem").toInt(), step = s.value("step").toInt();
    if (s.value("tables").toObject().contains("window")) continue;
    // Step 0 carries the problem's text and has to come before its parts, or rightAnswer would be
    // given an empty problem.
    if (step == 0) {
      problems[problem] = text(s, "text");
      continue;
    }
    parts[{problem, step}] = {text(s, "text"), rightAnswer(problems[problem], text(s, "text"))};
  }
  return out;
}

}  // namespace launcher::kit
