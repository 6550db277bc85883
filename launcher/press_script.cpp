/*
 * Turns the text of MARLOWICK_PRESS into steps and plays them on the form from Qt timers.
 * startPressScript parses the text, hooks the module-end callback and sets a timer for step 0;
 * from then on run(k) books step k + 1 and performs step k. An idle step that finds a module
 * running books nothing, and the callback takes the chain up again. The runner has no fixed owner:
 * the pending timer, or its own `waiting` field, keeps it alive.
 */
#include "launcher/press_script.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "launcher/captions.h"
#include "launcher/launcher_form.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/script.h"

namespace launcher {

namespace {

constexpr int kStepPause = 100;

// Empty text gives no parts and "a;;b" gives an empty middle one, which parsePressScript skips.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// MARLOWICK_PRESS_TIMES: a line "module N <CLOCK_MONOTONIC ns>" just before each module click.
void notePressTime(int button) {
  const char* file = std::getenv("MARLOWICK_PRESS_TIMES");
  if (!file || !*file) return;
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  // The temporary stream closes at the end of the statement, so the line is written out before the
  // click that follows.
  std::ofstream(file, std::ios::app)
      << "module " << button << ' '
      << (static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec) << '\n';
}

// Must be owned by a shared_ptr, since its methods call shared_from_this. `form` is a plain
// pointer and has to stay valid as long as steps are pending.
struct Runner : std::enable_shared_from_this<Runner> {
  LauncherForm* form = nullptr;
  std::vector<PressStep> steps;
  // The idle step waiting for the last module to end (no polling: the end of
  // each module is reported to the runner).
  std::optional<std::size_t> idleStep;
  // The runner itself while an idle step waits: nothing else may hold it then
  // (a module started by a real key press waits in that press's handler).
  std::shared_ptr<Runner> waiting;

  // Wraps the callback already installed and calls it first. It holds the runner weakly, so the
  // form's services do not keep a finished runner alive.
  void watchModuleEnds() {
    std::weak_ptr<Runner> weak = shared_from_this();
    auto ended = form->services().moduleEnded;
    form->services().moduleEnded = [weak, ended] {
      if (ended) ended();
      auto self = weak.lock();
      // Modules also end when no idle step is waiting; those ends, and ends that leave another
      // module running, change nothing here.
      if (!self || !self->idleStep || self->form->launcherState().RunningModules > 0) return;
      const std::size_t next = *self->idleStep + 1;
      self->idleStep.reset();
      // Breaks the runner's reference to itself; the local `self` carries it over into the timer.
      self->waiting.reset();
      QTimer::singleShot(kStepPause, [self, next] { self->run(next); });
    };
  }

  void run(std::size_t k) {
    if (k >= steps.size()) return;
    const PressStep step = steps[k];
    auto self = shared_from_this();
    if (step.kind == PressStep::Kind::Idle) {
      if (form->launcherState().RunningModules > 0) {
        idleStep = k;
        // The timer that called run lets go of the runner on return. Without this reference the
        // weak pointer in the callback would find nothing to resume.
        waiting = self;
        return;
      }
      QTimer::singleShot(kStepPause, [self, k] { self->run(k + 1); });
      return;
    }
    // A wait replaces the usual pause instead of adding to it: in "module 11; wait 500; quit" the
    // wait step runs 100 ms after the click is begun and quit 500 ms after that.
    const int pause = step.kind == PressStep::Kind::Wait ? step.value : kStepPause;
    // The next step is set going first: a click that waits for its module lets
    // it run inside that wait.
    QTimer::singleShot(pause, [self, k] { self->run(k + 1); });
    switch (step.kind) {
      case PressStep::Kind::Module:
        notePressTime(step.value);
        form->Command1[step.value].click();
        break;
      case PressStep::Kind::Quit:
        form->Command3D1[0].click();
        break;
      case PressStep::Kind::Progress:
        form->Command3D1[1].click();
        break;
      case PressStep::Kind::Download:
        form->Command3D1[2].click();
        break;
      case PressStep::Kind::Close:
        form->unloadWithMode(0);
        break;
      case PressStep::Kind::Shot:
        if (!platform::gui::saveWindowShot(form->window(), QString::fromStdString(step.file)))
          std::fprintf(stderr, "launcher: MARLOWICK_PRESS: cannot save %s\n", step.file.c_str());
        break;
      case PressStep::Kind::Layout:
        platform::gui::writeLayoutReport(step.file);
        break;
      case PressStep::Kind::Real: {
        static const platform::gui::Script real;
        for (const platform::gui::ScriptStep& s : platform::gui::parseScript(step.file))
          real.perform(s);
        break;
      }
      case PressStep::Kind::Wait:
      case PressStep::Kind::Idle:
        break;
    }
  }
};

}  // namespace

// Arguments are checked here, so run can index Command1 unchecked: "module 23" and "quit 3" both
// end in the unknown-step branch. Several unknown steps are joined with "; " in `error`.
std::vector<PressStep> parsePressScript(const std::string& script, std::string* error) {
  std::vector<PressStep> steps;
  for (const std::string& raw : split(script, ';')) {
    const std::string text = trimBlanks(raw);
    if (text.empty()) continue;
    std::istringstream words(text);
    std::string verb;
    words >> verb;
    int value = 0;
    const bool hasValue = static_cast<bool>(words >> value);
    if (verb == "module" && hasValue && value >= 0 && value < kModuleCount) {
      steps.push_back({PressStep::Kind::Module, value});
    } else if (verb == "wait" && hasValue && value >= 0) {
      steps.push_back({PressStep::Kind::Wait, value});
    } else if (verb == "quit" && !hasValue) {
      steps.push_back({PressStep::Kind::Quit, 0});
    } else if (verb == "progress" && !hasValue) {
      steps.push_back({PressStep::Kind::Progress, 0});
    } else if (verb == "download" && !hasValue) {
      steps.push_back({PressStep::Kind::Download, 0});
    } else if (verb == "close" && !hasValue) {
      steps.push_back({PressStep::Kind::Close, 0});
    } else if (verb == "idle" && !hasValue) {
      steps.push_back({PressStep::Kind::Idle, 0});
    } else if (verb == "shot" && text.size() > 5) {
      // "shot " is five characters, so "shot a b.png" gives "a b.png", blanks inside the name
      // included.
      steps.push_back({PressStep::Kind::Shot, 0, trimBlanks(text.substr(5))});
    } else if (verb == "layout" && text.size() > 7) {
      steps.push_back({PressStep::Kind::Layout, 0, trimBlanks(text.substr(7))});
    } else if (verb.size() > 1 && verb[0] == 'x') {
      // Keeps the whole step with its verb, because run hands the text to parseScript.
      steps.push_back({PressStep::Kind::Real, 0, text});
    } else if (error) {
      *error += (error->empty() ? "" : "; ") + std::string("unknown step \"") + text + "\"";
    }
  }
  return steps;
}

void startPressScript(LauncherForm& form) {
  const char* script = std::getenv("MARLOWICK_PRESS");
  if (!script || !*script) return;
  std::string error;
  auto runner = std::make_shared<Runner>();
  runner->form = &form;
  runner->steps = parsePressScript(script, &error);
  runner->watchModuleEnds();
  if (!error.empty()) std::fprintf(stderr, "launcher: MARLOWICK_PRESS: %s\n", error.c_str());
  // After this function returns, the timer's copy is what holds the runner.
  QTimer::singleShot(kStepPause, [runner] { runner->run(0); });
}

}  // namespace launcher
