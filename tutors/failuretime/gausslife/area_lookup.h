#pragma once
// How the table look-up page of a probability question turns the asked
// region under the standard normal curve into the areas one of the three
// normal tables lists: an optional mirror image (the curve is symmetrical)
// and one, two or three table regions joined by plus and minus.

#include <string>
#include <vector>

namespace gausslife {

// A region under the standard normal curve.
struct Region {
  enum Form { Upper = 0, Lower = 1, Between = 2, Whole = 3 };
  Form form = Upper;
  float a = 0, b = 0;  // the bound (a), or the two bounds a < b of Between
};

// Its text as the pages print it: "P( z > 0.75 )", "P( 0 < z < 1.5 )",
// "P( -inf < z < inf)" (the infinity sign written "inf").
std::string RegionText(const Region& r);
// Its area, by NormalAreaBetween at four decimals (the whole curve is 1).
float RegionArea(const Region& r);

// The tables by their SolutionTable numbers: 1 Table 1 (0 to z), 2 Table 2
// (minus infinity to -z), 0 Table 3 (minus infinity to z).
struct LookupPlan {
  bool mirrored = false;  // the page starts with the symmetry row
  Region asked, working;  // the question's region and the one the rows work on
  std::vector<Region> terms;
  std::vector<char> operators;  // between the terms: '+' or '-'
  float result = 0;
};
LookupPlan PlanLookup(int table, const Region& asked);

// The z values whose table reading a look-up page offers: the first bound
// and, for an interval whose bounds differ in size, the second, in
// "0.00", positive for Tables 1 and 3 and negative for Table 2; a value of
// 0 is left out.
std::vector<std::string> LookupZTexts(int table, const Region& asked);

}  // namespace gausslife
