#pragma once
// The systems the tutor asks about: components in series (level A) and
// subsystems that may carry a backup unit joined by a switch (levels B and
// C), drawn at random within the ranges the course uses, with their correct
// reliabilities, the word problem or table that presents a level-C system,
// and the judging of a typed reliability.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/format.h"
#include "platform/forms/language/random.h"

namespace reliable {

using forms::Single;

// One subsystem: a component, and perhaps a backup joined to it by a switch.
struct ReliabilitySubsystem {
  Single ComponentReliability = 0;  // 0.80 .. 0.99, two decimals
  Single SwitchReliability = 0;     // 0 without a backup; else 0.9 or 1.0
  Single BackupReliability = 0;     // 0 without a backup; else 0.8, 0.9 or 1.0
  Single SubsystemReliability = 0;  // r + (1 - r) s b with a backup, else r; not rounded
  bool HasBackup() const { return BackupReliability != 0; }
};

struct ReliabilitySystem {
  int SubsystemCount = 0;  // level A: components in series 2..5; levels B and C: subsystems 2..4
  int PreviousCount = 0;   // the size of the previous problem of the run
  std::array<Single, 6> Components{};                // level A, indexes 1..5
  std::array<ReliabilitySubsystem, 5> Subsystems{};  // levels B and C, indexes 1..4
  double SystemReliability = 1;
};

// The counts of one session's problems by size, and its table problems.
struct GeneratorCounters {
  int TwoSubsystemProblems = 0;
  int ThreeSubsystemProblems = 0;
  int FourSubsystemProblems = 0;
  int TableProblems = 0;
};

// The reliability of a unit with a backup: r + (1 - r) x s x b.
Single RedundantReliability(Single component, Single switchReliability, Single backup);

// Level A: 2..5 components in series, never the size of the previous problem.
void GenerateSeriesSystem(ReliabilitySystem& system, forms::RandomSource& random);

// Levels B and C: 2..4 subsystems, at least one with a backup and one
// without; over a session of `questionsPerSession` problems the sizes are
// one of 2, two of 3 and two of 4. `questionNumber` is the problem's number
// in the session (1 ...).
void GenerateRedundantSystem(ReliabilitySystem& system, GeneratorCounters& counters,
                             int questionNumber, int questionsPerSession,
                             forms::RandomSource& random);

// The product of the subsystem values each rounded to three decimals (the
// rounded values are what the student carries into the last step).
double SystemFromRoundedSubsystems(const ReliabilitySystem& system);

// Whether level-C problem `questionNumber` is given as a table (counts it).
bool DrawTableProblem(GeneratorCounters& counters, int questionNumber, int questionsPerSession,
                      forms::RandomSource& random);

// The level-C presentations: the word problem, and the table's text and rows.
std::string WordProblemText(const ReliabilitySystem& system);
std::string TableProblemText(const ReliabilitySystem& system);
std::vector<std::vector<std::string>> TableProblemRows(const ReliabilitySystem& system);

// A reliability as plain decimal text (0.85, 0.9, 1).
std::string PlainText(Single value);
// A number as the drawings print it: a whole number as its plain text (1
// stays 1 whatever the format), any other formatted (".###" turns 0.87 into .87).
std::string FormattedNumberText(Single value, const char* format);

// Where level A's row of n components starts, so that it is centred in the
// drawing's 5400 units: component i spans E + 800 i + 100 to E + 800 i + 500.
int LevelAOffset(int components);

// The correct value of a step: level 1 (A) the system; level 2 (B) subsystem
// `step` or the system at step count + 1; level 3 (C) subsystem `step` - 1,
// or the system at step count + 2.
struct StepValue {
  double value = 0;
  bool system = false;
};
StepValue CorrectValue(const ReliabilitySystem& system, int level, int step);
// The number of steps of a problem at the level.
int StepsOfProblem(const ReliabilitySystem& system, int level);

// Whether the typed text is a number (digits with at most one point, at least one digit).
bool IsNumericText(const std::string& text);
// The judging of a typed answer: the difference to the correct value
// (in double precision against a system, in single against a subsystem),
// rounded to four decimals, at most 0.0011 away.
bool AnswerIsCorrect(const std::string& text, const StepValue& correct);

}  // namespace reliable
