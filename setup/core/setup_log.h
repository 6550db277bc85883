#pragma once
// The setup log: one text file named on the command line ("/l="), written as
// UTF-16LE lines ended by CR LF. The first line of a run truncates the file;
// the file stays open while the path stays the same, and every line is
// written through at once, so it is in the file also when the run is killed.
// A path that cannot be written loses the line silently. Writers of any
// thread are serialised by one lock.

#include <QFile>
#include <QString>
#include <QStringList>
#include <mutex>

namespace setup {

class SetupLog {
 public:
  // The log file in Windows form (through the path service); empty: no log.
  void setPath(const QString& windowsPath);
  QString path() const;
  void append(const QString& text);
  // Texts that never reach the file in the clear (values of password
  // variables): each occurrence in a line is written as "********".
  void addSecret(const QString& secret);

 private:
  mutable std::mutex lock_;
  QString path_;
  bool started_ = false;
  QFile file_;  // open on openedFor_, appended to
  QString openedFor_;
  QStringList secrets_;
};

}  // namespace setup
