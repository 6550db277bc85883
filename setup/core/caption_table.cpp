#include "setup/core/caption_table.h"

#include <QDir>
#include <QFile>

namespace setup {
namespace {

QString key(const QString& pageKey, const QString& name) {
  return (pageKey + u'.' + name).toLower();
}

}  // namespace

QString CaptionTable::LookupCaption(const QString& pageKey, const QString& name) const {
  return table_.value(key(pageKey, name));
}

void CaptionTable::RegisterCaption(const QString& pageKey, const QString& name,
                                   const QString& text) {
  const QString k = key(pageKey, name);
  if (table_.contains(k)) return;
  if (!language_.isEmpty()) {
    const QString translated = GetTranslatedCaption(pageKey, name);
    if (!translated.isEmpty()) {
      table_.insert(k, translated);
      return;
    }
  }
  table_.insert(k, text);
}

QString CaptionTable::GetTranslatedCaption(const QString& pageKey, const QString& name) const {
  for (const CaptionTranslation& t : translations_)
    if (t.pageKey.compare(pageKey, Qt::CaseInsensitive) == 0 &&
        t.name.compare(name, Qt::CaseInsensitive) == 0)
      return t.text;
  return LookupCaption(pageKey, name);
}

QString CaptionTable::LocalizeText(const QString& pageKey, const QString& name,
                                   const QString& designText, const Expand& expand) {
  RegisterCaption(pageKey, name, designText);
  const QString text = LookupCaption(pageKey, name);
  return expand(language_.isEmpty() ? text : GetTranslatedCaption(pageKey, name));
}

QString CaptionTable::LocalizeCaption(const QString& pageKey, const QString& name,
                                      const Expand& expand) const {
  return expand(LookupCaption(pageKey, name));
}

void CaptionTable::setLanguage(const QString& language,
                               std::vector<CaptionTranslation> translations) {
  language_ = language;
  translations_ = std::move(translations);
}

std::vector<CaptionTranslation> ReadCaptionTranslations(const QString& nativeSupportFolder,
                                                        const QString& language) {
  std::vector<CaptionTranslation> out;
  if (language.isEmpty() || nativeSupportFolder.isEmpty()) return out;
  QFile file(QDir(nativeSupportFolder).filePath(QStringLiteral("captions.") + language));
  if (!file.open(QIODevice::ReadOnly)) return out;
  QString text = QString::fromUtf8(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  for (QString line : text.split(u'\n')) {
    line.remove(u'\r');
    if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#')) continue;
    const QStringList parts = line.split(u'|');
    if (parts.size() < 3) continue;
    out.push_back({parts[0].trimmed(), parts[1].trimmed(), parts.mid(2).join(u'|')});
  }
  return out;
}

}  // namespace setup
