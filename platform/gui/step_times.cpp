#include "platform/gui/step_times.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gui/pending_answers.h"

namespace platform::gui {
namespace {

// A paint that comes this long after the step's last counted paint (or after
// the program first went idle) is not the step's doing (a caret's blink, a
// clock, a timer's refit that changes nothing).
constexpr double kSettledMs = 50;
// A box whose step never settles (a window shown that never paints) is
// answered after this long all the same, so that no run waits on it.
constexpr double kLongestHoldMs = 2000;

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
      c->settle_.setSingleShot(true);
      QObject::connect(&c->settle_, &QTimer::timeout, c, [c] { c->answerSettled(); });
      return c;
    }();
    return *clock;
  }

  bool active() const { return active_; }

  void afterResponse(QObject* context, std::string box, std::function<void()> answer) {
    held_.push_back({QPointer<QObject>(context), std::move(box), std::move(answer), {}});
    held_.back().asked.start();
    answerSettled();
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
    if (!held_.empty()) answerSettled();
  }

  // Gives the held answers once the step's response has settled: every window
  // it showed has painted, and no paint of it came for kSettledMs since the
  // program last went idle (or once the step's line is written).
  void answerSettled() {
    if (held_.empty()) return;
    const double now = nowMs();
    const bool settled =
        !active_ || (shown_.empty() && endMs_ >= 0 && !painted_ && now - endMs_ > kSettledMs);
    std::vector<Held> due, waiting;
    for (Held& h : held_) {
      if (h.context.isNull()) continue;
      (settled || h.asked.elapsed() > kLongestHoldMs ? due : waiting).push_back(std::move(h));
    }
    held_ = std::move(waiting);
    if (!held_.empty()) {
      const double wait = endMs_ >= 0 ? kSettledMs - (now - endMs_) : kSettledMs;
      settle_.start(std::max(1, static_cast<int>(wait) + 1));
    }
    // The box answered is the step's response; the answer is a step of its
    // own, timed to what it brings.
    if (!due.empty() && active_) begin("answered " + due.front().box, file_);
    for (Held& h : due)
      if (!h.context.isNull()) h.answer();
  }

  std::string text_, file_;
  QElapsedTimer wall_;
  double cpuStart_ = 0, endMs_ = -1, endCpuMs_ = 0;
  bool painted_ = false, active_ = false;
  std::set<QObject*> shown_;  // windows the step showed that have not painted yet
  struct Held {
    QPointer<QObject> context;
    std::string box;  // its title
    std::function<void()> answer;
    QElapsedTimer asked;
  };
  std::vector<Held> held_;  // answers of boxes left up until the response has settled
  QTimer settle_;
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

bool stepBeingTimed() {
  return stepTimesFile() != nullptr && QAbstractEventDispatcher::instance() != nullptr &&
         StepClock::instance().active();
}

void answerAfterResponse(QObject* context, const QString& box, std::function<void()> answer) {
  if (stepBeingTimed()) {
    StepClock::instance().afterResponse(context, box.toStdString(), std::move(answer));
    return;
  }
  QTimer::singleShot(0, context, std::move(answer));
}

void waitForResponse(const QString& box) {
  if (!stepBeingTimed()) return;
  // The script's next step waits meanwhile, as for a box about to be answered.
  const std::shared_ptr<void> hold = holdForAnswer();
  QEventLoop loop;
  bool settled = false;
  StepClock::instance().afterResponse(&loop, box.toStdString(), [&] {
    settled = true;
    loop.quit();
  });
  if (!settled) loop.exec();
}

void endStepTimes() {
  if (stepTimesFile() != nullptr && QAbstractEventDispatcher::instance() != nullptr)
    StepClock::instance().finish();
}

}  // namespace platform::gui
