/*
 * Empties, enables and shows the box, lowering settingText only once the text is cleared.
 */
#include "tutors/payoff/lib/ui/answer_box.h"

namespace payoff::ui {

void ClearAnswerBox(forms::TextBox& box, std::string& lastAccepted, bool& settingText) {
  settingText = true;
  box.Text("");
  settingText = false;
  lastAccepted.clear();
  box.Enabled(true);
  box.Visible(true);
}

}  // namespace payoff::ui
