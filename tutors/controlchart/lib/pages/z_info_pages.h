#pragma once
// The z information pages of the chart tutors' information window: page
// 0..3 how to find z for a total tail probability of 0.05, 0.01, 0.04 and
// 0.10, page 4 the probability that z lies beyond plus or minus 3 and, for a
// tutor that has it, page 5 beyond plus or minus 2. The frame and drawing
// are the template's; a tutor sets the few words its pages say differently.

#include <array>
#include <string>

#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart {

struct ZInformationTexts {
  // Page 0's first line: "The z" + findLead + "z - value given a probability.".
  std::string findLead = " - table can also be used to find a ";
  // The second line of page 0's note.
  std::string valueInsideLine = "because the value inside the table we are using represent the ";
  // Page 2's note: "Note:  " + fourPercentNoteLead + "z = 2.05.".
  std::string fourPercentNoteLead = "Since 0.48 is closest to 0.4798, use ";
  // The z of an alpha level of 0.01 that page 1's note names.
  std::string actualOnePercentZ = "2.576";
  // Pages 4 and 5: "To find the probability that z" + beyondTitleLead + "3 or less than -3:".
  std::string beyondTitleLead = " - is greater than ";
  // The column of the table that their step a names.
  std::string beyondColumn = "0.0";
  // Whether the tutor has page 5.
  bool twoSigmaPage = false;
  // Per note of pages 0 to 3: "Note" alone in red and ":  " in black; else
  // "Note:  " red whole.
  std::array<bool, 4> blackNoteColon{};
};

// Draws information page `selector` (0..5) on the cleared surface; any other
// value (and page 5 of a tutor without it) draws nothing.
void DrawZInformationPage(PageSurface& page, int selector, const ZInformationTexts& texts = {});

}  // namespace controlchart
