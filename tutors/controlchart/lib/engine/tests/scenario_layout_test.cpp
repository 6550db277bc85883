#include "tutors/controlchart/lib/engine/scenario_layout.h"

#include <gtest/gtest.h>

namespace controlchart {
namespace {

double Chars(const LayoutPiece& piece) { return static_cast<double>(piece.text.size()); }

std::string Line(const std::vector<LayoutPiece>& pieces) {
  std::string s;
  for (const LayoutPiece& p : pieces) s += p.text;
  return s;
}

TEST(LayOutScenarioText, WrapsAtWordsKeepingDoubleBlanks) {
  ScenarioLayout l = LayOutScenarioText("Ab has an x-chart here.  The end", 16, Chars, "x-chart");
  ASSERT_FALSE(l.skipped);
  ASSERT_EQ(l.lines.size(), 3u);
  EXPECT_EQ(Line(l.lines[0]), " Ab has an");
  EXPECT_EQ(Line(l.lines[1]), "x-chart  here. ");
  EXPECT_EQ(l.lines[1][0].symbol, 'x');
  EXPECT_EQ(Line(l.lines[2]), "The  end");  // the trimmed first word keeps one blank behind it
  EXPECT_DOUBLE_EQ(l.heightInLines, 34.0 / 16.0);
}

TEST(LayOutScenarioText, AlphaRiskWordIsASymbol) {
  ScenarioLayout l = LayOutScenarioText("with an ^arisk of 5%", 80, Chars, "");
  ASSERT_EQ(l.lines.size(), 1u);
  int symbols = 0;
  for (const LayoutPiece& p : l.lines[0])
    if (p.symbol == 'a') ++symbols;
  EXPECT_EQ(symbols, 1);
}

// Only the profile's own chart word is its symbol; without one no word is.
TEST(LayOutScenarioText, TheChartSymbolIsTheProfilesWord) {
  struct Case {
    const char* symbolWord;
    char x, p;
  };
  const Case cases[] = {{"x-chart", 'x', 0}, {"p-chart", 0, 'x'}, {"", 0, 0}};
  for (const Case& c : cases) {
    ScenarioLayout l = LayOutScenarioText("an x-chart or a p-chart", 80, Chars, c.symbolWord);
    ASSERT_EQ(l.lines.size(), 1u);
    ASSERT_EQ(l.lines[0].size(), 5u);
    EXPECT_EQ(l.lines[0][1].symbol, c.x) << c.symbolWord;
    EXPECT_EQ(l.lines[0][4].symbol, c.p) << c.symbolWord;
  }
}

// A symbol word is measured as it is printed, wider than its letters: a
// line that holds it keeps within the width in the symbol's measure.
TEST(LayOutScenarioText, ASymbolWordTakesTheWidthItPrintsIn) {
  const auto wideSymbol = [](const LayoutPiece& p) {
    return static_cast<double>(p.text.size()) + (p.symbol != 0 ? 4 : 0);
  };
  const std::string_view text = "one an x-chart two";
  const ScenarioLayout plain = LayOutScenarioText(text, 17, Chars, "x-chart");
  ASSERT_EQ(plain.lines.size(), 2u);
  EXPECT_EQ(Line(plain.lines[0]), " one an x-chart");
  const ScenarioLayout wide = LayOutScenarioText(text, 17, wideSymbol, "x-chart");
  ASSERT_EQ(wide.lines.size(), 2u);
  EXPECT_EQ(Line(wide.lines[0]), " one an");
  EXPECT_EQ(Line(wide.lines[1]), "x-chart  two");
  for (const auto& line : wide.lines) {
    double width = 0;
    for (const LayoutPiece& p : line) width += wideSymbol(p);
    EXPECT_LT(width, 17) << Line(line);
  }
}

TEST(LayOutScenarioText, TooNarrowForOneCharacterIsSkipped) {
  for (double width : {0.0, -5.0, 0.5}) {
    ScenarioLayout l = LayOutScenarioText("Some text", width, Chars, "");
    EXPECT_TRUE(l.skipped) << width;
    EXPECT_TRUE(l.lines.empty());
  }
  // One character wide: every word on its own line, nothing lost.
  ScenarioLayout l = LayOutScenarioText("ab cd", 1, Chars, "");
  EXPECT_FALSE(l.skipped);
  EXPECT_EQ(l.lines.size(), 2u);
}

}  // namespace
}  // namespace controlchart
