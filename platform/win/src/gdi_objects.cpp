// Pens, brushes, fonts and bitmaps; stock objects; selecting objects into
// device contexts.
#include "platform/win/src/gdi_objects.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/base/text.h"
#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/palette.h"
#include "platform/gui/screen.h"

namespace win32::detail {
namespace {

// Hands out pens, brushes, fonts and bitmaps as handles that are the objects' own addresses, and
// keeps the kind of each live one in a single registry. The creating functions allocate an object
// and pass it through add; the lookups ask the registry first and cast only when the kind fits, so
// a handle that is not registered is never dereferenced. Costly work waits for first use: a font
// gets its Qt font in qfontOf, a deferred bitmap its pixels in pixelsOf. SelectObject stores plain
// pointers in the device context's state and hands back the previous one, and DeleteObject takes
// an object out of the registry before freeing it.
struct Registry {
  std::unordered_map<const HGDIOBJ__*, GdiKind> kinds;
  // Stock handles by index, filled by GetStockObject when an index is first asked for.
  std::unordered_map<int, HGDIOBJ> stock;
  // Brushes by system colour number. SetSysColors recolours them in place, so a handle a program
  // already holds follows the change.
  std::unordered_map<int, HBRUSH> sysBrushes;
};

Registry& registry() {
  static auto* r = new Registry;  // kept for the whole run
  return *r;
}

// Enters a new object under the address of its HGDIOBJ__ base, the same address kindOf is later
// given. An object that skips this step is unknown to all the lookups and cannot be selected or
// deleted.
template <typename T>
T* add(T* object, GdiKind kind) {
  registry().kinds[static_cast<const HGDIOBJ__*>(object)] = kind;
  return object;
}

// How far the System font's substitute is narrowed, in percent.
constexpr int kSystemFaceStretch = 85;

// Turns a LOGFONT into the Qt font that draws it: face first, then pixel size, then weight and the
// other attributes. The size has to come after the face, because a positive height is fitted by
// measuring that face.
QFont realize(const LOGFONT& lf) {
  // The length is bounded because a name may fill the whole array with no terminating zero.
  std::string face(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  if (face.empty())
    face = (lf.lfPitchAndFamily & 0x3) == FIXED_PITCH ? "Courier New" : "MS Sans Serif";
  QFont f(platform::gui::installedFamily(face));
  int h = lf.lfHeight;
  // Height 0 takes the face's default height: its 8 points at the screen's
  // dots an inch (11 pixels at 96, 13 at 120), so a default-sized text reads
  // as large on a screen of large fonts.
  if (h == 0)
    h = -static_cast<int>(
        std::max(1L, std::lround(8.0 * platform::gui::screenMetrics().dpiY() / 72.0)));
  // A negative height gives the size of the letters themselves, without the extra room of the
  // cell: -13 becomes a pixel size of 13.
  if (h < 0) {
    f.setPixelSize(std::max(1, -h));
  } else {
    // A positive height is the cell height: ascent plus descent. The
    // letters are the largest whose cell does not exceed it.
    f.setPixelSize(h);
    // The first guess scales by proportion: if 16 is asked for and a font of 16 pixels has a cell
    // of 20, the next size is 16 * 16 / 20 = 12. The loop then steps down a pixel at a time if
    // that cell is still too high, and stops at 1.
    const int cell = QFontMetrics(f).height();
    if (cell > h) f.setPixelSize(std::max(1, h * h / cell));
    while (f.pixelSize() > 1 && QFontMetrics(f).height() > h) f.setPixelSize(f.pixelSize() - 1);
  }
  // Weight 0 means "don't care" and becomes normal, 400; other values are held between 100 and 900
  // before the cast to Qt's weight.
  const int weight = lf.lfWeight == 0 ? 400 : std::clamp<int>(lf.lfWeight, 100, 900);
  f.setWeight(static_cast<QFont::Weight>(weight));
  f.setItalic(lf.lfItalic != 0);
  f.setUnderline(lf.lfUnderline != 0);
  f.setStrikeOut(lf.lfStrikeOut != 0);
  if ((lf.lfPitchAndFamily & 0x3) == FIXED_PITCH) f.setFixedPitch(true);
  // The test is on the face asked for, not on the family installedFamily chose, so the narrowing
  // applies whatever substitute is in use.
  if (platform::text::toLowerCp1252(face) == "system") {
    // The old System font is a bold face 16 pixels high whose characters
    // average 7 pixels across; the substitute face is a seventh wider at the
    // same height, so it is narrowed to the old average: windows that place
    // their parts in System average widths then stand where they did.
    f.setStretch(kSystemFaceStretch);
  }
  if (platform::gui::isBitmapFace(face)) {
    f.setStyleStrategy(QFont::NoAntialias);
  } else {
    // An outline face is drawn smoothed, and spaced by its own advances, not
    // by the widths that fitting the outlines to whole pixels gives.
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferVerticalHinting);
  }
  // Without kerning a character's advance does not depend on its neighbour.
  f.setKerning(false);
  return f;
}

// Fills in just what the stock fonts need. The sign of height matters, as realize reads a negative
// one as letter height and a positive one as cell height.
LOGFONT logFont(const char* face, int height, int weight, BYTE pitch = DEFAULT_PITCH) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitch;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// Makes a new object at each call, so GetStockObject has to keep the result for an index to have
// one lasting handle. An unknown index gives null.
HGDIOBJ makeStock(int index) {
  switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH: {
      auto* b = new BrushObject;
      static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                        RGB(64, 64, 64),    RGB(0, 0, 0),       0};
      // The stock index is used directly as the array index, which needs the six brush constants
      // to run from 0 to 5 in the order of the table: GRAY_BRUSH, 2, picks RGB(128, 128, 128). The
      // entry for NULL_BRUSH is just a filler, since its style is BS_NULL.
      b->color = colors[index];
      b->style = index == NULL_BRUSH ? BS_NULL : BS_SOLID;
      // Marks the object as shared, which makes DeleteObject leave it alone.
      b->stock = true;
      return add(b, GdiKind::Brush);
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN: {
      auto* p = new PenObject;
      p->color = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
      p->style = index == NULL_PEN ? PS_NULL : PS_SOLID;
      p->stock = true;
      return add(p, GdiKind::Pen);
    }
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case DEFAULT_GUI_FONT: {
      auto* f = new FontObject;
      switch (index) {
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case SYSTEM_FIXED_FONT:
          f->lf = logFont("Courier New", -13, 400, FIXED_PITCH);
          break;
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
          // The positive 16 is a cell height, unlike the negative letter heights of the other
          // stock fonts, and the name "System" brings in the narrowing in realize.
          f->lf = logFont("System", 16, 700);
          break;
        default:
          f->lf = logFont("MS Sans Serif", -11, 400);
          break;
      }
      f->stock = true;
      return add(f, GdiKind::Font);
    }
    default:
      return nullptr;
  }
}

}  // namespace

// Only compares the address, so a null or stale handle may be passed and gives null when it is not
// registered. The pointer returned leads into the map: it survives later insertions but not the
// erasing of its entry.
GdiKind* kindOf(HGDIOBJ object) {
  auto& kinds = registry().kinds;
  auto it = kinds.find(object);
  return it == kinds.end() ? nullptr : &it->second;
}

// The kind is checked first because static_cast checks nothing at run time. The cast goes by way
// of HPEN__, the base that lies between the general handle and the object; the three lookups below
// work alike.
PenObject* penOf(HGDIOBJ object) {
  GdiKind* k = kindOf(object);
  return k != nullptr && *k == GdiKind::Pen ? static_cast<PenObject*>(static_cast<HPEN__*>(object))
                                            : nullptr;
}

BrushObject* brushOf(HGDIOBJ object) {
  GdiKind* k = kindOf(object);
  return k != nullptr && *k == GdiKind::Brush
             ? static_cast<BrushObject*>(static_cast<HBRUSH__*>(object))
             : nullptr;
}

FontObject* fontOf(HGDIOBJ object) {
  GdiKind* k = kindOf(object);
  return k != nullptr && *k == GdiKind::Font
             ? static_cast<FontObject*>(static_cast<HFONT__*>(object))
             : nullptr;
}

BitmapObject* bitmapOf(HGDIOBJ object) {
  GdiKind* k = kindOf(object);
  return k != nullptr && *k == GdiKind::Bitmap
             ? static_cast<BitmapObject*>(static_cast<HBITMAP__*>(object))
             : nullptr;
}

HFONT defaultGuiFont() {
  return static_cast<HFONT>(static_cast<HFONT__*>(GetStockObject(DEFAULT_GUI_FONT)));
}

// A handle that is no live font falls back to the default GUI font, so callers always get
// something to draw with. The Qt font is made once and stays with the object until that is
// deleted; later changes to lf would not reach it.
QFont qfontOf(HFONT font) {
  FontObject* f = fontOf(font);
  if (f == nullptr) f = fontOf(GetStockObject(DEFAULT_GUI_FONT));
  if (!f->qfont) f->qfont = realize(f->lf);
  return *f->qfont;
}

// Gives the name as it was asked for, not the installed family that realize puts in its place.
std::string faceOf(HFONT font) {
  if (FontObject* f = fontOf(font); f != nullptr)
    return std::string(f->lf.lfFaceName, strnlen(f->lf.lfFaceName, LF_FACESIZE));
  return "MS Sans Serif";
}

QColor colorOf(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

COLORREF colorRefOf(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// Accepts both forms a brush handle can take, a small number or a real object, and sets isNull
// when there is nothing to paint. The caller may pass null for isNull.
QColor brushColor(HBRUSH brush, bool* isNull) {
  if (isNull != nullptr) *isNull = false;
  const auto value = reinterpret_cast<std::uintptr_t>(brush);
  // This comes before the registry lookup since such a value is no address. For example, 6 stands
  // for system colour 5. Zero is left out and falls through to the lookup, which reports it as a
  // null brush.
  if (value > 0 && value <= 64) {
    // A class brush given as a system colour number plus one.
    return platform::gui::systemColor(static_cast<int>(value) - 1);
  }
  BrushObject* b = brushOf(brush);
  if (b == nullptr || b->style == BS_NULL) {
    if (isNull != nullptr) *isNull = true;
    return {};
  }
  return colorOf(b->color);
}

// Fills with the brush's single colour; a null brush or an invalid colour leaves the canvas
// untouched and unmarked.
void fillWithBrush(platform::gui::Canvas& canvas, const QRect& rect, HBRUSH brush) {
  bool none = false;
  const QColor c = brushColor(brush, &none);
  if (none || !c.isValid()) return;
  QPainter p(&canvas.image());
  p.fillRect(rect, c);
  p.end();
  // The fill covers whatever text stood in the rectangle, so the canvas's record of drawn texts is
  // cleared there as well.
  platform::gui::eraseDrawnTexts(&canvas, rect);
  canvas.markChanged(rect);
}

// Code that needs the pixels must come through here, because image stays empty while pending is
// set.
QImage& pixelsOf(BitmapObject& bitmap) {
  if (bitmap.pending) {
    const QImage read = bitmap.pending();
    // Clearing the reader makes sure it runs only once, even when it fails, and lets go of what it
    // captured.
    bitmap.pending = nullptr;
    // Pixels that no longer read as the size said leave a black bitmap of that size.
    if (read.size() == bitmap.pendingSize) {
      // RGB32 is the one format bitmaps hold here, whichever way they were made.
      bitmap.image = read.convertToFormat(QImage::Format_RGB32);
    } else {
      bitmap.image = QImage(bitmap.pendingSize, QImage::Format_RGB32);
      bitmap.image.fill(Qt::black);
    }
  }
  return bitmap.image;
}

}  // namespace win32::detail

namespace win32 {
using namespace detail;

HGDIOBJ GetStockObject(int index) {
  auto& stock = registry().stock;
  if (auto it = stock.find(index); it != stock.end()) return it->second;
  HGDIOBJ made = makeStock(index);
  // Only an object that was really made is kept; an unknown index gives null each time.
  if (made != nullptr) stock[index] = made;
  return made;
}

// Gives one shared brush for each system colour, marked as stock so that a program's DeleteObject
// does not free it. A number without a valid colour gives null, and nothing is stored for it.
HBRUSH GetSysColorBrush(int index) {
  auto& brushes = registry().sysBrushes;
  if (auto it = brushes.find(index); it != brushes.end()) return it->second;
  const QColor c = platform::gui::systemColor(index);
  if (!c.isValid()) return nullptr;
  auto* b = new BrushObject;
  b->color = colorRefOf(c);
  b->sysColor = index;
  b->stock = true;
  add(b, GdiKind::Brush);
  brushes[index] = b;
  return b;
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors) {
  // The arrays may be null only when count is 0; such a call changes no colour but still announces
  // and succeeds.
  if (count < 0 || (count > 0 && (indices == nullptr || colors == nullptr))) return FALSE;
  for (int k = 0; k < count; ++k) {
    // The mask drops the high byte of the COLORREF, which is not part of the red, green and blue
    // values.
    if (!platform::gui::setSystemColor(indices[k], colorOf(colors[k] & 0xFFFFFF))) return FALSE;
    // The system's brush of a colour takes the new colour too.
    auto& brushes = registry().sysBrushes;
    if (auto it = brushes.find(indices[k]); it != brushes.end())
      if (BrushObject* b = brushOf(it->second); b != nullptr) b->color = colors[k] & 0xFFFFFF;
  }
  // Announced once after the loop, so windows repaint a single time and find all the new colours
  // and brushes in place.
  announceSysColorChange();
  return TRUE;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto* p = new PenObject;
  p->style = style;
  // A negative width is taken as 0.
  p->width = std::max(0, width);
  p->color = color & 0xFFFFFF;
  return add(p, GdiKind::Pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) return nullptr;
  // Only the x part of lopnWidth is the pen's width; y is not read.
  return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

// The style stays at the object's default, BS_SOLID.
HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = new BrushObject;
  b->color = color & 0xFFFFFF;
  return add(b, GdiKind::Brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  auto* b = new BrushObject;
  b->style = BS_HATCHED;
  b->hatch = hatch;
  b->color = color & 0xFFFFFF;
  return add(b, GdiKind::Brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return nullptr;
  auto* b = new BrushObject;
  b->style = brush->lbStyle;
  b->color = brush->lbColor & 0xFFFFFF;
  b->hatch = static_cast<int>(brush->lbHatch);
  return add(b, GdiKind::Brush);
}

// Copies the description, so the caller's LOGFONT need not outlive the call. No Qt font is made
// yet; that waits for qfontOf.
HFONT CreateFontIndirect(const LOGFONT* font) {
  if (font == nullptr) return nullptr;
  auto* f = new FontObject;
  f->lf = *font;
  // Cuts off a name that fills the array, so the stored one always ends in a zero.
  f->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  return add(f, GdiKind::Font);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // Compared with 0 before the cast, since a plain cast to BYTE would turn a flag such as 256 into
  // 0.
  lf.lfItalic = static_cast<BYTE>(italic != 0);
  lf.lfUnderline = static_cast<BYTE>(underline != 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut != 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (faceName != nullptr) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

// The device context plays no part, as every bitmap here has the same 32-bit format. Sizes outside
// 1 to 32767 give null.
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
  auto* b = new BitmapObject;
  b->image = QImage(width, height, QImage::Format_RGB32);
  // QImage reports failed memory by being null; the object is not registered yet, so a plain
  // delete is enough.
  if (b->image.isNull()) {
    delete b;
    return nullptr;
  }
  b->image.fill(Qt::black);
  return add(b, GdiKind::Bitmap);
}

// Reads two layouts of bits, one plane of 1 bit a pixel and 32 bits a pixel. With null bits or
// another depth the bitmap stays black.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return nullptr;
  auto* b = new BitmapObject;
  b->image = QImage(width, height, QImage::Format_RGB32);
  b->image.fill(Qt::black);
  if (bits != nullptr && planes == 1 && bitsPerPixel == 1) {
    // Rows of a monochrome bitmap are padded to 16 bits; a set bit is white.
    const auto* bytes = static_cast<const unsigned char*>(bits);
    // Width 16 gives 31 / 16 = 1 word, or 2 bytes; width 17 gives 32 / 16 = 2 words, or 4 bytes.
    const int stride = ((width + 15) / 16) * 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The leftmost pixel is the highest bit of its byte: x = 10 lies in byte 1 under the mask
        // 0x80 >> 2 = 0x20.
        const bool on = (bytes[y * stride + x / 8] & (0x80 >> (x % 8))) != 0;
        b->image.setPixel(x, y, on ? 0xFFFFFFFF : 0xFF000000);
      }
  } else if (bits != nullptr && bitsPerPixel == 32) {
    // One copy serves all rows because both sides use exactly width * 4 bytes a row, with no
    // padding between them.
    std::memcpy(b->image.bits(), bits,
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  }
  return add(b, GdiKind::Bitmap);
}

HBITMAP CreateBitmapFromImage(const QImage& image) {
  if (image.isNull()) return nullptr;
  auto* b = new BitmapObject;
  b->image = image.convertToFormat(QImage::Format_RGB32);
  return add(b, GdiKind::Bitmap);
}

HBITMAP CreateBitmapDeferred(int width, int height, std::function<QImage()> pixels) {
  // An empty function is refused because a set pending is what marks a bitmap as not yet read.
  if (width <= 0 || height <= 0 || !pixels) return nullptr;
  auto* b = new BitmapObject;
  b->pending = std::move(pixels);
  // GetObject answers from this size without reading the pixels, and pixelsOf holds the picture to
  // it.
  b->pendingSize = QSize(width, height);
  return add(b, GdiKind::Bitmap);
}

// Reads pending pixels first. The pointer leads to the bitmap's own image and ends with the
// bitmap.
const QImage* BitmapImage(HBITMAP bitmap) {
  BitmapObject* b = bitmapOf(bitmap);
  return b != nullptr ? &pixelsOf(*b) : nullptr;
}

// Frees an object the program made. A stock object reports success but stays, and an unknown
// handle gives FALSE.
BOOL DeleteObject(HGDIOBJ object) {
  GdiKind* k = kindOf(object);
  if (k == nullptr) return FALSE;
  switch (*k) {
    case GdiKind::Pen: {
      PenObject* p = penOf(object);
      if (p->stock) return TRUE;
      // The entry goes before the memory, so the registry never lists a freed address. Erasing
      // also ends k, which points into that entry and must not be read afterwards.
      registry().kinds.erase(object);
      delete p;
      return TRUE;
    }
    case GdiKind::Brush: {
      BrushObject* b = brushOf(object);
      if (b->stock) return TRUE;
      registry().kinds.erase(object);
      delete b;
      return TRUE;
    }
    case GdiKind::Font: {
      FontObject* f = fontOf(object);
      if (f->stock) return TRUE;
      registry().kinds.erase(object);
      delete f;
      return TRUE;
    }
    case GdiKind::Bitmap: {
      BitmapObject* b = bitmapOf(object);
      if (b->stock) return TRUE;
      registry().kinds.erase(object);
      delete b;
      return TRUE;
    }
  }
  return FALSE;
}

// Finds the kind by trying each lookup in turn. A null out asks for the size needed; otherwise the
// number of bytes written is returned, and 0 means failure.
int GetObject(HGDIOBJ object, int size, void* out) {
  if (PenObject* p = penOf(object); p != nullptr) {
    if (out == nullptr) return sizeof(LOGPEN);
    if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
    LOGPEN lp;
    lp.lopnStyle = static_cast<UINT>(p->style);
    lp.lopnWidth.x = p->width;
    lp.lopnColor = p->color;
    std::memcpy(out, &lp, sizeof lp);
    return sizeof(LOGPEN);
  }
  if (BrushObject* b = brushOf(object); b != nullptr) {
    if (out == nullptr) return sizeof(LOGBRUSH);
    if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
    LOGBRUSH lb;
    lb.lbStyle = b->style;
    lb.lbColor = b->color;
    lb.lbHatch = static_cast<ULONG_PTR>(b->hatch);
    std::memcpy(out, &lb, sizeof lb);
    return sizeof(LOGBRUSH);
  }
  if (FontObject* f = fontOf(object); f != nullptr) {
    if (out == nullptr) return sizeof(LOGFONT);
    // Fonts alone allow a short buffer and copy as much of the LOGFONT as fits; the other kinds
    // want room for the whole structure.
    const int n = std::min<int>(size, sizeof(LOGFONT));
    if (n <= 0) return 0;
    std::memcpy(out, &f->lf, static_cast<std::size_t>(n));
    return n;
  }
  if (BitmapObject* b = bitmapOf(object); b != nullptr) {
    if (out == nullptr) return sizeof(BITMAP);
    if (size < static_cast<int>(sizeof(BITMAP))) return 0;
    BITMAP bm;
    bm.bmType = 0;
    // Taken from pendingSize while the pixels are unread, so asking for the size does not load the
    // picture.
    const QSize pixels = b->pending ? b->pendingSize : b->image.size();
    bm.bmWidth = pixels.width();
    bm.bmHeight = pixels.height();
    // Four bytes a pixel: a width of 10 gives rows of 40 bytes.
    bm.bmWidthBytes = pixels.width() * 4;
    bm.bmPlanes = 1;
    bm.bmBitsPixel = 32;
    bm.bmBits = nullptr;
    std::memcpy(out, &bm, sizeof bm);
    return sizeof(BITMAP);
  }
  return 0;
}

// The object's kind decides which slot of the state it replaces. The old handle is returned so
// that the caller can put it back; the context takes no ownership of what is selected.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!liveDc(dc)) return nullptr;
  DcState& s = dc->state;
  if (PenObject* p = penOf(object); p != nullptr) {
    HPEN old = s.pen;
    s.pen = p;
    return old;
  }
  if (BrushObject* b = brushOf(object); b != nullptr) {
    HBRUSH old = s.brush;
    s.brush = b;
    return old;
  }
  if (FontObject* f = fontOf(object); f != nullptr) {
    HFONT old = s.font;
    s.font = f;
    return old;
  }
  if (BitmapObject* b = bitmapOf(object); b != nullptr) {
    // Only a memory context draws on a selected bitmap; the others refuse it and keep their state.
    if (dc->target != HDC__::Target::Memory) return nullptr;
    HBITMAP old = s.bitmap;
    // The old bitmap is released only if it still names this context. This must come before the
    // new one is marked: when the same bitmap is selected again, the other order would clear the
    // mark just set.
    if (BitmapObject* ob = bitmapOf(old); ob != nullptr && ob->selectedInto == dc)
      ob->selectedInto = nullptr;
    s.bitmap = b;
    b->selectedInto = dc;
    return old;
  }
  return nullptr;
}

// Null can also mean that nothing has been selected in that slot yet.
HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
  if (!liveDc(dc)) return nullptr;
  switch (kind) {
    case OBJ_PEN:
      return dc->state.pen;
    case OBJ_BRUSH:
      return dc->state.brush;
    case OBJ_FONT:
      return dc->state.font;
    case OBJ_BITMAP:
      return dc->state.bitmap;
    default:
      return nullptr;
  }
}

}  // namespace win32
