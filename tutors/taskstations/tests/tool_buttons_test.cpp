// The tool buttons of the Work Area and of its Help window show their tools'
// pictures: a student picks a tool by what its button shows.

#include <gtest/gtest.h>

#include "platform/forms/app.h"
#include "tutors/taskstations/ui/windows.h"

namespace taskstations::ui {
namespace {

TEST(ToolButtons, EveryToolButtonShowsItsPicture) {
  WorkArea work;
  work.Load();
  for (int i : {0, 2, 3, 4}) EXPECT_FALSE(work.imgtool[i].PictureUp().isNull()) << "imgtool " << i;
  HelpWindow help;
  help.Load();
  for (int i : {0, 1, 3, 4, 5}) EXPECT_FALSE(help.tool1[i].PictureUp().isNull()) << "tool1 " << i;
  help.Unload();
  work.Unload();
  forms::DoEvents();
}

}  // namespace
}  // namespace taskstations::ui
