#pragma once
// The native log: every change the setup's own engine makes, one element a
// change, in four files that always grow together (the elements, their data,
// their progress weights and the script platform of each). An element is
// written before its change is made, so a setup killed at any moment leaves a
// log from which the next run can take every change back. The four files
// reach the disk with the rest of what the run wrote, before the run records
// the installation (setup/actions/file_sync.h), not with every element. The
// undo reads the elements newest first (setup/actions/native_engine.h). The format is
// described in docs/formats.md.

#include <QString>
#include <QStringList>
#include <vector>

namespace setup {

// A string list's comma text: an item holding a blank, a comma or a quote (or
// empty) is put in double quotes with its inner quotes doubled.
QString CommaText(const QStringList& items);
QStringList ParseCommaText(const QString& text);

struct NativeElement {
  QString action;  // the undo action ("Delete File", ...)
  QStringList data;
  qint64 weight = 0;
  QString bitness;  // "Win32", "x64" or "ia64"
};

// The undo action and the weight of a recorded change ("Create File" is undone
// by "Delete File", ...); an empty action for a change that is never recorded.
QString UndoActionOf(const QString& recordedAction);
// The change an undo action takes back ("Delete File" takes back "Create File").
QString RecordedActionOf(const QString& undoAction);
qint64 WeightOf(const QString& recordedAction, const QStringList& data);

class NativeLog {
 public:
  // The log whose files are nativePrefix + ".native.elements.log" and so on.
  explicit NativeLog(QString nativePrefix = {});
  const QString& prefix() const { return prefix_; }
  // The four file names.
  QStringList files() const;
  // Whether all four files are there.
  bool present() const;

  // Appends one element (the recorded change's undo action, its data, weight and
  // platform) to the four files, creating them and their folder when missing.
  // False with the reason when it cannot be written, so the change is not made.
  bool record(const QString& recordedAction, const QStringList& data, const QString& bitness,
              QString* error = nullptr);
  // Takes back the element recorded last (its change failed for good).
  void takeBackLast();

  struct Read {
    enum Kind { Missing, Whole, Damaged } kind = Missing;
    std::vector<NativeElement> elements;
    QString error;  // why a damaged log was refused
  };
  // Reads the elements, oldest first. An element that a killed run left half
  // written (its change was never made) is dropped and the files are cut back
  // to the whole elements. A log that is not one (files of different lengths
  // beyond that, a weight that is no number, an unknown platform) is refused:
  // each of its files is kept as NAME.damaged and nothing of it is used.
  Read read() const;
  // Deletes the four files.
  void remove() const;

 private:
  QString prefix_;
};

}  // namespace setup
