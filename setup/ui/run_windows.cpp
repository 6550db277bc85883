/*
 * Owns the application object and the windows of one run, and connects the script interpreter to
 * them by filling in its host callbacks. The startup windows are opened, stepped and closed by
 * calls of their own. attach() creates the host form and the tray and installs the callbacks;
 * detach() takes the page and the icon away again. The callbacks hold references to the setup
 * state, the interpreter and this object, so all three must live as long as the callbacks can be
 * called.
 */
#include "setup/ui/run_windows.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <memory>

#include "platform/gui/application.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "setup/core/caption_table.h"
#include "setup/core/native_paths.h"
#include "setup/core/setup_state.h"
#include "setup/core/thread_progress.h"
#include "setup/script/interpreter.h"
#include "setup/ui/desktop_tray.h"
#include "setup/ui/host_form.h"
#include "setup/ui/retry_dialogs.h"
#include "setup/ui/startup_windows.h"
#include "setup/ui/wizard_page.h"

namespace setup::ui {
namespace {

// A box text with the engine's CR line breaks as the box shows them.
QString boxText(const QString& text) {
  QString shown = text;
  // The pairs must go first: "a\r\nb" becomes "a\nb", while replacing the single CR first would
  // give "a\n\nb".
  return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

class DesktopRunWindows : public script::RunWindows {
 public:
  explicit DesktopRunWindows(std::unique_ptr<QApplication> app) : app_(std::move(app)) {}
  ~DesktopRunWindows() override {
    // Every window goes before the application.
    closeStartup();
    // The page goes before the tray and the host form, because its services hold plain pointers to
    // both.
    modeless_.reset();
    tray_.reset();
    host_.reset();
  }

  void measureScreen(SystemInfo& system) override {
    const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
    system.screenWidth = screen.widthPixels;
    system.screenHeight = screen.heightPixels;
    // Adding 0.5 before the cut rounds to the nearest whole number: 95.6 gives 96.
    system.dpi = static_cast<int>(screen.dpiX() + 0.5);
  }

  void openStartup(const SetupState& s) override {
    // The splash object is made even when there is no picture, so that place() and step() can ask
    // it whether it is shown.
    splash_ = std::make_unique<SetupSplash>();
    init_ = std::make_unique<SetupInit>(s.messages);
    const QString picture = s.exeFolder + QStringLiteral("setup.bmp");
    // The file check needs the native path, while showPicture() takes the Windows form.
    if (QFileInfo(nativeFile(picture)).isFile()) splash_->showPicture(picture);
    // Must follow showPicture(), since the position depends on the bounds of a splash that is
    // already shown.
    init_->place(splash_.get());
    init_->showWindow();
  }
  void reloadLogo(const SetupState& s) override {
    const QString logo = s.supportFolder + QStringLiteral("quillon.png");
    // A missing logo file, or a call after the startup windows have closed, is passed over
    // silently.
    if (init_ && QFileInfo(nativeFile(logo)).isFile()) init_->loadLogo(logo);
  }
  void startProgress(int pages) override {
    // The bar starts at position 1, so with 10 pages a tenth of it is filled before the first
    // step().
    if (init_) init_->setProgress(0, pages, 1);
  }
  void step() override {
    if (!init_) return;
    init_->step();
    init_->Refresh();
    // splash_ needs no test of its own, as openStartup() and closeStartup() set and clear it
    // together with init_.
    if (splash_->shown()) splash_->Refresh();
  }
  void closeStartup() override {
    // Repeated calls do no harm: both pointers are null after the first, and the destructor calls
    // this again.
    if (init_) init_->Unload();
    if (splash_) splash_->Unload();
    init_.reset();
    splash_.reset();
  }

  void showError(const SetupState& s, const QString& text) override {
    platform::gui::MessageBox(nullptr, boxText(text), s.wizardTitle(), platform::gui::Buttons::OK,
                              platform::gui::Icon::Critical);
  }

  void attach(SetupState& s, script::Interpreter& interpreter) override;

  void detach(SetupState& s, script::Interpreter& interpreter) override {
    if (interpreter.host.hidePage) interpreter.host.hidePage();
    // The tray icon goes when the script ends.
    if (tray_) tray_->hideIcon();
    // The state keeps only a plain pointer. It is cleared here although tray_ itself lives on
    // until the next attach() or the destructor.
    s.tray = nullptr;
  }

 private:
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<SetupSplash> splash_;
  std::unique_ptr<SetupInit> init_;
  // The hidden host form of the wizard: the feature menu and the watchdogs.
  std::unique_ptr<HostForm> host_;
  std::unique_ptr<TrayHost> tray_;
  CaptionTable captions_;  // the pages' texts, for the whole run
  PageMemory pageMemory_;
  // The page on screen that does not wait (a progress page) until the next
  // page or "Hide Dialog" takes it away, and the modal page on screen.
  std::unique_ptr<WizardPage> modeless_;
  // Not owned, and set only while runModal() is running.
  WizardPage* onScreen_ = nullptr;
};

void DesktopRunWindows::attach(SetupState& s, script::Interpreter& interpreter) {
  SetupLog& log = s.log;
  interpreter.host.pumpEvents = [] { platform::gui::doEvents(); };
  host_ = std::make_unique<HostForm>(s.messages);
  interpreter.host.watchdogs = host_.get();
  interpreter.host.chooseLanguage = [&s](const QStringList& languages, int selected) {
    SetLanguage window(s.messages);
    return window.choose(languages, selected);
  };
  interpreter.host.askUser = [](const QString& text, const QString& caption, quint32 flags) {
    return platform::gui::MessageBoxFlags(nullptr, boxText(text), caption, flags);
  };
  // How to go on when a web package block cannot be fetched or unpacked.
  interpreter.host.askRetryDownload = [&s](ProxySettings& proxy) {
    return AskRetryDownload(s.messages, proxy);
  };
  interpreter.host.askRetryExtraction = [&s] { return AskRetryExtraction(s.messages); };
  interpreter.host.askSourceFolder = [&s](const QString& text) {
    return AskSourceFolder(text, s.wizardTitle());
  };
  interpreter.host.hidePage = [this] {
    if (modeless_) modeless_->Unload();
    modeless_.reset();
  };
  interpreter.host.refreshPage = [this] {
    if (modeless_) modeless_->refresh();
  };
  // The system tray where the desktop has one: the page on screen goes
  // into it and comes back; a balloon's end resumes the progress.
  tray_ = MakeDesktopTray([this]() -> QWidget* {
    // A modal page comes before a modeless one. The choice is made at each call, so the tray acts
    // on the page that is up at that moment.
    WizardPage* page = onScreen_ ? onScreen_ : modeless_.get();
    return page ? page->window() : nullptr;
  });
  s.tray = tray_.get();
  interpreter.host.balloonEnds = [&s, &interpreter](int ms) {
    // The call returns at once and the timer fires later from the event loop, so the state and the
    // interpreter must still exist by then.
    QTimer::singleShot(ms, [&s, &interpreter] {
      SetProgressPaused(s.variables, false, false, false);
      if (interpreter.host.refreshPage) interpreter.host.refreshPage();
    });
  };
  // Cancel on a page asks first; a yes is the cancel that waiting loops see.
  const auto confirmCancel = [&s, &interpreter] {
    // Win32 message box flags: 0x4 for Yes and No, 0x20 for the question icon, 0x100 to make the
    // second button, No, the default.
    constexpr std::uint32_t kYesNoQuestionNoDefault = 0x4 | 0x20 | 0x100;
    // The progress waits while the question is open.
    SetProgressPaused(s.variables, true, false, false);
    if (interpreter.host.refreshPage) interpreter.host.refreshPage();
    // 6 is the Win32 code for Yes; any other result counts as no.
    const bool yes = platform::gui::MessageBoxFlags(nullptr, boxText(s.messages.text(40)),
                                                    s.wizardTitle(), kYesNoQuestionNoDefault) == 6;
    // Recorded before the pause is lifted, so a loop that goes on after the pause already finds
    // the cancel.
    if (yes) s.variables.SetItem(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("TRUE"));
    SetProgressPaused(s.variables, false, false, false);
    if (interpreter.host.refreshPage) interpreter.host.refreshPage();
    return yes;
  };
  interpreter.host.showPage = [this, &s, &log, &interpreter, confirmCancel](
                                  const QString& name, const PageFile& pageFile, bool modal,
                                  const script::ScriptHost::Expand& expand) {
    // The waiting-free page is taken down before the new one is built, whether or not the new one
    // is modal.
    if (modeless_) modeless_->Unload();
    modeless_.reset();
    script::ScriptHost::PageShown shown;
    PageServices services;
    services.expand = expand;
    services.confirmCancel = confirmCancel;
    services.define = [&interpreter](const QString& variable, const QString& value,
                                     const QString& writer) {
      // Names are put in upper case before the definition, so a page may spell a variable in any
      // case.
      interpreter.variables().DefineVariable(variable.toUpper(), value, writer);
    };
    services.components = &interpreter.components();
    services.units = {s.messages.text(6), s.messages.text(7), s.messages.text(8)};
    services.host = host_.get();
    services.supportFolder = nativeFile(s.supportFolder);
    services.language = interpreter.variables().GetExpandedVariable(QStringLiteral("LANGUAGE"));
    // The translations are read again only when the language differs from the one captions_ holds;
    // otherwise the pages share what is loaded.
    if (services.language != captions_.language())
      captions_.setLanguage(services.language,
                            ReadCaptionTranslations(services.supportFolder, services.language));
    services.captions = &captions_;
    services.pauseProgress = [&s](bool paused) {
      SetProgressPaused(s.variables, paused, false, false);
    };
    services.note = [&log](const QString& line) { log.append(line); };
    // The memory belongs to this object and not to the page, so it outlasts each page and is
    // handed to the next.
    services.memory = &pageMemory_;
    services.tray = tray_.get();
    services.title = [&s](const QString& caption) {
      return MessageTable::pageTitle(caption, s.brandingOff);
    };
    auto page = std::make_unique<WizardPage>(name, pageFile, services);
    // A modeless page is kept in modeless_ and the call returns at once, with the result still in
    // its initial state because nobody has answered yet.
    if (!modal) {
      page->showModeless();
      modeless_ = std::move(page);
      return shown;
    }
    onScreen_ = page.get();
    const PageOutcome outcome = page->runModal();
    // Cleared before the page is destroyed at the end of this call, so the tray callback cannot
    // reach a dead window.
    onScreen_ = nullptr;
    shown.code = outcome.code;
    shown.values = outcome.values;
    shown.returnText = outcome.returnText;
    return shown;
  };
}

}  // namespace

std::unique_ptr<script::RunWindows> StartRunWindows(int& argc, char** argv) {
  // The application is started before the windows object exists, and its ownership passes to that
  // object.
  return std::make_unique<DesktopRunWindows>(
      platform::gui::startApplication(argc, argv, {QStringLiteral("setupwizard")}));
}

}  // namespace setup::ui
