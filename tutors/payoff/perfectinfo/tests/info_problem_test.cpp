// The expected-value tutor's problems: the generator's rules over many
// seeded sessions, and the three values worked by hand.
#include "tutors/payoff/perfectinfo/engine/info_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace perfectinfo {
namespace {

// A fixed sequence of draws (each r in [0, 1)).
class FixedRandom final : public forms::RandomSource {
 public:
  explicit FixedRandom(std::vector<float> values) : values_(std::move(values)) {}
  float Rnd() override { return values_[i_++ % values_.size()]; }

 private:
  std::vector<float> values_;
  std::size_t i_ = 0;
};

InfoProblem Table(std::vector<std::vector<int>> payoffs, std::vector<double> probabilities,
                  int alternativeLayout = 1, int shownPair = 1) {
  InfoProblem p;
  p.StateLayout = probabilities[1] == 0 ? 4 : 1;
  p.AlternativeLayout = alternativeLayout;
  p.ShownPair = shownPair;
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 3; ++s)
      p.table.at(s, a) = payoffs[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(s - 1)];
  p.StateProbability = {0, probabilities[0], probabilities[1], probabilities[2]};
  p.table.AlternativeName = {"", "Build New Store", "Expand existing facility", "Do nothing"};
  return p;
}

TEST(Draw, StaysInItsRangeAtBothEnds) {
  FixedRandom edges({0.0f, 0.99999994f});
  EXPECT_EQ(Draw(edges, 86, 15), 15);
  EXPECT_EQ(Draw(edges, 86, 15), 100);
  EXPECT_EQ(Draw(edges, 36, -25), -25);
  EXPECT_EQ(Draw(edges, 36, -25), 10);
}

TEST(Solve, WorksTheThreeValuesByHand) {
  struct Case {
    const char* what;
    InfoProblem p;
    double certainty, emv1, emv2, emv3, information;
  };
  const std::vector<Case> cases{
      {"three alternatives, three states",
       Table({{72, 14, 1}, {64, 11, 3}, {58, 9, 4}}, {0.2, 0.5, 0.3}), 22.6, 21.7, 19.2, 17.3, 0.9},
      // The hidden alternative's zeros are no outcome: the best Low is -3.
      {"two alternatives, two states, Low negative",
       Table({{0, 0, 0}, {40, 0, -5}, {30, 0, -3}}, {0.4, 0, 0.6}, 2, 2), 14.2, kHiddenEmv, 13,
       10.2, 1.2},
      {"two alternatives with a zero row",
       Table({{85, 30, -12}, {0, 0, 0}, {0, 0, 0}}, {0.3, 0.5, 0.2}, 2, 1), 40.5, 38.1, kHiddenEmv,
       0, 2.4},
  };
  for (const Case& c : cases) {
    const InfoSolution s = Solve(c.p);
    EXPECT_NEAR(s.CertaintyValue, c.certainty, 1e-9) << c.what;
    EXPECT_NEAR(s.AlternativeEmv[1], c.emv1, 1e-9) << c.what;
    EXPECT_NEAR(s.AlternativeEmv[2], c.emv2, 1e-9) << c.what;
    EXPECT_NEAR(s.AlternativeEmv[3], c.emv3, 1e-9) << c.what;
    EXPECT_NEAR(s.InformationValue, c.information, 1e-9) << c.what;
  }
}

TEST(ProblemRows, ShowTheHeadingsWithProbabilitiesAndTheStarredFirstPayoff) {
  InfoProblem three = Table({{72, 14, 1}, {64, 11, 3}, {58, 9, 4}}, {0.2, 0.5, 0.3});
  EXPECT_EQ(ProblemRows(three), (std::vector<std::vector<std::string>>{
                                    {"Alternatives", "High(0.2)", "Moderate(0.5)", "Low(0.3)"},
                                    {"Build New Store", "$72*", "$14", "$1"},
                                    {"Expand existing facility", "$64", "$11", "$3"},
                                    {"Do nothing", "$58", "$9", "$4"}}));
  InfoProblem two = Table({{0, 0, 0}, {40, 0, -5}, {30, 0, -3}}, {0.4, 0, 0.6}, 2, 2);
  EXPECT_EQ(ProblemRows(two),
            (std::vector<std::vector<std::string>>{{"Alternatives", "High(0.4)", "Low(0.6)"},
                                                   {"Expand existing facility", "$40*", "$-5"},
                                                   {"Do nothing", "$30", "$-3"}}));
}

// Sessions of five problems from many seeds: every rule of the generator.
TEST(GenerateProblem, KeepsItsRulesOverSeededSessions) {
  std::set<std::vector<double>> triples;
  std::set<int> scenariosSeen;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    forms::TwisterRandom random(seed);
    ProblemMemory memory;
    InfoProblem last;
    for (int session = 0; session < 2; ++session) {
      std::set<int> scenarios;
      for (int q = 1; q <= 5; ++q) {
        const int previous = memory.LastScenario;
        const int scenario = DrawScenario(memory, random, q);
        EXPECT_NE(scenario, previous);
        scenarios.insert(scenario);
        const InfoProblem p = GenerateProblem(scenario, memory, random);
        const payoff::PayoffTable& t = p.table;
        SCOPED_TRACE("seed " + std::to_string(seed) + " problem " + std::to_string(q));
        if (!(session == 0 && q == 1)) {
          // Layouts never repeat: two- and three-alternative problems
          // alternate, and so do the shown pairs of the two-alternative ones.
          EXPECT_NE(p.StateLayout, last.StateLayout);
          EXPECT_NE(p.AlternativeLayout, last.AlternativeLayout);
        }
        // Probabilities in tenths that sum to one.
        const double h = p.probability(1), m = p.probability(2), l = p.probability(3);
        EXPECT_EQ(h + m + l, 1.0);
        if (p.StateCount() == 3) {
          EXPECT_GT(m, 0);
          triples.insert({h, m, l});
        } else {
          EXPECT_EQ(m, 0);
          for (int a = 1; a <= 3; ++a) EXPECT_EQ(t.at(2, a), 0);
        }
        const std::vector<int> listed = p.Listed();
        EXPECT_EQ(static_cast<int>(listed.size()), p.AlternativeCount());
        if (p.AlternativeCount() == 2) {
          for (int s = 1; s <= 3; ++s) EXPECT_EQ(t.at(s, 3 - p.ShownPair), 0);
        }
        // High (and Moderate) fall from the first listed alternative to the
        // third, every Moderate below every High; Low rises to the third.
        for (std::size_t i = 1; i < listed.size(); ++i) {
          EXPECT_GT(t.at(1, listed[i - 1]), t.at(1, listed[i]));
          if (p.StateCount() == 3) {
            EXPECT_GT(t.at(2, listed[i - 1]), t.at(2, listed[i]));
          }
          EXPECT_LT(t.at(3, listed[i - 1]), t.at(3, listed[i]));
        }
        // The third alternative earns nothing in the theater and arena
        // scenarios, and in the store scenario's first pair.
        const bool zeroRow = scenario == kTheater || scenario == kArena ||
                             (scenario == kStore && p.AlternativeCount() == 2 && p.ShownPair == 1);
        for (int a : listed) {
          if (!(a == 3 && zeroRow)) {
            EXPECT_NE(t.at(3, a), 0);
          }
        }
        if (zeroRow) {
          for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(t.at(s, 3), 0);
          }
          for (int a : listed) {
            if (a != 3) {
              EXPECT_LT(t.at(3, a), 0);
            }
          }
        }
        EXPECT_FALSE(p.text.empty());
        const InfoSolution sol = Solve(p);
        EXPECT_GE(sol.InformationValue, -1e-9);
        if (zeroRow) {
          EXPECT_EQ(sol.AlternativeEmv[3], 0);
        }
        last = p;
      }
      // The five problems of a session use the five scenarios once each.
      EXPECT_EQ(scenarios.size(), 5u);
      scenariosSeen.insert(scenarios.begin(), scenarios.end());
      for (int q = 1; q <= 5; ++q) memory.UsedScenarios[static_cast<std::size_t>(q)] = 0;
    }
  }
  // Of the 35 triples of tenths summing to one, the four whose double sum
  // falls short are never drawn; Low 0.1 comes only with these three.
  for (const auto& t : triples) {
    if (t[2] == 0.1) {
      EXPECT_TRUE(t == (std::vector<double>{0.1, 0.8, 0.1}) ||
                  t == (std::vector<double>{0.4, 0.5, 0.1}) ||
                  t == (std::vector<double>{0.5, 0.4, 0.1}))
          << t[0] << " " << t[1];
    }
  }
  EXPECT_EQ(triples.size(), 31u);
}

TEST(GenerateProblem, NamesTheListedAlternativesByScenarioAndPair) {
  struct Case {
    int scenario, alternativeLayout, shownPair;
    std::vector<std::string> names;
  };
  // The layouts are forced by what the memory says was drawn last.
  for (const Case& c :
       {Case{kStore, 1, 1, {"Build New Store", "Expand existing facility", "Do nothing"}},
        Case{kStore, 2, 1, {"Build Store", "Do nothing"}},
        Case{kStore, 2, 2, {"Expand existing facility", "Do nothing"}},
        Case{kTheater, 2, 1, {"Large theater", "Don't build"}},
        Case{kArena, 2, 2, {"Small arena", "Do nothing"}},
        Case{kApartment, 2, 1, {"Large building", "Medium building"}},
        Case{kApartment, 2, 2, {"Medium building", "Small building"}},
        Case{kSteelPlant, 1, 1, {"Subcontract", "Expand", "Do nothing"}}}) {
    forms::TwisterRandom random(7);
    ProblemMemory memory;
    memory.LastAlternativeLayout = 3 - c.alternativeLayout;
    memory.LastShownPair = 3 - c.shownPair;
    const InfoProblem p = GenerateProblem(c.scenario, memory, random);
    std::vector<std::string> names;
    for (int a : p.Listed()) names.push_back(p.table.name(a));
    EXPECT_EQ(names, c.names) << c.scenario << " " << c.alternativeLayout << " " << c.shownPair;
  }
}

}  // namespace
}  // namespace perfectinfo
