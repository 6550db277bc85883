// The window module's entry (setup/actions/gui_module.h): its windows and its
// pictures.
#include "setup/actions/gui_module.h"
#include "setup/actions/icon_pictures.h"
#include "setup/script/run_windows.h"
#include "setup/ui/run_windows.h"
#include "setup/ui/window_closing.h"

// C linkage keeps the name unmangled and default visibility exports it, so it can be looked up by
// name in the built library.
extern "C" __attribute__((visibility("default"))) const setup::GuiModule*
MarlowickSetupGuiModule() {
  // Static, so the returned pointer stays valid after the call.
  static const setup::GuiModule module{&setup::ReadsAsPicture, &setup::IconPngs,
                                       &setup::ui::StartRunWindows, &setup::ui::CloseFirstWindow};
  return &module;
}
