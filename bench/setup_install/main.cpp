// bench_setup_install: in each round, into a fresh folder on the same disk,
//   1. `cp -a` of the setup's data folder (the files an install places);
//   2. the suite's setup run silently into a folder of its own (its menu
//      entries, desktop and records redirected into the round's folder),
//      which copies the same files, strips the programs and libraries, syncs
//      each file's data and each folder once and records the installation;
// then the median of each, the median of the rounds' ratios of the install to
// the copy (goal: at most 2; the ratio of one round's two, back to back, is
// what load on the machine changes least), and beside them the copy with a
// `sync` after it, as the install makes its files last.
//   bench_setup_install [ROUNDS] [SCRATCH_FOLDER]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Runs a program to its end; the seconds it took, or -1 when it failed.
double timed(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  p.start(program, arguments);
  if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return -1;
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const QString dist = QStringLiteral(SUITE_DIST);
  QTemporaryDir scratch(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-setup-XXXXXX"
                                 : QDir::tempPath() + "/bench-setup-XXXXXX");
  if (!scratch.isValid() || !QFileInfo(dist + "/setup").isExecutable()) {
    std::fprintf(stderr, "bench_setup_install: no scratch folder or no %s/setup\n",
                 qPrintable(dist));
    return 2;
  }
  std::vector<double> copies, synced, installs, ratios, syncedRatios;
  for (int round = 0; round < rounds; ++round) {
    const QString here = scratch.filePath(QString::number(round));
    QDir().mkpath(here + "/tmp");
    QDir().mkpath(here + "/run");
    QFile::setPermissions(here + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    timed("sync", {});
    const double copy = timed("cp", {"-a", dist + "/data", here + "/copy"});
    const double copySync = copy + timed("sync", {});
    timed("sync", {});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", here + "/tmp");
    env.insert("HOME", here + "/home");
    env.insert("XDG_DATA_HOME", here + "/home/share");
    env.insert("XDG_CONFIG_HOME", here + "/home/config");
    env.insert("XDG_DATA_DIRS", here + "/usr/share");
    env.insert("XDG_CONFIG_DIRS", here + "/etc/xdg");
    env.insert("XDG_DESKTOP_DIR", here + "/home/Desktop");
    env.insert("XDG_RUNTIME_DIR", here + "/run");
    env.insert("MARLOWICK_DRIVE_C", here + "/drive-c");
    const QString target = QDir::toNativeSeparators(here + "/installed").replace('/', '\\');
    const double install =
        timed(dist + "/setup", {"/s", "TARGETDIR=" + target, "RUNAPP=FALSE"}, env);
    if (copy < 0 || install < 0) {
      std::fprintf(stderr, "bench_setup_install: round %d failed (copy %.3f, install %.3f)\n",
                   round, copy, install);
      return 1;
    }
    copies.push_back(copy);
    synced.push_back(copySync);
    installs.push_back(install);
    ratios.push_back(copy > 0 ? install / copy : 0);
    syncedRatios.push_back(copySync > 0 ? install / copySync : 0);
    std::printf("round %d: cp -a %.3f s (with sync %.3f s), silent install %.3f s\n", round + 1,
                copy, copySync, install);
    QDir(here).removeRecursively();
  }
  const double c = median(copies), cs = median(synced), i = median(installs);
  const double ratio = median(ratios);
  std::printf(
      "median: cp -a %.3f s, silent install %.3f s, ratio %.2f (median of the rounds' "
      "ratios; goal: at most 2, %s)\n",
      c, i, ratio, ratio <= 2 ? "met" : "NOT MET");
  std::printf("        cp -a with sync %.3f s, ratio %.2f\n", cs, median(syncedRatios));
  return 0;
}
