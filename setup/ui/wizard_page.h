#pragma once
// A wizard page on the forms runtime, built from a page file: its paragraphs,
// the text boxes and check boxes that show and edit script variables, the
// progress text and bar, and the Back, Next (or Finish) and Cancel buttons.
// A modal page waits for a button and gives back its result code and the
// values of its controls; the answer script answers it as a dialog
// ("field:TARGETDIR=...", "field:RUNAPP=0", then "Next", "Back" or "Cancel").

#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "setup/core/page_file.h"

namespace setup::ui {

// Page result codes.
inline constexpr int kPageCancel = 2;
inline constexpr int kPageNext = 6;
inline constexpr int kPageBack = 7;

struct PageOutcome {
  int code = kPageCancel;
  std::vector<std::pair<QString, QString>> values;  // variable, value of each control
};

class WizardPage : public forms::Form {
 public:
  using Expand = std::function<QString(const QString&)>;
  using Confirm = std::function<bool()>;
  // name: the page's name; expand: a text with its "$NAME$" references filled
  // in; confirmCancel: asks whether to leave the setup (Cancel ends the page
  // only on yes; none given: at once).
  WizardPage(const QString& name, const PageFile& page, const Expand& expand,
             const Confirm& confirmCancel = {});
  ~WizardPage() override;

  // Shows the page modally and waits for a button (the close box cancels).
  PageOutcome runModal();
  // Shows the page and returns at once; refresh() follows the progress variables.
  void showModeless();
  void refresh();

 private:
  void design() override;
  void finish(int code);

  PageFile page_;
  Expand expand_;
  Confirm confirmCancel_;
  std::vector<std::unique_ptr<forms::Control>> controls_;
  std::vector<std::pair<QString, forms::Control*>> bound_;
  forms::Label* progressText_ = nullptr;
  forms::Label* progressBar_ = nullptr;
  PageOutcome outcome_;
  bool staying_ = false;  // a Cancel that was not confirmed
};

}  // namespace setup::ui
