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

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "platform/gui/window_registry.h"

namespace {

constexpr int kWindows = 20;
constexpr double kGoal = 1.5;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Writes 256 KB and syncs it, over and over, until stopped.
class SyncingWriter {
 public:
  explicit SyncingWriter(const QString& folder)
      : path_(QFile::encodeName(folder + QStringLiteral("/writer.dat")).toStdString()) {
    thread_ = std::thread([this] {
      const std::vector<char> block(256 * 1024, 'w');
      const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (fd < 0) return;
      for (off_t at = 0; !stop_; at = (at + off_t(block.size())) % (64 << 20)) {
        if (::pwrite(fd, block.data(), block.size(), at) < 0) break;
        ::fdatasync(fd);
      }
      ::close(fd);
    });
  }
  ~SyncingWriter() {
    stop_ = true;
    thread_.join();
    ::unlink(path_.c_str());
  }

 private:
  std::string path_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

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
        SyncingWriter writer(diskFolder);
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
