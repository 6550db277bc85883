#pragma once
// The texts that page controls were designed with, filed once a control the
// first time its page shows, so that every later show (and every progress
// update) brings back the design text with its "$NAME$" references and
// expands it anew. With a language chosen, a control's translation is filed
// in place of its design text.
//
// Translations of page texts come from the support folder's
// "captions.LANGUAGE" file: UTF-8 lines "PAGEKEY|CONTROL|TEXT" ("#" lines and
// blank lines passed over), PAGEKEY being the page file's name with its
// extension ("welcome.dfm"); the page's own caption is filed under the page
// key as the control's name.

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace setup {

struct CaptionTranslation {
  QString pageKey;
  QString name;
  QString text;
};

class CaptionTable {
 public:
  using Expand = std::function<QString(const QString&)>;

  // The text filed under page key + "." + name (any case), "" when none.
  QString LookupCaption(const QString& pageKey, const QString& name) const;
  // Files a control's text once: its translation when a language is chosen
  // and one exists, else the text given. A control filed before keeps its text.
  void RegisterCaption(const QString& pageKey, const QString& name, const QString& text);
  // The first translation for the control (names in any case), else the text filed.
  QString GetTranslatedCaption(const QString& pageKey, const QString& name) const;
  // A control's text as its page shows it: filed (once), brought back and expanded.
  QString LocalizeText(const QString& pageKey, const QString& name, const QString& designText,
                       const Expand& expand);
  // The text filed for the control, expanded: what it shows as variables change.
  QString LocalizeCaption(const QString& pageKey, const QString& name, const Expand& expand) const;

  void setLanguage(const QString& language, std::vector<CaptionTranslation> translations);
  const QString& language() const { return language_; }
  void clear() { table_.clear(); }

 private:
  QHash<QString, QString> table_;  // keys lower-cased
  QString language_;
  std::vector<CaptionTranslation> translations_;
};

// The translations of a language from the native support folder; none when
// the file is missing. Lines that are not three fields are passed over.
std::vector<CaptionTranslation> ReadCaptionTranslations(const QString& nativeSupportFolder,
                                                        const QString& language);

}  // namespace setup
