/*
 * Builds the three windows of the demonstration: the narration window with its buttons and icons,
 * the overlay with the picture and pointers, and the imitation wrong-answer box. Each design
 * method sets places in unscaled units and leaves the icons, pointers and overlay buttons hidden.
 * The overlay and the box scale themselves when they load, and the box then runs a short face
 * animation from its own timer.
 */
#include "tutors/bomplanner/demo/demo_windows.h"

#include "platform/forms/types.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"

namespace bomplanner::demo {
namespace {

const forms::Font kSansBold{"MS Sans Serif", 8.25, true};

shell::DemoFrameSettings demoSettings() {
  shell::DemoFrameSettings s;
  // Has to equal kLastScreen, the last number for which there is narration.
  s.lastPage = 8;
  // Timer1: the pointer cycle of screen 2; Timer3: the imitation box's captions.
  s.timerIntervals = {5000, 0, 7000};
  s.left = 30000;
  s.top = 100;
  s.width = 4050;
  s.height = 5900;
  s.fontPoints = 8.25;
  return s;
}

}  // namespace

DemoWindow::DemoWindow() : shell::DemoFrame(demoSettings(), "demo") {}

void DemoWindow::design() {
  // The frame's own design runs first, so the settings below are laid over it.
  shell::DemoFrame::design();
  Caption("Demo");
  BackColor(forms::vbWhite);
  struct ButtonPlace {
    int index;
    double left;
    const char* caption;
  };
  // Each button is 1200 wide with a gap of 75: 75 + 1200 + 75 gives 1350, and the same step again
  // gives 2625.
  for (const ButtonPlace& p :
       {ButtonPlace{kPrior, 75, " &Prior Step"}, ButtonPlace{kNext, 1350, " &Next Step"},
        ButtonPlace{kEnd, 2625, " &End Demo"}}) {
    cmddemo[p.index].Move(p.left, 4950, 1200, 400);
    cmddemo[p.index].Caption(p.caption);
  }
  const char* icons[3] = {"bomplanner21.bmp", "bomplanner31.bmp", "bomplanner41.bmp"};
  for (int i = 0; i < 3; ++i) {
    forms::Image& icon = Image1.add(i);
    // The tops are 900, 1620 and 2340, which leaves 195 between icons 525 high.
    icon.Move(135, 900 + 720 * i, 570, 525);
    icon.Stretch(true);
    icon.Visible(false);
    shell::LoadPictureFile(icon, icons[i]);
  }
}

OverlayWindow::OverlayWindow() : forms::Form("bomplannersmall") {
  MDIChild(true);
  onLoad = [this] {
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
  };
}

void OverlayWindow::design() {
  BorderStyle(0);
  Caption("");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  font(kSansBold);
  BackColor(forms::RGB(192, 192, 192));
  Move(30000, 100, 5340, 5900);
  // It takes no mouse or keyboard input: the focus stays in the demonstration window.
  Enabled(false);
  // At 15 twips to the pixel this is 346 x 376 pixels, the size in which the pointer places are
  // given.
  Picture1.Move(0, 630, 5190, 5640);
  Picture1.BorderStyle(0);
  Picture1.AutoRedraw(true);
  Picture1.Enabled(false);
  for (int i = 0; i < 3; ++i) {
    forms::Line& line = Line1.add(i);
    // With the picture as container, the pointer's coordinates count from the picture's corner and
    // not from the window's.
    line.setContainer(&Picture1);
    line.BorderColor(forms::RGB(192, 0, 0));
    line.BorderWidth(2);
    line.Visible(false);
    forms::Label& label = Label1.add(i);
    label.setContainer(&Picture1);
    label.BackStyle(0);
    label.font(forms::Font{"Arial", 12, true});
    label.AutoSize(true);
    label.Visible(false);
  }
  for (int i = 0; i < 2; ++i) {
    forms::CommandButton& button = Command1.add(i);
    button.setContainer(&Picture1);
    button.Move(0, 0, 1200, 375);
    button.Visible(false);
  }
  Line4.setContainer(&Picture1);
  Line4.BorderColor(forms::RGB(255, 0, 0));
  Line4.BorderWidth(2);
  Line4.Visible(false);
}

ImitationBox::ImitationBox() : forms::Form("demowrong") {
  MDIChild(true);
  onLoad = [this] {
    // Comes before the scaling, so the new place is scaled together with the controls.
    Move(480, 1200, 4575, 1965);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    // The face the box opens with, then its animation.
    shell::LoadResourceBitmap(Picture1, "Face01.ico");
    // Set before the timer starts, so each load plays the animation from its beginning.
    faceStep = 1;
    Timer1.Enabled(true);
  };
  // The face: its two pictures once each, then still; a missing picture is
  // reported by the picture loader and the animation goes on.
  Timer1.onTimer = [this] {
    if (faceStep == 1) {
      shell::LoadResourceBitmap(Picture1, "Face02.ico");
      faceStep = 2;
    } else {
      shell::LoadResourceBitmap(Picture1, "Face01.ico");
      // The second tick brings back the first face and stops the timer, so with ticks 500 ms apart
      // the animation lasts about a second.
      Timer1.Enabled(false);
    }
  };
}

void ImitationBox::design() {
  Caption("Your answer is incorrect.");
  BackColor(forms::RGB(0, 255, 255));
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  font(kSansBold);
  Move(30000, 1200, 4575, 1965);
  // The box is only for show and takes no input; its buttons cannot be pressed.
  Enabled(false);
  tryagain.Move(225, 885, 1815, 375);
  // These two captions are one of the pairs in SwapCaptions, so the first swap finds its match.
  tryagain.Caption("Try &Again");
  viewAnswer.Move(2385, 900, 1815, 375);
  viewAnswer.Caption("Display &Hint");
  Picture1.Move(228, 100, 480, 480);
  Picture1.BackColor(forms::RGB(0, 255, 255));
  Picture1.BorderStyle(0);
  Picture1.AutoSize(true);
  Label1.Move(945, 270, 3300, 300);
  Label1.Caption("Please choose one of the following:");
  Label1.Alignment(2);
  Label1.BackStyle(0);
  Timer1.Interval(500);
  Timer1.Enabled(false);
}

}  // namespace bomplanner::demo
