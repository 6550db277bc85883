// The layout check's record of what a Win32 window shows: a paint erases
// only what its clip lets through, a window repainted whole drops the texts
// drawn beyond its edges, and a scrolled window's texts move with its picture.
#include <gtest/gtest.h>

#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/layout_check.h"
#include "platform/win/qt_bridge.h"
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
  void repaintOf(std::optional<RECT> part) { repaint(part ? &*part : nullptr); }
  int findings(const std::string& kind, const std::string& title = "Tree") {
    int n = 0;
    for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
      if (f.kind == kind && f.window.find(title) != std::string::npos) ++n;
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

// A node of a tree as the decision-tree lessons paint it: its branch drawn
// from the node's centre, the node's filled circle over the branch's start,
// and its letter on the circle; the view puts the node at `nodeTop`, and a
// stroke across the letter is drawn last when asked.
struct NodeView {
  int top = 100;
  bool strike = false;
};
NodeView nodeView;
constexpr int kNodeX = 100;

LRESULT NodeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_PAINT) return wintest::ErasedOnlyProc(hwnd, msg, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const int x = kNodeX, y = nodeView.top;
  MoveToEx(dc, x, y, nullptr);
  LineTo(dc, x + 40, y - 40);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(GRAY_BRUSH));
  Ellipse(dc, x - 15, y - 10, x + 15, y + 10);
  SelectObject(dc, old);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, x - 4, y - 7, "C", 1);
  if (nodeView.strike) {
    MoveToEx(dc, x - 10, y, nullptr);
    LineTo(dc, x + 10, y);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

// What a paint draws outside its clip is not on the screen, so the record
// keeps what the window shows: a part of the window painted again leaves no
// mark where the rest of the picture still shows the node's circle, a window
// scrolled and painted whole keeps only the new marks, and a stroke that
// does show across the letter is still found.
TEST_F(LayoutCheckWindow, ThePartsOfADrawingOutsideAPaintsClipAreNotRecorded) {
  WNDCLASS wc;
  wc.lpfnWndProc = &NodeProc;
  wc.lpszClassName = "LayoutRecordNode";
  wc.hbrBackground = whiteBrush();
  RegisterClass(&wc);
  const RECT leftOfCentre{0, 0, kNodeX - 2, 240};
  struct Case {
    const char* what;
    std::function<void(HWND)> after;
    int overlaps;
  };
  const std::vector<Case> cases = {
      {"the part left of the node's centre painted again", [&](HWND) { repaintOf(leftOfCentre); },
       0},
      {"scrolled up and painted whole, a text where the branch was",
       [&](HWND node) {
         nodeView.top -= 60;
         ScrollWindow(node, 0, -60, nullptr, nullptr);
         UpdateWindow(node);
         repaintOf(std::nullopt);
         text(112, 74, "[.52]");
       },
       0},
      {"a stroke across the letter drawn outside a paint",
       [&](HWND node) {
         HDC dc = GetDC(node);
         MoveToEx(dc, kNodeX - 10, 100, nullptr);
         LineTo(dc, kNodeX + 10, 100);
         ReleaseDC(node, dc);
       },
       1},
      {"a stroke across the letter in a paint of the part that holds it",
       [&](HWND) {
         nodeView.strike = true;
         repaintOf(leftOfCentre);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nodeView = {};
    HWND node = CreateWindow("LayoutRecordNode", "Node", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                             320, 240, nullptr, nullptr, nullptr, nullptr);
    ProcessPendingMessages();
    std::swap(node, hwnd_);
    repaintOf(std::nullopt);
    ASSERT_EQ(findings("overlap", "Node"), 0);
    c.after(hwnd_);
    EXPECT_EQ(findings("overlap", "Node"), c.overlaps);
    std::swap(node, hwnd_);
    DestroyWindow(node);
  }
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

// A box whose picture area (a frame static) and picture button (owner-drawn)
// are filled by pictures their parent draws: each picture is `pictureSize`
// (none when empty), copied at that size or stretched to its place.
struct FaceDrawing {
  QSize pictureSize;
  bool stretched = false;
} faceDrawing;

void drawFace(HDC dc, const RECT& place) {
  if (faceDrawing.pictureSize.isEmpty()) return;
  const int w = faceDrawing.pictureSize.width();
  const int h = faceDrawing.pictureSize.height();
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  if (faceDrawing.stretched)
    StretchBlt(dc, 0, 0, place.right, place.bottom, memory, 0, 0, w, h, SRCCOPY);
  else
    BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

LRESULT FaceProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORSTATIC) {
    RECT place;
    GetClientRect(reinterpret_cast<HWND>(lParam), &place);
    drawFace(reinterpret_cast<HDC>(wParam), place);
    return 0;
  }
  if (msg == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->itemAction != ODA_FOCUS) drawFace(item->hDC, item->rcItem);
    return 1;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// A picture face is covered only by the pictures the program draws on it:
// the parent's ground that a frame static shows through is not one of them,
// and what an owner draws on its button is recorded as drawn there.
TEST_F(LayoutCheckWindow, APictureFaceIsCoveredOnlyByThePicturesDrawnOnIt) {
  WNDCLASS wc;
  wc.lpfnWndProc = &FaceProc;
  wc.lpszClassName = "LayoutRecordFace";
  wc.hbrBackground = whiteBrush();
  RegisterClass(&wc);
  struct Case {
    const char* what;
    FaceDrawing drawing;
    int bare;  // picture findings of the box
  };
  const Case cases[] = {
      {"pictures of the design size stretched to their places", {{100, 60}, true}, 0},
      {"pictures of the design size in places grown with the type", {{100, 60}, false}, 2},
      {"the pictures missing", {{}, false}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    faceDrawing = c.drawing;
    HWND box = CreateWindow("LayoutRecordFace", "Welcome", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0,
                            300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND area = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 0, 0, 300, 200,
                             box, reinterpret_cast<HMENU>(999), nullptr, nullptr);
    HWND button = CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 20, 20, 150, 70,
                               box, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    for (HWND face : {area, button}) platform::gui::markPictureFace(WindowWidget(face));
    ProcessPendingMessages();
    std::vector<std::string> lines;
    for (const platform::gui::LayoutFinding& f : platform::gui::checkLayout().findings)
      if (f.kind == "picture") lines.push_back(f.window + ": " + f.what);
    EXPECT_EQ(static_cast<int>(lines.size()), c.bare) << testing::PrintToString(lines);
    DestroyWindow(box);
  }
}

}  // namespace layout_record_test
