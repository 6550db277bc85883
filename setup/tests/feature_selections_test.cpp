// The feature selections file: what a save writes, what an update keeps, and
// what the script commands read back.
#include "setup/script/feature_selections.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/script/text_file.h"
#include "setup/tests/script_kit.h"

namespace feature_selections_test {

using setup::testkit::runScript;

QStringList lines(const QString& path) { return setup::script::TextLines::load(path); }

TEST(FeatureSelections, SaveWritesTheModelTheSettingsAndTheRememberedVariables) {
  QTemporaryDir dir;
  const QString file = dir.filePath("choices.txt");
  const QString win = setup::windowsForm(file);
  const auto run = runScript(QStringLiteral(R"(Set 64 Bit Mode | x64
Define Component | Programs | TRUE | The programs
Define Component | Programs\Samples | FALSE | Samples
Define Component | Old | TRUE
Delete Component | Old
Set Component Visibility | Programs\Samples | FALSE
Set Component Choice | Programs | FALSE
Set Component Space | Programs | 5000
Set Variable | TARGETDIR | C:\Suite\
Set Variable | NOTE$ZORB$ZORB$TRUE | one$NEWLINE$two
Save Feature Selections | %1
)")
                                 .arg(win));
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(raw.readAll().startsWith("\xEF\xBB\xBFZORB-PREDEF-COMPONENT\r\n"));
  const QStringList written = lines(file);
  const QStringList expected = {"ZORB-PREDEF-COMPONENT",
                                "Programs",
                                "Programs\\Samples",
                                "Old",
                                "$",
                                "TRUE",
                                "TRUE",
                                "FALSE",
                                "TRUE",
                                "$",
                                "Old",
                                "$",
                                "Programs\\Samples",
                                "$",
                                "Programs",
                                "$"};
  ASSERT_GE(written.size(), expected.size());
  EXPECT_EQ(written.mid(0, expected.size()), expected);
  const QStringList tail = written.mid(written.indexOf("C:\\Suite\\"));
  EXPECT_EQ(tail, (QStringList{"C:\\Suite\\", run->var("ALLUSERS"), run->var("STARTMENU"), "",
                               "NOTE", "one$NEWLINE$two", "ZORB64WOW", "x64", "OVERRIDECACHE", "",
                               "NATIVE_ENGINE", "FALSE"}));
  // The sizes: the payload's list, then each component's pair.
  const qsizetype sizes = written.indexOf("$", expected.size());
  EXPECT_TRUE(written.mid(expected.size(), sizes - expected.size()).contains("5000"));
}

TEST(FeatureSelections, LoadMergesTheChoicesIntoTheDefinedComponents) {
  QTemporaryDir dir;
  const QString file = dir.filePath("choices.txt");
  ASSERT_TRUE(setup::script::TextLines::save(file, {"Programs",
                                                    "Unknown",
                                                    "$",
                                                    "FALSE",
                                                    "TRUE",
                                                    "$",
                                                    "Gone",
                                                    "$",
                                                    "Programs",
                                                    "$",
                                                    "$",
                                                    "Programs",
                                                    "99",
                                                    "$",
                                                    "D:\\Here\\",
                                                    "TRUE",
                                                    "Menu",
                                                    "",
                                                    "NOTE",
                                                    "a$NEWLINE$b",
                                                    "ZORB64WOW",
                                                    "x64",
                                                    "OVERRIDECACHE",
                                                    "yes",
                                                    "NATIVE_ENGINE",
                                                    "FALSE"}));
  const auto run = runScript(QStringLiteral(R"(Define Component | Programs | TRUE
Define Component | Gone | TRUE
Load Feature Selections | %1
Get Component State | Programs | PROGRAMS
Get Component State | Unknown | UNKNOWN
Get Component State | Gone | GONE
Get Component Space | Programs | SIZE
Set Component State | Programs | TRUE
Get Component State | Programs | AGAIN
Load Feature Selections | %1.missing
)")
                                 .arg(setup::windowsForm(file)));
  EXPECT_EQ(run->var("PROGRAMS"), "FALSE");
  EXPECT_EQ(run->var("UNKNOWN"), "FALSE");  // not defined by this script: nothing for it
  EXPECT_EQ(run->var("GONE"), "FALSE");     // the saved deleted list replaces the current one
  EXPECT_EQ(run->var("SIZE"), "0");         // merged sizes are read over
  EXPECT_EQ(run->var("AGAIN"), "TRUE");     // hidden is not fixed: still changeable
  EXPECT_EQ(run->var("TARGETDIR"), "D:\\Here\\");
  EXPECT_EQ(run->var("STARTMENU"), "Menu");
  EXPECT_EQ(run->var("NOTE"), "a$NEWLINE$b");
  EXPECT_EQ(run->var("OVERRIDECACHE"), "yes");
  EXPECT_EQ(run->remembered, QStringList{"NOTE"});
}

TEST(FeatureSelections, AnUpdateRewritesOnlyTheRememberedPart) {
  QTemporaryDir dir;
  const QString file = dir.filePath("choices.txt");
  setup::ScriptPayload payload;
  setup::SetupState state;
  setup::script::VariableAccess vars(state);
  vars.DefineVariable("NATIVE_ENGINE", "TRUE", "test");
  vars.DefineVariable("ZIP", "90210", "test");
  vars.remembered() << "ZIP";
  setup::script::ComponentModel model;
  QString mode = "Win32";
  const setup::script::SelectionRun run{model, vars, mode};
  EXPECT_FALSE(setup::script::SaveFeatureSelections(run, file, true, false));
  EXPECT_FALSE(QFile::exists(file));  // an update of no file makes none

  ASSERT_TRUE(setup::script::TextLines::save(file, {"A",
                                                    "$",
                                                    "TRUE",
                                                    "$",
                                                    "$",
                                                    "$",
                                                    "$",
                                                    "A",
                                                    "7",
                                                    "$",
                                                    "T",
                                                    "U",
                                                    "S",
                                                    "D",
                                                    "OLD",
                                                    "value",
                                                    "ZORB64WOW",
                                                    "ia64",
                                                    "OVERRIDECACHE",
                                                    "",
                                                    "NATIVE_ENGINE",
                                                    "FALSE"}));
  ASSERT_TRUE(setup::script::SaveFeatureSelections(run, file, true, false));
  EXPECT_EQ(lines(file), (QStringList{"A",
                                      "$",
                                      "TRUE",
                                      "$",
                                      "$",
                                      "$",
                                      "$",
                                      "A",
                                      "7",
                                      "$",
                                      "T",
                                      "U",
                                      "S",
                                      "D",
                                      "ZIP",
                                      "90210",
                                      "ZORB64WOW",
                                      "Win32",
                                      "OVERRIDECACHE",
                                      "",
                                      "NATIVE_ENGINE",
                                      "TRUE"}));
  EXPECT_FALSE(QFile::exists(file + ".dat"));
}

}  // namespace feature_selections_test
