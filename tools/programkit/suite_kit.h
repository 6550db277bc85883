#pragma once
// A private copy of the program folder for whole-program runs of the index
// program: the launcher copied into a folder whose name holds blanks, the
// suite's libraries, pictures and font file linked beside it, and the test
// module installed under module program names. Used by the whole-program
// tests, the layout walk and the launch benchmark.

#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace launcher::kit {

namespace fs = std::filesystem;

struct InstalledSuite {
  fs::path root;           // everything lives under it; removed by the destructor
  fs::path programFolder;  // ".../Program Files/Marlowick Suite"
  fs::path classFolder;    // the working directory of the run
  fs::path answers, transcript, moduleOut;
  std::string segment;  // a shared student record of this run alone
  fs::path runtimeDir;  // a window registry of this run alone (on tmpfs where there is one)

  InstalledSuite() = default;
  InstalledSuite(const InstalledSuite&) = delete;
  InstalledSuite& operator=(const InstalledSuite&) = delete;
  ~InstalledSuite();

  fs::path launcher() const { return programFolder / "launcher"; }
  // The environment of a run: offscreen, the answers, transcript and module
  // report of this suite, its own record segment and registry, plus `extra`.
  QStringList environment(const QStringList& extra = {}) const;
};

// The same as the process environment of a run: the caller's, with those entries.
QProcessEnvironment processEnvironment(const InstalledSuite& suite, const QStringList& extra = {});

// The program folder of the build ($MARLOWICK_SUITE), and the test module.
fs::path buildSuiteFolder();
fs::path testModuleProgram();
// A new runtime folder for a run whose files live under `root`: on tmpfs
// (/dev/shm) where there is one, else root/runtime.
fs::path runtimeFolderBeside(const fs::path& root);

// With MARLOWICK_KEEP_TRANSCRIPTS=DIR set, a copy of the run's transcript is
// kept there, named for the test program, its arguments and the run's number.
void KeepTranscript(const fs::path& transcript);

// Installs a copy. `modules` are program names ("sigmachart") that get the test
// module. With a class folder (the embedded default one of the build, when it
// exists) the run starts in a copy of it; else in an empty folder.
// Files of the build's program folder named in `leaveOut` are not installed.
void install(InstalledSuite& suite, const std::vector<std::string>& modules, bool withClassFolder,
             const std::vector<std::string>& leaveOut = {});

struct RunResult {
  bool finished = false;
  bool timedOut = false;  // started, but still running at its time limit
  int exitCode = -1;
  std::string output;  // standard output and error
  // What the program had started that still ran when the run ended (on its
  // time limit, or a moment after the program itself ended), ended by the kit.
  std::vector<std::string> leftRunning;
};
// Runs a program with the suite's environment, at most timeoutMs, in a
// process group of its own (process_group.h): at the end of the run nothing
// it started is left running.
RunResult run(const InstalledSuite& suite, const fs::path& program, const QStringList& arguments,
              const QStringList& extraEnvironment, int timeoutMs);
// The same for a program run outside an installed suite: with `environment`,
// in `folder`.
RunResult runProgram(const fs::path& program, const QStringList& arguments,
                     const QProcessEnvironment& environment, const fs::path& folder, int timeoutMs);
// What a run that did not end normally says: its time limit passed (and
// what was ended then), how the program ended, and what it left running.
// Empty for a run that ended normally and left nothing behind.
std::string describeEnd(const RunResult& result, int timeoutMs);

// A tutor run alone (not from the index program) in a private program folder
// with the recording stand-in of the enrolment library, offscreen at
// 640x480: its answers, transcript and runtime folder, the stand-in's calls
// file, the seed and the window script.
struct StandinRun {
  fs::path answers, transcript, runtimeDir, calls;
  std::uint32_t seed = 0;
  std::string script;
};
// Its environment: the caller's with those, and the stand-in's student signed in.
QProcessEnvironment standinEnvironment(const StandinRun& run);

// "key=value" lines of a file (a key seen twice keeps its last value).
std::map<std::string, std::string> readKeyValues(const fs::path& file);
// Every line of a file.
std::vector<std::string> readLines(const fs::path& file);

// One record of the transcript.
struct Shown {
  std::string kind, title, text, buttons, answer, source, program;
};
std::vector<Shown> readTranscript(const fs::path& file);
// Every record of the transcript as it was written, and the lot as text (for failure messages).
std::vector<QJsonObject> transcriptRecords(const fs::path& file);
std::string describeRecords(const std::vector<QJsonObject>& records);

// Writes answer lines.
void writeAnswers(const fs::path& file, const std::vector<std::string>& lines);

}  // namespace launcher::kit
