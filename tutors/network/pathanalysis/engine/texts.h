#pragma once
// The fixed texts of pathanalysis and the small rules that build its
// messages: the title, the session numbers read from the command line, the
// step questions, the reminders for empty entries, the tip and question of
// the several-times offer, and the captions of the wrong-answer box.

#include <string>
#include <string_view>

namespace pathanalysis {

inline constexpr const char* kTitle = "VAD IV:  Ezedived";
inline constexpr int kProductCode = 29;
inline constexpr int kModuleCode = 114;
inline constexpr int kPracticeQuestions = 3;

struct SessionNumbers {
  bool shortMode = false;
  int strikesAllowed = 6;
  int questionsPerSession = 2;
};
// The short test mode token gives 2 strikes and 1 question; else 6 and 2.
SessionNumbers sessionNumbersFor(std::string_view commandLine);

// The question of a step-3 part for an activity (its stored name).
std::string timesQuestion(int phase, const std::string& activityName);
// The part's lead text on the main window's question label ("Find ES and EF ...").
std::string timesLead(int phase, float xFactor);
// The captions of the two entry boxes ("ES", "EF"; "LS", "LF"; "SLACK", "").
std::string timesCaption(int phase, int box);

inline constexpr const char* kChooseQuestion = "Choose the activities on the critical path.";
inline constexpr const char* kLengthQuestion = "Determine the expected length of the project.";

// The reminder for an empty entry of a step (visible step 2..5).
std::string emptyEntryReminder(int visibleStep);

// The several-times message of the offer to display the answer.
struct HintFlags {
  bool lengthHint = false;
  bool timesHint1 = false;
  bool timesHint2 = false;
};
std::string severalTimesMessage(int currentStep, int phase, bool lastActivity,
                                const HintFlags& hints);

// The captions of the wrong-answer box's two buttons.
struct WrongBoxCaptions {
  std::string tryAgain;
  std::string viewAnswer;
};
WrongBoxCaptions wrongBoxCaptions(bool certification, int currentStep, int phase,
                                  const HintFlags& hints);

}  // namespace pathanalysis
