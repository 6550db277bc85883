// Internal state of the Win32 subset: windows, classes and the handle tables.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/win/win32.h"

class QScrollBar;
class QMenuBar;
class QIcon;

namespace win32::detail {

// How a window shows itself: painted by its procedure on the layer's
// picture, or a Qt control widget.
enum class Kind { Painted, Button, Edit, ListBox, ScrollBar, ComboBox };

struct WindowClass {
  std::string name;
  WNDCLASS wc;
  std::string menuName;  // when lpszMenuName was a text
  bool system = false;
  Kind kind = Kind::Painted;
  std::vector<unsigned char> classExtra;
};

struct ScrollState {
  int min = 0;
  int max = 0;
  int pos = 0;
  unsigned page = 0;
  bool shown = false;
  bool enabled = true;
  int trackPos = 0;
};

struct ControlState;  // per-control data of the standard controls

struct Window {
  std::uintptr_t value = 0;  // the handle value
  HWND handle() const { return reinterpret_cast<HWND>(value); }

  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  HWND parent = nullptr;       // child windows
  HWND owner = nullptr;        // owned top-level windows
  std::vector<HWND> children;  // in z-order, top first (creation order)
  HINSTANCE instance = nullptr;
  std::string text;
  HMENU menu = nullptr;
  HFONT font = nullptr;
  LONG_PTR userData = 0;
  std::vector<unsigned char> extra;
  bool enabled = true;
  bool destroying = false;
  bool created = false;
  bool redraw = true;
  bool minimized = false;
  bool maximized = false;
  // A window of its own as last placed: the whole window, and its frame's
  // size beyond the inside as last known (a window manager frames it later).
  QRect placed;
  QSize placedDecor;

  // Qt side.
  QPointer<QWidget> frame;   // outermost widget
  QPointer<QWidget> client;  // client area (the frame itself for controls)
  QPointer<QMenuBar> menuBar;
  QPointer<QScrollBar> hbar;
  QPointer<QScrollBar> vbar;
  ScrollState hscroll;
  ScrollState vscroll;
  QSize lastClientSize{-1, -1};

  // Painted windows: the persistent client picture and its invalid region.
  std::unique_ptr<platform::gui::Canvas> canvas;
  QRegion invalid;
  bool erasePending = false;
  bool internalPaint = false;

  // Dialogs.
  bool isDialog = false;
  DLGPROC dlgProc = nullptr;
  LRESULT msgResult = 0;
  LONG_PTR dlgUser = 0;
  bool modal = false;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  int defId = IDOK;
  HFONT dialogFont = nullptr;  // owned by the dialog
  QSize baseUnits{6, 13};
  HWND lastFocus = nullptr;

  Kind kind = Kind::Painted;
  std::unique_ptr<ControlState> control;
  // An owner-drawn button: painted through WM_PAINT like a painted window.
  bool ownerDrawn = false;
  int capturedButtons = 0;
};

// Handle tables.
Window* find(HWND hwnd);
Window& get(HWND hwnd);          // only for handles known to be live
std::vector<HWND> allWindows();  // creation order
std::vector<HWND> topLevelWindows();
HWND handleOf(const QWidget* widget);  // the layer window a widget belongs to (walks up)

std::shared_ptr<WindowClass> findClass(std::string_view name, HINSTANCE instance);

// Window procedure calls, counted so the queue knows whether a handler is running.
LRESULT callProc(Window& w, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
int handlerDepth();
// Frees destroyed windows once no handler is running.
void collectGarbage();
HWND desktopHandle();
void raiseWidget(QWidget* widget);
void clearFocusIfInside(HWND hwnd);

// The top-level window that holds a window (itself for top-level windows).
HWND topLevelOf(HWND hwnd);
// The dialog a control belongs to (the nearest dialog ancestor), or null.
HWND dialogOf(HWND hwnd);
// Whether a box's owner was given and is gone: destroyed, or being destroyed.
bool ownerGone(HWND owner);

// True for the WM_CTLCOLOR... messages.
bool isColorMessage(UINT msg);

// Texts.
QString toQt(std::string_view bytes, HFONT font = nullptr);
std::string fromQt(const QString& text);
// The way back of toQt with a font whose face maps its bytes through a table.
std::string fromQt(const QString& text, HFONT font);
QString stripMnemonic(const QString& text);
QString mnemonicToQt(const QString& text);  // "&OK" stays, "&&" stays (Qt uses the same marks)

// Widget helpers.
QWidget* parentWidgetFor(const Window& w);  // where a child's widget lives
void applyGeometry(Window& w, int x, int y, int cx, int cy, bool move, bool size);
// A window of its own that a window manager has framed since it was placed:
// the inside keeps its size where the whole window still lies on the work
// area; one that no longer does is placed again, whole. True when it was.
bool keepWholeWhenFramed(Window& w);
void layoutFrame(Window& w);
QSize clientSize(const Window& w);
void noteClientSize(Window& w);
void ensureCanvas(Window& w);
void attachMenuBar(Window& w);
void syncScrollBar(Window& w, int bar);
QWidget* focusWidgetOf(Window& w);

// Painting.
void invalidate(Window& w, const QRect& rect, bool erase);
void invalidateAll(Window& w, bool erase);
void validate(Window& w, const QRect* rect);
bool needsPaint(const Window& w);
void paintNow(Window& w);

// Controls.
void createControlWidget(Window& w, const CREATESTRUCT& cs);
// While a dialog creates its items, the font each item is sent at once after
// its creation (WM_SETFONT): the widget of a control made as the dialog's
// child starts in it rather than in the system font, which it would show for
// no time at all (and whose face and layout would be loaded for nothing).
class ItemFontScope {
 public:
  ItemFontScope(HWND dialog, HFONT font);
  ~ItemFontScope();
  ItemFontScope(const ItemFontScope&) = delete;
  ItemFontScope& operator=(const ItemFontScope&) = delete;

 private:
  HWND previousDialog_;
  HFONT previousFont_;
};
void destroyControlState(Window& w);
LRESULT controlDefault(Window& w, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled);
void applyControlColors(Window& w);
void applyFont(Window& w);
void setControlText(Window& w);
QString controlWidgetText(Window& w);

// Queue.
void wake();
void postInput(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, std::uint64_t input);
bool redeliverKey(Window& w, const MSG& msg);  // gives a key message back to the Qt control
void deliverDefaultInput(Window& w, UINT msg, WPARAM wParam, LPARAM lParam);
void forgetWindowMessages(HWND hwnd);
void killWindowTimers(HWND hwnd);
void installInputFilter();
void dispatchPending();
bool runModalLoop(const std::function<bool()>& done, HWND dialog);
// Lets every modal loop whose end has come leave its wait.
void wakeEndedLoops();

// Enable state of top-level windows (the layer's own; Qt widgets stay enabled).
bool inputBlocked(HWND hwnd);

// The Qt icon of an icon (empty for none).
QIcon qiconOf(HICON icon);

// GDI objects used by windows.
HFONT defaultGuiFont();
QFont qfontOf(HFONT font);
std::string faceOf(HFONT font);
QColor colorOf(COLORREF c);
COLORREF colorRefOf(const QColor& c);
QColor brushColor(HBRUSH brush, bool* isNull = nullptr);
void fillWithBrush(platform::gui::Canvas& canvas, const QRect& rect, HBRUSH brush);

// A window's owned font of its dialog, freed with the dialog.
void destroyOwnedGdi(Window& w);

}  // namespace win32::detail
