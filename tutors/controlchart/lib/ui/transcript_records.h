#pragma once
// What a chart tutor writes to the transcript: the problem as the Problem
// Description window shows it, each next sample of step 4 as the answer
// window shows it, and the question and option an answer is judged on (see
// docs/testing.md, "What a tutor shows and judges").

#include <string>

#include "tutors/controlchart/lib/engine/scenario_layout.h"

namespace controlchart::ui {

class ChartTutor;

// The laid-out scenario as the student reads it: lines joined by "\n", one
// blank between words, the chart's symbol word as plain letters, the Greek
// alpha of "^arisk" "alpha-risk".
std::string ShownLines(const ScenarioLayout& layout);

void RecordProblemShown(ChartTutor& app);
void RecordSampleShown(ChartTutor& app);
// The step's question and step 4's option caption as the answer window shows
// them (the session driver writes the `judged` records).
std::string QuestionShown(ChartTutor& app, int step);
std::string OptionShown(ChartTutor& app, int option);

}  // namespace controlchart::ui
