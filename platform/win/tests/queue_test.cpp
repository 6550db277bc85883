// The message queue: posted messages run after the current handler, paint
// comes when the queue is empty, UpdateWindow paints at once, the message
// loop ends on WM_QUIT, a shown window reaches the screen before the loop runs.
#include <gtest/gtest.h>

#include <QEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/win/qt_bridge.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace queue_test {

constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;
constexpr UINT kQuit = WM_USER + 3;

// TraceProc writes here in the order its handlers run, and the tests compare the whole list, so an
// extra or misplaced message fails them.
std::vector<std::string> events;

LRESULT TraceProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kFirst:
      events.push_back("first begins");
      // Posting between the two entries makes the order visible: a message run at once would put
      // "second" before "first ends".
      PostMessage(hwnd, kSecond, 0, 0);
      events.push_back("first ends");
      return 7;
    case kSecond:
      events.push_back("second");
      return 0;
    case kQuit:
      PostQuitMessage(3);
      return 0;
    case WM_PAINT: {
      events.push_back("paint");
      PAINTSTRUCT ps;
      // BeginPaint marks the window as valid; without it the paint message would keep coming back.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

HWND makeWindow() {
  static bool registered = false;
  if (!registered) {
    WNDCLASS wc;
    wc.lpfnWndProc = &TraceProc;
    wc.lpszClassName = "QueueTrace";
    wc.hbrBackground = static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(WHITE_BRUSH)));
    registered = RegisterClass(&wc) != 0;
  }
  return CreateWindow("QueueTrace", "Trace", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200, 150,
                      nullptr, nullptr, nullptr, nullptr);
}

class Queue : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    events.clear();
    hwnd = makeWindow();
    ASSERT_NE(hwnd, nullptr);
    // Creating a visible window causes a first paint. It is processed here and its trace cleared,
    // so each test starts with a valid window and an empty list.
    ProcessPendingMessages();
    events.clear();
  }
  void TearDown() override {
    DestroyWindow(hwnd);
    // What the destruction left in the queue is used up here, so it cannot run during the next
    // test.
    ProcessPendingMessages();
  }
  HWND hwnd = nullptr;
};

TEST_F(Queue, PostedMessageRunsAfterTheCurrentHandler) {
  EXPECT_EQ(SendMessage(hwnd, kFirst, 0, 0), 7);
  EXPECT_EQ(events, (std::vector<std::string>{"first begins", "first ends"}));
  ProcessPendingMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"first begins", "first ends", "second"}));
}

TEST_F(Queue, PaintComesWhenTheQueueIsEmpty) {
  InvalidateRect(hwnd, nullptr, TRUE);
  // The window is invalidated before anything is posted, yet the paint must come after both
  // messages.
  PostMessage(hwnd, kSecond, 0, 0);
  PostMessage(hwnd, kSecond, 0, 0);
  ProcessPendingMessages();
  EXPECT_EQ(events, (std::vector<std::string>{"second", "second", "paint"}));
}

TEST_F(Queue, UpdateWindowPaintsAtOnceAndOnlyWhenInvalid) {
  // SetUp left nothing invalid, so this call has nothing to paint.
  UpdateWindow(hwnd);
  EXPECT_TRUE(events.empty());
  RECT r{0, 0, 10, 10};
  InvalidateRect(hwnd, &r, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(events, (std::vector<std::string>{"paint"}));
  // UpdateWindow has already made the window valid, so no second paint follows.
  ProcessPendingMessages();
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(Queue, MessageLoopRunsUntilQuit) {
  PostMessage(hwnd, kFirst, 0, 0);
  // Both messages are queued before the loop starts, so kSecond, posted by the kFirst handler,
  // lands behind kQuit. It still runs, because WM_QUIT is held back until the posted messages are
  // gone. That gives at least three dispatches.
  PostMessage(hwnd, kQuit, 0, 0);
  MSG msg;
  int dispatched = 0;
  BOOL got = FALSE;
  // GetMessage gives 0 for WM_QUIT and may give -1 for an error, so the loop tests for more than
  // 0.
  while ((got = GetMessage(&msg, nullptr, 0, 0)) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
    ++dispatched;
  }
  EXPECT_EQ(got, FALSE);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_EQ(events, (std::vector<std::string>{"first begins", "first ends", "second"}));
  EXPECT_GE(dispatched, 3);
}

TEST_F(Queue, MessagesForADestroyedWindowAreDropped) {
  const HWND other = makeWindow();
  PostMessage(other, kSecond, 0, 0);
  DestroyWindow(other);
  ProcessPendingMessages();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(IsWindow(other));
  // A live window would answer 7 from TraceProc; a dead handle gives 0.
  EXPECT_EQ(SendMessage(other, kFirst, 0, 0), 0);
}

// Counts the paints Qt delivers to a widget: a paint of the window's client
// widget is what puts the window's picture on the screen.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false lets the widget still receive the event, so counting does not stop the
    // painting.
    return false;
  }
};

TEST_F(Queue, AShownWindowReachesTheScreenWhileThePostedMessagesWait) {
  const HWND shown = CreateWindow("QueueTrace", "Shown", WS_OVERLAPPEDWINDOW, 30, 30, 200, 150,
                                  nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(shown, nullptr);
  PaintCounter counter;
  // The window is created without WS_VISIBLE so that the filter is in place before the first
  // paint.
  WindowClientWidget(shown)->installEventFilter(&counter);
  ShowWindow(shown, SW_SHOW);
  UpdateWindow(shown);
  PostMessage(shown, kSecond, 0, 0);
  // This drops the "paint" that UpdateWindow caused, so what follows shows only what the flush
  // runs.
  events.clear();
  FlushShownWindows();
  EXPECT_GT(counter.paints, 0);
  EXPECT_TRUE(events.empty());
  ProcessPendingMessages();
  // The flush painted the widget without running kSecond, and it left no further WM_PAINT behind.
  EXPECT_EQ(events, (std::vector<std::string>{"second"}));
  DestroyWindow(shown);
}

}  // namespace queue_test
