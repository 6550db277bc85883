// Pictures into picture boxes and other controls, and grid files into grids.
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/threed.h"
#include "platform/gui/message_box.h"
#include "shell/frame/errorlog.h"
#include "shell/frame/formsglue.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

namespace gui = platform::gui;

// The face of the wrong-answer box, which keeps the screen factors on large-font screens.
bool isAnswerBoxFace(const forms::PictureBox& box) {
  // Both names are compared exactly, so renaming the form or the control takes away its special
  // factors in DrawBitmapScaled.
  return box.parentForm().Name() == "wrongbox" && box.Name() == "Picture1";
}

// The casts are unchecked and rely on kind() matching the object's class. An unsupported control
// raises a RuntimeError, which both picture file loaders catch, so they treat it just like a file
// that could not be loaded.
void setPicture(forms::Control& control, const forms::Picture& picture) {
  switch (control.kind()) {
    case forms::ControlKind::PictureBox:
      static_cast<forms::PictureBox&>(control).picture(picture);
      break;
    case forms::ControlKind::Image:
      static_cast<forms::Image&>(control).picture(picture);
      break;
    case forms::ControlKind::SSCommand:
      static_cast<forms::SSCommand&>(control).picture(picture);
      break;
    case forms::ControlKind::SSRibbon:
      static_cast<forms::SSRibbon&>(control).PictureUp(picture);
      break;
    case forms::ControlKind::CommandButton:
      static_cast<forms::CommandButton&>(control).picture(picture);
      break;
    default:
      throw forms::RuntimeError(438, "Object doesn't support this property or method");
  }
}

// Whether a failed picture file is reported: each face icon the first time,
// every ".bmp" name (compared exactly, so "X.BMP" fails silently).
bool reportPictureFailure(const std::string& name) {
  ErrorStateRecord& e = state().ErrorState;
  std::int16_t* face = name == "face01.ico"   ? &e.Face1Missing
                       : name == "face02.ico" ? &e.Face2Missing
                       : name == "face03.ico" ? &e.Face3Missing
                                              : nullptr;
  if (face != nullptr) {
    // The flags live in the shared state as -1 for already reported, so the once-only rule holds
    // across all boxes and forms. Other values count as not yet reported.
    if (*face == -1) return false;
    *face = -1;
    return true;
  }
  // No flag is kept here, so the same missing bitmap is reported at each attempt. Names matching
  // neither rule, such as another icon, fail without a word.
  return name.find(".bmp") != std::string::npos;
}

}  // namespace

void DrawBitmapScaled(forms::PictureBox& box, int usePixelFactors, const QImage& bitmap) {
  ShellState& s = state();
  const bool persistent = box.AutoRedraw();
  box.AutoRedraw(true);
  // On a snapped screen the factors follow from the stored FontFactor, so they are computed before
  // the state is changed, and FontFactor itself is left alone below.
  const BitmapFactors f = bitmapFactors(s, platform::gui::screenMetrics());
  s.XFactor = f.x;
  s.YFactor = f.y;
  if (s.FactorSnapped != -1) s.FontFactor = f.font;
  double fx = usePixelFactors ? f.px : s.XFactor;
  double fy = usePixelFactors ? f.py : s.YFactor;
  // At these two font factors the face ignores usePixelFactors and takes the factors just stored.
  if (isAnswerBoxFace(box) && (s.FontFactor == kFont105 || s.FontFactor == kFont128)) {
    fx = s.XFactor;
    fy = s.YFactor;
  }
  // Only fx sizes the bitmap, which keeps its proportions; fy serves just the invalidated area. A
  // 100 x 50 bitmap with fx 1.25 and fy 1.5 is drawn at 125 x 62 (62.5 goes to the even number)
  // and 125 x 75 pixels are invalidated.
  const DrawnSize size = drawnBitmapSize(bitmap.width(), bitmap.height(), fx);
  if (size.width > 0 && size.height > 0)
    box.stretchPixels(flattenedOver(bitmap, forms::toQColor(box.BackColor())), 0, 0, size.width,
                      size.height);
  box.invalidatePixels(0, 0, size.width, roundHalfEven(bitmap.height() * fy));
  box.AutoRedraw(persistent);
  box.FontSize(box.FontSize() * s.FontFactor);
}

void LoadResourceBitmap(forms::PictureBox& box, const std::string& name) {
  attachToForms();
  ShellState& s = state();
  // Once the library has failed to load, later requests end here without another attempt or
  // message.
  if (s.ErrorState.ResDllMissing == -1) return;
  s.ResourceName = name;
  const bool persistent = box.AutoRedraw();
  box.AutoRedraw(true);
  box.AutoSize(false);
  const VaultBitmap vault = loadVaultBitmap(name);
  if (vault.libraryLoaded) {
    // A name the library lacks sets no flag, so this message comes back each time the name is
    // asked for.
    if (vault.bitmap)
      DrawBitmapScaled(box, 1, *vault.bitmap);
    else
      gui::MessageBox(nullptr, name + " not found!", s.ProgramTitle, gui::Buttons::OK,
                      gui::Icon::Exclamation);
  } else {
    s.ErrorState.ResDllMissing = -1;
    // The report is about the library, not the bitmap, so ResourceName carries the library's name
    // while it is made and gets the bitmap's name back afterwards.
    s.ResourceName = "PICVAULT32.DLL";
    s.LoadingResource = -1;
    ReportMissingResource(s.ResourceName);
    s.LoadingResource = 0;
    s.ResourceName = name;
  }
  box.AutoRedraw(persistent);
}

// LoadingResource and ResourceName describe the load in progress to code that reads the state;
// both are reset whether the load worked or failed. ProgramFolder must already end in a backslash,
// since the file name is simply appended.
void LoadPictureFile(forms::Control& control, const std::string& fileName) {
  attachToForms();
  ShellState& s = state();
  s.LoadingResource = -1;
  s.ResourceName = fileName;
  try {
    setPicture(control, forms::LoadPicture(s.ProgramFolder + fileName));
  } catch (const forms::RuntimeError&) {
    if (reportPictureFailure(fileName)) ReportMissingResource(fileName);
  }
  s.ResourceName.clear();
  s.LoadingResource = 0;
}

bool LoadPictureFileOrKeep(forms::Control& control, const std::string& fileName) {
  attachToForms();
  try {
    // LoadPicture runs before setPicture is entered, so a file that fails to load never touches
    // the control. The resource fields of the state are not used here.
    setPicture(control, forms::LoadPicture(state().ProgramFolder + fileName));
    return true;
  } catch (const forms::RuntimeError&) {
    return false;
  }
}

void LoadSpreadFile(forms::Spread& grid, const std::string& fileName) {
  attachToForms();
  ShellState& s = state();
  s.LoadingResource = -1;
  s.ResourceName = fileName;
  if (grid.LoadFromFile(s.ProgramFolder + fileName)) {
    s.ResourceName.clear();
    s.LoadingResource = 0;
    return;
  }
  // LoadingResource and ResourceName are deliberately still set at this point; only the successful
  // path above clears them.
  ReportMissingResource(fileName);
  endProgram(1);
}

}  // namespace shell
