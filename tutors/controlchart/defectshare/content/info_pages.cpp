// The six z information pages of the p-chart, drawn by the template's
// information pages with the p-chart's words: the one-per-cent page names
// the two-sided 1% z of 2.576, and page 5 gives the tails of 2-sigma limits.

#include "tutors/controlchart/defectshare/content/tutor_pages.h"
#include "tutors/controlchart/lib/pages/z_info_pages.h"

namespace controlchart::pchart {

const ZInformationTexts& PChartInformationTexts() {
  static const ZInformationTexts texts = [] {
    ZInformationTexts t;
    t.valueInsideLine = "because the value inside the table we are using represents the ";
    t.actualOnePercentZ = "2.576";
    t.beyondTitleLead = " - value is greater than ";
    t.beyondColumn = "0.00";
    t.twoSigmaPage = true;
    t.blackNoteColon = {true, true, true, true};  // "Note" red, the rest black
    return t;
  }();
  return texts;
}

void PChartTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  DrawZInformationPage(page, selector, PChartInformationTexts());
}

}  // namespace controlchart::pchart
