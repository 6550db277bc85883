#pragma once
// What one run of the interpreter keeps of the native engine: the changes
// queued for "Apply Changes" and how the run of them stands
// (native_commands.cpp).

#include <QString>
#include <QStringList>
#include <vector>

namespace setup::script {

struct NativeRunState {
  struct Queued {
    QString name;
    int line = 0;
    QStringList record;
    QString platform;
  };
  std::vector<Queued> queue;  // never emptied: each delayed run replays it all
  qint64 queuedWeight = 0;
  bool logReady = false;   // this run's changes are marked as under way
  int runStart = -1;       // the log's length before this run's first change
  bool committed = false;  // "Apply Changes" finished the installation
  int result = 1;
  QString error;
  bool restart = false;
  QStringList kept;         // files a removal kept because the user changed them
  bool rolledBack = false;  // this run's native changes were taken back
};

}  // namespace setup::script
