// layoutwalk: runs a program's layout walk once per screen class and fails
// when a window it opens shows a text cut by its control, texts or controls
// over one another, a window outside its parent or the screen, a box over
// the student's data, or a form left at its design size.
//
//   layoutwalk PROGRAM --walks DIR --out DIR [--walk FILE]
//              [--screens 800x600@15,...] [--shard I/N] [--shots DIR] [--platform xcb]
//              [--xvfb] [--limit SECONDS]
//
// The walk is FILE (walk.h), the program's own, kept in its folder's tests;
// without --walk, DIR/PROGRAM.walk. Findings meant by the design are
// listed in DIR/intended.txt, those still being mended in DIR/known.txt;
// every finding of a run is written to OUT/PROGRAM.txt, marked. --shard I/N
// runs only the I-th of every N screen classes (the I-th, the I+N-th, ...),
// so that one program's classes can run side by side as N runs of their own;
// its findings go to OUT/PROGRAM.I.txt. With
// --shots, each state the walk checks is also pictured into DIR/PROGRAM/
// (for people to look through; nothing compares them). With --xvfb, each
// screen class runs on an X server of its own of that size (Xvfb, on a free
// display number), as a student's real display; without Xvfb the run is
// skipped (exit code 77) with a line that says so. The X runs have a window
// manager (openbox) on their server, as a student's desktop has: title bars,
// the room they take, and the minimize button of every window. Each run of
// the program has a time limit (--limit, 120 s); on it, and whenever the run
// ends, every process the run started is ended, the module the index
// program started among them, and a run that left one running is a fault.
#include <fnmatch.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/layoutcheck/walk.h"
#include "tools/layoutcheck/x_server.h"
#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace {

using namespace layoutcheck;
namespace kit = launcher::kit;

// The five standard screen classes and three that must be snapped (a wide
// laptop's, and today's larger screens).
const std::vector<std::string> kScreens = {"640x480@15",   "800x600@15",  "1024x768@15",
                                           "800x600@12",   "1024x768@12", "1366x768@15",
                                           "1920x1080@15", "2560x1440@12"};

struct Options {
  std::string program;
  fs::path walks, walk, out, shots;
  std::vector<std::string> screens = kScreens;
  int shard = 1, shards = 1;  // --shard I/N: the I-th of every N classes
  std::string platform;       // the Qt platform of the runs (offscreen unless given)
  bool xvfb = false;          // each run on an X server of its own
  int limitMs = 120000;       // the time limit of each run of the program
};

std::vector<std::string> commaList(const std::string& s) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at <= s.size()) {
    const auto comma = s.find(',', at);
    const std::string part =
        s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (!part.empty()) out.push_back(part);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--walks")
      o.walks = value();
    else if (a == "--walk")
      o.walk = value();
    else if (a == "--out")
      o.out = value();
    else if (a == "--shots")
      o.shots = value();
    else if (a == "--screens")
      o.screens = commaList(value());
    else if (a == "--shard") {
      if (std::sscanf(value().c_str(), "%d/%d", &o.shard, &o.shards) != 2 || o.shards < 1 ||
          o.shard < 1 || o.shard > o.shards)
        return false;
    } else if (a == "--platform")
      o.platform = value();
    else if (a == "--xvfb")
      o.xvfb = true;
    else if (a == "--limit") {
      double seconds = 0;
      if (std::sscanf(value().c_str(), "%lf", &seconds) != 1 || seconds <= 0) return false;
      o.limitMs = static_cast<int>(seconds * 1000);
    } else if (o.program.empty())
      o.program = a;
    else
      return false;
  }
  std::vector<std::string> mine;
  for (std::size_t i = o.shard - 1; i < o.screens.size(); i += o.shards)
    mine.push_back(o.screens[i]);
  o.screens = mine;
  return !o.program.empty() && !o.walks.empty() && !o.out.empty() && !o.screens.empty();
}

std::string fileSafe(const std::string& s) {
  std::string out;
  for (char c : s) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-') ? c : '_';
  return out;
}

struct RunOutcome {
  bool ran = false;
  std::string ended;  // how a run that did not end normally ended
  std::string output;
  Report report;
};

RunOutcome runAt(const Walk& walk, const std::string& screen, const Options& o) {
  std::unique_ptr<XServer> x;
  if (o.xvfb) {
    int width = 0, height = 0;
    if (std::sscanf(screen.c_str(), "%dx%d", &width, &height) != 2) {
      RunOutcome failed;
      failed.ended = "no screen size in \"" + screen + "\"";
      return failed;
    }
    x = std::make_unique<XServer>(width, height);
    if (!x->ok()) {
      RunOutcome failed;
      failed.ended = x->error();
      return failed;
    }
  }
  kit::InstalledSuite suite;
  kit::install(suite, {}, true);
  // Every data file of the program folder (grid files, help texts), not only pictures.
  for (const auto& entry : fs::directory_iterator(kit::buildSuiteFolder())) {
    const fs::path there = suite.programFolder / entry.path().filename();
    const auto perms = entry.status().permissions();
    const bool program = (perms & fs::perms::owner_exec) != fs::perms::none;
    if (entry.is_regular_file() && !program && !fs::exists(there))
      fs::create_symlink(entry.path(), there);
  }
  // The layer's help viewer, which a program's Help starts from its folder
  // (the viewer's own walk copies it there as its program).
  if (const fs::path viewer = kit::buildSuiteFolder() / "helpviewer";
      walk.program != "helpviewer" && fs::exists(viewer) &&
      !fs::exists(suite.programFolder / "helpviewer"))
    fs::create_symlink(viewer, suite.programFolder / "helpviewer");
  // The setup wizard runs as the build made it, beside its data folder; the
  // suite it installs, its menu entries and records stay in the run's folder.
  const bool setup = walk.program == "setupwizard";
  fs::path program = walk.program == "launcher" ? suite.launcher()
                     : setup                    ? fs::path(LAYOUTWALK_SETUP)
                                                : suite.programFolder / runName(walk);
  if (walk.shortTest)
    kit::addShortStarter(suite, walk.program, walk.shortLesson);
  else if (walk.program != "launcher" && !setup)
    fs::copy_file(kit::buildSuiteFolder() / walk.program, program);
  std::vector<std::string> answers = walk.answers;
  QStringList args;
  // "{programs}" in an argument is the run's program folder (a help file there).
  for (const std::string& a : walk.args)
    args << QString::fromStdString(a).replace(QStringLiteral("{programs}"),
                                              QString::fromStdString(suite.programFolder.string()));
  QStringList extra;
  if (walk.program == "launcher") {
    // The index program's steps run once a new student has signed in.
    answers = kit::newStudentSignIn();
    answers.pop_back();  // no module, no splash
    answers.insert(answers.end(), walk.answers.begin(), walk.answers.end());
  }
  if (walk.module >= 0) {
    // Started by the index program for a new student, which it quits when the module has ended.
    answers = kit::newStudentSignIn();
    answers.insert(answers.end(), walk.answers.begin(), walk.answers.end());
    answers.insert(answers.end(), {"# quit the index", "OK"});
    extra << QString("MARLOWICK_PRESS=module %1; idle; quit").arg(walk.module);
    program = suite.launcher();
    args.clear();
  }
  kit::writeAnswers(suite.answers, answers);
  const fs::path report = o.out / (walk.name + "-" + fileSafe(screen) + ".tsv");
  fs::remove(report);
  extra << QStringList{
      "MARLOWICK_SCREEN=" + QString::fromStdString(screen),
      "MARLOWICK_SEED=" + QString::fromStdString(walk.seed),
      "MARLOWICK_LAYOUT=" + QString::fromStdString(report.string()),
      "MARLOWICK_DRIVE_A=" + QString::fromStdString((suite.root / "a").string()),
      "MARLOWICK_DRIVE_C=" + QString::fromStdString((suite.root / "c").string()),
  };
  if (setup) {
    const QString root = QString::fromStdString(suite.root.string());
    fs::create_directories(suite.root / "tmp");
    fs::create_directories(suite.root / "run");
    fs::permissions(suite.root / "run", fs::perms::owner_all);
    extra << "TMPDIR=" + root + "/tmp"
          << "HOME=" + root + "/home"
          << "XDG_DATA_HOME=" + root + "/home/.local/share"
          << "XDG_CONFIG_HOME=" + root + "/home/.config"
          << "XDG_DATA_DIRS=" + root + "/usr/share"
          << "XDG_CONFIG_DIRS=" + root + "/etc/xdg"
          << "XDG_DESKTOP_DIR=" + root + "/home/Desktop"
          << "XDG_RUNTIME_DIR=" + root + "/run";
  }
  if (!walk.pause.empty()) extra << "MARLOWICK_SCRIPT_PAUSE=" + QString::fromStdString(walk.pause);
  // The index program takes its steps from its own variable, and so do the
  // layer's outside programs, which must not take their starter's.
  const bool outsideProgram = walk.program == "helpviewer" || walk.program == "calculator";
  extra << (walk.program == "launcher" ? "MARLOWICK_PRESS="
            : outsideProgram           ? "MARLOWICK_OUTSIDE_SCRIPT="
                                       : "MARLOWICK_SCRIPT=") +
               QString::fromStdString(scriptOf(walk));
  // On a real display (to look at a walk there): "--platform xcb" with DISPLAY set.
  if (!o.platform.empty()) extra << "QT_QPA_PLATFORM=" + QString::fromStdString(o.platform);
  if (x)
    extra << "QT_QPA_PLATFORM=xcb"
          << "DISPLAY=" + QString::fromStdString(x->display());
  if (!o.shots.empty()) {
    const fs::path folder = o.shots / walk.name / fileSafe(screen);
    fs::create_directories(folder);
    extra << "MARLOWICK_LAYOUT_SHOTS=" + QString::fromStdString(folder.string());
  }
  kit::RunResult r = kit::run(suite, program, args, extra, o.limitMs);
  // Each later run goes on with the answers where the one before stopped.
  for (int again = 1; again < walk.runs && kit::describeEnd(r, o.limitMs).empty(); ++again) {
    const std::string before = r.output;
    r = kit::run(suite, program, args, extra, o.limitMs);
    r.output = before + r.output;
  }
  // What the run showed and judged, kept beside its report for a person to read.
  std::error_code ignored;
  fs::copy_file(suite.transcript, fs::path(report).replace_extension(".transcript"),
                fs::copy_options::overwrite_existing, ignored);
  // And what it wrote on its outputs (the script's warnings among them).
  if (std::ofstream log(fs::path(report).replace_extension(".log")); log) log << r.output;
  RunOutcome outcome;
  outcome.ended = kit::describeEnd(r, o.limitMs);
  outcome.ran = outcome.ended.empty();
  outcome.output = r.output;
  // A program in its short test mode runs as its copy "<program>-short".
  outcome.report =
      readReport(report, walk.shortTest ? walk.program + "-short" : runName(walk), screen);
  for (Finding& f : outcome.report.findings) f.program = walk.program;
  return outcome;
}

// Whether every standard class that the line's screen pattern takes was
// among those run.
bool allClassesRun(const Pattern& p, const std::vector<std::string>& run) {
  for (const std::string& screen : kScreens)
    if (::fnmatch(p.fields[1].c_str(), screen.c_str(), 0) == 0 &&
        std::find(run.begin(), run.end(), screen) == run.end())
      return false;
  return true;
}

const Pattern* firstMatch(const std::vector<Pattern>& list, const Finding& f) {
  for (const Pattern& p : list)
    if (matches(p, f)) return &p;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: layoutwalk PROGRAM --walks DIR --out DIR [--walk FILE] [--screens A,B]\n"
                 "                  [--shard I/N] [--shots DIR] [--platform NAME] [--xvfb]\n"
                 "                  [--limit SECONDS]\n");
    return 2;
  }
  if (o.xvfb && !XServer::available()) {
    std::printf("SKIPPED: Xvfb is not installed, so %s's walk cannot run on an X server\n",
                o.program.c_str());
    return 77;
  }
  if (o.xvfb && !XServer::managerAvailable()) {
    std::printf(
        "SKIPPED: openbox is not installed, so %s's walk cannot run under a window "
        "manager\n",
        o.program.c_str());
    return 77;
  }
  fs::create_directories(o.out);
  Walk walk;
  try {
    walk = readWalk(o.walk.empty() ? o.walks / (o.program + ".walk") : o.walk, o.program);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  std::string listError;
  const std::vector<Pattern> intended = readPatterns(o.walks / "intended.txt", listError);
  const std::vector<Pattern> known = readPatterns(o.walks / "known.txt", listError);
  if (!listError.empty()) {
    std::fprintf(stderr, "%s", listError.c_str());
    return 2;
  }

  const std::string allName =
      o.shards == 1 ? o.program + ".txt" : o.program + "." + std::to_string(o.shard) + ".txt";
  std::ofstream all(o.out / allName);
  int faults = 0;
  std::set<int> knownUsed, intendedUsed;
  for (const std::string& screen : o.screens) {
    const RunOutcome run = runAt(walk, screen, o);
    std::set<std::string> reached;
    int windows = 0;
    for (const auto& [state, count] : run.report.checked) {
      reached.insert(state);
      windows += count;
    }
    int meant = 0, mending = 0, unexpected = 0;
    for (const Finding& f : run.report.findings) {
      const Pattern* why = firstMatch(intended, f);
      const char* mark = "FAULT";
      if (why != nullptr) {
        mark = "intended";
        intendedUsed.insert(why->line);
        ++meant;
      } else if ((why = firstMatch(known, f)) != nullptr) {
        mark = "known";
        knownUsed.insert(why->line);
        ++mending;
      } else {
        ++unexpected;
        std::printf("FAULT %s\n", f.line().c_str());
      }
      all << mark << " | " << f.line() << (why ? " | " + why->reason : std::string()) << "\n";
    }
    for (const std::string& state : walk.states)
      if (!reached.count(state)) {
        ++unexpected;
        std::printf("FAULT %s | %s | %s | the walk never reached this state\n", o.program.c_str(),
                    screen.c_str(), state.c_str());
        all << "FAULT | " << o.program << " | " << screen << " | " << state << " | not reached\n";
      }
    if (!run.ran) {
      ++unexpected;
      std::printf("FAULT %s | %s | the run did not end normally: %s\n%s\n", o.program.c_str(),
                  screen.c_str(), run.ended.c_str(), run.output.c_str());
    }
    faults += unexpected;
    std::printf(
        "%s at %s: %zu states checked, %d windows looked at; %zu findings (%d intended, "
        "%d being mended, %d faults)\n",
        o.program.c_str(), screen.c_str(), run.report.checked.size(), windows,
        run.report.findings.size(), meant, mending, unexpected);
  }
  // A line is reported only when every class it names was run here: a line
  // may be meant for a class left out (or run by another shard).
  for (const Pattern& p : known)
    if ((p.fields[0] == o.program || p.fields[0] == "*") && !knownUsed.count(p.line) &&
        allClassesRun(p, o.screens))
      std::printf("note: known.txt line %d matches nothing any more: %s | %s | %s\n", p.line,
                  p.fields[0].c_str(), p.fields[2].c_str(), p.fields[4].c_str());
  for (const Pattern& p : intended)
    if (p.fields[0] == o.program && !intendedUsed.count(p.line) && allClassesRun(p, o.screens))
      std::printf("note: intended.txt line %d matches nothing any more: %s | %s | %s\n", p.line,
                  p.fields[0].c_str(), p.fields[2].c_str(), p.fields[4].c_str());
  std::printf("all findings: %s\n", (o.out / allName).c_str());
  // Pictures are for people: a run that takes them fails nothing.
  if (!o.shots.empty()) return 0;
  return faults == 0 ? 0 : 1;
}
