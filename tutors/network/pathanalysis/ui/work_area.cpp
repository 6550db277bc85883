/*
 * Lays out the Work Area and turns clicks, keys and pastes into calls on PathTutor, which decides
 * what they mean. The constructor connects the events, design places the controls in unscaled
 * sizes, and loaded then scales the form and corrects what depends on the screen and the mode.
 * Keys in the three answer boxes go through boxKey, which lets them pass, submits, pastes or
 * refuses them. FocusedTimesBox and FlashPhase are shared with PathTutor, which reads and changes
 * both.
 */
#include "tutors/network/pathanalysis/ui/work_area.h"

#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/entry_rules.h"
#include "tutors/network/pathanalysis/engine/entry.h"
#include "tutors/network/pathanalysis/engine/texts.h"
#include "tutors/network/pathanalysis/ui/tutor_app.h"

namespace pathanalysis::ui {

namespace {

void badgeLabel(forms::Label& l, const char* caption, double left, double top) {
  l.Caption(caption);
  l.Move(left, top, 285, 285);
  l.BorderStyle(1);
  l.Alignment(forms::vbCenter);
  l.ForeColor(forms::vbWhite);
  l.BackColor(forms::QBColor(1));
  l.font({"MS Sans Serif", 9.75, true});
}

// A BackStyle of 0 is transparent, so the label shows the colour of what lies behind it.
void plainLabel(forms::Label& l, const char* caption, double left, double top, double width,
                double height) {
  l.Caption(caption);
  l.Move(left, top, width, height);
  l.BackStyle(0);
  l.font({"MS Sans Serif", 9.75, true});
}

// Starts hidden; PathTutor's refreshWorkArea shows it together with the answer.
void answerLabel(forms::Label& l, double left, double top, double width, double height) {
  l.Move(left, top, width, height);
  l.BorderStyle(1);
  l.Alignment(forms::vbCenter);
  l.ForeColor(forms::vbRed);
  l.BackColor(forms::vbWhite);
  l.font({"MS Sans Serif", 9.75, true});
  l.Visible(false);
}

}  // namespace

WorkArea::WorkArea(PathTutor& app) : forms::Form("frmWork"), app_(app) {
  onLoad = [this] { loaded(); };
  Draw_Area.onMouseMove = [this](int, int, float, float) { Draw_Area.MousePointer(2); };
  Draw_Area.onMouseDown = [this](int, int, float x, float y) { app_.ClickDrawing(x, y); };
  // Step 1 has no text box, so Enter on the drawing takes over the submitting.
  Draw_Area.onKeyPress = [this](int& key) {
    if (key == 13 && Command4.Enabled()) Command4.click();
  };
  Timer1.onTimer = [this] { app_.FlashTick(); };
  Command4.onClick = [this] { app_.Submit(); };
  Command5.onClick = [this] { app_.OpenTutor(); };
  Command6.onClick = [this] { app_.End(); };
  // The last argument tells boxKey which box it serves: 0 and 1 are the pair of step 3, and -1 is
  // the single box of step 2, which has no partner to move on to.
  UsrText.onKeyPress = [this](int& key) { boxKey(UsrText, key, -1); };
  step3UTxt0.onKeyPress = [this](int& key) { boxKey(step3UTxt0, key, 0); };
  step3UTxt1.onKeyPress = [this](int& key) { boxKey(step3UTxt1, key, 1); };
  UsrText.onKeyDown = [this](int& code, int shift) { boxKeyDown(UsrText, code, shift); };
  step3UTxt0.onKeyDown = [this](int& code, int shift) { boxKeyDown(step3UTxt0, code, shift); };
  step3UTxt1.onKeyDown = [this](int& code, int shift) { boxKeyDown(step3UTxt1, code, shift); };
  // The hidden Options items keep their keys inside the Work Area too.
  onKeyDown = [this](int& code, int shift) {
    // Ctrl must be the only modifier, so Ctrl+Shift+R passes through. The code is copied before it
    // is set to 0, which keeps the key from being handled further.
    if (shift != forms::vbCtrlMask || (code != 'R' && code != 'H')) return;
    const int key = code;
    code = 0;
    app_.HiddenItemKey(static_cast<char>(key));
  };
  // Remembers the last box used, not the current focus, so the value survives a move to a button.
  step3UTxt0.onGotFocus = [this] { FocusedTimesBox = 0; };
  step3UTxt1.onGotFocus = [this] { FocusedTimesBox = 1; };
  step3UTxt0.onClick = [this] { FocusedTimesBox = 0; };
  step3UTxt1.onClick = [this] { FocusedTimesBox = 1; };
}

void WorkArea::design() {
  Caption("Work Area");
  MDIChild(true);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BackColor(forms::RGB(0, 128, 128));
  font({"MS Sans Serif", 8.25, true});
  Move(30000, 0, 5400, 5895);
  // Lets the form see keys before the focused control does; without it Ctrl+R and Ctrl+H would not
  // arrive here from a text box.
  KeyPreview(true);

  Draw_Area.Move(315, 0, 4830, 3300);
  // Scale mode 3 is pixels, so the mouse handler passes pixels on to ClickDrawing.
  Draw_Area.ScaleMode(3);
  Draw_Area.AutoRedraw(true);
  Draw_Area.BackColor(forms::vbWhite);
  Draw_Area.FillStyle(0);
  Draw_Area.font({"Courier New", 6.75, false});
  Timer1.Interval(500);
  Timer1.Enabled(false);

  Spread1.Move(5805, 225, 3795, 3300);
  Spread1.DisplayRowHeaders(false);
  Spread1.Visible(false);

  Picture1.Move(45, 3015 + 330, 5145, 2200);
  Picture1.BackColor(forms::RGB(0, 128, 128));
  Picture1.BorderStyle(0);
  badgeLabel(badge, "1", 20, 45);

  struct Button {
    forms::CommandButton& button;
    const char* caption;
    double left;
  };
  // The container is set before Move, since the position counts from the container's corner. Each
  // button is 1545 wide, which leaves gaps of 225: the first ends at 1575 and the second starts at
  // 1800.
  for (const Button& b : {Button{Command4, "&Submit Answer", 30}, Button{Command5, "&Tutor", 1800},
                          Button{Command6, "&End Practice", 3570}}) {
    b.button.setContainer(&Picture1);
    b.button.Caption(b.caption);
    b.button.Move(b.left, 1300, 1545, 465);
  }

  step2Pnl.setContainer(&Picture1);
  step2Pnl.Move(0, 200, 5145, 915);
  step2Pnl.Visible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &step2Badge, &lengthCaption, &UsrText, &lengthAnswerCaption, &lengthAnswer})
    c->setContainer(&step2Pnl);
  badgeLabel(step2Badge, "2", 180, 180);
  plainLabel(lengthCaption, "Project Duration:", 540, 180, 1800, 300);
  UsrText.Move(2385, 90, 1680, 360);
  UsrText.MaxLength(3);
  UsrText.font({"MS Sans Serif", 9.75, true});
  plainLabel(lengthAnswerCaption, "Answer:", 1440, 510, 900, 300);
  lengthAnswerCaption.ForeColor(forms::vbRed);
  lengthAnswerCaption.Visible(false);
  answerLabel(lengthAnswer, 2385, 495, 1680, 360);

  step3Pnl.setContainer(&Picture1);
  // Both step panels share the same place, so only one may be visible at a time. This one ends at
  // 1200, just above the buttons at 1300.
  step3Pnl.Move(0, 200, 5145, 1000);
  step3Pnl.Visible(false);
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &step3Badge, &st3Qlbl, &st3lbl0, &st3lbl1, &step3UTxt0, &step3UTxt1, &answerCaption0,
           &answerCaption1, &answer0, &answer1})
    c->setContainer(&step3Pnl);
  badgeLabel(step3Badge, "3", 90, 90);
  plainLabel(st3Qlbl, "", 405, 90, 4700, 240);
  // From the panel's left edge to its box, so that "SLACK:" fits as well as "ES:".
  plainLabel(st3lbl0, "ES:", 0, 480, 800, 300);
  st3lbl0.Alignment(forms::vbRightJustify);
  plainLabel(st3lbl1, "EF:", 2610, 480, 650, 300);
  st3lbl1.Alignment(forms::vbRightJustify);
  for (forms::TextBox* box : {&step3UTxt0, &step3UTxt1}) {
    box->MaxLength(3);
    box->font({"MS Sans Serif", 9.75, true});
  }
  step3UTxt0.Move(855, 450, 870, 360);
  step3UTxt1.Move(3285, 450, 870, 360);
  plainLabel(answerCaption0, "Answer", 1845, 360, 800, 240);
  answerCaption0.ForeColor(forms::vbRed);
  answerCaption0.Visible(false);
  plainLabel(answerCaption1, "Answer", 4320, 360, 800, 240);
  answerCaption1.ForeColor(forms::vbRed);
  answerCaption1.Visible(false);
  // Ends at 2490, clear of the second label, which starts at 2610.
  answerLabel(answer0, 1800, 620, 690, 280);
  answerLabel(answer1, 4275, 620, 690, 280);
}

void WorkArea::loaded() {
  std::int16_t flag = 0;
  // Must come first: the measurements below are taken on the scaled form.
  shell::ScaleForm(*this, flag);
  // Starting at 3570, a width of 1575 reaches 5145, exactly the panel's right edge.
  if (shell::state().FontFactor == 1.0f) Command6.Width(1575);
  // The panel of the buttons ends at the window's inside bottom: the frame
  // takes its share of the window's height, more of it on a small screen.
  const double room = ScaleHeight() - Picture1.Top();
  // Only ever shrinks the panel. With an inside height of 5400 and the panel's top at 3345, 2055
  // remain, so a height of 2200 is cut to 2055.
  if (room > 0 && Picture1.Height() > room) Picture1.Height(room);
  // The demonstration keeps the design's dark cyan, and its buttons keep
  // their look while the window is disabled (the lit one is what it shows).
  const bool demonstration = app_.Session().State().cycle.demonstration();
  KeepsControlLookWhenDisabled(demonstration);
  if (!demonstration) {
    BackColor(forms::QBColor(7));
    Picture1.BackColor(forms::QBColor(7));
  }
  FlashPhase = 0;
}

// Setting key to 0 swallows it; only the Type case leaves it for the box to insert.
void WorkArea::boxKey(forms::TextBox& box, int& key, int index) {
  switch (keyAction(key)) {
    case KeyAction::Type:
      return;
    case KeyAction::Submit:
      key = 0;
      // Enter in the first box moves on to the second, except in phase 2, where the second is
      // hidden and Enter submits at once.
      if (index == 0 && app_.TimesPhase() != 2) {
        step3UTxt1.SetFocus();
        return;
      }
      if (Command4.Enabled()) Command4.click();
      return;
    case KeyAction::PasteCheck:
      key = 0;
      pasteCheck(box, true);
      return;
    case KeyAction::Refuse:
      key = 0;
      app_.Message(kLettersRefused, forms::vbInformation);
      return;
  }
}

// Shift+Insert pastes without producing a character, so boxKey would not see it; it is caught on
// the way down and sent through the same check.
void WorkArea::boxKeyDown(forms::TextBox& box, int& code, int shift) {
  if (code == forms::vbKeyInsert && shift == forms::vbShiftMask) {
    code = 0;
    pasteCheck(box, true);
  }
}

void WorkArea::pasteCheck(forms::TextBox& box, bool paste) {
  const network::PasteCheck check = network::CheckDigitsPaste(forms::Clipboard().GetText());
  // The clipboard itself gets the trimmed text, even when the paste is then refused.
  forms::Clipboard().SetText(check.trimmed);
  if (!check.allowed) {
    app_.Message(network::kPasteRefused, forms::vbOKOnly);
    return;
  }
  if (!paste) return;
  std::string text = box.Text();
  // Position and length are held within the text, because replace throws on a start beyond its
  // end. Pasting "34" into "12" after the 1 gives "1342", which the last line cuts to "134", the
  // three characters the boxes allow.
  const std::size_t start =
      std::min<std::size_t>(static_cast<std::size_t>(box.SelStart()), text.size());
  text.replace(
      start, std::min<std::size_t>(static_cast<std::size_t>(box.SelLength()), text.size() - start),
      check.trimmed);
  box.Text(text.substr(0, 3));
}

// Types a text as if from the keyboard, through the same handlers. The box is chosen once, before
// the loop, so text meant for the other box of step 3 needs a call of its own. Outside steps 2 and
// 3 nothing happens.
void WorkArea::TypeKeys(const std::string& text) {
  forms::TextBox* box = app_.FocusedBox();
  if (box == nullptr) return;
  for (char c : text) {
    int code = static_cast<unsigned char>(c);
    int key = code;
    // The character's code serves as the key code. A minus sign is 45, the same as Insert, but
    // without Shift it does not count as a paste.
    box->raiseKeyDown(code, 0);
    box->raiseKeyPress(key);
    // A handler that has set the key to 0 has dealt with it, as with Enter or a refused letter, so
    // nothing is inserted.
    if (key == 0) continue;
    box->SelStart(static_cast<int>(box->Text().size()));
    box->SelLength(0);
    box->SelText(std::string(1, static_cast<char>(key)));
  }
}

}  // namespace pathanalysis::ui
