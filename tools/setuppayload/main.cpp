// setuppayload: builds a setup program from the setup program file and a
// script source: writes OUT (the program with the compiled script appended)
// and, beside it, the support archive OUT's name + ".res" (the support archive of the files given).
//
//   setuppayload --program PATH --source SCRIPT --out OUT [--support NAME=FILE ...]
//                [--no-archive] [--language FILE] [--media DIR]
//
// With --media, the file groups of the script ("@files") are matched against
// the files of DIR, and each matched file is laid into the setup's data folder
// beside OUT ("data/OFFLINE/HEADER/GROUP/NAME"), hard-linked where the file
// system allows it, else copied; the data folder also gets its source marker,
// an empty file named by the product code.
//
// The archive library kel.lib beside PATH is copied beside OUT, with the
// language file of the engine's texts behind its image when one is given.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "setup/actions/identity_cache.h"
#include "setup/actions/support_archive.h"
#include "setup/core/payload.h"
#include "tools/setuppayload/script_source.h"

namespace {

int fail(const QString& text) {
  std::fprintf(stderr, "setuppayload: %s\n", text.toLocal8Bit().constData());
  return 2;
}

bool readAll(const QString& path, QByteArray& out) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  out = f.readAll();
  return true;
}

bool writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  QString program, source, out, language, media;
  bool archive = true;
  std::vector<setup::ArchiveEntry> support;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == u"--program" && hasValue)
      program = args[++i];
    else if (a == u"--source" && hasValue)
      source = args[++i];
    else if (a == u"--out" && hasValue)
      out = args[++i];
    else if (a == u"--no-archive")
      archive = false;
    else if (a == u"--language" && hasValue)
      language = args[++i];
    else if (a == u"--media" && hasValue)
      media = args[++i];
    else if (a == u"--support" && hasValue) {
      const QString spec = args[++i];
      const qsizetype eq = spec.indexOf(u'=');
      if (eq <= 0) return fail(QStringLiteral("--support wants NAME=FILE, not %1").arg(spec));
      QByteArray contents;
      if (!readAll(spec.mid(eq + 1), contents))
        return fail(QStringLiteral("cannot read %1").arg(spec.mid(eq + 1)));
      support.emplace_back(spec.left(eq), contents);
    } else {
      return fail(QStringLiteral("unknown argument %1").arg(a));
    }
  }
  if (program.isEmpty() || source.isEmpty() || out.isEmpty())
    return fail(QStringLiteral("--program, --source and --out are required"));
  QByteArray stub, text;
  if (!readAll(program, stub)) return fail(QStringLiteral("cannot read %1").arg(program));
  if (!readAll(source, text)) return fail(QStringLiteral("cannot read %1").arg(source));
  QByteArray payload;
  QString productCode;
  std::vector<setuppayload::MediaCopy> copies;
  const setuppayload::MediaFiles mediaFiles = [&media] {
    return media.isEmpty() ? QStringList()
                           : QDir(media).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
  };
  try {
    const setup::ScriptPayload compiled = setuppayload::compileSource(
        QString::fromUtf8(text), QFileInfo(source).fileName(), mediaFiles, &copies);
    productCode = compiled.productCode;
    payload = setup::writePayload(compiled);
  } catch (const setuppayload::SourceError& e) {
    return fail(QString::fromUtf8(e.what()));
  }
  const QString dataFolder = QFileInfo(out).absolutePath() + QStringLiteral("/data");
  if (QFileInfo(dataFolder + QStringLiteral("/OFFLINE")).isDir() &&
      !QDir(dataFolder + QStringLiteral("/OFFLINE")).removeRecursively())
    return fail(QStringLiteral("cannot empty %1/OFFLINE").arg(dataFolder));
  for (const setuppayload::MediaCopy& c : copies) {
    const QString from = media + u'/' + c.name;
    const QString to = dataFolder + u'/' + QString(c.relative).replace(u'\\', u'/');
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
      return fail(QStringLiteral("cannot create the folder of %1").arg(to));
    std::error_code error;
    std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), error);
    if (error && !QFile::copy(from, to)) return fail(QStringLiteral("cannot copy %1").arg(from));
  }
  // The data folder names the product it belongs to: an empty file named by
  // the product code, which a maintenance run looks for to know that a folder
  // holds this setup's sources.
  if (!media.isEmpty() && !productCode.isEmpty()) {
    if (!setup::IsSafeName(productCode))
      return fail(QStringLiteral("the product code %1 cannot name a file").arg(productCode));
    if (!QDir().mkpath(dataFolder) || !writeAll(dataFolder + u'/' + productCode, {}))
      return fail(QStringLiteral("cannot write the source marker in %1").arg(dataFolder));
  }
  if (!writeAll(out, stub + payload)) return fail(QStringLiteral("cannot write %1").arg(out));
  QFile::setPermissions(out, QFile::permissions(program));
  const QFileInfo built(out);
  QByteArray library, texts;
  const QString librarySource = QFileInfo(program).absolutePath() + QStringLiteral("/kel.lib");
  if (!readAll(librarySource, library))
    return fail(QStringLiteral("cannot read %1").arg(librarySource));
  if (!language.isEmpty() && !readAll(language, texts))
    return fail(QStringLiteral("cannot read %1").arg(language));
  const QString libraryOut = built.absolutePath() + QStringLiteral("/kel.lib");
  if (QFileInfo(librarySource).canonicalFilePath() != QFileInfo(libraryOut).canonicalFilePath() &&
      !writeAll(libraryOut, library + texts))
    return fail(QStringLiteral("cannot write %1").arg(libraryOut));
  const QString res = built.path() + u'/' + built.completeBaseName() + QStringLiteral(".res");
  if (archive && !writeAll(res, setup::writeSupportArchive(support)))
    return fail(QStringLiteral("cannot write %1").arg(res));
  return 0;
}
