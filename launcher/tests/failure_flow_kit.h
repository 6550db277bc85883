#pragma once
// What the whole-program runs of the failure-time tutors share: every part
// of a seed's five problems read from a practice that displays each part's
// answer, with the right answer the test works out from the problem and the
// question, and the windows a demonstration page stages beside its text.
#include <QJsonObject>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "launcher/tests/tutor_flow_kit.h"

namespace launcher::kit {

struct FailurePart {
  std::string question;
  std::string answer;
};
using FailureParts = std::map<std::pair<int, int>, FailurePart>;  // by problem and part

// The right answer of a part from the problem's text and the question as
// the Answer window shows it.
using RightAnswer =
    std::function<std::string(const std::string& problem, const std::string& question)>;

// Every part of the seed's five problems of `program` started as `tutor`,
// from a practice in which each part's answer is displayed after four
// entries that are not a number; the table windows' records are passed
// over. The run and its records come back for the test's checks.
struct FailurePartsRun {
  FailureParts parts;
  RunResult run;
  Records records;
};
FailurePartsRun readFailureParts(const TutorStart& tutor, const std::string& program,
                                 const RightAnswer& rightAnswer);

}  // namespace launcher::kit
