#include "setup/core/html_links.h"

#include <QStringList>

namespace setup {

HotSpot ClassifyHotSpot(const QString& link) {
  HotSpot spot;
  const qsizetype colon = link.indexOf(u':');
  const bool local = colon < 0 || colon <= 1 || link.contains(QLatin1String("FILE:"), Qt::CaseInsensitive);
  if (local) {
    // At most 255 characters, split at the first blank, else at the first "?".
    const QString text = link.left(255);
    qsizetype split = text.indexOf(u' ');
    if (split < 0) split = text.indexOf(u'?');
    spot.target = split < 0 ? text : text.left(split);
    spot.parameters = split < 0 ? QString() : text.mid(split + 1);
    const QString upper = spot.target.toUpper();
    if (upper.endsWith(QLatin1String(".WAV")))
      spot.kind = HotSpot::Sound;
    else if (upper.endsWith(QLatin1String(".EXE")))
      spot.kind = HotSpot::Program;
    return spot;
  }
  if (link.contains(QLatin1String("MAILTO:"), Qt::CaseInsensitive) ||
      link.contains(QLatin1String("HTTP:"), Qt::CaseInsensitive)) {
    spot.kind = HotSpot::Desktop;
    spot.target = link;
  }
  return spot;
}

QString DecodePercents(const QString& text) {
  auto hex = [](QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); };
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'%') {
      out += text[i];
      continue;
    }
    if (i == 0 || i + 2 >= text.size() || !hex(text[i + 1]) || !hex(text[i + 2]))
      return out + text.mid(i);  // decoding stops here
    out += QChar(text.mid(i + 1, 2).toInt(nullptr, 16));
    i += 2;
  }
  return out;
}

QString RefreshTarget(const QString& base, const QString& link) {
  QString path = DecodePercents(link);
  if (path.contains(u'/')) {
    qsizetype at = path.indexOf(QLatin1String("file:///"), 0, Qt::CaseInsensitive);
    if (at >= 0) {
      path.remove(at, 8);
    } else if ((at = path.indexOf(QLatin1String("file://"), 0, Qt::CaseInsensitive)) >= 0) {
      path.remove(at, 7);
    }
    path.replace(u'|', u':').replace(u'/', u'\\');
  }
  QStringList kept;
  for (const QString& part : path.split(u'\\')) {
    if (part == u"..") {
      if (!kept.isEmpty()) kept.removeLast();
    } else if (part != u"." && !part.isEmpty()) {
      kept << part;
    }
  }
  return base + kept.join(u'\\');
}

}  // namespace setup
