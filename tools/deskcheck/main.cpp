// deskcheck: the desktop check. A program is started from the index program
// for a new student, as a student starts it, on an X server of the run's own
// with a window manager (openbox), and worked with real mouse and key input
// (the window script's x-verbs, platform/gui/real_input.h); after every step
// the layer checks what must hold (platform/gui/desk_check.h), and after the
// run this tool checks the records and the processes.
//
//   deskcheck PROGRAM --walk FILE --out DIR [--screen WxH] [--display :N]
//             [--known FILE] (--monkey SEED STEPS | --case FILE NAME)
//
// The walk (the program's layout walk) gives the module button that starts
// the program. --monkey walks it with STEPS seeded random inputs; --case runs
// the case NAME of FILE (see cases.txt). Fails (exit code 1) on any finding;
// without Xvfb, openbox, xdotool or wmctrl it is skipped (exit code 77).
// --known names the findings being mended (known.txt: one a line,
// "PROGRAM | KIND | WHAT | who mends it", WHAT a wildcard pattern); they are
// printed, not failed. With --display the run uses that X display (one a person watches, with its
// own window manager) in place of a server of its own; with no X server
// there, or a run that wrote no records, it fails: a check that ran nothing
// must not pass.
#include <fnmatch.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/deskcheck/cases.h"
#include "tools/deskcheck/desktop.h"
#include "tools/deskcheck/signin_steps.h"
#include "tools/layoutcheck/walk.h"
#include "tools/programkit/process_group.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace {

namespace fs = std::filesystem;
namespace kit = launcher::kit;

struct Options {
  std::string program, screen = "1024x768";
  fs::path walk, out, casesFile;
  std::string caseName;
  std::string seed;
  int steps = 0;
  fs::path knownFile;  // findings being mended (known.txt)
  // A display of the caller's (with its window manager) in place of the run's own.
  std::string display;
};

int usage() {
  std::fprintf(stderr,
               "usage: deskcheck PROGRAM --walk FILE --out DIR [--screen WxH] "
               "(--monkey SEED STEPS | --case FILE NAME)\n");
  return 2;
}

// The processes of the run still alive after it ended: every process that
// listed a window in the run's window table.
std::vector<int> leftRunning(const fs::path& runtimeDir) {
  std::vector<int> pids;
  for (const std::string& line : kit::readLines(runtimeDir / "windows.tbl")) {
    const int pid = std::atoi(line.c_str());
    if (pid > 0 && kit::processRuns(pid) && std::find(pids.begin(), pids.end(), pid) == pids.end())
      pids.push_back(pid);
  }
  return pids;
}

bool isKnown(const std::vector<std::string>& known, const std::string& finding);

// Strikes come only from judged wrong answers, one a wrong answer. Each
// break is a finding of the kind "strikes", so a line of the known findings
// can stand for one being mended (a double judgement already known).
void checkStrikes(const kit::Records& records, std::vector<std::string>& failures,
                  const std::string& program, const std::vector<std::string>& known) {
  std::map<qint64, int> strikes;  // by process
  for (const QJsonObject& o : records.of("judged")) {
    if (o.value("mode").toString() != "certification") continue;
    const qint64 pid = o.value("pid").toInteger();
    const int now = o.value("strikes").toInt();
    const int before = strikes.count(pid) ? strikes[pid] : 0;
    const bool wrong = o.value("verdict").toString() == "wrong";
    // A new problem set starts again from none.
    if (now > before + (wrong ? 1 : 0) && now != 0) {
      const std::string what =
          "strikes " + std::to_string(before) + " -> " + std::to_string(now) + " on a " +
          o.value("verdict").toString().toStdString() +
          " answer: " + QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
      if (isKnown(known, program + "\t\t\tstrikes\t" + what))
        std::printf("known: %s\n", what.c_str());
      else
        failures.push_back(what);
    }
    strikes[pid] = now;
  }
}

// The findings being mended: lines "PROGRAM | KIND | WHAT-PATTERN | who mends it",
// the pattern in the shell's wildcards.
std::vector<std::string> knownFindings(const fs::path& file) {
  std::vector<std::string> out;
  if (file.empty()) return out;
  for (const std::string& raw : kit::readLines(file)) {
    const std::string line = layoutcheck::trimmed(raw);
    if (!line.empty() && line[0] != '#') out.push_back(line);
  }
  return out;
}

bool isKnown(const std::vector<std::string>& known, const std::string& finding) {
  // program, step number, step, kind, what
  std::vector<std::string> f;
  std::string part;
  std::istringstream in(finding);
  while (std::getline(in, part, '\t')) f.push_back(part);
  if (f.size() < 5) return false;
  for (const std::string& k : known) {
    std::vector<std::string> p;
    std::istringstream kin(k);
    while (std::getline(kin, part, '|')) p.push_back(layoutcheck::trimmed(part));
    if (p.size() < 4 || p[3].empty()) continue;
    if (p[0] == f[0] && p[1] == f[3] && ::fnmatch(p[2].c_str(), f[4].c_str(), 0) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Options o;
  if (argc < 2) return usage();
  o.program = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--walk")
      o.walk = next();
    else if (a == "--out")
      o.out = next();
    else if (a == "--screen")
      o.screen = next();
    else if (a == "--display")
      o.display = next();
    else if (a == "--known")
      o.knownFile = next();
    else if (a == "--monkey") {
      o.seed = next();
      o.steps = std::atoi(next().c_str());
    } else if (a == "--case") {
      o.casesFile = next();
      o.caseName = next();
    } else
      return usage();
  }
  if (o.walk.empty() || o.out.empty() || (o.seed.empty() && o.caseName.empty())) return usage();
  std::string missing;
  if (!deskcheck::Desktop::available(&missing)) {
    std::printf("SKIPPED: %s is not installed (apt-get install xvfb openbox xdotool wmctrl)\n",
                missing.c_str());
    return 77;
  }
  const layoutcheck::Walk walk = layoutcheck::readWalk(o.walk, o.program);
  deskcheck::Case c;
  if (!o.caseName.empty()) {
    std::string error;
    const auto cases = deskcheck::readCases(o.casesFile, error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s", error.c_str());
      return 2;
    }
    auto it = std::find_if(cases.begin(), cases.end(),
                           [&](const deskcheck::Case& k) { return k.name == o.caseName; });
    if (it == cases.end()) {
      std::fprintf(stderr, "no case %s in %s\n", o.caseName.c_str(), o.casesFile.c_str());
      return 2;
    }
    c = *it;
  } else {
    c.name = "monkey-" + o.seed;
    // The walk ends its session (a wrong-answer box left, End, then the
    // question's Yes) and quits. Where the walk left a window up under which
    // End and Quit are greyed (a Tutor window the program keeps beside its
    // work), the student quits by the main window's close box, which asks
    // the same question as Quit.
    c.steps = {"practice",     "monkey " + o.seed + " " + std::to_string(o.steps),
               "endrealinput", "tryagain",
               "end",          "quit",
               "wait 500",     "xclose"};
    // Every box of the walk waits for the monkey's real input; "Cancel" is
    // the line that ends them (endrealinput takes it), then the ending's
    // answers: End's question, then the quit question (after Quit or the close box).
    c.answers.assign(static_cast<std::size_t>(o.steps) * 4, "Real input");
    c.answers.insert(c.answers.end(), {"Cancel", "Yes", "OK", "OK"});
  }
  int width = 1024, height = 768;
  std::sscanf(o.screen.c_str(), "%dx%d", &width, &height);
  std::unique_ptr<deskcheck::Desktop> own;
  if (o.display.empty()) {
    own = std::make_unique<deskcheck::Desktop>(width, height);
    if (!own->ok()) {
      std::fprintf(stderr, "no desktop: %s\n", own->error().c_str());
      return 1;
    }
    o.display = own->display();
  } else if (!deskcheck::Desktop::answers(o.display)) {
    // A run with no display would start nothing and find nothing.
    std::printf("FAILED: no X server answers on display %s: nothing was run\n", o.display.c_str());
    return 1;
  }

  kit::InstalledSuite suite;
  const bool pressCase = !c.press.empty();
  if (pressCase)
    kit::install(suite, {o.program}, true);
  else
    kit::installTutor(suite, o.program, false);
  for (const auto& entry : fs::directory_iterator(kit::buildSuiteFolder())) {
    const fs::path there = suite.programFolder / entry.path().filename();
    const bool exec = (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    if (entry.is_regular_file() && !exec && !fs::exists(there))
      fs::create_symlink(entry.path(), there);
  }
  fs::create_directories(o.out);
  const fs::path findings = o.out / (o.program + "-" + c.name + ".tsv");
  fs::remove(findings);
  std::vector<std::string> answers = kit::newStudentSignIn();
  if (pressCase) answers.pop_back();  // the test module shows no splash
  if (!c.signIn.empty()) {
    // The identity box waits for the case's own input, and the boxes that
    // input brings up take the case's sign-in answers.
    answers.erase(answers.begin(), answers.begin() + 5);
    answers.insert(answers.begin(), c.signInAnswers.begin(), c.signInAnswers.end());
    answers.insert(answers.begin(), {"# identity", "Real input"});
  }
  answers.insert(answers.end(), c.answers.begin(), c.answers.end());
  kit::writeAnswers(suite.answers, answers);
  std::string script;
  for (const std::string& s : c.steps) script += (script.empty() ? "" : "; ") + s;
  std::string press;
  for (const std::string& s : c.press) press += (press.empty() ? "" : "; ") + s;
  if (!pressCase) press = "module " + std::to_string(walk.module) + "; idle; quit";
  const QStringList extra{
      "QT_QPA_PLATFORM=xcb",
      "DISPLAY=" + QString::fromStdString(o.display),
      "MARLOWICK_SCREEN=" + QString::fromStdString(o.screen) + "@15",
      "MARLOWICK_SEED=" + QString::fromStdString(walk.seed),
      "MARLOWICK_DESKCHECK=" + QString::fromStdString(findings.string()),
      "MARLOWICK_SCRIPT_PAUSE=" + QString::number(c.pause),
      "MARLOWICK_DRIVE_A=" + QString::fromStdString((suite.root / "a").string()),
      "MARLOWICK_DRIVE_C=" + QString::fromStdString((suite.root / "c").string()),
      "MARLOWICK_SCRIPT=" + QString::fromStdString(script),
      "MARLOWICK_PRESS=" + QString::fromStdString(press),
      "MARLOWICK_TESTMODULE_STAY_MS=3000",
  };
  std::printf("%s %s on %s at %s: %s\n", o.program.c_str(), c.name.c_str(), o.display.c_str(),
              o.screen.c_str(), (pressCase ? press : script).c_str());
  std::fflush(stdout);

  // A second copy started beside the first, with no answers of its own.
  QProcess second;
  if (c.secondCopyAfterMs > 0) {
    const fs::path none = suite.root / "second-answers.txt";
    kit::writeAnswers(none, {});
    QProcessEnvironment env = kit::processEnvironment(suite, extra);
    env.insert("MARLOWICK_ANSWERS", QString::fromStdString(none.string()));
    env.remove("MARLOWICK_SCRIPT");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(QString::fromStdString(suite.classFolder.string()));
  }
  QElapsedTimer clock;
  clock.start();
  QProcess index;
  index.setProcessEnvironment(kit::processEnvironment(suite, extra));
  index.setWorkingDirectory(QString::fromStdString(suite.classFolder.string()));
  index.setProcessChannelMode(QProcess::ForwardedChannels);
  // The index program and everything it starts, ended with the run however it ends.
  kit::ProcessGroup run(index, QString::fromStdString(suite.launcher().string()), {});
  std::vector<std::string> failures = deskcheck::runSignInSteps(o.display, c.signIn);
  bool secondEnded = true;
  int secondCode = 0;
  std::optional<kit::ProcessGroup> secondRun;
  if (c.secondCopyAfterMs > 0) {
    index.waitForFinished(c.secondCopyAfterMs);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    secondRun.emplace(second, QString::fromStdString((suite.programFolder / o.program).string()),
                      QStringList{"DADOR"});
    secondEnded = second.waitForFinished(c.secondCopyLimitMs);
    secondCode = second.exitCode();
    if (!secondEnded) {
      failures.push_back("the refused second copy did not end within " +
                         std::to_string(c.secondCopyLimitMs) + " ms");
      secondRun->end();
    } else if (secondCode != 1) {
      failures.push_back("the second copy ended with " + std::to_string(secondCode) +
                         ", not refused");
    }
  }
  const int limit = c.limitMs > 0 ? c.limitMs : 90000 + o.steps * 1500;
  if (!index.waitForFinished(std::max(1000, limit - static_cast<int>(clock.elapsed())))) {
    std::string ended;
    for (const std::string& p : run.end()) ended += (ended.empty() ? " (ended " : ", ") + p;
    failures.push_back("the run did not end within " + std::to_string(limit) +
                       " ms after its last step (quitted)" + (ended.empty() ? "" : ended + ")"));
  }
  // Every process of the run ends when its program is quitted: what it
  // started gets a moment to close, and what any program of the run listed
  // in its window table must have gone too.
  for (const std::string& p : run.end(500))
    failures.push_back(p + " still ran after the run ended");
  for (int pid : leftRunning(suite.runtimeDir)) {
    failures.push_back("process " + std::to_string(pid) + " still runs after the run ended");
    ::kill(pid, SIGKILL);
  }
  const std::vector<std::string> known = knownFindings(o.knownFile);
  for (const std::string& line : kit::readLines(findings)) {
    if (line.empty()) continue;
    if (isKnown(known, line))
      std::printf("known: %s\n", line.c_str());
    else
      failures.push_back("finding: " + line);
  }
  const kit::Records records = kit::readRecords(suite.transcript);
  checkStrikes(records, failures, o.program, known);
  int modulesRun = 0;
  for (const std::string& line : kit::readLines(suite.moduleOut))
    if (line.rfind("accepted=", 0) == 0) ++modulesRun;
  for (const std::string& f : deskcheck::checkExpectations(c, records, modulesRun))
    failures.push_back(f);
  // A run that wrote nothing checked nothing: the program never started.
  if (records.all.empty())
    failures.push_back("the run wrote no records: nothing ran (the index program ended with " +
                       std::to_string(index.exitCode()) + ")");
  std::error_code ignored;
  fs::copy_file(suite.transcript, fs::path(findings).replace_extension(".transcript"),
                fs::copy_options::overwrite_existing, ignored);
  std::printf("%s %s: %d records, %lld ms\n", o.program.c_str(), c.name.c_str(),
              static_cast<int>(records.all.size()), static_cast<long long>(clock.elapsed()));
  if (failures.empty()) {
    std::printf("PASSED\n");
    return 0;
  }
  for (const std::string& f : failures) std::printf("FAILED: %s\n", f.c_str());
  for (const std::string& line : kit::readLines(suite.moduleOut))
    std::printf("test module: %s\n", line.c_str());
  if (!o.seed.empty())
    std::printf("replay: deskcheck %s --walk %s --out %s --screen %s --monkey %s %d\n",
                o.program.c_str(), o.walk.c_str(), o.out.c_str(), o.screen.c_str(), o.seed.c_str(),
                o.steps);
  return 1;
}
