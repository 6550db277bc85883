#pragma once
// The fixed texts and numbers of netdiagram: its title and codes, the session
// numbers the command line gives, the questions of the three steps, the
// captions of the Work Area's main button, and the stories of the problems.

#include <string>
#include <string_view>

#include "shell/session/session_skeleton.h"

namespace netdiagram {

inline constexpr const char* kTitle = "DOR I:  Ruzizazudo Vuruzov";
inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 205;
inline constexpr int kPracticeQuestions = 5;
inline constexpr int kStepsPerQuestion = 3;

struct SessionNumbers {
  bool shortMode = false;
  int strikesAllowed = 3;
  int questionsPerSession = 5;
};
// The short test mode token gives no strikes and one question; else 3 and 5.
SessionNumbers sessionNumbersFor(std::string_view commandLine);
// Correct answers that pass a certification: three steps a question less the
// strikes allowed (12, or 3 in the short test mode).
int answersToCertify(const SessionNumbers& numbers);

// The question of step 1, 2 or 3 as the main window's question label shows it.
std::string stepQuestion(int step);

// The captions of the Work Area's main button.
inline constexpr const char* kSubmitCaption = shell::kSubmitAnswerCaption;
using shell::kCertificateCaption;
using shell::kNextProblemCaption;
using shell::kNextStepCaption;

inline constexpr const char* kCorrectAnswer = "         Correct Answer!";
inline constexpr const char* kWrongCaption = "Your answer is incorrect.";
inline constexpr const char* kTooManyErrors = shell::kTooManyErrorsText;

// The problems' stories: the fixed opening and one of 13 endings.
inline constexpr int kStoryCount = 13;
std::string problemStory(int story);

// Whether the "Input " dialog's name box takes a typed character: every one
// but the codes 91 to 96 ("[", "\", "]", "^", "_" and the grave accent).
inline bool InputKeyTaken(int keyAscii) { return keyAscii < 91 || keyAscii > 96; }

}  // namespace netdiagram
