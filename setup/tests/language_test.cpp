// The language file of the engine's texts and the language names.
#include "setup/core/language.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace language_test {

// A block of 126 lines whose line 2 and line 3 name the language.
QByteArray block(const QString& language, int lines = 126) {
  QByteArray out;
  for (int n = 1; n <= lines; ++n)
    out += (n == 2   ? language + " resource missing"
            : n == 3 ? language + " broken"
                     : language + " " + QString::number(n))
               .toUtf8() +
           "\r\n";
  return out;
}

// Every call truncates the same lang.loc, so the content of an earlier call is gone. The QFile
// closes and flushes when it leaves scope, before the caller loads the returned path.
QString write(const QTemporaryDir& dir, const QByteArray& bytes) {
  QFile f(dir.filePath("lang.loc"));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
  return f.fileName();
}

TEST(LanguageFile, TheUsersSectionElseTheLastBlock) {
  QTemporaryDir dir;
  // A UTF-8 byte order mark and then the default block, which has no heading; each later block
  // follows a line that names its language.
  const QString file = write(dir, "\xEF\xBB\xBF" + block("Default") + "German\r\n" +
                                      block("Deutsch") + "French\r\n" + block("Francais"));
  // 1041 and 0 have no section in this file, and they get the last block, French, not the default
  // block at the top.
  const struct {
    int lcid;
    const char* line2;
  } rows[] = {{1031, "Deutsch resource missing"},
              {1036, "Francais resource missing"},
              {1041, "Francais resource missing"},
              {0, "Francais resource missing"}};
  for (const auto& row : rows) {
    setup::MessageTable table;
    ASSERT_TRUE(setup::LoadLanguageFile(table, file, row.lcid));
    EXPECT_EQ(table.text(2), row.line2) << row.lcid;
    EXPECT_EQ(table.text(95), "") << "lines 91 to 111 hold no text";
  }
  // Headings compare ignoring case; a default block alone replaces the defaults.
  setup::MessageTable german;
  setup::LoadLanguageFile(german, write(dir, block("Default") + "german\r\n" + block("Deutsch")),
                          1031);
  EXPECT_EQ(german.text(3), "Deutsch broken");
  setup::MessageTable only;
  setup::LoadLanguageFile(only, write(dir, block("Default")), 1033);
  EXPECT_EQ(only.text(3), "Default broken");
  // A block cut short leaves empty texts for its missing lines.
  setup::MessageTable cut;
  setup::LoadLanguageFile(cut, write(dir, block("Default", 10)), 1033);
  EXPECT_EQ(cut.text(2), "Default resource missing");
  EXPECT_EQ(cut.text(20), "");
  // Without a file the built-in texts stay.
  setup::MessageTable builtIn;
  EXPECT_FALSE(setup::LoadLanguageFile(builtIn, dir.filePath("missing.loc"), 1033));
  EXPECT_EQ(builtIn.text(2), "Setup resource not found");
  EXPECT_EQ(builtIn.text(20), "Runtime error in setup script:");
}

TEST(LanguageFile, NamesIdentifiersAndTitles) {
  EXPECT_EQ(setup::LanguageNameToLCID("portugese (brazil)"), "1046");
  EXPECT_EQ(setup::LanguageNameToLCID("Portuguese (Portugal)"), "2070");
  EXPECT_EQ(setup::LanguageNameToLCID("Klingon"), "1033");
  // The lookup takes the full identifier: 1034 (0x040A) and 3082 (0x0C0A) share the primary
  // language in the low ten bits, yet just the second has a name here.
  EXPECT_EQ(setup::LCIDToLanguageName(1034), "");
  EXPECT_EQ(setup::LCIDToLanguageName(3082), "Spanish");
  EXPECT_EQ(setup::LocaleLanguageID(QLocale(QLocale::German, QLocale::Germany)), 1031);
  EXPECT_EQ(setup::LocaleLanguageID(QLocale(QLocale::Chinese, QLocale::Taiwan)), 1028);
  // A locale without an identifier gives 0, which LoadLanguageFile above answers with the last
  // block.
  EXPECT_EQ(setup::LocaleLanguageID(QLocale(QLocale::German, QLocale::Austria)), 0);
  const setup::MessageTable table;
  EXPECT_EQ(table.wizardTitle("Demo", false), "Demo - Quillon Wizard");
  EXPECT_EQ(table.wizardTitle("Demo", true), "Demo");
  EXPECT_EQ(table.wizardTitle("", false), "Quillon Wizard");
  // A page's caption: the suffix added once, or with branding off taken out once.
  EXPECT_EQ(setup::MessageTable::pageTitle("Demo Setup", false), "Demo Setup - Quillon Wizard");
  EXPECT_EQ(setup::MessageTable::pageTitle("Demo - Quillon Wizard", false),
            "Demo - Quillon Wizard");
  EXPECT_EQ(setup::MessageTable::pageTitle("Demo - Quillon Wizard - Quillon Wizard", true),
            "Demo - Quillon Wizard");
  EXPECT_EQ(setup::MessageTable::pageTitle("Demo Setup", true), "Demo Setup");
  EXPECT_EQ(table.text(54), "");
}

}  // namespace language_test
