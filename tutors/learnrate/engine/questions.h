#pragma once
// The eight learning-curve question types of a practice or certification
// session: the choice of the next type (no type twice in eight questions,
// never the type just asked at questions 9 and 10), the random numbers of
// each word problem, its text as the data form prints it, the question
// sentence, the correct answer from the LcTable and the check of a submitted
// number. No windows here.

#include <array>
#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "shell/pages/text_run.h"
#include "tutors/learnrate/engine/lc_table.h"

namespace learnrate {

// Every value a question is made of, and its answers.
struct LearningQuestion {
  int type = 0;  // 1..8
  int learningPercent = 0;
  float firstUnitTime = 0;           // t1 (computed in types 3, 6, 8)
  std::array<float, 5> unitTimes{};  // type 5: t2..t6
  int givenTime = 0;                 // types 3, 6, 8
  int givenUnits = 0;                // types 3, 6, 8
  int fromUnit = 0;                  // type 4
  int askedUnits = 0;                // types 1, 2, 4, 6, 7
  float correctAnswer = 0;
  float alternativeAnswer = 0;  // types 4 and 6
  // The word problem as the data form prints it: runs black and blue, with
  // their gaps and the position's moves down in millimetres, the raised
  // comma, empty lines.
  shell::TextRuns dataText;
  std::string question;  // the sentence above the answer box
};

// How often each type was asked since the history was last cleared; entries
// 0, 9 and 10 are never types.
class QuestionHistory {
 public:
  QuestionHistory() { Reset(); }
  void Reset();
  // The next type for question `questionNumber` (1..10) after `previous`.
  int Pick(forms::RandomSource& random, int questionNumber, int previous);
  int uses(int type) const { return uses_[static_cast<std::size_t>(type)]; }

 private:
  std::array<int, 11> uses_{};
};

// Draws a question of the type with its numbers, texts and answers.
LearningQuestion MakeQuestion(int type, forms::RandomSource& random, float fontFactor = 1.0f,
                              float xFactor = 1.0f, const LcTable& table = TheLcTable());

// Fills the correct answer (and the alternative, and t1 where it is computed).
void ComputeCorrectAnswer(LearningQuestion& q, const LcTable& table = TheLcTable());

// Whether the typed answer is accepted.
bool CheckLearningAnswer(const LearningQuestion& q, const std::string& typed);

// More than one "." or "." alone.
bool IsImproperFormat(const std::string& typed);

// The correct answer as the "Correct Answer:" box shows it ("#0.0"; the
// percent of type 5 without ".0"), with its trailing blank.
std::string CorrectAnswerText(const LearningQuestion& q);

// The plain text of the data form: its lines joined by "\n".
std::string PlainDataText(const LearningQuestion& q);

// "3rd unit", "11th unit", "22nd unit" ...
std::string OrdinalUnitText(int n);
// "a " for 75 and 90, "an " for 80 and 85.
std::string PercentArticle(int percent);

// Values of the draws: x rounded half to even, and x rounded as a format shows it.
int Even(double x);

}  // namespace learnrate
