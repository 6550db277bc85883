// The five z information pages of the mean chart using s, drawn by the
// template's information pages with their own words.

#include "tutors/controlchart/lib/pages/z_info_pages.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"

namespace controlchart::sigma {

void SigmaTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  DrawZInformationPage(page, selector);
}

}  // namespace controlchart::sigma
