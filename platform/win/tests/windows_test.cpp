// Windows: classes and window data, placement, the window scroll bars, the
// layer's enable state, focus and fonts.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace windows_test {

// One recorded message. lParam is kept as a raw number: for WM_CREATE it was a pointer meant for
// the duration of that call, so it must not be followed later.
struct Seen {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
// Shared by all the "Recorder" windows, parents and children alike, and the entries do not say
// which window got them. Tests clear it just before the step they want to observe.
std::vector<Seen> seen;

LRESULT RecordProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: {
      const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
      // Offset 0 of the window's extra bytes holds the creation parameter. This relies on the
      // class reserving sizeof(LONG_PTR) bytes in cbWndExtra, as SetUp does.
      SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
      seen.push_back({msg, wParam, lParam});
      // Zero lets the creation go on; -1 would cancel it and CreateWindow would return null.
      return 0;
    }
    case WM_SIZE:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_COMMAND:
    case WM_DESTROY:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      seen.push_back({msg, wParam, lParam});
      // Recorded messages still go on to DefWindowProc, so recording does not replace the default
      // handling.
      break;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Tells only that the message came at least once since the last clear, not how often or to which
// window.
bool saw(UINT msg) {
  for (const Seen& s : seen)
    if (s.msg == msg) return true;
  return false;
}

class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    // The fixture is built anew for each test, but a window class lasts for the whole process, so
    // the flag is static. If registration fails it stays false and the next test tries again.
    static bool registered = false;
    if (!registered) {
      WNDCLASS wc;
      wc.lpfnWndProc = &RecordProc;
      wc.lpszClassName = "Recorder";
      wc.cbWndExtra = sizeof(LONG_PTR);
      wc.style = CS_HREDRAW | CS_VREDRAW;
      registered = RegisterClass(&wc) != 0;
    }
    seen.clear();
  }
  // Posted messages left in the queue are delivered here, so that they do not show up in the next
  // test's record.
  void TearDown() override { ProcessPendingMessages(); }
};

TEST_F(Windows, CreationPassesItsParameterAndDestroysChildrenWithTheParent) {
  int marker = 5;
  // The address of marker travels as the creation parameter: RecordProc takes it from the
  // CREATESTRUCT and stores it in the extra bytes, where the test reads it back.
  const HWND top = CreateWindow("Recorder", "Top", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr,
                                nullptr, nullptr, &marker);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(GetWindowLongPtr(top, 0), reinterpret_cast<LONG_PTR>(&marker));
  EXPECT_TRUE(saw(WM_CREATE));
  EXPECT_TRUE(saw(WM_SIZE));
  // For a child window the menu argument carries the control's id, here 77, hence the cast from an
  // integer to HMENU.
  const HWND child =
      CreateWindow("BUTTON", "&Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 60, 20, top,
                   reinterpret_cast<HMENU>(std::intptr_t{77}), nullptr, nullptr);
  EXPECT_EQ(GetDlgCtrlID(child), 77);
  EXPECT_EQ(GetDlgItem(top, 77), child);
  EXPECT_EQ(GetParent(child), top);
  EXPECT_TRUE(IsChild(top, child));
  char cls[16];
  GetClassName(child, cls, sizeof cls);
  EXPECT_STREQ(cls, "BUTTON");
  // Both the class name and the title match without regard to case.
  EXPECT_EQ(FindWindow("recorder", "top"), top);
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_CHILD, 0, 0, 1, 1, top, nullptr, nullptr, nullptr),
            nullptr);
  // Only the parent is destroyed by hand; the child's handle must become invalid with it.
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_TRUE(saw(WM_DESTROY));
}

TEST_F(Windows, ChildPlacementIsInTheParentsClientArea) {
  const HWND top = CreateWindow("Recorder", "Top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 300,
                                200, nullptr, nullptr, nullptr, nullptr);
  const HWND child = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 100,
                                  50, top, nullptr, nullptr, nullptr);
  RECT outer;
  GetWindowRect(child, &outer);
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  // Measured from the parent's client origin in screen coordinates, so the result does not depend
  // on the size of the parent's caption and frame.
  EXPECT_EQ(outer.left - origin.x, 10);
  EXPECT_EQ(outer.top - origin.y, 20);
  EXPECT_EQ(outer.right - outer.left, 100);
  RECT client;
  GetClientRect(child, &client);
  EXPECT_EQ(client.right, 98);  // one-pixel border on each side
  EXPECT_EQ(client.bottom, 48);
  seen.clear();
  MoveWindow(child, 0, 0, 150, 60, TRUE);
  GetClientRect(child, &client);
  // The size given to MoveWindow is the outer one: 150 less a pixel of border on each side leaves
  // 148.
  EXPECT_EQ(client.right, 148);
  ASSERT_TRUE(saw(WM_SIZE));
  // SWP_NOSIZE makes the two zeros for the size be ignored, so the width stays 150 below.
  EXPECT_TRUE(SetWindowPos(child, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
  GetWindowRect(child, &outer);
  EXPECT_EQ(outer.left - origin.x, 5);
  EXPECT_EQ(outer.right - outer.left, 150);
  RECT desk;
  GetWindowRect(GetDesktopWindow(), &desk);
  EXPECT_EQ(desk.right, GetSystemMetrics(SM_CXSCREEN));
  DestroyWindow(top);
}

TEST_F(Windows, WindowScrollBarsHideWithAnEmptyRangeAndPostTheirMoves) {
  const HWND top =
      CreateWindow("Recorder", "Scroll", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE,
                   0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  // Taken while both bars are showing, as the base for measuring how much the client area grows at
  // the end.
  RECT before;
  GetClientRect(top, &before);
  SetScrollRange(top, SB_VERT, 0, 20, TRUE);
  // A position past the end is held to the range, so 25 becomes 20. The step below starts from
  // that value.
  SetScrollPos(top, SB_VERT, 25, TRUE);
  EXPECT_EQ(GetScrollPos(top, SB_VERT), 20);
  int lo = -1;
  int hi = -1;
  GetScrollRange(top, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 20);

  // A move of the bar is the program's to make: the bar only reports it.
  auto bars = WindowWidget(top)->findChildren<QScrollBar*>();
  QScrollBar* vertical = nullptr;
  for (QScrollBar* b : bars)
    if (b->orientation() == Qt::Vertical) vertical = b;
  ASSERT_NE(vertical, nullptr);
  seen.clear();
  // One step up would take the bar to 19, but its value stays at 20 until the program sets a new
  // position. The report is posted, not sent, so it is seen only after the queue has been run.
  vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(vertical->value(), 20);
  ProcessPendingMessages();
  ASSERT_TRUE(saw(WM_VSCROLL));
  for (const Seen& s : seen) {
    if (s.msg == WM_VSCROLL) {
      // The low word of wParam says what kind of move was asked for.
      EXPECT_EQ(LOWORD(s.wParam), SB_LINEUP);
    }
  }

  // An empty range hides the bar and the client area grows.
  SetScrollRange(top, SB_VERT, 0, 0, TRUE);
  SetScrollRange(top, SB_HORZ, 0, 0, TRUE);
  RECT after;
  GetClientRect(top, &after);
  // The width grows by the vertical bar and the height by the horizontal one, which is why both
  // ranges were emptied first.
  EXPECT_EQ(after.right - before.right, GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(after.bottom - before.bottom, GetSystemMetrics(SM_CYHSCROLL));
  // Hiding the bar also clears its style bit, so the style tells whether the bar is showing.
  EXPECT_EQ(GetWindowLongPtr(top, GWL_STYLE) & WS_VSCROLL, 0);
  DestroyWindow(top);
}

TEST_F(Windows, DisabledTopLevelWindowTakesNoInputButKeepsItsLook) {
  const HWND top = CreateWindow("Recorder", "Disabled", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                100, nullptr, nullptr, nullptr, nullptr);
  const HWND button = CreateWindow("BUTTON", "Press", WS_CHILD | WS_VISIBLE, 5, 5, 80, 24, top,
                                   reinterpret_cast<HMENU>(std::intptr_t{9}), nullptr, nullptr);
  auto* push = qobject_cast<QPushButton*>(WindowWidget(button));
  ASSERT_NE(push, nullptr);
  // EnableWindow returns whether the window was disabled before the call: FALSE here, TRUE when it
  // is enabled again below.
  EXPECT_FALSE(EnableWindow(top, FALSE));
  EXPECT_FALSE(IsWindowEnabled(top));
  // The Qt button itself stays enabled, so it is not drawn grey; the click is held back by the
  // layer instead.
  EXPECT_TRUE(push->isEnabled());
  seen.clear();
  QTest::mouseClick(push, Qt::LeftButton);
  EXPECT_FALSE(saw(WM_COMMAND));
  EXPECT_TRUE(EnableWindow(top, TRUE));
  QTest::mouseClick(push, Qt::LeftButton);
  EXPECT_TRUE(saw(WM_COMMAND));
  // A disabled child greys out.
  EnableWindow(button, FALSE);
  EXPECT_FALSE(push->isEnabled());
  DestroyWindow(top);
}

TEST_F(Windows, FocusMovesWithKillAndSetFocus) {
  const HWND top = CreateWindow("Recorder", "Focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                100, nullptr, nullptr, nullptr, nullptr);
  const HWND a = CreateWindow("Recorder", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, top, nullptr,
                              nullptr, nullptr);
  const HWND b = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 60, 0, 50, 20, top,
                              nullptr, nullptr, nullptr);
  SetFocus(a);
  EXPECT_EQ(GetFocus(), a);
  // Drops what the first SetFocus recorded, so the WM_KILLFOCUS checked below can only come from a
  // losing the focus to b.
  seen.clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_TRUE(saw(WM_KILLFOCUS));
  DestroyWindow(b);
  // Destroying the focused window leaves no focus at all; it does not go back to a or to the
  // parent.
  EXPECT_EQ(GetFocus(), nullptr);
  DestroyWindow(top);
}

TEST_F(Windows, FontsReachControlsAndDialogsKeepTheirTemplateFont) {
  const HWND top = CreateWindow("Recorder", "Fonts", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
  const HWND edit =
      CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, top, nullptr, nullptr, nullptr);
  // A negative height asks for the height of the characters, not of the whole cell, so -17 becomes
  // a pixel size of exactly 17.
  HFONT font = CreateFont(-17, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT, 0, 0)), font);
  EXPECT_EQ(WindowWidget(edit)->font().pixelSize(), 17);
  EXPECT_TRUE(WindowWidget(edit)->font().bold());

  DialogTemplate t;
  t.title = "Font";
  t.cx = 100;
  t.cy = 40;
  t.pointSize = 8;
  t.weight = FW_BOLD;
  t.style = WS_POPUP | WS_CAPTION;
  // The dialog procedure answers FALSE to every message, leaving them all to the default handling,
  // so the font can only come from the template.
  const HWND dlg = CreateDialogIndirectParam(
      nullptr, &t, top, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  ASSERT_NE(dlg, nullptr);
  LOGFONT lf;
  ASSERT_GT(GetObject(reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0)), sizeof lf, &lf),
            0);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  // 8 * 96 / 72 is 10.67, rounded to 11, and negative because it is a character height.
  EXPECT_EQ(lf.lfHeight, -11);  // 8 points at 96 dots per inch
  RECT units{0, 0, 4, 8};
  // Four horizontal and eight vertical dialog units are one average character cell. Its pixel size
  // depends on the font found, so only a positive result is checked.
  MapDialogRect(dlg, &units);
  EXPECT_GT(units.right, 0);
  EXPECT_GT(units.bottom, 0);
  DestroyWindow(dlg);
  DestroyWindow(top);
  DeleteObject(font);
}

// A bitmap face is drawn unsmoothed, as the old system draws it; a scalable
// face of the same size is drawn smoothed at the same pixel size.
TEST_F(Windows, ScalableFacesAreDrawnSmoothed) {
  struct Case {
    const char* face;
    bool smoothed;
  };
  const HWND top = CreateWindow("Recorder", "Faces", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                nullptr, nullptr, nullptr);
  // "MS Sans Serif" and "Microsoft Sans Serif" fall on opposite sides, so similar names must not
  // be treated as one face.
  for (const Case c : {Case{"MS Sans Serif", false}, Case{"System", false},
                       Case{"Microsoft Sans Serif", true}, Case{"Arial", true}}) {
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, c.face);
    const HWND edit = CreateWindow("EDIT", "8B8B", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, top,
                                   nullptr, nullptr, nullptr);
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    const QFont used = WindowWidget(edit)->font();
    EXPECT_EQ(used.pixelSize(), 11) << c.face;
    // The strategy is a set of flags, so the one bit is tested rather than the whole value.
    EXPECT_EQ((used.styleStrategy() & QFont::NoAntialias) == 0, c.smoothed) << c.face;
    // The control goes before the font it was given, so it never holds a deleted font.
    DestroyWindow(edit);
    DeleteObject(font);
  }
  DestroyWindow(top);
}

TEST_F(Windows, TimersArriveWhenTheQueueIsEmpty) {
  const HWND top = CreateWindow("Recorder", "Timer", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                nullptr, nullptr, nullptr);
  // TIMERPROC is a plain function pointer, so the lambda can capture nothing and the counter must
  // be static. It is set to zero again in case the test runs more than once in a process.
  static int ticks = 0;
  ticks = 0;
  // Without a window the requested id is ignored and a new one is returned; KillTimer needs that
  // returned id.
  const UINT_PTR id = SetTimer(nullptr, 0, 5, [](HWND, UINT, UINT_PTR, DWORD) { ++ticks; });
  ASSERT_NE(id, 0u);
  // However late a loaded machine lets it run, the tick comes; the deadline
  // only keeps a timer that never ticks from hanging the test.
  EXPECT_TRUE(QTest::qWaitFor(
      [] {
        ProcessPendingMessages();
        return ticks > 0;
      },
      30000));
  EXPECT_TRUE(KillTimer(nullptr, id));
  // The id is gone after the first call, so a second one reports failure.
  EXPECT_FALSE(KillTimer(nullptr, id));
  DestroyWindow(top);
}

}  // namespace windows_test
