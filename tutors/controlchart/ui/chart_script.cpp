/*
 * Reads a script from the environment, splits it into steps and plays them against the tutor's
 * windows by clicking the same controls a user would. startChartScript parses the text into a
 * Runner and sets the first timer; from then on each run() sets the timer for its successor before
 * performing its own step. The pending timer callbacks hold the Runner through shared pointers, so
 * it lives until the chain ends. The ChartTutor is held by plain pointer and must outlive the
 * chain.
 */
#include "tutors/controlchart/ui/chart_script.h"

#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/forms/form.h"
#include "shell/forms/wrongbox.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/ui/answer_window.h"
#include "tutors/controlchart/ui/main_window.h"
#include "tutors/controlchart/ui/sample_window.h"
#include "tutors/controlchart/ui/tool_windows.h"
#include "tutors/controlchart/ui/tutor_app.h"
#include "tutors/controlchart/ui/ztable_window.h"

namespace controlchart::ui {
namespace {

constexpr int kStepPause = 60;

// Returns false without writing when the form is not loaded or has no frame. Qt picks the picture
// format from the file name's suffix.
bool saveShot(forms::Form& form, const std::string& file) {
  QWidget* w = form.IsLoaded() ? form.frame() : nullptr;
  if (w == nullptr) return false;
  return w->grab().save(QString::fromStdString(file));
}

// Searches the loaded forms alone, by exact name, so a window that has not been loaded gives null
// and the caller reports the shot as not saved.
forms::Form* windowNamed(ChartTutor& app, const std::string& name) {
  for (forms::Form* f : forms::loadedForms())
    if (f->Name() == name) return f;
  (void)app;
  return nullptr;
}

struct Runner : std::enable_shared_from_this<Runner> {
  ChartTutor* app = nullptr;
  std::vector<ScriptStep> steps;

  void run(std::size_t k) {
    // Running past the last step sets no new timer, which drops the last reference to the Runner.
    if (k >= steps.size()) return;
    const ScriptStep step = steps[k];
    auto self = shared_from_this();
    int pause = kStepPause;
    // The wait replaces the normal pause and is not added to it: after "wait 500" the next step
    // comes 500 ms later, not 560.
    if (step.verb == "wait" && !step.arguments.empty())
      pause = std::atoi(step.arguments[0].c_str());
    // This must precede perform(): a click that opens a modal window does not return until it
    // closes, and in "submit; tryagain" the second step is what closes it.
    QTimer::singleShot(pause, [self, k] { self->run(k + 1); });
    perform(step);
  }

  void perform(const ScriptStep& step) {
    ChartTutor& a = *app;
    const std::string& v = step.verb;
    // A missing argument reads as an empty string, which atoi turns into 0, so a bare "option"
    // selects button 0.
    auto arg = [&](std::size_t i) {
      return i < step.arguments.size() ? step.arguments[i] : std::string();
    };
    if (v == "practice") {
      a.parentqty().mnupract.click();
    } else if (v == "certification") {
      a.parentqty().mnucertify.click();
    } else if (v == "type") {
      a.limits().TypeKeys(arg(0));
    } else if (v == "clear") {
      a.limits().solution.Text("");
    } else if (v == "submit") {
      a.limits().submit.click();
    } else if (v == "option") {
      a.limits().option3d1[std::atoi(arg(0).c_str())].Value(true);
    } else if (v == "tryagain") {
      shell::wrongbox().tryagain.click();
    } else if (v == "explain") {
      shell::wrongbox().Command2.click();
    } else if (v == "end") {
      a.limits().Endpract.click();
    } else if (v == "ztable") {
      a.parentqty().Command3D1.click();
    } else if (v == "closetable") {
      a.frmTable().Close();
    } else if (v == "data") {
      a.parentqty().Command3D3.click();
    } else if (v == "closedata") {
      a.frmdata().mnuclose.click();
    } else if (v == "select") {
      a.Sample().data.SetSelection(std::atoi(arg(0).c_str()), std::atoi(arg(1).c_str()),
                                   std::atoi(arg(2).c_str()), std::atoi(arg(3).c_str()));
    } else if (v == "mean") {
      a.parentqty().Command3D2.click();
    } else if (v == "closemean") {
      a.Average().mnuclose.click();
    } else if (v == "shot") {
      if (!saveShot(a.parentqty(), arg(0)))
        std::fprintf(stderr, "chart script: cannot save %s\n", arg(0).c_str());
    } else if (v == "shotwindow") {
      forms::Form* f = windowNamed(a, arg(0));
      if (f == nullptr || !saveShot(*f, arg(1)))
        std::fprintf(stderr, "chart script: cannot save %s\n", arg(1).c_str());
    } else if (v == "quit") {
      a.parentqty().mnuquit.click();
    } else if (v != "wait") {
      std::fprintf(stderr, "chart script: unknown step \"%s\"\n", v.c_str());
    }
  }
};

}  // namespace

std::vector<ScriptStep> parseChartScript(const std::string& script) {
  std::vector<ScriptStep> steps;
  std::istringstream in(script);
  std::string part;
  // The split knows no quoting, so the text of a "type" step cannot contain a semicolon. Blank
  // parts, such as the one after a final "; ", are skipped.
  while (std::getline(in, part, ';')) {
    const std::string text = Trim(part);
    if (text.empty()) continue;
    ScriptStep step;
    const auto blank = text.find(' ');
    step.verb = text.substr(0, blank);
    if (blank != std::string::npos) {
      const std::string rest = Trim(text.substr(blank + 1));
      // Typed text keeps its inner blanks as one argument; for other verbs "select 1 2 1 9" gives
      // four arguments, and a file name with a blank would be cut in two.
      if (step.verb == "type") {
        step.arguments.push_back(rest);
      } else {
        std::istringstream words(rest);
        std::string w;
        while (words >> w) step.arguments.push_back(w);
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

void startChartScript(ChartTutor& app) {
  const char* script = std::getenv("MARLOWICK_CHART_SCRIPT");
  if (script == nullptr || *script == '\0') return;
  // The Runner has to be owned by a shared_ptr before run() is called, because run() uses
  // shared_from_this().
  auto runner = std::make_shared<Runner>();
  runner->app = &app;
  runner->steps = parseChartScript(script);
  QTimer::singleShot(kStepPause, [runner] { runner->run(0); });
}

}  // namespace controlchart::ui
