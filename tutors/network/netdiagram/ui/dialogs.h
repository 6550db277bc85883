#pragma once
// The Work Area's two small modal dialogs. "Input " (frmInpt): the name of
// the activity a newly drawn line stands for (one character; the characters
// 91 to 96 are never taken), or the "Dummy" box ticked. "Select the
// Activity" (frmact): which of two activities the clicked node of a triangle
// means. Both answer from the answers file: "field:Text1=A" then "OK", or
// "field:Check1=1" then "OK", or "Cancel"; "field:Option2=1" then "OK".

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "tutors/network/lib/editor.h"
#include "tutors/network/netdiagram/engine/texts.h"

namespace netdiagram::ui {

class InputDialog : public forms::Form {
 public:
  InputDialog();

  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CheckBox Check1{*this, "Check1"};
  // Command1(0) "&OK", Command1(1) "&Cancel".
  forms::ControlArray<forms::CommandButton> Command1{*this, "Command1"};

  // Shows the dialog modally over `owner`: the name and the dummy box, or
  // nullopt when cancelled (or closed without either button).
  std::optional<network::NameAnswer> Ask(forms::Form* owner);

 protected:
  void design() override;

 private:
  bool accepted_ = false;
};

class SelectActivityDialog : public forms::Form {
 public:
  SelectActivityDialog();

  forms::Label Label3{*this, "Label3"};
  forms::OptionButton Option1{*this, "Option1"};
  forms::Label Label1{*this, "Label1"};
  forms::OptionButton Option2{*this, "Option2"};
  forms::Label Label2{*this, "Label2"};
  forms::CommandButton Command1{*this, "Command1"};

  // Offers the two names (shown in lower case); the one chosen (1 or 2),
  // or 0 when the dialog was closed without a choice.
  int Ask(forms::Form* owner, const std::string& first, const std::string& second);

 protected:
  void design() override;

 private:
  void choose(int option);
  int chosen_ = 0;
};

}  // namespace netdiagram::ui
