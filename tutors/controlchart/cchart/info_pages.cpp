// The c-chart's six information pages on finding z: for an alpha risk of
// 0.05, 0.01, 0.04 and 0.10, and the areas beyond plus or minus 3 and 2.

#include <string>

#include "tutors/controlchart/cchart/cchart_pages.h"
#include "tutors/controlchart/cchart/page_text.h"

namespace controlchart::cchart {
namespace {

struct RiskPage {
  const char* alpha;
  const char* tail;
  const char* half;
  double central;
  double z;
  const char* note;
};

void DrawRiskPage(PageSurface& s, const RiskPage& r, bool example) {
  Blank(s);
  if (example)
    Rich(s, 4, "The {z} - table can also be used to find the {z} - value given a probability.");
  Rich(s, 4, example ? "{u}Example:" : "{u}Finding {z}{u} for a given {a}{u}-risk:");
  Blank(s);
  RichLines(
      s, 6,
      {std::string("a.  ") + "{a} = " + r.alpha + ", so each tail holds " + r.tail + ".",
       std::string("b.  The area between 0 and {z} is 0.5 - ") + r.tail + " = " + r.half + ".",
       std::string("c.  In the body of the table, ") + r.half + " gives {g}{z}{k} = {g}" +
           Format(r.z, "0.0##") + "{k}."});
  Blank(s);
  Rich(s, 4, std::string("{r}Note{k}") + r.note);
  DrawTailAreaSketch(s, 120 * s.XF(), 300 * s.YF(), r.central, r.z);
}

void DrawSigmaPage(PageSurface& s, int sigmas) {
  const bool three = sigmas == 3;
  Blank(s);
  Rich(s, 4,
       std::string("The probability that {z} - is greater than ") + (three ? "3" : "2") +
           " or less than -" + (three ? "3" : "2") + ":");
  Blank(s);
  RichLines(
      s, 6,
      {std::string("a.  Find the area between 0 and ") + (three ? "3" : "2") + " (row " +
           (three ? "3.0" : "2.0") + ", column 0.00):  " + (three ? "0.4987" : "0.4772") + ".",
       std::string("b.  Each tail holds 0.5 - ") + (three ? "0.4987 = 0.0013" : "0.4772 = 0.0228") +
           ".",
       std::string("c.  Both tails:  ") + (three ? "= 2 x 0.0013" : "= 2 x 0.0228"),
       std::string("          ") + (three ? "= 0.0026" : "= 0.0456"),
       std::string("          {=} ") + (three ? " 0.003" : " 0.046")});
  DrawTailAreaSketch(s, 120 * s.XF(), 300 * s.YF(), three ? 99.74 : 95.44, sigmas);
}

}  // namespace

void CChartTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  static const RiskPage pages[] = {
      {"0.05", "0.025", "0.475", 95, 1.96,
       ":  In step a, we must first find the area between 0 and z"},
      {"0.01", "0.005", "0.495", 99, 2.575,
       ":  Since 0.495 falls directly between 0.4949 and 0.4951, use either 2.57 or 2.58."},
      {"0.04", "0.02", "0.48", 96, 2.05, ":  Since 0.4798 is closest to 0.48, use z = 2.05"},
      {"0.10", "0.05", "0.45", 90, 1.645,
       ":  Since 0.45 falls directly between 0.4495 and 0.4505, use either 1.64 or 1.65."},
  };
  if (selector >= 0 && selector <= 3)
    DrawRiskPage(page, pages[selector], selector == 0);
  else if (selector == 4)
    DrawSigmaPage(page, 3);
  else if (selector == 5)
    DrawSigmaPage(page, 2);
}

}  // namespace controlchart::cchart
