#pragma once
// A form: a top-level window placed in twips on the screen, with its controls
// in design order, its events, its menus and its drawing surface.
//
// A program derives one class per form, declares the controls as members
// (constructed with the form: `Label Label1{*this, "Label1"};`), sets event
// hooks in the constructor and the design-time properties in design().
// Load() runs design() and creates the windows, then raises Load; Unload()
// raises QueryUnload and Unload and destroys the windows. Touching a property
// of an unloaded form or of one of its controls loads it first.
//
// Inside a form class the drawing methods Line and Image hide the control
// classes of the same names: write forms::Line and forms::Image there.
//
// A form whose Left (or Top) is 30000 twips or more is parked: its window is
// hidden, not moved off the screen, and comes back when it is placed again.

#include <QRect>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "platform/forms/types.h"

class QWidget;

namespace forms {

class Menu;
class ControlArrayBase;

// Left or Top at or beyond this many twips parks a window.
inline constexpr double kParkedTwips = 30000;

class Form : public Container, public Surface {
 public:
  explicit Form(std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Lifecycle.
  void Load();
  // Unloads with QueryUnload mode vbFormCode; false when a handler cancelled.
  bool Unload();
  // Unloads for another reason; with force a cancel is overruled (the program ends).
  bool unloadWithMode(int unloadMode, bool force = false);
  bool IsLoaded() const { return state_ == State::Loaded; }
  // Show modeless or modal (vbModal runs a nested loop until the form is
  // hidden or unloaded). The owner keeps the form in front of it.
  void Show(int style = vbModeless, Form* owner = nullptr);
  void Hide();
  bool isModal() const { return modalDepth_ > 0; }

  // Place and size of the whole window in twips.
  double Left() const;
  void Left(double v);
  double Top() const;
  void Top(double v);
  double Width() const;
  void Width(double v);
  double Height() const;
  void Height(double v);
  void Move(double left);
  void Move(double left, double top);
  void Move(double left, double top, double width);
  void Move(double left, double top, double width, double height);
  // Parked off screen (Left or Top at 30000 twips or beyond).
  bool isParked() const;
  // Whether the window is really on the screen now.
  bool isShownOnScreen() const;

  std::string Caption() const;
  void Caption(const std::string& v);
  bool Visible() const;
  void Visible(bool v);
  bool Enabled() const;
  void Enabled(bool v);
  // How the form looks while it is disabled (or blocked by a modal window):
  // by default its controls grey out with it; with this set they keep the
  // look of their own Enabled, as in Windows, while the form takes no mouse
  // or key input. A design-time setting.
  bool KeepsControlLookWhenDisabled() const { return keepControlLook_; }
  void KeepsControlLookWhenDisabled(bool v);
  Color BackColor() const;
  void BackColor(Color c);
  Color ForeColor() const;
  void ForeColor(Color c);
  const Font& font() const;
  void font(const Font& f);
  std::string FontName() const;
  void FontName(const std::string& v);
  float FontSize() const;
  void FontSize(float v);
  bool FontBold() const;
  void FontBold(bool v);
  bool FontItalic() const;
  void FontItalic(bool v);
  bool FontUnderline() const;
  void FontUnderline(bool v);
  // The type size of the menu bar in points; 0 (the default) takes the form's
  // font size. A form whose own font keeps its design size (the MDI main
  // window) scales its menu bar with this.
  float MenuFontSize() const { return static_cast<float>(menuFontSize_); }
  void MenuFontSize(float v);

  // Window frame (design-time properties that may also change at run time).
  int BorderStyle() const;
  void BorderStyle(int v);
  int WindowState() const;
  void WindowState(int v);
  bool ControlBox() const;
  void ControlBox(bool v);
  bool MaxButton() const;
  void MaxButton(bool v);
  bool MinButton() const;
  void MinButton(bool v);
  bool ShowInTaskbar() const;
  void ShowInTaskbar(bool v);
  bool KeyPreview() const;
  void KeyPreview(bool v);
  int MousePointer() const;
  void MousePointer(int v);
  std::string Tag() const;
  void Tag(const std::string& v);
  Picture picture() const;
  void picture(const Picture& p);
  // An MDI child lives inside the program's MDI form (design time).
  bool MDIChild() const { return mdiChild_; }
  void MDIChild(bool v) { mdiChild_ = v; }

  // A form that is a dialog may take its answer from the layer's answer
  // script when shown modally while answers are scripted (MARLOWICK_ANSWERS
  // or the in-process script): "field:NAME=VALUE" lines fill text boxes,
  // check boxes, option buttons and combo boxes by control name; the button
  // line presses the control of that name or caption ("OK" and "Cancel" also
  // press the Default and Cancel buttons). An answer that presses nothing, or
  // none left, unloads the form as its close box would. Off by default, so
  // that forms that are not dialogs never take an answer meant for a box.
  bool scriptAnswerable() const { return scriptAnswerable_; }
  void scriptAnswerable(bool v) { scriptAnswerable_ = v; }

  // A box that stands beside what the student reads (the wrong-answer box,
  // the score board): the layout check reports it when it lies over a text of
  // another window. Kept across loads.
  bool mustNotCover() const { return mustNotCover_; }
  void mustNotCover(bool v);
  // A box that holds the program's input while it is up (the wrong-answer
  // box, also where it is shown modeless with the windows behind it
  // disabled): it is never left minimized and comes back in front whenever
  // the window it stands over is activated, as a modal form does. Kept
  // across loads.
  bool holdsInput() const { return holdsInput_; }
  void holdsInput(bool v);
  // The size design() gave the form, in twips (the layout check compares).
  double designWidth() const { return designWidth_; }
  double designHeight() const { return designHeight_; }

  // The owner window (the form stays in front of it); nullptr clears it.
  void setOwner(Form* owner);
  Form* owner() const { return owner_; }

  // Controls in design order, with their kinds.
  const std::vector<Control*>& Controls() const;
  int ControlCount() const { return static_cast<int>(Controls().size()); }
  Control* control(const std::string& name, int index = -1) const;
  Control* ActiveControl() const;
  // The button pressed by Enter and the one pressed by Escape (command
  // buttons or 3D command buttons), if any.
  Control* defaultButton() const;
  Control* cancelButton() const;

  // Pops up a menu's items at the mouse (or at x, y in the form's scale).
  void PopupMenu(Menu& menu, int flags = 0, double x = -1, double y = -1);
  bool SetFocus();
  void ZOrder(int position = 0);
  void Refresh();

  // Events.
  std::function<void()> onLoad;
  std::function<void()> onActivate;
  std::function<void()> onDeactivate;
  std::function<void()> onResize;
  std::function<void()> onPaint;
  std::function<void(int& cancel, int unloadMode)> onQueryUnload;
  std::function<void(int& cancel)> onUnload;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void(int button, int shift, float x, float y)> onMouseMove;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void(int& keyAscii)> onKeyPress;

  // The top-level window while loaded.
  QWidget* window() const;
  // What frames the window on the screen: the window itself, or for an MDI
  // child the subwindow inside its MDI form.
  QWidget* frame() const { return mdiFrame_ ? mdiFrame_ : window_; }
  // The MDI client area of an MDI form (nullptr for other forms).
  QWidget* mdiArea() const { return mdiArea_; }
  bool isMdiForm() const { return mdiParent_; }
  QWidget* clientWidget() const override;

  double unitsToTwipsX(double v) const override;
  double unitsToTwipsY(double v) const override;
  double unitsToTwipsW(double v) const override;
  double unitsToTwipsH(double v) const override;
  double twipsToUnitsX(double v) const override;
  double twipsToUnitsY(double v) const override;
  double twipsToUnitsW(double v) const override;
  double twipsToUnitsH(double v) const override;

  // Layer internals used by controls and the event bridge.
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void registerArray(ControlArrayBase* a);
  void unregisterArray(ControlArrayBase* a);
  void collectionChanged() { orderDirty_ = true; }
  void materializeControl(Control* c);
  void layoutChanged();
  void relayout() { layoutClient(); }
  // Orders the keyboard's Tab key by the controls' TabIndex (design order among equals).
  void applyTabOrder();
  void ensureLoaded() const;
  bool loadingOrLoaded() const { return state_ != State::Unloaded; }
  bool isLoading() const { return state_ == State::Loading; }
  void setMdiParent() { mdiParent_ = true; }
  void controlAdded(Control* c);
  void menuChanged();
  bool raiseFormKeyDown(int& keyCode, int shift);
  bool raiseFormKeyUp(int& keyCode, int shift);
  bool raiseFormKeyPress(int& keyAscii);
  void raiseFormMouse(int which, int button, int shift, int px, int py);
  void windowClosing(bool& accept);
  // Whether the window takes the student's mouse and keys now (loaded,
  // enabled, not under a modal window).
  bool takesInput() const;
  void windowMovedOrResized();
  // A window manager has framed the window: one that no longer lies wholly
  // on the work area is placed again, whole (true when it was).
  bool windowFramed();
  void windowActivated(bool active);
  void windowPainted(QWidget* client);
  void setModalBlocked(bool blocked);
  void cancelModalLoops();

 protected:
  // Sets the design-time properties of the form and its controls.
  virtual void design() {}

  Color surfaceForeColor() const override { return foreColor_; }
  Color surfaceBackColor() const override { return backColor_; }
  const Font& surfaceFont() const override { return font_; }
  QWidget* surfaceWidget() const override;
  void surfaceTouch() const override { ensureLoaded(); }
  int surfacePixelWidth() const override;
  int surfacePixelHeight() const override;
  void surfacePaintEvent() override;

 private:
  enum class State { Unloaded, Loading, Loaded, Unloading };
  void resetProperties();
  void createWindow();
  void destroyWindow();
  void applyFrame();
  void applyGeometry();
  // Where the window may lie: the screen's work area, or an MDI child's area
  // (empty while that has no size: nothing is held then).
  QRect room() const;
  // Places a shown MDI child again when its area has changed: as far as the
  // area holds the place and size its program gave it.
  void keepInRoom();
  void applyVisibility();
  void applyBackColor();
  void applyEnabled();
  void applyCaption();
  void rebuildMenuBar();
  void applyMenuFont();
  void layoutClient();
  void answerFromScript();
  void fireResizeIfChanged();
  void showWindowNow();

  std::string name_;
  State state_ = State::Unloaded;
  struct Slot {
    Control* single = nullptr;
    ControlArrayBase* array = nullptr;
  };
  std::vector<Slot> slots_;                // single controls and control arrays, in design order
  mutable std::vector<Control*> ordered_;  // collection in order, rebuilt when it changes
  mutable bool orderDirty_ = true;

  // Properties (reset on each load).
  double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;  // twips
  std::string caption_;
  bool visible_ = false;
  bool enabled_ = true;
  Color backColor_ = vbButtonFace;
  Color foreColor_ = vbButtonText;
  Font font_;
  double menuFontSize_ = 0;  // points; 0 follows font_
  int borderStyle_ = vbSizable;
  int windowState_ = vbNormal;
  bool controlBox_ = true;
  bool maxButton_ = true;
  bool minButton_ = true;
  bool showInTaskbar_ = true;
  bool keyPreview_ = false;
  int mousePointer_ = vbDefault;
  std::string tag_;
  Picture picture_;
  bool mdiChild_ = false;
  bool scriptAnswerable_ = false;
  bool holdsInput_ = false;
  bool keepControlLook_ = false;
  bool mustNotCover_ = false;
  double designWidth_ = 0, designHeight_ = 0;

  Form* owner_ = nullptr;
  QWidget* window_ = nullptr;
  QWidget* client_ = nullptr;
  QObject* formBridge_ = nullptr;
  QWidget* mdiFrame_ = nullptr;  // the MDI subwindow of an MDI child
  QWidget* mdiArea_ = nullptr;   // the MDI client area of an MDI form
  bool mdiParent_ = false;
  int modalDepth_ = 0;
  int modalBlocked_ = 0;
  std::vector<void*> modalLoops_;
  bool applyingGeometry_ = false;
  int lastClientW_ = -1, lastClientH_ = -1;
  QSize appliedExtra_;  // the frame's size beyond the inside when last placed
  QRect placed_;        // the whole window as the layer last placed it
};

// An MDI form: the program's main window whose client area holds its MDI
// child forms (forms with MDIChild true). Picture boxes aligned to its top or
// bottom (toolbars, status bars) take their room from the client area. A
// program has at most one; its MDI children load it when they load.
class MDIForm : public Form {
 public:
  explicit MDIForm(std::string name);
  ~MDIForm() override;

  // The inside of the MDI client area in twips, within its edge: the room
  // where child windows stand without bringing up its scroll bars (0 while
  // the form has no window).
  double WorkAreaWidth() const;
  double WorkAreaHeight() const;
};

// The program's MDI form, if it has one.
MDIForm* mdiForm();

// The loaded forms of this program, in load order.
std::vector<Form*> loadedForms();
// Adds the forms' design-size look to the layout check (once, when it records).
void watchDesignSizes();
// The form that is shown modally on top, if any.
Form* topModalForm();
// Unloads every loaded form (vbAppWindows), ignoring cancels, as the program ends.
void unloadAllForms();
// Unloads every loaded form without raising QueryUnload or Unload (a program
// that ends before it began, and must ask nothing).
void discardAllForms();

// Test hooks: a function run once, as soon as the next modal form (or the
// next popup menu) is up; it may click, type, hide or unload. Hooks queue.
void whenModalShown(std::function<void(Form&)> hook);
void whenPopupShown(std::function<void(Menu&)> hook);
// The menu most recently popped up (nullptr if none since the last clear).
Menu* lastPopupMenu();
void clearLastPopupMenu();

}  // namespace forms
