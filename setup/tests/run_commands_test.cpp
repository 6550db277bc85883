// Other programs started from a script: arguments, folder, exit codes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/tests/script_kit.h"

namespace run_commands_test {

using setup::script::SplitCommandLine;

// Checks how a script starts other programs, using small shell scripts written into a temporary
// folder as the programs. The splitting of a parameter text is tested alone first, then one script
// covers arguments, working folder and exit codes, and a last test repeats many starts under an
// application object. Results come back through the script's variables and, for arguments, through
// a file the started program writes. That program finds the file relative to its own folder, so
// the folder layout matters.
void writeProgram(const QString& path, const QByteArray& body) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + body);
  f.close();
  f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

TEST(RunProgram, SplitsParametersAsACommandLine) {
  // A backslash is an ordinary character unless a quote follows: c\\d keeps both, \" is a literal
  // quote, and in "x\\" the pair becomes one backslash and the quote closes. Inside quotes ""
  // stands for one quote, while "" alone is an empty argument.
  const struct {
    const char* text;
    QStringList arguments;
  } rows[] = {
      {"", {}},
      {"  one   two ", {"one", "two"}},
      {R"(one "two words" three)", {"one", "two words", "three"}},
      {R"(a\b c\\d)", {R"(a\b)", R"(c\\d)"}},
      {R"(say\"hi\" "x\\" y)", {R"(say"hi")", R"(x\)", "y"}},
      {R"("" "a""b" pre"mid"post)", {"", R"(a"b)", "premidpost"}},
  };
  for (const auto& row : rows) EXPECT_EQ(SplitCommandLine(row.text), row.arguments) << row.text;
}

TEST(RunProgram, WaitsForTheExitCodeOrReportsTheProgramRunning) {
  QTemporaryDir dir;
  const QString bin = dir.filePath("bin");
  ASSERT_TRUE(QDir().mkpath(bin));
  // The program logs its working folder and then one bracketed line per argument, so a value split
  // at its blank would show as two lines.
  writeProgram(bin + "/tool",
               "pwd > ../out.txt\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> ../out.txt; "
               "done\nexit 7\n");
  writeProgram(bin + "/other", "exit 9\n");
  // Runs until the test lets it go (at most about ten seconds).
  writeProgram(bin + "/lingers",
               "n=0\nwhile [ ! -e ../go ] && [ $n -lt 100 ]; do sleep 0.1; n=$((n+1)); done\n");
  const QString folder = setup::windowsForm(dir.path() + '/');
  const auto r = setup::testkit::runScript(QStringLiteral(R"(Set Variable | DIR | %1
Set Variable | WORD | two words
Run Program | $DIR$bin\tool | FALSE | one "$WORD$" $DIR$x | TRUE | CODE
Run Program | $DIR$bin\lingers | TRUE |  | FALSE | RUNNING
Run Program | $DIR$bin\missing | FALSE |  | TRUE | MISSING
Run Program | $DIR$BIN\OTHER.EXE | FALSE |  | TRUE | EXE)")
                                               .arg(folder));
  // Created only after the script has returned, so "lingers" was still running when its code was
  // stored; the file then lets it end.
  QFile(dir.filePath("go")).open(QIODevice::WriteOnly);
  EXPECT_EQ(r->var("CODE"), "7");
  EXPECT_EQ(r->var("RUNNING"), "259");
  // A program that cannot be started is told by the code alone: the run collects no error text.
  EXPECT_EQ(r->var("MISSING"), "-1");
  EXPECT_EQ(r->var("EXE"), "9");  // "OTHER.EXE" is the program "other"
  EXPECT_TRUE(r->errors.isEmpty()) << r->errors.join('\n').toStdString();
  QFile out(dir.filePath("out.txt"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(out.readAll()),
            QDir(bin).canonicalPath() + "\n[one]\n[two words]\n[" + folder + "x]\n");
}

// With the setup program's application object on the main thread, the worker
// waits for the program without an event loop of its own. Each row runs many
// times in a row, silent and with the wizard's wait, so a lost exit shows.
class RunProgramWaits : public setup::testkit::WithApplication {};

TEST_F(RunProgramWaits, ForEveryEndOfTheProgram) {
  QTemporaryDir dir;
  writeProgram(dir.filePath("zero"), "exit 0\n");
  writeProgram(dir.filePath("seven"), "exit 7\n");
  writeProgram(dir.filePath("slow"), "sleep 1\n");
  writeProgram(dir.filePath("lingers"), "sleep 2\n");
  // The rows make 92 starts: R0 to R39 expect 0, R40 to R79 expect 7, R80 and R81 expect 0, and
  // R82 to R91 expect 259 because they do not wait.
  const struct {
    const char* program;
    const char* wait;
    int times;
    const char* code;
  } rows[] = {
      {"zero", "TRUE", 40, "0"},
      {"seven", "TRUE", 40, "7"},
      {"slow", "TRUE", 2, "0"},
      {"lingers", "FALSE", 10, "259"},
  };
  const QString folder = setup::windowsForm(dir.path() + '/');
  for (const QStringList& arguments : {QStringList{}, QStringList{"/S"}}) {
    QString source = QStringLiteral("Set Variable | DIR | %1\n").arg(folder);
    QStringList expected;
    int n = 0;
    for (const auto& row : rows)
      for (int i = 0; i < row.times; ++i, ++n) {
        // The first arg call fills %1 and %2 together, which leaves %3 for the running number that
        // names the result variable.
        source += QStringLiteral("Run Program | $DIR$%1 | FALSE |  | %2 | R%3\n")
                      .arg(row.program, row.wait)
                      .arg(n);
        expected << row.code;
      }
    const auto r = setup::testkit::runScript(source, arguments);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(r->var(QStringLiteral("R%1").arg(i)), expected[i]) << "line " << i;
  }
}

}  // namespace run_commands_test
