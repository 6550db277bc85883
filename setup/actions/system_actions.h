#pragma once
// The native actions that reach the system's managers: "Install Service" and
// "Control Service" (systemd units, setup/actions/service_units.h), "Install
// ODBC Driver" and "Create ODBC DSN" (unixODBC's files,
// setup/actions/odbc_entries.h); and the undo of every system change a setup
// records, these and the immediate ones (tasks, accounts, groups, shares).
// Each change is recorded before it is made, so that a rollback or removal
// takes it back; an administrator's setup changes the machine's, anyone
// else's their own.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "setup/actions/native_log.h"

namespace setup {

// What the engine lends a system action.
struct SystemSteps {
  std::function<void(const QString&)> log;
  // Records a change before it is made; false: it is not to be made.
  std::function<bool(const QString&, const QStringList&)> record;
  std::function<void()> takeBack;  // the last record: its change failed
  // Runs a step in the engine's failure loop (the person, or NATIVE_ERROR,
  // says whether it is tried again); false when it finally failed.
  std::function<bool(const std::function<bool(QString&)>&, const QString&)> step;
  std::function<bool()> cancelled;  // the person cancelled the run in the loop
  bool administrator = false;
};

// A file of the action's group: where it was to go, the pair's second line,
// and whether it was placed.
struct PlacedFile {
  QString target;  // native
  QString second;
  bool placed = false;
};

// The actions with their record fields, after the group's files were placed.
bool RunSystemAction(SystemSteps& steps, const QString& kind, const QStringList& record,
                     const std::vector<PlacedFile>& files);
bool IsSystemAction(const QString& kind);

// The service names of a dependency text: "$NULL$" stands for "~", items are
// cut at "[~]", an item with "+" is a load order group (left out here).
QStringList ServiceDependencies(const QString& text, QStringList* groups = nullptr);

// Takes back a recorded system change; false when the element is none.
bool UndoSystemChange(SystemSteps& steps, const NativeElement& element);

}  // namespace setup
