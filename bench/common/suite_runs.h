#pragma once
// What the benchmarks that start the suite's programs share: a scratch folder
// with a copy of the build's default class folder, the environment of a run
// (offscreen unless a display is set, an offscreen screen of a given size,
// a window registry, a temp folder and a shared student record of the
// benchmark's own), the
// index program that signs a student in so that modules start as a student
// starts them, and starting a program until it reports its first window.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

struct Sample {
  double wallMs = 0;       // start to the "shown" line
  double cpuMs = 0;        // the program's processor time by then
  double peakMb = 0;       // its peak resident memory by then
  double systemMs = 0;     // of cpuMs, the time spent in the kernel for it
  double minorFaults = 0;  // pages it touched for the first time by then
  QString size;            // WIDTHxHEIGHT of the first window
};

struct Run {
  QString program;
  QStringList arguments;
  QString workingDirectory;
  QProcessEnvironment environment;
  std::function<void()> before;  // run before each start
};

// How long a start may take before it counts as showing no window.
inline int startWaitMs = 30000;

// Starts the program and waits for its "shown" line; the process is left running.
std::optional<Sample> startAndWait(const Run& run, QProcess& process);
// Ends a started program at once.
void end(QProcess& process);

class SuiteRuns {
 public:
  // NAME names the scratch folder and the record segment; SCREEN is
  // WIDTHxHEIGHT of the offscreen screen, or empty for the platform's own.
  SuiteRuns(const char* name, const QString& suite, const QString& screen);
  ~SuiteRuns();
  SuiteRuns(const SuiteRuns&) = delete;
  SuiteRuns& operator=(const SuiteRuns&) = delete;

  // False (and why on standard error) when the scratch folder or the screen
  // could not be set up.
  bool ready() const { return ready_; }
  const fs::path& root() const { return root_; }
  const QString& suite() const { return suite_; }
  QString classPath() const { return QString::fromStdString(classFolder_.string()); }
  QString program(const QString& name) const;

  // The environment of a program started on its own, and of a module (which
  // finds only the index program that signed its student in).
  const QProcessEnvironment& environment() const { return env_; }
  const QProcessEnvironment& moduleEnvironment() const { return moduleEnv_; }

  // Where the programs' runtime folder (window table, shared records) lies:
  // on tmpfs (/dev/shm), as on a student's desktop, or on the disk beside
  // the class folder. Tmpfs at first. False when the folder cannot be made.
  enum class Runtime { Tmpfs, Disk };
  bool runtimeOn(Runtime where);
  static const char* runtimeName(Runtime where) {
    return where == Runtime::Tmpfs ? "tmpfs" : "disk";
  }

  // Every start begins in the same class folder, as the build made it, and
  // with an empty temp folder of the benchmark's own (TMPDIR): a program
  // ended at its first window leaves behind what it put there (the setup
  // program its support folder), which the next start would otherwise walk
  // past, and the machine's own temp folder is not littered.
  void freshFolders() const;
  // Starts the index program, which signs a new student of the demonstration
  // class in; false when it showed no window.
  bool signIn(QProcess& index) const;

 private:
  bool ready_ = false;
  QString suite_;
  fs::path root_, classFolder_, answers_, classroom_, tmpfsRuntime_, temp_;
  QProcessEnvironment env_, moduleEnv_, signingIn_;
};

double median(std::vector<double> v);
double worst(const std::vector<double>& v);

}  // namespace bench
