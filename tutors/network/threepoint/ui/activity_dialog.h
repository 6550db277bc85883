#pragma once
// frmact ("Select the Activity"): a select click that completes a triangle of
// the network could mean either of two activities at the clicked node; the
// dialog offers the two names and gives the one chosen. Answerable from the
// answers file: "field:Option1=1" (or Option2) then "OK".

#include <optional>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace threepoint::ui {

class ActivityDialog : public forms::Form {
 public:
  ActivityDialog();

  forms::Label Label3{*this, "Label3"};
  forms::OptionButton Option1{*this, "Option1"};
  forms::Label Label1{*this, "Label1"};
  forms::OptionButton Option2{*this, "Option2"};
  forms::Label Label2{*this, "Label2"};
  forms::CommandButton Command1{*this, "Command1"};

  // Shows the dialog modally over `owner` until one option is chosen: 1 or 2,
  // or nullopt when it was closed without a choice `limit` times running.
  std::optional<int> Ask(const std::string& first, const std::string& second, forms::Form* owner,
                         int limit = 20);

 protected:
  void design() override;

 private:
  void choose(int k);
  int choice_ = 0;
};

}  // namespace threepoint::ui
