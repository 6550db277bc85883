// The word problems of the mean chart using s: a firm, a filling or machining
// process with its target setting, how the limits are stated, and who samples.

#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {
namespace {

// Results run from 0 to count - 1, so they index an array directly. Each call takes from the
// random source, so adding, dropping or moving one changes what the later draws of a repeated
// sequence produce.
int Draw(RandomSource& random, int count) { return RandomIndex(random, count); }

// The dimension of a machined part: diameter, thickness or width in
// centimetres, or length in inches.
struct Dimension {
  const char* name;
  bool inches;
};
// The order matters: MakeScenario picks entry 1, the thickness, by its index for industrial belts.
constexpr Dimension kDimensions[4] = {
    {"diameter", false}, {"thickness", false}, {"width", false}, {"length", true}};

// For the first entry this gives "the diameter of the sample (in centimeters)".
std::string DimensionMeasurement(const Dimension& d) {
  return std::string("the ") + d.name + " of the sample (in" +
         (d.inches ? " inches" : " centimeters") + ")";
}

}  // namespace

// The empty entry 0 lets a firm number from 1 to 35 serve as the index. The position also carries
// meaning: MakeScenario treats every number above 27 as a maker of machined parts, so a name
// inserted earlier would shift that border.
const std::vector<std::string>& FirmNames() {
  static const std::vector<std::string> names = {"",  // names are numbered from 1
                                                 "Harwell",
                                                 "Brandt",
                                                 "Okafor",
                                                 "Lindqvist",
                                                 "Morrow",
                                                 "Castellano",
                                                 "Pemberton",
                                                 "Iversen",
                                                 "Takeda",
                                                 "Alcott",
                                                 "Fairbanks",
                                                 "Novak",
                                                 "Delacroix",
                                                 "Whitmore",
                                                 "Ashby",
                                                 "Kowalski",
                                                 "Renner",
                                                 "Galloway",
                                                 "Sutherland",
                                                 "Marchetti",
                                                 "Holloway",
                                                 "Quinlan",
                                                 "Beaumont",
                                                 "Thornton",
                                                 "Vasquez",
                                                 "Ellery",
                                                 "Pemberton",
                                                 "Harwell & Brandt",
                                                 "Morrow & Novak",
                                                 "Ashby & Renner",
                                                 "Takeda & Alcott",
                                                 "Galloway & Quinlan",
                                                 "Thornton & Ellery",
                                                 "Beaumont & Iversen",
                                                 "Northgate Precision"};
  return names;
}

std::string NumberWord(int n) {
  static const char* const words[] = {"zero", "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight"};
  // A number outside the word list comes back as digits, so 9 gives "9". Sample sizes run from 3
  // to 6 and are therefore written as words.
  return n >= 0 && n <= 8 ? words[n] : std::to_string(n);
}

// Builds the scenario in three parts that share one random source: firm and process, then the
// clause for the requested kind of limits, then the inspector. How many draws are used depends on
// the branches taken.
Scenario MakeScenario(RandomSource& random, LimitKind kind) {
  Scenario s;
  const int firm = 1 + Draw(random, 35);
  int family = Draw(random, 2);
  // The family is drawn even when the firm overrules it, so the number of draws up to here is the
  // same for each firm. Paired names and the two-word name thus never get a suffix such as "
  // Paints ".
  if (firm > 27) family = 1;
  std::string suffix;
  if (family == 0) {
    // Filled containers.
    const int container = Draw(random, 4);
    // Gives a whole target of 12 to 15 ounces; the same number goes into the machine's name.
    const int ounces = 12 + Draw(random, 4);
    s.targetValue = static_cast<Single>(ounces);
    s.machine = std::to_string(ounces) + " oz filling machine";
    std::string product;
    switch (container) {
      case 0:
        // Each suffix ends in a space because ScenarioText puts "has decided" directly after the
        // firm.
        suffix = " Distillers ";
        product = "water";
        s.itemsSampled = "bottles of water";
        s.measurement = "the amount of " + product + " (in ounces) in each bottle";
        break;
      case 1: {
        static const char* const chemicals[] = {"benzene", "sulphuric acid", "nitric acid",
                                                "sodium chloride solution", "iodine"};
        suffix = " Chemicals ";
        // Only this container takes an extra draw, for the chemical.
        product = chemicals[Draw(random, 5)];
        s.itemsSampled = "glass jars of " + product;
        s.measurement = "the amount of " + product + " (in ounces) in each glass jar";
        break;
      }
      case 2:
        suffix = " Soft Drinks ";
        product = "cola";
        s.itemsSampled = "cans of cola";
        s.measurement = "the amount of " + product + " (in ounces) in each can";
        break;
      default:
        suffix = " Paints ";
        product = "paint";
        s.itemsSampled = "tins of paint";
        s.measurement = "the amount of " + product + " (in ounces) in each tin";
        break;
    }
  } else {
    // Machined parts.
    static const char* const suffixes[] = {", Inc. ", " Industries ", " Manufacturing "};
    static const char* const items[] = {
        "bolts",    "industrial belts", "copper wires", "galvanised pipes", "steel handles",
        "castings", "metal shafts",     "washers",      "steel bars"};
    suffix = suffixes[Draw(random, 3)];
    s.itemsSampled = items[Draw(random, 9)];
    switch (Draw(random, 4)) {
      case 0: {
        // Belts are measured by thickness alone and skip the dimension draw. The test compares the
        // text, so it must match the spelling in the items list.
        Dimension d =
            s.itemsSampled == "industrial belts" ? kDimensions[1] : kDimensions[Draw(random, 4)];
        // The two numbers are drawn in separate statements because C++ does not fix the order in
        // which the operands of + are evaluated. With r1 = 0.5 and r2 = 0.7 the fraction is 1/2
        // and the whole part 2, a target of 2.5.
        const float r1 = random.Rnd();
        const float r2 = random.Rnd();
        // A whole part of 0 to 2 and a fraction of 1, 1/2 or 1/3.
        s.targetValue = static_cast<Single>(static_cast<int>(r2 * 3)) +
                        1.0f / static_cast<Single>(static_cast<int>(r1 * 3) + 1);
        // Only the text is rounded: a target of 2.3333 reads "2.33" here, while the samples are
        // drawn around the unrounded value.
        s.machine = Format(s.targetValue, "0.00") + (d.inches ? " inch " : " centimeter ") +
                    "cutting machine";
        s.measurement = DimensionMeasurement(d);
        break;
      }
      case 1: {
        // Even weights from 30 to 88 pounds.
        s.targetValue = static_cast<Single>(30 + 2 * Draw(random, 30));
        s.machine = Format(s.targetValue, "0.00") + " pound weighing machine";
        s.measurement = "the weight of the sample (in pounds)";
        break;
      }
      case 2: {
        Dimension d = kDimensions[Draw(random, 4)];
        const int g = Draw(random, 3);
        s.targetValue = 2.25f + 0.25f * static_cast<Single>(g);
        // The codes 188 to 190 are the quarter, half and three-quarter signs in Latin-1, so g = 1
        // gives a target of 2.5 and a 2 followed by the half sign. The text therefore holds a
        // single-byte character.
        s.machine = std::string("2") + static_cast<char>(188 + g) + " inch cutting machine";
        s.measurement = DimensionMeasurement(d);
        break;
      }
      default: {
        const float r1 = random.Rnd();
        const float r2 = random.Rnd();
        // As in the first case, but the whole part is only 0 or 1, so targets lie between 1/3 and
        // 2.
        s.targetValue = 1.0f / static_cast<Single>(static_cast<int>(r1 * 3) + 1) +
                        static_cast<Single>(static_cast<int>(r2 * 2));
        s.machine = Format(s.targetValue, "0.00") + " inch cutting machine";
        s.measurement = "the diameter of the sample (in inches)";
        break;
      }
    }
  }
  s.firm = FirmNames()[static_cast<std::size_t>(firm)] + suffix;

  s.limitKind = kind;
  switch (kind) {
    case LimitKind::AlphaRisk: {
      const int a = 1 + Draw(random, 9);
      // The percentage is drawn before the wording, so both wordings can carry any value from 1 to
      // 9. For a = 5 the clause ends in "5%" and the confidence is 95.
      s.limitClause = Draw(random, 2) == 1 ? "with an ^arisk of " : "with an alpha risk of ";
      s.limitClause += Format(a, "##") + "%";
      s.confidencePercent = static_cast<Single>(100 - a);
      break;
    }
    case LimitKind::Sigma:
      s.limitClause = "with 3-sigma control limits";
      // The z of 3 is set directly for this kind, not looked up from the percentage. The step 5
      // solution needs the percentage for its tails: (100 - 99.74) / 200 = 0.0013.
      s.confidencePercent = 99.74f;
      break;
    case LimitKind::Percentage: {
      // Whole percentages from 90 to 98.
      const int p = 90 + Draw(random, 9);
      s.confidencePercent = static_cast<Single>(p);
      s.limitClause = "which have control limits that will include " + std::to_string(p) +
                      "% of sample means if the process is in control";
      break;
    }
  }

  static const char* const inspectors[] = {"production manager", "operations manager",
                                           "quality control manager", "quality control manager"};
  // The quality control manager fills two of the four places and so comes up about half the time.
  s.inspectorTitle = inspectors[Draw(random, 4)];
  return s;
}

std::string ScenarioText(const Scenario& s, int sampleSize, int sampleCount) {
  // The parts are joined as they stand: the firm brings its own trailing space, and the other
  // parts must have none at their ends.
  return s.firm + "has decided to use an x-chart " + s.limitClause + " to determine if their " +
         s.machine + " is properly adjusted.  The " + s.inspectorTitle + " randomly samples " +
         NumberWord(sampleSize) + " " + s.itemsSampled + " and measures " + s.measurement +
         ".  The sampling is repeated at " + std::to_string(sampleCount) +
         " successively selected time periods.  The results are displayed below:";
}

}  // namespace controlchart::sigma
