#pragma once
// What threepoint's Tutor window asks of the rest of the program: the session
// mode and the step being worked on, the windows it locks and gives back, the
// pictures of the problem's network, the work area's part in a solution, the
// error explanation, and the hand-back when the window closes.

#include "tutors/network/threepoint/content/step_pages.h"

namespace forms {
class Form;
class PictureBox;
class Spread;
}  // namespace forms

namespace threepoint::content {

class TutorWindow;

class TutorHost {
 public:
  virtual ~TutorHost() = default;
  // 0 none, 1 demonstration, 2 practice, 3 certification.
  virtual int Mode() const = 0;
  // The step, part and item asked, with the problem and the work area's path label.
  virtual StepInputs Step() const = 0;
  // The main window, owner of the Tutor window.
  virtual forms::Form* MainWindow() = 0;
  // Before the window shows: the answer window closed, the main window and
  // the program's controls and child windows disabled.
  virtual void Opening() = 0;
  // A solution was shown: the step counts as settled (StepFinished) and the
  // item's attempts start again; the work area's answer box is disabled when
  // visible and its Submit button focused when enabled.
  virtual void SolutionShown() = 0;
  // Draws a picture of the problem's network into the window's drawing box
  // (step 1's solution also puts the problem's network in the drawing tables).
  virtual void DrawNetwork(forms::PictureBox& box, NetworkPicture picture) = 0;
  // How far down the drawing box that picture reaches, in the box's pixels
  // (negative: the whole box), so the box may give up its blank foot.
  virtual double NetworkFoot(forms::PictureBox& box, NetworkPicture picture) {
    (void)box, (void)picture;
    return -1;
  }
  // Step 2's solution once every asked activity is done: the grid of all activities.
  virtual void FillActivityGrid(forms::Spread& grid) = 0;
  // Steps 3 and 5: the answer written into the work area's drawing.
  virtual void WorkAreaPaths() = 0;
  virtual void WorkAreaCritical() = 0;
  // Explain Error: draws the explanation of the current step's error on the
  // window (step 1 first puts the student's saved diagram back).
  virtual void Explain(TutorWindow& window) = 0;
  // The window closed: the program's windows come back and, when the step
  // is settled, its answer is displayed in the work area.
  virtual void Closed() = 0;
};

}  // namespace threepoint::content
