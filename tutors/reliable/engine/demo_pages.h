#pragma once
// What the demonstration window says at each of its ten steps: the three
// kinds of problems on worked examples, the windows of a level-C problem,
// the drawing help, starting a practice session and changing its level, the
// answer buttons, the wrong-answer box in practice and in certification, and
// the rules of the two kinds of session. Positions across are twips of the
// window (times XFactor when printed), moves down twips (times YFactor
// unless the step says otherwise); a margin is a number of widths of "x".

#include "tutors/reliable/engine/tutor_page.h"

namespace reliable {

inline constexpr int kDemoSteps = 10;

// The body size of the demonstration's text (points).
double DemoBodyPoints(float fontFactor);

// The text of step `step` (1 to 10); the session's numbers fill step 10.
TutorPage DemoNarration(int step, float fontFactor, int questionsPerSession, int strikesAllowed);

}  // namespace reliable
