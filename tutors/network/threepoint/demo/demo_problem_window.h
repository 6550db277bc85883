#pragma once
// frmProbDemo: the demonstration's problem window, the fixed example's word
// problem, precedence table and network, scrolled together by one scroll
// bar. The student can only scroll it; every click hands the focus back to
// the demonstration window.

#include <functional>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/scrollbar.h"
#include "platform/forms/spread.h"
#include "tutors/network/lib/painter.h"

namespace threepoint::demo {

class DemoProblemWindow : public forms::Form {
 public:
  // `inDemonstration` tells whether a demonstration runs (outside one the
  // window unloads itself at load); `focusDemo` hands the focus back to the
  // demonstration window, `demoUsable` tells whether it is enabled and visible.
  struct Hooks {
    std::function<bool()> inDemonstration;
    std::function<void()> focusDemo;
    std::function<bool()> demoUsable;
    network::PainterPolicy painter;
    int layoutClass = 0;
  };
  explicit DemoProblemWindow(Hooks hooks);

  forms::Label lblProblem{*this, "lblProblem"};
  forms::Spread Grid1{*this, "Grid1"};
  forms::PictureBox Draw_Area{*this, "Draw_Area"};
  forms::VScrollBar VScroll1{*this, "VScroll1"};

  // The three columns of equal width.
  void EqualColumns();
  // Text, table and drawing moved by the scroll bar's value.
  void Scrolled();

 protected:
  void design() override;

 private:
  void loaded();
  void handBack(bool onlyWhenUsable);
  Hooks hooks_;
};

}  // namespace threepoint::demo
