#pragma once
// Translations of the texts that script lines show. The support folder holds
// the key list (product title + ".mtx": the record keys of the lines and the
// keys "TALLOWEN$NAME$TALLOWEN" of "Localization Variable" values), the texts
// as the script's author wrote them ("translations.Original") and one file of
// translated texts a language ("translations." + language), all aligned: text
// number n of the line whose key first stands at position i of the key list
// is entry i + n - 1 of the other two. "translations.Map" is loaded with them.
//
// The compiler constant #LOCMODE# chooses what is translated: NEWONLY (the
// default) only a text that still reads as its original, VARSONLY only the
// values of "Localization Variable" lines, anything else every text that has
// an entry.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace setup::script {

struct TranslationLists {
  QStringList map;
  QStringList translated;
  QStringList original;
  QStringList keys;
};

// The key under which a "Localization Variable" value is translated.
QString LocalizationVariableKey(const QString& name);

// The four lists of a language from the native support folder; nullopt when
// one of them cannot be read.
std::optional<TranslationLists> LoadTranslations(const QString& nativeSupportFolder,
                                                 const QString& productTitle,
                                                 const QString& language);

// The languages a setup carries: the extensions of the "translations.*"
// files of the support folder, without Map, Original and the shared message
// files; none without the key list.
QStringList AvailableLanguages(const QString& nativeSupportFolder, const QString& productTitle);

// Text number n of the line with this key, translated, or the text as it is.
// mode is the value of #LOCMODE# (NEWONLY when the script sets none);
// constants expands "#NAME#" constants in a translation. A key whose entries
// lie beyond the lists throws std::out_of_range.
QString Localize(const TranslationLists& lists, const QString& text, const QString& key, int n,
                 const QString& mode, const std::function<QString(const QString&)>& constants);

}  // namespace setup::script
