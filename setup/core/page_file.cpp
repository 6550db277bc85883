#include "setup/core/page_file.h"

#include <QFile>

namespace setup {

PageFile ParsePageFile(const QString& text) {
  PageFile page;
  const QStringList lines = text.split(u'\n');
  for (qsizetype n = 0; n < lines.size(); ++n) {
    QString line = lines[n];
    if (n == 0 && line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QString word = line.section(u' ', 0, 0).toLower();
    const QString rest = line.section(u' ', 1).trimmed();
    if (word == u"caption") {
      page.caption = rest;
    } else if (word == u"text") {
      page.rows.push_back({PageRow::Kind::Text, {}, rest});
    } else if (word == u"edit" && !rest.isEmpty()) {
      // An optional "#TAG" before the label.
      PageRow row{PageRow::Kind::Edit, rest.section(u' ', 0, 0), rest.section(u' ', 1).trimmed()};
      if (row.text.startsWith(u'#')) {
        bool ok = false;
        row.tag = row.text.section(u' ', 0, 0).mid(1).toInt(&ok);
        if (!ok) {
          page.faults << QStringLiteral("line %1: no tag in %2").arg(n + 1).arg(line);
          continue;
        }
        row.text = row.text.section(u' ', 1).trimmed();
      }
      page.rows.push_back(row);
    } else if (word == u"check" && !rest.isEmpty()) {
      page.rows.push_back(
          {PageRow::Kind::Check, rest.section(u' ', 0, 0), rest.section(u' ', 1).trimmed()});
    } else if ((word == u"folder" || word == u"radio" || word == u"list" || word == u"combo") &&
               !rest.isEmpty()) {
      const PageRow::Kind kind = word == u"folder"  ? PageRow::Kind::Folder
                                 : word == u"radio" ? PageRow::Kind::Radio
                                 : word == u"list"  ? PageRow::Kind::List
                                                    : PageRow::Kind::Combo;
      page.rows.push_back({kind, rest.section(u' ', 0, 0), rest.section(u' ', 1).trimmed()});
    } else if ((word == u"static" || word == u"memo" || word == u"image" || word == u"button" ||
                word == u"html" || word == u"folders" || word == u"files" || word == u"drives" ||
                word == u"foldercombo") &&
               !rest.isEmpty()) {
      bool ok = false;
      const int tag = rest.section(u' ', 1, 1).toInt(&ok);
      const PageRow::Kind kind = word == u"static"        ? PageRow::Kind::Static
                                 : word == u"memo"        ? PageRow::Kind::Memo
                                 : word == u"image"       ? PageRow::Kind::Image
                                 : word == u"html"        ? PageRow::Kind::Html
                                 : word == u"folders"     ? PageRow::Kind::FolderList
                                 : word == u"files"       ? PageRow::Kind::FileList
                                 : word == u"drives"      ? PageRow::Kind::Drives
                                 : word == u"foldercombo" ? PageRow::Kind::FolderCombo
                                                          : PageRow::Kind::Button;
      if (ok)
        page.rows.push_back({kind, rest.section(u' ', 0, 0), rest.section(u' ', 2).trimmed(), tag});
      else
        page.faults << QStringLiteral("line %1: no tag in %2").arg(n + 1).arg(line);
    } else if ((word == u"features" || word == u"featurelist") && !rest.isEmpty()) {
      page.rows.push_back(
          {word == u"features" ? PageRow::Kind::FeatureTree : PageRow::Kind::FeatureList,
           rest.section(u' ', 0, 0),
           {}});
    } else if (word == u"progress") {
      page.rows.push_back({PageRow::Kind::Progress, {}, {}});
    } else if (word == u"buttons") {
      for (const QString& b : rest.toLower().split(u' ', Qt::SkipEmptyParts)) {
        if (b == u"back" || b == u"next" || b == u"finish" || b == u"cancel")
          page.buttons << b;
        else
          page.faults << QStringLiteral("line %1: no button %2").arg(n + 1).arg(b);
      }
    } else {
      page.faults << QStringLiteral("line %1: %2").arg(n + 1).arg(line);
    }
  }
  return page;
}

std::optional<PageFile> ReadPageFile(const QString& nativePath) {
  QFile f(nativePath);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return ParsePageFile(QString::fromUtf8(f.readAll()));
}

}  // namespace setup
