// The drawing-tool help on every screen class: each page's texts stay
// inside the window, whose width the long given lines nearly fill.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/layout_check.h"
#include "shell/scaling.h"
#include "shell/state.h"
#include "tutors/reliability/ui/help_window.h"

namespace reliable::ui {
namespace {

std::string cutTexts() {
  std::string found;
  for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
    if (f.kind == "cut" && f.window.rfind("Help", 0) == 0) found += f.what + "; ";
  return found;
}

TEST(HelpWindow, EveryPageStaysInsideTheWindowOnEveryScreen) {
  platform::gui::setLayoutRecording(true);
  struct Screen {
    int width, height, twips;
  };
  for (const Screen& screen : {Screen{640, 480, 15}, Screen{800, 600, 15}, Screen{800, 600, 12},
                               Screen{1024, 768, 15}, Screen{1024, 768, 12}}) {
    forms::testing::ScreenAt at(screen.width, screen.height, screen.twips);
    shell::resetState();
    {
      // The factors as the program's main window takes them when it loads.
      forms::Form probe("probe");
      std::int16_t flag = 1;
      probe.Load();
      shell::ScaleForm(probe, flag);
      probe.Unload();
    }
    HelpWindow help;
    help.Show();
    for (int page = 1; page <= 3; ++page) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + "@" +
                   std::to_string(screen.twips) + " page " + std::to_string(page));
      if (page > 1) help.Command1.click();
      forms::DoEvents();
      EXPECT_EQ(help.HelpPage, page);
      EXPECT_EQ(cutTexts(), "");
    }
    help.Unload();
  }
  shell::resetState();
  platform::gui::setLayoutRecording(false);
}

}  // namespace
}  // namespace reliable::ui
