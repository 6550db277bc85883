#include "platform/gui/step_times.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform::gui {
namespace {

// A paint that comes this long after the program last went idle is not the
// step's doing (a caret's blink, a clock), and ends the step's response.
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

// The step being timed. Its response ends when the event loop (or the loop of
// a box the step opened) goes idle after the last paint the step caused: paints
// often come after a first idle moment, once the window system has exposed the
// windows the step showed. A paint after the program has been idle for
// kSettledMs is no longer the step's.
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
    idleAtMs_ = -1;
    painted_ = false;
    open_ = true;
    active_ = true;
  }

  // Writes the finished step's line.
  void finish() {
    if (!active_) return;
    active_ = false;
    if (endMs_ < 0) endMs_ = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
    if (std::FILE* out = std::fopen(file_.c_str(), "a")) {
      std::fprintf(out, "%.3f\t%.3f\t%s\n", endMs_, endCpuMs_, text_.c_str());
      std::fclose(out);
    }
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!active_ || !open_ || event->type() != QEvent::Paint) return false;
    const double now = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
    if (idleAtMs_ >= 0 && now - idleAtMs_ > kSettledMs)
      open_ = false;
    else
      painted_ = true;
    return false;
  }

 private:
  void idle() {
    if (!active_ || !open_) return;
    const double now = static_cast<double>(wall_.nsecsElapsed()) / 1e6;
    if (painted_ || endMs_ < 0) {
      endMs_ = now;
      endCpuMs_ = processorMs() - cpuStart_;
      painted_ = false;
    }
    idleAtMs_ = now;
  }

  std::string text_, file_;
  QElapsedTimer wall_;
  double cpuStart_ = 0, endMs_ = -1, endCpuMs_ = 0, idleAtMs_ = -1;
  bool painted_ = false, open_ = false, active_ = false;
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

}  // namespace platform::gui
