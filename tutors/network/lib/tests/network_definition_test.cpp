// The family's definition builds its tutor once, however often the shell
// starts it, and asks nothing of a tutor for the script before it is built.
#include "tutors/network/lib/network_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace network {
namespace {

struct Calls {
  int built = 0;
  int parts = 0;
  int verbs = 0;
  std::vector<std::string> launches;
};
Calls calls;

class FakeTutor {
 public:
  explicit FakeTutor(forms::RandomSource& /*random*/) { ++calls.built; }
  void Start(std::string_view commandLine) { calls.launches.emplace_back(commandLine); }
};

ScriptParts Parts(FakeTutor& /*tutor*/) {
  ++calls.parts;
  return {};
}
std::function<bool()> Verbs(platform::gui::Script& /*script*/, FakeTutor& /*tutor*/) {
  ++calls.verbs;
  return [] { return false; };
}

TEST(NetworkDefinition, BuildsItsTutorOnceAndGivesTheScriptNothingBeforeIt) {
  calls = {};
  NetworkDefinitionOf<FakeTutor, &Parts, &Verbs> definition(shell::SessionSettings{});
  forms::TwisterRandom random(7);
  definition.StartScript();
  EXPECT_EQ(calls.parts + calls.verbs, 0);

  definition.Start("/T:one", random);
  definition.Start("/T:two", random);
  EXPECT_EQ(calls.built, 1);
  EXPECT_EQ(calls.launches, (std::vector<std::string>{"/T:one", "/T:two"}));

  definition.StartScript();
  EXPECT_EQ(calls.parts, 1);
  EXPECT_EQ(calls.verbs, 1);
}

}  // namespace
}  // namespace network
