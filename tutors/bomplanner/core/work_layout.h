#pragma once
// Layout rules of the work area and the answer grids: the tree picture's
// scroll strips and scrolling, and the choices that depend on the font
// factor (1, or one of the snapped values 1.05, 1.25, 1.28 and 1.6).

#include <string>

namespace bomplanner {

// The tree picture's scroll strips, from the picture's size and the room the
// window leaves above its button panel (twips). The vertical strip stands at
// `verticalLeft`; the horizontal one is `kHStripHeight` (times the vertical
// factor) high just above the panel.
inline constexpr int kVStripWidth = 285;
inline constexpr int kHStripHeight = 270;
struct ScrollStrips {
  bool horizontal = false, vertical = false;
  double horizontalWidth = 0, verticalHeight = 0;
  double horizontalTop = 0;
  bool pictureToTop = false;  // the picture fits: its top goes back to 0
};
ScrollStrips LayOutScrollStrips(double pictureWidth, double pictureHeight, double windowWidth,
                                double panelTop, double verticalLeft, double xFactor,
                                double yFactor = 1);
// The picture's left and top for the bars' values (0 to 100): the picture
// moves by the part of it that does not fit.
double ScrolledLeft(int value, double pictureWidth, double roomWidth);
double ScrolledTop(int value, double pictureHeight, double roomHeight);

// Whether the requirements grid's label columns 1 and 3 are fitted to their
// longest texts (else they keep their set widths).
bool FitPlanLabelColumns(double fontFactor, const std::string& tutorCaption,
                         const std::string& workCaption);
// Whether a requirements table's label column 2 is fitted to its longest text.
bool FitRecordLabels(double fontFactor, const std::string& tutorCaption, bool workAtPlanStep);
// The width of a fitted record label column (characters): wide enough for its
// longest label. In the work area a label runs on over the empty cell of
// column 3 beside it, so the column needs only what goes beyond that cell;
// the weeks then keep their room in the enlarged work area.
double RecordLabelColumnWidth(double width, double longestLabel, double nextColumn, bool workArea);
// The font size of the correct-answer box's heading.
double CorrectBoxHeadingSize(double fontFactor);
// The left edge of the tree drawn in the Tutor window (9100 wide).
double TutorTreeLeft(double fontFactor, double pictureWidth);
// Whether a font factor is the given snapped value.
bool IsFontFactor(double fontFactor, double value);

}  // namespace bomplanner
