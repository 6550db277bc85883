/*
 * These tests drive the shell's loaders for pictures, picture files and spread files against a
 * form with a picture box, an image and a grid. The fixture builds a small Windows folder, fixes
 * the screen at 640 by 480 and fills in the shared shell state, which single tests then change
 * before they load. Results are read back from the canvas pixels, the control's font, the message
 * boxes shown, the log file and the state's error marks. Many tests load the same name twice,
 * because the second try may report differently from the first.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "platform/base/paths.h"
#include "platform/forms/forms.h"
#include "platform/gui/canvas.h"
#include "platform/gui/screen.h"
#include "shell/frame/resources.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

using shell::testing::ProgramEnded;
using shell::testing::readFile;
using shell::testing::writeFile;

class PictureForm : public forms::Form {
 public:
  // The two forms of the fixture have the same layout and differ only in this name.
  explicit PictureForm(const char* name = "pictures") : forms::Form(name) {}
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Image image{*this, "image"};
  forms::Spread grid{*this, "grid"};

 protected:
  void design() override {
    Move(0, 0, 6000, 4000);
    // 1500 twips make 100 pixels at 15 twips a pixel, so a face of 40 pixels fits without being
    // cut.
    Picture1.Move(0, 0, 1500, 1500);
    Picture1.BackColor(forms::vbWhite);
    Picture1.BorderStyle(0);
    grid.Move(0, 1600, 4000, 2000);
  }
};

class PicturesTest : public shell::testing::ShellTest {
 protected:
  // The base class goes first here and last in TearDown.
  void SetUp() override {
    ShellTest::SetUp();
    ::setenv("MARLOWICK_DRIVE_A", native("a").c_str(), 1);
    writeFile(native("a/.keep"), "");
    writeFile(native("program/.keep"), "");
    shell::state().ProgramTitle = "Sigma";
    shell::state().ProgramFolder = windowsFolder() + "program\\";
    // Set before a form is loaded or drawn on, so the sizes do not depend on the machine that runs
    // the tests.
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    form_.Unload();
    answerBox_.Unload();
    platform::gui::setScreenMetricsOverride(std::nullopt);
    ::unsetenv("MARLOWICK_DRIVE_A");
    ShellTest::TearDown();
  }
  // One past the rightmost column drawn into a box (its back colour is white).
  static int drawnWidth(forms::PictureBox& box) {
    // The box must already have its canvas. A box that is white all over gives 0, and a last mark
    // in column 30 gives 31.
    const QImage& image = box.canvas()->image();
    int right = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white) && x + 1 > right) right = x + 1;
    return right;
  }
  PictureForm form_;
  PictureForm answerBox_{"wrongbox"};
};

TEST_F(PicturesTest, FaceIsDrawnAtThePixelFactor) {
  shell::LoadResourceBitmap(form_.Picture1, "face01.ico");
  EXPECT_NEAR(drawnWidth(form_.Picture1), 31, 1);  // the round face inside 32 x 32
  EXPECT_TRUE(shown().empty());
  form_.Picture1.Cls();
  // With the snap mark at -1, the 1.25 set below sizes the face although the screen is still 640
  // by 480: 32 x 1.25 = 40.
  shell::state().FactorSnapped = -1;
  shell::state().FontFactor = 1.25f;
  shell::LoadResourceBitmap(form_.Picture1, "FACE01.ICO");
  EXPECT_NEAR(drawnWidth(form_.Picture1), 39, 1);  // inside 40 x 40
}

TEST_F(PicturesTest, AnswerBoxFaceKeepsTheScreenFactorsOnLargeFonts) {
  // Both forms are drawn on this one screen, yet the faces come out near 32 and 40 pixels. Neither
  // is 32 x 1.05 = 33.6, so the face's size does not follow FontFactor here.
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{800, 600, 12, 12});
  shell::LoadResourceBitmap(answerBox_.Picture1, "face01.ico");
  EXPECT_NEAR(drawnWidth(answerBox_.Picture1), 31, 1);
  shell::LoadResourceBitmap(form_.Picture1, "face01.ico");
  EXPECT_NEAR(drawnWidth(form_.Picture1), 39, 1);
  EXPECT_EQ(shell::state().FontFactor, 1.05f);
}

TEST_F(PicturesTest, EachDrawMultipliesTheFont) {
  shell::state().FactorSnapped = -1;
  shell::state().FontFactor = 1.25f;
  // The pixels are left unset, which does no harm as only the font is looked at.
  const QImage bitmap(10, 10, QImage::Format_RGB32);
  shell::DrawBitmapScaled(form_.Picture1, 1, bitmap);
  shell::DrawBitmapScaled(form_.Picture1, 1, bitmap);
  // The box's font grows with each call and is not put back: 8.25, then 10.3125, then about 12.89.
  EXPECT_FLOAT_EQ(form_.Picture1.FontSize(), static_cast<float>(8.25f * 1.25f * 1.25f));
}

TEST_F(PicturesTest, MissingBitmapIsNamedEachTime) {
  shell::LoadResourceBitmap(form_.Picture1, "nosuch.bmp");
  shell::LoadResourceBitmap(form_.Picture1, "nosuch.bmp");
  const auto boxes = shown();
  // Two loads give two boxes; the assertion also guards the indexing below.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "nosuch.bmp not found!");
  EXPECT_EQ(boxes[0].title, "Sigma");
}

TEST_F(PicturesTest, MissingLibraryIsLoggedOnceAndShownToNobody) {
  writeFile(native("program/DADOR"), "");
  shell::state().variant.pictureLibrary = "NOVAULT32.DLL";
  shell::LoadResourceBitmap(form_.Picture1, "face02.ico");
  shell::LoadResourceBitmap(form_.Picture1, "face02.ico");
  EXPECT_TRUE(shown().empty());
  const std::string log = readFile(native("a/DADOR.TXT"));
  // Position 0 means the log begins with this text. The time after "at " is left unchecked.
  EXPECT_EQ(log.find("Sigma Opening PICVAULT32.DLL at "), 0u) << log;
  EXPECT_NE(log.find("\r\nSigma  >> PICVAULT32.DLL notfound at "), std::string::npos) << log;
  // One failed load writes two lines. A second report would make it four.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
  EXPECT_EQ(shell::state().ErrorState.ResDllMissing, -1);
  EXPECT_EQ(shell::state().LoadingResource, 0);
  // The name stays in the state after this failure, while LoadPictureFile empties it.
  EXPECT_EQ(shell::state().ResourceName, "face02.ico");
}

TEST_F(PicturesTest, PictureFiles) {
  QImage bitmap(20, 10, QImage::Format_RGB32);
  bitmap.fill(Qt::blue);
  ASSERT_TRUE(bitmap.save(QString::fromStdString(native("program/tutor1.bmp")), "BMP"));
  shell::LoadPictureFile(form_.image, "tutor1.bmp");
  EXPECT_EQ(form_.image.picture().widthPixels(), 20);
  EXPECT_TRUE(shown().empty());

  struct Case {
    const char* name;
    int boxes;  // reported on the first and on the second try
  };
  // The rows run in order on one shared state. The lower-case bitmap is reported on both tries and
  // the upper-case one on neither; face03.ico is reported once, on the first try, and other.ico
  // not at all.
  for (const Case& c : {Case{"missing.bmp", 2}, Case{"MISSING.BMP", 0}, Case{"face03.ico", 1},
                        Case{"other.ico", 0}}) {
    // Without this the count would include the boxes of the rows before.
    clearShown();
    shell::LoadPictureFile(form_.image, c.name);
    shell::LoadPictureFile(form_.image, c.name);
    EXPECT_EQ(static_cast<int>(shown().size()), c.boxes) << c.name;
    if (c.boxes > 0) {
      EXPECT_EQ(shown()[0].text, std::string(c.name) + " not found");
    }
    EXPECT_EQ(shell::state().LoadingResource, 0);
    EXPECT_EQ(shell::state().ResourceName, "");
  }
  EXPECT_EQ(shell::state().ErrorState.Face3Missing, -1);
  // Each face has its own mark: the missing third face leaves the first one's at 0.
  EXPECT_EQ(shell::state().ErrorState.Face1Missing, 0);
}

TEST_F(PicturesTest, SpreadFiles) {
  forms::GridData grid;
  grid.maxCols = 3;
  grid.maxRows = 2;
  grid.cells[{1, 1}] = "12.5";
  ASSERT_TRUE(forms::writeGridFile(native("program/Tutor2.SS"), grid));
  // The file was written as Tutor2.SS, so the lookup must ignore case.
  shell::LoadSpreadFile(form_.grid, "tutor2.ss");
  EXPECT_EQ(form_.grid.GetText(1, 1), "12.5");
  EXPECT_EQ(shell::state().LoadingResource, 0);
  // A missing spread file ends the program, here seen as an exception, after one box that spells
  // the name as it was asked for. A missing picture only returns to the caller.
  EXPECT_THROW(shell::LoadSpreadFile(form_.grid, "Tutor9.SS"), ProgramEnded);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].text, "Tutor9.SS not found");
}

}  // namespace
