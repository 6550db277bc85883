/*
 * Builds a throwaway copy of the program folder under /tmp, runs a program in it with a time
 * limit, and reads back the files that run wrote. install fills in the paths of an InstalledSuite;
 * environment turns them into entries, processEnvironment lays these over the caller's
 * environment, and run passes the result to runProgram. Answers have to be written before a run,
 * and the transcript read before the suite object is destroyed, because its destructor deletes the
 * folders. The readers return empty results for a missing file, so a failed run shows up as
 * missing records rather than as an exception.
 */
#include "tools/programkit/suite_kit.h"

#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "tools/programkit/process_group.h"

namespace launcher::kit {

namespace {

// How long a program that ended gives what it started to close by itself.
constexpr int kClosingMs = 2000;

// What this test program was asked to run (its arguments: a test filter,
// a walk's tutor), short enough for a file name.
std::string argumentsOfThisRun() {
  // The kernel ends each argument here with a NUL byte, so reading up to '\0' gives one argument
  // at a time, blanks included.
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string argument, all;
  bool first = true;
  while (std::getline(in, argument, '\0')) {
    // A path by its last part: the same run in another checkout keeps its name.
    if (!first) all += (all.empty() ? "" : "_") + fs::path(argument).filename().string();
    // The first entry is the program itself, which KeepTranscript puts into the name separately.
    first = false;
  }
  // For example "--gtest_filter=Walk.*" becomes "--gtest_filter_Walk._".
  for (char& c : all)
    if (c == '/' || c == ':' || c == '*' || c == ' ' || c == '=') c = '_';
  if (all.size() <= 120) return all;
  // The hash covers the whole text, so long runs that share their first 100 characters still get
  // different names in practice. The result has at most 100 + 1 + 10 = 111 characters.
  return all.substr(0, 100) + "-" + std::to_string(std::hash<std::string>{}(all) % 1000000007);
}

// "120 s", "0.5 s".
std::string seconds(int ms) {
  // Tenths are cut off, not rounded: 1250 gives "1.2 s".
  if (ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
  return std::to_string(ms / 1000) + "." + std::to_string(ms % 1000 / 100) + " s";
}

}  // namespace

// MARLOWICK_KEEP_TRANSCRIPTS=DIR keeps each run's transcript there, named
// for the test program, its arguments and the run's number in it, so that
// the transcripts of two builds can be compared record by record.
void KeepTranscript(const fs::path& transcript) {
  const char* dir = std::getenv("MARLOWICK_KEEP_TRANSCRIPTS");
  if (dir == nullptr || *dir == 0 || !fs::exists(transcript)) return;
  // Counts within this process, and only runs that left a transcript, so the same sequence of runs
  // gets the same numbers again.
  static int runs = 0;
  const std::string name = std::string(program_invocation_short_name) + "-" + argumentsOfThisRun() +
                           "-" + std::to_string(++runs) + ".jsonl";
  // Errors are dropped: the destructor of InstalledSuite calls this, and an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  fs::create_directories(dir, ignored);
  fs::copy_file(transcript, fs::path(dir) / name, fs::copy_options::overwrite_existing, ignored);
}

InstalledSuite::~InstalledSuite() {
  // An empty root means install made no folder, so there is nothing to keep or remove.
  if (root.empty()) return;
  // Must come before the removal, since the transcript lies under root.
  KeepTranscript(transcript);
  std::error_code ignored;
  fs::remove_all(root, ignored);
  // On tmpfs the runtime folder lies outside root and needs its own removal. As root/runtime it is
  // already gone, and this does nothing.
  fs::remove_all(runtimeDir, ignored);
}

QStringList InstalledSuite::environment(const QStringList& extra) const {
  QStringList env = {
      "QT_QPA_PLATFORM=offscreen",
      "MARLOWICK_ANSWERS=" + QString::fromStdString(answers.string()),
      "MARLOWICK_TRANSCRIPT=" + QString::fromStdString(transcript.string()),
      "MARLOWICK_TESTMODULE_OUT=" + QString::fromStdString(moduleOut.string()),
      "MARLOWICK_STUDENT_SEGMENT=" + QString::fromStdString(segment),
      "MARLOWICK_RUNTIME_DIR=" + QString::fromStdString(runtimeDir.string()),
      "MARLOWICK_SUITE=" + QString::fromStdString(programFolder.string()),
  };
  // Added last because processEnvironment inserts in order: an extra entry replaces one of the
  // same name above.
  env += extra;
  return env;
}

QProcessEnvironment processEnvironment(const InstalledSuite& suite, const QStringList& extra) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : suite.environment(extra)) {
    // Splits at the first '=', so a value may hold more of them: "A=b=c" sets A to "b=c". Each
    // entry needs at least one.
    const int eq = entry.indexOf('=');
    env.insert(entry.left(eq), entry.mid(eq + 1));
  }
  return env;
}

fs::path buildSuiteFolder() {
  // This is the test program's own variable and names the build to copy from. In the environment
  // of a run the same variable names the private copy.
  if (const char* suite = std::getenv("MARLOWICK_SUITE"); suite && *suite) return suite;
  return LAUNCHER_BUILD_SUITE;
}

fs::path testModuleProgram() { return LAUNCHER_TESTMODULE; }

fs::path runtimeFolderBeside(const fs::path& root) {
  // On tmpfs, as a student's runtime folder is: the programs' window table and
  // shared records then never wait for a disk that other tests keep busy.
  if (std::error_code error; fs::is_directory("/dev/shm", error)) {
    // mkdtemp replaces the X's in place and creates the folder, so `pattern` then holds the real
    // path. The fallback path below is not created here; install does that.
    std::string pattern = "/dev/shm/marlowick-run-" + root.filename().string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
  }
  return root / "runtime";
}

// Meant for a fresh suite: a second call would overwrite root, and the destructor would no longer
// remove the first folder.
void install(InstalledSuite& suite, const std::vector<std::string>& modules, bool withClassFolder,
             const std::vector<std::string>& leaveOut) {
  char pattern[] = "/tmp/launcher-suite-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  // Set straight away, so that the destructor cleans up even when a later step throws.
  suite.root = pattern;
  suite.programFolder = suite.root / "Program Files" / "Marlowick Suite";
  suite.classFolder = suite.root / "class";
  suite.runtimeDir = runtimeFolderBeside(suite.root);
  suite.answers = suite.root / "answers.txt";
  suite.transcript = suite.root / "transcript.jsonl";
  suite.moduleOut = suite.root / "module.txt";
  // The process id and the unique folder name keep runs going on at the same time from sharing a
  // segment.
  suite.segment =
      "launcher-test-" + std::to_string(::getpid()) + "-" + suite.root.filename().string();
  fs::create_directories(suite.programFolder);
  fs::create_directories(suite.runtimeDir);

  const fs::path from = buildSuiteFolder();
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    // The launcher is copied below whatever `leaveOut` says. Other programs are neither linked nor
    // copied here, so a caller that needs one adds it afterwards.
    if (name == "launcher" || std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end())
      continue;
    // A versioned library such as "libx.so.6" has the extension ".6", hence the search in the
    // name.
    const bool library =
        entry.path().extension() == ".so" || name.find(".so.") != std::string::npos;
    const bool data = entry.path().extension() == ".png" || entry.path().extension() == ".bmp" ||
                      entry.path().extension() == ".ico" || entry.path().extension() == ".hlp" ||
                      name == "fontres.fon";
    if (library || data) fs::create_symlink(entry.path(), suite.programFolder / name);
  }
  fs::copy_file(from / "launcher", suite.launcher());
  // copy_file throws when the target exists, so a name may stand in `modules` only once.
  for (const std::string& module : modules)
    fs::copy_file(testModuleProgram(), suite.programFolder / module);

  const fs::path classroom = from.parent_path() / "classroom";
  // The folder is made in either case, because run uses it as the working directory.
  if (withClassFolder && fs::is_directory(classroom))
    fs::copy(classroom, suite.classFolder, fs::copy_options::recursive);
  else
    fs::create_directories(suite.classFolder);
}

RunResult run(const InstalledSuite& suite, const fs::path& program, const QStringList& arguments,
              const QStringList& extraEnvironment, int timeoutMs) {
  return runProgram(program, arguments, processEnvironment(suite, extraEnvironment),
                    suite.classFolder, timeoutMs);
}

RunResult runProgram(const fs::path& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, const fs::path& folder,
                     int timeoutMs) {
  QProcess process;
  // These settings take effect when a process starts, so they come before the ProcessGroup, which
  // is given the program and its arguments.
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.setProcessChannelMode(QProcess::MergedChannels);
  ProcessGroup group(process, QString::fromStdString(program.string()), arguments);
  RunResult result;
  // Leaves both finished and timedOut false, which describeEnd reports as a program that did not
  // start.
  if (!process.waitForStarted(10000)) return result;
  result.finished = process.waitForFinished(timeoutMs);
  result.timedOut = !result.finished;
  // On the time limit everything goes at once; after a normal end, what is
  // still closing gets a moment.
  result.leftRunning = group.end(result.finished ? kClosingMs : 0);
  // A crash has no exit code of its own and gives -1, as the time limit does.
  result.exitCode =
      result.finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  result.output = process.readAll().toStdString();
  return result;
}

// For exit code 3 with a, b and c left over it says "the program ended with 3 and left a, b and c
// running (ended now)".
std::string describeEnd(const RunResult& result, int timeoutMs) {
  auto names = [&] {
    std::string list;
    for (std::size_t i = 0; i < result.leftRunning.size(); ++i)
      list += (i == 0                               ? ""
               : i + 1 == result.leftRunning.size() ? " and "
                                                    : ", ") +
              result.leftRunning[i];
    return list;
  };
  // Tested before `finished`, which is false both after the time limit and when the program never
  // started.
  if (result.timedOut)
    return "the run passed its time limit of " + seconds(timeoutMs) +
           (result.leftRunning.empty() ? std::string(" and was ended") : ": ended " + names());
  if (!result.finished) return "the program did not start";
  std::string said;
  if (result.exitCode != 0) said = "the program ended with " + std::to_string(result.exitCode);
  if (!result.leftRunning.empty())
    said += (said.empty() ? "the program ended but left " : " and left ") + names() +
            " running (ended now)";
  return said;
}

// Inserted values replace the caller's. Variables not named here, such as MARLOWICK_SUITE, pass
// through from the caller unchanged, unlike in processEnvironment.
QProcessEnvironment standinEnvironment(const StandinRun& run) {
  const auto path = [](const fs::path& p) { return QString::fromStdString(p.string()); };
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("MARLOWICK_SCREEN", "640x480@15");
  env.insert("MARLOWICK_RUNTIME_DIR", path(run.runtimeDir));
  env.insert("MARLOWICK_ANSWERS", path(run.answers));
  env.insert("MARLOWICK_TRANSCRIPT", path(run.transcript));
  env.insert("LEDGER_STANDIN_STUDENT", "Ann Lee|A1234|C:\\DATA\\|0");
  env.insert("LEDGER_STANDIN_CALLS", path(run.calls));
  env.insert("MARLOWICK_SEED", QString::number(run.seed));
  env.insert("MARLOWICK_SCRIPT", QString::fromStdString(run.script));
  return env;
}

std::map<std::string, std::string> readKeyValues(const fs::path& file) {
  std::map<std::string, std::string> values;
  for (const std::string& line : readLines(file)) {
    // Splits at the first '=' and skips lines without one.
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  // A file that cannot be opened gives no lines, the same as an empty one.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<Shown> readTranscript(const fs::path& file) {
  std::vector<Shown> shown;
  // Every line gives one entry, even a blank or malformed one, whose fields are then all empty. A
  // value that is no string also reads as empty.
  for (const std::string& line : readLines(file)) {
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    auto text = [&](const char* key) {
      return o.value(QLatin1String(key)).toString().toStdString();
    };
    shown.push_back({text("kind"), text("title"), text("text"), text("buttons"), text("answer"),
                     text("source"), text("program")});
  }
  return shown;
}

// Blank lines are skipped, unlike in readTranscript. A malformed line still counts, as an empty
// object.
std::vector<QJsonObject> transcriptRecords(const fs::path& file) {
  std::vector<QJsonObject> out;
  for (const std::string& line : readLines(file))
    if (!QByteArray::fromStdString(line).trimmed().isEmpty())
      out.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  return out;
}

std::string describeRecords(const std::vector<QJsonObject>& records) {
  std::string text;
  for (const QJsonObject& o : records)
    text += QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() + "\n";
  return text;
}

void writeAnswers(const fs::path& file, const std::vector<std::string>& lines) {
  // Replaces the earlier content of the file.
  std::ofstream out(file);
  for (const std::string& line : lines) out << line << '\n';
}

}  // namespace launcher::kit
