#pragma once
// Basic value types of the forms runtime: colours in the classic 0x00BBGGRR
// layout (with the system-colour range), fonts, and the constants programs use
// for keys, mouse buttons, message boxes, unload modes and pointers.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/gui/fonts.h"

class QColor;

namespace forms {

// A colour as programs keep it: red in the low byte, blue in the third byte.
// Values with the top bit set (0x80000000 | n) are system colours.
using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// The 16-colour palette by number 0..15 (other numbers give black).
Color QBColor(int number);

// System colours.
inline constexpr Color vbScrollBars = 0x80000000u;
inline constexpr Color vbDesktop = 0x80000001u;
inline constexpr Color vbActiveTitleBar = 0x80000002u;
inline constexpr Color vbMenuBar = 0x80000004u;
inline constexpr Color vbWindowBackground = 0x80000005u;
inline constexpr Color vbWindowFrame = 0x80000006u;
inline constexpr Color vbMenuText = 0x80000007u;
inline constexpr Color vbWindowText = 0x80000008u;
inline constexpr Color vbTitleBarText = 0x80000009u;
inline constexpr Color vbApplicationWorkspace = 0x8000000Cu;
inline constexpr Color vbHighlight = 0x8000000Du;
inline constexpr Color vbHighlightText = 0x8000000Eu;
inline constexpr Color vbButtonFace = 0x8000000Fu;
inline constexpr Color vbButtonShadow = 0x80000010u;
inline constexpr Color vbGrayText = 0x80000011u;
inline constexpr Color vbButtonText = 0x80000012u;
inline constexpr Color vbInfoText = 0x80000017u;
inline constexpr Color vbInfoBackground = 0x80000018u;

inline constexpr Color vbBlack = 0x000000u;
inline constexpr Color vbRed = 0x0000FFu;
inline constexpr Color vbGreen = 0x00FF00u;
inline constexpr Color vbYellow = 0x00FFFFu;
inline constexpr Color vbBlue = 0xFF0000u;
inline constexpr Color vbMagenta = 0xFF00FFu;
inline constexpr Color vbCyan = 0xFFFF00u;
inline constexpr Color vbWhite = 0xFFFFFFu;

// A colour (plain or system) as a Qt colour (through the layer's palette).
QColor toQColor(Color color);
Color fromQColor(const QColor& color);

// A font as programs describe it: a face name of the suite ("MS Sans Serif",
// "Times New Roman", "Symbol", ...), a size in points and the styles. The
// layer's font map turns it into an installed font.
using Font = platform::gui::FontSpec;

// A run-time error of the forms runtime, carrying the classic error number
// (5 invalid procedure call, 53 file not found, 340 control array element
// does not exist, 360 object already loaded, 481 invalid picture, ...).
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Mouse buttons and shift states of mouse and key events.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbShiftMask = 1;
inline constexpr int vbCtrlMask = 2;
inline constexpr int vbAltMask = 4;

// Key codes of KeyDown and KeyUp (the Windows virtual-key numbers).
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyTab = 9;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyShift = 16;
inline constexpr int vbKeyControl = 17;
inline constexpr int vbKeyMenu = 18;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyPageUp = 33;
inline constexpr int vbKeyPageDown = 34;
inline constexpr int vbKeyEnd = 35;
inline constexpr int vbKeyHome = 36;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyInsert = 45;
inline constexpr int vbKeyDelete = 46;
inline constexpr int vbKey0 = 48;    // '0'..'9' are 48..57
inline constexpr int vbKeyA = 65;    // 'A'..'Z' are 65..90
inline constexpr int vbKeyF1 = 112;  // F1..F12 are 112..123

// Message box buttons, icons and results.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Why a form is being unloaded (QueryUnload's second argument).
inline constexpr int vbFormControlMenu = 0;  // the user closed the window
inline constexpr int vbFormCode = 1;         // Unload from code
inline constexpr int vbAppWindows = 2;       // the session ends
inline constexpr int vbAppTaskManager = 3;
inline constexpr int vbFormMDIForm = 4;  // its MDI parent closes
inline constexpr int vbFormOwner = 5;    // its owner closes

// Show styles.
inline constexpr int vbModeless = 0;
inline constexpr int vbModal = 1;

// Window states.
inline constexpr int vbNormal = 0;
inline constexpr int vbMinimized = 1;
inline constexpr int vbMaximized = 2;

// Form border styles.
inline constexpr int vbBSNone = 0;
inline constexpr int vbFixedSingle = 1;
inline constexpr int vbSizable = 2;
inline constexpr int vbFixedDouble = 3;  // fixed dialog
inline constexpr int vbFixedToolWindow = 4;
inline constexpr int vbSizableToolWindow = 5;

// Mouse pointers.
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbCrosshair = 2;
inline constexpr int vbIbeam = 3;
inline constexpr int vbSizeAll = 5;
inline constexpr int vbSizeNESW = 6;
inline constexpr int vbSizeNS = 7;
inline constexpr int vbSizeNWSE = 8;
inline constexpr int vbSizeWE = 9;
inline constexpr int vbUpArrow = 10;
inline constexpr int vbHourglass = 11;
inline constexpr int vbNoDrop = 12;

// Scale modes of forms and picture boxes.
inline constexpr int vbUser = 0;
inline constexpr int vbTwips = 1;
inline constexpr int vbPoints = 2;
inline constexpr int vbPixels = 3;
inline constexpr int vbCharacters = 4;
inline constexpr int vbInches = 5;
inline constexpr int vbMillimeters = 6;
inline constexpr int vbCentimeters = 7;

// Alignment of labels, text boxes and panels.
inline constexpr int vbLeftJustify = 0;
inline constexpr int vbRightJustify = 1;
inline constexpr int vbCenter = 2;

// Check box values.
inline constexpr int vbUnchecked = 0;
inline constexpr int vbChecked = 1;
inline constexpr int vbGrayed = 2;

}  // namespace forms
