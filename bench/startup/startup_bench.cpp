// Measures process start to the first shown window for a plain Qt program
// and for a layer program, each showing one empty form, in one run:
//   startup_bench [RUNS]      (default 15 runs of each, alternating)
// Prints the median and fastest wall time and the median processor time of
// each, and the layer's overhead.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
  double wallMs = -1;  // start to the "shown" line
  double cpuMs = -1;   // the program's processor time by then
};

Sample timeToFirstWindow(const QString& program, const QProcessEnvironment& env) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  process.start(program, {});
  if (!process.waitForStarted(10000)) return {};
  QByteArray out;
  while (!out.contains('\n')) {
    if (!process.waitForReadyRead(20000)) break;
    out += process.readAllStandardOutput();
  }
  Sample sample;
  sample.wallMs = double(clock.nsecsElapsed()) / 1e6;
  process.waitForFinished(10000);
  const QList<QByteArray> words = out.trimmed().split(' ');
  if (words.value(0) != "shown") return {};
  sample.cpuMs = words.value(1).toDouble() / 1000;
  return sample;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const QString dir = QCoreApplication::applicationDirPath();
  const QString plain = QDir(dir).filePath(QStringLiteral("bench_plain_form"));
  const QString layer = QDir(dir).filePath(QStringLiteral("bench_layer_form"));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) &&
      !env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  env.insert(QStringLiteral("MARLOWICK_RUNTIME_DIR"),
             QDir::temp().filePath(QStringLiteral("marlowick-bench-startup")));

  // One start of each first, not counted: file caches warm up.
  timeToFirstWindow(plain, env);
  timeToFirstWindow(layer, env);
  std::vector<double> plainWall, layerWall, plainCpu, layerCpu;
  for (int i = 0; i < runs; ++i) {
    const Sample p = timeToFirstWindow(plain, env);
    const Sample l = timeToFirstWindow(layer, env);
    if (p.wallMs < 0 || l.wallMs < 0) {
      std::fprintf(stderr, "a benchmark program did not show its window\n");
      return 1;
    }
    plainWall.push_back(p.wallMs);
    layerWall.push_back(l.wallMs);
    plainCpu.push_back(p.cpuMs);
    layerCpu.push_back(l.cpuMs);
  }
  const auto fastest = [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  };
  const auto overhead = [](double layerValue, double plainValue) {
    return (layerValue - plainValue) / plainValue * 100;
  };
  std::printf("Start to first shown window, %d runs each (platform %s; %s build):\n", runs,
              qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))),
              BENCH_BUILD);
  std::printf("                  wall median   wall fastest   processor median\n");
  std::printf("  plain Qt form   %8.1f ms    %8.1f ms     %8.1f ms\n", median(plainWall),
              fastest(plainWall), median(plainCpu));
  std::printf("  layer form      %8.1f ms    %8.1f ms     %8.1f ms\n", median(layerWall),
              fastest(layerWall), median(layerCpu));
  std::printf("  layer overhead  %+7.1f %%     %+7.1f %%      %+7.1f %%   (goal: under 30 %%)\n",
              overhead(median(layerWall), median(plainWall)),
              overhead(fastest(layerWall), fastest(plainWall)),
              overhead(median(layerCpu), median(plainCpu)));
  std::printf(
      "  (wall time includes loading the libraries; processor time is the programs' own and\n"
      "   hardly depends on other load on the machine)\n");
  return 0;
}
