#pragma once
// The information window `inform` (caption "Information"): one of the
// tutor's worked examples of reading the standard normal table, chosen by
// InformPageSelector and drawn when the window is shown; modal, owned by the
// main window, left through its Close menu.

#include <cstdint>
#include <memory>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"

namespace controlchart {}

namespace controlchart::tutorwin {

class InformWindow : public forms::Form {
 public:
  explicit InformWindow(const TutorPages& pages);
  ~InformWindow() override;

  forms::Menu mnuclose{*this, "mnuclose"};

  // Shows page `selector` modally with `owner` as owner (returns when the
  // window is closed).
  void ShowPage(std::int16_t selector, forms::Form* owner);
  // Draws page `selector` on the loaded window (what activation does).
  void DrawPage(std::int16_t selector);
  std::int16_t Selector() const { return selector_; }
  PageSurface& Page();

 protected:
  void design() override;

 private:
  const TutorPages& pages_;
  std::int16_t selector_ = 0;
  std::unique_ptr<PageSurface> page_;
};

}  // namespace controlchart::tutorwin
