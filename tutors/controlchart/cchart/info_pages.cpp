// The c-chart's six information pages on finding z, drawn by the template's
// information pages with the c-chart's words: page 0 finds "the" z, pages 4
// and 5 name the table's column "0.00", and page 5 gives the tails of
// 2-sigma limits.

#include "tutors/controlchart/cchart/cchart_pages.h"
#include "tutors/controlchart/pages/z_info_pages.h"

namespace controlchart::cchart {

const ZInformationTexts& CChartInformationTexts() {
  static const ZInformationTexts texts{.findLead = " - table can also be used to find the ",
                                       .beyondTitleLead = " - is greater than ",
                                       .beyondColumn = "0.00",
                                       .twoSigmaPage = true};
  return texts;
}

void CChartTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  DrawZInformationPage(page, selector, CChartInformationTexts());
}

}  // namespace controlchart::cchart
