// GDI over the layer's pictures: the classic figure rules, pens, brushes,
// bitmaps and copies, compared with a golden image; window drawing through
// GetDC and BeginPaint; text extents and metrics.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

#include "platform/gui/screen.h"
#include "platform/win/src/state.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace gdi_test {

HBRUSH brush(int stock) {
  return static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(stock)));
}
HPEN pen(int stock) { return static_cast<HPEN>(static_cast<HPEN__*>(GetStockObject(stock))); }

QColor at(HDC dc, int x, int y) {
  const COLORREF c = GetPixel(dc, x, y);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

struct MemoryDc {
  MemoryDc(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    old = static_cast<HBITMAP>(static_cast<HBITMAP__*>(SelectObject(dc, bitmap)));
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush(WHITE_BRUSH));
  }
  ~MemoryDc() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HBITMAP old = nullptr;
};

// The shapes of the golden picture (no text: fonts differ between machines).
void drawShapes(HDC dc) {
  HPEN red = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 128, 0));
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 128));

  HGDIOBJ oldPen = SelectObject(dc, blue);
  MoveToEx(dc, 2, 2, nullptr);
  LineTo(dc, 40, 2);
  LineTo(dc, 40, 20);
  LineTo(dc, 2, 30);
  SelectObject(dc, dotted);
  MoveToEx(dc, 2, 36, nullptr);
  LineTo(dc, 60, 36);
  SelectObject(dc, blue);
  HGDIOBJ oldBrush = SelectObject(dc, yellow);
  Rectangle(dc, 46, 4, 70, 24);
  Ellipse(dc, 74, 4, 98, 28);
  SelectObject(dc, hatch);
  Rectangle(dc, 4, 40, 34, 60);
  SelectObject(dc, brush(NULL_BRUSH));
  Rectangle(dc, 40, 40, 60, 60);
  SelectObject(dc, red);
  // The check mark of the score board.
  MoveToEx(dc, 70, 43, nullptr);
  LineTo(dc, 70, 46);
  MoveToEx(dc, 71, 46, nullptr);
  LineTo(dc, 77, 40);
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(red);
  DeleteObject(blue);
  DeleteObject(dotted);
  DeleteObject(yellow);
  DeleteObject(hatch);
}

QString goldenPath(const char* name) {
  const char* folder = std::getenv("MARLOWICK_WIN_GOLDEN");
  return QDir(QString::fromLocal8Bit(folder != nullptr ? folder : "."))
      .filePath(QString::fromLatin1(name));
}

class Gdi : public ::testing::Test {
 protected:
  void SetUp() override { wintest::app(); }
};

TEST_F(Gdi, LinesLeaveOutTheirLastPointAndFiguresTheirRightAndBottomEdges) {
  MemoryDc m(40, 40);
  MoveToEx(m.dc, 2, 2, nullptr);
  LineTo(m.dc, 10, 2);
  EXPECT_EQ(at(m.dc, 2, 2), QColor(Qt::black));
  EXPECT_EQ(at(m.dc, 9, 2), QColor(Qt::black));
  EXPECT_EQ(at(m.dc, 10, 2), QColor(Qt::white));
  POINT p;
  GetCurrentPositionEx(m.dc, &p);
  EXPECT_EQ(p.x, 10);

  SelectObject(m.dc, brush(GRAY_BRUSH));
  Rectangle(m.dc, 5, 10, 15, 20);
  EXPECT_EQ(at(m.dc, 5, 10), QColor(Qt::black));
  EXPECT_EQ(at(m.dc, 14, 19), QColor(Qt::black));
  EXPECT_EQ(at(m.dc, 10, 15), QColor(128, 128, 128));
  EXPECT_EQ(at(m.dc, 15, 15), QColor(Qt::white));
  EXPECT_EQ(at(m.dc, 10, 20), QColor(Qt::white));

  // Without a pen the filled area is one pixel smaller.
  SelectObject(m.dc, pen(NULL_PEN));
  Rectangle(m.dc, 20, 10, 30, 20);
  EXPECT_EQ(at(m.dc, 20, 10), QColor(128, 128, 128));
  EXPECT_EQ(at(m.dc, 28, 18), QColor(128, 128, 128));
  EXPECT_EQ(at(m.dc, 29, 18), QColor(Qt::white));

  RECT r{30, 30, 34, 34};
  FillRect(m.dc, &r, brush(BLACK_BRUSH));
  EXPECT_EQ(at(m.dc, 33, 33), QColor(Qt::black));
  EXPECT_EQ(at(m.dc, 34, 33), QColor(Qt::white));
}

TEST_F(Gdi, ShapesMatchTheGoldenImage) {
  MemoryDc m(100, 64);
  drawShapes(m.dc);
  const QImage* image = BitmapImage(m.bitmap);
  ASSERT_NE(image, nullptr);
  const QString path = goldenPath("gdi_shapes.png");
  if (std::getenv("MARLOWICK_WIN_UPDATE_GOLDEN") != nullptr) image->save(path);
  QImage golden(path);
  ASSERT_FALSE(golden.isNull()) << path.toStdString();
  golden = golden.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(golden.size(), image->size());
  int differing = 0;
  for (int y = 0; y < golden.height(); ++y)
    for (int x = 0; x < golden.width(); ++x)
      if (golden.pixel(x, y) != image->pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST_F(Gdi, BitBltAndStretchBltCopyBetweenContexts) {
  MemoryDc src(8, 8);
  RECT r{0, 0, 4, 4};
  FillRect(src.dc, &r, brush(BLACK_BRUSH));
  MemoryDc dest(32, 32);
  EXPECT_TRUE(BitBlt(dest.dc, 10, 10, 8, 8, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(at(dest.dc, 10, 10), QColor(Qt::black));
  EXPECT_EQ(at(dest.dc, 13, 13), QColor(Qt::black));
  EXPECT_EQ(at(dest.dc, 14, 14), QColor(Qt::white));
  EXPECT_TRUE(StretchBlt(dest.dc, 0, 20, 16, 8, src.dc, 0, 0, 8, 4, SRCCOPY));
  EXPECT_EQ(at(dest.dc, 7, 27), QColor(Qt::black));
  EXPECT_EQ(at(dest.dc, 8, 27), QColor(Qt::white));
  // Inverting the destination.
  EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 2, 2, nullptr, 0, 0, DSTINVERT));
  EXPECT_EQ(at(dest.dc, 0, 0), QColor(Qt::black));
  // A bitmap's description.
  BITMAP bm;
  ASSERT_EQ(GetObject(dest.bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 32);
  EXPECT_EQ(bm.bmHeight, 32);
}

// A bitmap with pending pixels tells its size without reading them, reads
// them once when first drawn from, and is black where they come out another
// size than it was made with.
TEST_F(Gdi, ADeferredBitmapReadsItsPixelsWhenFirstDrawnFrom) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  struct Case {
    const char* name;
    QImage pixels;
    QColor drawn;
  } cases[] = {{"as made", red, Qt::red}, {"another size", red.copy(0, 0, 2, 2), Qt::black}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int reads = 0;
    HBITMAP bitmap = CreateBitmapDeferred(4, 3, [&] {
      ++reads;
      return c.pixels;
    });
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 4);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(reads, 0);
    MemoryDc dest(8, 8);
    HDC source = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(source, bitmap);
    EXPECT_TRUE(BitBlt(dest.dc, 0, 0, 4, 3, source, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dest.dc, 4, 4, 4, 3, source, 0, 0, SRCCOPY));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(at(dest.dc, 3, 2), c.drawn);
    EXPECT_EQ(at(dest.dc, 4, 4), c.drawn);
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
  }
  EXPECT_EQ(CreateBitmapDeferred(0, 3, [] { return QImage(); }), nullptr);
}

TEST_F(Gdi, TextWithOpaqueBackgroundCoversItsExtent) {
  MemoryDc m(120, 40);
  HFONT font =
      CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ old = SelectObject(m.dc, font);
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(m.dc, "Hint", 4, &size));
  EXPECT_GT(size.cx, 10);
  EXPECT_GT(size.cy, 10);
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(m.dc, &tm));
  EXPECT_EQ(tm.tmHeight, size.cy);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  SetBkColor(m.dc, RGB(255, 0, 0));
  SetBkMode(m.dc, OPAQUE);
  TextOut(m.dc, 5, 5, "Hint", 4);
  EXPECT_EQ(at(m.dc, 5, 5), QColor(255, 0, 0));
  EXPECT_EQ(at(m.dc, 5 + size.cx - 1, 5 + size.cy - 1), QColor(255, 0, 0));
  EXPECT_EQ(at(m.dc, 5 + size.cx, 5), QColor(Qt::white));
  RECT calc{0, 0, 0, 0};
  DrawText(m.dc, "Hint", -1, &calc, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(calc.right, size.cx);
  EXPECT_EQ(calc.bottom, size.cy);
  SelectObject(m.dc, old);
  DeleteObject(font);
}

// A font asked for at height 0 takes the face's default, 8 points at the
// screen's dots an inch: as large as an 11 pixel one at 96, a 13 pixel one
// at 120.
TEST_F(Gdi, TheDefaultHeightFollowsTheScreensDotsAnInch) {
  MemoryDc m(120, 40);
  auto cellOf = [&](int height) {
    HFONT font =
        CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ old = SelectObject(m.dc, font);
    TEXTMETRIC tm;
    GetTextMetrics(m.dc, &tm);
    SelectObject(m.dc, old);
    DeleteObject(font);
    return tm.tmHeight;
  };
  for (const auto& [twips, pixels] : {std::pair{15, 11}, std::pair{12, 13}}) {
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{800, 600, twips, twips});
    EXPECT_EQ(cellOf(0), cellOf(-pixels)) << twips << " twips a pixel";
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

// The stock System font measures as the old one did: 16 pixels high, bold, 7
// pixels a character on average, and a line of letters takes that average.
TEST_F(Gdi, SystemFontHasTheOldHeightAndAverageWidth) {
  MemoryDc m(600, 40);
  HGDIOBJ old = SelectObject(m.dc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm;
  ASSERT_TRUE(GetTextMetrics(m.dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  EXPECT_GE(tm.tmWeight, 700);
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32(m.dc, letters, 52, &size));
  EXPECT_EQ(size.cy, 16);
  EXPECT_GE(size.cx, 52 * 7);
  EXPECT_LT(size.cx, 52 * 8);
  SelectObject(m.dc, old);
}

LRESULT PaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, brush(BLACK_BRUSH));
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A shown white window of the given size that paints with PaintProc.
HWND paintedWindow(int width, int height) {
  WNDCLASS wc;
  wc.lpfnWndProc = &PaintProc;
  wc.lpszClassName = "GdiPaint";
  wc.hbrBackground = brush(WHITE_BRUSH);
  RegisterClass(&wc);
  return CreateWindow("GdiPaint", "Paint", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, width, height,
                      nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Gdi, WindowPicturePersistsAndPaintIsClippedToTheInvalidArea) {
  const HWND hwnd = paintedWindow(120, 100);
  ProcessPendingMessages();
  const QImage* image = WindowClientImage(hwnd);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(QColor(image->pixel(5, 5)), QColor(Qt::black));
  EXPECT_EQ(QColor(image->pixel(50, 50)), QColor(Qt::white));

  // Drawing through GetDC stays on the picture.
  HDC dc = GetDC(hwnd);
  SetPixel(dc, 60, 60, RGB(0, 255, 0));
  ReleaseDC(hwnd, dc);
  EXPECT_EQ(QColor(image->pixel(60, 60)), QColor(0, 255, 0));

  // A paint of part of the window does not touch the rest.
  RECT part{50, 50, 70, 70};
  InvalidateRect(hwnd, &part, TRUE);
  UpdateWindow(hwnd);
  EXPECT_EQ(QColor(image->pixel(60, 60)), QColor(Qt::white));
  EXPECT_EQ(QColor(image->pixel(5, 5)), QColor(Qt::black));
  DestroyWindow(hwnd);
}

// Scrolling part of a window leaves waiting to be painted only the strip it
// uncovered and what was waiting already, moved with the picture; a waiting
// area outside the scrolled part stays where it is.
TEST_F(Gdi, ScrollWindowInvalidatesTheUncoveredStripAndMovesWhatWaited) {
  const HWND hwnd = paintedWindow(240, 120);
  ProcessPendingMessages();
  const RECT area{20, 0, 200, 60};
  RECT update{};
  // Nothing waiting: the uncovered strip alone, on either side.
  ScrollWindow(hwnd, 50, 0, &area, &area);
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(update.left, 20);
  EXPECT_EQ(update.right, 70);
  UpdateWindow(hwnd);
  ScrollWindow(hwnd, -30, 0, &area, &area);
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_EQ(update.left, 170);
  EXPECT_EQ(update.right, 200);
  UpdateWindow(hwnd);
  // A waiting area inside moves with the picture; one outside stays.
  const RECT inside{100, 10, 110, 20}, outside{210, 70, 220, 80};
  InvalidateRect(hwnd, &inside, TRUE);
  InvalidateRect(hwnd, &outside, TRUE);
  ScrollWindow(hwnd, 40, 0, &area, &area);
  const detail::Window* w = detail::find(hwnd);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->invalid,
            QRegion(20, 0, 40, 60) + QRegion(140, 10, 10, 10) + QRegion(210, 70, 10, 10));
  DestroyWindow(hwnd);
}

// Whether the window's picture holds an image yet.
bool holdsImage(HWND hwnd) {
  const detail::Window* w = detail::find(hwnd);
  return w != nullptr && w->canvas && !w->canvas->blank();
}

// Erasing a window nothing has been drawn on (a dialog's background) makes no
// image for it, and its pixels are the same as if one had been filled; a fill
// that leaves part of the window or is not one plain colour still draws. The
// image, once made, has the window's size.
TEST_F(Gdi, ErasingAnUndrawnWindowMakesNoImageAndShowsTheSamePixels) {
  const HBRUSH teal = CreateSolidBrush(RGB(0, 128, 128));
  const HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 128));
  WNDCLASS wc;
  wc.lpfnWndProc = &wintest::ErasedOnlyProc;
  wc.lpszClassName = "GdiErase";
  wc.hbrBackground = teal;
  RegisterClass(&wc);
  const QColor tealColor(0, 128, 128), navy(0, 0, 128);
  struct Fill {
    const char* what;
    RECT rect;  // {0, 0, 0, 0}: the whole client area
    HBRUSH brush;
    bool makesImage;
    QColor at15;  // the pixel at (15, 15) afterwards (none: the hatch's lines somewhere)
  };
  const Fill fills[] = {
      {"the erase alone", {0, 0, 0, 0}, nullptr, false, tealColor},
      {"the whole client area again", {0, 0, 0, 0}, teal, false, tealColor},
      {"part of it", {10, 10, 30, 30}, brush(BLACK_BRUSH), true, QColor(Qt::black)},
      {"a hatched brush", {0, 0, 0, 0}, hatch, true, QColor()},
  };
  for (const Fill& fill : fills) {
    SCOPED_TRACE(fill.what);
    const HWND hwnd = CreateWindow("GdiErase", "Erase", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 120,
                                   100, nullptr, nullptr, nullptr, nullptr);
    ProcessPendingMessages();
    RECT client;
    GetClientRect(hwnd, &client);
    if (fill.brush != nullptr) {
      RECT r = fill.rect;
      if (IsRectEmpty(&r)) r = client;
      HDC dc = GetDC(hwnd);
      FillRect(dc, &r, fill.brush);
      ReleaseDC(hwnd, dc);
    }
    EXPECT_EQ(holdsImage(hwnd), fill.makesImage);
    const QImage* image = WindowClientImage(hwnd);
    ASSERT_NE(image, nullptr);
    // Made at the size the window is shown, not at the size it was first made.
    EXPECT_EQ(image->size(), QSize(client.right, client.bottom));
    if (fill.at15.isValid()) {
      EXPECT_EQ(QColor(image->pixel(15, 15)), fill.at15);
    } else {
      bool lined = false;
      for (int i = 0; i < 16 * 16 && !lined; ++i)
        lined = QColor(image->pixel(i % 16, i / 16)) == navy;
      EXPECT_TRUE(lined);
    }
    if (fill.brush != hatch) {
      EXPECT_EQ(QColor(image->pixel(client.right - 1, client.bottom - 1)), tealColor);
    }
    DestroyWindow(hwnd);
  }
  DeleteObject(teal);
  DeleteObject(hatch);
}

TEST_F(Gdi, StockAndDeletedObjects) {
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
  EXPECT_NE(GetStockObject(BLACK_PEN), nullptr);
  HPEN p = CreatePen(PS_SOLID, 3, RGB(1, 2, 3));
  LOGPEN lp;
  ASSERT_EQ(GetObject(p, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  EXPECT_TRUE(DeleteObject(p));
  EXPECT_FALSE(DeleteObject(p));
  EXPECT_EQ(GetObject(p, sizeof lp, &lp), 0);
}

}  // namespace gdi_test
