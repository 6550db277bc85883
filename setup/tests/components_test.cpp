// The component model and the component commands.
#include "setup/script/components.h"

#include <gtest/gtest.h>

#include "setup/tests/script_kit.h"

namespace components_test {

using setup::script::ComponentModel;

// Exercises the component model directly, then through script commands that read and change it.
// Names ignore case, a backslash joins a subcomponent to its parent, and the steps build on one
// another, so the expected sums depend on their order.
TEST(Components, Model) {
  ComponentModel m;
  // Sizes arrive as a flat list of name and size text, before the components themselves are
  // defined.
  m.reset({"Tutors", "1000", "Tutors\\Charts", "250"});
  m.DefineComponent("Tutors", "The module programs", true);
  m.DefineComponent("Tutors\\Charts", "Control charts", true);
  m.DefineComponent("Help", "", false);
  // Redefining keeps the choice and brings a deleted component back.
  m.DefineComponent("tutors", "again", false);
  EXPECT_TRUE(m.IsComponentSelected("TUTORS"));
  m.DeleteComponent("Tutors\\Charts");
  EXPECT_FALSE(m.IsComponentSelected("Tutors\\Charts"));
  // Charts is deleted and Help is not selected, so the 1000 of Tutors is what remains.
  EXPECT_EQ(m.GetSpaceRequired(), 1000);
  m.DefineComponent("Tutors\\Charts", "", false);
  // Defined with false this time, yet selected: the choice from before the deletion wins over the
  // new default.
  EXPECT_TRUE(m.IsComponentSelected("Tutors\\Charts"));
  EXPECT_EQ(m.GetSpaceRequired(), 1250);
  m.installedSize = 2000;
  // The installed size is taken off the sum and the result may be negative: 1000 + 250 - 2000 =
  // -750.
  EXPECT_EQ(m.GetSpaceRequired(), -750);
  // Hidden and fixed reach the subcomponents without listing them.
  m.SetComponentVisibility("Tutors", false);
  // A choice of false locks the component; setting it to true further down unlocks the
  // subcomponent as well.
  m.SetComponentChoice("Tutors", false);
  EXPECT_TRUE(m.IsComponentOrParentHidden("Tutors\\Charts"));
  EXPECT_FALSE(m.IsComponentHidden("Tutors\\Charts"));
  EXPECT_TRUE(m.IsComponentOrParentLocked("Tutors\\Charts"));
  m.SetComponentChoice("Tutors", true);
  EXPECT_FALSE(m.IsComponentOrParentLocked("Tutors\\Charts"));
  // Sizes of undefined components do not change.
  m.SetComponentSpace("Nowhere", "5");
  EXPECT_EQ(m.GetComponentSize("Nowhere"), 0);
  m.SetComponentSpace("Help", "not a number");
  EXPECT_EQ(m.GetComponentSize("Help"), 0);
  m.SetComponentSpace("Help", "77");
  EXPECT_EQ(m.GetComponentSize("help"), 77);
}

TEST(Components, Commands) {
  // The @component line gives Tutors its size ahead of the commands. NEED is 4096 + 100 = 4196, as
  // Help was switched on just before. After the deletion Tutors reads as not selected but still
  // has its size.
  const auto run = setup::testkit::runScript(R"(@component Tutors=4096
Define Component | Tutors | TRUE | The module programs
Define Component | Help | FALSE | Help files
Set Component Space | Help | 100
Get Component State | Tutors | T1
Get Component State | Help | H1
Set Component State | Help | TRUE
Get Component Space | | NEED
Delete Component | Tutors
Get Component State | Tutors | T2
Get Component Space | Tutors | TSIZE
Get Component State | ZORB-PREDEF-COMPONENT | PREDEF)");
  const std::pair<const char*, const char*> expected[] = {{"T1", "TRUE"},    {"H1", "FALSE"},
                                                          {"NEED", "4196"},  {"T2", "FALSE"},
                                                          {"TSIZE", "4096"}, {"PREDEF", "TRUE"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(run->var(name), value) << name;
}

}  // namespace components_test
