// The layout check's record of what a Win32 window shows: a paint erases
// only what its clip lets through, a window repainted whole drops the texts
// drawn beyond its edges, and a scrolled window's texts move with its picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/layout_check.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace layout_record_test {

HBRUSH whiteBrush() {
  return static_cast<HBRUSH>(static_cast<HBRUSH__*>(GetStockObject(WHITE_BRUSH)));
}

class LayoutCheckWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    wintest::app();
    platform::gui::setLayoutRecording(true);
    WNDCLASS wc;
    wc.lpfnWndProc = &wintest::ErasedOnlyProc;
    wc.lpszClassName = "LayoutRecord";
    wc.hbrBackground = whiteBrush();
    RegisterClass(&wc);
    hwnd_ = CreateWindow("LayoutRecord", "Tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 240,
                         nullptr, nullptr, nullptr, nullptr);
    ProcessPendingMessages();
  }
  void TearDown() override {
    DestroyWindow(hwnd_);
    platform::gui::setLayoutRecording(false);
  }
  void text(int x, int y, const std::string& s) {
    HDC dc = GetDC(hwnd_);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, x, y, s.c_str(), static_cast<int>(s.size()));
    ReleaseDC(hwnd_, dc);
  }
  void repaint(const RECT* part) {
    InvalidateRect(hwnd_, part, TRUE);
    UpdateWindow(hwnd_);
  }
  int findings(const std::string& kind) {
    int n = 0;
    for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
      if (f.kind == kind && f.window.find("Tree") != std::string::npos) ++n;
    return n;
  }
  int overlaps() { return findings("overlap"); }
  HWND hwnd_ = nullptr;
};

TEST_F(LayoutCheckWindow, APaintErasesOnlyWhatItsClipLetsThrough) {
  text(10, 10, "favorable market");
  text(30, 12, "[.52]");
  ASSERT_EQ(overlaps(), 1);
  // A part of the window elsewhere is repainted: the two texts still stand there.
  RECT part{0, 150, 100, 200};
  repaint(&part);
  EXPECT_EQ(overlaps(), 1);
  repaint(nullptr);
  EXPECT_EQ(overlaps(), 0);
}

TEST_F(LayoutCheckWindow, AWholeRepaintDropsWhatWasDrawnBeyondTheEdges) {
  // Drawn across the bottom edge (a tree scrolled away), then the window painted again.
  RECT client;
  GetClientRect(hwnd_, &client);
  text(10, client.bottom - 6, "unfavorable market");
  text(10, client.bottom + 30, "[.48]");
  ASSERT_EQ(findings("cut"), 2);
  repaint(nullptr);
  EXPECT_EQ(findings("cut"), 0);
}

TEST_F(LayoutCheckWindow, AScrolledWindowsTextsMoveWithItsPicture) {
  text(10, 120, "favorable market");
  ScrollWindow(hwnd_, 0, -100, nullptr, nullptr);
  UpdateWindow(hwnd_);
  text(30, 22, "[.52]");  // where the text went
  EXPECT_EQ(overlaps(), 1);
  repaint(nullptr);
  text(30, 122, "[.52]");  // where it was
  EXPECT_EQ(overlaps(), 0);
}

// A frame static drawn round a picture area is the ground of the text that
// stands on it (the welcome box's version line), not a sibling over it; a
// button over the text is.
TEST_F(LayoutCheckWindow, ATextOnAFrameStaticIsNotOverlappedByIt) {
  CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, 0, 300, 200, hwnd_,
               reinterpret_cast<HMENU>(999), nullptr, nullptr);
  HWND version = CreateWindow("STATIC", "Version 1.00", WS_CHILD | WS_VISIBLE | SS_LEFT, 150, 120,
                              100, 20, hwnd_, reinterpret_cast<HMENU>(102), nullptr, nullptr);
  ProcessPendingMessages();
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(overlaps(), 0);
  CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 140, 110, 60, 30, hwnd_,
               reinterpret_cast<HMENU>(1), nullptr, nullptr);
  ProcessPendingMessages();
  EXPECT_EQ(overlaps(), 1);
}

}  // namespace layout_record_test
