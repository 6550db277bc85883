#pragma once
// The demonstration of the normal failure-time tutor: one worked camera
// problem (normal, mean 7.5 years, standard deviation 0.75 years) in eight
// pages, what the Data and Answer windows show beside each, and the three
// table icons of page 3.

#include "tutors/failuretime/lib/ui/demo_content.h"

namespace gausslife {

class GaussDemo final : public failuretime::DemoContent {
 public:
  int TimerInterval() const override { return 7000; }
  failuretime::DemoWindowSettings WindowSettings() const override;
  shell::DemoPageText Page(int page, const failuretime::DemoFigures& figures,
                           float fontFactor) const override;
  failuretime::DemoStage Stage(int page) const override;
  // The tool bar's icons of Table 1, Table 2 and Table 3.
  std::vector<std::string> IconPictures() const override {
    return {"pic5.bmp", "pic6.bmp", "pic4.bmp"};
  }
  void Print(shell::PageSurface& surface, int page, const failuretime::DemoFigures& figures,
             failuretime::DemoIcons& icons) const override;
  double BodyPoints(float fontFactor) const override;
};

// "GOOD LUCK!"'s size at `fontFactor`.
double GoodLuckPoints(float fontFactor);

}  // namespace gausslife
