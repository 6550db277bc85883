/*
 * Asks a two-way question in a modal form and returns 1 or 2. An option click goes through
 * choose(), which notes the number and recolours the names; OK hides the form, which lets the
 * modal Show in Ask() return. Ask() then reads choice_ and shows the form again while it is still
 * 0.
 */
#include "tutors/network/threepoint/ui/activity_dialog.h"

#include "shell/frame/scaling.h"
#include "tutors/network/lib/model.h"

namespace threepoint::ui {

ActivityDialog::ActivityDialog() : forms::Form("frmact") {
  onLoad = [this] {
    Move(60, 960, Width(), Height());
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
  };
  Option1.onClick = [this] { choose(1); };
  Option2.onClick = [this] { choose(2); };
  Command1.onClick = [this] {
    // Read again from the buttons, so an option set without a click counts too. With neither set,
    // choice_ stays 0.
    if (Option1.Value()) choice_ = 1;
    if (Option2.Value()) choice_ = 2;
    Hide();
  };
}

void ActivityDialog::design() {
  Caption("Select the Activity");
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  Move(60, 960, 3615, 1710);
  Label3.Move(135, 225, 1230, 630);
  Label3.Caption("Select an activity and press OK");
  Label3.WordWrap(true);
  Option1.Move(2025, 225, 195, 255);
  Label1.Move(2340, 200, 1000, 300);
  Label1.font(forms::Font{"MS Sans Serif", 9.75, true});
  Option2.Move(2025, 855, 195, 255);
  Label2.Move(2295, 840, 1000, 300);
  Label2.font(forms::Font{"MS Sans Serif", 9.75, true});
  Command1.Move(1440, 1305, 690, 330);
  Command1.Caption("&OK");
  Command1.Default(true);
  scriptAnswerable(true);
}

// Both colours are set, so after a change of mind just one name is blue.
void ActivityDialog::choose(int k) {
  choice_ = k;
  (k == 1 ? Label1 : Label2).ForeColor(forms::QBColor(9));
  (k == 1 ? Label2 : Label1).ForeColor(forms::QBColor(0));
}

std::optional<int> ActivityDialog::Ask(const std::string& first, const std::string& second,
                                       forms::Form* owner, int limit) {
  // The question stays until a name is chosen; a run with nobody to answer
  // it ends after `limit` showings without a choice.
  for (int tries = 0; tries < limit; ++tries) {
    if (IsLoaded()) Unload();
    Load();
    // Cleared before each showing; otherwise OK with no option set would return the previous
    // answer.
    choice_ = 0;
    Option1.Value(false);
    Option2.Value(false);
    Label1.ForeColor(forms::QBColor(0));
    Label2.ForeColor(forms::QBColor(0));
    Label1.Caption(network::ToLower(first));
    Label2.Caption(network::ToLower(second));
    Show(forms::vbModal, owner);
    const int chosen = choice_;
    if (IsLoaded()) Unload();
    if (chosen != 0) return chosen;
  }
  return std::nullopt;
}

}  // namespace threepoint::ui
