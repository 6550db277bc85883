/*
 * Switches the controls and menus off for a while and later puts them back as they were.
 * DisableControls copies the states into savedControls and savedMenus before it clears them, and
 * EnableControls copies them back and chooses where the focus goes. There is one set of slots and
 * no nesting: a second disable before the enable would save the cleared states over the real ones.
 * Both calls need the same mode and demonstration step, because the meaning of a slot depends on
 * them.
 */
#include "tutors/controlchart/lib/engine/controls.h"

namespace controlchart {

// Saved session-control slots by mode:
//   slot  demonstration                       practice and certification
//   0     "&Prior Step"                       Submit
//   1     "&Next Step"                        Tutor
//   2     "&End Demo"                         End
//   3     first timer                         "In Control"
//   4     second timer                        "Out of Control"
//   5     answer window's Submit (screen 5)   answer box
//   6     answer window's Tutor (screen 5)    Help
//   7     answer window's End (screen 5)      -
//   8     DemoFocusButton                     -

void ControlStates::DisableControls(SessionMode mode, int demoStep) {
  if (mode == SessionMode::Idle)
    main.backdropVisible = false;
  else
    DisableSessionControls(mode, demoStep);
  // The menus must be saved before the next statement replaces them with the defaults; the order
  // here matches the indexes read in EnableControls.
  savedMenus = {menus.demonstration, menus.practice, menus.certification, menus.options,
                menus.quit};
  menus = MenuStates{};
}

void ControlStates::EnableControls(SessionMode mode, int demoStep) {
  if (mode == SessionMode::Idle)
    main.backdropVisible = true;
  else
    EnableSessionControls(mode, demoStep);
  menus.demonstration = savedMenus[0];
  menus.practice = savedMenus[1];
  menus.certification = savedMenus[2];
  menus.options = savedMenus[3];
  menus.quit = savedMenus[4];
}

void ControlStates::DisableSessionControls(SessionMode mode, int demoStep) {
  if (mode == SessionMode::Demonstration) {
    savedControls[0] = demo.prior;
    savedControls[1] = demo.next;
    savedControls[2] = demo.end;
    savedControls[3] = demo.timer1;
    savedControls[4] = demo.timer2;
    demo.prior = demo.next = demo.end = false;
    demo.timer1 = demo.timer2 = false;
    if (demoStep == 5) {
      // Slots 5..7 belong to the demonstration script: not saved here.
      demo.answerSubmit = demo.answerTutor = demo.answerEnd = false;
    }
    if (demoStep == 6) {
      // The wrong-answer box has no slots: its buttons and timer come back on at step 6 whatever
      // they were before.
      demo.wrongBoxButtons = false;
      demo.wrongBoxTimer = false;
    }
    // This slot holds a button number, not an on/off state, and the number itself is left
    // unchanged while the controls are off.
    savedControls[8] = demo.focusButton;
    return;
  }
  // Any other mode leaves the slots and the controls untouched.
  if (mode != SessionMode::Practice && mode != SessionMode::Certification) return;
  savedControls[3] = answer.optionIn;
  savedControls[4] = answer.optionOut;
  savedControls[0] = answer.submit;
  savedControls[1] = answer.tutor;
  savedControls[2] = answer.end;
  savedControls[5] = answer.answerBox;
  savedControls[6] = answer.help;
  answer.optionIn = answer.optionOut = false;
  answer.submit = answer.tutor = answer.end = false;
  answer.answerBox = answer.help = false;
  answer.labelsGreyed = true;
}

void ControlStates::EnableSessionControls(SessionMode mode, int demoStep) {
  if (mode == SessionMode::Demonstration) {
    demo.prior = savedControls[0] != 0;
    demo.next = savedControls[1] != 0;
    demo.end = savedControls[2] != 0;
    demo.timer1 = savedControls[3] != 0;
    demo.timer2 = savedControls[4] != 0;
    if (demoStep == 5) {
      // These slots are read here but not filled by the disable, so they must hold the script's
      // values by now. Practice and certification use slots 5 and 6 for the answer box and Help.
      demo.answerSubmit = savedControls[5] != 0;
      demo.answerTutor = savedControls[6] != 0;
      demo.answerEnd = savedControls[7] != 0;
    }
    if (demoStep == 6) {
      demo.wrongBoxButtons = true;
      demo.wrongBoxTimer = true;
    }
    if (demoStep >= 2 && demoStep <= 5) demo.answerWindowEnabled = false;
    demo.focusButton = savedControls[8];
    // The remembered button gets the focus when it is enabled again: with focusButton 2 and next
    // off, the focus stays Unchanged.
    bool enabled = (demo.focusButton == 1 && demo.prior) || (demo.focusButton == 2 && demo.next) ||
                   (demo.focusButton == 3 && demo.end);
    focus = enabled ? Focus::DemoButton : Focus::Unchanged;
    return;
  }
  if (mode != SessionMode::Practice && mode != SessionMode::Certification) return;
  answer.submit = savedControls[0] != 0;
  answer.tutor = savedControls[1] != 0;
  answer.end = savedControls[2] != 0;
  answer.answerBox = savedControls[5] != 0;
  answer.help = savedControls[6] != 0;
  answer.optionIn = savedControls[3] != 0;
  answer.optionOut = savedControls[4] != 0;
  answer.labelsGreyed = false;
  // The answer box can be enabled yet hidden, so both are tested before it gets the focus; Submit
  // is the next choice. With the sample enlarged, the focus goes to the problem description
  // instead.
  if (!sampleEnlarged)
    focus = (answer.answerBox && answerBoxVisible) ? Focus::AnswerBox
            : answer.submit                        ? Focus::Submit
                                                   : Focus::Unchanged;
  else
    focus = Focus::ProblemDescription;
}

// Sets the live menus, not the saved ones, so a call made between a disable and its enable has its
// menu states overwritten by the enable.
void ControlStates::SetModeMenus(SessionMode mode, const std::string& title) {
  switch (mode) {
    case SessionMode::Idle:
      menus = MenuStates{true, true, true, true, true};
      main.caption = title;
      break;
    case SessionMode::Demonstration:
      // The options menu is left as it stands here, while practice and certification turn it on.
      // Quit is off in all three running modes and comes back with Idle.
      menus.demonstration = menus.practice = menus.certification = false;
      menus.quit = false;
      break;
    case SessionMode::Practice:
      menus.demonstration = menus.practice = menus.certification = false;
      menus.options = true;
      menus.quit = false;
      answer.endCaption = "&End Practice";
      break;
    case SessionMode::Certification:
      menus.demonstration = menus.practice = menus.certification = false;
      menus.options = true;
      menus.quit = false;
      answer.endCaption = "&End Certification";
      break;
  }
}

}  // namespace controlchart
