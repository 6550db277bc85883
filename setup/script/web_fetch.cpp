// Fetching a web package block into the data folder (web_commands.cpp says
// which block and where): the offline block copied from the setup's own data
// folder, any other unpacked from an archive beside the setup or downloaded
// first, asking the user how to go on after a failed download or unpacking.
// A downloaded archive is unpacked only when it came over https or matches
// the SHA-256 digest the script gives (the line's third field); an archive
// that does not match the digest counts as a failed download.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <stdexcept>

#include "setup/actions/web_block.h"
#include "setup/actions/web_download.h"
#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/core/thread_progress.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

const QString kOffline = QStringLiteral("OFFLINE\\");

void emptyFolder(const QString& windowsFolder) {
  const QString native = nativeFile(windowsFolder);
  for (int pass = 0; pass < 3; ++pass) {
    QDir dir(native);
    for (const QFileInfo& e :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
      if (e.isDir() && !e.isSymLink())
        QDir(e.filePath()).removeRecursively();
      else
        QFile::remove(e.filePath());
    }
  }
}

void removeFolder(const QString& windowsFolder) {
  emptyFolder(windowsFolder);
  QDir().rmdir(nativeFile(windowsFolder));
}

// A copy of the file in the folder (COPYWEBLOCK), replacing one there.
void keepCopy(const QString& nativeFile, const QString& nativeFolder) {
  QDir().mkpath(nativeFolder);
  const QString copy = QDir(nativeFolder).filePath(QFileInfo(nativeFile).fileName());
  if (QFileInfo(copy).absoluteFilePath() == QFileInfo(nativeFile).absoluteFilePath()) return;
  QFile::remove(copy);
  QFile::copy(nativeFile, copy);
}

// The URL as the log may show it: without a user and password.
QString shownUrl(QString url) {
  QString user, password;
  ExtractUrlCredentials(url, user, password);
  return url;
}

}  // namespace

bool Interpreter::downloadBlock() {
  struct Download {
    QStringList urls;
    DownloadRequest request;
    QString digest;
    QString caption;
    QStringList refused;
    QStringList mismatched;
    bool ok = false;
  };
  auto d = std::make_shared<Download>();
  d->urls = web_.block.urls;
  d->request.target = nativeFile(web_.block.archive);
  d->request.proxy = web_.block.proxy;
  d->request.resume = web_.block.resume;
  bool numeric = false;
  const int timeout = vars_.GetVariableValue(QStringLiteral("ZORB_TIMEOUT")).toInt(&numeric);
  d->request.timeoutSeconds = numeric && timeout > 0 ? timeout : 10;
  d->request.bytesReceived = state_.messages.text(22);
  d->request.percentComplete = state_.messages.text(21);
  d->digest = web_.block.digest;
  d->caption = state_.messages.text(13) + ExcludeBackslash(web_.block.block);
  TVariableManager& store = state_.variables;
  runWorker(
      [d, &store](const StopRequest& stop) {
        QDir().mkpath(QFileInfo(d->request.target).path());
        for (const QString& url : d->urls) {
          const bool secure = url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
          if (!secure && d->digest.isEmpty()) {
            d->refused << url;
            continue;
          }
          DownloadRequest request = d->request;
          request.url = url;
          request.progress = [&](int percent, const QString& text) {
            SetThreadProgress(store, d->caption + u'\r' + text, percent, 100, 0);
            return !stop.load();
          };
          if (!DownloadUrl(request)) continue;
          if (!d->digest.isEmpty() && FileDigest(request.target) != d->digest) {
            d->mismatched << url;
            QFile::remove(request.target);
            continue;
          }
          d->ok = true;
          break;
        }
      },
      QStringLiteral("Cancel at Web-Download Time"), false);
  for (const QString& url : d->refused)
    state_.log.append(QStringLiteral("      Web Package Block: not fetched from %1: a block from "
                                     "there needs a digest to be checked against")
                          .arg(shownUrl(url)));
  for (const QString& url : d->mismatched)
    state_.log.append(
        QStringLiteral("      Web Package Block: the archive from %1 does not match its digest")
            .arg(shownUrl(url)));
  return d->ok;
}

bool Interpreter::acquireWebPackageBlock(const QString& blockName) {
  if (TextToBool(vars_.GetVariableValue(QStringLiteral("REMOVE")))) return true;
  const QString data = webDataFolder();
  const QString block = IncludeBackslash(blockName);
  if (!IsContainedRelativePath(block))
    throw std::runtime_error(state_.messages.text(14).toStdString());
  web_.block.block = block;
  const QString folder = data + block;
  const QString marker = nativeFile(folder + blockMarkerName());
  auto done = [&] {
    QDir().mkpath(nativeFile(folder));
    QFile(marker).open(QIODevice::WriteOnly);
    return true;
  };
  if (QFileInfo(nativeFile(folder)).isDir()) {
    if (QFileInfo(marker).isFile()) return true;
    emptyFolder(folder);
  }
  if (blockName == kOffline) {
    QDir().mkpath(nativeFile(folder));
    struct Copy {
      QString source;
      QString target;
      QString setupFile;  // the setup program kept beside the copied data, or empty
      QString keepIn;
      bool ok = false;
    };
    auto c = std::make_shared<Copy>();
    c->source = nativeFile(state_.exeFolder + QStringLiteral("data\\"));
    c->target = nativeFile(data);
    const QString keep = vars_.GetVariableValue(QStringLiteral("COPYWEBLOCK"));
    if (!keep.isEmpty()) {
      c->keepIn = nativeFile(IncludeBackslash(keep));
      c->setupFile = nativeFile(vars_.GetVariableValue(QStringLiteral("SFXPATH")) +
                                vars_.GetVariableValue(QStringLiteral("SFXFILE")));
    }
    runWorker(
        [c](const StopRequest&) {
          QString source = c->source;
          if (!QFileInfo(source + "offline").isDir() && !QFileInfo(source + "mergemod").isDir())
            source = QFileInfo(QDir(source).absolutePath()).path() + u'/';
          const bool offline =
              !QFileInfo(source + "offline").isDir() ||
              CopyOrMoveFolderTree(source + "offline", c->target + "offline", false);
          const bool merge = !QFileInfo(source + "mergemod").isDir() ||
                             CopyOrMoveFolderTree(source + "mergemod", c->target, false);
          c->ok = offline && merge;
          if (c->ok && !c->keepIn.isEmpty() && QFileInfo(c->setupFile).isFile())
            keepCopy(c->setupFile, c->keepIn);
        },
        QStringLiteral("Cancel at Web-Copy Time"), false);
    if (!c->ok || TextToBool(vars_.GetVariableValue(QStringLiteral("ZORB_IsCancelled")))) {
      removeFolder(folder);
      throw std::runtime_error(state_.messages.text(12).toStdString());
    }
    return done();
  }

  const QString archiveName = ExtractFileName(web_.block.archive);
  const QString gpo = vars_.GetVariableValue(QStringLiteral("GPOPATH"));
  const QString sfx = vars_.GetVariableValue(QStringLiteral("SFXPATH"));
  const QString source =
      IncludeBackslash(!gpo.isEmpty()   ? gpo
                       : !sfx.isEmpty() ? sfx
                                        : vars_.GetVariableValue(QStringLiteral("EXEDIR")));
  const QString local = source + archiveName;
  const bool useLocal = QFileInfo(nativeFile(local)).isFile() &&
                        !web_.rejectedLocal.contains(nativeFile(local).toUpper());
  if (!useLocal) {
    while (!downloadBlock()) {
      if (state_.silent || !host.askRetryDownload || !host.askRetryDownload(web_.block.proxy))
        throw std::runtime_error(state_.messages.text(14).toStdString());
    }
  }

  struct Unpack {
    QString archive;
    QString password;
    QString unpack;
    QString data;
    QString base;
    QStringList media;
    QString keepIn;  // the folder a copy of the archive is kept in, or empty
    bool ok = false;
    bool retryable = false;
  };
  QDir().mkpath(nativeFile(folder));
  int retries = 0;
  for (;;) {
    auto u = std::make_shared<Unpack>();
    u->archive = nativeFile(useLocal ? local : web_.block.archive);
    u->password = web_.block.password;
    u->unpack = nativeFile(state_.tempRoot + QStringLiteral("zorb\\"));
    u->data = nativeFile(data);
    u->base = QFileInfo(u->archive).completeBaseName();
    u->media = state_.payload.mediaFiles;
    const QString keepArchive = vars_.GetVariableValue(QStringLiteral("COPYWEBLOCK"));
    if (!keepArchive.isEmpty()) u->keepIn = nativeFile(IncludeBackslash(keepArchive));
    TVariableManager& store = state_.variables;
    const QString caption = state_.messages.text(15) + ExcludeBackslash(block);
    const QString complete = state_.messages.text(21);
    runWorker(
        [u, &store, caption, complete](const StopRequest& stop) {
          QDir(u->unpack).removeRecursively();
          QDir().mkpath(u->unpack);
          QString error;
          const bool extracted = SevenZipExtract(
              u->archive, u->password, u->unpack, true, true, error, {},
              [&](const QString& name, qint64 doneBytes, qint64 total) {
                const int percent =
                    total > 0 ? static_cast<int>(std::min<qint64>(doneBytes * 100 / total + 1, 100))
                              : 100;
                SetThreadProgress(store,
                                  caption + u'\r' + QFileInfo(name).fileName() +
                                      QStringLiteral(", ") + QString::number(percent) + complete,
                                  percent, 100, 0);
                return !stop.load();
              });
          // An archive that cannot be opened at all will not open on a second try.
          u->retryable = error != FormatArchiveError(1);
          if (extracted && !u->keepIn.isEmpty()) keepCopy(u->archive, u->keepIn);
          u->ok = extracted && PlaceMediaFiles(u->media, u->base, u->unpack, u->data) &&
                  CopyOrMoveFolderTree(QDir(u->unpack).filePath(u->base),
                                       QDir(u->data).filePath(u->base), true);
          QDir(u->unpack).removeRecursively();
        },
        QStringLiteral("Cancel at Web-Extract Time"), false);
    const bool cancelled = TextToBool(vars_.GetVariableValue(QStringLiteral("ZORB_IsCancelled")));
    if (u->ok && !cancelled) {
      // A downloaded archive has served once it is unpacked; until then it
      // stays for the next try (and for a later run to resume).
      if (!useLocal) QFile::remove(u->archive);
      return done();
    }
    removeFolder(folder);
    if (!cancelled && u->retryable && ++retries < 10) {
      QDir().mkpath(nativeFile(folder));
      continue;
    }
    if (cancelled) throw std::runtime_error(state_.messages.text(16).toStdString());
    const int choice = state_.silent || !host.askRetryExtraction ? 0 : host.askRetryExtraction();
    if (choice == 0) {
      vars_.SetVariable(QStringLiteral("ZORB_IsCancelled"), QStringLiteral("TRUE"),
                        QStringLiteral("GrabMediaEx Extract Failure Cancel Trickle"));
      throw std::runtime_error(state_.messages.text(16).toStdString());
    }
    if (choice == 1) {
      if (useLocal)
        web_.rejectedLocal << nativeFile(local).toUpper();
      else
        QFile::remove(nativeFile(web_.block.archive));
      web_.block.resume = false;
      return EnsureWebPackageBlock(blockName);
    }
    QDir().mkpath(nativeFile(folder));
  }
}

}  // namespace setup::script
