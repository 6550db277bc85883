#pragma once
// The eleven pages of the demonstration as text: each page a list of lines,
// each line a list of runs (text in a colour, maybe underlined), with the
// page's empty lines, gaps and its font changes. The demonstration window
// prints them; tests read them.

#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/demo_page.h"

namespace threepoint::demo {

inline constexpr int kLastDemoPage = 10;

// The colours the pages use: palette colours 0, 1, 3, 12 and three pure ones.
inline constexpr forms::Color kPageBlack = forms::RGB(0, 0, 0);
inline constexpr forms::Color kPageBlue = forms::RGB(0, 0, 128);      // palette colour 1
inline constexpr forms::Color kPageCyan = forms::RGB(0, 128, 128);    // palette colour 3
inline constexpr forms::Color kPageLightRed = forms::RGB(255, 0, 0);  // palette colour 12
inline constexpr forms::Color kPureBlue = forms::RGB(0, 0, 255);
inline constexpr forms::Color kPureRed = forms::RGB(255, 0, 0);
inline constexpr forms::Color kPureMagenta = forms::RGB(255, 0, 255);

using TextRun = shell::TextRun;
using DemoLine = shell::DemoLine;
using DemoPageText = shell::DemoPageText;
using shell::DemoPageLines;

// What page 10 names: the certification's questions and strikes allowed.
struct DemoSessionFigures {
  int questionsPerSession = 3;
  int strikesAllowed = 6;
};

// The text of page `page` (0..10); `fontFactor` picks the larger type the
// pages take on the largest screens.
DemoPageText DemoPage(int page, const DemoSessionFigures& figures, float fontFactor = 1);

// The caption of lblQ(0) the page shows; empty when the page leaves it as it was.
std::string DemoPrompt(int page);

}  // namespace threepoint::demo
