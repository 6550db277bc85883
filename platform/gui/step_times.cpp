#include "platform/gui/step_times.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace platform::gui {
namespace {

// A paint that comes this long after the step's last counted paint (or after
// the program first went idle) is not the step's doing (a caret's blink, a
// clock, a timer's refit that changes nothing).
constexpr double kSettledMs = 50;

const char* stepTimesFile() {
  const char* value = std::getenv("MARLOWICK_STEP_TIMES");
  return value != nullptr && *value != '\0' ? value : nullptr;
}

double processorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool timed(const ScriptStep& step) {
  return step.verb != "wait" && step.verb != "shot" && step.verb != "shotwindow";
}

bool isShownWindow(QObject* object) {
  if (!object->isWidgetType()) return false;
  auto* w = static_cast<QWidget*>(object);
  const Qt::WindowType type = w->windowType();
  return w->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// The step being timed. Its response ends when the event loop (or the loop of
// a box the step opened) goes idle after the last paint of the step: the first
// paint of every window the step showed, and the paints that come within
// kSettledMs of the step's end so far.
class StepClock : public QObject {
 public:
  static StepClock& instance() {
    static StepClock* clock = [] {
      auto* c = new StepClock;
      QCoreApplication::instance()->installEventFilter(c);
      QObject::connect(QAbstractEventDispatcher::instance(),
                       &QAbstractEventDispatcher::aboutToBlock, c, [c] { c->idle(); });
      QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, c,
                       [c] { c->finish(); });
      std::atexit([] { instance().finish(); });
      return c;
    }();
    return *clock;
  }

  void begin(std::string text, std::string file) {
    finish();
    file_ = std::move(file);
    text_ = std::move(text);
    cpuStart_ = processorMs();
    wall_.start();
    endMs_ = -1;
    endCpuMs_ = 0;
    painted_ = false;
    shown_.clear();
    active_ = true;
  }

  // Writes the finished step's line.
  void finish() {
    if (!active_) return;
    active_ = false;
    if (endMs_ < 0) {
      endMs_ = nowMs();
      endCpuMs_ = processorMs() - cpuStart_;
    }
    if (std::FILE* out = std::fopen(file_.c_str(), "a")) {
      std::fprintf(out, "%.3f\t%.3f\t%s\n", endMs_, endCpuMs_, text_.c_str());
      std::fclose(out);
    }
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!active_) return false;
    switch (event->type()) {
      case QEvent::Show:
        if (isShownWindow(object)) shown_.insert(object);
        break;
      case QEvent::Hide:
        shown_.erase(object);
        break;
      case QEvent::Paint: {
        if (!object->isWidgetType()) break;
        QObject* window = static_cast<QWidget*>(object)->window();
        if (shown_.erase(window) != 0 || endMs_ < 0 || nowMs() - endMs_ <= kSettledMs)
          painted_ = true;
        break;
      }
      default:
        break;
    }
    return false;
  }

 private:
  double nowMs() const { return static_cast<double>(wall_.nsecsElapsed()) / 1e6; }

  void idle() {
    if (!active_ || (!painted_ && endMs_ >= 0)) return;
    endMs_ = nowMs();
    endCpuMs_ = processorMs() - cpuStart_;
    painted_ = false;
  }

  std::string text_, file_;
  QElapsedTimer wall_;
  double cpuStart_ = 0, endMs_ = -1, endCpuMs_ = 0;
  bool painted_ = false, active_ = false;
  std::set<QObject*> shown_;  // windows the step showed that have not painted yet
};

}  // namespace

void timeStep(const ScriptStep& step, const std::function<void()>& perform) {
  const char* file = stepTimesFile();
  if (file == nullptr || QAbstractEventDispatcher::instance() == nullptr || !timed(step)) {
    perform();
    return;
  }
  StepClock::instance().begin(step.verb + (step.rest.empty() ? "" : " " + step.rest), file);
  perform();
}

void endStepTimes() {
  if (stepTimesFile() != nullptr && QAbstractEventDispatcher::instance() != nullptr)
    StepClock::instance().finish();
}

}  // namespace platform::gui
