#pragma once
// The setup's own installer ("native engine"): it carries out the file,
// folder, INI, environment, registry and shortcut actions of a script itself,
// writes each change to the native log before making it
// (setup/actions/native_log.h), and takes logged changes back, newest first,
// for a rollback or an uninstall.
//
// What it touches is confined: it never writes through a link that stands
// where a file or folder of its own would go, never follows a link while it
// lists a folder, and never deletes a file of the user's that it did not
// place. A file it replaces is first kept as a "move." file of the instance
// folder and put back when the change is taken back; a file the user changed
// after it was placed is kept at removal and reported.
//
// The registry is the layer's registry store (platform/base/registry_store.h);
// an environment variable is a line of an environment.d file of the user's or
// the machine's.
//
// Safe to run on a worker thread: it works through its host's call-backs only.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "setup/actions/native_log.h"

namespace setup {

class DiskSync;
class SetupLog;

// The answers of the engine's two questions.
enum class NativeAnswer { Yes, No, Cancel, YesToAll, NoToAll };

struct NativeHost {
  SetupLog* setupLog = nullptr;
  NativeLog* log = nullptr;  // null: nothing is recorded (NATIVE_LOGGING "FALSE")
  QString bitness = QStringLiteral("Win32");
  QString instanceFolder;  // native; where replaced files are kept ("move.N")
  // The files placed are synced with this once the run's changes are made;
  // null: left to the system.
  DiskSync* written = nullptr;
  QString dataFolder;       // native; where the setup's own files lie
  QStringList nativeFiles;  // the payload's file groups
  // The native file of a registry root (0 classes, 1 user, 2 machine, 3 users,
  // 4 current configuration); empty: no such hive here.
  std::function<QString(int)> hiveFile;
  // The user's data folder, where a file type's MIME package and desktop entry go.
  std::function<QString()> dataHome;
  // The environment.d file of the user's (false) or the machine's (true) variables.
  std::function<QString(bool)> environmentFile;
  // Script variables (the store locks itself).
  std::function<QString(const QString&)> variable;
  std::function<void(const QString&, const QString&, const QString&)> setVariable;
  // Asks the person (text, caption, whether it is the error question); never
  // called in a silent run.
  std::function<NativeAnswer(const QString&, const QString&, bool)> ask;
  bool silent = true;
  // An administrator's run changes the machine's services, tasks and ODBC
  // entries; anyone else's their own.
  bool administrator = false;
  // Adds to the progress with a caption; false: the run is to stop.
  std::function<bool(qint64, const QString&)> progress;
  // Message texts by line (defaults when unset).
  std::function<QString(int)> message;

  // Results of the run.
  bool restartNeeded = false;
  QStringList kept;  // files kept at removal because the user changed them
};

// Carries out one action ("Create Folder", ...) with its record fields; false
// when it was cancelled or told to stop.
bool RunNativeAction(NativeHost& host, const QString& kind, const QStringList& record);

// Takes the elements back, newest first. With stopOnCancel a stop request ends
// it at its next step. True when it reached the oldest element.
bool UndoNativeElements(NativeHost& host, const std::vector<NativeElement>& elements,
                        bool stopOnCancel);

// The actions that the engine carries out itself, and those it refuses (an
// assembly), with the reason.
bool IsNativeAction(const QString& kind);
QString NativeRefusal(const QString& kind);

// Whether a native folder may be emptied recursively: not the root, the home
// folder, the system's folders or one of their parents.
bool MayDeleteRecursively(const QString& nativeFolder);

// Deletes what matches the mask below the folder, into subfolders, deepest
// first, without crossing a link or a mount point; the folders emptied go too.
// Gives the number of entries deleted.
int DeleteFilesRecursive(const QString& nativeFolder, const QString& mask);

}  // namespace setup
