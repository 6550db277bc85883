/*
 * Checks the Like pattern match against a table of texts, and the trimming of a window's system
 * menu. The menu tests work through the shared shell state: FactorSnapped turns trimming on, and
 * what the first trim leaves behind changes the next one. The fixture therefore resets the state
 * before and after each test.
 */
#include "shell/frame/instance.h"

#include <gtest/gtest.h>

#include "shell/frame/state.h"

namespace {

TEST(LikeMatch, Patterns) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  };
  // A * stands for any run of characters, even an empty one, ? for exactly one, # for a digit, and
  // ! negates a list.
  const Case cases[] = {
      {"Mean Charts:  Using s", "Mean Charts:  Using s", true},
      {"mean charts:  using s", "Mean Charts:  Using s", false},  // case-sensitive
      {"Sigma", "S*", true},
      {"Sigma", "*ma", true},
      {"Sigma", "S?gma", true},
      {"Sigma", "S?ma", false},
      {"Tutor 7", "Tutor #", true},
      {"Tutor x", "Tutor #", false},
      {"b", "[abc]", true},
      {"d", "[abc]", false},
      {"m", "[a-z]", true},
      {"M", "[a-z]", false},
      {"d", "[!abc]", true},
      {"a", "[!abc]", false},
      {"", "*", true},
      {"", "", true},
      {"x", "", false},
      {"ab", "a*b*", true},
      {"[", "[", true},  // an unclosed list stands for itself
  };
  for (const Case& c : cases)
    EXPECT_EQ(forms::Like(c.text, c.pattern), c.match) << c.text << " Like " << c.pattern;
}

class SystemMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { shell::resetState(); }
  void TearDown() override { shell::resetState(); }
};

TEST_F(SystemMenuTest, StandardScreenLeavesTheMenu) {
  shell::SystemMenu menu;
  shell::TrimSystemMenu(menu);
  EXPECT_EQ(menu.items, shell::SystemMenu{}.items);
  EXPECT_TRUE(menu.maximizeBox);
  EXPECT_FALSE(shell::state().systemMenuTrimmedOnce);
}

TEST_F(SystemMenuTest, PositionOneGoesOncePerRun) {
  shell::state().FactorSnapped = -1;
  shell::SystemMenu first;
  shell::SystemMenu second;
  shell::TrimSystemMenu(first);
  shell::TrimSystemMenu(second);
  // The first loses the separator between Minimize and Close; the second keeps it.
  EXPECT_EQ(first.items, (std::vector<int>{shell::kScMinimize, shell::kScClose}));
  // The item at position 1 is removed once per run, but the maximize box is taken from both menus.
  EXPECT_EQ(second.items, (std::vector<int>{shell::kScMinimize, 0, shell::kScClose}));
  EXPECT_FALSE(first.maximizeBox);
  EXPECT_FALSE(second.maximizeBox);
}

}  // namespace
