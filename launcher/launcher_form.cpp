#include "launcher/launcher_form.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QString>
#include <chrono>
#include <exception>
#include <utility>

#include "launcher/captions.h"
#include "launcher/icons.h"
#include "launcher/layout.h"
#include "launcher/signin.h"
#include "platform/base/paths.h"
#include "platform/base/process.h"
#include "platform/gui/window_registry.h"
#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "shell/frame/errorlog.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/frame/instance.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace launcher {

namespace {

constexpr forms::Color kLightGrey = forms::RGB(192, 192, 192);

// Whether a module started from a button is still starting: alive, and no
// window of its own listed yet in the window table (the hidden application
// window does not count), for ten seconds at most.
bool moduleStillStarting(int pid) {
  struct Start {
    int pid = 0;
    std::chrono::steady_clock::time_point since;
  };
  static Start start;
  if (start.pid != pid) start = {pid, std::chrono::steady_clock::now()};
  if (!platform::process::isAlive(pid)) return false;
  if (std::chrono::steady_clock::now() - start.since > std::chrono::seconds(10)) return false;
  for (const platform::gui::WindowEntry& entry : platform::gui::listWindows())
    if (entry.pid == pid && entry.className != QLatin1String(shell::kApplicationWindowClass))
      return false;
  return true;
}

forms::Font sansSerif(double size, bool bold) {
  forms::Font font;
  font.name = "MS Sans Serif";
  font.size = size;
  font.bold = bold;
  return font;
}

// Steps whose errors are ignored: the next step runs.
template <class Step>
void ignoringErrors(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

// Steps whose errors are logged as a missing resource; the next step runs.
template <class Step>
void loggingErrors(const std::string& resource, Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    shell::ReportMissingResource(resource);
  }
}

std::string withBackslash(std::string folder) {
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
  return folder;
}

}  // namespace

std::string fixedCopyrightLine() { return shell::copyrightNotice("1997"); }

LauncherForm::LauncherForm(LauncherState& state) : Form("launcher"), state_(state) {
  services_ = layerLaunchServices();
  services_.message = [](const std::string& text, int flags, const std::string& title) {
    return forms::MsgBox(text, flags, title);
  };
  services_.busyPointer = [](bool busy) {
    forms::Screen().MousePointer(busy ? forms::vbHourglass : forms::vbDefault);
  };
  services_.moduleEnded = [this] { moduleEnded(); };
  services_.stillStarting = [](int pid) { return moduleStillStarting(pid); };
  programFolderSource = [] { return forms::App().Path(); };
  signInCall = CallGetNameNum;
  // The program ends with its form. exit(), not quit(): quit() would ask every
  // window to close once more, and this form's close asks the quit question.
  programEnd = [] {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::exit(0);
  };

  // Told when the program is ended from code, so that closing then asks nothing.
  previousEndHook_ = shell::setEndProgramHook({});
  shell::setEndProgramHook([this, previous = previousEndHook_](int exitCode) {
    endingProgram_ = true;
    if (previous) previous(exitCode);
  });

  onLoad = [this] { formLoad(); };
  onResize = [this] { formResize(); };
  onQueryUnload = [this](int& cancel, int unloadMode) { formQueryUnload(cancel, unloadMode); };
  onUnload = [this](int&) {
    removeFontFile();
    if (programEnd) programEnd();
  };
  Command1.onClick = [this](int i) { StartModule(i); };
  Command1.onKeyDown = [this](int i, int& keyCode, int) {
    if (keyCode != forms::vbKeyReturn) return;
    keyCode = 0;
    StartModule(i);
  };
  Command3D1.onClick = [this](int i) { BottomButton(i); };
}

LauncherForm::~LauncherForm() {
  removeFontFile();
  shell::setEndProgramHook(std::move(previousEndHook_));
}

void LauncherForm::design() {
  Caption(kProductTitle);
  BackColor(kLightGrey);
  Move(0, 0, 9600, 7200);
  WindowState(forms::vbMaximized);
  font(sansSerif(9, true));

  forms::Label& title = Label1.add(0);
  title.Move(0, -75, 9555, 615);
  title.Caption(kProductTitle);
  title.Alignment(forms::vbCenter);
  title.ForeColor(forms::RGB(255, 0, 0));
  forms::Font titleFont;
  titleFont.name = "Times New Roman";
  titleFont.size = 24;
  titleFont.bold = true;
  titleFont.italic = true;
  title.font(titleFont);
  title.BackStyle(0);

  Panel3D1.Move(-30, 480, 9600, 5895);
  Panel3D1.BackColor(kLightGrey);
  for (int i = 0; i < kModuleCount; ++i) {
    forms::CommandButton& button = Command1.add(i);
    button.setContainer(&Panel3D1);
    const TwipsRect place = moduleButtonPlace(i);
    button.Move(place.left, place.top, place.width, place.height);
    button.font(sansSerif(9, true));
    forms::Image& icon = Image1.add(i);
    icon.setContainer(&Panel3D1);
    const TwipsRect iconPlace = moduleIconPlace(i);
    icon.Move(iconPlace.left, iconPlace.top, iconPlace.width, iconPlace.height);
    icon.Stretch(false);
  }

  Panel3D2.Move(45, 6390, 3210, 495);
  Panel3D2.BackColor(kLightGrey);
  Panel3D2.BevelOuter(forms::ssBevelInset);
  Panel3D2.font(sansSerif(8.25, false));

  struct Bottom {
    const char* caption;
    double left, width;
    bool visible;
  };
  const Bottom bottoms[] = {{"&Quit", 8340, 1200, true},
                            {"&Progress Report", 5200, 1600, true},
                            {"D&ownload", 6980, 1200, false}};
  for (int i = 0; i < 3; ++i) {
    forms::SSCommand& button = Command3D1.add(i);
    button.Caption(bottoms[i].caption);
    button.Move(bottoms[i].left, 6390, bottoms[i].width, 495);
    button.Visible(bottoms[i].visible);
    button.font(sansSerif(8.25, true));
  }
}

void LauncherForm::formLoad() {
  shell::ShellState& shellState = shell::state();

  shellState.variant.reportOnly = true;
  shellState.mainWindow = this;

  // 1. A second copy of the index program ends here.
  ignoringErrors([&] { shell::CheckPrevInstance(*this, kProductTitle); });
  // 2. The fixed copyright line, until the year is known.
  ignoringErrors([&] { Panel3D2.Caption(fixedCopyrightLine()); });
  // 3. The form's font.
  ignoringErrors([&] { font(sansSerif(9, true)); });
  // 4. The module buttons.
  for (int i = 0; i < kModuleCount; ++i) {
    ignoringErrors([&] {
      Command1[i].font(sansSerif(9, true));
      const TwipsRect place = moduleButtonPlace(i);
      Command1[i].Move(place.left, place.top, place.width);
      Image1[i].Stretch(false);
    });
  }
  // 5. Captions and program files.
  ignoringErrors([&] {
    FillModuleCaptions(state_, [this](const std::string& text) { return TextWidth(text); });
    FillModuleFiles(state_);
    for (int i = 0; i < kModuleCount; ++i) Command1[i].Caption(buttonCaption(state_, i));
  });
  // 6. The product title and the form's own program folder; the icons lie there.
  state_.ProgramTitle = kProductTitle;
  shellState.ProgramTitle = kProductTitle;
  ignoringErrors([&] { state_.Folder = withBackslash(programFolderSource()); });
  ignoringErrors([&] { loadIcons(); });
  // 7. The bottom buttons that the program folder's files ask for.
  ignoringErrors([&] {
    const BottomButtonsShown shown = bottomButtonsShown(state_.Folder);
    Command3D1[1].Visible(shown.progressReport);
    Command3D1[2].Visible(shown.download);
    Command3D1[0].Visible(true);
  });
  // 8. Scaling.
  ignoringErrors([&] {
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  });
  // 9. A snapped screen: a fixed size, centred over the black backdrop.
  ignoringErrors([&] {
    if (shellState.FactorSnapped == -1) {
      shell::frmblack().Show();
      WindowState(forms::vbNormal);
      const TwipsRect place = snappedFormPlace(forms::Screen().Width(), forms::Screen().Height(),
                                               shellState.XFactor, shellState.YFactor);
      Height(place.height);
      Width(place.width);
      Move(place.left, place.top);
    }
    shell::TrimSystemMenu(*this);
    for (int i = 0; i < 3; ++i)
      Command3D1[i].FontSize(static_cast<float>(8.25 * shellState.FontFactor));
  });
  // 10, 11. The copyright year and the notice.
  // LoadingResource stays 0 in this program, so a failure is logged with its error text.
  state_.CopyrightYear = std::string(kCopyrightYearSize, ' ');
  shellState.ResourceName = "zephver3.dll";
  std::string error;
  if (auto year = CallGetCopyRightYear(&error)) {
    state_.CopyrightYear = *year;
  } else {
    shell::ReportMissingResource("zephver3.dll");
  }
  shellState.CopyrightYear = state_.CopyrightYear;
  loggingErrors("Panel3D2",
                [&] { Panel3D2.Caption(shell::copyrightNotice(state_.CopyrightYear)); });
  // 12. The form is shown.
  shellState.LoadingResource = 0;
  loggingErrors("launcher", [&] { Show(); });
  // 13. Sign-in.
  signIn();
}

void LauncherForm::loadIcons() {
  for (int i = 0; i < kModuleCount; ++i) {
    try {
      Image1[i].picture(forms::LoadPicture(state_.Folder + moduleIconFile(i)));
    } catch (const std::exception&) {
      // A missing icon leaves its place empty.
    }
  }
}

void LauncherForm::signIn() {
  std::string error;
  const auto result = signInCall(state_, nullptr, &error);
  if (!result) {
    // The program goes on without a signed-in student; every module will refuse to start.
    shell::ReportMissingResource("classledger.dll");
    return;
  }
  state_.SignInResult = *result;
  if (*result == -1) {
    signInRefused_ = true;
    return;
  }
  addFontFile();
}

void LauncherForm::addFontFile() {
  const std::string file = state_.Folder + "fontres.fon";
  const std::string native = platform::paths::nativePath(file);
  fontId_ = QFontDatabase::addApplicationFont(QString::fromStdString(native));
  state_.FontFileAdded = fontId_ >= 0;
  if (fontId_ < 0) shell::ReportMissingResource("fontres.fon");
}

void LauncherForm::removeFontFile() {
  if (fontId_ < 0) return;
  if (QCoreApplication::instance() != nullptr) QFontDatabase::removeApplicationFont(fontId_);
  fontId_ = -1;
  state_.FontFileAdded = false;
}

void LauncherForm::StartModule(int i) { launcher::StartModule(state_, i, services_); }

void LauncherForm::moduleEnded() {
  ignoringErrors([&] {
    WindowState(shell::state().FactorSnapped != -1 ? forms::vbMaximized : forms::vbNormal);
    if (Enabled() && Visible()) SetFocus();
  });
}

void LauncherForm::BottomButton(int i) {
  if (i == 0) {
    Unload();
    return;
  }
  StartBottomProgram(state_, i, services_);
}

void LauncherForm::formResize() {
  if (shell::state().FactorSnapped != -1) return;
  ignoringErrors([&] {
    if (WindowState() == forms::vbMinimized) {
      shell::frmblack().Unload();
      return;
    }
    if (WindowState() != forms::vbMaximized) shell::frmblack().Show();
    ZOrder(0);
  });
}

void LauncherForm::formQueryUnload(int& cancel, int /*unloadMode*/) {
  // The program is being ended from code (a second copy, a fatal error): the
  // windows go without the quit question.
  if (endingProgram_) return;
  switch (AskQuit(state_, services_.message)) {
    case QuitAnswer::Refused:
    case QuitAnswer::Cancelled:
      cancel = 1;
      return;
    case QuitAnswer::Confirmed:
      break;
  }
  if (shell::state().FactorSnapped == -1) ignoringErrors([] { shell::frmblack().Unload(); });
  removeFontFile();
}

}  // namespace launcher
