// Measures process start to the first shown window for a plain Qt program
// and for a layer program, each showing one empty form, in one run:
//   startup_bench [RUNS]      (default 15 runs of each, alternating)
// Prints the median and the fastest start of each and the layer's overhead.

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

// Milliseconds from starting the program to its "shown" line, or -1.
double timeToFirstWindow(const QString& program, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(10000)) return -1;
    QByteArray out;
    while (!out.contains("shown\n")) {
        if (!process.waitForReadyRead(20000)) break;
        out += process.readAllStandardOutput();
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    process.waitForFinished(10000);
    return out.contains("shown\n") ? ms : -1;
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
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY")) &&
        !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.insert(QStringLiteral("MARLOWICK_RUNTIME_DIR"), QDir::temp().filePath(QStringLiteral("marlowick-bench-startup")));

    // One start of each first, not counted: file caches warm up.
    timeToFirstWindow(plain, env);
    timeToFirstWindow(layer, env);
    std::vector<double> plainTimes, layerTimes;
    for (int i = 0; i < runs; ++i) {
        const double p = timeToFirstWindow(plain, env);
        const double l = timeToFirstWindow(layer, env);
        if (p < 0 || l < 0) {
            std::fprintf(stderr, "a benchmark program did not show its window\n");
            return 1;
        }
        plainTimes.push_back(p);
        layerTimes.push_back(l);
    }
    const double pm = median(plainTimes), lm = median(layerTimes);
    std::printf("Start to first shown window, %d runs each (platform %s; %s build):\n", runs,
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"))), BENCH_BUILD);
    std::printf("  plain Qt form   median %7.1f ms   fastest %7.1f ms\n", pm,
                *std::min_element(plainTimes.begin(), plainTimes.end()));
    std::printf("  layer form      median %7.1f ms   fastest %7.1f ms\n", lm,
                *std::min_element(layerTimes.begin(), layerTimes.end()));
    const double overhead = (lm - pm) / pm * 100;
    std::printf("  layer overhead  %+.1f %% (goal: under 30 %%)\n", overhead);
    return 0;
}
