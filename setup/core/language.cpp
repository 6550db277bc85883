#include "setup/core/language.h"

#include <QFile>
#include <QStringDecoder>

namespace setup {
namespace {

struct Language {
  int lcid;
  const char* key;
  const char* otherKey;  // the second spelling some entries accept
  const char* name;
  QLocale::Language language;
  QLocale::Territory territory;
};

// The languages the engine names, with the locale each identifier stands for.
const Language kLanguages[] = {
    {1025, "ARABIC", nullptr, "Arabic", QLocale::Arabic, QLocale::SaudiArabia},
    {1027, "CATALAN", nullptr, "Catalan", QLocale::Catalan, QLocale::Spain},
    {1028, "CHINESE (TAIWAN)", nullptr, "Chinese (Taiwan)", QLocale::Chinese, QLocale::Taiwan},
    {2052, "CHINESE (PRC)", nullptr, "Chinese (PRC)", QLocale::Chinese, QLocale::China},
    {1029, "CZECH", nullptr, "Czech", QLocale::Czech, QLocale::CzechRepublic},
    {1030, "DANISH", nullptr, "Danish", QLocale::Danish, QLocale::Denmark},
    {1031, "GERMAN", nullptr, "German", QLocale::German, QLocale::Germany},
    {1032, "GREEK", nullptr, "Greek", QLocale::Greek, QLocale::Greece},
    {1033, "ENGLISH", nullptr, "English", QLocale::English, QLocale::UnitedStates},
    {3082, "SPANISH", nullptr, "Spanish", QLocale::Spanish, QLocale::Spain},
    {1061, "ESTONIAN", nullptr, "Estonian", QLocale::Estonian, QLocale::Estonia},
    {1035, "FINNISH", nullptr, "Finnish", QLocale::Finnish, QLocale::Finland},
    {1036, "FRENCH", nullptr, "French", QLocale::French, QLocale::France},
    {1037, "HEBREW", nullptr, "Hebrew", QLocale::Hebrew, QLocale::Israel},
    {1038, "HUNGARIAN", nullptr, "Hungarian", QLocale::Hungarian, QLocale::Hungary},
    {1040, "ITALIAN", nullptr, "Italian", QLocale::Italian, QLocale::Italy},
    {1041, "JAPANESE", nullptr, "Japanese", QLocale::Japanese, QLocale::Japan},
    {1042, "KOREAN", nullptr, "Korean", QLocale::Korean, QLocale::SouthKorea},
    {1063, "LITHUANIAN", nullptr, "Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
    {1062, "LATVIAN", nullptr, "Latvian", QLocale::Latvian, QLocale::Latvia},
    {1043, "DUTCH", nullptr, "Dutch", QLocale::Dutch, QLocale::Netherlands},
    {1044, "NORWEGIAN", nullptr, "Norwegian", QLocale::NorwegianBokmal, QLocale::Norway},
    {1045, "POLISH", nullptr, "Polish", QLocale::Polish, QLocale::Poland},
    {1046, "PORTUGUESE (BRAZIL)", "PORTUGESE (BRAZIL)", "Portuguese (Brazil)", QLocale::Portuguese,
     QLocale::Brazil},
    {2070, "PORTUGUESE (PORTUGAL)", "PORTUGESE (PORTUGAL)", "Portuguese (Portugal)",
     QLocale::Portuguese, QLocale::Portugal},
    {1048, "ROMANIAN", nullptr, "Romanian", QLocale::Romanian, QLocale::Romania},
    {1049, "RUSSIAN", nullptr, "Russian", QLocale::Russian, QLocale::Russia},
    {1050, "CROATIAN", nullptr, "Croatian", QLocale::Croatian, QLocale::Croatia},
    {1051, "SLOVAK", nullptr, "Slovak", QLocale::Slovak, QLocale::Slovakia},
    {1053, "SWEDISH", nullptr, "Swedish", QLocale::Swedish, QLocale::Sweden},
    {1054, "THAI", nullptr, "Thai", QLocale::Thai, QLocale::Thailand},
    {1055, "TURKISH", nullptr, "Turkish", QLocale::Turkish, QLocale::Turkey},
    {1060, "SLOVENIAN", nullptr, "Slovenian", QLocale::Slovenian, QLocale::Slovenia},
    {1066, "VIETNAMESE", nullptr, "Vietnamese", QLocale::Vietnamese, QLocale::Vietnam},
    {1069, "BASQUE", nullptr, "Basque", QLocale::Basque, QLocale::Spain},
};

}  // namespace

QString LCIDToLanguageName(int lcid) {
  for (const Language& l : kLanguages)
    if (l.lcid == lcid) return QString::fromLatin1(l.name);
  return {};
}

QString LanguageNameToLCID(const QString& name) {
  const QString upper = name.toUpper();
  QString found = QStringLiteral("1033");
  for (const Language& l : kLanguages)
    if (upper == QLatin1String(l.key) || (l.otherKey && upper == QLatin1String(l.otherKey)))
      found = QString::number(l.lcid);
  return found;
}

int LocaleLanguageID(const QLocale& locale) {
  for (const Language& l : kLanguages)
    if (l.language == locale.language() && l.territory == locale.territory()) return l.lcid;
  return 0;
}

bool LoadLanguageFile(MessageTable& table, const QString& nativePath, int userLcid) {
  QFile file(nativePath);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QStringDecoder decoder(QStringDecoder::Utf8);
  QString text = decoder(file.readAll());
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  if (text.endsWith(u'\n')) text.chop(1);
  const QStringList lines = text.split(u'\n');
  qsizetype next = 0;
  auto readBlock = [&] {
    table.replace(lines.mid(next, MessageTable::kLines), true);
    next += MessageTable::kLines;
  };
  readBlock();
  const QString wanted = LCIDToLanguageName(userLcid).toUpper();
  while (next < lines.size()) {
    const QString heading = lines[next++].toUpper();
    readBlock();
    if (!wanted.isEmpty() && heading == wanted) break;
  }
  return true;
}

QString LocaleDateTimeText(const QDateTime& when, const QLocale& locale) {
  return locale.toString(when.date(), QLocale::ShortFormat) + u' ' +
         locale.toString(when.time(), QLocale::LongFormat);
}

}  // namespace setup
