// bench_setup_install: in each round, into a fresh folder on the same disk,
//   1. `cp -a` of the setup's data folder (the files an install places);
//   2. the suite's setup run silently into a folder of its own (its menu
//      entries, desktop and records redirected into the round's folder),
//      which copies the same files, strips the programs and libraries, syncs
//      each file's data and each folder once and records the installation;
// and each round's ratio of the install to `cp -a` followed by `sync -f` of
// the copy (its own file system only, as the install makes only its own
// files last). The figure is the median of the rounds' ratios (goal: at most
// 1.0), beside the median of the ratios to the bare copy; the rounds pair up
// the two under the same load of the machine. With TIMES above 1 the setup is
// first built again from a media folder that holds each of the suite's files
// TIMES times (NAME-2.EXT and so on beside NAME.EXT, each a copy of its own,
// so that the file groups' patterns take them; the programs' group names its
// files and keeps one of each).
//   bench_setup_install [ROUNDS] [SCRATCH_FOLDER] [TIMES]
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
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

// The setup built again into dist from a media folder with each of the
// suite's files `times` times; false when it cannot be built.
bool buildManifoldSetup(const QString& dist, int times) {
  const QString media = dist + "/media";
  QDir().mkpath(media);
  QDirIterator files(QStringLiteral(SUITE_FOLDER), QDir::Files | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString file = files.next();
    const QString relative = QDir(QStringLiteral(SUITE_FOLDER)).relativeFilePath(file);
    const QFileInfo info(media + '/' + relative);
    QDir().mkpath(info.absolutePath());
    const QString stem = info.absolutePath() + '/' + info.baseName();
    const QString suffix =
        info.completeSuffix().isEmpty() ? QString() : '.' + info.completeSuffix();
    for (int k = 1; k <= times; ++k) {
      const QString to =
          k == 1 ? info.filePath() : QStringLiteral("%1-%2%3").arg(stem).arg(k).arg(suffix);
      // The first is the suite's file itself (linked); the others are copies
      // of their own, as the files of a larger suite would be: `cp -a` keeps
      // files linked to each other linked, and would copy each only once.
      const bool linked = k == 1 && ::link(QFile::encodeName(file).constData(),
                                           QFile::encodeName(to).constData()) == 0;
      if (!linked && !QFile::copy(file, to)) return false;
    }
  }
  QStringList arguments{"--program", SETUPWIZARD_PROGRAM, "--source", SUITE_SCRIPT,
                        "--out",     dist + "/setup",     "--media",  media};
  for (const QString& page : QDir(QStringLiteral(SUITE_PAGES)).entryList({"*.dfm", "*.kelf"}))
    arguments << "--support" << page + '=' + QStringLiteral(SUITE_PAGES) + '/' + page;
  return timed(SETUPPAYLOAD_TOOL, arguments) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int times = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  QString dist = QStringLiteral(SUITE_DIST);
  QTemporaryDir scratch(argc > 2 ? QString::fromLocal8Bit(argv[2]) + "/bench-setup-XXXXXX"
                                 : QDir::tempPath() + "/bench-setup-XXXXXX");
  if (times > 1 && scratch.isValid()) {
    dist = scratch.filePath("dist");
    if (!buildManifoldSetup(dist, times)) {
      std::fprintf(stderr,
                   "bench_setup_install: the setup with %d times the files cannot be built\n",
                   times);
      return 2;
    }
    std::printf("the setup of %d times the files: %lld files in its data folder\n", times,
                static_cast<long long>([&] {
                  qint64 n = 0;
                  for (QDirIterator it(dist + "/data", QDir::Files, QDirIterator::Subdirectories);
                       it.hasNext(); it.next())
                    ++n;
                  return n;
                }()));
  }
  if (!scratch.isValid() || !QFileInfo(dist + "/setup").isExecutable()) {
    std::fprintf(stderr, "bench_setup_install: no scratch folder or no %s/setup\n",
                 qPrintable(dist));
    return 2;
  }
  std::vector<double> toCopy, toSynced;
  for (int round = 0; round < rounds; ++round) {
    const QString here = scratch.filePath(QString::number(round));
    QDir().mkpath(here + "/tmp");
    QDir().mkpath(here + "/run");
    QFile::setPermissions(here + "/run",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Each run starts from a file system with nothing of the round's unwritten.
    timed("sync", {"-f", here});
    const double copy = timed("cp", {"-a", dist + "/data", here + "/copy"});
    const double copySync = copy + timed("sync", {"-f", here + "/copy"});
    timed("sync", {"-f", here});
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
    toCopy.push_back(install / copy);
    toSynced.push_back(install / copySync);
    std::printf(
        "round %d: cp -a %.3f s, with sync -f %.3f s, silent install %.3f s: ratio %.2f (%.2f "
        "to cp -a)\n",
        round + 1, copy, copySync, install, toSynced.back(), toCopy.back());
    QDir(here).removeRecursively();
  }
  std::printf(
      "median of the rounds' ratios: %.2f to cp -a + sync -f (goal: at most 1.0), %.2f "
      "to cp -a\n",
      median(toSynced), median(toCopy));
  return 0;
}
