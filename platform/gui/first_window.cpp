#include "platform/gui/first_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace platform::gui {
namespace {

// What kind of widget shows a text: "button", "menu" (a menu bar's titles)
// or "label" (any other).
const char* kindOf(const QWidget* w) {
  if (qobject_cast<const QAbstractButton*>(w) != nullptr) return "button";
  if (qobject_cast<const QMenuBar*>(w) != nullptr) return "menu";
  return "label";
}

// The texts a widget shows itself (not those painted on a surface).
QStringList textsOf(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return {label->text()};
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return {button->text()};
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return {edit->text()};
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) return {box->title()};
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return {combo->currentText()};
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return {plain->toPlainText()};
  if (const auto* bar = qobject_cast<const QMenuBar*>(w)) {
    QStringList texts;
    for (const QAction* a : bar->actions())
      if (a->isVisible()) texts << a->text();
    return texts;
  }
  return {};
}

// One line a text shown in the visible top-level windows, with the font it is
// shown in and the kind of widget that shows it:
// KIND<TAB>PIXELS<TAB>WEIGHT<TAB>ITALIC<TAB>SMOOTH<TAB>FAMILY<TAB>TEXT (line
// breaks in TEXT as \n), so that the benchmark's plain Qt program can show the
// same texts in the same fonts on the same kinds of widget.
void writeShownTexts(const char* file) {
  std::FILE* out = std::fopen(file, "w");
  if (out == nullptr) return;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (const QWidget* w : widgets) {
      if (!w->isVisible()) continue;
      const QFont& font = w->font();
      const bool smooth = !(font.styleStrategy() & QFont::NoAntialias);
      for (QString text : textsOf(w)) {
        if (text.trimmed().isEmpty()) continue;
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        std::fprintf(out, "%s\t%d\t%d\t%d\t%d\t%s\t%s\n", kindOf(w), QFontInfo(font).pixelSize(),
                     font.weight(), font.italic() ? 1 : 0, smooth ? 1 : 0,
                     font.family().toUtf8().constData(), text.toUtf8().constData());
      }
    }
  }
  std::fclose(out);
}

// Waits for the first paint of a widget in a visible top-level window. The
// line is written once the event loop is back, so the whole window (every
// child painted in the same pass) is on the screen by then.
class FirstWindowFilter : public QObject {
 public:
  FirstWindowFilter(std::string file, QObject* parent) : QObject(parent), file_(std::move(file)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || reported_) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->window()->isVisible()) return false;
    reported_ = true;
    QWidget* window = widget->window();
    const QSize size = window->size();
    const QString title = window->windowTitle();
    QTimer::singleShot(0, this, [this, size, title] { report(size, title); });
    return false;
  }

 private:
  void report(QSize size, const QString& title) {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const long long micros = static_cast<long long>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000;
    // Before the line, which tells the reader that both files are complete.
    if (const char* texts = std::getenv("MARLOWICK_FIRST_WINDOW_TEXTS"); texts != nullptr && *texts)
      writeShownTexts(texts);
    if (std::FILE* out = std::fopen(file_.c_str(), "a")) {
      std::fprintf(out, "shown %lld %dx%d %s\n", micros, size.width(), size.height(),
                   title.toUtf8().constData());
      std::fclose(out);
    }
    QCoreApplication::instance()->removeEventFilter(this);
    deleteLater();
  }

  std::string file_;
  bool reported_ = false;
};

}  // namespace

void reportFirstWindowWhenAsked() {
  const char* file = std::getenv("MARLOWICK_FIRST_WINDOW");
  if (file == nullptr || *file == '\0' || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(
      new FirstWindowFilter(file, QCoreApplication::instance()));
}

}  // namespace platform::gui
