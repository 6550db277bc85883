/*
 * Asks the Work Area's two small questions, the name of a new activity and which of two activities
 * is meant. Each Ask() follows the same path: load, reset the state left from the last time, show
 * modally, read the controls, unload. The buttons' handlers only note the result and hide the
 * form, because the controls must still be there when Ask() reads them after Show() returns.
 */
#include "tutors/network/netdiagram/ui/dialogs.h"

#include "shell/frame/scaling.h"
#include "tutors/network/lib/drawing_tools.h"
#include "tutors/network/lib/model.h"

namespace netdiagram::ui {

namespace {

void scaleDialog(forms::Form& form) {
  std::int16_t flag = 0;
  shell::ScaleForm(form, flag);
}

}  // namespace

InputDialog::InputDialog() : forms::Form("frmInpt") {
  onLoad = [this] {
    Move(60, 960);
    scaleDialog(*this);
  };
  Text1.onKeyPress = [](int& key) {
    // A key code set to 0 is dropped, so a refused character does not reach the box.
    if (!InputKeyTaken(key)) key = 0;
  };
  network::WireActivityNameBoxes(Text1, Check1);
  Command1.onClick = [this](int index) {
    // OK with neither a name nor the Dummy box leaves the dialog open; Cancel passes this test
    // whatever the fields hold.
    if (index == 0 && !network::ActivityNameGiven(Text1, Check1)) return;
    accepted_ = index == 0;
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
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(60, 960, 3615, 1695);
  Label1.Move(180, 270, 2265, 825);
  Label1.Caption("Please enter the name of the activity this line represents and press OK.");
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Text1.Move(135, 1125, 1590, 375);
  Text1.MaxLength(1);
  Check1.Move(1935, 1125, 960, 375);
  Check1.Caption("Dummy");
  forms::CommandButton& ok = Command1.add(0);
  ok.Move(2520, 225, 1005, 330);
  ok.Caption("&OK");
  ok.Default(true);
  forms::CommandButton& cancel = Command1.add(1);
  cancel.Move(2520, 585, 1005, 330);
  cancel.Caption("&Cancel");
  cancel.Cancel(true);
  scriptAnswerable(true);
}

// A dialog closed by its window frame runs neither button, so accepted_ keeps the false set here
// and the result is nullopt.
std::optional<network::NameAnswer> InputDialog::Ask(forms::Form* owner) {
  Load();
  Text1.Text("");
  Text1.Enabled(true);
  Check1.Value(forms::vbUnchecked);
  accepted_ = false;
  Show(forms::vbModal, owner);
  network::NameAnswer answer;
  answer.dummy = Check1.Value() == forms::vbChecked;
  // A name given through the answers file goes past the key filter: the
  // same characters are dropped here.
  for (char c : Text1.Text())
    if (InputKeyTaken(static_cast<unsigned char>(c)) && answer.name.empty()) answer.name += c;
  // A ticked box wins over a letter: "A" with Dummy ticked comes back as an empty name with dummy
  // set.
  if (answer.dummy) answer.name.clear();
  const bool accepted = accepted_;
  if (IsLoaded()) Unload();
  if (!accepted) return std::nullopt;
  return answer;
}

SelectActivityDialog::SelectActivityDialog() : forms::Form("frmact") {
  onLoad = [this] {
    Move(60, 960);
    scaleDialog(*this);
  };
  // Click and focus both lead to choose(), so moving to an option with the keyboard selects it
  // too.
  Option1.onClick = [this] { choose(1); };
  Option2.onClick = [this] { choose(2); };
  Option1.onGotFocus = [this] { choose(1); };
  Option2.onGotFocus = [this] { choose(2); };
  Command1.onClick = [this] {
    // The option chosen last shows light blue, the other black.
    const forms::Color blue = forms::QBColor(9), black = forms::QBColor(0);
    Option1.ForeColor(chosen_ == 1 ? blue : black);
    Label1.ForeColor(chosen_ == 1 ? blue : black);
    Option2.ForeColor(chosen_ == 2 ? blue : black);
    Label2.ForeColor(chosen_ == 2 ? blue : black);
    Hide();
  };
}

void SelectActivityDialog::choose(int option) {
  forms::OptionButton& on = option == 1 ? Option1 : Option2;
  forms::Label& label = option == 1 ? Label1 : Label2;
  forms::OptionButton& off = option == 1 ? Option2 : Option1;
  forms::Label& offLabel = option == 1 ? Label2 : Label1;
  on.ForeColor(forms::QBColor(9));
  label.ForeColor(forms::QBColor(9));
  // Value is set only when it is still off. If setting it raises a click, the second pass through
  // choose() finds it on and stops there.
  if (!on.Value()) on.Value(true);
  off.ForeColor(forms::QBColor(0));
  offLabel.ForeColor(forms::QBColor(0));
  chosen_ = option;
}

void SelectActivityDialog::design() {
  Caption("Select the Activity");
  BackColor(forms::vbWhite);
  BorderStyle(3);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  font(forms::Font{"MS Sans Serif", 8.25, true});
  Move(60, 960, 3615, 1710);
  Label3.Move(135, 225, 1230, 825);
  Label3.Caption("Select an activity and press OK");
  Label3.WordWrap(true);
  Label3.BackStyle(0);
  Option1.Move(2025, 315, 195, 240);
  Label1.Move(2340, 315, 555, 285);
  Label1.font(forms::Font{"MS Sans Serif", 9.75, true});
  Option2.Move(2025, 855, 195, 240);
  Label2.Move(2295, 855, 735, 285);
  Label2.font(forms::Font{"MS Sans Serif", 9.75, true});
  Command1.Move(1440, 1305, 690, 330);
  Command1.Caption("&OK");
  Command1.Default(true);
  scriptAnswerable(true);
}

int SelectActivityDialog::Ask(forms::Form* owner, const std::string& first,
                              const std::string& second) {
  Load();
  // 0 stands for no choice yet. It is what the caller gets back if neither option was picked, and
  // it lets the tests after Show() tell a clicked option from one set directly.
  chosen_ = 0;
  Option1.Value(false);
  Option2.Value(false);
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Option1, &Label1, &Option2, &Label2})
    c->ForeColor(forms::QBColor(0));
  Label1.Caption(network::ToLower(first));
  Label2.Caption(network::ToLower(second));
  Show(forms::vbModal, owner);
  // A choice given through the answers file sets the option without a click.
  if (chosen_ == 0 && Option1.Value()) chosen_ = 1;
  if (chosen_ == 0 && Option2.Value()) chosen_ = 2;
  const int chosen = chosen_;
  if (IsLoaded()) Unload();
  return chosen;
}

}  // namespace netdiagram::ui
