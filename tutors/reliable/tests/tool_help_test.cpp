// The drawing-tool help's texts: each page's tools and pictures, and the
// keys the texts name are the Draw Tool menu's shortcuts.
#include "tutors/reliable/engine/tool_help.h"

#include <gtest/gtest.h>

namespace reliable {
namespace {

// The three lists of a case run side by side: entry i of tools, pictures and keys describes block
// i, so the order of the blocks counts too.
TEST(ReliableToolHelp, EachPageHasItsToolsAndTheirKeys) {
  struct Case {
    int page;
    std::vector<std::string> tools;
    std::vector<int> pictures;
    std::vector<std::string> keys;
  } cases[] = {
      {1, {"Move", "Component", "Backup"}, {0, 1, 2}, {"Ctrl+M", "Ctrl+O", "Ctrl+B"}},
      {2, {"Switch", "Line"}, {3, 4}, {"Ctrl+W", "Ctrl+L"}},
      {3, {"Edit", "Erase", "Undo"}, {5, 6, 7}, {"Ctrl+D", "Ctrl+R", "Ctrl+U"}},
  };
  for (const Case& c : cases) {
    const std::vector<ToolHelpBlock> blocks = ToolHelpPage(c.page);
    // Must stop the test on a mismatch, since the loop below indexes the case's lists by the
    // block's number.
    ASSERT_EQ(blocks.size(), c.tools.size()) << c.page;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].tool, c.tools[i]);
      EXPECT_EQ(blocks[i].picture, c.pictures[i]);
      std::string purpose;
      // The lines are joined with nothing between them, so a phrase that runs over a line end is
      // found only if the lines carry their own space.
      for (const std::string& line : blocks[i].purpose) purpose += line;
      EXPECT_NE(purpose.find("Draw Tool"), std::string::npos) << c.tools[i];
      EXPECT_NE(purpose.find("pressing " + c.keys[i] + "."), std::string::npos) << purpose;
      EXPECT_FALSE(blocks[i].mouse.empty() || blocks[i].keyboard.empty()) << c.tools[i];
    }
  }
  // Pages run from 1 to 3; a number on either side gives no blocks.
  EXPECT_TRUE(ToolHelpPage(0).empty());
  EXPECT_TRUE(ToolHelpPage(4).empty());
}

}  // namespace
}  // namespace reliable
