// The table of page texts: filed once, brought back with their references,
// translated when a language is chosen.
#include "setup/core/caption_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace caption_table_test {

using setup::CaptionTable;

struct Vars {
  QMap<QString, QString> values;
  CaptionTable::Expand expand() const {
    return [this](const QString& text) {
      QString out = text;
      for (auto it = values.begin(); it != values.end(); ++it)
        out.replace('$' + it.key() + '$', it.value());
      return out;
    };
  }
};

TEST(CaptionTable, AControlsDesignTextIsFiledOnceAndExpandedAnew) {
  CaptionTable table;
  Vars v;
  v.values["PROGRESS"] = "10";
  EXPECT_EQ(table.LocalizeText("progress.dfm", "Label1", "Done: $PROGRESS$ %", v.expand()),
            "Done: 10 %");
  // The control now shows the expanded text; showing the page again files
  // nothing new and brings the references back.
  v.values["PROGRESS"] = "60";
  EXPECT_EQ(table.LocalizeText("progress.dfm", "Label1", "Done: 10 %", v.expand()), "Done: 60 %");
  EXPECT_EQ(table.LookupCaption("PROGRESS.DFM", "label1"), "Done: $PROGRESS$ %");
  v.values["PROGRESS"] = "90";
  EXPECT_EQ(table.LocalizeCaption("progress.dfm", "LABEL1", v.expand()), "Done: 90 %");
  // Another page's control of the same name is its own.
  EXPECT_EQ(table.LookupCaption("welcome.dfm", "Label1"), "");
  EXPECT_EQ(table.LocalizeCaption("welcome.dfm", "Label1", v.expand()), "");
}

TEST(CaptionTable, AChosenLanguageFilesTheTranslationWhereThereIsOne) {
  QTemporaryDir support;
  {
    QFile f(support.filePath("captions.German"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "\xEF\xBB\xBF# page texts\r\n"
        "welcome.dfm|welcome.dfm|$TITLE$ Installation\r\n"
        "WELCOME.DFM|label1|Willkommen bei $TITLE$ | mehr\r\n"
        "\r\n"
        "broken line\r\n"
        "welcome.dfm|Label1|second entry loses\r\n");
  }
  const auto translations = setup::ReadCaptionTranslations(support.path(), "German");
  ASSERT_EQ(translations.size(), 3u);
  EXPECT_EQ(translations[1].text, "Willkommen bei $TITLE$ | mehr");
  EXPECT_TRUE(setup::ReadCaptionTranslations(support.path(), "French").empty());
  EXPECT_TRUE(setup::ReadCaptionTranslations(support.path(), "").empty());

  CaptionTable table;
  table.setLanguage("German", translations);
  Vars v;
  v.values["TITLE"] = "Corvel";
  struct Case {
    const char* name;
    const char* design;
    const char* shows;
  } const cases[] = {
      {"welcome.dfm", "$TITLE$ Setup", "Corvel Installation"},
      {"Label1", "Welcome to $TITLE$", "Willkommen bei Corvel | mehr"},
      // No translation: the design text.
      {"Next", "&Next >", "&Next >"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.LocalizeText("welcome.dfm", c.name, c.design, v.expand()), c.shows) << c.name;
  EXPECT_EQ(table.LookupCaption("welcome.dfm", "Label1"), "Willkommen bei $TITLE$ | mehr");
}

}  // namespace caption_table_test
