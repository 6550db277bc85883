// GDI objects and device contexts of the layer.
#pragma once

#include <QFont>
#include <QImage>
#include <QRegion>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/src/state.h"

namespace win32::detail {

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct PenObject : HPEN__ {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
  bool stock = false;
};

struct BrushObject : HBRUSH__ {
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  int sysColor = -1;
  bool stock = false;
};

struct FontObject : HFONT__ {
  LOGFONT lf;
  // The Qt font, made from lf when first asked for (qfontOf): making it may
  // load a face to measure it, which a font that is never drawn or measured
  // need not pay.
  std::optional<QFont> qfont;
  bool stock = false;
};

struct BitmapObject : HBITMAP__ {
  // The pixels; a bitmap made with pending pixels (a picture file's) reads
  // them into it when first drawn on, drawn from or asked for (pixelsOf): a
  // picture that is loaded at start and shown later costs the start nothing
  // but its size.
  QImage image;
  std::function<QImage()> pending;
  QSize pendingSize;
  HDC selectedInto = nullptr;
  bool stock = false;
};

// The bitmap's pixels, read first when they are still pending.
QImage& pixelsOf(BitmapObject& bitmap);

// Looks up a live object (null when the handle is not one).
GdiKind* kindOf(HGDIOBJ object);
PenObject* penOf(HGDIOBJ object);
BrushObject* brushOf(HGDIOBJ object);
FontObject* fontOf(HGDIOBJ object);
BitmapObject* bitmapOf(HGDIOBJ object);

struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int rop2 = R2_COPYPEN;
  int stretchMode = COLORONCOLOR;
  QPoint position;
  QPoint windowOrg;
  QPoint viewportOrg;
  std::optional<QRegion> clip;
};

}  // namespace win32::detail

namespace win32 {

struct HDC__ {
  enum class Target { Window, Memory, Scratch };
  Target target = Target::Scratch;
  HWND hwnd = nullptr;
  bool paint = false;
  detail::DcState state;
  std::vector<detail::DcState> saved;
  QImage scratch;  // drawing of a DC that shows nowhere (a Qt control's)
  std::optional<QRegion> paintClip;
};

}  // namespace win32

namespace win32::detail {

bool liveDc(HDC dc);
// Where a DC's drawing shows, in device pixels: the paint's clip (a paint of
// part of a window) within the DC's own clip; none when it is not clipped.
std::optional<QRegion> drawingClip(HDC dc);
// The picture a DC draws on, or null.
QImage* targetImage(HDC dc);
// Tells the window a DC belongs to that an area of its picture changed.
void targetChanged(HDC dc, const QRect& area);
// Fills a window's picture that nothing has been drawn on yet with one opaque
// colour by making the colour its back colour, without making its image:
// true when the area (in the DC's logical coordinates) and the DC's clip
// cover the whole picture, false (nothing done) otherwise.
bool fillBlankTarget(HDC dc, const QRect& area, const QColor& color);
HDC makeWindowDc(HWND hwnd, bool paint);
// Copies what a window shows through it (its parent's picture under a frame)
// from `from` of src: the ground it stands on, not a picture the program drew.
BOOL copyGround(HDC dest, const QRect& target, HDC src, const QPoint& from);
// After SetSysColors: every top-level window hears WM_SYSCOLORCHANGE and
// every window and scroll bar is painted again in the new colours.
void announceSysColorChange();
void releaseDc(HDC dc);

}  // namespace win32::detail
