// The c-chart's six information pages on finding z, drawn by the template's
// information pages with the c-chart's words: page 0 finds "the" z and its
// note says the table "represents" the area, page 2's note finds 0.4798
// closest to 0.48, pages 4 and 5 name the table's column "0.00", and page 5
// gives the tails of 2-sigma limits.

#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/lib/pages/z_info_pages.h"

namespace controlchart::cchart {

const ZInformationTexts& CChartInformationTexts() {
  static const ZInformationTexts texts{
      .findLead = " - table can also be used to find the ",
      .valueInsideLine = "because the value inside the table we are using represents the ",
      .fourPercentNoteLead = "Since 0.4798 is closest to 0.48, use ",
      .beyondTitleLead = " - is greater than ",
      .beyondColumn = "0.00",
      .twoSigmaPage = true,
      // Page 0's note begins "Note:  " in one piece, the others "Note" and ":  ".
      .blackNoteColon = {false, true, true, true}};
  return texts;
}

void CChartTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  DrawZInformationPage(page, selector, CChartInformationTexts());
}

}  // namespace controlchart::cchart
