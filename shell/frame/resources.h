#pragma once
// Resource and picture loading: named bitmaps of the picture library
// (PICVAULT32.DLL, loaded and freed around each bitmap), picture files and
// spreadsheet files in ProgramFolder. A missing picture is reported once,
// through the log and the error texts, and the program goes on; only a missing
// spreadsheet file ends it.

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/screen.h"

namespace forms {
class Control;
class PictureBox;
class Spread;
}  // namespace forms

namespace shell {

struct ShellState;

// The outcome of asking the picture library for a bitmap.
struct VaultBitmap {
  bool libraryLoaded = false;
  std::optional<QImage> bitmap;  // empty when the library lacks the name
};
// Loads the picture library, takes the bitmap by name (without regard to case)
// and frees the library again.
VaultBitmap loadVaultBitmap(std::string_view name);

// The pixel factors (px, py) DrawBitmapScaled uses, and the screen factors it
// stores; on a snapped screen they follow from FontFactor.
struct BitmapFactors {
  float x = 1, y = 1;     // XFactor, YFactor stored
  float font = 1;         // FontFactor stored
  double px = 1, py = 1;  // pixel factors
};
BitmapFactors bitmapFactors(const ShellState& s, const platform::gui::ScreenMetrics& screen);

// The drawn size of a w x h bitmap (w x fx, h x fx, halves to even).
struct DrawnSize {
  int width = 0, height = 0;
};
DrawnSize drawnBitmapSize(int w, int h, double fx);

// A picture with transparent parts (an icon) laid over a background colour,
// as an icon is drawn through its mask; an opaque picture comes back as it is.
QImage flattenedOver(const QImage& image, const QColor& background);

// Draws the named bitmap of the picture library into the box.
void LoadResourceBitmap(forms::PictureBox& box, const std::string& name);
// Draws a bitmap scaled into the box (usePixelFactors 1: the pixel factors).
void DrawBitmapScaled(forms::PictureBox& box, int usePixelFactors, const QImage& bitmap);
// Sets a control's picture (picture box, image, 3D command or ribbon, command
// button) from ProgramFolder + fileName.
void LoadPictureFile(forms::Control& control, const std::string& fileName);
// The same without a message: a file that cannot be loaded leaves the
// control's picture as it was (false then).
bool LoadPictureFileOrKeep(forms::Control& control, const std::string& fileName);
// Loads ProgramFolder + fileName into a spreadsheet grid; a failure ends the program.
void LoadSpreadFile(forms::Spread& grid, const std::string& fileName);

}  // namespace shell
