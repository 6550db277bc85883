#pragma once
// The problem's story and the tables of the Problem Description window: the
// ten scenarios, the precedence table (activity, the activities it precedes,
// its time), the seven-column answer table of steps 3 to 5, and the
// previous-answers table.

#include <string>
#include <vector>

#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/lib/schedule.h"

namespace pathanalysis {

inline constexpr int kScenarioCount = 10;

// The whole problem text of a scenario (0..9).
std::string problemText(int scenario);

// Heights (twips) of the text label and the hidden grid for a scenario.
struct ScenarioLayout {
  double labelHeight;
  double gridHeight;
};
ScenarioLayout scenarioLayout(int scenario);

using Rows = std::vector<std::vector<std::string>>;

// The hidden precedence grid: header, then one row per activity but the
// dummy, lettered "a", "b", ... (the r-th letter of the alphabet in row r).
Rows precedenceGrid(const network::Network& net);
// The visible table of steps 1 and 2: header, then one row per activity, the
// dummy included, names as stored.
Rows problemTable(const network::Network& net);
// The dummy's "Precedes" cell: each activity leaving the dummy's head, as
// stored, joined by " ,".
std::string dummySuccessorsText(const network::Network& net);
// The answer table of steps 3 to 5 ("Act", "Tm", "ES", "EF", "LS", "LF",
// "Slk"): names ("dmy" for the dummy), durations and the answers written so far.
struct AnswerRecord {
  bool times = false, late = false, slack = false;
};
Rows answerTable(const network::Network& net, const std::vector<AnswerRecord>& answered);

// The previous-answers table (header "Activity", "ES", "EF", "LS", "LF", "Slack").
Rows previousAnswersTable(const network::Network& net, const std::vector<AnswerRecord>& answered);

}  // namespace pathanalysis
