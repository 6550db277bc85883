#include "setup/main_block.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cstdlib>
#include <stdexcept>

#include "setup/actions/seven_zip.h"
#include "setup/core/image_size.h"
#include "setup/core/language.h"
#include "setup/core/native_paths.h"
#include "setup/core/payload.h"
#include "setup/core/setup_state.h"
#include "setup/script/interpreter.h"
#include "setup/script/run_windows.h"
#include "setup/script/script_lines.h"

namespace setup {
namespace {

// An error box with the wizard title, unless the run is silent.
// The box of a failed start; its text goes to the log as well, which is all
// a silent run leaves of it.
void showError(SetupState& s, script::RunWindows* windows, const QString& text) {
  s.log.append(QStringLiteral("      %1").arg(QString(text).replace(u'\r', u' ')));
  if (windows && !s.silent) windows->showError(s, text);
}

// A wizard page's file or its rules file.
bool isPageFile(const QString& entry) {
  return entry.endsWith(QLatin1String(".dfm"), Qt::CaseInsensitive) ||
         entry.endsWith(QLatin1String(".dfm.kelf"), Qt::CaseInsensitive);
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

}  // namespace

int runSetup(const QStringList& arguments, const QString& programFile,
             script::RunWindows* windows) {
  SetupState s;
  s.windowless = windows == nullptr;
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

  // A run without windows has no screen: the system's defaults stand.
  if (windows) windows->measureScreen(s.system);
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
  // The splash and init windows of start-up (none in silent and update runs).
  script::RunWindows* startup = !s.silent && !s.commandLine.update ? windows : nullptr;
  if (startup) startup->openStartup(s);

  try {
    log.append(QStringLiteral("    <StubSize>"));
    const std::optional<std::uint64_t> stub = imageSize(programFile);
    if (!stub) throw std::runtime_error("The setup program file cannot be read.");
    if (static_cast<std::uint64_t>(program.size()) == *stub) {
      showError(s, windows, QStringLiteral("For internal use only"));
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
      showError(s, windows, s.messages.text(2));
      removeSupportFolder(s);
      return 14;
    }
    QString unpackError;
    // A run without windows shows no page, so its page files stay packed.
    QStringList entries;
    bool unpacked = true;
    if (s.windowless) {
      unpacked = SevenZipList(archive, {}, unpackError, entries);
      entries.removeIf(isPageFile);
    }
    if (unpacked && (!s.windowless || !entries.isEmpty()))
      unpacked = SevenZipExtract(archive, {}, nativeFile(s.supportFolder), true, true, unpackError,
                                 entries);
    if (!unpacked) {
      log.append(QStringLiteral("      %1").arg(unpackError));
      showError(s, windows, s.messages.text(3));
      removeSupportFolder(s);
      return 15;
    }
    log.append(QStringLiteral("    </ExtractArchive>"));
    if (startup) startup->reloadLogo(s);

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
    if (startup) {
      startup->startProgress(pages);
      for (int i = 0; i < pages; ++i) startup->step();
    }
    log.append(QStringLiteral("    </Dialogs>"));
    if (startup) startup->closeStartup();
    log.append(QStringLiteral("  </SetupSplash>"));

    log.append(QStringLiteral("  <RunScript>"));
    const script::ScriptLines lines(s.payload);
    script::Interpreter interpreter(s, lines);
    interpreter.host.pumpEvents = [] {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    };
    // A worker's wait handles one message at a time; the finishing worker
    // posts one, so the wait never outlasts it.
    interpreter.host.waitEvents = [] {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    };
    interpreter.host.wakeEvents = [] {
      if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
    };
    interpreter.host.showError = [&s, windows](const QString& text, const QString&) {
      showError(s, windows, text);
    };
    // The pages, boxes, dialogs, host form and tray of a run with windows. A
    // run without them has no host form either; nobody can cancel it, so its
    // workers need no watchdog.
    if (windows) windows->attach(s, interpreter);
    const script::ScriptEnd end = interpreter.run();
    if (windows) windows->detach(s, interpreter);
    if (end == script::ScriptEnd::StructureError) s.exitCode = 314;
    log.append(QStringLiteral("  </RunScript>"));
    log.append(QStringLiteral("  <Free>"));
    log.append(QStringLiteral("  </Free>"));
  } catch (const std::exception& e) {
    showError(s, windows, s.messages.text(5) + QString::fromUtf8(e.what()));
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
