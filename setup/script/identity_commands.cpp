// The identity cache in a run: the bootstrap at the start decides between a
// first installation, maintenance of the installed revision and an upgrade,
// and reloads the saved choices; "Apply Changes" records an installation and
// removes the record of a removal; the end of the script saves the choices
// the script asked to keep. See setup/actions/identity_cache.h for where the
// cache and its records live.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include "setup/actions/file_sync.h"
#include "setup/actions/identity_cache.h"
#include "setup/actions/swid_tags.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/truth.h"
#include "setup/script/feature_selections.h"
#include "setup/script/interpreter.h"
#include "setup/script/text_file.h"

namespace setup::script {
namespace {

const QString kBootstrap = QStringLiteral("Bootstrap");

QString lastComponent(const QString& folder) {
  const QString plain = ExcludeBackslash(folder);
  return plain.mid(plain.lastIndexOf(u'\\') + 1);
}

QString parentOf(const QString& folder) {
  const QString plain = ExcludeBackslash(folder);
  return plain.left(plain.lastIndexOf(u'\\') + 1);
}

}  // namespace

bool Interpreter::identityCacheKept() const {
  return !state_.identityRoots.user.isEmpty() && IsSafeName(state_.payload.productCode) &&
         IsSafeName(state_.payload.identityGuid);
}

QString Interpreter::identityRecordPath(bool machine, const QString& kind,
                                        const QString& product) const {
  const QString root = machine || state_.identityRoots.user.isEmpty() ? state_.identityRoots.machine
                                                                      : state_.identityRoots.user;
  return nativeFile(root + kind + u'\\' + product);
}

// The cache folder that the product's record names (machine first, then the
// user's when the machine's is missing or its folder is gone); empty if none.
QString Interpreter::recordedCacheFolder(const QString& product) const {
  for (const bool machine : {true, false}) {
    const RecordRead read =
        ReadIdentityRecord(identityRecordPath(machine, QStringLiteral("Ident.Cache"), product));
    if (read.kind != RecordRead::Read) continue;
    const QString folder = IncludeBackslash(read.record.value(QStringLiteral("Default")));
    if (folder.size() > 1 && QFileInfo(nativeFile(folder)).isDir()) return folder;
  }
  return {};
}

QString Interpreter::cacheRoot(bool perMachine) const {
  QString override = vars_.IsVariableDefined(QStringLiteral("OVERRIDECACHE"))
                         ? vars_.GetVariableValue(QStringLiteral("OVERRIDECACHE"))
                         : QString();
  const QStringList& pairs = state_.commandLine.variables;
  for (qsizetype i = 0; override.isEmpty() && i + 1 < pairs.size(); i += 2)
    if (pairs[i].compare(QLatin1String("OVERRIDECACHE"), Qt::CaseInsensitive) == 0)
      override = pairs[i + 1];
  if (!override.isEmpty()) return IncludeBackslash(override);
  const QString recorded = recordedCacheFolder();
  if (!recorded.isEmpty() &&
      lastComponent(recorded).compare(state_.payload.identityGuid, Qt::CaseInsensitive) == 0)
    return parentOf(recorded);
  return perMachine ? state_.identityRoots.machine : state_.identityRoots.user;
}

QString Interpreter::uninstallProgram(bool allUsers) const {
  const RecordRead read =
      ReadIdentityRecord(identityRecordPath(allUsers, QStringLiteral("Uninstall")));
  if (read.kind != RecordRead::Read) return {};
  // The first double quote goes, and everything from the next one on.
  QString program = read.record.value(QStringLiteral("UninstallString"));
  if (const qsizetype quote = program.indexOf(u'"'); quote >= 0) program.remove(quote, 1);
  if (const qsizetype quote = program.indexOf(u'"'); quote >= 0) program.truncate(quote);
  return program;
}

// A change or repair needs the setup's sources, which the kept copy holds
// only for a web package (cache mode 2): otherwise the uninstall entry's
// modify path is the setup that installed from its media, and a run from
// the kept copy keeps the one recorded before it.
QString Interpreter::modifyPath(bool allUsers, const QString& keptSetup) const {
  if (state_.payload.cacheMode == 2) return keptSetup;
  if (state_.exeFile.compare(keptSetup, Qt::CaseInsensitive) != 0) return state_.exeFile;
  const RecordRead read =
      ReadIdentityRecord(identityRecordPath(allUsers, QStringLiteral("Uninstall")));
  const QString recorded =
      read.kind == RecordRead::Read ? read.record.value(QStringLiteral("ModifyPath")) : QString();
  return recorded.isEmpty() ? keptSetup : recorded;
}

QString Interpreter::cacheIdentity() const {
  if (state_.payload.cacheMode != 3) return state_.payload.identityGuid;
  const bool allUsers = TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS")));
  const QString named = lastComponent(ExtractFilePath(uninstallProgram(allUsers)));
  // A name that could lead out of the cache root is not taken.
  return IsSafeName(named) ? named : state_.payload.identityGuid;
}

bool Interpreter::cacheScopeFor() const {
  const QString base = state_.setupName;
  const QString userData =
      cacheRoot(false) + cacheIdentity() + u'\\' + base + QStringLiteral(".dat");
  if (!QFileInfo::exists(nativeFile(userData))) return true;
  return IsCompleteDataset(nativeFile(state_.exeFolder), base);
}

QString Interpreter::cacheFolder(bool perMachine) const {
  return cacheRoot(perMachine) + state_.payload.identityGuid + u'\\';
}

void Interpreter::readInstanceBeside() {
  cache_.runsFromCache = false;
  if (const auto lines =
          ReadInstanceFile(nativeFile(state_.exeFolder + QStringLiteral("instance.dat")))) {
    state_.payload.productCode = (*lines)[0];
    state_.payload.identityGuid = (*lines)[1];
    state_.payload.productTitle = (*lines)[2];
    cache_.runsFromCache = true;
  }
}

bool Interpreter::refuseAnAdministratorsInstallation() {
  const QString root = state_.identityRoots.administrator;
  if (state_.system.administrator || !identityCacheKept() || root.isEmpty()) return false;
  const QString product = state_.payload.productCode;
  const RecordRead read =
      ReadIdentityRecord(nativeFile(root + QStringLiteral("Ident.Cache\\") + product));
  if (read.kind != RecordRead::Read) return false;
  const QString folder = IncludeBackslash(read.record.value(QStringLiteral("Default")));
  if (folder.size() <= 1 || !QFileInfo(nativeFile(folder)).isDir()) return false;
  const RecordRead entry =
      ReadIdentityRecord(nativeFile(root + QStringLiteral("Uninstall\\") + product));
  const QString location = entry.kind == RecordRead::Read
                               ? entry.record.value(QStringLiteral("InstallLocation"))
                               : QString();
  const QString text =
      QStringLiteral(
          "%1 is installed for all users of this computer%2. Only an administrator may change "
          "or remove it: run this setup as an administrator.")
          .arg(state_.payload.productTitle,
               location.isEmpty() ? QString() : QStringLiteral(" (in %1)").arg(location));
  state_.log.append(QStringLiteral("      ") + text);
  if (!state_.silent && host.showError) host.showError(text, state_.wizardTitle());
  // The code a deployment tool reads as access denied, as for an account
  // that may not install.
  state_.exitCode = 5;
  ended_ = true;
  return true;
}

void Interpreter::bootstrap() {
  SetupLog& log = state_.log;
  const bool admin = state_.system.administrator;
  const QString package = state_.payload.identityGuid;
  vars_.DefineVariable(QStringLiteral("MAINTENANCE"), QStringLiteral("FALSE"), kBootstrap);
  vars_.DefineVariable(QStringLiteral("PRODUCTCODE"), state_.payload.productCode, kBootstrap);
  vars_.DefineVariable(QStringLiteral("REVISIONCODE"), package, kBootstrap);
  const bool kept = identityCacheKept();
  QString engineCache = kept ? cacheFolder(admin) : QString();
  QString uninstallLink = kept ? engineCache + ExtractFileName(state_.exeFile) : QString();
  // With cache mode 3 both follow the installed revision's uninstall entry,
  // where there is one.
  if (kept && state_.payload.cacheMode == 3) {
    const QString program =
        uninstallProgram(TextToBool(vars_.GetVariableValue(QStringLiteral("ALLUSERS"))));
    if (!program.isEmpty()) {
      uninstallLink = program;
      engineCache = IncludeBackslash(ExtractFilePath(program));
    }
  }
  vars_.DefineVariable(QStringLiteral("ENGINECACHE"), engineCache, kBootstrap);
  vars_.DefineVariable(QStringLiteral("UNINSTALLLINK"), uninstallLink, kBootstrap);
  vars_.DefineVariable(QStringLiteral("DATADIR"), state_.dataFolder, kBootstrap);
  // No native engine here, so no native logs of an older revision.
  vars_.DefineVariable(QStringLiteral("NATIVE_OLDLOG"), {}, kBootstrap);
  vars_.DefineVariable(QStringLiteral("RECOMMENDEDUPGRADE"), QStringLiteral("FALSE"), kBootstrap);

  // Installed: the product's record names a cache folder that is there.
  QString recorded;
  if (kept) {
    for (const bool machine : {true, false}) {
      const QString path = identityRecordPath(machine, QStringLiteral("Ident.Cache"));
      const RecordRead read = ReadIdentityRecord(path);
      if (read.kind != RecordRead::Damaged) continue;
      const QString text = QStringLiteral(
                               "The setup's record %1 is damaged (%2). It is left as it is, and %3 "
                               "is taken as not installed.")
                               .arg(path, read.error, state_.payload.productTitle);
      log.append(QStringLiteral("      ") + text);
      if (!state_.silent && host.showError) host.showError(text, state_.wizardTitle());
    }
    recorded = recordedCacheFolder();
  }
  const bool installed = !recorded.isEmpty();
  const bool sameRevision =
      installed && lastComponent(recorded).compare(package, Qt::CaseInsensitive) == 0;
  const bool upgrade = installed && !sameRevision;
  vars_.DefineVariable(QStringLiteral("NEEDSUPGRADE"), BoolToText(upgrade), kBootstrap);
  vars_.DefineVariable(QStringLiteral("MAINTENANCE"), BoolToText(sameRevision), kBootstrap);
  components_.installedSize = 0;

  SelectionRun selections{components_, vars_, platformMode_};
  const QString base = state_.setupName;
  if (sameRevision) {
    const QString folder = cacheRoot(cacheScopeFor()) + package + u'\\';
    log.append(QStringLiteral("      Maintenance of the revision cached in %1").arg(folder));
    LoadFeatureSelections(selections, nativeFile(folder + base + QStringLiteral(".dat")), false,
                          false);
    components_.installedSize = components_.GetSpaceRequired();
  } else {
    components_.ClearComponentLists();
    components_.DefineComponent(QStringLiteral("ZORB-PREDEF-COMPONENT"), {}, true);
    if (kept) {
      const QString folder = nativeFile(cacheRoot(cacheScopeFor()) + package + u'\\');
      if (!LoadFeatureSelections(selections, folder + u'/' + base + QStringLiteral(".dat"), false,
                                 false)) {
        const QString dataset = FindCachedDataset(folder);
        if (!dataset.isEmpty()) LoadFeatureSelections(selections, dataset, false, false);
      }
    }
  }
  if (upgrade) {
    log.append(QStringLiteral("      Another revision is installed, cached in %1").arg(recorded));
    const QString old = nativeFile(recorded);
    const QStringList files = CachedDataFiles(old);
    QString data = files.size() == 1 ? files.first() : QString();
    for (qsizetype i = 0; data.isEmpty() && i < files.size(); ++i)
      if (IsCompleteDataset(old, QFileInfo(files[i]).completeBaseName())) data = files[i];
    if (!data.isEmpty() && vars_.ExpandCompilerVariables(QStringLiteral("#LOADOLDDATA#"))
                                   .compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
      LoadFeatureSelections(selections, QDir(old).filePath(data), false, true);
  }
  vars_.DefineVariable(QStringLiteral("NEWINSTANCE"),
                       BoolToText(!cache_.runsFromCache && (sameRevision || upgrade)),
                       QStringLiteral("Initialization"));
}

// The tags are written only for a build with a registration identifier and
// when both their folders are there or can be made.
std::optional<Interpreter::SwidTags> Interpreter::swidTags() const {
  if (state_.identityRoots.commonData.isEmpty()) return std::nullopt;
  SwidProduct product;
  product.regid = vars_.ExpandCompilerVariables(QStringLiteral("#SWID#"));
  if (product.regid.isEmpty() || product.regid == u"#SWID#") return std::nullopt;
  const QStringList& constants = state_.payload.compilerConstants;
  for (qsizetype i = 0; i + 1 < constants.size(); i += 2)
    if (constants[i].compare(QLatin1String("SWID_ENTITLEMENT"), Qt::CaseInsensitive) == 0)
      product.entitlementRequired = TextToBool(constants[i + 1]);
  product.title = vars_.ExpandVariables(QStringLiteral("$TITLE$"));
  product.version = vars_.ExpandVariables(QStringLiteral("$VERSION$"));
  product.company = vars_.ExpandVariables(QStringLiteral("$COMPANY$"));
  const QString name = SwidTagFileName(product);
  if (name.isEmpty()) {
    state_.log.append(QStringLiteral("      No software tag: \"%1\" and \"%2\" make no file name")
                          .arg(product.regid, product.title));
    return std::nullopt;
  }
  SwidTags tags{product,
                {IncludeBackslash(vars_.NormalizePath(QStringLiteral("$TARGETDIR$"))),
                 IncludeBackslash(state_.identityRoots.commonData) + product.regid + u'\\'},
                name};
  return tags;
}

void Interpreter::writeSwidTags() {
  const auto tags = swidTags();
  if (!tags) return;
  for (const QString& folder : tags->folders)
    if (!QDir().mkpath(nativeFile(folder))) return;
  const QByteArray text = SwidTagText(tags->product);
  for (const QString& folder : tags->folders)
    if (!WriteFileWhole(nativeFile(folder + tags->fileName), text, &written_))
      state_.log.append(QStringLiteral("      The software tag %1 cannot be written")
                            .arg(folder + tags->fileName));
}

void Interpreter::deleteSwidTags() {
  const auto tags = swidTags();
  if (!tags) return;
  for (const QString& folder : tags->folders) QFile::remove(nativeFile(folder + tags->fileName));
  for (qsizetype i = tags->folders.size() - 1; i >= 0; --i)
    QDir().rmdir(nativeFile(tags->folders[i]));  // only when empty
}

// "Transform Instance": a run that found the product installed becomes a
// new instance beside it, with codes of its own, and decides afresh.
QString Interpreter::sourceMarkerName() const {
  return cache_.sourceMarker.isEmpty() ? state_.payload.productCode : cache_.sourceMarker;
}

void Interpreter::cmdTransformInstance() {
  if (!TextToBool(vars_.GetVariableValue(QStringLiteral("NEWINSTANCE")))) return;
  if (QFileInfo::exists(nativeFile(state_.exeFolder + state_.setupName + QStringLiteral(".msp"))))
    return;  // a patch changes the installed instance
  auto code = [] { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); };
  // The sources still carry the marker of the product they were built for.
  if (cache_.sourceMarker.isEmpty()) cache_.sourceMarker = state_.payload.productCode;
  state_.payload.productCode = code();
  state_.payload.identityGuid = code();
  state_.log.append(QStringLiteral("      Transform Instance: a new instance %1 of revision %2")
                        .arg(state_.payload.productCode, state_.payload.identityGuid));
  bootstrap();
}

}  // namespace setup::script
