#pragma once
// The template tutor's demonstration: a worked example whose pages (0 the
// problem, 1 to 3 its steps) the demonstration screen prints.

#include "shell/pages/text_run.h"
#include "tools/tutortemplate/question.h"

namespace tutortemplate {

inline constexpr int kDemoLastPage = kSteps;

// The example the demonstration works.
Question DemoQuestion();
shell::TextRuns DemoPage(int page);

}  // namespace tutortemplate
