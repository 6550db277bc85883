/*
 * Drives a tutor or lesson through a whole run and turns its transcript into values a test can
 * compare. The usual path is installTutor, then a list of answers that begins with
 * newStudentSignIn, then runFromIndex, then readRecords; firstProblem and problemShown do all of
 * this in a suite of their own. The remaining functions pick records by kind and take tables,
 * layouts, verdicts or box texts out of them. Missing keys and tables read as empty, so most
 * lookups answer a failed run with an empty result.
 */
#include "tools/programkit/tutor_flow_kit.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace launcher::kit {

// Looks in the place install copies the class folder from, so it tells whether an installed tutor
// suite will have one.
bool hasClassFolder() { return fs::is_directory(buildSuiteFolder().parent_path() / "classroom"); }

// The order is that of the boxes as they come up. With a class folder the list has 15 entries,
// without one 7.
std::vector<std::string> newStudentSignIn() {
  std::vector<std::string> lines = {"# identity", "field:3001=Ann", "field:3002=Lee",
                                    "field:3003=S-1001", "OK"};
  if (hasClassFolder())
    lines.insert(lines.end(),
                 {"# professor", "OK", "# section", "OK", "# choice", "Yes", "# enrolled", "OK"});
  lines.insert(lines.end(), {"# the module's splash", "OK"});
  return lines;
}

namespace {

// "$@" hands on the starter's own arguments unchanged, one word each. The single quotes keep the
// shell from reading the bar as a pipe.
constexpr const char* kTutorShortArguments = "\"$@\" 'XHGWS|PXP'";
constexpr const char* kLessonShortArguments = "'XHGWS|PXP'";

// `program` copied under "<program>-short" and a starter under its own name
// that runs the copy with `arguments`.
void writeStarter(const InstalledSuite& suite, const std::string& program,
                  const std::string& arguments) {
  const fs::path copy = suite.programFolder / (program + "-short");
  // Throws when the copy is already there, so a program can get its starter only once in a suite.
  fs::copy_file(buildSuiteFolder() / program, copy);
  const fs::path starter = suite.programFolder / program;
  // exec puts the program in the shell's place, so its exit code reaches the caller directly. The
  // path is quoted because the program folder's name holds blanks. The temporary stream closes at
  // the end of the statement, so the script is complete before anything can start it.
  std::ofstream(starter) << "#!/bin/sh\nexec '" << copy.string() << "' " << arguments << "\n";
  // A file made by a stream is not executable by itself.
  fs::permissions(starter, fs::perms::owner_all);
}

}  // namespace

// The suite has to be installed already, since both files go into its program folder.
void addShortStarter(const InstalledSuite& suite, const std::string& program, bool lesson) {
  writeStarter(suite, program, lesson ? kLessonShortArguments : kTutorShortArguments);
}

void installTutor(InstalledSuite& suite, const std::string& program, bool shortMode) {
  // Comes first because it makes the program folder. It brings in libraries and data but no tutor,
  // so the program is added below, under the same name in both modes.
  install(suite, {}, true);
  if (shortMode)
    addShortStarter(suite, program, false);
  else
    fs::copy_file(buildSuiteFolder() / program, suite.programFolder / program);
}

void installShortLesson(InstalledSuite& suite, const std::string& program) {
  install(suite, {}, true);
  addShortStarter(suite, program, true);
}

// Returns copies in the order of the file, so the result stays valid after the Records object is
// gone.
std::vector<QJsonObject> Records::of(const std::string& kind) const {
  std::vector<QJsonObject> out;
  for (const QJsonObject& o : all)
    if (o.value("kind").toString().toStdString() == kind) out.push_back(o);
  return out;
}

Records readRecords(const fs::path& file) { return Records{transcriptRecords(file)}; }

std::string describe(const Records& records) { return describeRecords(records.all); }

std::vector<std::string> tutorTexts(const Records& records) {
  std::vector<std::string> out;
  for (const QJsonObject& o : records.of("shown")) {
    // Row 0 of the "window" table holds the form's name and then its caption. Records without the
    // table give an empty array and are passed over.
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.size() > 0 && window[0].toArray()[0].toString() == "hint")
      out.push_back(window[0].toArray()[1].toString().toStdString() + ": " +
                    o.value("text").toString().toStdString());
  }
  return out;
}

// Row 0 describes the client area, the later rows one control each: name, left, top, width,
// height, all stored as text. In a client area of 400 by 200, a control at (100, 50) sized 200 by
// 100 gets left 0.25, top 0.25, right 0.75 and bottom 0.75.
std::map<std::string, Share> tutorLayout(const QJsonObject& shown) {
  std::map<std::string, Share> out;
  const QJsonArray rows = shown.value("tables").toObject().value("layout").toArray();
  if (rows.isEmpty()) return out;
  const QJsonArray client = rows[0].toArray();
  const double width = client[3].toString().toDouble(), height = client[4].toString().toDouble();
  // Guards the divisions below; text that is no number reads as 0 and ends here too.
  if (width <= 0 || height <= 0) return out;
  for (qsizetype i = 1; i < rows.size(); ++i) {
    const QJsonArray row = rows[i].toArray();
    const double left = row[1].toString().toDouble(), top = row[2].toString().toDouble();
    out[row[0].toString().toStdString()] = {left / width, top / height,
                                            (left + row[3].toString().toDouble()) / width,
                                            (top + row[4].toString().toDouble()) / height};
  }
  return out;
}

std::string layoutDifferences(const std::map<std::string, Share>& scaled,
                              const std::map<std::string, Share>& design,
                              const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) {
    // A control missing on either side is a fault, and the check keeps at() below from throwing.
    if (!scaled.count(name) || !design.count(name)) {
      out += name + ": not shown\n";
      continue;
    }
    const Share& got = scaled.at(name);
    const Share& want = design.at(name);
    // The top is not compared. A bottom beyond 1.0 is a fault even within the tolerance: 1.01
    // against a wanted 0.99 is reported.
    if (std::abs(got.left - want.left) > 0.01 || std::abs(got.right - want.right) > 0.01 ||
        std::abs(got.bottom - want.bottom) > 0.03 || got.bottom > 1.0)
      out += name + ": across " + std::to_string(got.left) + " to " + std::to_string(got.right) +
             ", bottom " + std::to_string(got.bottom) + "; wanted " + std::to_string(want.left) +
             " to " + std::to_string(want.right) + ", bottom " + std::to_string(want.bottom) + "\n";
  }
  return out;
}

// The caption has to match in full. An empty object as the result reads as having no tables, so it
// can be passed on to tutorLayout or recordTable.
QJsonObject tutorView(const Records& records, const std::string& caption) {
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (window.size() > 0 && window[0].toArray()[0].toString() == "hint" &&
        window[0].toArray()[1].toString().toStdString() == caption)
      return o;
  }
  return {};
}

fs::path shotFolder(const fs::path& fallback) {
  const char* dir = std::getenv("MARLOWICK_TEST_SHOTS");
  // A variable that is set but empty counts as not set.
  const fs::path folder = dir && *dir ? fs::path(dir) : fallback;
  fs::create_directories(folder);
  return folder;
}

RunResult runFromIndex(InstalledSuite& suite, const TutorStart& tutor,
                       const std::vector<std::string>& answers, const std::string& script,
                       const QStringList& extra) {
  // Written before the start, replacing the answers of an earlier run in this suite.
  writeAnswers(suite.answers, answers);
  // For module 3 the first entry is "MARLOWICK_PRESS=module 3; idle; quit". tutor.seed is already
  // a whole entry, name included. `extra` comes last, so it can replace any of these.
  return run(suite, suite.launcher(), {},
             QStringList{QString("MARLOWICK_PRESS=module %1; idle; quit").arg(tutor.module),
                         QString::fromStdString("MARLOWICK_SCRIPT=" + script), tutor.seed} +
                 extra,
             tutor.timeoutMs);
}

QJsonObject firstProblem(const TutorStart& tutor, bool shortMode, const std::string& mode,
                         const QStringList& extra) {
  InstalledSuite look;
  installTutor(look, tutor.program, shortMode);
  std::vector<std::string> answers = newStudentSignIn();
  // The last two boxes belong to closing: first the module's, then the index program's.
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  // The outcome of the run is not returned; a run that failed shows only as an empty record. The
  // transcript is read before `look` goes out of scope and deletes it.
  runFromIndex(look, tutor, answers, mode + "; wait 300; quit", extra);
  // The first problem shown (a lesson's welcome box is shown before it).
  for (const QJsonObject& o : readRecords(look.transcript).of("shown"))
    if (o.value("mode").toString() != "welcome") return o;
  return {};
}

// Makes four whole runs, two modes at two screen sizes. All use the same tutor.seed, so that the
// two sizes can be compared node by node.
std::string nodePlacesOffScale(const TutorStart& tutor) {
  const auto places = [&](const char* mode, const char* screen) {
    return recordTable(
        firstProblem(tutor, false, mode, {QStringLiteral("MARLOWICK_SCREEN=") + screen}), "nodes");
  };
  std::string faults;
  for (const std::string mode : {"practice", "certification"}) {
    const auto design = places(mode.c_str(), "640x480@15");
    const auto scaled = places(mode.c_str(), "1024x768@15");
    // Row 0 holds the headings.
    if (design.size() < 2 || scaled.size() != design.size()) {
      faults += mode + ": " + std::to_string(design.size()) + " rows at 640 x 480, " +
                std::to_string(scaled.size()) + " at 1024 x 768\n";
      continue;
    }
    // The factor is 1024 / 640 = 768 / 480 = 8 / 5, in whole numbers with the fraction cut off:
    // 101 has to become 808 / 5 = 161.
    for (std::size_t i = 1; i < design.size(); ++i) {
      const auto& d = design[i];
      const auto& s = scaled[i];
      if (d.size() != 3 || s.size() != 3 || std::stoi(s[1]) != std::stoi(d[1]) * 8 / 5 ||
          std::stoi(s[2]) != std::stoi(d[2]) * 8 / 5)
        faults += mode + " node " + d.at(0) + ": (" + d.at(1) + ", " + d.at(2) + ") became (" +
                  s.at(1) + ", " + s.at(2) + ")\n";
    }
  }
  return faults;
}

QJsonObject problemShown(const TutorStart& tutor, bool shortMode,
                         const std::vector<std::string>& boxes, const std::string& script,
                         int problem, Records& records) {
  InstalledSuite look;
  installTutor(look, tutor.program, shortMode);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), boxes.begin(), boxes.end());
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  // `script` is joined on without a separator, so unless empty it has to end with its own, as in
  // "practice; ".
  runFromIndex(look, tutor, answers, script + "wait 200; quit");
  // Filled before the search, so the caller has the records even when no problem matches.
  records = readRecords(look.transcript);
  QJsonObject shown;
  // The loop runs to the end, so among several matches the last is kept. A missing number reads as
  // 0, so a record without a step counts as step 0.
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("step").toInt() == 0 && o.value("problem").toInt() == problem) shown = o;
  return shown;
}

// All three starts share one suite, which is destroyed on return; the results and records are
// copies and outlive it.
std::vector<OutsideStart> startOutsideTheIndex(const TutorStart& tutor) {
  InstalledSuite suite;
  installTutor(suite, tutor.program, false);
  std::vector<OutsideStart> starts;
  for (const char* line : {"DADOR", "dador", ""}) {
    writeAnswers(suite.answers, {"OK"});
    // Clears what the previous start left, so that the records read below belong to this start
    // alone. On the first pass there is nothing to remove, which is no error.
    fs::remove(suite.transcript);
    fs::remove(fs::path(suite.answers.string() + ".pos"));
    // `line` points to a string literal, so it stays valid in the returned list.
    OutsideStart start{line, {}, {}};
    // The empty line stands for no argument at all, not for one empty argument.
    start.result = run(suite, suite.programFolder / tutor.program,
                       line[0] ? QStringList{line} : QStringList{}, {tutor.seed}, tutor.timeoutMs);
    start.records = readRecords(suite.transcript);
    starts.push_back(std::move(start));
  }
  return starts;
}

std::string lessonStartsNotRefused(const TutorStart& lesson) {
  std::string faults;
  for (const OutsideStart& start : startOutsideTheIndex(lesson)) {
    bool refused = false;
    for (const QJsonObject& box : start.records.of("msgbox"))
      refused = refused || box.value("text").toString().startsWith(
                               "Please run the Marlowick module from the conceptual model.");
    // All three are needed: a normal end, exit code 0 and the box. A start that ends with 0 but
    // shows no box is listed as "exit code 0, no refusal box".
    if (start.result.finished && start.result.exitCode == 0 && refused) continue;
    faults += std::string("command line \"") + start.line + "\": " +
              (start.result.finished ? "exit code " + std::to_string(start.result.exitCode)
                                     : std::string("did not finish")) +
              (refused ? "" : ", no refusal box") + "\n" + start.result.output + "\n" +
              describe(start.records) + "\n";
  }
  return faults;
}

int pngWidth(const fs::path& picture) {
  std::ifstream in(picture, std::ios::binary);
  // 24 bytes reach to the end of the picture's height: 8 of signature, 4 of chunk length, 4 of
  // chunk type, 4 of width, 4 of height. A shorter file gives 0.
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(signature, signature + 8, head)) return 0;
  // The IHDR chunk comes first; its width is a big-endian 32-bit number.
  return (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
}

// Row 0 is included as it stands, headings or not. A cell that is no string becomes "", so the
// columns keep their places.
std::vector<std::vector<std::string>> recordTable(const QJsonObject& shown, const char* name) {
  std::vector<std::vector<std::string>> out;
  for (const QJsonValue& row : shown.value("tables").toObject().value(name).toArray()) {
    std::vector<std::string> cells;
    for (const QJsonValue& c : row.toArray()) cells.push_back(c.toString().toStdString());
    out.push_back(std::move(cells));
  }
  return out;
}

std::map<std::string, std::vector<std::string>> stagedWindows(const QJsonObject& shown,
                                                              const char* table) {
  std::map<std::string, std::vector<std::string>> out;
  // A row "Help", "a", "b" gives Help the texts "a" and "b"; a later row with the same name
  // replaces it.
  for (const std::vector<std::string>& row : recordTable(shown, table))
    if (!row.empty()) out[row.front()] = {row.begin() + 1, row.end()};
  return out;
}

std::map<std::string, std::string> stagedTexts(const QJsonObject& shown, const char* table) {
  std::map<std::string, std::string> out;
  // A window without texts keeps its entry, so a caller can tell it from a window that was not
  // staged.
  for (const auto& [window, texts] : stagedWindows(shown, table))
    out[window] = texts.empty() ? std::string() : texts.front();
  return out;
}

std::vector<std::string> stepVerdicts(const Records& records) {
  std::vector<std::string> out;
  // A record without a step number is listed as step 0.
  for (const QJsonObject& j : records.of("judged"))
    out.push_back(std::to_string(j.value("step").toInt()) + " " +
                  j.value("verdict").toString().toStdString());
  return out;
}

CertificateCalls certificateCalls(const Records& records) {
  CertificateCalls out;
  // Both lists grow together, so calls[i] and codes[i] come from the same record. Codes 4 and 12
  // give "4 12".
  for (const QJsonObject& c : records.of("certificate")) {
    out.calls.push_back(c.value("call").toString().toStdString());
    out.codes.push_back(std::to_string(c.value("mcode").toInt()) + " " +
                        std::to_string(c.value("pcode").toInt()));
  }
  return out;
}

// One matching box is enough. A box without the field reads as "", and with `prefix` an empty
// `text` matches every box.
bool boxShown(const Records& records, const std::string& field, const std::string& text,
              bool prefix) {
  const QString wanted = QString::fromStdString(text);
  for (const QJsonObject& box : records.of("msgbox")) {
    const QString value = box.value(QString::fromStdString(field)).toString();
    if (prefix ? value.startsWith(wanted) : value == wanted) return true;
  }
  return false;
}

}  // namespace launcher::kit
