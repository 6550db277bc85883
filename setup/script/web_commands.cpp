// Web package blocks: "Web Package Block" names a block, where to fetch it and
// the digest its archive must have; EnsureWebPackageBlock puts a block in
// place in the data folder before a command needs its files: a block already
// there (its marker file) is taken as it is, the offline block is copied from
// the setup's own data folder, any other is unpacked from an archive beside
// the setup or downloaded first. Failed downloads and unpackings ask the user
// how to go on; a silent run fails at once. The fetch itself is
// web_fetch.cpp.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "setup/actions/web_block.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/script/interpreter.h"
#include "setup/script/text_file.h"

namespace setup::script {

QString WebCacheRoot(const ScriptPayload& payload) {
  QString identity = payload.identityGuid;
  identity.remove(u'{').remove(u'}');
  return windowsForm(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                     QStringLiteral("/marlowick-setup/") + identity + u'/');
}

QString Interpreter::webDataFolder() const {
  return WebCacheRoot(state_.payload) + vars_.GetVariableValue(QStringLiteral("REVISIONCODE")) +
         u'\\';
}

QString Interpreter::blockMarkerName() const {
  const QString revision = vars_.GetVariableValue(QStringLiteral("REVISIONCODE"));
  return revision.isEmpty() ? state_.payload.productVersion : revision;
}

void Interpreter::cmdWebPackageBlock() {
  const QString block = f(1);
  web_.block.urls.clear();
  for (const QString& line : TextLines::split(vars_.ExpandVariables(f(2))))
    if (!line.trimmed().isEmpty()) web_.block.urls << line.trimmed();
  web_.block.archive = webDataFolder() + ExcludeBackslash(block) + QStringLiteral(".7zip");
  QString key = FindWebBlockKey(state_.payload.webBlocks, block);
  if (key.isEmpty()) key = FindWebBlockKey(state_.payload.webBlocks, QStringLiteral("offline"));
  web_.block.password = UnscrambleBlockKey(key);
  web_.block.digest = vars_.ExpandVariables(f(3)).trimmed().toLower();
}

bool Interpreter::EnsureWebPackageBlock(const QString& blockName) {
  const QString data = webDataFolder();
  if (!web_.rememberedDataFolder.isEmpty() &&
      web_.rememberedDataFolder.compare(data, Qt::CaseInsensitive) != 0) {
    // The per-machine choice moved the cache: the blocks already there move along.
    const QDir previous(nativeFile(web_.rememberedDataFolder));
    for (const QFileInfo& e : previous.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QDir().mkpath(nativeFile(data));
      CopyOrMoveFolderTree(e.filePath(), QDir(nativeFile(data)).filePath(e.fileName()), true);
    }
  }
  web_.rememberedDataFolder = data;
  state_.dataFolder = data;
  vars_.DefineVariable(QStringLiteral("DATADIR"), data, QStringLiteral("Web Package Block"));
  return acquireWebPackageBlock(blockName);
}

}  // namespace setup::script
