/*
 * Times a program from its start to its first window and prepares the folders and environments for
 * such starts. The constructor fills env_ and copies it to moduleEnv_; runtimeOn then gives each
 * its runtime folder and derives signingIn_ from the second. startAndWait takes one of these
 * environments in a Run, reads the output up to the "shown" line and samples /proc while the
 * process still lives. The process runs on until end kills it.
 */
#include "bench/common/suite_runs.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {
namespace {

// Peak resident set of a live process, in MB (VmHWM of /proc/PID/status).
double peakMegabytes(qint64 pid) {
  // The kernel gives the value in kB, so 51200 returns 50. A process that has already exited has
  // no such line and gives 0.
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The kernel's time for a live process, in ms, and its minor page faults
// (fields 14 and 10 of /proc/PID/stat, after the command's parenthesis).
void kernelShare(qint64 pid, Sample& s) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command may itself hold spaces and parentheses, so the split starts behind the last one.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return;
  std::istringstream fields(stat.substr(close + 2));
  // f[0] is field 3 of the file, so f[7] is field 10 (minor faults) and f[12] is field 15 (stime,
  // in clock ticks).
  std::vector<std::string> f{std::istream_iterator<std::string>(fields), {}};
  if (f.size() < 13) return;
  const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  s.minorFaults = std::atof(f[7].c_str());
  s.systemMs = std::atof(f[12].c_str()) * tick;
}

// The target is removed first, so nothing an earlier run added survives the copy. Without a source
// folder the target is an empty folder.
void copyFolder(const fs::path& from, const fs::path& to) {
  std::error_code ignored;
  fs::remove_all(to, ignored);
  if (fs::is_directory(from))
    fs::copy(from, to, fs::copy_options::recursive, ignored);
  else
    fs::create_directories(to);
}

}  // namespace

std::optional<Sample> startAndWait(const Run& run, QProcess& process) {
  // Runs ahead of the clock, so preparing folders is not measured.
  if (run.before) run.before();
  process.setProcessEnvironment(run.environment);
  if (!run.workingDirectory.isEmpty()) process.setWorkingDirectory(run.workingDirectory);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(run.program, run.arguments);
  if (!process.waitForStarted(10000)) return std::nullopt;
  QByteArray out;
  for (;;) {
    const qsizetype at = out.indexOf("shown ");
    const qsizetype end = at < 0 ? -1 : out.indexOf('\n', at);
    // A line counts once its newline is here, since a read may end in the middle of it. "shown
    // 12345 800x600" gives cpuMs 12.345 and size 800x600.
    if (end >= 0) {
      Sample s;
      s.wallMs = double(clock.nsecsElapsed()) / 1e6;
      s.peakMb = peakMegabytes(process.processId());
      kernelShare(process.processId(), s);
      const QList<QByteArray> words = out.mid(at, end - at).split(' ');
      s.cpuMs = words.value(1).toDouble() / 1000;
      s.size = QString::fromLatin1(words.value(2));
      return s;
    }
    // Fails on a timeout and also when the program exits without the line; after a timeout the
    // process is still running.
    if (!process.waitForReadyRead(startWaitMs)) return std::nullopt;
    out += process.readAllStandardOutput();
  }
}

void end(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  process.waitForFinished(10000);
}

// ready_ is set only by the last statement, so each early return leaves the object not ready. A
// suite at /b/suite takes its class folder from /b/classroom.
SuiteRuns::SuiteRuns(const char* name, const QString& suite, const QString& screen)
    : suite_(suite), classroom_(fs::path(suite.toStdString()).parent_path() / "classroom") {
  QTemporaryDir scratch(
      QDir::temp().filePath(QStringLiteral("marlowick-bench-%1-XXXXXX").arg(QLatin1String(name))));
  if (!scratch.isValid()) {
    std::fprintf(stderr, "cannot make a scratch folder\n");
    return;
  }
  scratch.setAutoRemove(false);  // removed by the destructor, read-only files of the programs too
  root_ = scratch.path().toStdString();
  classFolder_ = root_ / "class";
  answers_ = root_ / "answers.txt";
  temp_ = root_ / "temp";
  std::error_code made;
  fs::create_directories(temp_, made);

  env_ = QProcessEnvironment::systemEnvironment();
  if (!env_.contains(QStringLiteral("QT_QPA_PLATFORM")) &&
      !env_.contains(QStringLiteral("DISPLAY")) &&
      !env_.contains(QStringLiteral("WAYLAND_DISPLAY")))
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!screen.isEmpty()) {
    // The offscreen platform's screen of the size asked for, at 96 dots an inch.
    const QStringList size = screen.split(QLatin1Char('x'));
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    if (size.size() != 2 || width <= 0 || height <= 0 ||
        !env_.value(QStringLiteral("QT_QPA_PLATFORM")).startsWith(QLatin1String("offscreen"))) {
      std::fprintf(stderr, "--screen WIDTHxHEIGHT needs the offscreen platform\n");
      return;
    }
    const fs::path config = root_ / "screen.json";
    std::ofstream(config) << "{\"screens\": [{\"name\": \"bench\", \"x\": 0, \"y\": 0, "
                          << "\"width\": " << width << ", \"height\": " << height
                          << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"),
                QStringLiteral("offscreen:configfile=") + QString::fromStdString(config.string()));
  }
  const qint64 pid = QCoreApplication::applicationPid();
  env_.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  env_.insert(QStringLiteral("MARLOWICK_STUDENT_SEGMENT"),
              QStringLiteral("bench-%1-%2").arg(QLatin1String(name)).arg(pid));
  env_.insert(QStringLiteral("MARLOWICK_SUITE"), suite);
  // startAndWait looks for the "shown" line on standard output.
  env_.insert(QStringLiteral("MARLOWICK_FIRST_WINDOW"), QStringLiteral("/dev/stdout"));
  env_.insert(QStringLiteral("TMPDIR"), QString::fromStdString(temp_.string()));
  // Hooks inherited from the caller's environment must not steer a measured program; runtimeOn
  // gives MARLOWICK_ANSWERS back to signingIn_ alone.
  for (const char* hook : {"MARLOWICK_ANSWERS", "MARLOWICK_TRANSCRIPT", "MARLOWICK_SCRIPT",
                           "MARLOWICK_CHART_SCRIPT", "MARLOWICK_PRESS", "MARLOWICK_STEP_TIMES"})
    env_.remove(QString::fromLatin1(hook));
  // A copy: later changes to env_ do not reach it, which is why runtimeOn sets the runtime folder
  // in both.
  moduleEnv_ = env_;
  moduleEnv_.insert(QStringLiteral("MARLOWICK_STUDENT_SEGMENT"),
                    QStringLiteral("bench-%1-modules-%2").arg(QLatin1String(name)).arg(pid));
  ready_ = runtimeOn(Runtime::Tmpfs);
}

bool SuiteRuns::runtimeOn(Runtime where) {
  fs::path base = root_;
  if (where == Runtime::Tmpfs) {
    // Made once and kept, so switching to Disk and back returns to the same folder.
    if (tmpfsRuntime_.empty()) {
      std::string pattern = "/dev/shm/marlowick-bench-" + root_.filename().string() + "-XXXXXX";
      if (::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "cannot make a runtime folder on /dev/shm\n");
        return false;
      }
      tmpfsRuntime_ = pattern;
    }
    base = tmpfsRuntime_;
  }
  std::error_code ignored;
  fs::create_directories(base / "runtime", ignored);
  fs::create_directories(base / "runtime-modules", ignored);
  env_.insert(QStringLiteral("MARLOWICK_RUNTIME_DIR"),
              QString::fromStdString((base / "runtime").string()));
  moduleEnv_.insert(QStringLiteral("MARLOWICK_RUNTIME_DIR"),
                    QString::fromStdString((base / "runtime-modules").string()));
  // Rebuilt on each call, or the sign-in would keep the previous runtime folder while the modules
  // use the new one.
  signingIn_ = moduleEnv_;
  signingIn_.insert(QStringLiteral("MARLOWICK_ANSWERS"), QString::fromStdString(answers_.string()));
  return true;
}

SuiteRuns::~SuiteRuns() {
  // The tmpfs folder is made only after root_ is set, so an empty root_ means there is nothing to
  // remove.
  if (root_.empty()) return;
  std::error_code ignored;
  fs::remove_all(root_, ignored);
  if (!tmpfsRuntime_.empty()) fs::remove_all(tmpfsRuntime_, ignored);
}

QString SuiteRuns::program(const QString& name) const { return QDir(suite_).filePath(name); }

void SuiteRuns::freshFolders() const {
  copyFolder(classroom_, classFolder_);
  std::error_code ignored;
  fs::remove_all(temp_, ignored);
  fs::create_directories(temp_, ignored);
}

// Replaces the class folder through fresh, so it must come before any start that relies on files
// there. True means the first window appeared; the index program is left running.
bool SuiteRuns::signIn(QProcess& index) const {
  // Identity, professor, section, the choice confirmed, the enrolment notice.
  const auto fresh = [this] {
    freshFolders();
    std::ofstream(answers_)
        << "field:3001=Bench\nfield:3002=Student\nfield:3003=B-1\nOK\nOK\nOK\nYes\nOK\n";
    std::error_code ignored;
    fs::remove(answers_.string() + ".pos", ignored);
  };
  return startAndWait({program(QStringLiteral("launcher")), {}, classPath(), signingIn_, fresh},
                      index)
      .has_value();
}

// Sorts its own copy: {3, 1, 2} gives 2, {1, 2, 3, 10} gives 2.5, and an empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

}  // namespace bench
