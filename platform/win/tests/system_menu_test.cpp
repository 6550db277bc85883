// The system menu: a window's own copy of it (GetSystemMenu, changed with
// RemoveMenu and AppendMenu, reverted), shown with Alt+Space or a right
// click on the menu bar, and the chosen command delivered as WM_SYSCOMMAND.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace system_menu_test {

constexpr UINT kAbout = 200;
std::vector<WPARAM> systemCommands;

LRESULT SysMenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SYSCOMMAND) {
    systemCommands.push_back(wParam);
    if (wParam == kAbout) return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class SystemMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    systemCommands.clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = SysMenuProc;
    wc.lpszClassName = "SysMenuWindow";
    RegisterClass(&wc);
    menu = CreateMenu();
    AppendMenu(menu, MF_STRING, 110, "&Practice");
    hwnd = CreateWindow("SysMenuWindow", "Lesson", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                        400, 300, nullptr, menu, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNA);
    ProcessPendingMessages();
  }
  void TearDown() override { DestroyWindow(hwnd); }
  HMENU menu = nullptr;
  HWND hwnd = nullptr;
};

TEST_F(SystemMenu, ACopyIsChangedAndRevertedToTheStandardMenu) {
  HMENU system = GetSystemMenu(hwnd, FALSE);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(GetSystemMenu(hwnd, FALSE), system);
  EXPECT_EQ(GetMenuItemCount(system), 7);
  EXPECT_EQ(GetMenuItemID(system, 6), SC_CLOSE);
  // Removing the first item ten times over empties it; more removals fail.
  int removed = 0;
  for (int i = 0; i < 10; ++i) removed += RemoveMenu(system, 0, MF_BYPOSITION);
  EXPECT_EQ(removed, 7);
  EXPECT_EQ(GetMenuItemCount(system), 0);
  // Reverting gives no menu back and drops the copy: the next copy is whole.
  EXPECT_EQ(GetSystemMenu(hwnd, TRUE), nullptr);
  system = GetSystemMenu(hwnd, FALSE);
  EXPECT_EQ(GetMenuItemCount(system), 7);
  AppendMenu(system, MF_STRING, kAbout, "&About...");
  EXPECT_EQ(GetMenuItemID(system, 7), kAbout);
}

TEST_F(SystemMenu, AltSpaceDeliversTheChosenSystemCommand) {
  AppendMenu(GetSystemMenu(hwnd, FALSE), MF_STRING, kAbout, "&About...");
  const wintest::Script script{"About", "Minimize"};
  // The key itself, through the layer's input and the default procedure.
  SetFocus(hwnd);
  QTest::keyClick(WindowClientWidget(hwnd), Qt::Key_Space, Qt::AltModifier);
  ProcessPendingMessages();
  ASSERT_EQ(systemCommands.size(), 2u);  // SC_KEYMENU, then the command chosen
  EXPECT_EQ(systemCommands[0] & 0xFFF0, SC_KEYMENU);
  EXPECT_EQ(systemCommands[1], kAbout);
  // A grey standard command is not chosen: this window has a minimize box.
  systemCommands.clear();
  SendMessage(hwnd, WM_SYSCHAR, ' ', 0);
  ProcessPendingMessages();
  ASSERT_EQ(systemCommands.size(), 2u);
  EXPECT_EQ(systemCommands[1], SC_MINIMIZE);
}

TEST_F(SystemMenu, GreyAndEmptyMenusChooseNothing) {
  // The standard menu of a window without a maximize box greys Maximize.
  {
    const wintest::Script script{"Maximize"};
    SendMessage(hwnd, WM_SYSCHAR, ' ', 0);
    ProcessPendingMessages();
    EXPECT_EQ(systemCommands, std::vector<WPARAM>{SC_KEYMENU});
  }
  // An emptied system menu is not shown at all, so it takes no answer.
  systemCommands.clear();
  HMENU system = GetSystemMenu(hwnd, FALSE);
  while (GetMenuItemCount(system) > 0) RemoveMenu(system, 0, MF_BYPOSITION);
  const wintest::Script script{"About"};
  SendMessage(hwnd, WM_SYSCHAR, ' ', 0);
  ProcessPendingMessages();
  EXPECT_EQ(systemCommands, std::vector<WPARAM>{SC_KEYMENU});
  EXPECT_TRUE(platform::gui::takeAnswer().has_value());
}

TEST_F(SystemMenu, ARightClickOnTheMenuBarOpensIt) {
  AppendMenu(GetSystemMenu(hwnd, FALSE), MF_STRING, kAbout, "&About...");
  const wintest::Script script{"About"};
  auto* bar = WindowWidget(hwnd)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  emit bar->customContextMenuRequested(QPoint(2, 2));
  ProcessPendingMessages();
  EXPECT_EQ(systemCommands, std::vector<WPARAM>{kAbout});
}

}  // namespace system_menu_test
