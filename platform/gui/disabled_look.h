#pragma once
// How disabled windows look, as on Windows: every window draws the disabled
// look of its own Enabled only. Qt disables a widget's children with it, and
// its style then draws each of them greyed and etched, so a form disabled as
// a whole (or only while a modal box is up) would grey every label and
// button on it. The layer marks the widgets that stand for windows of their
// own (a form's window, a control); the application's style draws a marked
// widget, and the parts of it that are no windows, greyed only when it, or
// one of those parts, is disabled of its own. Unmarked widgets (the
// toolkit's own boxes) keep the toolkit's look.

class QStyle;
class QWidget;

namespace platform::gui {

enum class WindowKind {
  // A top-level or MDI form: its being disabled greys nothing on it.
  Form,
  // A control: disabled of its own it is drawn greyed, with everything inside it.
  Control,
};

// Marks `widget` as a window of the given kind.
void markWindow(QWidget* widget, WindowKind kind);

// Whether a disabled `widget` is drawn with the disabled look (false for a
// marked control disabled only with the form or container that holds it).
bool looksDisabled(const QWidget* widget);

// The application's style: `base` (which it takes over) with the rule above; over
// the toolkit's Windows style it draws the same push-button shades with less work.
QStyle* makeClassicStyle(QStyle* base);

}  // namespace platform::gui
