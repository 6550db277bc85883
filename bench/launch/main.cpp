// bench_launch: in one run,
//   1. from a module button's click in the index program to the module's first
//      shown window, beside starting the same program directly;
//   2. the index program's CPU time while it waits ten seconds for a module
//      (goal: under 1 % of one core).
// The index program runs offscreen from a private program folder, signs a
// student in from an answer file and presses its buttons from MARLOWICK_PRESS;
// the module is the test module, which notes when its window is shown.
//   bench_launch [ROUNDS]
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/programkit/suite_kit.h"

using namespace launcher::kit;

namespace {

long long nowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::vector<long long> valuesOf(const fs::path& file, const std::string& key) {
  std::vector<long long> values;
  for (const std::string& line : readLines(file))
    if (line.rfind(key + "=", 0) == 0) values.push_back(std::stoll(line.substr(key.size() + 1)));
  return values;
}

std::vector<long long> pressTimes(const fs::path& file) {
  std::vector<long long> values;
  for (const std::string& line : readLines(file)) {
    std::istringstream in(line);
    std::string word;
    int button = 0;
    long long ns = 0;
    if (in >> word >> button >> ns) values.push_back(ns);
  }
  return values;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// utime + stime of a process, in seconds.
double cpuOf(long long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int k = 3; fields >> field; ++k) {
    if (k == 14) utime = std::stoll(field);
    if (k == 15) {
      stime = std::stoll(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

std::vector<std::string> signIn() {
  return {"field:3001=Bench", "field:3002=Student", "field:3003=B-1", "OK"};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  // 1. Click to first window, through the index program.
  InstalledSuite suite;
  install(suite, {"sigmachart"}, false);
  std::vector<std::string> answers = signIn();
  answers.push_back("OK");  // the quit question
  writeAnswers(suite.answers, answers);
  const fs::path presses = suite.root / "presses.txt";
  std::string script;
  for (int r = 0; r < rounds; ++r) script += "module 11; idle; ";
  script += "quit";
  const RunResult launched =
      run(suite, suite.launcher(), {},
          {"MARLOWICK_PRESS=" + QString::fromStdString(script),
           "MARLOWICK_PRESS_TIMES=" + QString::fromStdString(presses.string())},
          300000);
  const std::vector<long long> clicks = pressTimes(presses);
  const std::vector<long long> shownThroughIndex = valuesOf(suite.moduleOut, "shown_ns");
  std::vector<double> viaIndex;
  for (std::size_t k = 0; k < std::min(clicks.size(), shownThroughIndex.size()); ++k)
    viaIndex.push_back((shownThroughIndex[k] - clicks[k]) / 1e6);

  // The same program started directly.
  std::vector<double> direct;
  for (int r = 0; r < rounds; ++r) {
    fs::remove(suite.moduleOut);
    QProcess module;
    module.setProcessEnvironment(processEnvironment(suite, {}));
    module.setWorkingDirectory(QString::fromStdString(suite.classFolder.string()));
    const long long started = nowNs();
    module.start(QString::fromStdString((suite.programFolder / "sigmachart").string()), {"DADOR"});
    module.waitForFinished(60000);
    const auto shown = valuesOf(suite.moduleOut, "shown_ns");
    if (!shown.empty()) direct.push_back((shown.front() - started) / 1e6);
  }

  std::printf("Module start, click to first shown window (%d rounds, median):\n", rounds);
  std::printf(
      "  through the index program: %8.1f ms  (%zu measured%s)\n", median(viaIndex),
      viaIndex.size(),
      launched.finished && launched.exitCode == 0 ? "" : "; the index program did not end cleanly");
  std::printf("  started directly:          %8.1f ms  (%zu measured)\n", median(direct),
              direct.size());
  if (!viaIndex.empty() && !direct.empty())
    std::printf("  the index program adds:    %8.1f ms\n", median(viaIndex) - median(direct));

  // 2. CPU time of the index program while it waits ten seconds for a module.
  InstalledSuite waiting;
  install(waiting, {"sigmachart"}, false);
  writeAnswers(waiting.answers, answers);
  QProcess index;
  index.setProcessEnvironment(processEnvironment(
      waiting, {"MARLOWICK_PRESS=module 11; idle; quit", "MARLOWICK_TESTMODULE_STAY_MS=10000"}));
  index.setWorkingDirectory(QString::fromStdString(waiting.classFolder.string()));
  index.setProcessChannelMode(QProcess::MergedChannels);
  index.start(QString::fromStdString(waiting.launcher().string()), {});
  index.waitForStarted(10000);
  const long long pid = index.processId();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  auto seen = [&](const char* key) { return !valuesOf(waiting.moduleOut, key).empty(); };
  while (!seen("shown_ns") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const double cpuBefore = cpuOf(pid);
  const long long wallBefore = nowNs();
  while (readKeyValues(waiting.moduleOut).count("ended") == 0 &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const double cpuAfter = cpuOf(pid);
  const double wall = (nowNs() - wallBefore) / 1e9;
  index.waitForFinished(60000);
  const double used = cpuAfter - cpuBefore;
  std::printf(
      "Index program while a module runs %.1f s: %.3f s of CPU = %.2f %% of one core (goal: under "
      "1 %%)\n",
      wall, used, wall > 0 ? 100.0 * used / wall : 0.0);
  return 0;
}
