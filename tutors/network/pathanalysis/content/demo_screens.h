#pragma once
// The nine screens of pathanalysis' demonstration (0 welcome, 1-5 the five
// steps on the sample problem, 6 the Work Area's buttons, 7 after an error,
// 8 levels and certification) as printed pages. The numbers they quote come
// from the sample network scheduled by the network library; screen 8 quotes
// the session's numbers of questions and strikes. Gaps are in twips (the
// window prints them times YFactor).

#include <string>

#include "tutors/network/pathanalysis/content/page_lines.h"
#include "tutors/network/pathanalysis/engine/texts.h"

namespace pathanalysis::content {

inline constexpr int kDemoScreens = 9;

// Screen 0..8 at the given font factor (the screen font is 8.25 points
// times the factor, 12 points at 1.6); an empty page outside.
Page DemoScreen(int screen, const SessionNumbers& numbers, float fontFactor);

// The worked lines the screens quote, from the sample network.
std::string DemoCriticalPathText();  // "a - c - e"
std::string DemoLengthLine();        // "10 + 11 + 7 =  28."

}  // namespace pathanalysis::content
