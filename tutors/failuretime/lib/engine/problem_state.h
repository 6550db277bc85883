#pragma once
// What the session and the Answer window read of a failure-time tutor's
// current problem and part, whatever the tutor's own generator keeps beside
// it: the counters, the texts shown, the kind of answer asked and the
// correct value the question builder computed.

#include <string>
#include <vector>

namespace failuretime {

// What a part asks for; it chooses the comparison pattern, the text of the
// shown answer and the scale-mistake check.
enum class AnswerKind {
  Probability,  // "0.0000"; a percentage typed instead is a scale mistake
  Percentage,   // "0.00" and "%"; a probability typed instead is a scale mistake
  Time,         // "0.00" and the time unit: a life or a period
};

struct ProblemState {
  // The session engine's question (1 .. QuestionsPerSession; 0 when a
  // session starts) and part (1 .. 3) the problem was drawn for.
  int QuestionNumber = 0;
  int PartNumber = 0;
  int QuestionType = 0;  // the tutor's question type of the part
  std::string ProblemText;
  std::string QuestionText;
  std::string AnswerCaption;  // the Answer window's caption: what is asked
  std::string TimeUnit;
  AnswerKind Kind = AnswerKind::Probability;
  float CorrectAnswer = 0;
  // Further values that count as right (a tutor whose inverse questions
  // accept the answers of several table readings); compared as CorrectAnswer.
  std::vector<float> AlsoAccepted;
  // A tutor whose correct values are first written with up to seven
  // significant digits, as the language writes a single, before they are
  // formatted with the pattern; its scale tests then run only on an answer
  // found wrong, both at four decimals.
  bool RoundThroughText = false;
  // When set, the correct answer is shown in this pattern without a trailing
  // point, "%" after a percentage and no unit after a time ("0.####").
  std::string ShownPattern;
};

}  // namespace failuretime
