// The word problems of the c-chart tutor.

#include <array>
#include <string>
#include <vector>

#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::cchart {
namespace {

// One industry: the firm's suffix, the items a draw picks from, the activity
// of the process and how the defects are counted.
struct Industry {
  // The literals behind these pointers live for the whole program, so entries can be read at any
  // time; ChooseScenario turns them into strings.
  const char* suffix;
  std::vector<const char*> items;
  const char* activity;
  const char* preposition;
};

// The table is built on the first call and shared afterwards. A repeated item is drawn more often:
// among the nine Manufacturers entries, "jeep" and "file cabinet" each stand twice, so each has
// two chances in nine.
const std::array<Industry, 5>& Industries() {
  static const std::array<Industry, 5> industries = {{
      {"Motors", {"car", "minivan", "jeep"}, "production", "in"},
      {"Paints", {"car", "minivan", "jeep", "file cabinet"}, "painting", "on"},
      {"Crafts", {"chair", "table", "book case", "dash board"}, "manufacturing", "in"},
      {"Manufacturers",
       {"car", "minivan", "jeep", "fax machine", "phone", "file cabinet", "file cabinet", "jeep",
        "10 ft of copper wire"},
       "manufacturing",
       "in"},
      {"textiles", {"shirt", "jean", "skirt"}, "manufacturing", "on"},
  }};
  return industries;
}

}  // namespace

// Index 0 is only a filler, so callers must add 1 to a zero-based draw; "Quillon" fills two of the
// ten places.
const std::vector<std::string>& FirmNames() {
  static const std::vector<std::string> names = {
      "",  // draws are 1-based
      "Brackwater", "Quillon",  "Quillon", "Fenmore",  "Halvard",
      "Iverly",     "Oakhurst", "Sandell", "Wexcombe", "Tarrow",
  };
  return names;
}

// The length items match by exact text, so a new one worded as a length must be added here too, or
// it gains an "s" at its end.
std::string PluralOf(const std::string& item) {
  if (item == "10 ft of copper wire" || item == "100 ft of cable" ||
      item == "mile of fibre optic cable")
    return item;
  return item + "s";
}

Scenario ChooseScenario(RandomSource& random, LimitKind kind, bool twoSigma) {
  static constexpr std::array<const char*, 4> managers = {
      "production manager", "operations manager", "quality control manager",
      "quality control manager"};
  Scenario s;
  // The offset of 1 skips the empty entry and gives 1 to 10.
  const std::string firm = FirmNames()[static_cast<std::size_t>(1 + RandomIndex(random, 10))];
  const Industry& industry = Industries()[static_cast<std::size_t>(RandomIndex(random, 5))];
  // The item can only be drawn once the industry is known, because the list's length sets the
  // range of the draw.
  s.item = industry.items[static_cast<std::size_t>(
      RandomIndex(random, static_cast<int>(industry.items.size())))];
  s.firm = firm + " " + industry.suffix;
  s.activity = industry.activity;
  s.preposition = industry.preposition;
  s.limitKind = kind;
  LimitsWording limits;
  if (kind == LimitKind::Percentage) {
    // Nine values starting at 90 give whole percentages from 90 to 98. The number is kept in
    // confidencePercent as well, so phrase and figure agree.
    const int percent = 90 + RandomIndex(random, 9);
    limits.phrase = " " + std::to_string(percent) + "% of the " + PluralOf(s.item) +
                    " have defect counts within the control limits when the process is "
                    "\"in control\"";
    limits.confidencePercent = static_cast<Single>(percent);
  } else {
    // The alpha-risk wording takes the generator while the sigma wording does not, so drawing the
    // manager earlier would change what a given random sequence produces.
    limits = kind == LimitKind::Sigma ? SigmaLimitsWording(twoSigma) : DrawAlphaRiskWording(random);
  }
  s.limitsPhrase = limits.phrase;
  s.confidencePercent = limits.confidencePercent;
  // Two of the four entries are equal, so "quality control manager" comes up half the time.
  s.manager = managers[static_cast<std::size_t>(RandomIndex(random, 4))];
  return s;
}

std::string ScenarioText(const Scenario& s, int sampleCount) {
  // The percentage phrase is a clause of its own and needs "in which" before it; the phrases of
  // the other kinds complete "should be constructed".
  return s.firm + " has decided to use a c-chart to monitor the number of defects per " + s.item +
         " produced by their " + s.activity +
         (s.limitKind == LimitKind::Percentage ? " process.  Construct a c-chart in which "
                                               : " process.  The c-chart should be constructed ") +
         s.limitsPhrase + ".  The " + s.manager + " randomly samples one " + s.item + " at " +
         std::to_string(sampleCount) +
         " successively selected time periods and counts the number of defects " + s.preposition +
         " the " + s.item + ".  The results of the sampling are displayed below:";
}

}  // namespace controlchart::cchart
