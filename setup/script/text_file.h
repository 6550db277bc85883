#pragma once
// Text files of the script commands: UTF-8 with an optional byte order mark,
// read line by line across commands ("Read from Text File" keeps one file
// open), written back whole with a mark and CR LF line ends.

#include <QString>
#include <QStringList>

namespace setup::script {

namespace TextLines {
// The lines of a file; none when it is missing or cannot be read.
QStringList load(const QString& nativePath);
// The lines of a text (CR LF, LF or CR ends).
QStringList split(const QString& text);
// Writes the lines (made writable first); false when it cannot.
bool save(const QString& nativePath, const QStringList& lines);
}  // namespace TextLines

class OpenTextFile {
 public:
  // Opens the file (its lines read at once); false when it cannot be read.
  bool open(const QString& windowsPath, const QString& nativePath);
  void close();
  // The Windows path the file was opened under; empty when none is open.
  const QString& path() const { return path_; }
  bool atEnd() const { return next_ >= lines_.size(); }
  QString nextLine();
  QStringList rest();

 private:
  QString path_;
  QStringList lines_;
  qsizetype next_ = 0;
};

// The random state and arithmetic of "Mathematics": signed 64-bit operands,
// a 32-bit linear congruential generator seeded by codes 13 and 14.
class MathState {
 public:
  // The result text of an operation; empty on any error (no number, division
  // by zero, an empty text for code 11, a code outside 0 to 15).
  QString compute(qint64 code, const QString& a, const QString& b);

 private:
  qint32 multiplier_ = 0;
  qint32 increment_ = 0;
  qint32 current_ = 0;
};

}  // namespace setup::script
