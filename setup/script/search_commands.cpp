// "Find All Files" lists the files (and folders) that match a mask on a worker
// thread, so the page on screen stays alive and Cancel works; "Find All
// Computers" asks a directory service for the computers of a domain. This
// system has no directory service, so that list is always empty.
#include <memory>

#include "setup/core/delimited_text.h"
#include "setup/core/file_search.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
QString FileListText(const QStringList& paths) { return JoinDelimitedText(paths, u'|'); }

void Interpreter::cmdFindAllFiles() {
  const QString result = ResultVariableName(f(4));
  struct Search {
    QString searchPath;
    bool recurse = false;
    bool listFolders = false;
    QStringList found;
  };
  auto search = std::make_shared<Search>();
  search->searchPath = vars_.NormalizePath(vars_.ExpandVariables(f(1)));
  search->recurse = TextToBool(f(2));
  search->listFolders = TextToBool(f(3));
  TVariableManager& store = state_.variables;
  const WorkerOutcome outcome = runWorker(
      [search, &store](const StopRequest& stop) {
        FileSearchProgress progress;
        progress.folder = [&store](int counter) {
          SetThreadProgress(store, QStringLiteral("$IGNORE$"), counter, 100, 0);
        };
        progress.file = [&store](const QString& path) { SetThreadProgress(store, path, -1, 0, 0); };
        progress.stop = &stop;
        search->found =
            ListFilesRecursive(search->searchPath, search->recurse, search->listFolders, progress);
      },
      QStringLiteral("Cancel at Find-Files Time"));
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, outcome.abandoned ? QString() : FileListText(search->found), writer());
}

void Interpreter::cmdFindAllComputers() {
  const QString result = ResultVariableName(f(1));
  state_.log.append(QStringLiteral(
      "      Find All Computers: this system has no directory service; no computers listed"));
  vars_.EnsureDefined(result, writer());
  vars_.SetVariable(result, QString(), writer());
}

}  // namespace setup::script
