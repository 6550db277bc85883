#pragma once
// threepoint's Tutor window joined to the program: the window's host over
// the program's state. It opens the window from the work area's "&Tutor"
// and from the wrong-answer box's "E&xplain Error", draws the problem's
// network and the explanations' pictures, settles the step when a solution
// is shown and hands control back when the window closes.

#include "tutors/network/threepoint/content/tutor_host.h"
#include "tutors/network/threepoint/content/tutor_window.h"

namespace threepoint::ui {

class ThreePointTutor;

class TutorLink final : public content::TutorHost {
 public:
  explicit TutorLink(ThreePointTutor& app);

  content::TutorWindow& window() { return window_; }
  bool Up() const { return up_; }
  void OpenLecture();
  void OpenExplanation();

  int Mode() const override;
  content::StepInputs Step() const override;
  forms::Form* MainWindow() override;
  void Opening() override;
  void SolutionShown() override;
  void DrawNetwork(forms::PictureBox& box, content::NetworkPicture picture) override;
  double NetworkFoot(forms::PictureBox& box, content::NetworkPicture picture) override;
  void FillActivityGrid(forms::Spread& grid) override;
  void WorkAreaPaths() override;
  void WorkAreaCritical() override;
  void Explain(content::TutorWindow& window) override;
  void Closed() override;

 private:
  ThreePointTutor& app_;
  content::TutorWindow window_;
  bool up_ = false;
};

}  // namespace threepoint::ui
