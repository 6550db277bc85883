/*
 * Asks for the name of a newly drawn activity, or whether it is a dummy, and hands the answer back
 * as an optional. The buttons only note the choice and hide the form, which ends the modal Show
 * inside Ask.
 */
#include "tutors/threepoint/ui/input_dialog.h"

namespace threepoint::ui {

InputDialog::InputDialog() : forms::Form("frmInpt") {
  OK.onClick = [this] {
    accepted_ = true;
    Hide();
  };
  Cancel.onClick = [this] {
    accepted_ = false;
    Hide();
  };
  // Ticking Dummy drops a name already typed, so the two answers are not mixed.
  Check1.onClick = [this] {
    if (Check1.Value() == forms::vbChecked) Text1.Text("");
  };
}

void InputDialog::design() {
  Caption("Input ");
  BackColor(forms::RGB(192, 192, 192));
  BorderStyle(3);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  Move(210, 5685, 3540, 1260);
  Label1.Move(180, 120, 2265, 825);
  Label1.Caption("Please enter the name of the activity this line represents and press OK.");
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Text1.Move(135, 840, 1590, 375);
  Check1.Move(1920, 960, 960, 255);
  Check1.Caption("Dummy");
  OK.Move(2400, 105, 1005, 330);
  OK.Caption("&OK");
  OK.Default(true);
  Cancel.Move(2400, 465, 1005, 330);
  Cancel.Caption("&Cancel");
  Cancel.Cancel(true);
  scriptAnswerable(true);
}

std::optional<network::NameAnswer> InputDialog::Ask(forms::Form* owner) {
  Load();
  Text1.Text("");
  Check1.Value(forms::vbUnchecked);
  // Cleared before showing, so any way of closing other than OK counts as a cancel.
  accepted_ = false;
  Show(forms::vbModal, owner);
  network::NameAnswer answer;
  // The fields are read before Unload; the buttons hide rather than unload so that the entries are
  // still there.
  answer.name = Text1.Text();
  answer.dummy = Check1.Value() == forms::vbChecked;
  const bool accepted = accepted_;
  if (IsLoaded()) Unload();
  if (!accepted) return std::nullopt;
  return answer;
}

}  // namespace threepoint::ui
