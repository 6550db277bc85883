/*
 * Rewrites a region under the standard normal curve as areas that one of three tables can give,
 * and works out the answer from them. PlanLookup first reflects a one-sided region whose bound has
 * the sign its table lacks, and tail then picks the terms; interval does this for two bounds
 * without any reflection. Both fill plan.terms and plan.operators, which PlanLookup combines from
 * left to right, so there must be one operator fewer than terms.
 */
#include "tutors/failuretime/gausslife/area_lookup.h"

#include <cmath>

#include "platform/forms/language/format.h"
#include "shell/stats/normal_area.h"

namespace gausslife {

namespace {

std::string text(float v) { return forms::ShortestText(v); }

Region upper(float a) { return {Region::Upper, a, 0}; }
Region lower(float a) { return {Region::Lower, a, 0}; }
Region between(float a, float b) { return {Region::Between, a, b}; }
Region whole() { return {Region::Whole, -4, 4}; }

// The terms of a tail region on one table.
void tail(LookupPlan& plan, int table, const Region& w) {
  const float a = w.a, m = std::fabs(a);
  const bool up = w.form == Region::Upper;
  const auto set = [&plan](std::vector<Region> terms, std::vector<char> ops) {
    plan.terms = std::move(terms);
    plan.operators = std::move(ops);
  };
  if (table == 1) {
    // Half the curve, and the area between 0 and the bound added or taken off.
    if (a > 0 && !up) set({lower(0), between(0, m)}, {'+'});
    // For P( z > 1 ) this gives .5 - .3413 = .1587.
    if (a > 0 && up) set({upper(0), between(0, m)}, {'-'});
    if (a <= 0 && !up) set({upper(0), between(0, m)}, {'-'});
    if (a <= 0 && up) set({lower(0), between(0, m)}, {'+'});
  } else if (table == 2) {
    if (!up && a > 0) set({whole(), lower(-a)}, {'-'});
    if (!up && a <= 0) set({lower(a)}, {});
    if (up && a > 0) set({lower(-a)}, {});
    // P( z > -0.75 ) becomes 1 - .2266 = .7734; PlanLookup arrives here when P( z < 0.75 ) is
    // asked of Table 2.
    if (up && a <= 0) set({whole(), lower(a)}, {'-'});
  } else {
    if (!up && a >= 0) set({lower(a)}, {});
    if (!up && a < 0) set({whole(), lower(m)}, {'-'});
    if (up && a >= 0) set({whole(), lower(a)}, {'-'});
    if (up && a < 0) set({lower(m)}, {});
  }
}

// Needs z1 < z2, since the signs alone choose the case and the order of the terms; 1.5 and 1 the
// wrong way round would give a negative area. An interval that ends at 0 counts as below, one that
// starts at 0 as above.
void interval(LookupPlan& plan, int table, float z1, float z2) {
  const float m1 = std::fabs(z1), m2 = std::fabs(z2);
  const bool across = z1 < 0 && z2 > 0, below = z2 <= 0;
  if (table == 1) {
    if (across)
      plan.terms = {between(0, m1), between(0, z2)}, plan.operators = {'+'};
    else if (below)
      plan.terms = {between(0, m1), between(0, m2)}, plan.operators = {'-'};
    else
      plan.terms = {between(0, z2), between(0, z1)}, plan.operators = {'-'};
  } else if (table == 2) {
    if (across)
      plan.terms = {whole(), lower(z1), lower(-z2)}, plan.operators = {'-', '-'};
    else if (below)
      plan.terms = {lower(z2), lower(z1)}, plan.operators = {'-'};
    else
      plan.terms = {lower(-z1), lower(-z2)}, plan.operators = {'-'};
  } else {
    // The two tails overlap by the whole curve, which is taken off once: -1 to 1.5 gives .8413 +
    // .9332 - 1 = .7745.
    if (across)
      plan.terms = {lower(m1), lower(z2), whole()}, plan.operators = {'+', '-'};
    else if (below)
      plan.terms = {lower(m1), lower(m2)}, plan.operators = {'-'};
    else
      plan.terms = {lower(z2), lower(z1)}, plan.operators = {'-'};
  }
}

}  // namespace

std::string RegionText(const Region& r) {
  switch (r.form) {
    case Region::Upper:
      return "P( z > " + text(r.a) + " )";
    case Region::Lower:
      return "P( z < " + text(r.a) + " )";
    case Region::Between:
      return "P( " + text(r.a) + " < z < " + text(r.b) + " )";
    case Region::Whole:
      break;
  }
  return "P( -inf < z < inf)";
}

// The bounds -4 and 4 stand in for the infinities.
float RegionArea(const Region& r) {
  switch (r.form) {
    case Region::Upper:
      return shell::NormalAreaBetween(r.a, 4);
    case Region::Lower:
      return shell::NormalAreaBetween(-4, r.a);
    case Region::Between:
      return shell::NormalAreaBetween(r.a, r.b);
    case Region::Whole:
      break;
  }
  return 1;
}

LookupPlan PlanLookup(int table, const Region& asked) {
  LookupPlan plan;
  plan.asked = asked;
  plan.working = asked;
  if (asked.form == Region::Between) {
    interval(plan, table, asked.a, asked.b);
  } else {
    // Table 2 lists negative z and the others positive, so P( z > 0.75 ) turns into P( z < -0.75 )
    // for Table 2 and stays as asked for Tables 1 and 3.
    const bool mirror = table == 2 ? asked.a > 0 : asked.a < 0;
    if (mirror) {
      plan.mirrored = true;
      plan.working = asked.form == Region::Lower ? upper(-asked.a) : lower(-asked.a);
    }
    tail(plan, table, plan.working);
  }
  float result = plan.terms.empty() ? 0 : RegionArea(plan.terms[0]);
  for (std::size_t i = 1; i < plan.terms.size(); ++i) {
    const float area = RegionArea(plan.terms[i]);
    result = plan.operators[i - 1] == '+' ? result + area : result - area;
  }
  // Sums of floats are not exact decimals, so the total is rounded again to the four places the
  // tables show.
  plan.result = forms::FormatToSingle(result, "0.0000");
  return plan;
}

std::vector<std::string> LookupZTexts(int table, const Region& asked) {
  if (asked.form == Region::Whole) return {};
  const auto shown = [table](float z) {
    const float size = std::fabs(z);
    return forms::Format(table == 2 ? -size : size, "0.00");
  };
  std::vector<std::string> texts;
  if (asked.a != 0) texts.push_back(shown(asked.a));
  if (asked.form == Region::Between && std::fabs(asked.a) != std::fabs(asked.b) && asked.b != 0) {
    if (texts.empty()) return {};
    texts.push_back(shown(asked.b));
  }
  return texts;
}

}  // namespace gausslife
