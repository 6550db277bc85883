// Localisation: the texts of script lines shown in the chosen language from
// the translation files of the support folder, by the localisation mode.
#include "setup/script/localisation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/script/text_file.h"
#include "setup/tests/script_kit.h"

namespace localisation_test {

using setup::script::TranslationLists;

TEST(Localize, LooksTextsUpByKeyAndNumberAsTheModeSays) {
  const TranslationLists lists{{},
                               {"Hallo", "Titel", "Text", "Wert #TITLE#"},
                               {"Hello", "Title", "Body", "Value"},
                               {"{K1}", "{K2}", "{K2}", "TALLOWEN$NOTE$TALLOWEN"}};
  auto constants = [](const QString& t) { return QString(t).replace("#TITLE#", "Corvel"); };
  const struct {
    const char* text;
    const char* key;
    int n;
    const char* mode;
    const char* result;
  } rows[] = {
      {"Hello", "{k1}", 1, "NEWONLY", "Hallo"},
      {"Hello again", "{K1}", 1, "NEWONLY", "Hello again"},  // edited after the translation
      {"Hello again", "{K1}", 1, "", "Hallo"},               // every text with an entry
      {"Body", "{K2}", 2, "ALL",
       "Text"},  // the line's second text: the entry after its key's first
      {"Hello", "{K1}", 1, "VARSONLY", "Hello"},
      {"Value", "TALLOWEN$NOTE$TALLOWEN", 1, "varsonly", "Wert Corvel"},
      {"Unknown", "{K9}", 1, "", "Unknown"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(setup::script::Localize(lists, row.text, row.key, row.n, row.mode, constants),
              row.result)
        << row.text << " " << row.mode;
  EXPECT_THROW(setup::script::Localize(lists, "x", "TALLOWEN$NOTE$TALLOWEN", 2, "", constants),
               std::out_of_range);
}

// A setup run whose support folder holds translation files for its lines.
class Translated : public ::testing::Test {
 protected:
  // Writes the files for the script: each text given for a line (0-based)
  // becomes an entry of the key list, the originals and the German texts.
  void files(const setup::ScriptPayload& payload,
             const std::vector<std::tuple<int, QString, QString>>& texts,
             const QStringList& languages = {"German"}) {
    QStringList keys, original, german;
    for (const auto& [line, from, to] : texts) {
      keys << (line < 0 ? setup::script::LocalizationVariableKey(from.section('=', 0, 0))
                        : payload.parameterKeys[line]);
      original << (line < 0 ? from.section('=', 1) : from);
      german << to;
    }
    const QDir d(dir_.path());
    ASSERT_TRUE(setup::script::TextLines::save(d.filePath("Corvel.mtx"), keys));
    ASSERT_TRUE(setup::script::TextLines::save(d.filePath("translations.Original"), original));
    ASSERT_TRUE(setup::script::TextLines::save(d.filePath("translations.Map"), {}));
    for (const QString& language : languages)
      ASSERT_TRUE(setup::script::TextLines::save(d.filePath("translations." + language), german));
  }
  setup::ScriptPayload compile(const QString& source) {
    return setuppayload::compileSource("@title Corvel\n" + source, "test.kss");
  }
  void run(const setup::ScriptPayload& payload, bool silent = true) {
    state_.payload = payload;
    state_.commandLine =
        setup::parseCommandLine(silent ? QStringList{"setup", "/s"} : QStringList{"setup"});
    state_.silent = silent;
    state_.supportFolder = setup::windowsForm(dir_.path() + '/');
    state_.tempRoot = setup::windowsForm(QDir::tempPath() + '/');
    const setup::script::ScriptLines lines(state_.payload);
    setup::script::Interpreter interpreter(state_, lines);
    interpreter.host.askUser = [this](const QString& text, const QString& caption, quint32) {
      boxes_ << caption + "|" + text;
      return 1;
    };
    interpreter.host.chooseLanguage = [this](const QStringList& languages, int selected) {
      offered_ = languages;
      preselected_ = selected;
      return answer_;
    };
    end_ = interpreter.run();
  }
  QString var(const char* name) const { return state_.variables.GetItem(name); }

  QTemporaryDir dir_;
  setup::SetupState state_;
  setup::script::ScriptEnd end_{};
  QStringList boxes_;
  QStringList offered_;
  int preselected_ = -1;
  std::optional<QString> answer_;
};

TEST_F(Translated, LinesUseTheTranslationsOfTheLanguageSetBeforeThem) {
  const auto payload = compile(R"(Set Variable | BEFORE | Welcome
Set Variable | LANGUAGE | German
Set Variable | AFTER | Welcome
Set Variable | EDITED | Welcome, student
Localization Variable | NOTE | Read me
Define Component | Programs | TRUE | The programs
Get Component State | Programme | STATE
If | STATE | 0 | TRUE
  Set Variable | BRANCH | taken
End
)");
  // Script lines 0-based: 0 BEFORE, 2 AFTER, 3 EDITED, 5 Define Component.
  files(payload, {{0, "Welcome", "Willkommen"},
                  {2, "Welcome", "Willkommen"},
                  {3, "Welcome", "Willkommen"},
                  {-1, "NOTE=Read me", "Lies mich"},
                  {5, "Programs", "Programme"},
                  {5, "The programs", "Die Programme"}});
  run(payload);
  EXPECT_EQ(var("BEFORE"), "Welcome");           // no language yet
  EXPECT_EQ(var("AFTER"), "Willkommen");         // the very next line uses it
  EXPECT_EQ(var("EDITED"), "Welcome, student");  // changed after the translation was made
  EXPECT_EQ(var("NOTE"), "Lies mich");
  EXPECT_EQ(var("STATE"), "TRUE");  // the component is defined under its translated name
  EXPECT_EQ(var("BRANCH"), "taken");
}

TEST_F(Translated, VarsOnlyTranslatesOnlyLocalizationVariables) {
  const auto payload = compile(R"(@constant LOCMODE=VARSONLY
Set Variable | LANGUAGE | German
MessageBox | Title | Welcome | 0 | 0
Localization Variable | NOTE | Read me
)");
  files(payload,
        {{1, "Title", "Titel"}, {1, "Welcome", "Willkommen"}, {-1, "NOTE=Read me", "Lies mich"}});
  run(payload, false);
  EXPECT_EQ(boxes_, QStringList{"Title|Welcome"});
  EXPECT_EQ(var("NOTE"), "Lies mich");
}

TEST_F(Translated, TheSetupStartsInItsDefaultLanguageOrTheOneChosen) {
  auto payload = compile("@language German\nSet Variable | AT | $LANGUAGE$\n");
  files(payload, {}, {"French", "German"});
  run(payload);
  EXPECT_EQ(var("AT"), "German");
  EXPECT_TRUE(offered_.isEmpty());  // no language dialog asked for

  payload.languageDialog = true;
  answer_ = "French";
  run(payload, false);
  EXPECT_EQ(offered_, (QStringList{"French", "German"}));
  EXPECT_EQ(preselected_, 1);  // the default, unless the user's own language is there
  EXPECT_EQ(var("AT"), "French");

  answer_.reset();  // Cancel: no line runs
  state_.variables.Clear();
  run(payload, false);
  EXPECT_EQ(end_, setup::script::ScriptEnd::Finished);
  EXPECT_EQ(var("AT"), "");
}

TEST_F(Translated, WithoutTheKeyListNothingIsTranslated) {
  const auto payload =
      compile("Set Variable | LANGUAGE | German\nSet Variable | AFTER | Welcome\n");
  files(payload, {{1, "Welcome", "Willkommen"}});
  QFile::remove(QDir(dir_.path()).filePath("Corvel.mtx"));
  run(payload);
  EXPECT_EQ(var("AFTER"), "Welcome");
  EXPECT_EQ(var("LANGUAGE"), "");  // the lists cannot be read: no language
}

TEST_F(Translated, TheEnginesTextsComeInTheLanguageToo) {
  const auto payload = compile("Set Variable | LANGUAGE | German\nSet Variable | X | 1\n");
  files(payload, {});
  QStringList messages;
  for (int n = 1; n <= 126; ++n) messages << (n == 116 ? "Setup abgebrochen" : QString());
  ASSERT_TRUE(setup::script::TextLines::save(
      QDir(dir_.path()).filePath("shared.translations.German"), messages));
  run(payload);
  EXPECT_EQ(state_.messages.text(116), "Setup abgebrochen");
}

}  // namespace localisation_test
