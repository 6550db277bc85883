/*
 * Works out, from plain numbers and captions, where the tree picture and its scroll strips go and
 * which label widths and type sizes suit the font factor. The functions keep no state, so equal
 * arguments give equal results. Font factors are compared through IsFontFactor, with a tolerance,
 * instead of with ==.
 */
#include "tutors/bomplanner/core/work_layout.h"

#include <algorithm>
#include <cmath>

namespace bomplanner {

ScrollStrips LayOutScrollStrips(double pictureWidth, double pictureHeight, double windowWidth,
                                double panelTop, double verticalLeft, double xFactor,
                                double yFactor) {
  ScrollStrips s;
  s.horizontalTop = panelTop - kHStripHeight * yFactor;
  // Twice, so that one strip coming in can bring in the other.
  for (int pass = 0; pass < 2; ++pass) {
    s.horizontal = pictureWidth > windowWidth;
    // On the first pass s.vertical is still false, so the width is windowWidth less 100 * xFactor;
    // the second pass replaces it with verticalLeft if the vertical strip came in.
    if (s.horizontal) s.horizontalWidth = s.vertical ? verticalLeft : windowWidth - 100 * xFactor;
    s.vertical = pictureHeight > panelTop;
    if (s.vertical) s.verticalHeight = s.horizontal ? s.horizontalTop : panelTop;
  }
  s.pictureToTop = !s.vertical && s.horizontalTop > pictureHeight;
  return s;
}

// Zero or negative: value 50 with a picture 3000 wide in 2000 of room gives -500, and a picture
// that fits stays at 0.
double ScrolledLeft(int value, double pictureWidth, double roomWidth) {
  return -std::clamp(value, 0, 100) * std::max(0.0, pictureWidth - roomWidth) / 100;
}

double ScrolledTop(int value, double pictureHeight, double roomHeight) {
  return -std::clamp(value, 0, 100) * std::max(0.0, pictureHeight - roomHeight) / 100;
}

bool IsFontFactor(double fontFactor, double value) { return std::fabs(fontFactor - value) < 1e-6; }

namespace {
const char* const kBomSolution = "Solution--Bill of Materials";
}

bool FitPlanLabelColumns(double ff, const std::string& tutorCaption,
                         const std::string& workCaption) {
  if (IsFontFactor(ff, 1)) return false;
  // At 1.05 and 1.25 the solution's columns are fitted only under this one work caption.
  return (!IsFontFactor(ff, 1.05) && !IsFontFactor(ff, 1.25)) || tutorCaption != kBomSolution ||
         workCaption == "Master Schedule & BOMPLANNER";
}

bool FitRecordLabels(double ff, const std::string& tutorCaption, bool workAtPlanStep) {
  if (IsFontFactor(ff, 1)) return false;
  if (!IsFontFactor(ff, 1.05) && !IsFontFactor(ff, 1.25)) return true;
  return !(tutorCaption == kBomSolution && !workAtPlanStep);
}

double RecordLabelColumnWidth(double width, double longestLabel, double nextColumn, bool workArea) {
  return std::max(width, workArea ? longestLabel - nextColumn : longestLabel);
}

// At 1.25 the product would be 22.5; 24 is used instead.
double CorrectBoxHeadingSize(double ff) { return IsFontFactor(ff, 1.25) ? 24 : 18 * ff; }

double TutorTreeLeft(double ff, double pictureWidth) {
  return IsFontFactor(ff, 1.6) ? 2000 : (9100 - pictureWidth) / 2;
}

}  // namespace bomplanner
