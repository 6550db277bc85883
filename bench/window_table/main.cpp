// How long showing windows takes while another program syncs to the disk: 20
// windows shown one after another (each listed in the suite-wide window
// table, as every program's windows are), with a writer beside them that
// writes and syncs a file on the disk in a loop, and without it. The table
// is kept once in a folder on tmpfs (/dev/shm, where a student's runtime
// folder is) and once in a folder on the disk:
//   window_table_bench [ROUNDS] [--disk FOLDER]
// Prints, per folder, the median time of the 20 shows without and with the
// writer, and the median of the per-round ratios against the goal (the
// writer costs the windows nothing: a ratio within 1.5).

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/common/suite_runs.h"
#include "bench/common/syncing_writer.h"
#include "platform/gui/window_registry.h"

namespace {

constexpr int kWindows = 20;
constexpr double kGoal = 1.5;
using bench::median;

// Shows the windows one by one, each until its row is in the table; the time
// in milliseconds.
double showWindows() {
  std::vector<std::unique_ptr<QWidget>> windows;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < kWindows; ++i) {
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QStringLiteral("Window %1").arg(i));
    w->resize(200, 120);
    w->show();
    QCoreApplication::processEvents();  // the table is written on the loop's next turn
    windows.push_back(std::move(w));
  }
  const double ms = double(clock.nsecsElapsed()) / 1e6;
  windows.clear();
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rounds = 9;
  QString disk = QString::fromUtf8(BENCH_DISK_FOLDER);
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--disk") && i + 1 < argc)
      disk = QString::fromLocal8Bit(argv[++i]);
    else if (arg.toInt() > 0)
      rounds = arg.toInt();
  }
  const QString diskFolder = disk + QStringLiteral("/window-table-%1").arg(::getpid());
  const QString shmFolder = QStringLiteral("/dev/shm/marlowick-bench-%1").arg(::getpid());
  platform::gui::enableAutoRegistration();
  std::printf(
      "%d windows shown, %d rounds (%s build); writer: 256 KB and a sync, in a loop, in %s\n",
      kWindows, rounds, BENCH_BUILD, qPrintable(diskFolder));
  std::printf("%-8s %12s %12s %8s  %s\n", "table", "without ms", "with ms", "ratio",
              "goal: ratio <= 1.5");
  bool met = true;
  QDir().mkpath(diskFolder);
  for (const auto& [name, folder] :
       {std::pair{"tmpfs", shmFolder}, std::pair{"disk", diskFolder}}) {
    QDir().mkpath(folder);
    qputenv("MARLOWICK_RUNTIME_DIR", QFile::encodeName(folder));
    showWindows();  // the first shows pay for fonts and the table's folder
    std::vector<double> without, with, ratios;
    for (int round = 0; round < rounds; ++round) {
      without.push_back(showWindows());
      {
        bench::SyncingWriter writer(diskFolder.toStdString());
        with.push_back(showWindows());
      }
      ratios.push_back(with.back() / std::max(without.back(), 0.001));
    }
    const double ratio = median(ratios);
    met = met && ratio <= kGoal;
    std::printf("%-8s %12.1f %12.1f %8.2f  %s\n", name, median(without), median(with), ratio,
                ratio <= kGoal ? "met" : "NOT MET");
    std::fflush(stdout);
    QDir(folder).removeRecursively();
  }
  QDir(diskFolder).removeRecursively();
  return met ? 0 : 1;
}
