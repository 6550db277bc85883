// The text, path and number commands, and "MessageBox" with scripted answers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/core/path_helpers.h"
#include "setup/tests/script_kit.h"

namespace string_commands_test {

using setup::testkit::runScript;

TEST(PathParts, ExtractPathCodes) {
  const struct {
    const char* path;
    int code;
    const char* part;
  } rows[] = {
      {"C:\\Suite\\bin\\tutor.exe", 0, "tutor.exe"},
      {"C:\\Suite\\bin\\tutor.exe", 1, "tutor"},
      {"C:\\Suite\\bin\\tutor.exe", 2, "exe"},
      {"C:\\Suite\\bin\\README", 2, ""},
      {"C:\\Suite\\bin\\tutor.exe", 3, "C:\\Suite\\bin\\"},
      {"C:\\Suite\\bin\\tutor.exe", 4, "C:\\Suite\\"},
      {"C:\\Suite\\bin\\tutor.exe", 5, "C:\\"},
      {"\\\\srv\\share\\x\\y.txt", 5, "\\\\srv\\share\\"},
      {"\\\\srv\\share\\\\x", 6, "\\srv\\share\\x"},
      {"C:\\a", 9, "C:\\a"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(setup::ExtractPathPart(row.path, row.code), row.part) << row.path << " " << row.code;
  EXPECT_EQ(setup::ExpandDotSegments("C:\\a\\.\\b\\..\\c\\"), "C:\\a\\c\\");
  EXPECT_EQ(setup::ExpandDotSegments("\\tmp\\x\\..\\..\\..\\y"), "\\y");
}

TEST(StringCommands, ParseReplaceCaseAndExtract) {
  const auto run = runScript(R"(Parse String | key=value=more | = | L0 | R0 | 0
Parse String | key=value=more | = | L1 | R1 | 1
Parse String | no pattern here | ; | L2 | R2 | 0
Parse String | no pattern here | ; | L3 | R3 | 1
Parse String | abcdef | 2 | L4 | R4 | 2
Parse String | abcdef | 0 | L5 | R5 | 2
Parse String | abcdef | 2 | L6 | R6 | 3
Parse String | HelloWORLD | world | L7 | R7 | 0 | FALSE | TRUE
Parse String | "  padded  :  parts " | : | L8 | R8 | 0 | TRUE
Set Variable | TEXT | one two one two
Replace String | TEXT | one | 1 | FALSE | FALSE
Set Variable | ALL | One two one
Replace String | $ALL$ | ONE | 1 | TRUE | TRUE
Set Variable | PATH | C:\Suite\\Bin\Tutor.EXE
Convert Case | PATH | TRUE
Set Variable | LOW | MiXeD
Convert Case | LOW | FALSE
Set Variable | NAME | C:\Suite\bin\tutor.exe
Extract Path | NAME | 1)");
  ASSERT_EQ(run->end, setup::script::ScriptEnd::Finished) << run->errors.join('|').toStdString();
  const std::pair<const char*, const char*> expected[] = {
      {"L0", "key"},
      {"R0", "value=more"},
      {"L1", "key=value"},
      {"R1", "more"},
      {"L2", "no pattern here"},
      {"R2", ""},
      {"L3", ""},
      {"R3", "no pattern here"},
      {"L4", "ab"},
      {"R4", "cdef"},
      {"L5", ""},
      {"R5", "abcdef"},
      {"L6", "abcd"},
      {"R6", "ef"},
      {"L7", "Hello"},
      {"R7", ""},
      {"L8", "\"  padded"},
      {"R8", "parts \""},
      {"TEXT", "1 two one two"},
      {"ALL", "1 two 1"},
      {"PATH", "C:\\SUITE\\BIN\\TUTOR.EXE"},
      {"LOW", "mixed"},
      {"NAME", "tutor"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(run->var(name), value) << name;
  // A part code or mode that is no number is a run-time error.
  EXPECT_EQ(runScript("Set Variable | N | x\nExtract Path | N | two")->end,
            setup::script::ScriptEnd::RuntimeError);
}

TEST(StringCommands, Mathematics) {
  const struct {
    const char* a;
    const char* b;
    const char* code;
    const char* result;
  } rows[] = {
      {"7", "2", "3", "3"},    {"-7", "2", "3", "-3"},
      {"-7", "2", "4", "-1"},  {"7", "0", "3", ""},
      {"7", "0", "4", ""},     {"40", "2", "0", "42"},
      {"40", "2", "1", "38"},  {"6", "7", "2", "42"},
      {"12", "10", "5", "8"},  {"12", "10", "6", "14"},
      {"12", "10", "7", "6"},  {"1", "65", "8", "2"},
      {"-1", "60", "9", "15"}, {"0", "", "10", "-1"},
      {"A", "", "11", "65"},   {"", "", "11", ""},
      {"66", "", "12", "B"},   {"x", "1", "0", ""},
      {"1", "1", "16", ""},    {"9223372036854775807", "1", "0", "-9223372036854775808"},
      {"100", "", "15", "0"},
  };
  for (const auto& row : rows) {
    const auto run = runScript(
        QStringLiteral("Mathematics | %1 | %2 | %3 | R")
            .arg(QString::fromUtf8(row.a), QString::fromUtf8(row.b), QString::fromUtf8(row.code)));
    EXPECT_EQ(run->var("R"), row.result) << row.a << " " << row.code << " " << row.b;
  }
  // Seeded, the generator repeats its sequence.
  const char* seeded =
      "Mathematics | 1103515245 | 12345 | 13 | S\nMathematics | 7 | | 14 | S\n"
      "Mathematics | 1000 | | 15 | R1\nMathematics | 1000 | | 15 | R2\n";
  const auto first = runScript(seeded);
  const auto second = runScript(seeded);
  EXPECT_EQ(first->var("R1"), second->var("R1"));
  EXPECT_EQ(first->var("R2"), second->var("R2"));
  EXPECT_NE(first->var("R1"), first->var("R2"));
}

TEST(StringCommands, TextFilesAndPaths) {
  QTemporaryDir dir;
  const QString folder = setup::windowsForm(dir.path() + '/');
  {
    QFile f(dir.filePath("lines.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "\xEF\xBB\xBF"
        "first\r\nsecond\r\nthird\r\n");
    QFile e(dir.filePath("empty.txt"));
    ASSERT_TRUE(e.open(QIODevice::WriteOnly));
  }
  const QString script = QStringLiteral(R"(Set Variable | DIR | %1
Set Variable | LINE | none
Read from Text File | $DIR$lines.txt | LINE | EOF
Set Variable | L1 | $LINE$ $EOF$
Read from Text File | $DIR$LINES.TXT | LINE | EOF
Set Variable | L2 | $LINE$ $EOF$
Read from Text File | $DIR$lines.txt | LINE | EOF
Set Variable | L3 | $LINE$ $EOF$
Read from Text File | $DIR$lines.txt | LINE | EOF
Set Variable | L4 | $LINE$ $EOF$
Read from Text File | $DIR$lines.txt | LINE | EOF
Write to Text File | $DIR$lines.txt | zeroth | TRUE
Read from Text File | $DIR$lines.txt | LINE | EOF
Set Variable | L5 | $LINE$ $EOF$
Read from Text File | #READALL\$DIR$lines.txt | ALL | EOF
Set Variable | UNCHANGED | kept
Read from Text File | $DIR$empty.txt | UNCHANGED | EMPTYEOF
Read from Text File | $DIR$missing.txt | MISSING | MISSINGEOF
Write to Text File | $DIR$new.txt | made$NEWLINE$two | FALSE
Set Variable | REAL | $DIR$LINES.txt
Convert Path | REAL | FALSE
Set Variable | GONE | $DIR$nothing\here.txt
Convert Path | GONE | FALSE
Set Variable | SETUPPATH | $DIR$
Set Variable | REL | lines.txt
Convert Path | REL | FALSE)")
                             .arg(folder);
  const auto run = runScript(script);
  ASSERT_EQ(run->end, setup::script::ScriptEnd::Finished) << run->errors.join('|').toStdString();
  const std::pair<const char*, QString> expected[] = {
      {"L1", "first FALSE"},  {"L2", "second FALSE"},
      {"L3", "third TRUE"},   {"L4", "first FALSE"},
      {"L5", "zeroth FALSE"}, {"ALL", "first$NEWLINE$second$NEWLINE$third"},
      {"UNCHANGED", "kept"},  {"EMPTYEOF", "TRUE"},
      {"MISSINGEOF", "TRUE"}, {"REAL", folder + "lines.txt"},
      {"GONE", ""},           {"REL", folder + "lines.txt"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(run->var(name), value) << name;
  QFile written(dir.filePath("new.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("\xEF\xBB\xBF"
                                          "made\r\ntwo\r\n"));
}

TEST(MessageCommand, AsksAndStoresTheButton) {
  const char* script =
      "MessageBox | Setup $TITLE$ | Go on? | 1 | 4 | ANSWER\nMessageBox | Note | Done | 0 | 1";
  std::vector<std::tuple<QString, QString, quint32>> asked;
  const auto run = setup::testkit::runScript(
      script, {}, [&](const QString& text, const QString& caption, quint32 flags) {
        asked.emplace_back(text, caption, flags);
        return asked.size() == 1 ? 7 : 1;
      });
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], std::make_tuple(QString("Go on?"), QString("Setup Setup"), quint32{32 | 4}));
  EXPECT_EQ(asked[1], std::make_tuple(QString("Done"), QString("Note"), quint32{64}));
  EXPECT_EQ(run->var("ANSWER"), "NO");

  asked.clear();
  const auto silent =
      setup::testkit::runScript("Set Variable | ANSWER | before\n" + QString(script), {"/s"},
                                [&](const QString&, const QString&, quint32) {
                                  asked.emplace_back();
                                  return 6;
                                });
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(silent->var("ANSWER"), "before");
  EXPECT_EQ(runScript("MessageBox | a | b | x | 1")->end, setup::script::ScriptEnd::RuntimeError);
}

}  // namespace string_commands_test

// A path made of an environment reference, or relative to the setup folder,
// becomes the whole path of what it names; one that names nothing is empty.
TEST(ConvertPath, EnvironmentReferencesAndRelativePathsBecomeWholePaths) {
  QTemporaryDir dir;
  setup::testkit::writeFile(dir.filePath("sub/lines.txt"), "x");
  setup::testkit::writeFile(dir.filePath("subx"), "x");
  const QString folder = setup::windowsForm(dir.path() + '/');
  qputenv("MW_CONVERT_NATIVE", (dir.path() + "/sub").toUtf8());
  qputenv("MW_CONVERT_WINDOWS", (folder + "sub").toUtf8());
  const std::pair<const char*, QString> cases[] = {
      {"%MW_CONVERT_NATIVE%/lines.txt", folder + "sub\\lines.txt"},
      {"%MW_CONVERT_WINDOWS%\\lines.txt", folder + "sub\\lines.txt"},
      {"%MW_CONVERT_NATIVE%x", folder + "subx"},
      {"%MW_CONVERT_NATIVE%y", ""},
      {"sub\\lines.txt", folder + "sub\\lines.txt"},
      {".\\sub\\..\\sub\\lines.txt", folder + "sub\\lines.txt"},
      {"sub\\", folder + "sub\\"},
      {"nothing.txt", ""},
  };
  for (const auto& [given, expected] : cases) {
    const auto run = setup::testkit::runScript(
        QString("Set Variable | SETUPPATH | %1\nSet Variable | P | %2\nConvert Path | P | FALSE\n")
            .arg(folder, given));
    EXPECT_EQ(run->var("P"), expected) << given;
  }
  qunsetenv("MW_CONVERT_NATIVE");
  qunsetenv("MW_CONVERT_WINDOWS");
}
