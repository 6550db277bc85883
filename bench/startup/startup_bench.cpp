// Start to first shown window of the suite's programs beside a plain Qt
// Widgets program showing one window of the same size:
//   startup_bench [RUNS] [--suite FOLDER] [--screen WxH] [PROGRAM ...]
// RUNS (default 21, at least 21 for the figures to count) rounds per program;
// a round starts the program, the plain Qt program with an empty window and
// the plain Qt program with a line of text on a button (which loads the font
// system as every window with text must) and the plain Qt program showing, on
// labels, buttons and a menu bar in the same fonts, the texts the program's
// widgets showed in its first window (told by an uncounted start: the fair
// comparison for a window full of text; texts painted on the suite's own
// surfaces are left out, so it errs in the plain program's favour), back to
// back, in an order that
// turns round from one round to the next. PROGRAM is a name of the program
// folder (default: every program of the table below that is built). Each
// program runs offscreen (unless a display is set) in a copy of the default
// class folder and writes its "shown" line through MARLOWICK_FIRST_WINDOW; the
// plain programs are told the size of the program's first window. For each
// start: wall time from the start to the line, the program's processor time
// by then, and its peak resident memory (VmHWM) then; the program is ended at
// once after that. Prints medians and the ratios (the median of the rounds'
// ratios, which load on the machine changes least). --suite measures the
// programs of another program folder (a copy of this build's, made before a
// change of build settings, to compare the two); its class folder is the
// build's own. Then the same rounds with the programs' runtime folder on a
// busy disk (on the disk, with a writer syncing a file on it in a loop)
// beside the plain program with the same texts, and the goal for both.
//
// --screen WIDTHxHEIGHT gives the offscreen platform a screen of that size
// instead of its own 800 x 800 (which the suite's programs treat as an odd
// screen: a black backdrop behind a fixed-size main window): 1024x768 is a
// screen on which a tutor fills the screen with its main window alone.
//
//   startup_bench --instructions [--suite FOLDER] [--screen WxH] [PROGRAM ...]
// counts instead the instructions each program runs from its start to the
// first shown window (one start each under valgrind's callgrind, ended as
// soon as the window is up), beside the two plain programs: a count that load
// on the machine does not change, for comparing a change where wall-clock
// ratios wander. The counts are left in the working folder
// (callgrind.PROGRAM.program, .plain and .text) for callgrind_annotate.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/suite_runs.h"
#include "bench/common/syncing_writer.h"

namespace {

// The goals in force, as ratios to the plain program showing the same texts.
constexpr double kWallGoal = 1.2, kMemoryGoal = 1.3;

using namespace bench;

// The programs measured, started as a student starts them: the index program
// on its own (its first window is the menu with the sign-in dialog over it,
// waiting for the student); a module with the launch token while the index
// program, which has signed a student in, runs.
struct Program {
  const char* name;
  QStringList arguments;
  bool module;
};

const std::vector<Program>& programTable() {
  static const std::vector<Program> table = {
      {"bench_layer_form", {}, false},
      {"launcher", {}, false},
      {"sigmachart", {QStringLiteral("DADOR")}, true},
      {"defectshare", {QStringLiteral("DADOR")}, true},
      {"defectcount", {QStringLiteral("DADOR")}, true},
      {"range", {QStringLiteral("DADOR")}, true},
      {"threepoint", {QStringLiteral("DADOR")}, true},
      {"bomplanner", {QStringLiteral("DADOR")}, true},
      {"pathanalysis", {QStringLiteral("DADOR")}, true},
      {"netdiagram", {QStringLiteral("DADOR")}, true},
      {"taskstations", {QStringLiteral("DADOR")}, true},
      {"reliable", {QStringLiteral("DADOR")}, true},
      {"constlife", {QStringLiteral("DADOR")}, true},
      {"learnrate", {QStringLiteral("DADOR")}, true},
      {"uncertainty", {QStringLiteral("DADOR")}, true},
      {"perfectinfo", {QStringLiteral("DADOR")}, true},
      {"gausslife", {QStringLiteral("DADOR")}, true},
      // The lessons: their first window is the welcome box over the lesson's
      // main window.
      {"optimize1", {QStringLiteral("DADOR")}, true},
      {"optimize2", {QStringLiteral("DADOR")}, true},
      {"invent", {QStringLiteral("DADOR")}, true},
      {"branchdraw", {QStringLiteral("DADOR")}, true},
      {"branchsolve", {QStringLiteral("DADOR")}, true},
      // The setup program on its own, without a setup script appended: its
      // first window is the box that says so.
      {"setupwizard", {}, false},
  };
  return table;
}

// One measured start: the program is ended as soon as its window is up.
std::optional<Sample> startOnce(const Run& run) {
  QProcess process;
  std::optional<Sample> sample = startAndWait(run, process);
  end(process);
  return sample;
}

// The instructions a start runs to its first shown window, in millions: the
// run under callgrind is ended (SIGTERM, which callgrind turns into its
// final count) as soon as the window is up.
std::optional<double> instructionsToFirstWindow(const Run& run, const QString& countFile) {
  Run counted = run;
  counted.program = QStringLiteral("valgrind");
  counted.arguments =
      QStringList{QStringLiteral("--tool=callgrind"),
                  QStringLiteral("--callgrind-out-file=") + countFile, run.program} +
      run.arguments;
  QFile::remove(countFile);
  QProcess process;
  const std::optional<Sample> shown = startAndWait(counted, process);
  process.terminate();
  if (!process.waitForFinished(60000)) end(process);
  if (!shown) return std::nullopt;
  std::ifstream in(countFile.toStdString());
  for (std::string line; std::getline(in, line);)
    if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
      return std::atof(line.c_str() + line.find(':') + 1) / 1e6;
  return std::nullopt;
}

struct Series {
  std::vector<double> wall, cpu, peak, system, faults;
  void add(const Sample& s) {
    wall.push_back(s.wallMs);
    cpu.push_back(s.cpuMs);
    peak.push_back(s.peakMb);
    system.push_back(s.systemMs);
    faults.push_back(s.minorFaults);
  }
};

std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (b[i] > 0) r.push_back(a[i] / b[i]);
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 21;
  bool instructions = false;
  QStringList wanted;
  QString suite = QString::fromUtf8(BENCH_SUITE);
  QString screen;  // WIDTHxHEIGHT of the offscreen screen, empty for the platform's own
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--suite") && i + 1 < argc) {
      suite = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
      continue;
    }
    if (arg == QLatin1String("--screen") && i + 1 < argc) {
      screen = QString::fromLocal8Bit(argv[++i]);
      continue;
    }
    if (arg == QLatin1String("--instructions")) {
      instructions = true;
      startWaitMs = 600000;
      continue;
    }
    bool number = false;
    const int n = arg.toInt(&number);
    if (number)
      runs = std::max(1, n);
    else
      wanted << arg;
  }
  const QString benchDir = QCoreApplication::applicationDirPath();
  const QString plain = QDir(benchDir).filePath(QStringLiteral("bench_plain_form"));
  SuiteRuns suiteRuns("startup", suite, screen);
  if (!suiteRuns.ready()) return 2;
  const fs::path root = suiteRuns.root();
  const QProcessEnvironment env = suiteRuns.environment();
  const QProcessEnvironment moduleEnv = suiteRuns.moduleEnvironment();
  // The same starts with the runtime folder on the disk, for the figure beside.
  if (!suiteRuns.runtimeOn(SuiteRuns::Runtime::Disk)) return 2;
  const QProcessEnvironment diskEnv = suiteRuns.environment();
  const QProcessEnvironment diskModuleEnv = suiteRuns.moduleEnvironment();
  suiteRuns.runtimeOn(SuiteRuns::Runtime::Tmpfs);
  const QString classPath = suiteRuns.classPath();
  const auto freshFolders = [&] { suiteRuns.freshFolders(); };

  if (instructions) {
    std::printf("Instructions (millions) from start to first shown window, under callgrind\n");
    std::printf("%-18s %-9s %9s %9s %9s %9s   %s\n", "program", "window", "ours", "plain", "+ text",
                "+ ours", "ratio to plain Qt / + text / + our texts");
  } else {
    std::printf("Start to first shown window beside a plain Qt program of the same window size\n");
    std::printf("(%d pairs each, alternating order; platform %s%s%s; %s build)\n", runs,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))
                               .section(QLatin1Char(':'), 0, 0)),
                screen.isEmpty() ? "" : ", screen ", qPrintable(screen), BENCH_BUILD);
    std::printf("%-18s %-9s %9s %9s %9s   %s\n", "program", "window", "wall ms", "cpu ms",
                "peak MB", "ratio to plain Qt (median of pairs): wall / cpu / peak memory");
    std::printf(
        "Goals in force: first window within %.1fx, peak memory within %.1fx of plain Qt "
        "showing the same texts (the runtime folder on tmpfs; on a busy disk beside it)\n",
        kWallGoal, kMemoryGoal);
  }
  bool allShown = true;
  for (const Program& program : programTable()) {
    const QString name = QString::fromLatin1(program.name);
    if (!wanted.isEmpty() && !wanted.contains(name)) continue;
    const QString dir = name.startsWith(QLatin1String("bench_")) ? benchDir : suite;
    const QString path = QDir(dir).filePath(name);
    if (!QFile::exists(path)) {
      if (!wanted.isEmpty()) std::printf("%-18s not built\n", program.name);
      continue;
    }
    // A module runs beside the index program that signed its student in.
    QProcess index;
    if (program.module && !suiteRuns.signIn(index)) {
      std::printf("%-18s the index program did not sign the student in\n", program.name);
      end(index);
      allShown = false;
      continue;
    }
    Run measured{path, program.arguments, classPath, program.module ? moduleEnv : env,
                 program.module ? std::function<void()>() : freshFolders};
    // One start not counted, which also tells the window size and the texts
    // shown: file caches warm up.
    const QString shownTexts = QString::fromStdString((root / "texts.txt").string());
    Run telling = measured;
    telling.environment.insert(QStringLiteral("MARLOWICK_FIRST_WINDOW_TEXTS"), shownTexts);
    QFile::remove(shownTexts);
    const std::optional<Sample> first = startOnce(telling);
    if (!first) {
      end(index);
      std::printf("%-18s did not show a window\n", program.name);
      allShown = false;
      continue;
    }
    Run baseline{plain, {first->size}, {}, env, {}};
    Run withText{plain, {first->size, QStringLiteral("text")}, {}, env, {}};
    Run withOurTexts{plain, {first->size, QStringLiteral("texts"), shownTexts}, {}, env, {}};
    if (instructions) {
      // The counts stay in the working folder for callgrind_annotate.
      const auto countFile = [&](const char* what) {
        return QDir::current().filePath(QStringLiteral("callgrind.%1.%2").arg(name, what));
      };
      const std::optional<double> a = instructionsToFirstWindow(measured, countFile("program"));
      const std::optional<double> b = instructionsToFirstWindow(baseline, countFile("plain"));
      const std::optional<double> c = instructionsToFirstWindow(withText, countFile("text"));
      const std::optional<double> d = instructionsToFirstWindow(withOurTexts, countFile("texts"));
      end(index);
      if (!a || !b || !c || !d) {
        std::printf("%-18s a start under callgrind showed no window\n", program.name);
        allShown = false;
        continue;
      }
      std::printf("%-18s %-9s %9.1f %9.1f %9.1f %9.1f   %.2fx / %.2fx / %.2fx\n", program.name,
                  qPrintable(first->size), *a, *b, *c, *d, *a / *b, *a / *c, *a / *d);
      std::fflush(stdout);
      continue;
    }
    startOnce(baseline);
    startOnce(withText);
    startOnce(withOurTexts);
    Series ours, theirs, texts, ourTexts;
    bool failed = false;
    for (int i = 0; i < runs && !failed; ++i) {
      // The order turns round from one round to the next.
      std::vector<std::pair<const Run*, Series*>> round = {{&measured, &ours},
                                                           {&baseline, &theirs},
                                                           {&withText, &texts},
                                                           {&withOurTexts, &ourTexts}};
      if (i % 2) std::reverse(round.begin(), round.end());
      for (const auto& [run, series] : round) {
        const std::optional<Sample> sample = startOnce(*run);
        if (!sample) {
          failed = true;
          break;
        }
        series->add(*sample);
      }
    }
    end(index);
    if (failed) {
      std::printf("%-18s a start showed no window\n", program.name);
      allShown = false;
      continue;
    }
    // The program again with its runtime folder on a busy disk, beside the
    // plain program with its texts (the goal's comparison; it keeps no
    // runtime folder, so it shows what the busy disk costs a program that
    // does no file work), after a sign-in of the index program in that folder.
    Series oursDisk, ourTextsDisk;
    QProcess diskIndex;
    if (!program.module || suiteRuns.runtimeOn(SuiteRuns::Runtime::Disk)) {
      if (!program.module || suiteRuns.signIn(diskIndex)) {
        Run onDisk = measured;
        onDisk.environment = program.module ? diskModuleEnv : diskEnv;
        // The disk is busy: a writer syncs a file on it beside every start.
        const SyncingWriter busy(root);
        startOnce(onDisk);
        for (int i = 0; i < runs; ++i) {
          std::vector<std::pair<const Run*, Series*>> round = {{&onDisk, &oursDisk},
                                                               {&withOurTexts, &ourTextsDisk}};
          if (i % 2) std::reverse(round.begin(), round.end());
          for (const auto& [run, series] : round)
            if (const std::optional<Sample> sample = startOnce(*run)) series->add(*sample);
        }
      }
      end(diskIndex);
      suiteRuns.runtimeOn(SuiteRuns::Runtime::Tmpfs);
    }
    const double wallToTexts = median(ratios(ours.wall, ourTexts.wall));
    const double peakToTexts = median(ratios(ours.peak, ourTexts.peak));
    std::printf("%-18s %-9s %9.1f %9.1f %9.1f   %.2fx / %.2fx / %.2fx\n", program.name,
                qPrintable(first->size), median(ours.wall), median(ours.cpu), median(ours.peak),
                median(ratios(ours.wall, theirs.wall)), median(ratios(ours.cpu, theirs.cpu)),
                median(ratios(ours.peak, theirs.peak)));
    std::printf("%-18s %-9s %9.1f %9.1f %9.1f\n", "  plain Qt", qPrintable(first->size),
                median(theirs.wall), median(theirs.cpu), median(theirs.peak));
    std::printf("%-18s %-9s %9.1f %9.1f %9.1f   ours to it: %.2fx / %.2fx / %.2fx\n",
                "  plain Qt + text", qPrintable(first->size), median(texts.wall), median(texts.cpu),
                median(texts.peak), median(ratios(ours.wall, texts.wall)),
                median(ratios(ours.cpu, texts.cpu)), median(ratios(ours.peak, texts.peak)));
    std::printf("%-18s %-9s %9.1f %9.1f %9.1f   ours to it: %.2fx / %.2fx / %.2fx\n",
                "  + our texts", qPrintable(first->size), median(ourTexts.wall),
                median(ourTexts.cpu), median(ourTexts.peak), wallToTexts,
                median(ratios(ours.cpu, ourTexts.cpu)), peakToTexts);
    if (!oursDisk.wall.empty() && oursDisk.wall.size() == ourTextsDisk.wall.size())
      std::printf("%-18s %-9s %9.1f %9.1f %9.1f   to + our texts: %.2fx / %.2fx / %.2fx\n",
                  "  on a busy disk", qPrintable(first->size), median(oursDisk.wall),
                  median(oursDisk.cpu), median(oursDisk.peak),
                  median(ratios(oursDisk.wall, ourTextsDisk.wall)),
                  median(ratios(oursDisk.cpu, ourTextsDisk.cpu)),
                  median(ratios(oursDisk.peak, ourTextsDisk.peak)));
    std::printf("%-18s goal %s: wall %.2fx (goal %.1fx), memory %.2fx (goal %.1fx), on tmpfs\n", "",
                wallToTexts <= kWallGoal && peakToTexts <= kMemoryGoal ? "met" : "NOT MET",
                wallToTexts, kWallGoal, peakToTexts, kMemoryGoal);
    if (!oursDisk.wall.empty() && oursDisk.wall.size() == ourTextsDisk.wall.size()) {
      const double wallDisk = median(ratios(oursDisk.wall, ourTextsDisk.wall));
      const double peakDisk = median(ratios(oursDisk.peak, ourTextsDisk.peak));
      std::printf("%-18s goal %s: wall %.2fx, memory %.2fx, on a busy disk\n", "",
                  wallDisk <= kWallGoal && peakDisk <= kMemoryGoal ? "met" : "NOT MET", wallDisk,
                  peakDisk);
    } else {
      std::printf("%-18s goal not measured on a busy disk: a start showed no window\n", "");
    }
    // Where processor time goes that instruction counts do not show: the
    // kernel's share (mapping libraries and files, first touches of pages).
    std::printf("%-18s kernel ms %.1f (plain + our texts %.1f), minor page faults %.0f (%.0f)\n",
                "  ours, kernel", median(ours.system), median(ourTexts.system), median(ours.faults),
                median(ourTexts.faults));
    std::fflush(stdout);
  }
  std::printf(
      "Goals: first window within 1.2x of plain Qt showing the same texts, peak memory within "
      "1.3x.\n"
      "(wall time includes loading the libraries; processor time is the program's own and\n"
      " hardly depends on other load on the machine)\n");
  return allShown ? 0 : 1;
}
