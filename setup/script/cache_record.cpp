// The identity cache's records of an installation: "Apply Changes" records
// an installation (its sources, its choices, its tags) and removes the record
// of a removal; the end of the script trims the kept sources and saves the
// choices the script asked to keep. See setup/actions/identity_cache.h for
// where the cache and its records live.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "setup/actions/file_sync.h"
#include "setup/actions/identity_cache.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/truth.h"
#include "setup/script/feature_selections.h"
#include "setup/script/interpreter.h"
#include "setup/script/text_file.h"

namespace setup::script {
namespace {

// Copies a file of the setup into its cache, with its permissions; later
// syncs it.
bool copyOver(const QString& from, const QString& to, DiskSync& later) {
  if (!QFileInfo(from).isFile()) return false;  // a missing cached file is skipped
  if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath()) return true;
  return CopyFileWhole(from, to, &later);
}

}  // namespace

bool Interpreter::recordInstallation(QString* failed) {
  if (!identityCacheKept()) return syncWritten(failed);
  SetupLog& log = state_.log;
  const bool allUsers = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")));
  const QString package = state_.payload.identityGuid;
  const QString folder = cacheRoot(allUsers) + package + u'\\';
  const QString native = nativeFile(folder);
  if (!QDir().mkpath(native)) {
    log.append(QStringLiteral("      The identity cache folder %1 cannot be made.").arg(folder));
    return syncWritten(failed);
  }
  const QString base = state_.setupName;
  const QString rootDir = IncludeBackslash(vars_.GetVariableValue(QStringLiteral("ROOTDIR")));
  const QString setupFile = ExtractFileName(state_.exeFile);
  copyOver(nativeFile(state_.exeFile), native + u'/' + setupFile, written_);
  for (const QString& name : {base + QStringLiteral(".msi"), base + QStringLiteral(".res"),
                              QStringLiteral("kel.lib"), QStringLiteral("setup.bmp")})
    copyOver(nativeFile(rootDir + name), native + u'/' + name, written_);

  SelectionRun selections{components_, vars_, platformMode_};
  const QString title = vars_.GetVariableValue(QStringLiteral("TITLE"));
  auto save = [this](const QString& file, const QStringList& lines) {
    if (TextLines::save(file, lines)) written_.addFile(file);
  };
  const QString dataset = native + u'/' + base + QStringLiteral(".dat");
  if (SaveFeatureSelections(selections, dataset, false, true)) written_.addFile(dataset);
  // This system keeps no pending pairs or pins between runs: both lists are empty.
  save(native + u'/' + base + QStringLiteral(".par"), {});
  save(native + u'/' + base + QStringLiteral(".lnk"), {});
  const QString language = native + u'/' + base + QStringLiteral(".lan");
  if (!currentLanguage_.isEmpty())
    save(language, {currentLanguage_});
  else
    QFile::remove(language);
  save(native + QStringLiteral("/instance.dat"), {state_.payload.productCode, package, title});
  cache_.written = true;
  cache_.removed = false;

  const auto [major, minor] = VersionParts(state_.payload.productVersion);
  IdentityRecord identity;
  identity.set(QStringLiteral("Default"), folder);
  identity.set(QStringLiteral("VersionMajor"), QString::number(major));
  identity.set(QStringLiteral("VersionMinor"), QString::number(minor));
  IdentityRecord entry;
  entry.set(QStringLiteral("DisplayName"), title);
  entry.set(QStringLiteral("DisplayIcon"), folder + setupFile);
  entry.set(QStringLiteral("UninstallString"),
            u'"' + folder + setupFile + QStringLiteral("\" REMOVE=TRUE MODIFY=FALSE"));
  entry.set(QStringLiteral("ModifyPath"), modifyPath(allUsers, folder + setupFile));
  entry.set(QStringLiteral("Publisher"), state_.payload.publisher);
  entry.set(QStringLiteral("Contact"), state_.payload.contact);
  entry.set(QStringLiteral("HelpLink"), state_.payload.helpLink);
  entry.set(QStringLiteral("URLUpdateInfo"), state_.payload.updateLink);
  entry.set(QStringLiteral("Comments"), state_.payload.comments);
  entry.set(QStringLiteral("DisplayVersion"), state_.payload.productVersion);
  entry.set(QStringLiteral("VersionMajor"), QString::number(major));
  entry.set(QStringLiteral("VersionMinor"), QString::number(minor));
  // Where a person finds the installation: the folder in its native form.
  entry.set(QStringLiteral("InstallLocation"),
            shownPath(vars_.NormalizePath(QStringLiteral("$TARGETDIR$"))));
  writeSwidTags();
  // What the installation wrote reaches the disk first (its files and
  // record, the native log, this cache), then the records that say it is
  // installed: none when the first cannot be synced.
  if (!syncWritten(failed)) return false;
  const std::pair<const char*, const IdentityRecord*> records[] = {{"Uninstall", &entry},
                                                                   {"Ident.Cache", &identity}};
  for (const auto& [kind, record] : records) {
    const QString path = identityRecordPath(allUsers, QLatin1String(kind));
    if (!WriteIdentityRecord(path, *record, &written_))
      log.append(QStringLiteral("      The record %1 cannot be written; a later start of the "
                                "setup will not find this installation.")
                     .arg(path));
  }
  syncWritten();
  log.append(
      QStringLiteral("      The installation is recorded; its setup is kept in %1").arg(folder));
  return true;
}

void Interpreter::removeInstallationRecord() {
  removeStartMark();
  if (!identityCacheKept()) return;
  SetupLog& log = state_.log;
  const bool allUsers = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")));
  const QString root = cacheRoot(allUsers);
  const QString folder = root + state_.payload.identityGuid + u'\\';
  const QString native = nativeFile(folder);
  if (!TextToBool(vars_.GetVariableValue(QStringLiteral("SAVEDATA"))) &&
      QFileInfo(native).isDir()) {
    // Only a folder that is this product's cache is emptied: one that names
    // the product in its instance file, or one in the setup's own places.
    const auto instance = ReadInstanceFile(native + QStringLiteral("/instance.dat"));
    const bool ours = (instance && (*instance)[0].compare(state_.payload.productCode,
                                                          Qt::CaseInsensitive) == 0) ||
                      StaysInside(nativeFile(state_.identityRoots.user), native) ||
                      StaysInside(nativeFile(state_.identityRoots.machine), native);
    if (!ours) {
      log.append(QStringLiteral("      %1 is not this product's identity cache; it is left as it "
                                "is.")
                     .arg(folder));
    } else {
      QDir(native).removeRecursively();
      if (QFileInfo::exists(native)) {
        int n = 0;
        while (QFileInfo::exists(nativeFile(root + u'~' + QString::number(n)))) ++n;
        const QString moved = root + u'~' + QString::number(n);
        if (QDir().rename(native, nativeFile(moved)))
          log.append(QStringLiteral("      The identity cache could not be emptied; what is left "
                                    "is moved to %1")
                         .arg(moved));
        else
          log.append(
              QStringLiteral("      The identity cache %1 could not be emptied.").arg(folder));
      }
      cache_.removed = true;
    }
  }
  deleteSwidTags();
  for (const bool machine : {true, false})
    for (const char* kind : {"Uninstall", "Ident.Cache"}) {
      const QString path = identityRecordPath(machine, QLatin1String(kind));
      const RecordRead read = ReadIdentityRecord(path);
      if (read.kind == RecordRead::Read)
        QFile::remove(path);
      else if (read.kind == RecordRead::Damaged)
        log.append(QStringLiteral("      The record %1 is damaged (%2); it is left as it is.")
                       .arg(path, read.error));
    }
  // The records' folders and the cache root go too once nothing is left in them.
  for (const QString& records : {state_.identityRoots.user, state_.identityRoots.machine}) {
    if (records.isEmpty()) continue;
    for (const char* kind : {"Uninstall", "Ident.Cache"})
      QDir().rmdir(nativeFile(records + QLatin1String(kind)));
    QDir().rmdir(nativeFile(records));
  }
}

// A web package setup built not to keep its sources gives up its downloaded
// blocks when the script ends; only the offline block stays. Errors are
// passed over.
void Interpreter::trimCachedSources() {
  if (state_.payload.cacheMode != 2 ||
      vars_.ExpandCompilerVariables(QStringLiteral("#CACHESOURCES#"))
              .compare(QLatin1String("FALSE"), Qt::CaseInsensitive) != 0)
    return;
  const QString data = nativeFile(webDataFolder());
  for (const QString& block : QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (block.compare(QLatin1String("OFFLINE"), Qt::CaseInsensitive) != 0)
      QDir(data + u'/' + block).removeRecursively();
}

void Interpreter::saveCachedSelections() {
  if (cache_.removed || !identityCacheKept() || vars_.remembered().isEmpty()) return;
  const QString native = nativeFile(cacheRoot(cacheScopeFor()) + cacheIdentity() + u'\\');
  if (!QDir().mkpath(native)) return;
  SelectionRun selections{components_, vars_, platformMode_};
  const QString dataset = native + u'/' + state_.setupName + QStringLiteral(".dat");
  if (SaveFeatureSelections(selections, dataset, false, cache_.written)) written_.addFile(dataset);
}

}  // namespace setup::script
