// The word problems of the p-chart tutor.

#include <array>
#include <string>

#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/language.h"

namespace controlchart::pchart {

// The list is built once, on the first call, and shared afterwards. The blank entry at index 0
// makes the names run from 1 to 15, so a caller adds 1 to a zero-based draw.
const std::vector<std::string>& FirmNames() {
  static const std::vector<std::string> names = {
      "",  // names are 1-based
      "Harwell",  "Ostrander",   "Pemberton",       "Lindqvist",       "Marguerite",     "Tobias",
      "Calloway", "Renwick",     "Delia Fairbanks", "Ashcombe & Voss", "The J.R. Group", "KTM",
      "Ferrolux", "Cedar Falls", "Port Ellery",
  };
  return names;
}

// Each draw advances the shared random source, so reordering, adding or dropping one gives a seed
// a different scenario.
Scenario MakeScenario(RandomSource& random, LimitKind kind, bool twoSigma) {
  // Each suffix brings its own leading space or apostrophe, because it is appended straight to the
  // firm name.
  static constexpr std::array<const char*, 4> suffixes = {" Inc.,", " Manufacturing",
                                                          "'s assembly unit", " Fabricating"};
  static constexpr std::array<const char*, 9> items = {
      "bolts",    "industrial belts", "copper wires", "galvanized pipes", "steel handles",
      "castings", "metal shafts",     "washers",      "steel bars"};
  // The quality control manager fills two of the four places, so two of the four indexes lead to
  // that title.
  static constexpr std::array<const char*, 4> managers = {
      "production manager", "operations manager", "quality control manager",
      "quality control manager"};
  Scenario s;
  s.firm = FirmNames()[static_cast<std::size_t>(RandomIndex(random, 15) + 1)];
  s.firm += suffixes[static_cast<std::size_t>(RandomIndex(random, 4))];
  s.item = items[static_cast<std::size_t>(RandomIndex(random, 9))];
  s.limitKind = kind;
  switch (kind) {
    case LimitKind::AlphaRisk:
    case LimitKind::Sigma: {
      // The sigma wording is settled by twoSigma and is not handed the random source; only the
      // alpha-risk wording draws from it.
      const LimitsWording w =
          kind == LimitKind::Sigma ? SigmaLimitsWording(twoSigma) : DrawAlphaRiskWording(random);
      s.limitsPhrase = w.phrase;
      s.confidencePercent = w.confidencePercent;
      break;
    }
    case LimitKind::Percentage: {
      // The draw gives 90 to 98 percent: an index of 5 yields the phrase "95%" and a
      // confidencePercent of 95.
      const int percent = 90 + RandomIndex(random, 9);
      s.limitsPhrase = std::to_string(percent) + "%";
      s.confidencePercent = static_cast<Single>(percent);
      break;
    }
  }
  s.manager = managers[static_cast<std::size_t>(RandomIndex(random, 4))];
  return s;
}

std::string ScenarioText(const Scenario& s, int sampleSize, int sampleCount) {
  std::string text = s.firm;
  // A percentage phrase is a bare figure such as "95%" and needs a sentence of its own. The other
  // phrases, such as "with 2-sigma control limits", follow "p-chart" directly and must read well
  // there.
  if (s.limitKind == LimitKind::Percentage) {
    text += " has decided to use a p-chart to monitor the proportion of defective " + s.item +
            " produced by their production process.  The control limits on these charts will be "
            "designed to include " +
            s.limitsPhrase + " of the sample proportions when the process is in control.  The ";
  } else {
    text += " has decided to use a p-chart " + s.limitsPhrase +
            " to monitor the proportion of defective " + s.item +
            " produced by their production process.  The ";
  }
  text += s.manager + " randomly samples " + std::to_string(sampleSize) + " " + s.item + " at " +
          std::to_string(sampleCount) +
          " successively selected time periods and counts the number of defective " + s.item +
          " in the sample.  The results of the sampling are displayed below:";
  return text;
}

}  // namespace controlchart::pchart
