#pragma once
// What the whole-program runs of the failure-time tutors share: every part
// of a seed's five problems read from a practice that displays each part's
// answer, with the right answer the test works out from the problem and the
// question, the windows a demonstration page stages beside its text, and a
// run through the demonstration with what every demonstration shows.
#include <QJsonObject>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/programkit/tutor_flow_kit.h"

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

// The verdicts of the `judged` records, in order; one judged in another
// mode than `mode` reads "<verdict> in <its mode>".
std::vector<std::string> verdictsIn(const Records& records, const std::string& mode);

// How many message boxes said `text` under the title `title`.
int boxesSaying(const Records& records, const std::string& text, const std::string& title);

// The Tutor window's pages (tutorTexts) in order: each page's caption, and
// by caption the texts shown under it, one after the other.
struct TutorPages {
  std::vector<std::string> captions;
  std::map<std::string, std::string> texts;
  // Whether a page with this caption held `words`.
  bool holds(const std::string& caption, const std::string& words) const;
};
TutorPages tutorPages(const Records& records);

// What is wrong with a certification that ends registered, one line each,
// "" when nothing: the certificate's code is shown and then registered,
// each time with module code `mcode` and product code `pcode`, and (with a
// class folder) the registration succeeds.
std::string registrationFaults(const Records& records, int mcode, int pcode);

// The demonstration from the Demonstration menu of `program` started as
// `tutor`: the eight pages forward, page 6 long enough for its buttons to
// light in turn, back from page 8 to 7 and to 6, End Demo; then a practice
// session starts and the program is quit. `pages` are the demonstration's
// page records in the order shown, `steps` their steps.
struct DemonstrationRun {
  RunResult run;
  Records records;
  std::vector<int> steps;
  std::vector<QJsonObject> pages;
  // Whether the text of the i-th page shown holds `words`, wrapped lines
  // and runs of spaces read as one space.
  bool says(int i, const std::string& words) const;
  // The staged windows beside the i-th page shown.
  std::map<std::string, std::vector<std::string>> staged(int i) const;
};
DemonstrationRun runDemonstration(const TutorStart& tutor, const std::string& program);

// What is wrong with the run's frame that every failure-time demonstration
// shares, one line each, "" when nothing: the steps (0 to 7, then 6 and 5),
// Help lit on page 5 and Submit on page 6, the wrong-answer box without the
// Score Board on page 7, the board (out of 5, 2 strikes left, 1 taken)
// without the box on page 8, the box again on going back to 7 and not on
// 6, and a practice session after End Demo.
std::string demonstrationFrameFaults(const DemonstrationRun& demo);

// What is wrong with the main window of `program` started as `tutor` on a
// 1024x768 screen once a session has ended, one line each, "" when nothing:
// after End Demo, End
// Practice, a confirmed End Certification and a certification failed at its
// third strike the window looks as before the first session (its
// background picture shown again).
std::string backdropFaults(const TutorStart& tutor, const std::string& program);

}  // namespace launcher::kit
