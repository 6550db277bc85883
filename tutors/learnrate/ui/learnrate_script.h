#pragma once
// The learning-curve tutor's verbs of the window script (MARLOWICK_SCRIPT),
// besides the shared ones (docs/testing.md):
//
//   type TEXT           types TEXT into the answer box key by key, through its filter
//   clear               empties the answer box
//   tryagain            the wrong-answer box's left button (Try Again / Display Answer)
//   lctable | closetable  the LcTable menu item, the LcTable window's Close button
//   toolbar             the Toolbar menu item

namespace learnrate::ui {

class LearnrateTutor;

void StartLearnrateScript(LearnrateTutor& tutor);

}  // namespace learnrate::ui
