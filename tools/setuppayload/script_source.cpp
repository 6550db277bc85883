#include "tools/setuppayload/script_source.h"

#include <QRegularExpression>
#include <QStringList>

namespace setuppayload {
namespace {

QStringList splitFields(const QString& line) {
  QStringList fields;
  QString current;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'\\' && i + 1 < line.size() && line[i + 1] == u'|') {
      current += u'|';
      ++i;
    } else if (line[i] == u'|') {
      fields << current.trimmed();
      current.clear();
    } else {
      current += line[i];
    }
  }
  fields << current.trimmed();
  return fields;
}

QString key(int line) {
  return QStringLiteral("{%1-0000-4000-8000-%2}")
      .arg(0x5E7C0DE, 8, 16, QLatin1Char('0'))
      .arg(line + 1, 12, 10, QLatin1Char('0'))
      .toUpper();
}

bool isHex(const QString& text) {
  static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
  return hex.match(text).hasMatch();
}

// A file group's folder name must stay one plain folder of the media folder.
bool isPlainName(const QString& text) {
  static const QRegularExpression plain(QStringLiteral("^[0-9A-Za-z_-]+$"));
  return plain.match(text).hasMatch();
}

}  // namespace

bool matchesGroup(const QString& name, const QStringList& patterns) {
  bool in = false;
  for (const QString& pattern : patterns) {
    const bool leaveOut = pattern.startsWith(u'!');
    const QRegularExpression re(
        QRegularExpression::wildcardToRegularExpression(leaveOut ? pattern.mid(1) : pattern),
        QRegularExpression::CaseInsensitiveOption);
    if (!re.match(name).hasMatch()) continue;
    if (leaveOut) return false;
    in = true;
  }
  return in;
}

setup::ScriptPayload compileSource(const QString& text, const QString& sourceName,
                                   const MediaFiles& media, std::vector<MediaCopy>* copies) {
  setup::ScriptPayload p;
  p.productCode = QStringLiteral("{6A1F0C52-3E0B-4C5D-9B41-0D2E5A7C3B19}");
  p.identityGuid = QStringLiteral("{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}");
  p.productTitle = QStringLiteral("Setup");
  p.productVersion = QStringLiteral("1.0.0");
  p.cacheMode = 1;
  const QStringList sourceLines = text.split(u'\n');
  QString nextHeader;
  QString nextSource;
  QStringList mediaNames;
  bool mediaRead = false;
  auto fail = [&](int n, const QString& what) {
    return SourceError(
        QStringLiteral("%1(%2): %3").arg(sourceName).arg(n + 1).arg(what).toStdString());
  };
  for (int n = 0; n < sourceLines.size(); ++n) {
    QString line = sourceLines[n];
    line.remove(u'\r');
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'@')) {
      const qsizetype blank = line.indexOf(u' ');
      const QString name = line.mid(1, blank < 0 ? -1 : blank - 1).toLower();
      const QString value = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
      const QString left = value.section(u'=', 0, 0);
      const QString right = value.section(u'=', 1);
      if (name == u"title")
        p.productTitle = value;
      else if (name == u"code")
        p.productCode = value;
      else if (name == u"identity")
        p.identityGuid = value;
      else if (name == u"version")
        p.productVersion = value;
      else if (name == u"publisher")
        p.publisher = value;
      else if (name == u"contact")
        p.contact = value;
      else if (name == u"helplink")
        p.helpLink = value;
      else if (name == u"updatelink")
        p.updateLink = value;
      else if (name == u"comments")
        p.comments = value;
      else if (name == u"cachemode")
        p.cacheMode = value.toInt();
      else if (name == u"language")
        p.defaultLanguage = value;
      else if (name == u"languagedialog")
        p.languageDialog = value == u"TRUE";
      else if (name == u"constant")
        p.compilerConstants << left << right;
      else if (name == u"plugin")
        p.pluginNames << value;
      else if (name == u"component")
        p.components << left << right;
      else if (name == u"webblock")
        p.webBlocks << left << right;
      else if (name == u"mediafile") {
        const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 3) throw fail(n, QStringLiteral("@mediafile wants BASE FILE FOLDER"));
        p.mediaFiles << words;
      } else if (name == u"source")
        nextSource = value;
      else if (name == u"header") {
        if (!isHex(value)) throw fail(n, QStringLiteral("@header wants a hexadecimal identifier"));
        nextHeader = value.toUpper();
      } else if (name == u"files") {
        const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
        if (words.size() < 2 || !isHex(words[0]) || !isPlainName(words[1]))
          throw fail(n, QStringLiteral("@files wants HEX GROUP PATTERN..."));
        if (!mediaRead && media) mediaNames = media();
        mediaRead = true;
        const QString header = words[0].toUpper();
        p.nativeFiles << header << QStringLiteral("NEWHEADER");
        const QStringList patterns = words.mid(2);
        for (const QString& file : mediaNames) {
          if (!matchesGroup(file, patterns)) continue;
          const QString relative =
              QStringLiteral("OFFLINE\\%1\\%2\\%3").arg(header, words[1], file);
          p.nativeFiles << relative << QString();
          if (copies) copies->push_back({file, relative});
        }
      } else
        throw SourceError(QStringLiteral("%1(%2): unknown setting @%3")
                              .arg(sourceName)
                              .arg(n + 1)
                              .arg(name)
                              .toStdString());
      continue;
    }
    const bool commented = line.startsWith(QLatin1String("//"));
    if (commented) line = line.mid(2).trimmed();
    const QStringList fields = splitFields(line);
    const int index = static_cast<int>(p.commands.size());
    p.commands << fields[0];
    if (!nextHeader.isEmpty()) p.commandHeaders << nextHeader << QString::number(index);
    nextHeader.clear();
    p.parameterKeys << key(index);
    p.records << key(index);
    for (qsizetype i = 1; i < fields.size(); ++i) p.records << fields[i];
    // Every command reads a fixed number of fields: the ones a line leaves out are empty.
    for (qsizetype i = fields.size(); i <= kFieldsPerRecord; ++i) p.records << QString();
    p.lineFlags << (commented ? QStringLiteral("C") : QString());
    p.lineSources << nextSource;
    nextSource.clear();
    p.sourceLocations << sourceName + u'*' + QString::number(n);
  }
  return p;
}

}  // namespace setuppayload
