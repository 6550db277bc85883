/*
 * Shared helpers for placing, scaling and filling lesson windows. ScaleDialog sizes a dialog and
 * then runs ScaleChildControl over its controls, both using the factors in lessonState(), so those
 * must be set beforehand. WrapTextToList measures the characters and leaves the line breaking to
 * WrapText, which touches no window. The resource text buffer and the edit font are static and
 * shared by every caller.
 */
#include "lessons/lib/lesson_utils.h"

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lessons/lib/lesson_state.h"
#include "platform/base/paths.h"
#include "platform/win/win32.h"

namespace lessons {

using namespace win32;

// Only the position changes; the size is passed back as measured. The fraction applies to the
// space left over: a reference at 100 and 800 wide with a 400 wide dialog and 0.25 gives 100 + 400
// * 0.25 = 200.
BOOL PositionDialog(HWND reference, HWND dialog, bool centre, double horizontal, double vertical) {
  RECT ref{};
  RECT box{};
  GetWindowRect(reference, &ref);
  GetWindowRect(dialog, &box);
  const int width = ref.right - ref.left;
  const int height = ref.bottom - ref.top;
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  int x = box.left;
  int y = box.top;
  if (centre) {
    x = ref.left + static_cast<int>((width - w) * 0.5);
    y = ref.top + static_cast<int>((height - h) * 0.5);
  } else {
    if (horizontal != 0.0) x = ref.left + static_cast<int>((width - w) * horizontal);
    if (vertical != 0.0) y = ref.top + static_cast<int>((height - h) * vertical);
  }
  // A dialog's position is in screen coordinates unless it is a child window.
  if ((GetWindowLong(dialog, GWL_STYLE) & WS_CHILD) != 0) {
    POINT p{x, y};
    ScreenToClient(GetParent(dialog), &p);
    x = p.x;
    y = p.y;
  }
  return MoveWindow(dialog, x, y, w, h, TRUE);
}

namespace {

// Returning TRUE whatever the move gave keeps the enumeration going to the last control.
BOOL scaleChild(HWND child, LPARAM) {
  const LessonState& s = lessonState();
  ScaleChildControl(child, s.xFactor, s.yFactor, s.fontFactor);
  return TRUE;
}

// Returns a reference so that ScaleChildControl can fill the handle in place. Once set, the font
// is reused whatever factor a later call passes.
HFONT& sharedEditFont() {
  static HFONT font = nullptr;
  return font;
}

std::string className(HWND hwnd) {
  char buffer[64] = {};
  GetClassName(hwnd, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

// With keepPlace the outer size stays as it is, yet the position is still computed afresh and the
// controls are still scaled.
void ScaleDialog(HWND dialog, bool centre, bool keepPlace) {
  const LessonState& s = lessonState();
  RECT window{};
  RECT client{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  int newWidth = window.right - window.left;
  int newHeight = window.bottom - window.top;
  if (!keepPlace) {
    // The frame and caption do not grow with the factors, so only the client area is multiplied. A
    // client width of 200 with a frame of 6 at factor 1.6 becomes 320 + 6 = 326.
    const int frameWidth = newWidth - client.right;
    const int frameHeight = newHeight - client.bottom;
    newWidth = static_cast<int>(client.right * s.xFactor + frameWidth);
    newHeight = static_cast<int>(client.bottom * s.yFactor + frameHeight);
  }
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int x = 0;
  int y = 0;
  if (centre) {
    x = (screenWidth - newWidth) / 2;
    y = (screenHeight - newHeight) / 2;
  } else {
    // The offset from the parent's client corner is scaled, not the screen position, so the dialog
    // keeps its relative place over a parent that has grown by the same factors.
    POINT origin{0, 0};
    ClientToScreen(GetParent(dialog), &origin);
    x = static_cast<int>((window.left - origin.x) * s.xFactor + origin.x);
    y = static_cast<int>((window.top - origin.y) * s.yFactor + origin.y);
  }
  if (x < 0)
    x = 0;
  else if (x + newWidth > screenWidth)
    x = screenWidth - newWidth;
  if (y < 0)
    y = 0;
  else if (y + newHeight > screenHeight)
    y = screenHeight - newHeight;
  MoveWindow(dialog, x, y, newWidth, newHeight, TRUE);
  // The enumeration also reaches controls nested in other controls. Each is placed relative to its
  // direct parent, so the factors do not add up through the levels.
  EnumChildWindows(dialog, scaleChild, 0);
}

BOOL ScaleChildControl(HWND control, float xFactor, float yFactor, float fontFactor) {
  RECT r{};
  GetWindowRect(control, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(control), &topLeft);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const std::string cls = className(control);
  // Window class names ignore case, hence the comparison without case.
  if (strcasecmp(cls.c_str(), "Edit") == 0) {
    HFONT& shared = sharedEditFont();
    if (shared == nullptr) {
      auto font = reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0));
      LOGFONT lf{};
      if (font != nullptr && GetObject(font, sizeof lf, &lf) != 0) {
        lf.lfHeight = static_cast<LONG>(lf.lfHeight * fontFactor);
        // A width of 0 stays 0, which leaves the choice of width to the font mapper.
        lf.lfWidth = static_cast<LONG>(lf.lfWidth * fontFactor);
        shared = CreateFontIndirect(&lf);
      }
    } else {
      SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(shared), TRUE);
    }
  }
  return MoveWindow(control, static_cast<int>(topLeft.x * xFactor),
                    static_cast<int>(topLeft.y * yFactor), static_cast<int>(width * xFactor),
                    static_cast<int>(height * yFactor), TRUE);
}

// The top left corner stays put and negative extras shrink the control. GetWindowRect gives screen
// coordinates while a child is moved in its parent's, hence the conversion.
BOOL ResizeChildBy(HWND child, int extraWidth, int extraHeight) {
  RECT r{};
  GetWindowRect(child, &r);
  POINT topLeft{r.left, r.top};
  ScreenToClient(GetParent(child), &topLeft);
  return MoveWindow(child, topLeft.x, topLeft.y, r.right - r.left + extraWidth,
                    r.bottom - r.top + extraHeight, TRUE);
}

// Callers that need two texts at once must copy the first.
char* GetResString(unsigned id) {
  static char buffer[512];
  buffer[0] = '\0';
  if (LoadString(lessonState().instance, id, buffer, 511) <= 0) buffer[0] = '\0';
  buffer[510] = '\0';
  return buffer;
}

// Each round of the outer loop adds one line and moves pos forward by at least one character, so
// it ends even when the usable width is zero or negative.
std::vector<std::string> WrapText(std::string_view text,
                                  const std::function<int(unsigned char)>& widthOf,
                                  int usableWidth) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t i = pos;
    int sum = 0;
    while (true) {
      if (i == text.size()) {
        lines.emplace_back(text.substr(pos, i - pos));
        pos = i;
        break;
      }
      const auto c = static_cast<unsigned char>(text[i]);
      // Tested before measuring, so the break byte takes no width. Two in a row give an empty
      // line.
      if (c == kForcedBreak) {
        lines.emplace_back(text.substr(pos, i - pos));
        pos = i + 1;
        break;
      }
      sum += widthOf(c);
      // Reaching the width exactly already breaks. With 10 per character and a width of 60, "ab cd
      // ef" reaches 60 at its second blank, giving "ab cd" and then "ef".
      if (sum >= usableWidth) {
        // The line goes back to its last blank; a blank that would be the
        // first character of the next line ends this one as well.
        std::size_t blank = std::string_view::npos;
        // The search starts at i itself, the character that did not fit.
        for (std::size_t k = i + 1; k-- > pos;) {
          if (text[k] == ' ') {
            blank = k;
            break;
          }
        }
        // A blank at pos is no use as a break, since it would give an empty line.
        if (blank != std::string_view::npos && blank > pos) {
          lines.emplace_back(text.substr(pos, blank - pos));
          pos = blank + 1;
        } else {
          // A word wider than the list: cut it at the width (at least one character).
          const std::size_t end = i > pos ? i : pos + 1;
          lines.emplace_back(text.substr(pos, end - pos));
          pos = end;
        }
        break;
      }
      ++i;
    }
  }
  return lines;
}

// Lines are added after those already in the list; nothing is cleared here.
int WrapTextToList(HWND window, int item, std::string_view text, HFONT font) {
  HWND target = item == -99 ? window : GetDlgItem(window, item);
  if (target == nullptr) return 0;
  HDC dc = GetDC(target);
  HGDIOBJ old = nullptr;
  if (font != nullptr)
    old = SelectObject(dc, font);
  else if (auto own = reinterpret_cast<HFONT>(SendMessage(target, WM_GETFONT, 0, 0));
           own != nullptr)
    old = SelectObject(dc, own);
  RECT client{};
  GetClientRect(target, &client);
  // Room for a vertical scroll bar is set aside whether or not one is showing, so the lines still
  // fit when it appears.
  const int usable = client.right - (GetSystemMetrics(SM_CXVSCROLL) + 1);
  int widths[256] = {};
  GetCharWidth32(dc, 0, 255, widths);
  const auto lines = WrapText(
      text, [&](unsigned char c) { return widths[c]; }, usable);
  // The earlier font goes back before the device context is released.
  if (old != nullptr) SelectObject(dc, old);
  ReleaseDC(target, dc);
  for (const std::string& line : lines)
    SendMessage(target, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  return 0;
}

// The empty line is put in before redrawing is switched on and deleted after, so the deletion is a
// change the list must paint, and the contents end as they were.
void RefreshListBox(HWND list) {
  SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(""));
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  SendMessage(list, LB_DELETESTRING, 0, 0);
}

void DrawBoxOutline(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y1);
  LineTo(dc, x2, y2);
  LineTo(dc, x1, y2);
  // LineTo leaves out its end point, but the closing corner was already drawn by the first side.
  LineTo(dc, x1, y1);
}

// The offsets count characters of the base text, so they line up only in a fixed-width font:
// column 10 follows the C, 13 the p and 22 the closing bracket. Raised and lowered parts shift by
// half a character height, 8 pixels for a height of 16.
void DrawBinomialCaption(HDC dc, int x, int y, int cw, int ch) {
  auto out = [dc](int px, int py, const char* t) {
    TextOut(dc, px, py, t, static_cast<int>(std::strlen(t)));
  };
  out(x, y, "P(X=x) = C  p  (1 - p)");
  const int up = static_cast<int>(y - 0.5 * ch);
  out(x + 10 * cw, up, "n");
  out(x + 13 * cw, up, "x");
  out(x + 22 * cw, up, "n - x");
  out(x + 10 * cw, static_cast<int>(y + 0.5 * ch), "x");
}

void WriteDbug(const char* format, ...) {
  const std::string path = platform::paths::nativePath("dbug");
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (file == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(file, format, args);
  va_end(args);
  std::fclose(file);
}

std::string WindowText(HWND window) {
  const int length = GetWindowTextLength(window);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowText(window, text.data(), length + 1);
  // The reported length can exceed the text actually copied, so the string is cut at its first
  // null.
  text.resize(std::strlen(text.c_str()));
  return text;
}

}  // namespace lessons
