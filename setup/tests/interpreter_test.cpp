// The interpreter over whole scripts: branches, loops, labels, the Wizard
// Loop, variable commands, command-line presets, the end of the script and
// run-time errors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/native_paths.h"
#include "setup/script/compile_script.h"
#include "setup/tests/script_kit.h"

namespace interpreter_test {

using setup::script::ScriptEnd;
using setup::testkit::runScript;

// Compiles short scripts from text, runs them through the interpreter and judges each by how it
// ended, the messages it raised and the variables it left. The tables for branches and loops go
// through expectOut, which asks for a finished run, no errors and one value of OUT. Their scripts
// set or extend OUT as they go, so its final text shows which lines ran and in what order. Tests
// that need several variables, another ending or an altered payload inspect the run object
// themselves, and the last one builds its own state to choose the temporary folder.
struct Case {
  const char* name;
  const char* source;
  const char* out;  // the value of OUT at the end
};

// Checks with EXPECT and prints the case name each time, so one failing script neither hides the
// others nor leaves its row in doubt.
void expectOut(const Case& c) {
  const auto run = runScript(c.source);
  EXPECT_EQ(run->end, ScriptEnd::Finished) << c.name;
  EXPECT_TRUE(run->errors.isEmpty()) << c.name << ": " << run->errors.join('|').toStdString();
  EXPECT_EQ(run->var("OUT"), c.out) << c.name;
}

TEST(ScriptInterpreter, Branches) {
  // If takes the variable by name, without dollar signs, then a comparison code and a value; TRUE
  // in a fourth field turns the result round. In the last case abc equals abc, so the negated test
  // fails and Else runs. The first case starts OUT as "a" and adds "b" after End, which shows both
  // that the block was skipped and that the script went on behind it.
  const Case cases[] = {
      {"false If with only End", R"(Set Variable | OUT | a
Set Variable | X | 1
If | X | 0 | 2
  Set Variable | OUT | wrong
End
Set Variable | OUT | $OUT$b)",
       "ab"},
      {"true If skips every later branch", R"(Set Variable | X | 1
If | X | 0 | 1
  Set Variable | OUT | if
Else If | X | 0 | 1
  Set Variable | OUT | elseif
Else
  Set Variable | OUT | else
End)",
       "if"},
      {"false If and Else If run the Else", R"(Set Variable | X | 1
If | X | 0 | 2
  Set Variable | OUT | if
Else If | X | 0 | 3
  Set Variable | OUT | elseif
Else
  Set Variable | OUT | else
End)",
       "else"},
      {"a true Else If after a false If", R"(Set Variable | X | 3
If | X | 0 | 2
  Set Variable | OUT | if
Else If | X | 0 | 3
  Set Variable | OUT | elseif
Else If | X | 0 | 3
  Set Variable | OUT | second
Else
  Set Variable | OUT | else
End)",
       "elseif"},
      {"nested blocks of a skipped branch are skipped whole", R"(Set Variable | X | 1
If | X | 0 | 2
  If | X | 0 | 1
    Set Variable | OUT | inner
  Else
    Set Variable | OUT | inner else
  End
Else
  Set Variable | OUT | outer else
End)",
       "outer else"},
      {"a commented End is not counted", R"(Set Variable | OUT |
Set Variable | X | 1
If | X | 0 | 2
  // End
  Set Variable | OUT | wrong
End
Set Variable | OUT | $OUT$after)",
       "after"},
      {"negation", R"(Set Variable | X | abc
If | X | 0 | abc | TRUE
  Set Variable | OUT | negated
Else
  Set Variable | OUT | plain
End)",
       "plain"},
  };
  for (const Case& c : cases) expectOut(c);
}

TEST(ScriptInterpreter, ComparisonCodes) {
  // Code 0 compares numbers by value, so 007 equals 7. Code 2 is "greater": 10 beats 9 as a
  // number, while B against a goes by character order, where capitals come first. Codes 1 and 3
  // look for a part with and without regard to case, and an empty part is never found. Code 4
  // ignores case for plain ASCII letters only. Code 6 compares versions part by part, so 3.2.10 is
  // above 3.2.9. The unknown code 9 is false and no error.
  const struct {
    const char* value;
    const char* code;
    const char* compare;
    bool result;
  } rows[] = {
      {"Hello", "0", "Hello", true},
      {"Hello", "0", "hello", false},
      {"007", "0", "7", true},
      {"Hello", "1", "ell", true},
      {"Hello", "1", "", false},
      {"Hello", "1", "ELL", false},
      {"10", "2", "9", true},
      {"b", "2", "a", true},
      {"B", "2", "a", false},
      {"Hello", "3", "ELL", true},
      {"Hello", "3", "", false},
      {"HeLLo", "4", "hello", true},
      {"\xC3\xA9t\xC3\xA9", "4", "\xC3\x89T\xC3\x89", false},
      {"Hello", "5", "", true},
      {"3.2.10", "6", "3.2.9", true},
      {"3.2", "6", "3.2.0.0", false},
      {"4", "6", "3.9.9.9", true},
      {"Hello", "9", "Hello", false},
  };
  for (const auto& row : rows) {
    // Both branches set OUT, so a false comparison is seen as "no" and cannot be mistaken for a
    // script that stopped early.
    const QString source = QStringLiteral(
                               "Set Variable | X | %1\nIf | X | %2 | %3\n"
                               "Set Variable | OUT | yes\nElse\nSet Variable | OUT | no\nEnd")
                               .arg(QString::fromUtf8(row.value), QString::fromUtf8(row.code),
                                    QString::fromUtf8(row.compare));
    const auto run = runScript(source);
    EXPECT_EQ(run->var("OUT"), row.result ? "yes" : "no")
        << row.value << " " << row.code << " " << row.compare;
  }
  // A version part before a "." that is no number is a run-time error.
  const auto bad =
      runScript("Set Variable | X | 1.x.3\nIf | X | 6 | 1.0\nEnd\nSet Variable | OUT | ran");
  EXPECT_EQ(bad->end, ScriptEnd::RuntimeError);
  // OUT is set after the If block, so its absence shows that the script stopped at the comparison.
  EXPECT_FALSE(bad->defined("OUT"));
}

TEST(ScriptInterpreter, Loops) {
  // The label case passes again twice: OUT grows to x, xx and xxx, and only then is DONE no longer
  // FALSE. Label names ignore case, as "again" and AGAIN show. In the Break case the While
  // condition stays true, so Break is the one way out, and the outer loop still reaches 2.
  // Continue leaves the If block around it as well as the rest of the pass, so 2 is missing from
  // "13".
  const Case cases[] = {
      {"While false never runs", R"(Set Variable | N | 5
Set Variable | OUT | -
While | N | 2 | 9
  Set Variable | OUT | ran
Wend)",
       "-"},
      {"While counts with Evaluate and a label jump", R"(Set Variable | OUT |
Set Variable | N | 0
Label | again
Set Variable | OUT | $OUT$x
Evaluate Expression | $OUT$ = "xxx" | DONE
If | DONE | 0 | FALSE
  GoTo Label | AGAIN
End)",
       "xxx"},
      {"Repeat runs at least once", R"(Set Variable | OUT | 0
Repeat
  Set Variable | OUT | $OUT$1
Until | OUT | 0 | 01)",
       "01"},
      {"For Each passes over empty items", R"(Set Variable | OUT |
For Each | ITEM | ; | a;;b;;;c;
  Set Variable | OUT | $OUT$[$ITEM$]
Next)",
       "[a][b][c]"},
      {"For Each over an empty list", R"(Set Variable | OUT | none
Set Variable | LIST |
For Each | $ITEM$ | , | $LIST$
  Set Variable | OUT | ran
Next)",
       "none"},
      {"Break leaves only the innermost loop", R"(Set Variable | OUT |
For Each | A | , | 1,2
  Set Variable | B | 0
  While | B | 0 | 0
    Set Variable | OUT | $OUT$$A$
    Break
    Set Variable | OUT | wrong
  Wend
Next)",
       "12"},
      {"Continue goes back to the loop head", R"(Set Variable | OUT |
For Each | A | , | 1,2,3
  If | A | 0 | 2
    Continue
  End
  Set Variable | OUT | $OUT$$A$
Next)",
       "13"},
      {"nested Repeat inside a For Each", R"(Set Variable | OUT |
For Each | A | , | x,y
  Set Variable | N |
  Repeat
    Set Variable | N | $N$.
    Set Variable | OUT | $OUT$$A$
  Until | N | 0 | ..
Next)",
       "xxyy"},
  };
  for (const Case& c : cases) expectOut(c);
  // The loop variable exists only while the loop runs; it is gone once the list is used up.
  const auto run = runScript("For Each | ITEM | , | a,b\nNext");
  EXPECT_FALSE(run->defined("ITEM"));
}

TEST(ScriptInterpreter, WizardLoopPassesItsPagesAndEnds) {
  // Each page answers NEXT by itself, so the loop moves forward and leaves after the last one. The
  // Comment line between the pages and the commented-out page must not disturb the way from one
  // page to the next.
  expectOut({"three pages", R"(Set Variable | OUT | start
Wizard Loop
  Display Dialog | Welcome
  Comment | between
  Display Dialog | Folder
  // Display Dialog | Skipped
  Display Dialog | Ready
End
Set Variable | OUT | $OUT$ done)",
             "start done"});
}

TEST(ScriptInterpreter, PagesAnswerNextUntilTheyAreBuilt) {
  // A page with TRUE in its third field answers NEXT, and one with FALSE answers NOTMODAL. The
  // third page is skipped because $SKIPIT$ expands to TRUE, and a skipped page must leave its
  // result variable as it was.
  const auto run = runScript(R"(Set Variable | SKIPIT | TRUE
Set Variable | SKIPPED | untouched
Display Dialog | welcome | WIZARD | TRUE
Display Dialog | progress | MODE | FALSE
Display Dialog | skipped | SKIPPED | TRUE | $SKIPIT$ | | TRUE
Hide Dialog)");
  EXPECT_EQ(run->var("WIZARD"), "NEXT");
  EXPECT_EQ(run->var("MODE"), "NOTMODAL");
  EXPECT_EQ(run->var("SKIPPED"), "untouched");
  EXPECT_EQ(run->var("WINDOWHANDLE"), "0");
}

TEST(ScriptInterpreter, VariableCommands) {
  // A name may be written with or without dollar signs. The ending $ZORB$ZORB$TRUE is cut from the
  // name and marks the variable to be remembered; with FALSE it is cut and nothing is remembered.
  // Command names must match in case, so "set variable" is passed over like the unknown
  // Frobnicate, without an error. Setting ABORT marks the run as cancelled but does not end it, as
  // the last line shows by still setting EXPR.
  const auto run = runScript(R"(Set Variable | SELF | $self$
Set Variable | $REF$ | by reference
Set Variable | KEEP$ZORB$ZORB$TRUE | kept
Set Variable | ONCE$ZORB$ZORB$FALSE | once
Localization Variable | LOC | hello $REF$
set variable | LOWER | ignored
Frobnicate | X | Y
Set Variable | ABORT | TRUE
Evaluate Expression | $REF$ = "by reference" | EXPR)");
  // SELF refers to itself before it has a value. It must end up defined and empty, and the value
  // check alone would not show that it is defined.
  EXPECT_TRUE(run->defined("SELF"));
  EXPECT_EQ(run->var("SELF"), "");
  EXPECT_EQ(run->var("REF"), "by reference");
  EXPECT_EQ(run->var("KEEP"), "kept");
  EXPECT_EQ(run->var("ONCE"), "once");
  EXPECT_EQ(run->remembered, QStringList{"KEEP"});
  EXPECT_EQ(run->var("LOC"), "hello by reference");
  EXPECT_FALSE(run->defined("LOWER"));
  EXPECT_EQ(run->var("ZORB_IsCancelled"), "TRUE");
  EXPECT_EQ(run->var("EXPR"), "TRUE");
}

TEST(ScriptInterpreter, PredefinedVariables) {
  // The /m argument carries the path of the outer package. It is split into SFXPATH and SFXFILE,
  // both in small letters.
  const auto run =
      runScript("@title Marlowick Suite\n@version 3.2.2\n@publisher Pellridge\nComment | x",
                {"/m=C:\\Dl\\Pack.exe"});
  // SETUPPATH holds the reference $SFXPATH$ as plain text, not the path it stands for. The title
  // also serves as the STARTMENU name.
  const std::pair<const char*, const char*> expected[] = {
      {"TITLE", "Marlowick Suite"},
      {"STARTMENU", "Marlowick Suite"},
      {"VERSION", "3.2.2"},
      {"COMPANY", "Pellridge"},
      {"SILENT", "FALSE"},
      {"WIZARD", "NEXT"},
      {"NEWLINE", "\r\n"},
      {"EXEDIR", "C:\\Setup\\"},
      {"ROOTDIR", "C:\\Setup\\"},
      {"SFXPATH", "c:\\dl\\"},
      {"SFXFILE", "pack.exe"},
      {"SETUPPATH", "$SFXPATH$"},
      {"LOGGED", ""},
      {"ZORB_thMax", "100"},
      {"ABORT", "FALSE"},
      {"MSIFILE", "C:\\Temp\\kel1\\setup.msi"},
      {"NATIVE_ERROR", "PROMPT"},
      {"REBOOTNOW", "OK"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(run->var(name), value) << name;
  // Only the end is compared, since the part before the product's name is not fixed here; the
  // backslash at the end belongs to the value. DATE changes from day to day, so it just has to be
  // there.
  EXPECT_TRUE(run->var("TARGETDIR").endsWith("Marlowick Suite\\"));
  EXPECT_FALSE(run->var("DATE").isEmpty());
}

TEST(ScriptInterpreter, CommandLinePresetsWinOnlyInSilentRuns) {
  const char* script = "Set Variable | TARGETDIR | C:\\Script\nSet Variable | C:\\FROMLINE | x";
  // Preset names are put in capitals, so TargetDir guards TARGETDIR against the script's own Set
  // Variable. The values keep their case.
  const auto silent = runScript(script, {"/s", "TargetDir=C:\\FromLine", "OTHER=C:\\FROMLINE"});
  EXPECT_EQ(silent->var("TARGETDIR"), "C:\\FromLine");
  EXPECT_EQ(silent->var("OTHER"), "C:\\FROMLINE");
  EXPECT_EQ(silent->var("C:\\FROMLINE"), "x");  // a name equal to a preset's value is no preset
  // Without "/s" the script's line overrides the preset.
  const auto interactive = runScript(script, {"TargetDir=C:\\FromLine"});
  EXPECT_EQ(interactive->var("TARGETDIR"), "C:\\Script");
  // A preset the script never mentions still becomes a variable, in an interactive run too.
  const auto newName = runScript("Comment | x", {"Extra=1"});
  EXPECT_EQ(newName->var("EXTRA"), "1");
}

TEST(ScriptInterpreter, EndingTheScript) {
  // The line that sets OUT follows the ending command in every script, so it must never run. Text
  // that is no number gives exit code 0 and still ends the script. Terminate Install inside an If
  // inside a For Each ends the whole script, not just the pass or the loop.
  const struct {
    const char* source;
    int exitCode;
  } rows[] = {
      {"Set Variable | CODE | 1603\nTerminate with Exit Code | $CODE$\nSet Variable | OUT | ran",
       1603},
      {"Terminate with Exit Code | not a number\nSet Variable | OUT | ran", 0},
      {"For Each | A | , | 1,2\n  If | A | 0 | 1\n    Terminate Install\n  End\nNext\nSet Variable "
       "| OUT | ran",
       0},
      {"Reboot Computer\nSet Variable | OUT | ran", 0},
  };
  for (const auto& row : rows) {
    const auto run = runScript(row.source);
    // Ending by command counts as Finished; RuntimeError is kept for lines that fail.
    EXPECT_EQ(run->end, ScriptEnd::Finished) << row.source;
    EXPECT_EQ(run->state.exitCode, row.exitCode) << row.source;
    EXPECT_FALSE(run->defined("OUT")) << row.source;
  }
}

TEST(ScriptInterpreter, RunTimeErrorStopsTheScriptWithItsMessage) {
  setup::ScriptPayload p =
      setuppayload::compileSource("Set Variable | OUT | first\nSet Variable | X | y", "suite.kss");
  p.sourceLocations[1] = "C:\\Build\\suite.kss*41";
  // The second line's record now ends after its first field: field 2 is past the end.
  p.records = p.records.mid(0, setuppayload::kFieldsPerRecord + 1 + 2);
  const auto run = setup::testkit::runPayload(p);
  EXPECT_EQ(run->end, ScriptEnd::RuntimeError);
  // The first line ran before the error, and its result stays.
  EXPECT_EQ(run->var("OUT"), "first");
  ASSERT_EQ(run->errors.size(), 1);
  // Only the start is compared, which leaves the rest of the message free.
  EXPECT_TRUE(
      run->errors[0].startsWith("Runtime error in setup script:\r\rSource File: suite\rLine "
                                "Number: 42\r\rList index out of bounds"))
      << run->errors[0].toStdString();
  // A run-time error has its own exit code, so a caller can tell it from a script that ended with
  // 0.
  EXPECT_EQ(run->state.exitCode, 11);

  // "/qn" makes the run silent: it ends with the same error, but no message is raised.
  const auto silent = setup::testkit::runPayload(p, {"/qn"});
  EXPECT_EQ(silent->end, ScriptEnd::RuntimeError);
  EXPECT_TRUE(silent->errors.isEmpty());
}

TEST(ScriptInterpreter, SecondInstanceRunsNoLine) {
  QTemporaryDir dir;
  const QString temp = setup::windowsForm(dir.path() + '/');
  // SINGLEINSTANCE turns the check on, and the identity names the marker file: {ID}.kel in the
  // temporary folder.
  const char* script = "@constant SINGLEINSTANCE=TRUE\n@identity {ID}\nSet Variable | OUT | ran";
  setup::ScriptPayload p = setuppayload::compileSource(script, "t.kss");
  // The empty file is enough; its mere presence tells the interpreter that another run is active.
  QFile marker(dir.filePath("{ID}.kel"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  // Built by hand because tempRoot must point to this test's folder before the interpreter starts.
  // The state outlives both interpreters below, so the second run starts from what the first left
  // in it.
  auto run = std::make_unique<setup::testkit::ScriptRun>();
  run->state.payload = p;
  run->state.tempRoot = temp;
  {
    const setup::script::ScriptLines lines(run->state.payload);
    setup::script::Interpreter interpreter(run->state, lines);
    EXPECT_EQ(interpreter.run(), ScriptEnd::SecondInstance);
  }
  // The run ended before its first line, so OUT was never set.
  EXPECT_FALSE(run->defined("OUT"));
  // Without the marker the run makes one and removes it at the end.
  QFile::remove(dir.filePath("{ID}.kel"));
  {
    const setup::script::ScriptLines lines(run->state.payload);
    setup::script::Interpreter interpreter(run->state, lines);
    EXPECT_EQ(interpreter.run(), ScriptEnd::Finished);
  }
  EXPECT_EQ(run->var("OUT"), "ran");
  // Checked after the interpreter's scope has closed, when the run's own marker must be gone; left
  // behind, it would block the next start.
  EXPECT_FALSE(QFile::exists(dir.filePath("{ID}.kel")));
}

}  // namespace interpreter_test
