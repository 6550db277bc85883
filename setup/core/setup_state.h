#pragma once
// The run-wide values of one setup run: what the main block finds at start-up,
// the script payload it reads, the variable store, the setup log and message
// texts, and the values the interpreter refreshes before every line.

#include <QString>
#include <QStringList>

#include "setup/core/command_line.h"
#include "setup/core/identity_roots.h"
#include "setup/core/message_table.h"
#include "setup/core/payload.h"
#include "setup/core/setup_log.h"
#include "setup/core/system_info.h"
#include "setup/core/tray_host.h"
#include "setup/core/variable_manager.h"

namespace setup {

struct SetupState {
  // Paths in Windows form; folders end in "\".
  QString exeFile;
  QString exeFolder;
  QString setupName;
  QString tempRoot;
  QString archivePath;
  QString supportFolder;
  QString dataFolder;
  // Where the identity cache and its records live; empty: not kept.
  IdentityRoots identityRoots;

  CommandLine commandLine;
  SystemInfo system = SystemInfo::current();
  ScriptPayload payload;
  SetupLog log;
  MessageTable messages;
  // Case-insensitive names, locked reads: worker threads share it.
  TVariableManager variables{false, true};

  // The desktop's system tray; null where the desktop has none.
  TrayHost* tray = nullptr;

  // Refreshed from SILENT, TITLE and ZORBLOGO before every script line; a
  // run without windows stays silent.
  bool silent = false;
  bool windowless = false;
  QString title;
  bool brandingOff = false;

  // Set while a worker thread that the interpreter started runs.
  bool workerRunning = false;

  int exitCode = 0;
  // The interpreter refused to run a second instance.
  bool endByTermination = false;

  QString wizardTitle() const { return messages.wizardTitle(title, brandingOff); }
};

}  // namespace setup
