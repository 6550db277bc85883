#pragma once
// The windows of one setup run: the start-up windows, the error box, and what
// the interpreter shows and asks while the script runs (pages, boxes and
// dialogs, the hidden host form, the tray icon). They live in the setup's
// window module (setup/actions/gui_module.h), which also starts the
// application with windows; a run without them (a silent run) shows nothing.

#include <QString>

namespace setup {
struct SetupState;
struct SystemInfo;
}  // namespace setup

namespace setup::script {

class Interpreter;

class RunWindows {
 public:
  virtual ~RunWindows() = default;

  // The screen's size and logical dots per inch.
  virtual void measureScreen(SystemInfo& system) = 0;

  // The splash and init windows of start-up.
  virtual void openStartup(const SetupState& s) = 0;
  // The init window takes the support folder's logo once it is unpacked.
  virtual void reloadLogo(const SetupState& s) = 0;
  virtual void startProgress(int pages) = 0;
  virtual void step() = 0;
  virtual void closeStartup() = 0;

  // An error box with the wizard title.
  virtual void showError(const SetupState& s, const QString& text) = 0;

  // Gives the interpreter the run's pages, boxes and dialogs, the host form
  // and the tray; they stay until detach.
  virtual void attach(SetupState& s, Interpreter& interpreter) = 0;
  // After the script: the page on screen and the tray icon go.
  virtual void detach(SetupState& s, Interpreter& interpreter) = 0;
};

}  // namespace setup::script
