// System colours set by the program: GetSysColor and the system's brushes
// follow SetSysColors, windows hear WM_SYSCOLORCHANGE, scroll bars paint
// their troughs in the scroll-bar colour, and the saved colour comes back.
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "platform/gui/disabled_look.h"
#include "platform/win/src/gdi_objects.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace system_colors_test {

int colourChanges = 0;

LRESULT ColourProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SYSCOLORCHANGE) ++colourChanges;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A pixel in the trough of a vertical bar, between the thumb and the bottom arrow.
QRgb troughPixel(QScrollBar* bar) {
  const QImage image = bar->grab().toImage();
  return image.pixel(image.width() / 2, image.height() * 3 / 4) & 0xFFFFFF;
}

TEST(SystemColors, SetSysColorsRoundTripsAndRepaintsScrollBars) {
  wintest::app();
  WNDCLASS wc{};
  wc.lpfnWndProc = ColourProc;
  wc.lpszClassName = "ColourWindow";
  RegisterClass(&wc);
  HWND hwnd = CreateWindow("ColourWindow", "Colours", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 300,
                           300, nullptr, nullptr, nullptr, nullptr);
  SetScrollRange(hwnd, SB_VERT, 0, 100, TRUE);
  ShowWindow(hwnd, SW_SHOWNA);
  ProcessPendingMessages();
  auto* bar = WindowWidget(hwnd)->findChild<QScrollBar*>();
  ASSERT_NE(bar, nullptr);
  // The suite's programs draw with the classic style over the toolkit's Windows style.
  static std::unique_ptr<QStyle> style(
      platform::gui::makeClassicStyle(QStyleFactory::create(QStringLiteral("Windows"))));
  bar->setStyle(style.get());
  bar->resize(16, 200);

  const COLORREF saved = GetSysColor(COLOR_SCROLLBAR);
  EXPECT_EQ(saved, RGB(192, 192, 192));
  const QRgb classic = troughPixel(bar);
  const int index = COLOR_SCROLLBAR;
  const COLORREF blue = RGB(0, 0, 255);
  ASSERT_TRUE(SetSysColors(1, &index, &blue));
  EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), blue);
  EXPECT_EQ(detail::brushColor(GetSysColorBrush(COLOR_SCROLLBAR)), QColor(0, 0, 255));
  EXPECT_EQ(colourChanges, 1);
  EXPECT_EQ(troughPixel(bar), 0x0000FFu);

  // Putting the saved colour back gives the classic look again.
  ASSERT_TRUE(SetSysColors(1, &index, &saved));
  EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), saved);
  EXPECT_EQ(troughPixel(bar), classic);
  // An unknown index changes nothing.
  const int bad = 99;
  EXPECT_FALSE(SetSysColors(1, &bad, &blue));
  EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), saved);
  DestroyWindow(hwnd);
}

}  // namespace system_colors_test
