/*
 * Backs the Visual Basic style App, Screen and Clipboard objects, and DoEvents, with Qt. Each
 * object is a single instance created at its first use. Strings are Windows-1252 on the program's
 * side and are converted where they pass to or from Qt; screen sizes are given in twips. The icon
 * and clipboard calls do nothing, or return an empty result, when Qt has no application or
 * clipboard to offer.
 */
#include "platform/forms/app.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/forms/types.h"
#include "platform/gui/application.h"
#include "platform/gui/screen.h"

namespace forms {

// Declared ahead because MousePointer() needs it before its definition near the end.
Qt::CursorShape cursorShapeFor(int pointer);

std::string AppObject::Path() const {
  std::string folder = platform::paths::programFolderWindows();
  // App.Path has no trailing backslash, except for a drive root ("C:\").
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

std::string AppObject::EXEName() const {
  const QString exe =
      QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  // Only the last suffix is dropped, so "tutor.v2.exe" gives "tutor.v2". Without an application
  // object the name is empty.
  return platform::text::toCp1252(QFileInfo(exe).completeBaseName());
}

// An empty title counts as not set, so assigning "" brings the program's name back.
std::string AppObject::Title() const { return title_.empty() ? EXEName() : title_; }
void AppObject::Title(const std::string& v) { title_ = v; }

bool AppObject::PrevInstance() const { return prevInstance_ ? prevInstance_() : false; }
void AppObject::setPrevInstanceHook(std::function<bool()> hook) { prevInstance_ = std::move(hook); }

// Failure is reported by the result: a RuntimeError from loading becomes false, while other
// exceptions pass through. On success the picture becomes the default icon of the application's
// windows.
bool AppObject::Icon(const std::string& windowsPath) {
  Picture picture;
  try {
    picture = LoadPicture(windowsPath);
  } catch (const RuntimeError&) {
    return false;
  }
  if (picture.isNull() || QGuiApplication::instance() == nullptr) return false;
  QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture.image())));
  return true;
}

double ScreenObject::Width() const { return platform::gui::screenMetrics().widthTwips(); }
double ScreenObject::Height() const { return platform::gui::screenMetrics().heightTwips(); }
double ScreenObject::TwipsPerPixelX() const {
  return platform::gui::screenMetrics().twipsPerPixelX;
}
double ScreenObject::TwipsPerPixelY() const {
  return platform::gui::screenMetrics().twipsPerPixelY;
}

int ScreenObject::MousePointer() const { return mousePointer_; }

void ScreenObject::MousePointer(int v) {
  if (v == mousePointer_) return;
  // Qt stacks override cursors, so the previous one is taken off before another is pushed, and
  // this object keeps at most one there. Going from hourglass to crosshair is one pop and one
  // push; going to vbDefault is only the pop.
  if (mousePointer_ != vbDefault && QGuiApplication::overrideCursor())
    QGuiApplication::restoreOverrideCursor();
  mousePointer_ = v;
  if (v != vbDefault) QGuiApplication::setOverrideCursor(QCursor(cursorShapeFor(v)));
}

Form* ScreenObject::ActiveForm() const {
  QWidget* active = QApplication::activeWindow();
  // The test for a null window matters: with no active window, active is null too and would match
  // a form that has no window. An active window that belongs to no loaded form gives null.
  for (Form* f : loadedForms())
    if (f->window() && f->window() == active) return f;
  return nullptr;
}

Control* ScreenObject::ActiveControl() const {
  Form* f = ActiveForm();
  return f ? f->ActiveControl() : nullptr;
}

void ClipboardObject::Clear() {
  if (auto* cb = QGuiApplication::clipboard()) cb->clear();
}

void ClipboardObject::SetText(const std::string& text) {
  if (auto* cb = QGuiApplication::clipboard()) cb->setText(platform::text::fromCp1252(text));
}

std::string ClipboardObject::GetText() const {
  auto* cb = QGuiApplication::clipboard();
  // Characters the code page cannot hold arrive as '?'.
  return cb ? platform::text::toCp1252(cb->text()) : std::string();
}

AppObject& App() {
  static AppObject app;
  return app;
}

ScreenObject& Screen() {
  static ScreenObject screen;
  return screen;
}

ClipboardObject& Clipboard() {
  static ClipboardObject clipboard;
  return clipboard;
}

int DoEvents() {
  platform::gui::doEvents();
  // Windows of unloaded forms go away here too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Counted last, because handlers run above may load or unload forms.
  return static_cast<int>(loadedForms().size());
}

double twipsPerPixelX() { return platform::gui::screenMetrics().twipsPerPixelX; }
double twipsPerPixelY() { return platform::gui::screenMetrics().twipsPerPixelY; }

// NESW runs like a slash, which Qt calls the backward diagonal, and NWSE is the forward one.
// Pointers without a case of their own get the arrow.
Qt::CursorShape cursorShapeFor(int pointer) {
  switch (pointer) {
    case vbCrosshair:
      return Qt::CrossCursor;
    case vbIbeam:
      return Qt::IBeamCursor;
    case vbSizeAll:
      return Qt::SizeAllCursor;
    case vbSizeNESW:
      return Qt::SizeBDiagCursor;
    case vbSizeNS:
      return Qt::SizeVerCursor;
    case vbSizeNWSE:
      return Qt::SizeFDiagCursor;
    case vbSizeWE:
      return Qt::SizeHorCursor;
    case vbUpArrow:
      return Qt::UpArrowCursor;
    case vbHourglass:
      return Qt::WaitCursor;
    case vbNoDrop:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace forms
