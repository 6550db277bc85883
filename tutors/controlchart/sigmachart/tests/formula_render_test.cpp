// The mean chart's sum-over-samples fractions (s-bar and the Center Line) at
// every standard font factor: "# of Samples" stands centred under its rule,
// right under the numerator, never off to the right or down into the next
// line. With CCLECTURE_PNG_DIR set, each is also written there as a picture.
#include <gtest/gtest.h>

#include <QString>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/gui/canvas.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"

namespace controlchart::testing {
namespace {

namespace gui = platform::gui;

struct Formula {
  const char* name;
  const char* numerator;  // a piece of the numerator's text
  std::function<void(PageSurface&)> print;
};

TEST(SumOverSamples, DenominatorStandsCentredUnderItsRuleAtEveryFontFactor) {
  const char* pngDir = std::getenv("CCLECTURE_PNG_DIR");
  const Formula formulas[] = {
      {"sbar", "standard deviations", [](PageSurface& p) { sigma::PrintSBarFormula(p, 10, true); }},
      {"centerline", "mean x", [](PageSurface& p) { sigma::PrintCenterLineFormula(p, true); }},
  };
  for (const Formula& f : formulas) {
    for (float factor : {1.0f, 1.05f, 1.25f, 1.28f, 1.6f}) {
      SCOPED_TRACE(std::string(f.name) + " at font factor " + std::to_string(factor));
      gui::Canvas canvas(900, 240);
      PageSurface page(canvas, PageFactors::ForFontFactor(factor));
      page.BodyFont();
      page.MoveTo(10, 80);
      const double line = page.LineHeight();
      f.print(page);
      const TextExtent* numerator = nullptr;
      const TextExtent* hash = nullptr;
      const TextExtent* samples = nullptr;
      for (const TextExtent& e : page.TextExtents()) {
        if (e.text.find(f.numerator) != std::string::npos) numerator = &e;
        if (e.text == "#") hash = &e;
        if (e.text == " of Samples") samples = &e;
      }
      ASSERT_TRUE(numerator && hash && samples);
      EXPECT_GE(hash->rect.top(), numerator->rect.bottom() - 1) << "under the numerator";
      EXPECT_LE(samples->rect.bottom() - numerator->rect.top(), 2.3 * line)
          << "within the fraction's two lines";
      const double middle = (hash->rect.left() + samples->rect.right()) / 2;
      const double numeratorMiddle = (numerator->rect.left() + numerator->rect.right()) / 2;
      EXPECT_NEAR(middle, numeratorMiddle, 2 * page.TW("X")) << "centred under the rule";
      if (pngDir != nullptr)
        canvas.image().save(QString::fromStdString(std::string(pngDir) + "/" + f.name + "-" +
                                                   std::to_string(factor) + ".png"));
    }
  }
}

}  // namespace
}  // namespace controlchart::testing
