#pragma once
// What the inventory lesson's frame files share: the answer dialogs, the
// drawings of the main window, the cost chart and the transcript records.
#include <string>

#include "lessons/invent/graph/line_graph.h"
#include "platform/base/transcript_verdict.h"
#include "platform/win/types.h"

namespace inventory {

// --- answering a problem ---
void RunEoqSequence(win32::HWND mainWindow);
void RunDiscountSequence(win32::HWND mainWindow);
void ShowDataBox(win32::HWND owner, int step, int model);
// The text of the data box for a step.
std::string DataBoxText(int step);
win32::LRESULT AnswerEditProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                              win32::LPARAM lParam);
win32::INT_PTR GetProbNumCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam);
// The box after a wrong model choice ("Incorrect Answer"); any button ends it.
win32::INT_PTR About2(win32::HWND box, win32::UINT msg, win32::WPARAM wParam, win32::LPARAM lParam);
// The program's About procedure (about box, "Solution", "Incorrect Answer").
win32::INT_PTR InventAbout(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                           win32::LPARAM lParam);
// The question dialog that is up answered as its check has it: the right
// choice made, or the step's value typed, then OK pressed (the window
// script's `right`). False when no question dialog is up.
bool AnswerOpenDialogRight();
// Parses an answer as the answer box takes it; false for a malformed text.
bool AnswerWellFormed(const std::string& text);
double AnswerValue(const std::string& text);
// Blanks before and one blank after removed, at most 19 characters.
std::string TrimAnswer(const std::string& typed);

// --- the main window's drawings ---
struct PaintMetrics {
  int w = 0;  // average character width
  int h = 0;  // character height
};
void DrawProblemStatement(win32::HDC dc, const PaintMetrics& m);
void DrawWrappedText(win32::HDC dc, int lineHeight, const PaintMetrics& m, const char* text, int x,
                     int y, int maxChars);
void DrawProblemList(win32::HDC dc, win32::HWND window, const PaintMetrics& m, int done);
void DrawScoreBoard(win32::HDC dc, win32::HWND window, int strikes);
void DrawHints(win32::HDC dc, const PaintMetrics& m, int hintLevel, int mode, int problemNumber,
               int step);
void BuildFirstHint(int model, int step);
std::string StepItemName(int model, int step);
void DrawSolution(win32::HDC dc, const PaintMetrics& m, int step, int model);

// --- the cost chart ---
// The chart window's left edge in the main window (it stands right of the
// worked solutions, which keep left of it).
int CostChartLeft();
void SetUpCostChart();
void ShowStepChart(int step);
int GetGraphItem(GraphItem* item, int set, int index);
void DrawChartLegend(win32::HWND window, win32::HDC dc);
win32::LRESULT LnGrphSubProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                             win32::LPARAM lParam);

// --- the transcript ---
std::string ModeName();
void WriteShownProblem();
void WriteJudged(const std::string& question, const std::string& typed,
                 platform::transcript::Verdict verdict, const std::string& message);

// The lesson's title, used as the caption of its boxes.
inline constexpr const char* kTitle = "Inventory Word Problems";

}  // namespace inventory
