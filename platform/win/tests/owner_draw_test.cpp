// Owner-drawn push buttons: WM_DRAWITEM reaches the parent (a dialog
// procedure or a window procedure) with the item's action and state, and
// what the parent draws is what the button shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace owner_draw_test {

constexpr int kPicture = 1;
constexpr int kPlain = 2;

struct Draw {
  UINT type = 0;
  UINT id = 0;
  UINT action = 0;
  UINT state = 0;
  RECT rect;
};
std::vector<Draw> draws;
std::vector<int> clicks;

// Red when the button is up, green while it is held down; a focus change
// draws nothing, so the picture before it stays.
void drawItem(const DRAWITEMSTRUCT& item) {
  draws.push_back({item.CtlType, item.CtlID, item.itemAction, item.itemState, item.rcItem});
  if (item.itemAction == ODA_FOCUS) return;
  HBRUSH brush =
      CreateSolidBrush((item.itemState & ODS_SELECTED) != 0 ? RGB(0, 255, 0) : RGB(255, 0, 0));
  FillRect(item.hDC, &item.rcItem, brush);
  DeleteObject(brush);
}

INT_PTR PictureProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_DRAWITEM:
      drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      clicks.push_back(LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT PictureWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DRAWITEM) {
    drawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    return TRUE;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

QRgb shownColour(HWND button) {
  QWidget* widget = WindowWidget(button);
  const QImage image = widget->grab().toImage();
  return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

class OwnerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    draws.clear();
    clicks.clear();
  }
};

TEST_F(OwnerDraw, TheDialogDrawsTheButtonForEachStateChange) {
  DialogTemplate t;
  t.title = "Welcome";
  t.cx = 200;
  t.cy = 100;
  t.style = WS_POPUP | WS_BORDER;
  t.items = {{"BUTTON", "", kPicture, 20, 20, 120, 30, BS_OWNERDRAW | WS_TABSTOP},
             {"BUTTON", "Plain", kPlain, 20, 60, 50, 14, BS_PUSHBUTTON | WS_TABSTOP}};
  HWND dialog = CreateDialogIndirectParam(nullptr, &t, nullptr, PictureProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND button = GetDlgItem(dialog, kPicture);
  ShowWindow(dialog, SW_SHOWNA);
  ProcessPendingMessages();

  // Shown: a whole draw of the whole item, nothing for the plain button
  // (besides the focus draws: the first tab stop of the box takes the focus).
  ASSERT_FALSE(draws.empty());
  for (const Draw& d : draws) EXPECT_TRUE(d.action == ODA_DRAWENTIRE || d.action == ODA_FOCUS);
  EXPECT_EQ(std::count_if(draws.begin(), draws.end(),
                          [](const Draw& d) { return d.action == ODA_DRAWENTIRE; }),
            1);
  RECT client{};
  GetClientRect(button, &client);
  EXPECT_EQ(draws[0].type, ODT_BUTTON);
  EXPECT_EQ(draws[0].id, static_cast<UINT>(kPicture));
  EXPECT_EQ(draws[0].action, ODA_DRAWENTIRE);
  EXPECT_EQ(draws[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(draws[0].rect.right, client.right);
  EXPECT_EQ(draws[0].rect.bottom, client.bottom);
  EXPECT_EQ(shownColour(button), 0xFF0000u);

  // Pressed and released: a selection change each way, then the command.
  draws.clear();
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(shownColour(button), 0x00FF00u);
  SendMessage(button, BM_SETSTATE, FALSE, 0);
  SendMessage(button, BM_CLICK, 0, 0);
  ProcessPendingMessages();
  std::vector<std::pair<UINT, UINT>> seen;
  for (const Draw& d : draws) seen.emplace_back(d.action, d.state & ODS_SELECTED);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, UINT>>{{ODA_SELECT, ODS_SELECTED},
                                                      {ODA_SELECT, 0},
                                                      {ODA_SELECT, ODS_SELECTED},
                                                      {ODA_SELECT, 0}}));
  EXPECT_EQ(clicks, std::vector<int>{kPicture});
  EXPECT_EQ(shownColour(button), 0xFF0000u);

  // The focus: a focus draw with the focus state, which leaves the picture.
  SetFocus(GetDlgItem(dialog, kPlain));
  ProcessPendingMessages();
  draws.clear();
  SetFocus(button);
  ProcessPendingMessages();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].action, ODA_FOCUS);
  EXPECT_NE(draws[0].state & ODS_FOCUS, 0u);
  EXPECT_EQ(shownColour(button), 0xFF0000u);

  // Invalidated while disabled: a whole draw that says so.
  draws.clear();
  EnableWindow(button, FALSE);
  InvalidateRect(button, nullptr, TRUE);
  ProcessPendingMessages();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().action, ODA_DRAWENTIRE);
  EXPECT_NE(draws.back().state & ODS_DISABLED, 0u);
  DestroyWindow(dialog);
}

TEST_F(OwnerDraw, AWindowProcedureDrawsItsChildButton) {
  WNDCLASS wc{};
  wc.lpfnWndProc = PictureWndProc;
  wc.lpszClassName = "OwnerDrawParent";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClass(&wc);
  HWND parent = CreateWindow("OwnerDrawParent", "Parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                             nullptr, nullptr, nullptr, nullptr);
  HWND button = CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 80, 30,
                             parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ShowWindow(parent, SW_SHOWNA);
  ProcessPendingMessages();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws[0].id, 7u);
  EXPECT_EQ(draws[0].action, ODA_DRAWENTIRE);
  EXPECT_EQ(draws[0].rect.right, 80);
  EXPECT_EQ(draws[0].rect.bottom, 30);
  EXPECT_EQ(shownColour(button), 0xFF0000u);
  DestroyWindow(parent);
}

}  // namespace owner_draw_test
