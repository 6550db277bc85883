#include "platform/gui/first_window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

namespace platform::gui {
namespace {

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
