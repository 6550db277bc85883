// The check a script passes before it runs: block structure, labels, fields
// and result variables; the first fault wins.
#include "setup/script/compile_script.h"

#include <gtest/gtest.h>

#include "setup/tests/script_kit.h"

namespace compile_script_test {

using setup::script::CompileResult;
using setup::script::kCountMismatch;

// Runs short script texts through the check made before a script runs, and compares the line, the
// message and the per-line states it reports. The source is turned into a payload and stored in a
// setup state; the line list is read from that stored payload and the variable access works on the
// same state. The state is declared first because the other two refer to it for the length of the
// check. A caller that wants the per-line states passes a list; the others leave it null.
CompileResult compile(const QString& source, QStringList* state = nullptr) {
  setup::SetupState s;
  const setup::ScriptPayload p = setuppayload::compileSource(source, "t.kss");
  s.payload = p;
  const setup::script::ScriptLines lines(s.payload);
  setup::script::VariableAccess vars(s);
  QStringList perLine;
  const CompileResult r = setup::script::CompileScript(lines, vars, perLine);
  if (state) *state = perLine;
  return r;
}

TEST(ScriptCheck, Faults) {
  // Lines count from zero, so a fault in the second statement is 1. A passing script has line -1,
  // and a block still open at the end has kCountMismatch, since no single line is at fault.
  const struct {
    const char* source;
    qint64 line;
    const char* message;
  } rows[] = {
      {"Set Variable | X | 1\nIf | X | 0 | 1\nEnd", -1, "Script compiled successfully"},
      {"Wizard Loop\nDisplay Dialog | A\nEnd", -1, "Script compiled successfully"},
      {"Set Variable | X | 1\nWhile | X | 0 | 1\nIf | X | 0 | 1\nWend\nEnd", 3,
       "WHILE loop closed outside of CONDITIONAL or REPEAT or FOR EACH loop scope"},
      {"Wend", 0, "WHILE loop closed outside of WHILE loop scope"},
      {"End", 0, "IF conditional closed outside of IF conditional scope"},
      {"Set Variable | X | 1\nRepeat\nIf | X | 0 | 1\nUntil | X | 0 | 1\nEnd", 3,
       "REPEAT loop closed outside of CONDITIONAL or WHILE or FOR EACH loop scope"},
      {"Set Variable | X | 1\nIf | X | 0 | 1\nBreak\nEnd", 2,
       "Break not allowed outside of LOOP scope"},
      {"Set Variable | X | 1\nWhile | X | 0 | 1\nIf | X | 0 | 1\nContinue\nEnd\nWend", -1,
       "Script compiled successfully"},
      {"Set Variable | X | 1\nIf | X | 0 | 1\nLabel | A\nEnd", 2,
       "LABEL statements cannot be nested inside loops/conditionals"},
      {"Label | Start\nLabel | START", 1, "LABEL re-defined: START"},
      {"GoTo Label | Nowhere", 0, "LABEL undefined: Nowhere"},
      {"For Each | A | , | 1\nFor Each | A | , | 2\nNext\nNext", 1,
       "FOR EACH variable re-used inside nested FOR EACH loop"},
      {"For Each | A | , | 1\nNext\nFor Each | A | , | 2\nNext", -1,
       "Script compiled successfully"},
      {"Set Variable | A | 1\nFor Each | A | , | 1\nNext", 1,
       "FOR EACH variable previously defined outside FOR EACH loop"},
      {"If | NEVERSET | 0 | 1\nEnd", 0, "Variable not defined: NEVERSET"},
      {"If | NEVERSET | 5\nEnd", -1, "Script compiled successfully"},
      {"Set Variable | X | 1\nIf | $X$ | 0 | $NOPE$\nEnd", 1, "Variable not defined: $NOPE$"},
      {"Set Variable | | 1", 0, "Variable required"},
      {"Evaluate Expression | $A$ = \"1\" AND $B$ = \"2\" | R", 0,
       "Syntax error in expression. Please review the help topic \"Evaluate Expression\" for the "
       "correct syntax."},
      {"Wizard Loop\nSet Variable | X | 1\nEnd", 1,
       "Statements other than DISPLAY DIALOG not allowed inside WIZARD LOOP"},
      {"Display Dialog |", 0, "Dialog name not specified"},
      {"Delete Files | a | b | FALSE | FALSE", 0, "At least one delete mode must be selected"},
      {"Web Package Block | a:b | ", 0, "Web Package Block must have at least one download URL"},
      {"Web Package Block | a:b | http://x", 0, "Web Package Block name must be a legal file name"},
      {"Set Variable | X | 1\nIf | X | 0 | 1", kCountMismatch, "Insufficient END statements"},
      {"Set Variable | X | 1\nWhile | X | 0 | 1\nWend\nWend", 3,
       "WHILE loop closed outside of WHILE loop scope"},
      {"Repeat", kCountMismatch, "Insufficient UNTIL statements"},
      {"For Each | A | , | 1", kCountMismatch, "Insufficient NEXT statements"},
      {"// Wend\n// GoTo Label | Nowhere\nComment | fine", -1, "Script compiled successfully"},
      {"Wend\nEnd", 0, "WHILE loop closed outside of WHILE loop scope"},
  };
  // The rows come in near pairs that mark the edge of a rule. A For Each variable may be used
  // again after Next but not inside the first loop; Continue is allowed in an If that sits in a
  // While, while Break in an If with no loop around it fails. "If | NEVERSET | 0 | 1" faults but
  // "If | NEVERSET | 5" passes, so the undefined-variable check depends on the fields after the
  // name.
  for (const auto& row : rows) {
    const CompileResult r = compile(row.source);
    EXPECT_EQ(r.line, row.line) << row.source;
    EXPECT_EQ(r.message, row.message) << row.source;
  }
}

TEST(ScriptCheck, LinesThatChangeTheSystemAreMarked) {
  QStringList state;
  // The check must pass before the states are compared. It does so although $TARGETDIR$ is not set
  // by this script.
  ASSERT_TRUE(
      compile("Comment | a\nWrite Registry | k\n// Create Folder | f\nInstall Files | a | b | "
              "$TARGETDIR$",
              &state)
          .ok());
  // One entry per source line, in order: the comment and the disabled Create Folder give SKIP and
  // still take a place, while the registry write and the file install give FALSE.
  EXPECT_EQ(state, QStringList({"SKIP", "FALSE", "SKIP", "FALSE"}));
}

}  // namespace compile_script_test
