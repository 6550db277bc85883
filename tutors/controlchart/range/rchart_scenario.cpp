// The word problems of the R-chart: a firm that fills liquids or makes metal
// parts samples n items at k time periods and measures one quantity.
#include <array>
#include <cmath>

#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/range/rchart_profile.h"

namespace controlchart::rchart {
namespace {

// Builds the random story of one R-chart problem and later turns it into a paragraph. MakeScenario
// draws the firm first, then lets either FillingProcess or MetalPart append the trade to the
// firm's name and fill in the product, target value and measured quantity, and last draws the
// inspector. All draws come from one RandomSource, so their number and order decide what a given
// seed yields. ScenarioText only joins the finished pieces, relying on the spaces each piece
// carries at its ends.
struct Dimension {
  const char* name;
  const char* unit;
  const char* plural;
};

// A dimension of a metal part by floor(U x 4).
Dimension DrawDimension(RandomSource& random) {
  static constexpr std::array<Dimension, 4> dimensions = {{
      {"diameter", " centimeter ", " centimeters"},
      {"thickness", " centimeter ", " centimeters"},
      {"width", " centimeter ", " centimeters"},
      {"length", " inch ", " inches"},
  }};
  return dimensions[static_cast<std::size_t>(RandomIndex(random, 4))];
}

// Expects s.firm to hold the bare name already, because each case appends to it: "Fenwick" becomes
// "Fenwick Paints ".
void FillingProcess(RandomSource& random, Scenario& s) {
  const int liquid = RandomIndex(random, 4);
  // The size runs from 12 to 15 ounces, and the same number serves as target value and in the
  // process text, as in "14 oz filling machine".
  const int size = RandomIndex(random, 4) + 12;
  s.targetValue = static_cast<Single>(size);
  s.process = std::to_string(size) + " " + "oz filling machine";
  std::string container;
  switch (liquid) {
    case 0:
      s.firm += " Distillers ";
      s.items = "bottles of water";
      s.substance = "water";
      container = " (in ounces) in each bottle ";
      break;
    case 1: {
      // Only this case makes one more draw, for the chemical, so draws that follow it shift by one
      // against the other liquids.
      static constexpr std::array<const char*, 5> chemicals = {
          "benzene", "sulphuric acid", "nitric acid", "sodium chloride solution", "iodine"};
      s.firm += " Chemicals ";
      s.substance = chemicals[static_cast<std::size_t>(RandomIndex(random, 5))];
      s.items = "glass jars of " + s.substance;
      container = " (in ounces) in each glass jar ";
      break;
    }
    case 2:
      s.firm += " Soft Drinks ";
      s.items = "cans of cola";
      s.substance = "cola";
      container = " (in ounces) in each can ";
      break;
    default:
      s.firm += " Paints ";
      s.items = "tins of paint";
      s.substance = "paint";
      container = " (in ounces) in each tin ";
      break;
  }
  s.measure = "the amount of " + s.substance + container;
}

// Like FillingProcess, this appends to a firm name that must already be set. The four cases differ
// in how many random numbers they use.
void MetalPart(RandomSource& random, Scenario& s) {
  static constexpr std::array<const char*, 3> industries = {", Inc. ", " Industries ",
                                                            " Manufacturing "};
  static constexpr std::array<const char*, 9> parts = {
      "bolts",    "industrial belts", "copper wire", "galvanised pipes", "steel handles",
      "castings", "metal shafts",     "washers",     "steel bars"};
  s.firm += industries[static_cast<std::size_t>(RandomIndex(random, 3))];
  s.items = parts[static_cast<std::size_t>(RandomIndex(random, 9))];
  switch (RandomIndex(random, 4)) {
    case 0: {
      // Belts take a fixed thickness without a draw, as the other dimensions would not suit them.
      // The comparison depends on the exact spelling in the parts table.
      Dimension d = s.items == std::string("industrial belts")
                        ? Dimension{"thickness", " centimeter ", " centimeters"}
                        : DrawDimension(random);
      // Drawn in its own statement ahead of w, since C++ would not fix the order of two draws
      // inside one expression. With r1 = 0.5 and w = 2 the target is 2 + 1/2, shown as "2.50"; the
      // range is 1/3 to 3.
      const Single r1 = random.Rnd();
      const int w = RandomIndex(random, 3);
      s.targetValue =
          static_cast<Single>(w) + 1.0f / static_cast<Single>(std::floor(r1 * 3.0f) + 1.0f);
      s.process = Format(s.targetValue, "0.00") + d.unit + s.items;
      s.measure = std::string("the ") + d.name + " of the sample (in" + d.plural + ") ";
      break;
    }
    case 1:
      // Even weights from 30 to 88 pounds.
      s.targetValue = static_cast<Single>(RandomIndex(random, 30) * 2 + 30);
      s.process = Format(s.targetValue, "0.00") + " pound " + s.items;
      s.measure = "the weight of the sample (in pounds) ";
      break;
    case 2: {
      const Dimension d = DrawDimension(random);
      const int g = RandomIndex(random, 3);
      // The index g picks both the character in the text and the target value, 2.25, 2.50 or 2.75,
      // so the table must stay in rising order. Each entry is a single byte and not valid UTF-8.
      static constexpr std::array<const char*, 3> fractions = {"\xBC", "\xBD", "\xBE"};
      s.process = std::string("2") + fractions[static_cast<std::size_t>(g)] + " inch " + s.items;
      s.targetValue = 2.25f + 0.25f * static_cast<Single>(g);
      s.measure = std::string("the ") + d.name + " of the sample (in" + d.plural + ") ";
      break;
    }
    default: {
      // Gives 1, 1/2 or 1/3 plus 0 or 1. For r1 = 0.9 and r2 = 0.6 that is 1/3 + 1: the text shows
      // "1.33" while the target keeps the unrounded value.
      const Single r1 = random.Rnd();
      const Single r2 = random.Rnd();
      s.targetValue = 1.0f / static_cast<Single>(std::floor(r1 * 3.0f) + 1.0f) +
                      static_cast<Single>(std::floor(r2 * 2.0f));
      s.process = Format(s.targetValue, "0.00") + " inch " + s.items;
      s.measure = "the diameter of the sample (in inches) ";
      break;
    }
  }
}

}  // namespace

// The position matters: numbers 28 to 35, the paired names and the steel firm, are reserved for
// metal parts by MakeScenario. The list must keep 35 entries to match the draw there.
const std::vector<std::string>& FirmNames() {
  static const std::vector<std::string> names = {
      "Halloran",         "Whitcombe",        "Ostrander",       "Brackett",
      "Delacroix",        "Fenwick",          "Marchetti",       "Pendleton",
      "Quillan",          "Rasmussen",        "Sutcliffe",       "Thorvald",
      "Underhill",        "Vandermeer",       "Wexley",          "Yarborough",
      "Zimmerle",         "Abernathy",        "Blackwood",       "Castellano",
      "Drummond",         "Ellingsen",        "Galbraith",       "Hargreave",
      "Iverson",          "Kettering",        "Marchetti",       "Lindqvist & Moreau",
      "Nakamura & Price", "Okafor & Quint",   "Renard & Stroud", "Talbot & Vance",
      "Whitlock & Young", "Ashby & Corrigan", "Ridgefield Steel"};
  return names;
}

Scenario MakeScenario(RandomSource& random) {
  Scenario s;
  // The number is kept 1-based, 1 to 35, hence the subtraction when the name is looked up.
  s.firmNumber = RandomIndex(random, 35) + 1;
  s.firm = FirmNames()[static_cast<std::size_t>(s.firmNumber - 1)];
  // The draw stands on the left of the || so that it is made for every firm. With the operands
  // swapped, firms from 28 up would skip it and every later draw would move.
  const bool metal = RandomIndex(random, 2) == 1 || s.firmNumber >= 28;
  if (metal)
    MetalPart(random, s);
  else
    FillingProcess(random, s);
  // The quality control manager is listed twice and so comes up in half of the draws.
  static constexpr std::array<const char*, 4> inspectors = {
      "production manager", "operations manager", "quality control manager",
      "quality control manager"};
  s.inspector = inspectors[static_cast<std::size_t>(RandomIndex(random, 4))];
  return s;
}

// No space is added before "has" or "at", because the firm's suffix and the measure text both end
// with one.
std::string ScenarioText(const Scenario& s, int sampleSize, int sampleCount) {
  return s.firm +
         "has decided to use an R-chart to monitor the changes in the variability of their " +
         s.process + ".  The " + s.inspector + " randomly samples " + std::to_string(sampleSize) +
         " " + s.items + " and measures " + s.measure + "at " + std::to_string(sampleCount) +
         " successively selected time periods.  The results are displayed below:";
}

}  // namespace controlchart::rchart
