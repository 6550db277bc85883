#pragma once
// What the whole-program runs of a tutor started from the index program
// share: a new student's sign-in answers, the tutor installed in the private
// program folder (with a starter that adds the short test mode token), and
// the transcript read back as JSON records.
#include <QJsonObject>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"

namespace launcher::kit {

// Whether the build has the embedded default class folder.
bool hasClassFolder();

// The index program's sign-in of a new student (enrolled when there is a
// class folder), then the module's splash.
std::vector<std::string> newStudentSignIn();

// Installs the suite with `program` copied into the program folder; with
// `shortMode` the program's name starts a copy of it with the short test
// mode token added to the index program's command line.
void installTutor(InstalledSuite& suite, const std::string& program, bool shortMode);
// Installs the suite with the lesson `program` in its short test mode: its
// name starts a copy of it with the short-test token as the whole command
// line, in place of the launch token the index program passes.
void installShortLesson(InstalledSuite& suite, const std::string& program);
// Puts `program` into an installed suite's program folder in its short test
// mode: a copy under "<program>-short" and a starter under its own name that
// runs the copy with the short-test token, after the index program's
// arguments (a tutor) or as the whole command line (a lesson).
void addShortStarter(const InstalledSuite& suite, const std::string& program, bool lesson);

struct Records {
  std::vector<QJsonObject> all;
  std::vector<QJsonObject> of(const std::string& kind) const;
};
Records readRecords(const fs::path& file);
// The records, one compact line each, for failure messages.
std::string describe(const Records& records);
// A tutor as the index program starts it: the module button the index
// program presses, the program's name in the program folder, the seed
// ("MARLOWICK_SEED=...") and the time a run may take.
struct TutorStart {
  int module;
  std::string program;
  const char* seed;
  int timeoutMs = 240000;
};
// The index program presses the tutor's button and quits when it is idle
// again; the tutor runs `script`, its boxes answered by `answers`, with the
// `extra` entries in its environment.
RunResult runFromIndex(InstalledSuite& suite, const TutorStart& tutor,
                       const std::vector<std::string>& answers, const std::string& script,
                       const QStringList& extra = {});
// The first `shown` record of a run that only starts `mode` ("practice",
// "certification") and quits, with `extra` environment entries; empty when
// none was written.
QJsonObject firstProblem(const TutorStart& tutor, bool shortMode, const std::string& mode,
                         const QStringList& extra = {});
// A network tutor's problem network stands at places scaled with the screen:
// for the first problem of practice and of certification, every node of its
// record's "nodes" table (number, x, y in pixels of the drawing) lies 1.6
// times as far from the drawing's corner at 1024 x 768 as at 640 x 480.
// Returns a line for each node (or table) that is not; empty when all are.
std::string nodePlacesOffScale(const TutorStart& tutor);
// The first `shown` record of problem `problem` (step 0) in a run of `script`
// then quit, its boxes answered by `boxes` after the sign-in; `records` gets
// the run's records (for failure messages). Empty when none was written.
QJsonObject problemShown(const TutorStart& tutor, bool shortMode,
                         const std::vector<std::string>& boxes, const std::string& script,
                         int problem, Records& records);
// The tutor started directly with the command lines "DADOR", "dador" and
// none, each box answered OK; each start's records.
struct OutsideStart {
  const char* line;
  RunResult result;
  Records records;
};
std::vector<OutsideStart> startOutsideTheIndex(const TutorStart& tutor);
// A lesson started outside the index program (as startOutsideTheIndex does)
// must end normally after the box that sends the student to the index
// program; one line for each start that did not, empty when all did.
std::string lessonStartsNotRefused(const TutorStart& lesson);

// The texts a tutor's Tutor window (the form "hint") printed, in order, each
// after the window's caption ("Explain Error: ..."), from its `shown` records.
std::vector<std::string> tutorTexts(const Records& records);

// Where the Tutor window's visible controls stood in a `shown` record's
// `layout` table, as shares of its client area, by control name
// ("CmdPage(1)"); empty without the table.
struct Share {
  double left = 0, top = 0, right = 0, bottom = 0;
};
std::map<std::string, Share> tutorLayout(const QJsonObject& shown);
// Where the named controls of `scaled` do not stand as in `design` (across
// within a hundredth of the width, the bottom within three hundredths of
// the height and inside the client area), one line a fault; empty when
// they all do.
std::string layoutDifferences(const std::map<std::string, Share>& scaled,
                              const std::map<std::string, Share>& design,
                              const std::vector<std::string>& names);
// The first `shown` record of the Tutor window with this caption (empty if none).
QJsonObject tutorView(const Records& records, const std::string& caption);

// A table of a `shown` record (`tables.NAME`) as rows of texts.
std::vector<std::vector<std::string>> recordTable(const QJsonObject& shown, const char* name);
// The windows a demonstration page's record staged beside its text (its
// table "staged", or `table`), by window name: the texts after the name.
std::map<std::string, std::vector<std::string>> stagedWindows(const QJsonObject& shown,
                                                              const char* table = "staged");
// The same with the first text after each name ("" when there is none).
std::map<std::string, std::string> stagedTexts(const QJsonObject& shown,
                                               const char* table = "staged");

// Each `judged` record as its step and verdict ("2 wrong"), in order.
std::vector<std::string> stepVerdicts(const Records& records);
// The `call` of each `certificate` record, in order; the module code and the
// product code of each are recorded too ("mcode pcode"), in `codes`.
struct CertificateCalls {
  std::vector<std::string> calls;
  std::vector<std::string> codes;
};
CertificateCalls certificateCalls(const Records& records);
// Whether a message box's `field` ("title", "text") was `text`, or with
// `prefix` began with it.
bool boxShown(const Records& records, const std::string& field, const std::string& text,
              bool prefix = false);

// A folder for screenshots of a run: $MARLOWICK_TEST_SHOTS when set (so a
// person can look at them), else `fallback`.
fs::path shotFolder(const fs::path& fallback);
// The width in pixels of a PNG picture as its header gives it (0 when the
// file is missing or no PNG).
int pngWidth(const fs::path& picture);

}  // namespace launcher::kit
