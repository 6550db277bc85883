#pragma once
// The requirements tutor's verbs of the window script (MARLOWICK_SCRIPT),
// besides the shared ones (docs/testing.md):
//
//   pick COL ROW        clicks a cell of the problem grid (names the selected node)
//   node I              clicks node I of the work area's tree
//   branches K          the branch button K (1 to 4)
//   delete | undo | clear | up | down   the work area's buttons (clear is also Reset)
//   cell COL ROW TEXT   types TEXT into a cell of the answer grid
//   tryagain | view     the wrong-answer box's two buttons
//   tree | bill | plan  the tool bar's answer buttons

namespace bomplanner::ui {

class BomTutor;

void startBomScript(BomTutor& tutor);

}  // namespace bomplanner::ui
