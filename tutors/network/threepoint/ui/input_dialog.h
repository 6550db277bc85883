#pragma once
// frmInpt ("Input "): the name of the activity a newly drawn line stands for
// (one character), or the "Dummy" box ticked. Answerable from the answers
// file: "field:Text1=A" then "OK", or "field:Check1=1" then "OK"; "Cancel"
// cancels.

#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "tutors/network/lib/editor.h"

namespace threepoint::ui {

class InputDialog : public forms::Form {
 public:
  InputDialog();

  forms::Label Label1{*this, "Label1"};
  forms::TextBox Text1{*this, "Text1"};
  forms::CheckBox Check1{*this, "Check1"};
  forms::CommandButton OK{*this, "OK"};
  forms::CommandButton Cancel{*this, "Cancel"};

  // Shows the dialog modally over `owner`; the name and the dummy box, or
  // nullopt when cancelled.
  std::optional<network::NameAnswer> Ask(forms::Form* owner);

 protected:
  void design() override;

 private:
  bool accepted_ = false;
};

}  // namespace threepoint::ui
