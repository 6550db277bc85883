// The tool buttons of the Work Area and of its Help window show their tools'
// pictures: a student picks a tool by what its button shows.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "tutors/network/taskstations/ui/windows.h"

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

// The tool bar's hint button: a lit bulb while it can be clicked, a grey one
// while no session runs.
TEST(ToolButtons, TheHintButtonShowsALitOrAGreyBulb) {
  MainWindow main;
  main.Load();
  DrawHintBulb(main.Picture1, true);
  DrawHintBulb(main.Picture2, false);
  auto yellow = [](const forms::PictureBox& box) {
    const QImage image = box.Image().image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y) == QColor(255, 255, 0);
    return count;
  };
  EXPECT_GT(yellow(main.Picture1), 20);
  EXPECT_EQ(yellow(main.Picture2), 0);
  main.Unload();
  forms::DoEvents();
}

}  // namespace
}  // namespace taskstations::ui
