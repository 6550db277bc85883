#include "tutors/controlchart/lib/ui/transcript_records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using controlchart::LayOutScenarioText;
using controlchart::ui::ShownLines;

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The scenario as the transcript writes it keeps every word in order, with
// the symbol words spelled out, at any width the window lays it out in, for
// the chart's own symbol word.
TEST(ShownScenario, WordsSurviveTheLayoutAtEveryWidth) {
  for (const std::string symbol : {"x-chart", "p-chart"}) {
    SCOPED_TRACE(symbol);
    const std::string text = " Brandt Paints has decided to use an " + symbol +
                             " with an ^arisk of 5% to determine if their "
                             "12 oz filling machine is properly adjusted. ";
    const auto measure = [](const controlchart::LayoutPiece& p) {
      return static_cast<double>(p.text.size());
    };
    const std::vector<std::string> want =
        wordsOf("Brandt Paints has decided to use an " + symbol +
                " with an alpha-risk of 5% to determine "
                "if their 12 oz filling machine is properly adjusted.");
    for (double width : {12.0, 20.0, 31.0, 200.0}) {
      const std::string shown = ShownLines(LayOutScenarioText(text, width, measure, symbol));
      EXPECT_EQ(wordsOf(shown), want) << width << ":\n" << shown;
      EXPECT_EQ(shown.find("  "), std::string::npos) << shown;
      EXPECT_EQ(shown.find(" \n"), std::string::npos) << shown;
      EXPECT_EQ(shown.find("\n "), std::string::npos) << shown;
      if (width < 100) {
        EXPECT_NE(shown.find('\n'), std::string::npos) << "wrapped at " << width;
      }
    }
  }
}

}  // namespace
