#pragma once
// Carrying out the changes that a setup script collected: the file groups of
// its "Install Files" lines are copied from the setup's data folder into their
// target folders and its shortcuts are written, every change is kept in an
// installation record in the installation folder, and a removal takes back
// exactly what that record lists.
//
// This system has no installer service, no registry and no shell links: the
// copies are made here, a shortcut is a desktop entry with its menu files and
// icons (setup/actions/desktop_entry.h), and registry values are written to
// the setup log as not written. The programs and libraries placed are
// stripped as they are copied (setup/actions/elf_strip.h), and everything
// written is synced to the disk before the record that says it is installed.
//
// Every file that is placed or removed must lie inside the installation
// folder: a name with ".." or a link that leads out of the folder is refused.
// A file of the user's in the way is replaced only as the user agrees, and is
// kept aside in the folder until the removal puts it back.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "setup/core/payload.h"

namespace setup {

class DiskSync;
class SetupLog;

struct PendingFileGroup {
  QString header;        // the command header of the "Install Files" line
  QString targetFolder;  // Windows form, ending in "\"
};

struct PendingShortcut {
  QString name;
  QString folder;  // Windows form
  QString target;  // Windows form ("X.exe" is the executable X)
  QString arguments;
  QString workingFolder;  // Windows form
  QString description;
  QString icon;  // Windows form; empty: the program's own PROGRAM.png beside it
};

struct PendingChanges {
  std::vector<PendingFileGroup> fileGroups;
  std::vector<PendingShortcut> shortcuts;
};

struct ChangeOutcome {
  bool ok = false;
  bool stopped = false;  // a stop request ended it (and took back what it placed)
  QString error;         // why it failed; empty on success
};

// The files of one group of the native file list: (path relative to the data
// folder, target subfolder) pairs. Empty when the header opens no group.
// Why a file could not be written in the folder, from the failed write's
// errno, as a sentence for the box and the log ("The disk is full.");
// empty for 0.
QString WriteFailureCause(int error, const QString& nativeFolder);

std::vector<std::pair<QString, QString>> FileGroup(const QStringList& nativeFiles,
                                                   const QString& header);

// Whether the native path lies inside the native folder root once every link
// of its existing part is resolved (and it has no ".." segment).
bool StaysInside(const QString& nativeRoot, const QString& nativePath);

// Why a native folder cannot take an installation of bytesNeeded bytes from
// the native data folder: a file in its place, a folder the user may not
// write, a folder inside the setup's own files, or too little room on its
// disk. Empty when it can.
QString InstallFolderProblem(const QString& nativeFolder, const QString& nativeDataFolder,
                             qint64 bytesNeeded);

// The text of a desktop entry that starts the native program in its folder
// (no menu category, no icon).
QString DesktopEntry(const PendingShortcut& shortcut, const QString& nativeTarget,
                     const QString& nativeFolder);

// The name of the installation record in the installation folder.
QString RecordName(const ScriptPayload& payload);

// Told before each file or shortcut is made: its name, how many were made,
// how many in all (and once at the end with an empty name).
using InstallProgress = std::function<void(const QString&, int, int)>;

// Asked before each file and between the pieces of a file (so also a sign
// that the work goes on): true stops the installation.
using InstallStop = std::function<bool()>;

// Asked before a file that this setup did not install is replaced (its
// native path): true replaces it, keeping it aside so that the removal puts
// it back; false leaves it. Unset: replaced and kept.
using ReplaceOwnFile = std::function<bool(const QString&)>;

// Copies the pending file groups and writes the shortcuts, recording each
// change in the installation record of the installation folder (Windows
// form). What it placed and the record are on the disk when it returns, or,
// with recordSync, are left to that to sync with what follows (each file's
// data and each folder once). A failure or a stop takes back what this run
// placed. Safe to run on a worker thread:
// it touches nothing but the file system, the log (which locks itself), its
// callbacks and recordSync.
ChangeOutcome ApplyInstall(const PendingChanges& changes, const ScriptPayload& payload,
                           const QString& dataFolder, const QString& installFolder, SetupLog& log,
                           const InstallProgress& progress = {}, const InstallStop& stop = {},
                           const ReplaceOwnFile& replaceOwn = {}, DiskSync* recordSync = nullptr);

// Removes what the installation record of the folder lists, then the record
// and the folders that became empty.
ChangeOutcome ApplyUninstall(const ScriptPayload& payload, const QString& installFolder,
                             SetupLog& log);

}  // namespace setup
