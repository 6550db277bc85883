#include "lessons/lib/lesson_dialogs.h"

#include <cstdio>
#include <map>
#include <string>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_pictures.h"
#include "lessons/lib/lesson_program.h"
#include "lessons/lib/lesson_utils.h"
#include "platform/base/transcript.h"
#include "platform/gui/layout_check.h"
#include "platform/win/qt_bridge.h"
#include "platform/win/win32.h"

namespace lessons {

using namespace win32;

namespace {

constexpr const char* kShellDialogs = R"(
DIALOG WELCOME 0 0 255 167
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  CONTROL "" 999 STATIC 0 0 255 167 SS_BLACKFRAME
  CONTROL "" 1 BUTTON 25 86 209 36 BS_OWNERDRAW WS_TABSTOP
  LTEXT "" 102 152 125 68 13
END

DIALOG 1 40 40 200 96
CAPTION "About"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Marlowick Courseware" 100 10 8 180 10
  CTEXT "" 101 10 22 180 10
  CTEXT "Version 1.00" 102 10 36 180 10
  CTEXT "Production Planning and Management Science" 103 10 50 180 10
  DEFPUSHBUTTON "OK" 1 75 72 50 14 WS_TABSTOP
END

DIALOG 1300 30 30 240 150
CAPTION "Help Box"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LISTBOX 1301 10 8 220 110 WS_VSCROLL WS_BORDER
  DEFPUSHBUTTON "OK" 1 95 126 50 14 WS_TABSTOP
END

DIALOG 150 40 40 160 64
CAPTION "Quit Module"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Do you want to Quit?" -1 10 10 140 10
  DEFPUSHBUTTON "OK" 1 25 38 50 14 WS_TABSTOP
  PUSHBUTTON "Cancel" 2 85 38 50 14 WS_TABSTOP
END

DIALOG 160 40 40 160 90
CAPTION "Level of Play"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Choose level of play:" -1 10 8 140 10
  RADIOBUTTON "Practice" 110 20 24 120 12 WS_TABSTOP
  RADIOBUTTON "Certification" 115 20 40 120 12
  DEFPUSHBUTTON "OK" 1 55 66 50 14 WS_TABSTOP
END

DIALOG DEMOTITLEBOX 20 20 240 150
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "" 100 10 6 220 10
  CTEXT "" 101 10 18 220 10
  CTEXT "" 102 10 30 220 10
  CTEXT "" 103 10 42 220 10
  CTEXT "" 104 10 54 220 10
  CTEXT "" 105 10 66 220 10
  CTEXT "" 106 10 78 220 10
  CTEXT "" 107 10 90 220 10
  CTEXT "" 108 10 102 220 10
  CTEXT "" 109 10 114 220 10
  CTEXT "" 110 10 126 220 10
END

DIALOG 540 20 20 240 150
STYLE WS_POPUP WS_BORDER
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "" 100 10 6 220 10
  CTEXT "" 101 10 18 220 10
  CTEXT "" 102 10 30 220 10
  CTEXT "" 103 10 42 220 10
  CTEXT "" 104 10 54 220 10
  CTEXT "" 105 10 66 220 10
  CTEXT "" 106 10 78 220 10
  CTEXT "" 107 10 90 220 10
  CTEXT "" 108 10 102 220 10
  CTEXT "" 109 10 114 220 10
  CTEXT "" 110 10 126 220 10
END
)";

const char* currentLessonTitle() {
  return currentLesson() != nullptr ? currentLesson()->params.title.c_str() : nullptr;
}

HFONT g_welcomeFont = nullptr;
HBRUSH g_welcomeBrush = nullptr;
int g_levelPracticeKey = 2244;
int g_levelCertificationKey = 2245;
constexpr UINT kFocusLevel = 2277;

std::string picture(const std::string& name) {
  return lessonState().largeFonts == 1 ? name + "_LARGE" : name;
}

// The welcome box's pictures, each read from its file once and scaled once
// to the place it fills: the box, as every dialog of the lesson, grows with
// its type on a larger screen, so a picture made the size of its place at
// the design size is stretched to it. A repaint (and the button's change of
// picture while it is pressed) copies the scaled picture. They are freed
// when the box goes.
struct ScaledPicture {
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
};
std::map<std::string, ScaledPicture> g_welcomePictures;

void freeWelcomePictures() {
  for (auto& [name, scaled] : g_welcomePictures) DeleteObject(scaled.bitmap);
  g_welcomePictures.clear();
}

// The picture of pictiles named `name` (its "_LARGE" suffix already on it)
// at the size of `width` x `height`; null when the picture is missing.
HBITMAP scaledPicture(HDC dc, const std::string& name, int width, int height) {
  if (auto found = g_welcomePictures.find(name); found != g_welcomePictures.end()) {
    if (found->second.width == width && found->second.height == height) return found->second.bitmap;
    DeleteObject(found->second.bitmap);
    g_welcomePictures.erase(found);
  }
  int fileWidth = 0;
  int fileHeight = 0;
  HBITMAP file = LoadTileBitmap(name.c_str(), &fileWidth, &fileHeight);
  if (file == nullptr) return nullptr;
  HBITMAP scaled = CreateCompatibleBitmap(dc, width, height);
  HDC from = CreateCompatibleDC(dc);
  HDC to = CreateCompatibleDC(dc);
  HGDIOBJ oldFrom = SelectObject(from, file);
  HGDIOBJ oldTo = SelectObject(to, scaled);
  SetStretchBltMode(to, HALFTONE);
  StretchBlt(to, 0, 0, width, height, from, 0, 0, fileWidth, fileHeight, SRCCOPY);
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  DeleteObject(file);
  g_welcomePictures[name] = {scaled, width, height};
  return scaled;
}

// Copies the picture named `name` over `place`; false when the picture is
// missing (nothing is drawn then).
bool drawPicture(HDC dc, const std::string& name, const RECT& place) {
  const int width = place.right - place.left;
  const int height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return false;
  HBITMAP bitmap = scaledPicture(dc, name, width, height);
  if (bitmap == nullptr) return false;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(dc, place.left, place.top, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  return true;
}

// The welcome box's picture button, drawn as its draw request asks: the
// normal picture for a whole draw, the normal or the selected one for a
// change of selection, nothing for a change of focus. What is drawn goes to
// the transcript as what the student sees of the button.
void drawWelcomeButton(const DRAWITEMSTRUCT& item) {
  const LessonProgram* program = currentLesson();
  if (program == nullptr || item.itemAction == ODA_FOCUS) return;
  const bool selected = item.itemAction == ODA_SELECT && (item.itemState & ODS_SELECTED) != 0;
  const std::string name =
      picture(selected ? program->params.welcomeButtonSelected : program->params.welcomeButton);
  if (!drawPicture(item.hDC, name, item.rcItem)) return;
  platform::transcript::Shown shown;
  shown.mode = "welcome";
  shown.text = name;
  shown.tables.push_back({"window", {{"welcome"}}});
  platform::transcript::write(shown);
}

// The title lines of the title boxes, each in a slot of 50 characters,
// scrambled with the key text.
constexpr const char* kTitleKey = "MARLOWICK";
std::string scramble(const std::string& line, const char* key) {
  std::string out(50, '\0');
  const std::size_t keyLength = std::char_traits<char>::length(key);
  for (std::size_t i = 0; i < line.size() && i < 49; ++i)
    out[i] = static_cast<char>(line[i] ^ (key[i % keyLength] & 0x1F));
  return out;
}

}  // namespace

std::string VersionText(double version) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s %3.2f", "Version", version);
  return buffer;
}

std::string UnscrambleTitleLine(const unsigned char* stored, std::size_t size, const char* key) {
  std::string line;
  const std::size_t keyLength = std::char_traits<char>::length(key);
  for (std::size_t i = 0; i < size && stored[i] != 0; ++i)
    line.push_back(static_cast<char>(stored[i] ^ (key[i % keyLength] & 0x1F)));
  return line;
}

void SetLevelAccelerators(int practiceKey, int certificationKey) {
  g_levelPracticeKey = practiceKey;
  g_levelCertificationKey = certificationKey;
}

INT_PTR WelcomeProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  const LessonState& s = lessonState();
  switch (msg) {
    case WM_INITDIALOG:
      g_welcomeFont =
          CreateFont(0, 10, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      g_welcomeBrush = CreateSolidBrush(RGB(192, 192, 192));
      // The picture area and the picture button are filled by their pictures.
      for (const int id : {999, 1})
        platform::gui::markPictureFace(WindowWidget(GetDlgItem(dialog, id)));
      PositionDialog(s.mainWindow, dialog, true, 0, 0);
      PostMessage(dialog, WM_COMMAND, 101, 0);
      return 1;
    case WM_CTLCOLORSTATIC: {
      HWND item = reinterpret_cast<HWND>(lParam);
      auto dc = reinterpret_cast<HDC>(wParam);
      const int id = GetDlgCtrlID(item);
      if (id == 102) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(192, 192, 192));
        SelectObject(dc, g_welcomeFont);
        return reinterpret_cast<INT_PTR>(g_welcomeBrush);
      }
      if (id == 999) {
        RECT place;
        GetClientRect(item, &place);
        drawPicture(dc, picture("WEL_BMP"), place);
      }
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item == nullptr || item->CtlID != 1) return 0;
      drawWelcomeButton(*item);
      return 1;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 101:
          ShowWindow(GetDlgItem(dialog, 1), SW_SHOW);
          ShowWindow(GetDlgItem(dialog, 102), SW_SHOW);
          SetDlgItemText(dialog, 102, VersionText(SuiteVersion()).c_str());
          return 1;
        case 1:
          DeleteObject(g_welcomeFont);
          DeleteObject(g_welcomeBrush);
          g_welcomeFont = nullptr;
          g_welcomeBrush = nullptr;
          freeWelcomePictures();
          EndDialog(dialog, 0);
          return 1;
        default:
          return 0;  // Escape and the system's close do nothing
      }
    default:
      return 0;
  }
}

INT_PTR About(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      if (GetDlgItem(dialog, 101) != nullptr && currentLessonTitle() != nullptr)
        SetDlgItemText(dialog, 101, currentLessonTitle());
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        EndDialog(dialog, 1);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

INT_PTR HelpBoxCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      HGDIOBJ fixed = GetStockObject(SYSTEM_FIXED_FONT);
      for (int id : {100, 101, 102, 103, 105, 106, 107})
        if (HWND item = GetDlgItem(dialog, id); item != nullptr)
          SendMessage(item, WM_SETFONT, reinterpret_cast<WPARAM>(fixed), TRUE);
      return 1;
    }
    case WM_COMMAND:
      EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

INT_PTR QuitCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  LessonState& s = lessonState();
  switch (msg) {
    case WM_INITDIALOG:
      return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        s.quitRequested = 0;
        EndDialog(dialog, 0);
        return 1;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        s.quitRequested = 1;
        EndDialog(dialog, 1);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

INT_PTR LevelCmd(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  LessonState& s = lessonState();
  switch (msg) {
    case WM_INITDIALOG:
      CheckDlgButton(dialog, s.mode == 115 ? 115 : 110, BST_CHECKED);
      PostMessage(dialog, kFocusLevel, 0, 0);
      return 1;
    case kFocusLevel:
      if (HWND item = GetDlgItem(dialog, s.mode); item != nullptr) SetFocus(item);
      return 1;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == 110 || id == 115) {
        CheckDlgButton(dialog, id, BST_CHECKED);
        CheckDlgButton(dialog, id == 110 ? 115 : 110, BST_UNCHECKED);
        s.mode = id;
        SetFocus(GetDlgItem(dialog, id));
        return 1;
      }
      if (id == g_levelPracticeKey || id == g_levelCertificationKey) {
        PostMessage(dialog, WM_COMMAND, id == g_levelPracticeKey ? 110 : 115, 0);
        return 1;
      }
      if (id == IDOK) {
        EndDialog(dialog, 1);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

INT_PTR TitleCmd(HWND dialog, UINT msg, WPARAM, LPARAM) {
  static const std::string kLines[] = {"Marlowick Courseware",
                                       currentLessonTitle() != nullptr ? currentLessonTitle() : "",
                                       "Production Planning",
                                       "and Management Science",
                                       "",
                                       "",
                                       "",
                                       "Version 1.00",
                                       ""};
  static const int kItems[] = {100, 101, 102, 103, 104, 105, 106, 108, 110};
  switch (msg) {
    case WM_INITDIALOG:
      for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const std::string stored = scramble(kLines[i], kTitleKey);
        SetDlgItemText(dialog, kItems[i],
                       UnscrambleTitleLine(reinterpret_cast<const unsigned char*>(stored.data()),
                                           stored.size(), kTitleKey)
                           .c_str());
      }
      return 1;
    case WM_COMMAND:
      EndDialog(dialog, 1);
      return 1;
    default:
      return 0;
  }
}

void AddShellResources(HINSTANCE instance, const LessonParams& params) {
  std::string error;
  if (!AddResourceText(instance, kShellDialogs, &error))
    std::fprintf(stderr, "lesson shell: %s\n", error.c_str());
  // The lesson's icon: its picture lies in the program folder under the
  // icon's name.
  if (!params.icon.empty()) AddIconResource(instance, params.icon.c_str(), params.icon + ".ico");
  MenuItemTemplate options{"&Options", 0, 0, {}};
  options.popup = {{"C&alculator", static_cast<UINT>(params.calculatorCommand), 0, {}},
                   {"", 0, MF_SEPARATOR, {}},
                   {"&Print Certificate", static_cast<UINT>(params.printCertificateCommand), 0, {}},
                   {"C&ertification Series", static_cast<UINT>(params.seriesCommand), 0, {}}};
  MenuTemplate menu = {{"&Practice", static_cast<UINT>(params.practiceCommand), 0, {}},
                       {"&Certification", static_cast<UINT>(params.certificationCommand), 0, {}},
                       options,
                       {"&Help", static_cast<UINT>(params.helpCommand), 0, {}},
                       {"&Quit", static_cast<UINT>(params.quitCommand), 0, {}}};
  AddMenuResource(instance, params.className.c_str(), std::move(menu));
}

}  // namespace lessons
