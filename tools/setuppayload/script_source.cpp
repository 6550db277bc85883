#include "tools/setuppayload/script_source.h"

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

}  // namespace

setup::ScriptPayload compileSource(const QString& text, const QString& sourceName) {
  setup::ScriptPayload p;
  p.productCode = QStringLiteral("{6A1F0C52-3E0B-4C5D-9B41-0D2E5A7C3B19}");
  p.identityGuid = QStringLiteral("{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}");
  p.productTitle = QStringLiteral("Setup");
  p.productVersion = QStringLiteral("1.0.0");
  p.cacheMode = 1;
  const QStringList sourceLines = text.split(u'\n');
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
      else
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
    p.parameterKeys << key(index);
    p.records << key(index);
    for (qsizetype i = 1; i < fields.size(); ++i) p.records << fields[i];
    // Every command reads a fixed number of fields: the ones a line leaves out are empty.
    for (qsizetype i = fields.size(); i <= kFieldsPerRecord; ++i) p.records << QString();
    p.lineFlags << (commented ? QStringLiteral("C") : QString());
    p.lineSources << QString();
    p.sourceLocations << sourceName + u'*' + QString::number(n);
  }
  return p;
}

}  // namespace setuppayload
