// The demonstration's narrator on a picture of the Demo window's width at
// every standard screen class: its wrapped lines stay inside the picture,
// and no line, nor a symbol set in its taller face, prints over another.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/gui/canvas.h"
#include "platform/gui/screen.h"
#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/lib/pages/tests/kit/text_overlaps.h"
#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

namespace controlchart::tutorwin {
namespace {

using testkit::Describe;

// Two texts print over one another when their boxes share more than the
// pixel at each side where touching texts meet.
bool PrintOver(const TextExtent& a, const TextExtent& b) {
  const QRectF shared = a.rect.adjusted(1, 1, -1, -1).intersected(b.rect.adjusted(1, 1, -1, -1));
  return shared.width() > 0 && shared.height() > 0;
}

TEST(Narrator, ParagraphsWithSymbolsFitTheirPictureAndStandApart) {
  for (const testing::ScreenClass& screen : testing::StandardScreens()) {
    SCOPED_TRACE("font factor " + std::to_string(screen.fontFactor));
    platform::gui::setScreenMetricsOverride(
        platform::gui::ScreenMetrics{screen.width, screen.height, screen.twips, screen.twips});
    const PageFactors factors = PageFactors::ForFontFactor(screen.fontFactor);
    // The Demo window's picture: 3975 by 7000 design twips.
    const int width = static_cast<int>(3975 * factors.x / screen.twips);
    const int height = static_cast<int>(7000 * factors.y / screen.twips);
    platform::gui::Canvas canvas(width, height);
    PageSurface page(canvas, factors);
    Narrator n(page);
    n.Paragraph({T("The control limits for the "), S("xbar"), T("  chart were set so that the "),
                 S("a"), T("-risk was 5%.  Thus the probability of a Type I error is 5%, and "),
                 C("0.05", pagecolor::red), T(" was entered.")});
    n.Gap(100);
    n.Paragraph({C("Step 5:", pagecolor::red),
                 T("  the limits hold 90 % of the counts while the process is in control, so "
                   "the probability of concluding \"out of control\" when the process is in "
                   "control (a Type I error) is 0.10.")});
    n.Gap(100);
    n.Paragraph({T("The "), S("z"), T(" value of the "), S("a"), T("-risk is found in the table: "),
                 S("z"), T(" = 1.96, and "), S("="),
                 T(" 2 standard deviations give the limits of the chart's options.")});
    const std::vector<TextExtent>& texts = page.TextExtents();
    ASSERT_FALSE(texts.empty());
    for (const TextExtent& e : page.TextOutside())
      ADD_FAILURE() << "outside the picture " << width << "x" << height << ": " << Describe(e);
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (PrintOver(texts[i], texts[j]))
          ADD_FAILURE() << "printed over: " << Describe(texts[i]) << " and " << Describe(texts[j]);
  }
  platform::gui::setScreenMetricsOverride(std::nullopt);
}

}  // namespace
}  // namespace controlchart::tutorwin
