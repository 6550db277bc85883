#pragma once
// The base of every control of a form: its kind, name and control-array index,
// its place in twips (or in its container's scale), the properties most
// controls share, and the event hooks.
//
// A control object lives as long as its form object. Its window exists only
// while the form is loaded; reading or writing a property of a control whose
// form is not loaded loads the form first, so forms load on first use. When a
// form unloads, every control returns to its design state on the next load.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/forms/types.h"

namespace forms {

class Form;
class Container;

enum class ControlKind {
  Label,
  CommandButton,
  TextBox,
  CheckBox,
  OptionButton,
  Frame,
  ListBox,
  ComboBox,
  HScrollBar,
  VScrollBar,
  PictureBox,
  Image,
  Line,
  Shape,
  Timer,
  Menu,
  SSCommand,  // Threed.SSCommand
  SSPanel,    // Threed.SSPanel
  SSRibbon,   // Threed.SSRibbon
  SSFrame,    // Threed.SSFrame
  SSOption,   // Threed.SSOption
  SSCheck,    // Threed.SSCheck
  Spread,     // FPSpread.vaSpread
  ProgressBar,
  TreeView,
  DirListBox,
  FileListBox,
  DriveListBox,
  FolderComboBox,
  HtmlViewer,
};

// The type name of a kind as programs test it ("Label", "CommandButton",
// "SSPanel", "vaSpread", ...).
const char* kindName(ControlKind kind);

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  // The index of an element of a control array; -1 for a single control.
  int Index() const { return index_; }
  Form& parentForm() const { return form_; }
  // The frame, panel or picture box the control sits in; nullptr for the form itself.
  Container* container() const { return container_; }
  // Places the control inside a container control of the same form (design time).
  void setContainer(Container* container);

  // Place and size, in the units of the container's scale (twips unless the
  // container is a form or picture box with another ScaleMode).
  double Left() const;
  void Left(double value);
  double Top() const;
  void Top(double value);
  double Width() const;
  void Width(double value);
  double Height() const;
  void Height(double value);
  void Move(double left);
  void Move(double left, double top);
  void Move(double left, double top, double width);
  void Move(double left, double top, double width, double height);

  // The same in twips, whatever the container's scale.
  double leftTwips() const;
  double topTwips() const;
  double widthTwips() const;
  double heightTwips() const;
  void setGeometryTwips(double left, double top, double width, double height);

  bool Visible() const;
  void Visible(bool value);
  bool Enabled() const;
  void Enabled(bool value);

  // The caption (labels, buttons, frames, check and option buttons, panels,
  // menus) or text (text boxes, combo boxes, list boxes), as 8-bit text.
  virtual std::string Caption() const;
  virtual void Caption(const std::string& value);

  Color ForeColor() const;
  void ForeColor(Color value);
  Color BackColor() const;
  void BackColor(Color value);

  const Font& font() const;
  void font(const Font& value);
  std::string FontName() const;
  void FontName(const std::string& value);
  float FontSize() const;
  void FontSize(float value);
  bool FontBold() const;
  void FontBold(bool value);
  bool FontItalic() const;
  void FontItalic(bool value);
  bool FontUnderline() const;
  void FontUnderline(bool value);

  std::string Tag() const;
  void Tag(const std::string& value);
  int TabIndex() const;
  void TabIndex(int value);
  bool TabStop() const;
  void TabStop(bool value);
  int MousePointer() const;
  void MousePointer(int value);

  // Gives the control the keyboard focus; false (and nothing happens) when it
  // is hidden, disabled or cannot take the focus.
  virtual bool SetFocus();
  bool hasFocus() const;
  // 0 brings the control to the front of its container, 1 sends it to the back.
  void ZOrder(int position = 0);
  void Refresh();

  // Events. Mouse positions are in the control's own scale (twips for most).
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void(int button, int shift, float x, float y)> onMouseMove;
  // Setting keyCode to 0 swallows the key.
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  // Setting keyAscii to 0 swallows the character; another value replaces it.
  std::function<void(int& keyAscii)> onKeyPress;

  // Raises Click as the user would (tests, and code that calls a click handler).
  void click();

  // The control's window while the form is loaded (nullptr otherwise, and for
  // timers and menus).
  QWidget* widget() const { return widget_.data(); }

 protected:
  Control(Form& form, ControlKind kind, std::string name, int index);

  // Common state of every control; reset to these defaults on each load.
  struct Common {
    double left = 0, top = 0, width = 1215, height = 495;  // twips
    bool visible = true;
    bool enabled = true;
    std::string caption;
    Color foreColor = vbButtonText;
    Color backColor = vbButtonFace;
    Font font;
    std::string tag;
    int tabIndex = 0;
    bool tabStop = true;
    int mousePointer = vbDefault;
  };

  // Creates the window under `parent` from the current properties.
  virtual QWidget* createWidget(QWidget* parent) = 0;
  // Called after the window exists and before the common properties are applied.
  virtual void widgetCreated() {}
  // Returns the control's own properties to their defaults (before design()).
  virtual void resetProperties() {}
  // Copies the control's own properties from another of the same kind (Load of an array element).
  virtual void copyOwnProperties(const Control& /*from*/) {}
  // The Change and Timer hooks a control array shares among its elements.
  virtual void setArrayChangeHook(std::function<void()> /*hook*/) {}
  virtual void setArrayTimerHook(std::function<void()> /*hook*/) {}
  // Pushes the caption, colours and font to the window.
  virtual void applyCaption();
  virtual void applyColors();
  virtual void applyFont();
  virtual void applyGeometry();
  virtual void applyEnabled();
  // Forms and picture boxes report mouse positions in their own scale.
  virtual float mouseUnitsX(int pixels) const;
  virtual float mouseUnitsY(int pixels) const;
  // Whether a mouse release inside the control raises Click (labels, pictures, panels).
  virtual bool clicksOnRelease() const { return false; }
  // Whether the control has a window of its own (false for timers and menus).
  virtual bool hasWindow() const { return true; }
  // Whether mouse events stop at the control (passive windows: labels,
  // frames, pictures, panels) rather than going on to its container.
  virtual bool consumesMouse() const { return false; }
  // Called just before the window goes away (unload): stop timers, drop actions.
  virtual void widgetDestroying() {}
  // Connects a signal of the control's window (or a part of it) to a handler
  // that runs only while the window belongs to the control.
  template <class Sender, class Signal, class Handler>
  void onSignal(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, bridge(), [this, handler](auto&&... args) {
      if (!alive()) return;
      if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
        handler(args...);
      else
        handler();
    });
  }
  QObject* bridge() const;
  bool alive() const;

  // Loads the form when needed (property access on an unloaded form).
  void touch() const;
  bool loaded() const;
  Common& common() { return c_; }
  const Common& common() const { return c_; }
  // Geometry in pixels of the container's client area.
  int pixelLeft() const;
  int pixelTop() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Installs the layer's event forwarding on a window (and its children).
  void watch(QWidget* w);
  virtual void updateVisibility();
  // Converting between the container's scale and twips.
  double containerToTwipsX(double v) const;
  double containerToTwipsY(double v) const;
  double containerToTwipsW(double v) const;
  double containerToTwipsH(double v) const;
  double twipsToContainerX(double v) const;
  double twipsToContainerY(double v) const;
  double twipsToContainerW(double v) const;
  double twipsToContainerH(double v) const;
  // Sets the window; the form deletes windows when it unloads.
  void setWidget(QWidget* w) { widget_ = w; }

 private:
  friend class Form;
  friend class Container;
  friend class detail_EventBridge;
  friend class ControlArrayBase;
  friend void copyControlProperties(Control& to, const Control& from);

  void reset();
  void materialize(QWidget* parent);
  void dematerialize();

 public:
  // Used by the event bridge of the layer.
  void raiseMouse(int which, int button, int shift, int px, int py);
  bool raiseKeyDown(int& keyCode, int shift);
  bool raiseKeyUp(int& keyCode, int shift);
  bool raiseKeyPress(int& keyAscii);
  void raiseFocus(bool in);
  bool releaseClicks() const { return clicksOnRelease(); }
  bool stopsMouse() const { return consumesMouse(); }

 private:
  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Container* container_ = nullptr;
  Container* designContainer_ = nullptr;
  Common c_;
  QPointer<QWidget> widget_;
  QPointer<QObject> bridge_;
  bool alive_ = false;
  // Whether the form lists this control as a single one: every control but
  // the elements its control arrays make.
  bool listed_ = true;
};

namespace detail {
// Marks the next control made with an index as an element of a control
// array (the array lists its elements); a control made with an index
// anywhere else is a single control of the form, listed and loaded with it.
void nextControlIsArrayElement();
}  // namespace detail

// A control that holds other controls: frames, panels, picture boxes and the form.
class Container {
 public:
  virtual ~Container() = default;
  // The window that child controls are placed in (while loaded).
  virtual QWidget* clientWidget() const = 0;
  // Converting the container's scale units to twips and back. Frames and
  // panels are always in twips; forms and picture boxes follow their ScaleMode.
  virtual double unitsToTwipsX(double v) const { return v; }
  virtual double unitsToTwipsY(double v) const { return v; }
  virtual double unitsToTwipsW(double v) const { return v; }
  virtual double unitsToTwipsH(double v) const { return v; }
  virtual double twipsToUnitsX(double v) const { return v; }
  virtual double twipsToUnitsY(double v) const { return v; }
  virtual double twipsToUnitsW(double v) const { return v; }
  virtual double twipsToUnitsH(double v) const { return v; }
  // The control that is this container (nullptr for a form).
  virtual Control* asControl() { return nullptr; }
};

}  // namespace forms
