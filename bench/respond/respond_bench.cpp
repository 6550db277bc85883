// How quickly each tutor and lesson answers what a student does: the
// Practice and Certification menus, a wrong answer's Submit (to its box
// painted), Try Again, the demonstration's Next Step and the Tutor window's
// page changes, each timed from the step to the moment the program has
// painted what the step changed (the window script's step times,
// MARLOWICK_STEP_TIMES, docs/testing.md; a box the answers file answers stays
// up until then):
//   respond_bench [RUNS] [--samples N] [--suite FOLDER] [--screen WxH] [--verbose] [PROGRAM ...]
// Each tutor runs its seeded script beside the index program that signed its
// student in, at least RUNS times (default 1) and until every kind of step
// has N samples (default 20; at most 40 runs); a run repeats its page and
// demonstration steps, so most kinds of step have more samples than runs.
// Each tutor runs with the programs' runtime folder on tmpfs (as on a
// student's desktop), then on a busy disk: the folder on the disk, with a
// writer beside the program that writes and syncs a file on the same disk in
// a loop. Prints, per tutor and kind of step, the number of samples and the
// median and worst wall time and processor time on tmpfs, the number, median
// and worst wall time on the busy disk beside them, against the goals (median
// within 50 ms, worst within 100 ms, both), and names a kind of step the
// program's script should reach and did not. --verbose also prints what the
// programs said on standard error (a step the script could not do is
// reported there) and the steps timed, in the first run.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/common/suite_runs.h"
#include "bench/common/syncing_writer.h"

namespace {

using namespace bench;

// The script a tutor runs: repeated parts written once.
std::string times(int n, const std::string& steps) {
  std::string out;
  for (int i = 0; i < n; ++i) out += steps;
  return out;
}

// The steps of a script.
std::vector<std::string> split(const std::string& script) {
  std::vector<std::string> steps;
  for (std::size_t at = 0; at < script.size();) {
    std::size_t end = script.find(';', at);
    if (end == std::string::npos) end = script.size();
    std::string step = script.substr(at, end - at);
    step.erase(0, step.find_first_not_of(' '));
    if (!step.empty()) steps.push_back(step);
    at = end + 1;
  }
  return steps;
}

struct Tutor {
  const char* name;
  std::string script;
  bool lesson = false;
  // The answers file's lines: the boxes and dialogs they answer come first
  // (the splash, the name of a line drawn); every box after them takes its
  // default button.
  std::vector<std::string> answers = {};
  // A dialog whose first answer (from `answers`) is a wrong entry: its
  // answer's step, to the wrong-answer box painted, is a wrong answer.
  std::string wrongEntry = {};
};

// Five wrong answers, each entered by `entry` and submitted: the step that
// submits is timed to the wrong-answer box painted (a box answered from the
// answers file stays up until then). Where the box waits for its Try Again
// (`pressed`), the press is a step of its own.
std::string wrongAnswers(const std::string& entry, bool pressed) {
  return times(5, entry + "submit; wait 150; " + (pressed ? "tryagain; wait 100; " : ""));
}

// Practice, wrong answers and their box, the end of practice, the Tutor
// window's pages and the demonstration, as each tutor's own verbs reach them
// (docs/testing.md); certification starts last, so its first problem is timed
// too. Every script ends by quitting.
const std::vector<Tutor>& tutorTable() {
  const std::string demo = "menu Demonstration; wait 300; " +
                           times(8, "click Next Step; wait 80; ") + "click End Demo; wait 200; ";
  const std::string demoVerbs =
      "demo; wait 300; " + times(8, "demonext; wait 80; ") + "demoend; wait 200; ";
  const std::string demoButtons =
      "demo; wait 300; " + times(8, "click Next Step; wait 80; ") + "click End Demo; wait 200; ";
  // Forth and back, so that every page step turns a page, however few the
  // lecture has.
  const std::string pages = times(10, "nextpage; wait 60; prevpage; wait 60; ");
  const std::string tutorPages =
      "tutor; wait 200; lecture 1; wait 100; " + pages + "closetutor; wait 100; ";
  // Two more practice problems started and ended, for the new problem's
  // samples, then certification.
  const std::string certify = times(2, "practice; wait 300; end; wait 300; ") +
                              "certification; wait 300; end; wait 300; quit";
  // The chart tutors have no Tutor window: their pages are the z table and
  // the data window.
  const std::string chartPages =
      times(5, "ztable; wait 100; closetable; wait 60; data; wait 100; closedata; wait 60; ");
  const std::string chart = "practice; wait 300; " + wrongAnswers("clear; type 0; ", true) +
                            chartPages + "end; wait 300; " + demo + certify;
  // bomplanner's pages: the help page of the step, a window of its own.
  const std::string helpPages = times(5, "help; wait 150; menu Close; wait 100; ");
  const std::string failure = "practice; wait 300; " + wrongAnswers("clear; type 0; ", true) +
                              tutorPages + "end; wait 300; " + demo + certify;
  // A network tutor's wrong answer: something drawn or chosen, so that Submit
  // judges it (with nothing there it asks for a drawing first).
  auto network = [&](const std::string& drawn, const std::string& demoSteps, bool pressed = false) {
    return "practice; wait 300; " + drawn + wrongAnswers("", pressed) + tutorPages +
           "end; wait 300; " + demoSteps + certify;
  };
  std::string everyCell;
  for (int column = 3; column <= 6; ++column)
    for (int row = 2; row <= 6; ++row)
      everyCell += "cell " + std::to_string(column) + " " + std::to_string(row) + " 0; ";
  static const std::vector<Tutor> table = {
      {"sigmachart", chart},
      {"defectshare", chart},
      {"defectcount", chart},
      {"range", chart},
      {"constlife", failure},
      {"gausslife", failure},
      {"learnrate", "practice; wait 300; " + wrongAnswers("clear; type 0; ", false) + tutorPages +
                        "end; wait 300; " + demo + certify},
      // The line drawn is named in the Input dialog (after the splash).
      {"threepoint",
       network("node 100 100; wait 60; node 200 100; wait 60; line 100 100 200 100; wait 150; ",
               demo, true),
       false,
       {"# the splash", "Close", "# the line's name", "field:Text1=A", "OK"}},
      {"pathanalysis", network("node 1; wait 60; node 2; wait 60; ", demoButtons, true)},
      {"netdiagram",
       network("node 100 100; wait 60; node 200 100; wait 60; line 100 100 200 100 A; wait 150; ",
               demoButtons, true)},
      {"bomplanner", "practice; wait 300; " + wrongAnswers("", false) + helpPages +
                         "end; wait 300; " + demoButtons + certify},
      {"taskstations", network("link C A; wait 150; ", demoVerbs)},
      {"reliable", "level A; wait 300; " + wrongAnswers("answer 0; ", true) + tutorPages +
                       "end; wait 300; " + demoVerbs + certify},
      {"perfectinfo", "practice; wait 300; " + wrongAnswers("answer 0; ", false) + tutorPages +
                          "end; wait 300; " + demoVerbs + certify},
      // Every answer cell a problem can have filled (the grid takes only its editable ones).
      {"uncertainty", "practice; wait 300; " + everyCell + wrongAnswers("", false) + tutorPages +
                          "end; wait 300; " + demoButtons + certify},
      // The lessons: their menus and the dialogs of a problem, a wrong entry
      // with its box among them.
      // Its dialogs are answered from the answers file within the practice
      // step: the first choice of the model is wrong (seed 7's first problem
      // takes the discount model).
      {"invent",
       "practice; wait 1500; certification; wait 500; quit",
       true,
       {"# the splash", "OK", "# a wrong model", "field:1651=1", "OK"},
       "Select the Appropriate Model:"},
      {"optimize1",
       "practice; wait 400; sense max; wait 150; pick #0; wait 150; varfinished; "
       "wait 150; wrong; wait 200; right; wait 200; quitproblem; wait 200; "
       "certification; wait 400; quit",
       true},
      {"optimize2",
       "practice; wait 400; sense max; wait 150; pick #0; wait 150; varfinished; "
       "wait 150; wrong; wait 200; right; wait 200; quitproblem; wait 200; "
       "certification; wait 400; quit",
       true},
      {"branchdraw",
       "practice; wait 400; problemok; wait 200; " + times(3, "wrong; wait 200; ") +
           "right; wait 200; certification; wait 400; quit",
       true},
      {"branchsolve",
       "practice; wait 400; problemok; wait 200; " + times(3, "answer 0; wait 200; ") +
           "right; wait 200; certification; wait 400; quit",
       true},
  };
  return table;
}

// The kind of response a step asks for. In a tutor's scripts every Submit
// is a wrong answer (timed to its box painted); in a lesson a wrong entry
// in a dialog is one, a right one a Submit.
std::string kindOf(const std::string& step, bool lesson) {
  const std::string verb = step.substr(0, step.find(' '));
  // A box answered from the answers file: the wrong-answer box's own (its
  // left button, Try Again) or another's.
  if (verb == "answered")
    return step == "answered Your answer is incorrect." ||
                   (lesson && step == "answered Incorrect Answer")
               ? "try again"
               : "box answered";
  if (verb == "practice" || verb == "certification" || verb == "level") return "new problem";
  if (verb == "menu" || verb == "demo" || verb == "end" || verb == "tutor" || verb == "closetutor")
    return "menu";
  if ((!lesson && verb == "submit") || (lesson && (verb == "wrong" || verb == "answer")))
    return "wrong box";
  if (lesson && verb == "right") return "submit";
  if (verb == "sense" || verb == "pick" || verb == "varok" || verb == "varfinished" ||
      verb == "problemok" || verb == "quitproblem")
    return "dialog";
  if (verb == "tryagain") return "try again";
  if (step == "click Next Step" || step == "click Prior Step" || verb == "demonext" ||
      verb == "demoprior")
    return "next step";
  if (verb == "nextpage" || verb == "prevpage" || verb == "lecture" || verb == "ztable" ||
      verb == "data" || verb == "help")
    return "page";
  return "";  // typing and the rest: not a response the student waits for
}

struct Times {
  std::vector<double> wall, cpu;
  std::vector<std::string> steps;
  // The step of the longest wall time.
  std::string worstStep() const {
    if (wall.empty()) return {};
    return steps[std::size_t(std::max_element(wall.begin(), wall.end()) - wall.begin())];
  }
};
using Kinds = std::map<std::string, Times>;

// The kinds of step every tutor's script reaches, and every lesson's (a
// lesson has no demonstration and no Tutor window, its menus start problems,
// and its wrong-answer box's answer is its try again; invent's right answers
// are dialogs answered from the file, so its lessons' "submit" is not asked).
const std::vector<std::string>& expectedKinds(bool lesson) {
  static const std::vector<std::string> tutor = {"menu",      "wrong box", "try again",
                                                 "next step", "page",      "new problem"};
  static const std::vector<std::string> lessons = {"new problem", "wrong box", "try again"};
  return lesson ? lessons : tutor;
}

// The steps timed so far, by kind, from the step times file.
Kinds readSteps(const QString& stepTimes, const Tutor& tutor) {
  Kinds kinds;
  std::ifstream in(stepTimes.toStdString());
  bool wrongEntrySeen = false;
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) continue;
    const std::string step = line.substr(tab2 + 1);
    std::string kind = kindOf(step, tutor.lesson);
    // The wrong entry's answer, once a run (a run's steps follow its practice step).
    if (step.rfind("practice", 0) == 0) wrongEntrySeen = false;
    if (!tutor.wrongEntry.empty() && !wrongEntrySeen && step == "answered " + tutor.wrongEntry) {
      kind = "wrong box";
      wrongEntrySeen = true;
    }
    if (kind.empty()) continue;
    kinds[kind].wall.push_back(std::atof(line.c_str()));
    kinds[kind].cpu.push_back(std::atof(line.c_str() + tab1 + 1));
    kinds[kind].steps.push_back(step);
  }
  return kinds;
}

// Whether every kind the program should reach has N samples.
bool enoughSamples(const Kinds& kinds, const Tutor& tutor, std::size_t n) {
  for (const std::string& kind : expectedKinds(tutor.lesson)) {
    const auto at = kinds.find(kind);
    if (at == kinds.end() || at->second.wall.size() < n) return false;
  }
  for (const auto& [kind, t] : kinds)
    if (t.wall.size() < n) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int runs = 1;
  std::size_t samples = 20;
  constexpr int kMostRuns = 40;
  bool verbose = false;
  QStringList wanted;
  QString suite = QString::fromUtf8(BENCH_SUITE);
  QString screen = QStringLiteral("1024x768");
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--suite") && i + 1 < argc) {
      suite = QDir(QString::fromLocal8Bit(argv[++i])).absolutePath();
    } else if (arg == QLatin1String("--screen") && i + 1 < argc) {
      screen = QString::fromLocal8Bit(argv[++i]);
    } else if (arg == QLatin1String("--samples") && i + 1 < argc) {
      samples = std::size_t(std::max(1, QString::fromLocal8Bit(argv[++i]).toInt()));
    } else if (arg == QLatin1String("--verbose")) {
      verbose = true;
    } else if (bool number = false; arg.toInt(&number), number) {
      runs = std::max(1, arg.toInt());
    } else {
      wanted << arg;
    }
  }
  SuiteRuns suiteRuns("respond", suite, screen);
  if (!suiteRuns.ready()) return 2;
  const QString stepTimes = QString::fromStdString((suiteRuns.root() / "steps.txt").string());
  // A tutor's own answers, then none: every box after them takes its default
  // button once the step that brought it has painted it.
  const QString answers = QString::fromStdString((suiteRuns.root() / "no-answers.txt").string());

  std::printf(
      "Step to painted response, at least %d runs a program and %zu samples of each kind of "
      "step (screen %s, %s build); the runtime folder on tmpfs, then on a busy disk (a writer "
      "syncing a file on the same disk in a loop)\n",
      runs, samples, qPrintable(screen), BENCH_BUILD);
  std::printf("%-14s %-12s %5s %9s %9s %9s %9s %5s %9s %9s  %s\n", "program", "step", "n", "median",
              "worst", "cpu med", "cpu worst", "n", "busy med", "busy wrst",
              "goal: median <= 50 ms, worst <= 100 ms");
  bool allMet = true;
  for (const Tutor& tutor : tutorTable()) {
    const QString name = QString::fromLatin1(tutor.name);
    if (!wanted.isEmpty() && !wanted.contains(name)) continue;
    if (!QFile::exists(suiteRuns.program(name))) {
      if (!wanted.isEmpty()) std::printf("%-14s not built\n", tutor.name);
      continue;
    }
    Kinds byKind[2];
    int unfinished = 0, runsMade[2] = {0, 0};
    double syncsPerSecond = 0;
    bool signedIn = true;
    for (const SuiteRuns::Runtime runtime : {SuiteRuns::Runtime::Tmpfs, SuiteRuns::Runtime::Disk}) {
      if (!suiteRuns.runtimeOn(runtime)) return 2;
      const int pass = runtime == SuiteRuns::Runtime::Tmpfs ? 0 : 1;
      // The busy disk: a writer syncing beside the index program and the module.
      std::optional<SyncingWriter> busy;
      QElapsedTimer busyFor;
      if (runtime == SuiteRuns::Runtime::Disk) {
        busy.emplace(suiteRuns.root());
        busyFor.start();
      }
      QProcess index;
      if (!suiteRuns.signIn(index)) {
        std::printf("%-14s the index program did not sign the student in (%s)\n", tutor.name,
                    SuiteRuns::runtimeName(runtime));
        end(index);
        signedIn = false;
        break;
      }
      QProcessEnvironment env = suiteRuns.moduleEnvironment();
      env.insert(QStringLiteral("MARLOWICK_SCRIPT"), QString::fromStdString(tutor.script));
      env.insert(QStringLiteral("MARLOWICK_STEP_TIMES"), stepTimes);
      env.insert(QStringLiteral("MARLOWICK_SEED"), QStringLiteral("7"));
      env.remove(QStringLiteral("MARLOWICK_FIRST_WINDOW"));
      QFile::remove(stepTimes);
      env.insert(QStringLiteral("MARLOWICK_ANSWERS"), answers);
      const QString transcript =
          QString::fromStdString((suiteRuns.root() / "transcript.jsonl").string());
      if (verbose) env.insert(QStringLiteral("MARLOWICK_TRANSCRIPT"), transcript);
      // A run that does not end by itself (its quit refused) ends once its
      // script has had all its time.
      int scriptMs = 15000;
      for (const std::string& step : split(tutor.script))
        scriptMs += 60 + (step.rfind("wait ", 0) == 0 ? std::atoi(step.c_str() + 5) : 0);
      for (int run = 0; run < kMostRuns; ++run) {
        if (run >= runs && enoughSamples(byKind[pass], tutor, samples)) break;
        {
          std::ofstream out(answers.toStdString(), std::ios::trunc);
          for (const std::string& line : tutor.answers) out << line << '\n';
        }
        QFile::remove(answers + QStringLiteral(".pos"));
        QProcess module;
        module.setProcessEnvironment(env);
        module.setWorkingDirectory(suiteRuns.classPath());
        module.setProcessChannelMode(QProcess::MergedChannels);
        module.start(suiteRuns.program(name), {QStringLiteral("DADOR")});
        if (!module.waitForFinished(scriptMs)) {
          ++unfinished;
          end(module);
        }
        if (verbose && run == 0 && runtime == SuiteRuns::Runtime::Tmpfs) {
          std::printf("%s said:\n%s\n", tutor.name, module.readAll().constData());
          QFile shown(transcript);
          if (shown.open(QIODevice::ReadOnly))
            std::printf("%s showed and judged:\n%s\n", tutor.name, shown.readAll().constData());
          QFile steps(stepTimes);
          if (steps.open(QIODevice::ReadOnly))
            std::printf("%s timed (wall ms, cpu ms, step):\n%s\n", tutor.name,
                        steps.readAll().constData());
        }
        if (verbose) QFile::remove(transcript);
        byKind[pass] = readSteps(stepTimes, tutor);
        runsMade[pass] = run + 1;
      }
      end(index);
      if (busy) syncsPerSecond = double(busy->syncs()) * 1000.0 / double(busyFor.elapsed() + 1);
    }
    if (!signedIn) {
      allMet = false;
      continue;
    }
    if (byKind[0].empty()) {
      std::printf("%-14s no step was timed\n", tutor.name);
      allMet = false;
    }
    for (const auto& [kind, t] : byKind[0]) {
      const Times& disk = byKind[1][kind];
      const double med = median(t.wall), most = worst(t.wall);
      const double diskMed = median(disk.wall), diskMost = worst(disk.wall);
      const bool met = med <= 50 && most <= 100 && diskMed <= 50 && diskMost <= 100;
      const bool enough = t.wall.size() >= samples && disk.wall.size() >= samples;
      allMet = allMet && met && enough;
      std::printf("%-14s %-12s %5zu %9.1f %9.1f %9.1f %9.1f %5zu %9.1f %9.1f  %s%s\n", tutor.name,
                  kind.c_str(), t.wall.size(), med, most, median(t.cpu), worst(t.cpu),
                  disk.wall.size(), diskMed, diskMost, met ? "met" : "NOT MET",
                  enough ? "" : " (too few samples)");
      if (!met)
        std::printf("%-14s %-12s the longest: \"%s\" on tmpfs, \"%s\" on the busy disk\n",
                    tutor.name, kind.c_str(), t.worstStep().c_str(), disk.worstStep().c_str());
    }
    for (const std::string& kind : expectedKinds(tutor.lesson))
      if (!byKind[0].count(kind) || !byKind[1].count(kind)) {
        std::printf("%-14s %-12s not reached\n", tutor.name, kind.c_str());
        allMet = false;
      }
    std::printf("%-14s %d runs on tmpfs, %d on the busy disk (%.0f syncs a second beside it)\n",
                tutor.name, runsMade[0], runsMade[1], syncsPerSecond);
    if (unfinished > 0)
      std::printf("%-14s %d runs did not end by themselves\n", tutor.name, unfinished);
    std::fflush(stdout);
  }
  return allMet ? 0 : 1;
}
