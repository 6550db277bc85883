#pragma once
// The demonstration of the exponential failure-time tutor: one worked
// camera problem (exponential, mean 7.5 years) in eight pages, what the
// Data and Answer windows show beside each, and the table and calculator
// icons and calculator keystrokes of page 3.

#include "tutors/failuretime/lib/ui/demo_content.h"

namespace constlife {

class ExpDemo final : public failuretime::DemoContent {
 public:
  shell::DemoPageText Page(int page, const failuretime::DemoFigures& figures,
                           float fontFactor) const override;
  failuretime::DemoStage Stage(int page) const override;
  std::vector<std::string> IconPictures() const override { return {"ztable.bmp", "calc.bmp"}; }
  void Print(shell::PageSurface& surface, int page, const failuretime::DemoFigures& figures,
             failuretime::DemoIcons& icons) const override;
};

// The keys of page 3's two keystroke rows: the label and whether the key is
// a digit key (blue; the others green); "INV" is the ticked check box.
struct DemoKey {
  const char* label;
  bool digit;
};
const std::vector<DemoKey>& DemoKeystrokes(int row);

}  // namespace constlife
