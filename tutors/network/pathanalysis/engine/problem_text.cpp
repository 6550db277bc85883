/*
 * Builds the story text and the tables of a problem as plain strings, with no drawing and no state
 * of its own. Each table function walks the network's activities in stored order and returns a
 * header row followed by text cells. Times are read from the network itself, so the schedule must
 * already be worked out before the answer tables are asked for. The answer records only decide
 * which of those times are filled in and which cells stay blank.
 */
#include "tutors/network/pathanalysis/engine/problem_text.h"

#include <array>
#include <cctype>

namespace pathanalysis {

namespace {

struct Scenario {
  // The ending completes the sentence begun in problemText, so it starts in lower case and carries
  // its own full stop.
  const char* introduction;  // ends as the story's first sentences end
  const char* ending;
};

// Made-up firms; the projects and endings are the tutor's fixed ones.
constexpr std::array<Scenario, kScenarioCount> kScenarios{{
    {"Greenfall Irrigation is building a prototype of its new lawn-watering system. ",
     "in the development of this new model."},
    {"Corvane Systems plans to launch a computer built on a new processor. ",
     "in the production of this computer."},
    {"Threadwell Machines is adding an embroidery feature to its sewing machines for the next "
     "season.",
     "in the manufacture of these sewing machines."},
    {"Halvard Home Electronics uses the critical path method to finish its latest project.  ", "."},
    {"Brightline Wiring and Security must make a new shopping complex ready in the earliest "
     "possible time.",
     "in making the complex ready for inauguration."},
    {"Quillon Motors is building a prototype of a computer-controlled steering wheel. ",
     "in the manufacture of this prototype."},
    {"Burger Dash, a drive-through hamburger chain, is marketing a new burger for the next "
     "season.",
     "in the marketing campaign."},
    {"Stanmore Construction has won the contract for a 1.8 mile stretch of interstate highway.",
     "in the construction of the roadway."},
    {"Ostrel Software is developing a prototype that watches busy streets for traffic "
     "irregularities.",
     "in the development of this prototype."},
    {"Lumen Records is distributing a new digital CD technology with a heavy campaign.",
     "in the distribution campaign."},
}};

std::string cell(int value) { return std::to_string(value); }

}  // namespace

std::string problemText(int scenario) {
  // The modulo keeps the index inside the table, so 12 would read entry 2. The tests on 0, 1 and 3
  // below use the number as passed, so only 0 to 9 give text and joints that belong together.
  const Scenario& s = kScenarios[static_cast<std::size_t>(scenario) % kScenarioCount];
  std::string text = s.introduction;
  // Introductions 0 and 1 already end in a space and get no more; the others get two spaces here.
  text += scenario == 0 || scenario == 1 ? "Listed " : "  Listed ";
  text += "below are the project activities, completion times, and precedence relationships";
  // The ending of scenario 3 is a bare full stop, so without this test its sentence would read
  // "relationships involved .".
  if (scenario != 3) text += " involved ";
  text += s.ending;
  text +=
      "  Find ES, EF, LS, LF, Slack for each activity, the critical path and the expected "
      "project duration.";
  return text;
}

// Scenarios 0 to 3 and 9, and numbers outside the table, take the default heights.
ScenarioLayout scenarioLayout(int scenario) {
  switch (scenario) {
    case 4:
      return {2440, 1800};
    case 5:
      return {1650, 2350};
    case 6:
    case 7:
      return {1700, 2300};
    case 8:
      return {2240 - 500, 2400};
    default:
      return {1900, 2100};
  }
}

// `row` counts only the activities that are not dummies, so the letters run on without a gap: with
// a dummy stored third of four, the rows are still a, b and c. The letter is then looked up to
// find the activity it stands for, and a letter that is not found leaves the time cell empty.
Rows precedenceGrid(const network::Network& net) {
  Rows rows{{"Activity", "Precedes", "Exp. Time"}};
  int row = 0;
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[i];
    if (network::IsDummyName(a.name)) continue;
    const std::string letter(1, static_cast<char>('a' + row++));
    // The row's letter is looked up among the activities (they are lettered in table order).
    const int index = net.activityIndex(letter);
    rows.push_back(
        {letter, network::ProblemPrecedesText(net, index),
         index < 0 ? std::string()
                   : cell(network::DurationOf(net.activities[static_cast<std::size_t>(index)]))});
  }
  return rows;
}

std::string dummySuccessorsText(const network::Network& net) {
  return network::DummySuccessorText(net, " ,");
}

// Row i + 1 is activity i, because the dummy keeps its place here.
Rows problemTable(const network::Network& net) {
  Rows rows{{"Activity", "Precedes", "Exp. Time"}};
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[i];
    const bool dummy = network::IsDummyName(a.name);
    rows.push_back({a.name, dummy ? dummySuccessorsText(net) : network::ProblemPrecedesText(net, i),
                    cell(network::DurationOf(a))});
  }
  return rows;
}

// The cells show the network's own times, not what the student typed; a record only uncovers them,
// and ES and EF appear together, as do LS and LF.
Rows answerTable(const network::Network& net, const std::vector<AnswerRecord>& answered) {
  Rows rows{{"Act", "Tm", "ES", "EF", "LS", "LF", "Slk"}};
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[i];
    // `answered` may be shorter than the activity list; an activity without a record counts as
    // unanswered and its cells stay blank.
    const AnswerRecord r = i < static_cast<int>(answered.size()) ? answered[i] : AnswerRecord{};
    rows.push_back({network::IsDummyName(a.name) ? "dmy" : a.name, cell(network::DurationOf(a)),
                    r.times ? cell(a.earliestStart) : "", r.times ? cell(a.earliestFinish) : "",
                    r.late ? cell(a.latestStart) : "", r.late ? cell(a.latestFinish) : "",
                    r.slack ? cell(network::SlackOf(a)) : ""});
  }
  return rows;
}

// Unlike the answer table this one has no durations, puts names in lower case and does not rename
// the dummy. Slack is taken as LF less EF, so finishes of 10 and 7 show 3.
Rows previousAnswersTable(const network::Network& net, const std::vector<AnswerRecord>& answered) {
  Rows rows{{"Activity", "ES", "EF", "LS", "LF", "Slack"}};
  for (int i = 0; i < net.activityCount; ++i) {
    const network::NetActivity& a = net.activities[i];
    const AnswerRecord r = i < static_cast<int>(answered.size()) ? answered[i] : AnswerRecord{};
    rows.push_back({network::ToLower(a.name), r.times ? cell(a.earliestStart) : "",
                    r.times ? cell(a.earliestFinish) : "", r.late ? cell(a.latestStart) : "",
                    r.late ? cell(a.latestFinish) : "",
                    r.slack ? cell(a.latestFinish - a.earliestFinish) : ""});
  }
  return rows;
}

}  // namespace pathanalysis
