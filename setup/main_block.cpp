#include "setup/main_block.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/gui/application.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "setup/actions/seven_zip.h"
#include "setup/core/image_size.h"
#include "setup/core/language.h"
#include "setup/core/native_paths.h"
#include "setup/core/payload.h"
#include "setup/core/setup_state.h"
#include "setup/core/thread_progress.h"
#include "setup/script/interpreter.h"
#include "setup/script/script_lines.h"
#include "setup/ui/desktop_tray.h"
#include "setup/ui/host_form.h"
#include "setup/ui/retry_dialogs.h"
#include "setup/ui/startup_windows.h"
#include "setup/ui/wizard_page.h"

namespace setup {
namespace {

// A box text with the engine's CR line breaks as the box shows them.
QString boxText(const QString& text) {
  QString shown = text;
  return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

// An error box with the wizard title, unless the run is silent.
void showError(const SetupState& s, const QString& text) {
  if (s.silent) return;
  platform::gui::MessageBox(nullptr, boxText(text), s.wizardTitle(), platform::gui::Buttons::OK,
                            platform::gui::Icon::Critical);
}

QString folderOfWindows(const QString& path) { return path.left(path.lastIndexOf(u'\\') + 1); }

void removeSupportFolder(const SetupState& s) {
  if (s.supportFolder.isEmpty()) return;
  QDir folder(nativeFile(s.supportFolder));
  if (folder.exists()) folder.removeRecursively();
}

// Copies a package that lies beside the program into the support folder; a
// missing package is no error.
void copyBeside(const SetupState& s, const QString& extension) {
  const QString source = nativeFile(s.exeFolder + s.setupName + extension);
  if (!QFileInfo::exists(source)) return;
  const QString dest = nativeFile(s.supportFolder + s.setupName + extension);
  QFile::remove(dest);
  if (QFile::copy(source, dest))
    QFile::setPermissions(dest, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The splash and init windows of start-up (none in silent and update runs).
class StartupWindows {
 public:
  void open(const SetupState& s) {
    splash_ = std::make_unique<ui::SetupSplash>();
    init_ = std::make_unique<ui::SetupInit>(s.messages);
    const QString picture = s.exeFolder + QStringLiteral("setup.bmp");
    if (QFileInfo(nativeFile(picture)).isFile()) splash_->showPicture(picture);
    init_->place(splash_.get());
    init_->showWindow();
  }
  void reloadLogo(const SetupState& s) {
    const QString logo = s.supportFolder + QStringLiteral("quillon.png");
    if (init_ && QFileInfo(nativeFile(logo)).isFile()) init_->loadLogo(logo);
  }
  void startProgress(int pages) {
    if (init_) init_->setProgress(0, pages, 1);
  }
  void step() {
    if (!init_) return;
    init_->step();
    init_->Refresh();
    if (splash_->shown()) splash_->Refresh();
  }
  void close() {
    if (init_) init_->Unload();
    if (splash_) splash_->Unload();
    init_.reset();
    splash_.reset();
  }
  ~StartupWindows() { close(); }

 private:
  std::unique_ptr<ui::SetupSplash> splash_;
  std::unique_ptr<ui::SetupInit> init_;
};

}  // namespace

int runSetup(const QStringList& arguments, const QString& programFile, Windows windows) {
  SetupState s;
  s.windowless = windows == Windows::None;
  SetupLog& log = s.log;
  const QFileInfo program(programFile);
  s.exeFile = windowsForm(program.absoluteFilePath());
  s.exeFolder = folderOfWindows(s.exeFile);
  s.setupName = program.completeBaseName();
  s.identityRoots = IdentityRoots::current();
  const QString nativeTemp = QDir::tempPath() + u'/';
  QDir().mkpath(nativeTemp);
  s.tempRoot = windowsForm(nativeTemp);
  // The language file travels behind the archive library's image.
  const QString archiveLibrary = nativeFile(s.exeFolder + QStringLiteral("kel.lib"));
  if (const std::optional<std::uint64_t> image = imageSize(archiveLibrary)) {
    const QString languageFile = nativeFile(s.tempRoot + QStringLiteral("lang.loc"));
    if (copyTrailingData(archiveLibrary, languageFile, *image)) {
      LoadLanguageFile(s.messages, languageFile, LocaleLanguageID(QLocale::system()));
      QFile::remove(languageFile);
    }
  }
  s.archivePath = s.exeFolder + s.setupName + QStringLiteral(".res");

  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  s.system.screenWidth = screen.widthPixels;
  s.system.screenHeight = screen.heightPixels;
  s.system.dpi = static_cast<int>(screen.dpiX() + 0.5);
  s.commandLine = parseCommandLine(arguments);
  s.silent = s.commandLine.silent || s.windowless;
  log.setPath(s.commandLine.logPath);
  log.append(QStringLiteral("<Quillon>"));
  log.append(QStringLiteral("    <SupportDir>"));
  // The support folder is made afresh and is the setup's own: a folder of
  // that name that is already there (whoever made it) is passed over, and no
  // one else may write to it, since plug-ins are loaded from it.
  for (int n = 1; n < 100000; ++n) {
    const QString candidate = s.tempRoot + QStringLiteral("kel%1").arg(n);
    if (QFileInfo::exists(nativeFile(candidate)) || !QDir().mkdir(nativeFile(candidate))) continue;
    QFile::setPermissions(nativeFile(candidate),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    s.supportFolder = candidate + u'\\';
    break;
  }
  log.append(QStringLiteral("    </SupportDir>"));
  log.append(QStringLiteral("  <SetupSplash>"));
  StartupWindows startup;
  if (!s.silent && !s.commandLine.update) startup.open(s);

  try {
    log.append(QStringLiteral("    <StubSize>"));
    const std::optional<std::uint64_t> stub = imageSize(programFile);
    if (!stub) throw std::runtime_error("The setup program file cannot be read.");
    if (static_cast<std::uint64_t>(program.size()) == *stub) {
      showError(s, QStringLiteral("For internal use only"));
      removeSupportFolder(s);
      return 13;
    }
    log.append(QStringLiteral("    </StubSize>"));
    log.append(QStringLiteral("    <StubData>"));
    const QString payloadFile = nativeFile(s.tempRoot + QStringLiteral("kel.tmp"));
    if (!copyTrailingData(programFile, payloadFile, *stub))
      throw std::runtime_error("The setup script cannot be copied to the temporary folder.");
    log.append(QStringLiteral("    </StubData>"));

    log.append(QStringLiteral("    <GlobalLists>"));
    QFile file(payloadFile);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    file.close();
    QFile::remove(payloadFile);
    s.payload = readPayload(bytes);
    log.append(QStringLiteral("    </GlobalLists>"));
    if (!s.payload.complete || s.payload.parameterKeys.size() != s.payload.commands.size())
      throw std::runtime_error(
          "The setup script appended to this program is damaged or incomplete.");

    log.append(QStringLiteral("    <ExtractArchive>"));
    const QString archive = nativeFile(s.archivePath);
    if (!QFileInfo(archive).isFile()) {
      showError(s, s.messages.text(2));
      removeSupportFolder(s);
      return 14;
    }
    QString unpackError;
    if (!SevenZipExtract(archive, {}, nativeFile(s.supportFolder), true, true, unpackError)) {
      log.append(QStringLiteral("      %1").arg(unpackError));
      showError(s, s.messages.text(3));
      removeSupportFolder(s);
      return 15;
    }
    log.append(QStringLiteral("    </ExtractArchive>"));
    startup.reloadLogo(s);

    log.append(QStringLiteral("    <ResourcePath>"));
    copyBeside(s, QStringLiteral(".msi"));
    copyBeside(s, QStringLiteral(".msp"));
    log.append(QStringLiteral("    </ResourcePath>"));
    s.dataFolder = s.exeFolder + QStringLiteral("data\\");
    log.append(QStringLiteral("    <Dialogs>"));
    // The pages themselves are not loaded yet; the progress counts them.
    int pages = 0;
    for (qsizetype i = 0; i < s.payload.commands.size(); ++i)
      if (s.payload.commands[i] == u"Display Dialog" &&
          (i >= s.payload.lineFlags.size() || s.payload.lineFlags[i] != u"C"))
        ++pages;
    startup.startProgress(pages);
    for (int i = 0; i < pages; ++i) startup.step();
    log.append(QStringLiteral("    </Dialogs>"));
    startup.close();
    log.append(QStringLiteral("  </SetupSplash>"));

    log.append(QStringLiteral("  <RunScript>"));
    const script::ScriptLines lines(s.payload);
    script::Interpreter interpreter(s, lines);
    interpreter.pumpEvents = [] { platform::gui::doEvents(); };
    // A worker's wait handles one message at a time; the finishing worker
    // posts one, so the wait never outlasts it.
    interpreter.waitEvents = [] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    };
    interpreter.wakeEvents = [] {
      if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
    };
    // The hidden host form of the wizard: the feature menu and the watchdogs.
    // A run without windows has none; nobody can cancel it, so its workers
    // need no watchdog.
    std::unique_ptr<ui::HostForm> host;
    if (!s.windowless) host = std::make_unique<ui::HostForm>(s.messages);
    interpreter.watchdogs = host.get();
    interpreter.showError = [&s](const QString& text, const QString&) { showError(s, text); };
    interpreter.chooseLanguage = [&s](const QStringList& languages, int selected) {
      ui::SetLanguage window(s.messages);
      return window.choose(languages, selected);
    };
    interpreter.askUser = [](const QString& text, const QString& caption, quint32 flags) {
      return platform::gui::MessageBoxFlags(nullptr, boxText(text), caption, flags);
    };
    // How to go on when a web package block cannot be fetched or unpacked.
    interpreter.askRetryDownload = [&s](ProxySettings& proxy) {
      return ui::AskRetryDownload(s.messages, proxy);
    };
    interpreter.askRetryExtraction = [&s] { return ui::AskRetryExtraction(s.messages); };
    interpreter.askSourceFolder = [&s](const QString& text) {
      return ui::AskSourceFolder(text, s.wizardTitle());
    };
    // The page on screen that does not wait (a progress page) until the next
    // page or "Hide Dialog" takes it away.
    CaptionTable captions;  // the pages' texts, for the whole run
    ui::PageMemory pageMemory;
    std::unique_ptr<ui::WizardPage> modeless;
    interpreter.hidePage = [&modeless] {
      if (modeless) modeless->Unload();
      modeless.reset();
    };
    interpreter.refreshPage = [&modeless] {
      if (modeless) modeless->refresh();
    };
    // The system tray where the desktop has one: the page on screen goes
    // into it and comes back; a balloon's end resumes the progress.
    ui::WizardPage* onScreen = nullptr;
    std::unique_ptr<TrayHost> tray;
    if (!s.windowless)
      tray = ui::MakeDesktopTray([&onScreen, &modeless]() -> QWidget* {
        ui::WizardPage* page = onScreen ? onScreen : modeless.get();
        return page ? page->window() : nullptr;
      });
    s.tray = tray.get();
    interpreter.balloonEnds = [&s, &interpreter](int ms) {
      QTimer::singleShot(ms, [&s, &interpreter] {
        SetProgressPaused(s.variables, false, false, false);
        if (interpreter.refreshPage) interpreter.refreshPage();
      });
    };
    // Cancel on a page asks first; a yes is the cancel that waiting loops see.
    const auto confirmCancel = [&s, &interpreter] {
      constexpr std::uint32_t kYesNoQuestionNoDefault = 0x4 | 0x20 | 0x100;
      // The progress waits while the question is open.
      SetProgressPaused(s.variables, true, false, false);
      if (interpreter.refreshPage) interpreter.refreshPage();
      const bool yes =
          platform::gui::MessageBoxFlags(nullptr, boxText(s.messages.text(40)), s.wizardTitle(),
                                         kYesNoQuestionNoDefault) == 6;
      if (yes) s.variables.SetItem(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("TRUE"));
      SetProgressPaused(s.variables, false, false, false);
      if (interpreter.refreshPage) interpreter.refreshPage();
      return yes;
    };
    interpreter.showPage = [&](const QString& name, const PageFile& pageFile, bool modal,
                               const script::Interpreter::Expand& expand) {
      if (modeless) modeless->Unload();
      modeless.reset();
      script::Interpreter::PageShown shown;
      ui::PageServices services;
      services.expand = expand;
      services.confirmCancel = confirmCancel;
      services.define = [&interpreter](const QString& variable, const QString& value,
                                       const QString& writer) {
        interpreter.variables().DefineVariable(variable.toUpper(), value, writer);
      };
      services.components = &interpreter.components();
      services.units = {s.messages.text(6), s.messages.text(7), s.messages.text(8)};
      services.host = host.get();
      services.supportFolder = nativeFile(s.supportFolder);
      services.language = interpreter.variables().GetExpandedVariable(QStringLiteral("LANGUAGE"));
      if (services.language != captions.language())
        captions.setLanguage(services.language,
                             ReadCaptionTranslations(services.supportFolder, services.language));
      services.captions = &captions;
      services.pauseProgress = [&s](bool paused) {
        SetProgressPaused(s.variables, paused, false, false);
      };
      services.note = [&log](const QString& line) { log.append(line); };
      services.memory = &pageMemory;
      services.tray = tray.get();
      services.title = [&s](const QString& caption) {
        return MessageTable::pageTitle(caption, s.brandingOff);
      };
      auto page = std::make_unique<ui::WizardPage>(name, pageFile, services);
      if (!modal) {
        page->showModeless();
        modeless = std::move(page);
        return shown;
      }
      onScreen = page.get();
      const ui::PageOutcome outcome = page->runModal();
      onScreen = nullptr;
      shown.code = outcome.code;
      shown.values = outcome.values;
      shown.returnText = outcome.returnText;
      return shown;
    };
    if (s.windowless) {
      // Nothing may open a window in a run without the window system.
      interpreter.chooseLanguage = nullptr;
      interpreter.askUser = nullptr;
      interpreter.askRetryDownload = nullptr;
      interpreter.askRetryExtraction = nullptr;
      interpreter.askSourceFolder = nullptr;
      interpreter.showPage = nullptr;
    }
    const script::ScriptEnd end = interpreter.run();
    interpreter.hidePage();
    // The tray icon goes when the script ends.
    if (tray) tray->hideIcon();
    s.tray = nullptr;
    if (end == script::ScriptEnd::StructureError) s.exitCode = 314;
    log.append(QStringLiteral("  </RunScript>"));
    log.append(QStringLiteral("  <Free>"));
    log.append(QStringLiteral("  </Free>"));
  } catch (const std::exception& e) {
    showError(s, s.messages.text(5) + QString::fromUtf8(e.what()));
    s.exitCode = 11;
  }

  log.append(QStringLiteral("  <CachedSupportDir>"));
  removeSupportFolder(s);
  log.append(QStringLiteral("  </CachedSupportDir>"));
  const int exitCode = s.endByTermination ? 0 : s.exitCode;
  // The process exit status keeps only the low eight bits (314 ends as 58), so
  // the log names the whole code.
  log.append(QStringLiteral("  <ExitCode>%1</ExitCode>").arg(exitCode));
  log.append(QStringLiteral("</Quillon>"));
  // A worker given up after a cancel may still be at its last step and use
  // this run's state; it is waited for a little, and a program whose worker
  // still hangs (in a call that does not return) ends without tearing down.
  if (!script::WaitForWorkersGivenUp(3000)) std::_Exit(exitCode);
  return exitCode;
}

}  // namespace setup
