// Per-control data of the standard controls.
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "platform/win/src/state.h"

class QAbstractButton;

namespace win32::detail {

struct ControlState {
  // Buttons.
  DWORD buttonType = 0;
  UINT check = BST_UNCHECKED;
  // Edits.
  int limit = 0;
  bool modified = false;
  // List boxes.
  std::vector<LONG_PTR> itemData;
  int horizontalExtent = 0;
  // Colours last applied from WM_CTLCOLOR..., so repaints do not churn.
  bool colored = false;
  QColor text;
  QColor background;
  bool transparent = false;
  // A change the program made itself (no notification goes out).
  int quiet = 0;
  // Owner-drawn buttons: what the parent drew last.
  QImage ownerPicture;
  ControlState() = default;
  ControlState(const ControlState&) = delete;
  ControlState& operator=(const ControlState&) = delete;
  ~ControlState();
};

// The layout check's record of what an owner-drawn button's parent drew on it.
const void* ownerSurface(const ControlState& state);

struct QuietChange {
  explicit QuietChange(ControlState& s) : state(s) { ++state.quiet; }
  ~QuietChange() { --state.quiet; }
  QuietChange(const QuietChange&) = delete;
  QuietChange& operator=(const QuietChange&) = delete;
  ControlState& state;
};

// The Qt widgets of edits, list boxes and combo boxes.
QWidget* makeEdit(Window& w, QWidget* parent);
QWidget* makeListBox(Window& w, QWidget* parent);
QWidget* makeComboBox(Window& w, QWidget* parent);

// Owner-drawn push buttons: the widget, a draw request of the given action
// (ODA_...) sent to the parent at once, and the whole draw of WM_PAINT.
QAbstractButton* makeOwnerDrawButton(Window& w, QWidget* parent);
void drawOwnerItem(HWND hwnd, UINT action);
void paintOwnerDrawn(HWND hwnd);

// Sends WM_COMMAND with a notification code to the control's parent.
void notifyParent(Window& w, WORD code);

// The colour message a control sends its parent when it paints.
UINT colorMessageFor(const Window& w);

// Whether a static's style makes it a frame drawn round a place.
inline bool isFrameStatic(DWORD style) {
  const DWORD type = style & SS_TYPEMASK;
  return type == SS_BLACKFRAME || type == SS_GRAYFRAME || type == SS_WHITEFRAME ||
         type == SS_ETCHEDFRAME;
}

}  // namespace win32::detail
