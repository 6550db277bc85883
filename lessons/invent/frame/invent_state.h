#pragma once
// The program-wide state of the inventory lesson beside the shell's
// LessonState: the problem and the bank, the answering session's fields,
// the line-graph window and the chart's ranges.
#include <cstdint>

#include "lessons/invent/engine/bank.h"
#include "lessons/invent/engine/ledger_math.h"
#include "lessons/invent/engine/problem.h"
#include "platform/win/types.h"

namespace inventory {

inline constexpr int kPractice = 170;
inline constexpr int kCertification = 171;
inline constexpr int kCalculator = 172;
inline constexpr int kIdle = 173;
inline constexpr int kDataCommand = 111;
inline constexpr int kHelpCommand = 9;
inline constexpr int kHintButton = 1420;
inline constexpr int kHintButton2 = 1421;
inline constexpr int kAnswerEdit = 1410;
inline constexpr int kTextItem = 1255;
inline constexpr int kMcode = 198;

struct InventState {
  ProblemContext problem;  // the record with its current and feasible interval
  InventoryBank bank;
  int problemNumber = -1;  // the bank's number of the current problem

  int step = 0;
  int hintLevel = 0;
  int answerInvalid = 0;
  int formatErrors = 0;
  char lastAnswerText[21] = {};
  win32::HWND hintBox = nullptr;
  win32::HWND answerDialog = nullptr;
  bool answerFeasibleCost = false;     // the number dialog up asks the feasible EOQ's cost
  win32::HWND choiceDialog = nullptr;  // the model or holding-cost choice up
  bool choiceHolding = false;
  int modelChoice = 1651;
  int rangeCostMode = 0;
  // The worked solution's box has been shown for the step now ended.
  bool solutionBoxShown = false;

  win32::HWND graphWindow = nullptr;
  win32::WNDPROC graphProc = nullptr;
  win32::HFONT firstFont = nullptr;
  win32::WNDPROC editProc = nullptr;  // the answer box's own procedure
  int scoreBoardOn = 0;
  int sessionPassed = 0;
  int aboutOpen = 0;
  int mainWidth = 0;
  int mainHeight = 0;

  int rozurInterval = 0;
  double chartXMax = 0;
  double chartYMax = 0;
  double chartYMin = 0;

  int correctCount = 0;  // answers counted correct in this certification
};

InventState& inventState();
// The enrolment library's number services as this program binds them.
const LedgerMath& inventLedger();

}  // namespace inventory
