#pragma once
// The App, Screen and Clipboard objects of a program, and DoEvents.

#include <functional>
#include <string>

namespace forms {

class Form;
class Control;

class AppObject {
 public:
  // The program folder in Windows form, without a trailing backslash.
  std::string Path() const;
  // The program's file name without folder or extension.
  std::string EXEName() const;
  // The program's title (defaults to EXEName).
  std::string Title() const;
  void Title(const std::string& v);
  // Whether another copy of this program already runs. The answer comes from
  // the hook the program installs (the shell asks the window registry); false
  // without a hook.
  bool PrevInstance() const;
  void setPrevInstanceHook(std::function<bool()> hook);
  // The icon of every window of the program, read from a picture file (a
  // Windows path). False, and the icons left as they are, when the file
  // cannot be read.
  bool Icon(const std::string& windowsPath);

 private:
  std::string title_;
  std::function<bool()> prevInstance_;
};

class ScreenObject {
 public:
  // Screen size in twips and twips per pixel (the layer's screen metrics,
  // MARLOWICK_SCREEN included).
  double Width() const;
  double Height() const;
  double TwipsPerPixelX() const;
  double TwipsPerPixelY() const;
  // The pointer over every window of the program (vbDefault, vbHourglass, ...).
  int MousePointer() const;
  void MousePointer(int v);
  Form* ActiveForm() const;
  Control* ActiveControl() const;

 private:
  int mousePointer_ = 0;
};

class ClipboardObject {
 public:
  void Clear();
  // 8-bit text.
  void SetText(const std::string& text);
  std::string GetText() const;
};

AppObject& App();
ScreenObject& Screen();
ClipboardObject& Clipboard();

// Lets pending window events run; returns the number of open forms.
int DoEvents();

// Twips per pixel of the screen now (short forms for conversions).
double twipsPerPixelX();
double twipsPerPixelY();

}  // namespace forms
