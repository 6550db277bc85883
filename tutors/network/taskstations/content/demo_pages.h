#pragma once
// The narration of the line-balancing demonstration: eight screens printed
// on the Demo window, each with runs of text in the window's colours (button
// captions in blue with their access letter underlined, window names and key
// words in blue, step headings underlined).

#include "shell/pages/demo_page.h"

namespace taskstations::content {

inline constexpr int kLastDemoScreen = 7;

// The screen's narration; screen 7 names the certification's questions per
// session and the wrong steps that fail it (strikes allowed + 1).
shell::DemoPageText DemoNarration(int screen, int questionsPerSession, int strikesAllowed,
                                  float fontFactor);

}  // namespace taskstations::content
