// Menus, accelerators, string tables and message boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <vector>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace menus_test {

constexpr UINT kPrev = 1001;
constexpr UINT kNext = 1002;
constexpr UINT kAnswer = 1003;
constexpr UINT kDone = 1004;
constexpr UINT kPrint = 40001;

// MenuProc appends one pair per WM_COMMAND and SetUp empties the list, so a test sees only its own
// commands. The source is 0 for a menu choice and 1 for an accelerator.
std::vector<std::pair<UINT, UINT>> commands;  // (id, source)

LRESULT MenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The numbers repeat the constants above and must change with them. This is a raw string, so the
// backslashes in string 102 reach the resource parser unprocessed. MAINMENU names both a menu and
// an accelerator table; the load call decides which one is meant.
const char kResources[] = R"(
MENU HINTMENU
BEGIN
  MENUITEM "&Prev. Hint..." 1001 GRAYED
  MENUITEM "&Next Hint..." 1002
  MENUITEM "&Answer..." 1003
  MENUITEM "&Done..." 1004
END
MENU MAINMENU
BEGIN
  POPUP "&File"
  BEGIN
    MENUITEM "&Print Certificate" 40001 CHECKED
    MENUITEM SEPARATOR
    MENUITEM "E&xit" 40002
  END
END
STRINGTABLE
BEGIN
  101 "Mean Charts:  Using s"
  102 "Café \"quoted\"\nnext"
END
ACCELERATORS MAINMENU
BEGIN
  VK_F1 1002 VIRTKEY
  "P" 40001 VIRTKEY CONTROL
END
)";

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    module = GetResourceModule("menutest");
    std::string error;
    // This runs before each test under the same module name, so adding the same text again has to
    // succeed.
    ASSERT_TRUE(AddResourceText(module, kResources, &error)) << error;
    // The fixture object is new for each test but the window class lives on in the process, so the
    // static flag keeps it from being registered twice.
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc;
      wc.lpfnWndProc = &MenuProc;
      wc.lpszClassName = "MenuHost";
      registered = RegisterClass(&wc) != 0;
    }
    commands.clear();
  }
  HINSTANCE module = nullptr;
};

TEST_F(Menus, LoadedMenuStatesChangeAndRead) {
  // The script spells the name HINTMENU; the lookup ignores letter case.
  HMENU menu = LoadMenu(module, "hintmenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(GetMenuState(menu, kPrev, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  EnableMenuItem(menu, kPrev, MF_BYCOMMAND | MF_ENABLED);
  EnableMenuItem(menu, kNext, MF_BYCOMMAND | MF_GRAYED);
  EXPECT_EQ(GetMenuState(menu, kPrev, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(GetMenuState(menu, kNext, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
  // Position 3 is the Done item, neither grayed nor checked, so no state bit is set.
  EXPECT_EQ(GetMenuState(menu, 3, MF_BYPOSITION), 0u);
  // An unknown id gives all bits set, since 0 would read as a plain enabled item.
  EXPECT_EQ(GetMenuState(menu, 9999, MF_BYCOMMAND), static_cast<UINT>(-1));
  char text[32];
  GetMenuString(menu, kAnswer, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&Answer...");
  DestroyMenu(menu);

  HMENU main = LoadMenu(module, "MAINMENU");
  HMENU file = GetSubMenu(main, 0);
  ASSERT_NE(file, nullptr);
  // The return value is the state before the call, here the CHECKED of the script. The id sits in
  // the File popup, so the search by command goes down from the bar into its submenus.
  EXPECT_EQ(CheckMenuItem(main, kPrint, MF_BYCOMMAND | MF_UNCHECKED),
            static_cast<DWORD>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(file, kPrint, MF_BYCOMMAND) & MF_CHECKED, 0u);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
  AppendMenu(file, MF_STRING, 40003, "&About");
  // Print, the separator and Exit hold positions 0 to 2, so the appended item is at 3.
  EXPECT_EQ(GetMenuItemID(file, 3), 40003u);
  // Destroying the bar menu destroys its popup too, so `file` must not be destroyed separately or
  // used afterwards.
  DestroyMenu(main);
}

TEST_F(Menus, MenuBarCommandsArePosted) {
  const HWND hwnd = CreateWindow("MenuHost", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                                 200, nullptr, LoadMenu(module, "HINTMENU"), module, nullptr);
  ASSERT_NE(hwnd, nullptr);
  auto* bar = WindowWidget(hwnd)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const auto actions = bar->actions();
  ASSERT_EQ(actions.size(), 4);
  EXPECT_FALSE(actions[0]->isEnabled());
  EnableMenuItem(GetMenu(hwnd), kPrev, MF_BYCOMMAND | MF_ENABLED);
  // The bar is looked up again so that the check holds whether the change updates the old bar or
  // puts a new one in its place.
  bar = WindowWidget(hwnd)->findChild<QMenuBar*>();
  EXPECT_TRUE(bar->actions()[0]->isEnabled());
  bar->actions()[3]->trigger();
  // Triggering the action only posts the command; the window procedure runs once the messages are
  // processed.
  EXPECT_TRUE(commands.empty());
  ProcessPendingMessages();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], std::make_pair(kDone, 0u));
  DestroyWindow(hwnd);
}

// A bar item flagged MF_HELP (or whose text starts with a backspace) stands
// with the items after it at the right end of the bar.
TEST_F(Menus, HelpFlaggedBarItemStandsAtTheRightEnd) {
  for (const bool byText : {false, true}) {
    HMENU menu = CreateMenu();
    AppendMenu(menu, MF_STRING, kPrev, "&Prev");
    // Both rounds expect the same layout: the first marks the item by its flag, the second by the
    // leading backspace alone.
    AppendMenu(menu, byText ? MF_STRING : MF_STRING | MF_HELP, kNext, byText ? "\b&Help" : "&Help");
    AppendMenu(menu, MF_STRING, kDone, "&Done");
    const HWND hwnd = CreateWindow("MenuHost", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500,
                                   200, nullptr, menu, module, nullptr);
    ASSERT_NE(hwnd, nullptr);
    auto* bar = WindowWidget(hwnd)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction *prev = nullptr, *help = nullptr, *done = nullptr;
    // Items are matched by their exact text, so a backspace left in the label would leave `help`
    // null and fail the assertion below.
    for (QAction* a : bar->actions()) {
      if (a->text() == "&Prev") prev = a;
      if (a->text() == "&Help") help = a;
      if (a->text() == "&Done") done = a;
    }
    ASSERT_TRUE(prev && help && done) << "the backspace is not shown";
    EXPECT_LT(bar->actionGeometry(prev).left(), 12);
    // In a row packed from the left, Help would start right after Prev. A gap of over 100 pixels
    // shows it was pushed to the right, and Done must follow it up to the bar's end.
    EXPECT_GT(bar->actionGeometry(help).left(), bar->actionGeometry(prev).right() + 100);
    EXPECT_GT(bar->actionGeometry(done).left(), bar->actionGeometry(help).right() - 2);
    EXPECT_GE(bar->actionGeometry(done).right(), bar->width() - 12);
    DestroyWindow(hwnd);
  }
}

// With the larger text of a 120-dot screen every item of the menu bar
// still stands in the bar, none behind its extension button.
TEST_F(Menus, MenuBarItemsFitTheBarWithALargerFont) {
  const QFont before = QApplication::font("QMenuBar");
  QFont large = before;
  large.setPixelSize(22);
  // The font is set for the whole application, so it has to be in place before the window is
  // created and put back at the end for the tests that follow.
  QApplication::setFont(large, "QMenuBar");
  const HWND hwnd = CreateWindow("MenuHost", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600,
                                 200, nullptr, LoadMenu(module, "HINTMENU"), module, nullptr);
  ASSERT_NE(hwnd, nullptr);
  auto* bar = WindowWidget(hwnd)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  for (QAction* a : bar->actions()) {
    // An item that found no place on the bar shows up with an empty rectangle or one outside the
    // bar.
    const QRect at = bar->actionGeometry(a);
    EXPECT_FALSE(at.isEmpty()) << a->text().toStdString();
    EXPECT_TRUE(bar->rect().contains(at)) << a->text().toStdString();
  }
  // The menu height metric must cover the bar at the larger font too, or window sizes worked out
  // from it would be too small.
  EXPECT_GE(GetSystemMetrics(SM_CYMENU), bar->sizeHint().height());
  DestroyWindow(hwnd);
  QApplication::setFont(before, "QMenuBar");
}

TEST_F(Menus, AcceleratorsBecomeCommands) {
  const HWND hwnd = CreateWindow("MenuHost", "Keys", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                 nullptr, module, nullptr);
  HACCEL table = LoadAccelerators(module, "MAINMENU");
  ASSERT_NE(table, nullptr);
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = WM_KEYDOWN;
  msg.wParam = VK_F1;
  EXPECT_EQ(TranslateAccelerator(hwnd, table, &msg), 1);
  // The table asks for P with CONTROL, and a bare key must not fire it.
  msg.wParam = 'P';  // without Ctrl: no match
  EXPECT_EQ(TranslateAccelerator(hwnd, table, &msg), 0);
  // Only the key press counts; translating the release as well would run each command twice.
  msg.message = WM_KEYUP;
  msg.wParam = VK_F1;
  EXPECT_EQ(TranslateAccelerator(hwnd, table, &msg), 0);
  // No messages are processed in between: the command is sent directly, not posted as a menu bar
  // choice is.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], std::make_pair(kNext, 1u));
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  DestroyWindow(hwnd);
}

TEST_F(Menus, PopupMenuAnsweredByScript) {
  const HWND hwnd = CreateWindow("MenuHost", "Popup", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                 nullptr, module, nullptr);
  HMENU menu = LoadMenu(module, "HINTMENU");
  {
    // The answer matches the item "&Next Hint..." without its ampersand and dots. Each script has
    // its own block, so it ends before the next one starts.
    wintest::Script script({"Next Hint"});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, hwnd, nullptr),
              static_cast<BOOL>(kNext));
  }
  {
    // A grayed item cannot be chosen.
    wintest::Script script({"Prev. Hint..."});
    // With TPM_RETURNCMD the result is the chosen id, and 0 means nothing was chosen.
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, hwnd, nullptr), 0);
  }
  {
    wintest::Script script({"1003"});
    // Here the item is picked by its id. Without TPM_RETURNCMD the result only reports success and
    // the choice arrives as a posted command. Finding exactly one also shows that the two calls
    // above posted none.
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 10, 10, 0, hwnd, nullptr));
    ProcessPendingMessages();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].first, kAnswer);
  }
  DestroyMenu(menu);
  DestroyWindow(hwnd);
}

TEST_F(Menus, StringTableCopiesAreBounded) {
  char buffer[64];
  EXPECT_EQ(LoadString(module, 101, buffer, sizeof buffer), 21);
  EXPECT_STREQ(buffer, "Mean Charts:  Using s");
  char small[5];
  // Five bytes hold four characters and the terminating zero, and the count leaves the zero out.
  EXPECT_EQ(LoadString(module, 101, small, sizeof small), 4);
  EXPECT_STREQ(small, "Mean");
  // The é counts as the single byte E9, so the length is 4 + 1 + 8 + 1 + 4 = 18.
  EXPECT_EQ(LoadString(module, 102, buffer, sizeof buffer), 18);
  EXPECT_STREQ(buffer, "Caf\xe9 \"quoted\"\nnext");
  // A missing string also empties the buffer, which still held string 102.
  EXPECT_EQ(LoadString(module, 999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

TEST_F(Menus, MessageBoxAnsweredByScript) {
  const HWND owner = CreateWindow("MenuHost", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                  100, nullptr, nullptr, module, nullptr);
  {
    wintest::Script script({"No"});
    EXPECT_EQ(MessageBox(owner, "Do you still want to change the Certification Series?", "Warning",
                         MB_YESNO),
              IDNO);
  }
  {
    wintest::Script script({"Yes"});
    EXPECT_EQ(MessageBox(owner, "Save?", "Save Certificate?", MB_YESNO | MB_ICONQUESTION), IDYES);
  }
  // A modal box disables its owner while it is open, so the owner must be usable again afterwards.
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

}  // namespace menus_test
