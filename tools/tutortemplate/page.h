#pragma once
// The template tutor's page: the hint of a step, as text runs that the
// answer window prints (and a test reads without windows).

#include "shell/pages/text_run.h"
#include "tools/tutortemplate/question.h"

namespace tutortemplate {

shell::TextRuns HintPage(const Question& q, int step);

}  // namespace tutortemplate
