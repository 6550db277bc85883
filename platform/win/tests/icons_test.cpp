// Icons: an icon resource loaded from its picture file (once, and shared),
// missing ones, the system's application icon, the class icon as a
// top-level window's own, and DrawIcon.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/base/paths.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace icons_test {

TEST(Icons, TheClassIconIsTheWindowsOwn) {
  wintest::app();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(QColor(255, 0, 0));
  ASSERT_TRUE(picture.save(folder.filePath("house.ico"), "ICO"));
  const std::string file =
      platform::paths::windowsPath(QDir(folder.path()).filePath("HOUSE.ICO").toStdString());
  HINSTANCE module = GetResourceModule("iconmodule");
  AddIconResource(module, "HOUSEICON", file);
  AddIconResource(module, "gone", file + "x");

  // Found by name in any letter case (the file too), loaded once.
  HICON icon = LoadIcon(module, "houseicon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIcon(module, "HOUSEICON"), icon);
  EXPECT_EQ(LoadIcon(module, "gone"), nullptr);
  EXPECT_EQ(LoadIcon(module, "unknown"), nullptr);
  EXPECT_EQ(LoadIcon(nullptr, "HOUSEICON"), nullptr);  // not the program's own resource
  EXPECT_NE(LoadIcon(nullptr, IDI_APPLICATION), nullptr);

  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = module;
  wc.hIcon = icon;
  wc.lpszClassName = "IconWindow";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND hwnd = CreateWindow("IconWindow", "House", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                           nullptr, module, nullptr);
  const QImage shown = WindowWidget(hwnd)->windowIcon().pixmap(32, 32).toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.pixel(16, 16) & 0xFFFFFF, 0xFF0000u);

  // Drawn on a memory bitmap at its place.
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 64);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, 64, 64, WHITENESS);
  EXPECT_TRUE(DrawIcon(dc, 20, 10, icon));
  EXPECT_EQ(GetPixel(dc, 30, 20), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 10, 20), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyWindow(hwnd);
}

}  // namespace icons_test
