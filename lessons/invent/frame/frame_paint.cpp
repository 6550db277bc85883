// The main window's drawings during a session: the problem statement in its
// frame, the list of the session's problems with check marks, and the score
// board of a certification.
#include <cstring>

#include "lessons/invent/frame/invent_parts.h"
#include "lessons/invent/frame/invent_state.h"
#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_state.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

namespace {

void Label(HDC dc, int x, int y, const char* text) {
  TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

// Uses the ledger's CheckMark where one is set and otherwise draws a small red tick from two
// strokes.
void Mark(HDC dc, int x, int y) {
  const lessons::Ledger& l = lessons::ledger();
  if (l.CheckMark != nullptr) {
    l.CheckMark(dc, x, y);
    return;
  }
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x, y + 3, nullptr);
  LineTo(dc, x, y + 6);
  MoveToEx(dc, x + 1, y + 6, nullptr);
  LineTo(dc, x + 7, y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

// Breaks the text greedily: it measures character by character until the line is full, then goes
// back to the last blank. With "order size" and room for seven characters, the cut falls at 5, and
// "size" starts the next line.
void DrawWrappedText(HDC dc, int lineHeight, const PaintMetrics& m, const char* text, int x, int y,
                     int maxChars) {
  const int limit = maxChars * m.w;
  const char* p = text;
  while (*p != '\0') {
    int width = 0;
    int n = 0;
    while (p[n] != '\0') {
      SIZE size{};
      GetTextExtentPoint32(dc, p + n, 1, &size);
      if (width + size.cx >= limit) break;
      width += size.cx;
      ++n;
    }
    int cut = n;
    if (p[n] != '\0') {
      // The search starts at the first character that didn't fit, so a word that ends exactly at
      // the limit stays whole.
      int blank = n;
      while (blank > 0 && p[blank] != ' ') --blank;
      // A word wider than the line is broken where the line ends.
      if (blank > 0) cut = blank;
    }
    // At least one character is drawn even if none fits; otherwise p would stay put and the loop
    // would not end.
    if (cut == 0) cut = 1;
    TextOut(dc, x, y, p, cut);
    p += cut;
    // The blank at the break is dropped, so that the next line isn't indented by it. Only one is
    // skipped.
    if (*p == ' ') ++p;
    y += lineHeight;
  }
}

void DrawProblemStatement(HDC dc, const PaintMetrics& m) {
  const lessons::LessonState& l = lessons::lessonState();
  const float u = l.uniformFactor;
  // The frame widens with the uniform factor while its height shrinks by it, since the wider
  // lines, too, hold more characters and the text needs fewer of them.
  lessons::DrawBoxOutline(dc, 2, 1, static_cast<int>(51 * m.w * u + 2),
                          static_cast<int>(10 * m.h / u));
  DrawWrappedText(dc, m.h, m, inventState().problem.problem.statement, m.w + 2, 3,
                  static_cast<int>(50 * u));
}

void DrawProblemList(HDC dc, HWND, const PaintMetrics& m, int done) {
  const lessons::LessonState& l = lessons::lessonState();
  const bool cert = l.mode == kCertification;
  const int xc = static_cast<int>(80 * m.w * l.uniformFactor);
  // A certification lists the problems it requires, practice five; the loop below also stops at
  // six, the number of labels.
  const int n = cert ? l.problemsRequired : 5;
  const int top = static_cast<int>(8.5 * m.h + 2);
  int bottom = 14 * m.h + l.problemsRequired;
  if (cert) {
    bottom = l.shortTest ? 11 * m.h + l.problemsRequired
                         : static_cast<int>(14.5 * m.h + l.problemsRequired);
  }
  lessons::DrawBoxOutline(dc, xc - 8 * m.w, top, xc + 7 * m.w, bottom);
  static const char* const kLabels[] = {"Problem 1", "Problem 2", "Problem 3",
                                        "Problem 4", "Problem 5", "Problem 6"};
  for (int k = 1; k <= n && k <= 6; ++k) {
    // Row k stands at k + 7.5 line heights, so the first begins 2 pixels below the frame's top at
    // 8.5.
    const int y = static_cast<int>((k + 7.5) * m.h + 4);
    Label(dc, xc - 7 * m.w, y, kLabels[k - 1]);
    if (k <= done) Mark(dc, xc + 5 * m.w, y + 2);
  }
}

void DrawScoreBoard(HDC dc, HWND window, int strikes) {
  const lessons::LessonState& l = lessons::lessonState();
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  const int w = tm.tmAveCharWidth, h = tm.tmHeight;
  const float u = l.uniformFactor;
  RECT client{};
  GetClientRect(window, &client);
  const int y0 = static_cast<int>(3 * u);
  double left = client.left + 65.0 * w * u;
  // With large fonts the factor isn't applied directly: 1.6 counts as 1.4 and other values as 1.
  // For w = 8 the board then starts 65 * 8 * 1.4 = 728 from the left instead of 832.
  if (l.largeFonts == 1) left = client.left + 65.0 * w * (u == 1.6f ? 1.4 : 1.0);
  const int x0 = static_cast<int>(left);
  lessons::DrawBoxOutline(dc, x0, y0, client.right - w, y0 + 6 * h - 1);
  const bool shortTest = l.shortTest;
  Label(dc, x0 + (shortTest ? 7 : 2) * w, y0 + 2, "Score Board");
  Label(dc, x0 + (shortTest ? 8 : 2) * w, y0 - 2 + 2 * h, "Strikes:");
  const int cellsLeft = x0 + (shortTest ? 8 : 2) * w;
  const int cellTop = y0 + 3 * h;
  // One box for each strike allowed, two characters wide and joined to the next; the first ones,
  // as many as there are strikes, get a mark.
  for (int i = 0; i < l.strikesAllowed; ++i) {
    const int cx = cellsLeft + i * 2 * w;
    lessons::DrawBoxOutline(dc, cx, cellTop, cx + 2 * w, cellTop + h + 2);
    if (i < strikes) Mark(dc, cx + w / 2, cellTop + h / 2 - 2);
  }
}

}  // namespace inventory
