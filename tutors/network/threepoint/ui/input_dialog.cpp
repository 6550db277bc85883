/*
 * Asks for a one-character activity name or a dummy tick in a modal box. The button handlers
 * record the outcome in accepted_ and merely hide the form, so Ask can still read the controls
 * once the modal Show returns.
 */
#include "tutors/network/threepoint/ui/input_dialog.h"

#include <cstdint>

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/drawing_tools.h"

namespace threepoint::ui {

InputDialog::InputDialog() : forms::Form("frmInpt") {
  onLoad = [this] {
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    if (shell::state().FontFactor == 1.6f) Label1.FontSize(12);
  };
  network::WireActivityNameBoxes(Text1, Check1);
  OK.onClick = [this] {
    // An answer that does not pass leaves the box open, with the focus back on the name.
    if (!network::ActivityNameGiven(Text1, Check1)) {
      Text1.SetFocus();
      return;
    }
    accepted_ = true;
    Hide();
  };
  Cancel.onClick = [this] {
    accepted_ = false;
    Hide();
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
  // Ending just left of OK: the words wrap before the buttons.
  Label1.Move(180, 120, 2205, 825);
  Label1.Caption("Please enter the name of the activity this line represents and press OK.");
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Text1.Move(135, 840, 1590, 375);
  Text1.MaxLength(1);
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
  Text1.Enabled(true);
  Check1.Value(forms::vbUnchecked);
  // Starts as refused, so that leaving the box by any way other than OK yields nullopt.
  accepted_ = false;
  Show(forms::vbModal, owner);
  network::NameAnswer answer;
  answer.name = Text1.Text();
  answer.dummy = Check1.Value() == forms::vbChecked;
  const bool accepted = accepted_;
  // Comes after the controls are read, and is skipped when the form is no longer loaded.
  if (IsLoaded()) Unload();
  if (!accepted) return std::nullopt;
  return answer;
}

}  // namespace threepoint::ui
