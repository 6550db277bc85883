// shellshowcase: a window with one button a shell form; each opens the form
// as a tutor would. "shellshowcase --render DIR" renders every form into
// DIR/<form>.png and ends (for a look without a display, and for tests).
#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/paths.h"
#include "platform/forms/forms.h"
#include "platform/gui/application.h"
#include "shell/frame/calculator.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/scaling.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"

namespace {

class ShowcaseForm : public forms::Form {
 public:
  ShowcaseForm() : forms::Form("showcase") {
    onLoad = [this] { shell::ScaleForm(*this); };
  }
  forms::ControlArray<forms::CommandButton> buttons{*this, "buttons"};
  // Filled before the form is shown, because design() makes one button per entry and sizes the
  // window from their count.
  std::vector<std::pair<std::string, std::function<void()>>> entries;

 protected:
  void design() override {
    Caption("Shell Showcase");
    BorderStyle(forms::vbFixedSingle);
    MaxButton(false);
    const double height = 420;
    // Ten entries give a height of 600 + 10 * 420 = 4800; the last button then starts at 120 + 9 *
    // 420 = 3900 and ends at 4260.
    Move(600, 600, 3600, 600 + height * static_cast<double>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      forms::CommandButton& b = buttons.add(static_cast<int>(i));
      b.Caption(entries[i].first);
      b.Move(240, 120 + height * static_cast<double>(i), 3000, 360);
    }
    // Button i was added for entry i, so the clicked index picks its action directly. Adding
    // buttons in another order would run the wrong one.
    buttons.onClick = [this](int i) { entries[static_cast<std::size_t>(i)].second(); };
  }
};

void showBoard(int mode) {
  shell::ScoreBoard& board = shell::frmstrike();
  // Unloading first makes Load run with the new SessionMode already set, even when the board is
  // still open in the other mode.
  board.Unload();
  board.SessionMode = mode;
  board.Load();
  // Mode 1 keeps the place it has after loading. Other modes are moved between Load and Show, so
  // the board does not appear in one place and jump to another.
  if (mode != 1) board.Move(4700 * shell::state().XFactor, 2010 * shell::state().YFactor);
  board.Show();
}

// One picture to make: `open` shows the form and hands it back. The entries return std::ref
// because a lambda's deduced return type would drop a plain reference and try to copy the form.
struct Rendered {
  const char* file;
  std::function<forms::Form&()> open;
};

// A form that cannot be saved is reported and counted, but the remaining ones are still rendered.
// The result is 0 when all were saved and 1 otherwise.
int render(const QString& folder) {
  QDir().mkpath(folder);
  const std::vector<Rendered> all = {
      {"copyright",
       [] {
         shell::copyright().Show();
         return std::ref<forms::Form>(shell::copyright());
       }},
      {"about",
       [] {
         shell::pnl_about_module().Show();
         return std::ref<forms::Form>(shell::pnl_about_module());
       }},
      {"wrongbox",
       [] {
         shell::wrongbox().Show();
         return std::ref<forms::Form>(shell::wrongbox());
       }},
      {"frmstrike-demo",
       [] {
         showBoard(1);
         return std::ref<forms::Form>(shell::frmstrike());
       }},
      {"frmstrike-practice",
       [] {
         showBoard(2);
         return std::ref<forms::Form>(shell::frmstrike());
       }},
  };
  int failures = 0;
  for (const Rendered& r : all) {
    forms::Form& form = r.open();
    // Pending events are handled before the grab, so that the window has had its chance to lay
    // itself out and paint.
    forms::DoEvents();
    QWidget* window = form.window();
    const QString path =
        QDir(folder).filePath(QString::fromLatin1(r.file) + QStringLiteral(".png"));
    // The null test comes first, so grab() is not called on a form without a window; a failed save
    // counts as the same kind of failure.
    if (window == nullptr || !window->grab().save(path)) {
      std::fprintf(stderr, "shellshowcase: cannot render %s\n", r.file);
      ++failures;
    }
    form.Unload();
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A value already in the environment wins over the built-in one. This has to come before the
  // suite folder is asked for below.
  if (std::getenv("MARLOWICK_SUITE") == nullptr)
    ::setenv("MARLOWICK_SUITE", MARLOWICK_SHOWCASE_SUITE, 1);
  auto app = platform::gui::startApplication(argc, argv);
  shell::ShellState& s = shell::state();
  s.ProgramTitle = "Mean Charts:  Using s";
  shell::SetProgramFolder(platform::paths::windowsPath(platform::paths::suiteFolder()));
  shell::LoadVersionTexts();

  const QStringList arguments = QCoreApplication::arguments();
  const qsizetype renderAt = arguments.indexOf(QStringLiteral("--render"));
  if (renderAt >= 0) {
    // A missing folder name ends with 2, which keeps a usage error apart from the 0 or 1 that
    // render() returns.
    if (renderAt + 1 >= arguments.size()) {
      std::fprintf(stderr, "usage: shellshowcase [--render FOLDER]\n");
      return 2;
    }
    const int result = render(arguments[renderAt + 1]);
    forms::unloadAllForms();
    return result;
  }

  auto* showcase = new ShowcaseForm;
  s.mainWindow = showcase;
  showcase->entries = {
      {"&Backdrop", [] { shell::frmblack().Show(); }},
      {"Close Back&drop", [] { shell::frmblack().Unload(); }},
      {"Copyright &Splash", [] { shell::copyright().Show(forms::vbModal); }},
      {"&About Module", [] { shell::pnl_about_module().Show(forms::vbModal); }},
      {"&Wrong Answer",
       [] {
         // Unloading first gives a freshly loaded box at each press instead of bringing back the
         // one already open.
         shell::wrongbox().Unload();
         shell::wrongbox().Show();
       }},
      {"Score Board (&demonstration)", [] { showBoard(1); }},
      {"Score Board (&practice)", [] { showBoard(2); }},
      {"Ca&lculator", [] { shell::calculator().ShowCalculator(); }},
      {"Calculator &Help", [] { shell::calculator().ShowCalcHelp(); }},
      {"&Quit",
       [] {
         shell::calculator().HideCalculator();
         forms::unloadAllForms();
         QCoreApplication::quit();
       }},
  };
  showcase->Show();
  const int result = app->exec();
  forms::unloadAllForms();
  return result;
}
