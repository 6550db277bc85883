/*
 * Supplies the fixed table of captions, positions, fonts and colours from which the shell's score
 * board takes this tutor's look.
 */
#include "tutors/network/pathanalysis/ui/score_board.h"

namespace pathanalysis::ui {

namespace {

const forms::Font kBold{"MS Sans Serif", 8.25, true};
const forms::Font kNumber{"Arial", 9, true};

shell::ScoreBoardLayout makeLayout() {
  shell::ScoreBoardLayout l;
  l.designWidth = 3585;
  l.designHeight = 705;
  l.formFont = kBold;
  l.labels[0] = {"Question", 45, 45, 960, 285, kBold};
  l.labels[1] = {" 1 ", 800, 45, 285, 210, kNumber, forms::vbBlue, true};
  l.labels[2] = {"of  2", 1104, 48, 0, 0, kBold};
  l.labels[3] = {"Step", 2250, 45, 555, 240, kBold};
  l.labels[4] = {" 1 ", 2700, 45, 0, 0, kNumber, forms::vbBlue, true};
  l.labels[5] = {"of  5", 2950, 45, 0, 0, kBold};
  l.labels[6] = {"Strikes allowed:", 45, 405, 0, 0, kBold};
  l.labels[7] = {"0", 1400, 405, 375, 255, kBold, forms::vbBlack, true};
  l.labels[8] = {"Strikes:", 2250, 405, 825, 300, kBold};
  l.labels[9] = {"0", 2900, 405, 375, 255, kBold, forms::vbRed, true};
  l.underlines = {{1, {2950, 630, 3200, 630}}, {3, {1450, 630, 1700, 630}}};
  // Both lines span the design size and must change with it: line2 runs down all 705 at x 2115,
  // between the question cells and the step cells that start at 2250, and line3 runs across all
  // 3585 at y 360, between the labels at 45 and those at 405.
  l.line2 = {2115, 0, 2115, 705};
  l.line3 = {0, 360, 3585, 360};
  l.demoLeft = 4850;
  l.demoTop = 2110;
  l.demoBack = forms::QBColor(3);
  l.otherTop = 4800;
  l.width = 4150;
  l.height = 1095;
  l.questionsPrefix = "of   ";
  l.sizeAt128 = 12;
  return l;
}

}  // namespace

const shell::ScoreBoardLayout& PathScoreBoardLayout() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const shell::ScoreBoardLayout layout = makeLayout();
  return layout;
}

}  // namespace pathanalysis::ui
