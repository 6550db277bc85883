#pragma once
// Explain Error: why the last answer of a step is wrong, written for the
// tutor window. The explanation is decided here from plain facts (the step,
// the item asked, the code the failed check left, the student's answer and
// the problem's figures) and printed through an ExplainSink, which the tutor
// window implements on its surface and a test implements as a record.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/types.h"

namespace threepoint::explain {

// One activity of the problem: its letter (upper case), estimates, expected time and variance.
struct ActivityFacts {
  std::string letter;
  int optimistic = 0, mostLikely = 0, pessimistic = 0;
  float time = 0;
  float variance = 0;
};

// One row of the precedence comparison: the problem's "Precedes" text and
// the student's successors of the same letter in the drawing ("" when the
// drawing has no such activity).
struct PrecedenceFacts {
  std::string letter;
  std::string problemPrecedes;
  std::string studentPrecedes;
};

// The path asked about in steps 6 and 7.
struct PathFacts {
  std::string letters;  // in path order, the dummy as "z"
  float time = 0, variance = 0, deviation = 0, z = 0, probability = 0;
};

struct ExplainFacts {
  int step = 0;  // 1..7
  int part = 0;  // StepPart
  int item = 0;  // StepItem
  int errorCode = 0;
  int errorCount = 0;
  std::string errorDetail;
  double submittedValue = 0;                 // step 2 (rounded to three decimals by the check)
  std::string matchedPath;                   // step 3, code 43
  std::string selectedActivities;            // step 5, code 27 (a dummy as "z")
  std::array<std::string, 10> enteredPaths;  // the paths already accepted in step 3
  std::string firstCompletePath;             // step 5, code 23
  std::string answerText;                    // the answer box as typed (steps 6, 7)
  std::string itemLabel;  // the work window's item label (the path's letters joined by "-")
  bool certification = false;
  int nodeCount = 0;
  std::vector<ActivityFacts> activities;    // the problem's, in table order
  std::vector<PrecedenceFacts> precedence;  // one row a problem activity, from "A"
  std::vector<std::string> drawnNames;      // the names of the student's drawn activities
  std::string pathLetters;                  // step 4: the letters of path `item`, in order
  PathFacts path;                           // steps 6, 7: the record of path `item`
  int specifiedTime = 0;
  // The z read back from the z table for a probability (steps 6, 7).
  float (*zForProbability)(float p) = nullptr;
};

// The pictures an explanation asks for in the tutor window's drawing area.
enum class Picture {
  SampleNetwork,    // the sample network with its start and end marks (step 3, code 41)
  Selection,        // the problem's network with the student's selection
  SelectionStrays,  // the same, selected nodes that no selected activity touches marked
  StudentNetwork,   // the student's drawing, node fill light magenta (step 1, code 13)
  StartEndMarks,    // the network with the selection and the start and end marks (step 5, 25)
};

// Palette colours and the two pure ones the explanations use.
inline constexpr forms::Color kBlack = 0x000000u;
inline constexpr forms::Color kDarkRed = 0x000080u;       // palette colour 4
inline constexpr forms::Color kLightBlue = 0xFF0000u;     // palette colour 9
inline constexpr forms::Color kLightRed = 0x0000FFu;      // palette colour 12
inline constexpr forms::Color kLightMagenta = 0xFF00FFu;  // palette colour 13
inline constexpr forms::Color kWhite = 0xFFFFFFu;         // palette colour 15
inline constexpr forms::Color kRed = forms::RGB(255, 0, 0);
inline constexpr forms::Color kBlue = forms::RGB(0, 0, 255);

// Where the explanation prints. Positions are the tutor window's pixels.
class ExplainSink {
 public:
  virtual ~ExplainSink() = default;
  virtual void ClearText() = 0;
  // Prints at tab column `column` (0: where the print position stands),
  // without ending the line.
  virtual void Part(int column, const std::string& text, forms::Color colour) = 0;
  // The same at an x position.
  virtual void PartAtX(double x, const std::string& text, forms::Color colour) = 0;
  // A piece in another font ("Wingdings", "Symbol"), the font set back afterwards.
  virtual void SymbolPart(int column, const std::string& font, int code, forms::Color colour) = 0;
  // Underlined text (an access letter).
  virtual void UnderlinedPart(const std::string& text) = 0;
  virtual void EndLine() = 0;
  virtual void Bold(bool on) = 0;
  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetY(double y) = 0;
  virtual void Down(double pixels) = 0;
  virtual double TextWidth(const std::string& text) const = 0;
  // The drawing area: hidden first by every explanation.
  virtual void HideDrawArea() = 0;
  // Shows a picture in the drawing area placed at (left, top) design pixels
  // (scaled by the sink); `letters` are the activities to mark dark red (StudentNetwork).
  virtual void ShowPicture(Picture picture, int left, int top, const std::string& letters) = 0;
  // A shaded curve (colours left, middle, right; bounds z1, z2; labels) with
  // its base line's left end at (x, the current height).
  virtual void Curve(double x, forms::Color left, forms::Color middle, forms::Color right, float z1,
                     float z2, const std::string& leftLabel, const std::string& middleLabel,
                     const std::string& rightLabel) = 0;
  virtual float XFactor() const { return 1; }
  virtual float YFactor() const { return 1; }

  // Shorthands: a whole line at a column, a blank line.
  void Line(int column, const std::string& text, forms::Color colour = kBlack) {
    Part(column, text, colour);
    EndLine();
  }
  void Blank(int count = 1) {
    for (int i = 0; i < count; ++i) EndLine();
  }
};

// Writes the explanation of the current step's wrong answer.
void ExplainError(const ExplainFacts& facts, ExplainSink& sink);

// The steps one by one (steps 6 and 7 in explain_probability.cpp).
void ExplainDrawingError(const ExplainFacts& facts, ExplainSink& sink);
void PrintPrecedenceComparison(const ExplainFacts& facts, ExplainSink& sink);
void ExplainActivityTimeError(const ExplainFacts& facts, ExplainSink& sink);
void ExplainPathError(const ExplainFacts& facts, ExplainSink& sink);
void ExplainPathTimeError(const ExplainFacts& facts, ExplainSink& sink);
void ExplainCriticalPathError(const ExplainFacts& facts, ExplainSink& sink);
void ExplainPathProbabilityError(const ExplainFacts& facts, ExplainSink& sink);
void ExplainCompletionError(const ExplainFacts& facts, ExplainSink& sink);

// A path's letters as the explanations list them: each but the last followed
// by " - ", every "z" (the dummy) left out; the last printed without that test.
std::string LetterList(const std::string& letters);

}  // namespace threepoint::explain
