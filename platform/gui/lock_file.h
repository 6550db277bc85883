#pragma once
// A short-lived exclusive lock on a lock file beside a shared file of the layer
// (the answer file's position, the window table), on the base layer's share
// locks: held while the holder reads and rewrites, released on close or crash.

#include <QFile>
#include <QString>
#include <chrono>

#include "platform/base/sharedfile.h"

namespace platform::gui {

class LockFileGuard {
 public:
  explicit LockFileGuard(const QString& path,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    RetryPolicy policy;
    policy.limit = limit;
    policy.pause = std::chrono::milliseconds(2);
    OpenOptions options;
    options.access = ShareAccess::Write;
    options.create = true;
    file_ = openSharedWithRetry(QFile::encodeName(path).toStdString(), options, policy).file;
  }
  bool locked() const { return file_.isOpen(); }

 private:
  SharedFile file_;
};

}  // namespace platform::gui
