// The drawing-tool help shown offscreen at every standard screen class: no
// line of any page runs out of the window, and the type stays the design's
// wherever the given lines fit in it.
#include "tutors/reliable/ui/help_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/forms/app.h"
#include "platform/gui/layout_check.h"
#include "shell/frame/state.h"
#include "tutors/reliable/tests/screen_classes.h"

namespace reliable::ui {
namespace {

TEST(DrawingHelp, EveryPageFitsItsWindowAtEveryScreenClass) {
  platform::gui::setLayoutRecording(true);
  // At 10.24 points on the 120-dpi screen the stand-in face sets page 1 and 2
  // wider than the 788 pixels of the window.
  ForEachScreenClass([](const std::string& where) {
    const bool designType = where != "800x600@12";
    HelpWindow w;
    w.Show();
    const float design = 9.75f * shell::state().FontFactor;
    for (int page = 1; page <= 3; ++page) {
      w.HelpPage = static_cast<std::int16_t>(page);
      w.ShowHelpPage();
      forms::DoEvents();
      for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
        EXPECT_NE(f.kind, "cut") << where << " page " << page << ": " << f.window << " " << f.what;
      if (designType) {
        EXPECT_FLOAT_EQ(w.FontSize(), design) << where << " page " << page;
      } else if (page < 3) {
        EXPECT_LT(w.FontSize(), design) << where << " page " << page;
      }
    }
    w.Unload();
  });
  platform::gui::setLayoutRecording(false);
}

}  // namespace
}  // namespace reliable::ui
