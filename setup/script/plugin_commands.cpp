// Plug-in commands: a line whose command the payload lists as a plug-in is
// handed to the plug-in library named in its second field, on a worker
// thread, with every script variable; the variables the plug-in gives back
// replace the script's. Libraries are loaded only from the setup's own
// folders (the support folder, or the data folder of a web package block),
// by their full path, and only when the library and its folders belong to
// the setup's user or root, are no links and cannot be changed by others.
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QHash>
#include <memory>
#include <stdexcept>

#include "platform/base/library.h"
#include "platform/base/text.h"
#include "setup/actions/plugin_call.h"
#include "setup/actions/web_block.h"
#include "setup/core/delimited_text.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

// The native file of a library named in Windows form ("design\Step.dll" is
// the shared library libstep.so) in the folder; empty when none is there.
QString libraryIn(const QString& windowsFolder, const QString& name) {
  return QString::fromStdString(platform::findLibrary(
      platform::text::toCp1252(IncludeBackslash(windowsFolder) + ExtractFileName(name))));
}

// The library and every folder from it up to the setup's own folder it was
// found in must belong to the setup's user (or root), be no link, and be
// writable by nobody else; a library outside that folder is refused.
bool trustworthy(const QString& nativeLibrary, const QString& nativeBase) {
  QString base = QFileInfo(nativeBase).absoluteFilePath();
  while (base.size() > 1 && base.endsWith(u'/')) base.chop(1);
  QString path = QFileInfo(nativeLibrary).absoluteFilePath();
  if (base.isEmpty() || !path.startsWith(base + u'/')) return false;
  const uid_t me = ::geteuid();
  for (bool first = true;; first = false) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    if (S_ISLNK(info.st_mode)) return false;
    if (first ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)) return false;
    if (info.st_uid != me && info.st_uid != 0) return false;
    if (info.st_mode & (S_IWGRP | S_IWOTH)) return false;
    if (path == base) return true;
    path = QFileInfo(path).absolutePath();
    if (path.size() < base.size()) return false;
  }
}

}  // namespace

QString Interpreter::GetVariablesAsList() const {
  QStringList flat;
  state_.variables.GetFlatList(flat);
  return JoinCommaText(flat);
}

void Interpreter::SetVariablesFromList(const QString& list, const QString& sent) {
  QHash<QString, QString> before;
  const QStringList given = SplitCommaText(sent);
  for (qsizetype i = 0; i + 1 < given.size(); i += 2)
    before.insert(given[i].toUpper(), given[i + 1]);
  const QStringList items = SplitCommaText(list);
  for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
    // A value the plug-in handed back as it got it is no change of its own:
    // what the setup changed meanwhile (a cancel, the progress) stays.
    const auto was = before.constFind(items[i].toUpper());
    if (was != before.constEnd() && *was == items[i + 1]) continue;
    vars_.SetVariable(items[i], items[i + 1], QStringLiteral("Plug-In"));
  }
}

void Interpreter::abortOnError(const QString& message, const QString& marker) {
  if (!state_.silent && host.showError) host.showError(message, state_.wizardTitle());
  if (TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR"))))
    ended_ = true;
  else
    vars_.SetVariable(QStringLiteral("ABORTEDONERROR"), QStringLiteral("TRUE"), marker);
}

void Interpreter::runPluginLine() {
  const QString field2 = f(2);
  const QString source = current_ < state_.payload.lineSources.size()
                             ? state_.payload.lineSources[current_]
                             : QString();
  QString library;
  QString base;  // the setup's own folder the library must lie in
  if (source.isEmpty()) {
    library = libraryIn(state_.supportFolder, field2);
    base = nativeFile(state_.supportFolder);
  } else {
    const QString relative = source + field2;
    if (state_.payload.cacheMode == 2 &&
        !TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTEDONERROR")))) {
      try {
        EnsureWebPackageBlock(source);
      } catch (const std::runtime_error& e) {
        abortOnError(QString::fromUtf8(e.what()), QStringLiteral("Weblock Abort"));
        if (ended_) return;
      }
    }
    if (IsContainedRelativePath(relative)) {
      const QString data = state_.dataFolder;
      library = libraryIn(data + ExtractFilePath(relative), relative);
      base = nativeFile(data);
      if (library.isEmpty()) {
        // The sources are elsewhere: the user shows the folder that holds them.
        if (const std::optional<QString> found = askForSources()) {
          state_.dataFolder = *found;
          library = libraryIn(*found + ExtractFilePath(relative), relative);
          base = nativeFile(*found);
        }
      }
      if (library.isEmpty() && TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR"))))
        throw std::runtime_error(state_.messages.text(18).toStdString());
    }
  }
  if (library.isEmpty() || !trustworthy(library, base)) {
    if (!library.isEmpty())
      state_.log.append(QStringLiteral("      Plug-in: %1 is not loaded: it or a folder above it "
                                       "is a link, belongs to another user or may be changed by "
                                       "others")
                            .arg(library));
    if (!state_.silent && host.showError)
      host.showError(
          QStringLiteral("Unable to load plug-in library. Please rebuild your project and make "
                         "sure all required plug-ins are installed.\r\rAction skipped"),
          state_.wizardTitle());
    return;
  }
  struct Call {
    PluginCall call;
    QString output;
  };
  auto c = std::make_shared<Call>();
  c->call.library = QFileInfo(library).absoluteFilePath();
  c->call.variables = GetVariablesAsList();
  c->call.parameters = f(1);
  TVariableManager& store = state_.variables;
  runWorker(
      [c, &store](const StopRequest& stop) {
        c->call.progress = [&store, &stop](int position, const QString& text) {
          SetThreadProgress(store, text, position, 100, 0);
          return !stop.load();
        };
        c->output = RunPlugin(c->call);
      },
      QStringLiteral("Cancel at Plug-In Time"));
  if (c->output.isEmpty()) {
    if (TextToBool(vars_.GetVariableValue(QStringLiteral("ABORTONERROR"))))
      throw std::runtime_error(state_.messages.text(19).toStdString());
    return;
  }
  SetVariablesFromList(c->output, c->call.variables);
}

}  // namespace setup::script
