#pragma once
// The window script of the layer's outside programs (the help viewer, the
// calculator), which other programs start: they take their steps from
// MARLOWICK_OUTSIDE_SCRIPT, never from the MARLOWICK_SCRIPT they inherit from
// the program that started them (that script is the starter's). Besides the
// layer's verbs, `quit` closes the program's window.
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "platform/gui/script.h"

namespace outside {

// The script of this run over `window`, started when there is one (null when
// there is none); it lives as long as the returned object.
inline std::unique_ptr<platform::gui::Script> startOutsideScript(QWidget& window) {
  const char* text = std::getenv("MARLOWICK_OUTSIDE_SCRIPT");
  if (text == nullptr || *text == '\0') return nullptr;
  auto script = std::make_unique<platform::gui::Script>();
  script->mainWindow = [&window] { return &window; };
  script->add("quit", [&window](const platform::gui::ScriptStep&) { window.close(); });
  script->start(platform::gui::parseScript(text));
  return script;
}

}  // namespace outside
