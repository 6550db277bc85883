#pragma once
// The problem record of the linear-programming lessons: the model answer a
// problem bank fills (LpProblem with its rows LpRow), the relation codes,
// the parameter table that names every number of a problem, the entry
// state the formulation dialogs share, and the small routines that write
// rows, constraint names and the meaning of a number.

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace formulation {

inline constexpr int kMaxConstraints = 15;
inline constexpr int kMaxVariables = 7;
inline constexpr int kMaxParameters = 40;
inline constexpr int kMinimize = 2210;
inline constexpr int kMaximize = 2220;

// Relation codes and their signs in the lesson font.
enum Relation {
  kNoRelation = 0,
  kEqual = 1,
  kGreater = 2,
  kLess = 3,
  kAtLeast = 4,
  kAtMost = 5,
  kThirdSign = 6
};
inline constexpr char kAtLeastChar = static_cast<char>(0xC0);
inline constexpr char kAtMostChar = static_cast<char>(0xC1);
inline constexpr char kThirdSignChar = static_cast<char>(0x82);
// The forced line break of the list texts.
inline constexpr char kBreak = static_cast<char>(0xE5);

struct LpRow {
  std::array<double, 8> coef{};  // one per variable p..v; entry 7 stays 0
  double relation = 0;
  double rhs = 0;
};

struct LpProblem {
  LpRow objective;
  std::array<LpRow, kMaxConstraints> constraint{};
  std::array<std::string, kMaxConstraints> constraintName{};
  std::array<int, kMaxConstraints> constraintKind{};
  std::array<std::string, kMaxVariables> variableText{};
  int constraintCount = 0;
  int variableCount = 0;
  int sense = 0;
  int objectiveBySolution = 0;
  int parameterCount = 0;
  std::array<double, kMaxParameters> parameterValue{};
  std::array<const char*, kMaxParameters> parameterText{};
  std::string problemText;
};

// What differs between the two lessons in the tutor's rules.
struct TutorRules {
  std::string title = "Linear Programming II";
  int keyboardVariables = 6;            // letters P.. accepted from the keyboard (6: P to U)
  bool anySecondLetterIsError = false;  // a second letter in a term, even the same one
  bool constantTerms = false;           // a number other than 0 alone is a constant term
  double constraintTolerance = 0.001;
  bool exactRhs = false;
  int problemNumber = 0;          // the current problem's number (for the kind word)
  bool contractKind = false;      // kind 2 reads " contract" in problem 5
  bool firstLessonTexts = false;  // the wording of Linear Programming I's explanations
  std::string senseCorrectText = "Correct Answer!";  // the box of a right objective sense
};

// The entry state of one problem, shared by the tutor's dialogs.
struct FormulationState {
  int entryCount = 0;
  int askedConstraint = -1;
  std::array<int, kMaxConstraints> entered{};
  int problemFinished = 0;
  int hintLevel = 0;
  int hintFromError = 0;
  int hintRow = -1;
  int formulationOpen = 0;

  // Clears the state for a new problem.
  void reset();
};

// The word after a constraint name, with its leading blank ("" for other kinds).
std::string KindWord(int kind, const TutorRules& rules);
// "objective function" for -1, otherwise the name of the constraint.
std::string RowName(const LpProblem& problem, int row);
// The name and kind word of a constraint ("working hours resource").
std::string NamePhrase(const LpProblem& problem, int row, const TutorRules& rules);
// The single character of a relation code 1 to 6.
std::string RelationSymbol(int code);
// The relation as written in rows (" = ", " ", 0xC1, " ", ...).
std::string RelationWritten(int code);
// The relation with its direction reversed (the number written on the left).
int ReverseRelation(int code);
// What a number of the problem means; empty when no parameter has it.
std::string ValueMeaning(const LpProblem& problem, double value);
// Appends one row of the model answer: the objective with `objective`, else
// the constraint `row`.
void FormatRow(const LpProblem& problem, int row, std::string& text, bool objective);
// A row of the model answer as a student would type it ("3p + 4.5q", the
// relation in the lesson font, then the right-hand side; the objective
// function for -1). With `wrong` the first term's coefficient is one more.
std::string TypedRow(const LpProblem& problem, int row, bool wrong = false);
// The constraints counted as done.
int CountEntered(const LpProblem& problem, const FormulationState& state);
// The lower-case letter of a variable slot.
inline char VariableLetter(int slot) { return static_cast<char>('p' + slot); }

// What the two problem banks build their problems with.
// A row: its coefficients from p on, its relation and right-hand side.
LpRow MakeRow(std::initializer_list<double> coefs, int relation, double rhs);
// Clears the problem from its objective on; the parameter table stays.
void ClearKeepingParameters(LpProblem& problem);
// Empties the parameter table.
void ClearParameters(LpProblem& problem);
// Adds a constraint row, its name and its kind after the others.
void AddConstraint(LpProblem& problem, const LpRow& row, std::string name, int kind);
// Draws with make() until the value is none of the excluded ones, compared as
// the decimals they stand for. After kMaxRedraws draws the last one stands, so
// a draw that cannot differ never hangs the lesson.
inline constexpr int kMaxRedraws = 10000;
template <class Make>
auto DrawExcept(Make make, std::initializer_list<double> excluded) {
  auto value = make();
  for (int draws = 1; draws < kMaxRedraws; ++draws) {
    bool clash = false;
    for (double x : excluded) clash = clash || std::fabs(static_cast<double>(value) - x) < 1e-9;
    if (!clash) break;
    value = make();
  }
  return value;
}

// Number texts through the enrolment library's formatting.
std::string Dbl(double value, int decimals, bool trim);
std::string Int(long value);
// Two decimals: as money (both kept) and trimmed (as Dbl trims).
inline std::string Money(double value) { return Dbl(value, 2, false); }
inline std::string Trim2(double value) { return Dbl(value, 2, true); }

}  // namespace formulation
