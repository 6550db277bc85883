/*
 * Finds, loads and applies a setup's translations, which are parallel text lists searched by key
 * and position. At the start a language is picked from the files in the support folder and stored
 * in LANGUAGE; before each script line that variable is read again, and the lists are loaded when
 * it names another language. Translatable fields then go through Localize(), with LOCMODE deciding
 * which texts are replaced. An empty currentLanguage_ switches translation off.
 */
#include "setup/script/localisation.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <stdexcept>

#include "setup/core/language.h"
#include "setup/core/native_paths.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"
#include "setup/script/text_file.h"

namespace setup::script {
namespace {

const QString kVariableOpen = QStringLiteral("TALLOWEN$");
const QString kVariableClose = QStringLiteral("$TALLOWEN");

// A file's lines; nullopt when it cannot be read (an empty file has none).
std::optional<QStringList> readLines(const QString& path) {
  if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) return std::nullopt;
  return TextLines::load(path);
}

}  // namespace

// The name "X" becomes "TALLOWEN$X$TALLOWEN"; Localize() recognises variables by these two marks
// in VARSONLY mode.
QString LocalizationVariableKey(const QString& name) {
  return kVariableOpen + name + kVariableClose;
}

std::optional<TranslationLists> LoadTranslations(const QString& folder, const QString& productTitle,
                                                 const QString& language) {
  const QDir dir(folder);
  TranslationLists lists;
  const std::optional<QStringList> map =
      readLines(dir.filePath(QStringLiteral("translations.Map")));
  const std::optional<QStringList> translated =
      readLines(dir.filePath(QStringLiteral("translations.") + language));
  const std::optional<QStringList> original =
      readLines(dir.filePath(QStringLiteral("translations.Original")));
  const std::optional<QStringList> keys =
      readLines(dir.filePath(productTitle + QStringLiteral(".mtx")));
  // The lists are used together by index, so a language counts as loaded only when all four files
  // can be read.
  if (!map || !translated || !original || !keys) return std::nullopt;
  return TranslationLists{*map, *translated, *original, *keys};
}

QStringList AvailableLanguages(const QString& folder, const QString& productTitle) {
  const QDir dir(folder);
  // Without the key file no translation could be loaded, so no language is offered.
  if (!QFileInfo(dir.filePath(productTitle + QStringLiteral(".mtx"))).isFile()) return {};
  QStringList languages;
  for (const QString& name :
       dir.entryList({QStringLiteral("translations.*")}, QDir::Files, QDir::Name)) {
    if (name == u"translations.Map" || name == u"translations.Original" ||
        name.contains(QLatin1String("shared")))
      continue;
    // "translations.German" gives "German". The listing is sorted by name, which settles what the
    // first language is when chooseStartLanguage() falls back to it.
    languages << name.mid(name.indexOf(u'.') + 1);
  }
  return languages;
}

QString Localize(const TranslationLists& lists, const QString& text, const QString& key, int n,
                 const QString& mode, const std::function<QString(const QString&)>& constants) {
  const bool variablesOnly = mode.compare(QLatin1String("VARSONLY"), Qt::CaseInsensitive) == 0;
  // In VARSONLY mode a key without both variable marks leaves its text untranslated.
  if (!mode.isEmpty() && variablesOnly &&
      !(key.contains(kVariableOpen) && key.contains(kVariableClose)))
    return text;
  qsizetype at = -1;
  for (qsizetype i = 0; i < lists.keys.size() && at < 0; ++i)
    if (lists.keys[i].compare(key, Qt::CaseInsensitive) == 0) at = i;
  if (at < 0) return text;
  // The texts of one key follow each other from the key's own position, and n counts from 1: a key
  // at index 12 has its third text at 14. An index outside either list throws rather than
  // returning a wrong text.
  const qsizetype entry = at + n - 1;
  if (entry < 0 || entry >= lists.translated.size() || entry >= lists.original.size())
    throw std::out_of_range(
        QStringLiteral("List index out of bounds (%1)").arg(entry).toStdString());
  // NEWONLY translates a text only while it equals the original: if the original is "Next" and the
  // script now says "Continue", "Continue" is returned. Modes other than these two translate
  // without this comparison.
  if (mode.compare(QLatin1String("NEWONLY"), Qt::CaseInsensitive) == 0 &&
      text != lists.original[entry])
    return text;
  const QString translation = lists.translated[entry];
  return constants ? constants(translation) : translation;
}

// The interpreter's side: the language chosen at the start and followed
// line by line, and the translatable fields of a line.

QString Interpreter::localized(const QString& text, const QString& key, int number) const {
  if (currentLanguage_.isEmpty()) return text;
  QString mode = vars_.ExpandCompilerVariables(QStringLiteral("#LOCMODE#"));
  // A reference that comes back unchanged has no value, so NEWONLY is the default.
  if (mode == u"#LOCMODE#") mode = QStringLiteral("NEWONLY");
  return Localize(translations_, text, key, number, mode,
                  [this](const QString& t) { return vars_.ExpandCompilerVariables(t); });
}

// Field 0 of the line serves as the key.
QString Interpreter::tr(int n, int number) const { return localized(f(n), f(0), number); }

bool Interpreter::chooseStartLanguage() {
  const QString init = QStringLiteral("Initialization");
  currentLanguage_.clear();
  // A placeholder that differs from the chosen language's name, so the first followLanguage()
  // loads the lists.
  loadedLanguage_ = QStringLiteral("ZILCH");
  vars_.DefineVariable(QStringLiteral("LANGUAGE"), {}, init);
  const QString folder = nativeFile(state_.supportFolder);
  const QStringList languages = AvailableLanguages(folder, state_.payload.productTitle);
  const QString fallback = state_.payload.defaultLanguage;
  if (languages.contains(fallback)) currentLanguage_ = fallback;
  // A setup without translations is no failure: LANGUAGE stays empty and the run goes on.
  if (languages.isEmpty()) return true;
  const bool maintenance = TextToBool(vars_.GetVariableValue(QStringLiteral("MAINTENANCE")));
  const bool patch =
      QFileInfo::exists(nativeFile(state_.exeFolder + state_.setupName + QStringLiteral(".msp")));
  if (state_.payload.languageDialog && !maintenance && !patch) {
    // The user's own language first, else the setup's default, else the first.
    const QString own = LCIDToLanguageName(LocaleLanguageID(QLocale::system()));
    qsizetype selected = -1;
    for (qsizetype i = 0; i < languages.size() && selected < 0; ++i)
      if (!own.isEmpty() && languages[i].compare(own, Qt::CaseInsensitive) == 0) selected = i;
    // With Dutch, English and German on offer and a French user, the default German gives 2; a
    // default that is not on offer gives -1, which is raised to 0, Dutch.
    if (selected < 0) selected = std::max<qsizetype>(0, languages.indexOf(fallback));
    QString chosen = languages[selected];
    // A silent run takes the preselected language without asking.
    if (!state_.silent && host.chooseLanguage) {
      const std::optional<QString> answer =
          host.chooseLanguage(languages, static_cast<int>(selected));
      // No answer means the user cancelled; initialise() then ends the run.
      if (!answer) return false;
      chosen = *answer;
    }
    currentLanguage_ = chosen;
  }
  vars_.DefineVariable(QStringLiteral("LANGUAGE"), currentLanguage_, init);
  return true;
}

void Interpreter::followLanguage() {
  currentLanguage_ = vars_.GetVariableValue(QStringLiteral("LANGUAGE"));
  // Clearing LANGUAGE keeps the loaded lists, so returning to the same language needs no new load.
  if (currentLanguage_.isEmpty() || currentLanguage_ == loadedLanguage_) return;
  loadedLanguage_ = currentLanguage_;
  const QString folder = nativeFile(state_.supportFolder);
  if (std::optional<TranslationLists> lists =
          LoadTranslations(folder, state_.payload.productTitle, currentLanguage_)) {
    translations_ = std::move(*lists);
    // The engine's own texts in that language, when the setup carries them.
    const QString shared =
        QDir(folder).filePath(QStringLiteral("shared.translations.") + currentLanguage_);
    // Without this file the engine's messages stay as they are.
    if (QFileInfo(shared).isFile()) state_.messages.replace(TextLines::load(shared));
  } else {
    state_.log.append(
        QStringLiteral("      The translations of %1 cannot be read").arg(currentLanguage_));
    // LANGUAGE is emptied below as well, so the next line returns early and the failure is not
    // logged again for every line.
    currentLanguage_.clear();
  }
  vars_.DefineVariable(QStringLiteral("LANGUAGE"), currentLanguage_,
                       QStringLiteral("Initialization"));
}

}  // namespace setup::script
