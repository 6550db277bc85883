/*
 * Sets up the three session windows and turns typing into text the session can take. Constructors
 * hang handlers on the form's events, design() lays the controls out in unscaled units, and the
 * load handlers place the window before scaling it. In the Answer window a key passes keyDown,
 * then keyPressed, and the change of text it causes passes changed(), which puts back the last
 * accepted text on a refusal. The Submit button and the submit key both hand the box's text to the
 * FailureTutor.
 */
#include "tutors/failuretime/lib/ui/session_windows.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "platform/forms/language/format.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/lib/engine/answer_entry.h"
#include "tutors/failuretime/lib/ui/failure_tutor.h"

namespace failuretime::ui {

namespace {

const forms::Font kBold{"MS Sans Serif", 8.25, true};
const forms::Font kBoldLarger{"MS Sans Serif", 9.75, true};

// At the 1.6 step every label, text box and button of a window takes 12.5 points.
void largeFonts(forms::Form& form) {
  if (shell::state().FontFactor != 1.6f) return;
  form.FontSize(12.5f);
  for (forms::Control* c : form.Controls()) c->FontSize(12.5f);
}

}  // namespace

// ---------------------------------------------------------------- Data

DataWindow::DataWindow() : forms::Form("frmProblem") {
  onLoad = [this] {
    Move(30000, 25, 5160, 1700);
    shell::ScaleForm(*this);
    // Comes after ScaleForm so that 12.5 points is the size that stays at the 1.6 step.
    largeFonts(*this);
  };
  // The problem reaches down to the window's inside edge, whatever room the
  // window's title takes on this screen.
  onResize = [this] { lblProblem.Height(std::max(0.0, ScaleHeight() - lblProblem.Top())); };
}

void DataWindow::design() {
  MDIChild(true);
  Caption("Data");
  ControlBox(false);
  BackColor(forms::vbWhite);
  font(kBold);
  Label2.Move(45, 45, 3000, 255);
  Label2.Caption("Consider the following: ");
  Label2.BackStyle(0);
  lblProblem.Move(45, 330, 4950, 1000);
  lblProblem.WordWrap(true);
  lblProblem.BackStyle(0);
}

// ---------------------------------------------------------------- Question

QuestionWindow::QuestionWindow() : forms::Form("frmQuestion") {
  onLoad = [this] {
    Move(30000, 25, 1600, 1000);
    shell::ScaleForm(*this);
  };
}

void QuestionWindow::design() {
  MDIChild(true);
  Caption("Question");
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  BackColor(forms::vbWhite);
  ScaleMode(forms::vbPixels);
  AutoRedraw(true);
  font(forms::Font{"Arial", 18.75, true});
  ForeColor(forms::vbBlue);
}

void QuestionWindow::ShowNumber(int number, int of) {
  const shell::ShellState& s = shell::state();
  Cls();
  // Cls has put the pen back at the top left, so the margin is set after it.
  CurrentY(3 * s.YFactor);
  ForeColor(forms::vbBlue);
  // A single digit starts at the left edge and gets two extra spaces; from 10 on the number is
  // moved in a little and gets none. Problem 3 of 5 prints as "3", three spaces, "of 5"; 12 of 20
  // prints as "12 of 20".
  if (number < 10) {
    PrintPart(std::to_string(number) + "  ");
  } else {
    CurrentX(2 * s.XFactor);
    PrintPart(std::to_string(number));
  }
  ForeColor(forms::vbBlack);
  Print(" of " + std::to_string(of));
  Refresh();
}

// ---------------------------------------------------------------- Answer

AnswerWindow::AnswerWindow(FailureTutor& app) : forms::Form("frmAnswer"), app_(app) {
  onLoad = [this] { loaded(); };
  txtAns.onKeyPress = [this](int& key) { keyPressed(key); };
  txtAns.onKeyDown = [this](int& key, int shift) { keyDown(key, shift); };
  txtAns.onChange = [this] { changed(); };
  cmdSubmit.onClick = [this] { app_.Submit(txtAns.Text()); };
  cmdExit.onClick = [this] { app_.EndButton(); };
  cmdHelp.onClick = [this] { app_.OpenAnswerHelp(); };
  cmdTutor.onClick = [this] { app_.OpenTutorWindow(); };
}

void AnswerWindow::design() {
  MDIChild(true);
  ControlBox(false);
  BackColor(forms::vbWhite);
  font(kBold);
  lblStep.Move(2310, 45, 700, 255);
  lblStep.Caption("Part 1");
  lblStep.Alignment(forms::vbCenter);
  lblStep.BackStyle(0);
  lblQuestion.Move(45, 315, 4785, 1260);
  lblQuestion.WordWrap(true);
  lblQuestion.BackStyle(0);
  Label1.Move(940, 1710, 900, 255);
  Label1.Caption("Answer:");
  Label1.font(kBoldLarger);
  Label1.BackStyle(0);
  txtAns.Move(1890, 1620, 1320, 425);
  txtAns.MaxLength(kMaxAnswerLength);
  txtAns.font(kBoldLarger);
  Label2.Move(130, 2430, 1700, 255);
  Label2.Caption("Correct Answer:");
  Label2.ForeColor(forms::vbRed);
  Label2.font(kBoldLarger);
  Label2.BackStyle(0);
  Label2.Visible(false);
  lblAns.Move(1890, 2430, 2000, 255);
  lblAns.ForeColor(forms::vbRed);
  lblAns.font(kBoldLarger);
  lblAns.AutoSize(true);
  lblAns.BackStyle(0);
  lblAns.Visible(false);
  cmdHelp.Move(4275, 2340, 645, 510);
  cmdHelp.Caption("&Help");
  cmdSubmit.Move(150, 3060, 1550, 510);
  cmdSubmit.Caption(kSubmitCaption);
  cmdTutor.Move(1755, 3060, 1550, 510);
  cmdTutor.Caption("&Tutor");
  cmdExit.Move(3375, 3060, 1550, 510);
  cmdExit.Caption(kEndPracticeCaption);
}

void AnswerWindow::loaded() {
  Move(30000, 1750, 5160, 4140);
  Caption(" ");
  shell::ScaleForm(*this);
  largeFonts(*this);
  if (shell::state().FontFactor == 1.0f) cmdExit.Width(1575);
}

void AnswerWindow::ClearEntry() {
  // Setting the text raises the change event; the flag makes changed() return at once.
  // LastGoodAnswerText is emptied too, or a refused first character would bring the previous
  // answer back.
  restoring_ = true;
  txtAns.Text("");
  LastGoodAnswerText.clear();
  restoring_ = false;
}

void AnswerWindow::TypeKeys(const std::string& text) {
  for (char c : text) {
    // The cast keeps characters above 127 from becoming negative key codes.
    int key = static_cast<unsigned char>(c);
    int code = key;
    // The handlers take the key by reference and set it to 0 when they have used it up. A "-" has
    // code 45 like Insert, but with shift 0 keyDown lets it pass.
    txtAns.raiseKeyDown(code, 0);
    if (code == 0) continue;
    txtAns.raiseKeyPress(key);
    if (key == 0 || key == kKeyEnter) continue;
    if (key == kKeyBackspace) {
      std::string t = txtAns.Text();
      if (!t.empty()) t.pop_back();
      txtAns.Text(t);
      continue;
    }
    // A character beyond the limit is dropped and the loop goes on, so a later backspace in the
    // script still counts.
    if (static_cast<int>(txtAns.Text().size()) >= kMaxAnswerLength) continue;
    txtAns.SelStart(static_cast<int>(txtAns.Text().size()));
    txtAns.SelLength(0);
    txtAns.SelText(std::string(1, static_cast<char>(key)));
  }
}

// Tells the student and returns true when the clipboard's text may not go in. The trimmed text is
// written back because the paste that follows reads the clipboard again; it stays trimmed after a
// refusal as well.
bool AnswerWindow::pasteRefused() {
  forms::ClipboardObject& clipboard = forms::Clipboard();
  const std::string trimmed = forms::Trim(clipboard.GetText());
  clipboard.SetText(trimmed);
  std::string refusal = PasteRefusal(trimmed, txtAns.Text(), txtAns.SelText());
  // With pasteChecksPoint off, a second point passes here, but changed() still checks the text
  // that results.
  if (refusal == kPasteSecondPoint && !app_.settings().entry.pasteChecksPoint) refusal.clear();
  if (refusal.empty()) return false;
  app_.Tell(refusal, 0, "");
  return true;
}

void AnswerWindow::keyPressed(int& key) {
  const KeyVerdict v = FilterKey(key, txtAns.Text(), txtAns.SelText());
  if (v.paste) {
    // The key is used up and the text goes in through SelText, replacing the selection, so the box
    // does not paste a second time.
    key = 0;
    if (!pasteRefused()) txtAns.SelText(forms::Clipboard().GetText());
    return;
  }
  if (v.submit) {
    key = 0;
    app_.Submit(txtAns.Text());
    return;
  }
  if (v.keep) return;
  key = 0;
  const EntrySettings& entry = app_.settings().entry;
  // The tutor's own wording replaces just the bad-character message. A verdict with an empty
  // message swallows the key without a box.
  const std::string message = v.message == kKeyBadCharacter && !entry.keyBadCharacter.empty()
                                  ? entry.keyBadCharacter
                                  : v.message;
  if (!message.empty()) app_.Tell(message, forms::vbInformation, v.title);
}

void AnswerWindow::keyDown(int& key, int shift) {
  // Shift+Insert pastes through the same checks as Ctrl+V.
  constexpr int kInsert = 45;
  constexpr int kShiftMask = 1;
  // Equality, not a bit test: Shift held with another modifier is not taken as this paste.
  if (key != kInsert || shift != kShiftMask) return;
  // An accepted paste leaves the key to the box, which then takes the trimmed clipboard.
  if (pasteRefused()) key = 0;
}

void AnswerWindow::changed() {
  if (restoring_) return;
  const std::string text = txtAns.Text();
  const std::string refusal = ChangeRefusal(text);
  if (refusal.empty()) {
    LastGoodAnswerText = text;
    return;
  }
  const EntrySettings& entry = app_.settings().entry;
  const bool other = refusal == kChangeBadCharacter;
  app_.Tell(other && !entry.changeBadCharacter.empty() ? entry.changeBadCharacter : refusal,
            forms::vbInformation, kImproperFormatTitle);
  // The caret is read before the old text goes back, since setting the text can move it.
  const int caret = txtAns.SelStart();
  restoring_ = true;
  txtAns.Text(LastGoodAnswerText);
  const bool keep = entry.restoreKeepsCaret && !other;
  const int size = static_cast<int>(LastGoodAnswerText.size());
  // With the caret kept, it steps back over the refused character, held between 0 and the text's
  // length. If "12.5" became "1.2.5" with the caret at 2, it returns to 1. After a bad character,
  // or with the setting off, it goes to the end.
  txtAns.SelStart(keep ? (caret - 1 < 0 ? 0 : caret - 1 > size ? size : caret - 1) : size);
  restoring_ = false;
}

}  // namespace failuretime::ui
