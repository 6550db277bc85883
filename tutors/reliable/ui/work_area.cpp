/*
 * Draws the student's reliability diagram, the correct system and the step boxes beneath it, and
 * asks for reliabilities and object numbers in a modal dialog. Render repaints the whole picture
 * from a DrawingEditor, while DrawProvisional, MarkStep and ShowStepAnswer paint over what is
 * already there, so they must follow the painting they add to. All of them share the picture's
 * current font, colour and draw style, which is why helpers select their own font and methods put
 * the colour back to black. InputDialog::Ask turns a request string into wording and layout, then
 * blocks until a button unloads the form. The design() methods give unscaled positions, which
 * shell::ScaleForm then fits to the screen.
 */
#include "tutors/reliable/ui/work_area.h"

#include <QImage>
#include <QPainter>

#include "platform/forms/language/format.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/reliable/engine/session.h"
#include "tutors/reliable/ui/paint_kit.h"

namespace reliable::ui {

namespace {

// Read from the shell state at each call, so a changed factor takes effect at the next paint.
float FontFactor() { return shell::state().FontFactor; }

// A fixed white child window of the main window, without its own buttons.
void DesignFixedChild(forms::Form& f, const char* caption) {
  f.Caption(caption);
  f.MDIChild(true);
  f.ControlBox(false);
  f.MaxButton(false);
  f.MinButton(false);
  f.BorderStyle(forms::vbFixedSingle);
  f.BackColor(forms::vbWhite);
  f.AutoRedraw(true);
  f.font({"MS Sans Serif", 8.25, true});
}

// Font for the small texts in and under an object's box. Factors 1.6 and 1.25 are matched exactly
// and get a fixed 8.25 points; other factors scale a 6-point font, which ReadablePoints adjusts.
void BoxFont(forms::PictureBox& p) {
  const float ff = FontFactor();
  if (ff == 1.6f || ff == 1.25f)
    p.font({"MS Sans Serif", 8.25f, false});
  else
    p.font({"Small Fonts", static_cast<float>(shell::ReadablePoints(6 * ff)), false});
}

void LabelFont(forms::PictureBox& p) { p.font({"MS Sans Serif", 8.25f * FontFactor(), true}); }

// Paints one object centred on (x, y): a 400-unit square with its letter and reliability inside
// and its number just below. An empty value leaves the reliability out. The label font is current
// again on return, so callers can print link texts without selecting it.
void DrawObject(forms::PictureBox& p, double x, double y, bool component, int number,
                const std::string& value) {
  FilledBox(p, x - 200, y - 200, x + 200, y + 200, component ? kTeal : kBlue, kRed);
  LabelFont(p);
  CentredText(p, component ? "C" : "B", x, y - 150, forms::vbWhite);
  // The reliability goes on the line below the letter's (a line of the letter's font).
  const double below = y - 150 + p.TextHeight("C");
  // The font changes only after `below` is measured, because that offset is the height of a line
  // in the larger label font.
  BoxFont(p);
  if (!value.empty()) CentredText(p, value, x, below, forms::vbWhite);
  CentredText(p, std::to_string(number), x, y + 200, forms::vbBlack);
  LabelFont(p);
}

// The pictures of the tool buttons, up, down and disabled.
QImage ToolImage(int tool, int state) {
  // State 0 is up, 1 is down (yellow ground) and 2 is disabled (dark ground). In state 2 the grey
  // ink replaces the tool's own colours as well.
  QImage img(32, 32, QImage::Format_RGB32);
  img.fill(state == 1   ? QColor(255, 255, 0)
           : state == 2 ? QColor(96, 96, 96)
                        : QColor(192, 192, 192));
  QPainter g(&img);
  const QColor ink = state == 2 ? QColor(160, 160, 160) : Qt::black;
  auto framed = [&](const QColor& frame, const char* text) {
    g.setPen(QPen(state == 2 ? ink : frame, 2));
    g.drawRect(5, 7, 22, 18);
    g.setPen(ink);
    // text[1] is the terminating null for a one-letter text, so "C" and "B" get 11 points while
    // "Swt" gets 7 to fit the 22-pixel frame.
    QFont f("Sans", text[1] ? 7 : 11, QFont::Bold);
    g.setFont(f);
    g.drawText(QRect(5, 7, 22, 18), Qt::AlignCenter, text);
  };
  switch (tool) {
    case kMove:
      g.setPen(QPen(state == 2 ? ink : QColor(0, 0, 255), 2));
      g.drawRect(14, 16, 12, 9);
      g.drawLine(6, 6, 14, 14);
      g.drawLine(6, 6, 11, 6);
      g.drawLine(6, 6, 6, 11);
      break;
    case kComponent:
      framed(QColor(0, 128, 128), "C");
      break;
    case kBackUp:
      framed(QColor(0, 0, 255), "B");
      break;
    case kSwitch:
      framed(QColor(192, 0, 192), "Swt");
      g.drawLine(12, 7, 18, 3);
      break;
    case kLine:
      g.setPen(QPen(state == 2 ? ink : QColor(255, 0, 0), 2));
      g.drawLine(6, 26, 26, 6);
      break;
    case kErase:
      g.setPen(QPen(ink, 2));
      g.drawLine(8, 26, 20, 8);
      g.fillRect(18, 4, 7, 7, state == 2 ? ink : QColor(255, 150, 180));
      break;
    // Every tool without a case of its own lands here, and all but kEdit are labelled "Undo"; a
    // new tool therefore needs its own case.
    default:
      g.setPen(ink);
      g.setFont(QFont("Sans", 7, QFont::Bold));
      g.drawText(img.rect(), Qt::AlignCenter, tool == kEdit ? "Edit" : "Undo");
      break;
  }
  return img;
}

}  // namespace

// Makes the pictures available outside this file, since ToolImage itself is local to the anonymous
// namespace.
QImage ToolButtonImage(int tool, int state) { return ToolImage(tool, state); }

// Builds a raised button around the up picture. The 32-pixel picture is centred, leaving a margin
// of 1 pixel on the 34-pixel Edit face and 2 on the 36-pixel others, which the bevel lines are
// drawn into.
QImage ToolButtonFace(int tool) {
  const int size = tool == kEdit ? 34 : 36;
  QImage face(size, size, QImage::Format_RGB32);
  face.fill(QColor(192, 192, 192));
  QPainter g(&face);
  g.drawImage((size - 32) / 2, (size - 32) / 2, ToolImage(tool, 0));
  g.setPen(Qt::white);
  g.drawLine(0, 0, size - 1, 0);
  g.drawLine(0, 0, 0, size - 1);
  g.setPen(QColor(128, 128, 128));
  g.drawLine(1, size - 2, size - 2, size - 2);
  g.drawLine(size - 2, 1, size - 2, size - 2);
  g.setPen(Qt::black);
  g.drawLine(0, size - 1, size - 1, size - 1);
  g.drawLine(size - 1, 0, size - 1, size - 1);
  return face;
}

// ---------------------------------------------------------------- the work area

WorkArea::WorkArea() : forms::Form("frmAnswer") {
  onLoad = [this] {
    Move(30000, 100, 5050, 5800);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // Sets the user scale of the picture, so that Render and the step boxes can use fixed drawing
    // units whatever size scaling has given the form.
    Picture1.Scale(0, 0, kAreaWidth, kAreaHeight);
    if (FontFactor() == 1.0f) cmdExit.Width(1575);
    if (FontFactor() == 1.6f) lblQuestion.FontSize(12);
    cmdClear.Enabled(false);
  };
}

void WorkArea::design() {
  DesignFixedChild(*this, "Work Area");
  Picture1.Move(75, 180, 4220, 2675);
  Picture1.AutoRedraw(true);
  Picture1.BackColor(forms::vbWhite);
  Picture1.font({"MS Sans Serif", 8.25, true});
  const double tops[] = {180, 720, 1260, 1800, 2340, 2880};
  // The index doubles as the tool number passed to ToolImage, so the order of the buttons must
  // match the tool constants. Buttons 0 to 5 form the right-hand column; 6 and 7 continue
  // leftwards from its foot, at 3750 and 3195.
  for (int i = 0; i < 8; ++i) {
    forms::SSRibbon& r = DrawTool.add(i);
    if (i < 6)
      r.Move(4320, tops[i], 570, 570);
    else
      r.Move(i == 6 ? 3750 : 3195, 2880, 570, 570);
    r.PictureUp(forms::Picture(ToolImage(i, 0)));
    r.PictureDn(forms::Picture(ToolImage(i, 1)));
    r.PictureDisabled(forms::Picture(ToolImage(i, 2)));
    r.GroupNumber(1);
  }
  Panel3D1.Move(75, 2880, 2955, 570);
  // Positions of contained controls count from the panel's corner: Help at (225, 90) lies at (300,
  // 2970) on the form.
  cmdHelp.setContainer(&Panel3D1);
  cmdHelp.Move(225, 90, 1050, 375);
  cmdHelp.Caption("&Help");
  cmdClear.setContainer(&Panel3D1);
  cmdClear.Move(1665, 90, 1050, 375);
  cmdClear.Caption("C&lear");
  Panel3D2.Move(75, 3465, 4800, 1410);
  for (forms::Label* l : {&lblQuestion, &Label1, &Label2, &Label3}) {
    l->setContainer(&Panel3D2);
    l->BackStyle(0);
  }
  lblQuestion.Move(90, 60, 4605, 795);
  lblQuestion.WordWrap(true);
  lblQuestion.Caption("Draw the System in the Work area provided.");
  Label1.Move(990, 810, 1100, 255);
  Label1.Caption("Answer:");
  Label1.ForeColor(kRed);
  // The answer controls start hidden, so at first the lower panel shows the instruction alone.
  Label1.Visible(false);
  txtAns.setContainer(&Panel3D2);
  txtAns.Move(2160, 720, 1140, 360);
  txtAns.MaxLength(6);
  txtAns.Visible(false);
  Label2.Move(315, 1080, 1800, 255);
  Label2.Caption("Correct Answer:");
  Label2.ForeColor(kRed);
  Label2.Visible(false);
  Label3.Move(2160, 1080, 1140, 255);
  Label3.ForeColor(kRed);
  cmdSubmit.Move(75, 4905, 1545, 450);
  cmdSubmit.Caption("&Submit Answer");
  cmdTutor.Move(1710, 4905, 1545, 450);
  cmdTutor.Caption("&Tutor");
  cmdExit.Move(3330, 4905, 1545, 450);
  cmdExit.Caption("&End Practice");
}

// Repaints in layers: objects, then their links, then the axes, then the outline of a drag in
// progress. Because it starts with Cls, anything painted by the other methods is lost and must be
// painted again.
void WorkArea::Render(const DrawingEditor& editor) {
  forms::PictureBox& p = Picture1;
  p.Cls();
  const Drawing& d = editor.objects;
  for (const DrawnObject& o : d)
    DrawObject(p, o.X, o.Y, o.IsComponent, o.Id, FormattedNumberText(o.Reliability, ".0#"));
  LabelFont(p);
  for (const DrawnObject& o : d) {
    // Slots are filled from the front and 0 ends the list, so an entry after a gap would not be
    // drawn. Entries are object numbers counted from 1: a 3 refers to d[2].
    for (int k = 0; k < kSlots && o.SwitchTo[static_cast<std::size_t>(k)] != 0; ++k) {
      const int other = o.SwitchTo[static_cast<std::size_t>(k)];
      // A link to a number beyond the end of the drawing is skipped, which keeps the index below
      // within the vector.
      if (other > static_cast<int>(d.size())) continue;
      const Single r = o.SwitchReliability[static_cast<std::size_t>(k)];
      // A perfect switch is one straight line labelled "1.0" at its midpoint. Any other
      // reliability gives two segments that meet at the knee K, with the value printed there.
      const bool straight = r == 1.0f;
      const LinkGeometry g =
          ComputeLinkGeometry(o, d[static_cast<std::size_t>(other - 1)], straight);
      p.ForeColor(forms::vbBlack);
      if (straight) {
        p.Line(g.P.x, g.P.y, g.Q.x, g.Q.y, kSwitchInk);
        p.CurrentX((g.P.x + g.Q.x) / 2);
        p.CurrentY((g.P.y + g.Q.y) / 2);
        p.PrintPart("1.0");
      } else {
        p.Line(g.P.x, g.P.y, g.K.x, g.K.y, kSwitchInk);
        p.Line(g.Q.x, g.Q.y, g.K.x, g.K.y, kSwitchInk);
        p.CurrentX(g.K.x);
        p.CurrentY(g.K.y);
        p.PrintPart(FormattedNumberText(r, ".0#"));
      }
    }
    for (int k = 0; k < kSlots && o.LineTo[static_cast<std::size_t>(k)] != 0; ++k) {
      const int other = o.LineTo[static_cast<std::size_t>(k)];
      if (other > static_cast<int>(d.size())) continue;
      // Plain connections have no reliability, so they always use the straight geometry and ignore
      // K.
      const LinkGeometry g = ComputeLinkGeometry(o, d[static_cast<std::size_t>(other - 1)], true);
      p.Line(g.P.x, g.P.y, g.Q.x, g.Q.y, kRed);
    }
  }
  if (axesShown) {
    p.Line(editor.cross.x, 0, editor.cross.x, kAreaHeight, kMagenta);
    p.Line(0, editor.cross.y, kAreaWidth, editor.cross.y, kMagenta);
  }
  if (editor.dragging) {
    // Style 2 is dotted and marks the preview as temporary. The style stays with the picture, so
    // it goes back to 0 (solid) below; otherwise the next repaint would be dotted too.
    p.DrawStyle(2);
    const reliable::Point a = editor.start, b = editor.pointer;
    // Moving shows a box of the object's own size around the pointer, switches and lines show a
    // line from the starting point, and erasing shows the rectangle between the two points. Other
    // tools have no preview.
    if (editor.tool == kMove)
      p.Line(b.x - 200, b.y - 200, b.x + 200, b.y + 200, forms::vbBlack, forms::LineShape::Box);
    else if (editor.tool == kSwitch || editor.tool == kLine)
      p.Line(a.x, a.y, b.x, b.y, kRed);
    else if (editor.tool == kErase)
      p.Line(a.x, a.y, b.x, b.y, forms::vbBlack, forms::LineShape::Box);
    p.DrawStyle(0);
  }
  p.ForeColor(forms::vbBlack);
}

// Shows an object before its reliability is known, hence the empty value. Nothing is stored in the
// drawing, so the next Render wipes it unless the object has been added by then.
void WorkArea::DrawProvisional(double x, double y, bool component, int number) {
  DrawObject(Picture1, x, y, component, number, "");
}

// Lays the subsystems out in columns 800 units apart; Subsystems is read from index 1 to
// SubsystemCount. For i = 2, x0 is 800, the grey frame runs from 1200 to 1800 and the boxes from
// 1300 to 1700. The flag paints boxes and switches red instead of in their usual colours.
void WorkArea::DrawCorrectSystem(forms::PictureBox& p, const ReliabilitySystem& sys,
                                 bool onCorrectAnswerForm) {
  p.ForeColor(forms::vbBlack);
  p.Cls();
  LabelFont(p);
  // Each row's name is centred on its row: the backups' boxes (400 to 800),
  // the switches' knee (1050) and the components' boxes (1300 to 1700).
  for (auto [text, middle] :
       {std::pair{"B", 600.0}, std::pair{"Swt", 1050.0}, std::pair{"C", 1500.0}}) {
    p.CurrentX(0);
    p.CurrentY(middle - p.TextHeight(text) / 2);
    p.PrintPart(text);
  }
  const int n = sys.SubsystemCount;
  // All frames are painted before any contents. The line joining two components ends at x0 + 1300,
  // inside the next frame, which starts at x0 + 1200 and would cover that end if it were painted
  // later.
  for (int i = 1; i <= n; ++i) {
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(i)];
    const double x0 = (i - 1) * 800.0;
    // Without a backup the frame shrinks to the component row, its top moving from 300 to 1200,
    // and the heading moves down with it.
    FilledBox(p, x0 + 400, sub.HasBackup() ? 300 : 1200, x0 + 1000, 1800, kGrey, kRed);
    CentredText(p, std::to_string(i), x0 + 700, sub.HasBackup() ? 50 : 950, kBlue);
  }
  const forms::Color backupFill = onCorrectAnswerForm ? kRed : kBlue;
  const forms::Color componentFill = onCorrectAnswerForm ? kRed : kTeal;
  const forms::Color switchInk = onCorrectAnswerForm ? kRed : kMagenta;
  for (int i = 1; i <= n; ++i) {
    const ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(i)];
    const double x0 = (i - 1) * 800.0;
    if (sub.HasBackup()) {
      FilledBox(p, x0 + 500, 400, x0 + 900, 800, backupFill, kRed);
      CentredText(p, FormattedNumberText(sub.BackupReliability, ".###"), x0 + 700, 510,
                  forms::vbWhite);
    }
    FilledBox(p, x0 + 500, 1300, x0 + 900, 1700, componentFill, kRed);
    CentredText(p, FormattedNumberText(sub.ComponentReliability, ".###"), x0 + 700, 1410,
                forms::vbWhite);
    if (sub.HasBackup()) {
      // The same convention as in Render: a reliability of exactly 1 gives a straight line, here
      // without a text, and any other value a knee with the value beside it.
      if (sub.SwitchReliability != 1.0f) {
        p.Line(x0 + 700, 800, x0 + 875, 1050, switchInk);
        p.Line(x0 + 875, 1050, x0 + 700, 1300, switchInk);
        CentredText(p, FormattedNumberText(sub.SwitchReliability, ".###"), x0 + 875 + 120, 1050,
                    switchInk);
      } else {
        p.Line(x0 + 700, 800, x0 + 700, 1300, switchInk);
      }
    }
    // Joins this component's right edge to the next one's left edge; the last subsystem has no
    // successor.
    if (i < n) p.Line(x0 + 900, 1500, x0 + 1300, 1500, kRed);
  }
  p.ForeColor(forms::vbBlack);
}

// Puts a red "?" under column k and replaces the one of step k - 1 with that subsystem's
// reliability. For k = 3 the "?" spans 2050 to 2550, the finished box 1250 to 1750, and the red
// line fills the gap. k may run from 1 to SubsystemCount + 1.
void WorkArea::MarkStep(const ReliabilitySystem& sys, int k) {
  forms::PictureBox& p = Picture1;
  LabelFont(p);
  const double x = (k - 1) * 800.0;
  FilledBox(p, x + 450, 2000, x + 950, 2300, kRed, forms::vbBlack);
  CentredText(p, "?", x + 700, 2075, forms::vbWhite);
  if (k > 1) {
    const double xp = (k - 2) * 800.0;
    FilledBox(p, xp + 450, 2000, xp + 950, 2300, kDarkGrey, kRed);
    CentredText(p,
                FormattedNumberText(
                    sys.Subsystems[static_cast<std::size_t>(k - 1)].SubsystemReliability, "#.###"),
                xp + 700, 2075, forms::vbWhite);
    // The step after the last subsystem asks for the whole system, so an equals sign leads to it
    // instead of a connecting line.
    if (k == sys.SubsystemCount + 1)
      CentredText(p, "=", (k - 1) * 800.0 + 325, 2050, forms::vbBlack);
    else
      p.Line((k - 1) * 800.0 + 150, 2150, (k - 1) * 800.0 + 450, 2150, kRed);
  }
  p.ForeColor(forms::vbBlack);
}

// Writes the value into the box of the step before `step`, at the same place where MarkStep puts a
// finished result: step 3 gives 1250 to 1750, under column 2. A step below 2 would start left of
// the picture's edge.
void WorkArea::ShowStepAnswer(int step, const std::string& value) {
  forms::PictureBox& p = Picture1;
  LabelFont(p);
  FilledBox(p, 800.0 * step - 1150, 2000, 800.0 * step - 650, 2300, kDarkGrey, kRed);
  CentredText(p, value, 800.0 * step - 900, 2075, forms::vbWhite);
  p.ForeColor(forms::vbBlack);
}

// ---------------------------------------------------------------- the input dialog

InputDialog::InputDialog() : forms::Form("frminput") {
  // The text is copied before Unload, since Ask returns result_ after the form has closed. Cancel
  // leaves it empty, so callers cannot tell cancelling from confirming an empty box.
  Command1.onClick = [this] {
    result_ = Text1.Text();
    Unload();
  };
  Command2.onClick = [this] {
    result_.clear();
    Unload();
  };
  onActivate = [this] {
    if (Text1.Visible() && Text1.Enabled()) Text1.SetFocus();
  };
  // Filters typing by the kind of question: digits, Enter (13) and Backspace (8) pass everywhere,
  // commas only for object numbers, and the point only for reliabilities. Setting key to 0
  // swallows the character.
  Text1.onKeyPress = [this](int& key) {
    if (key == 13 || key == 8 || (key >= '0' && key <= '9')) return;
    const bool ids = kind_ == 3 || kind_ == 4;
    if (ids && key == ',') return;
    if (!ids && key == '.') {
      // A second point is refused without a message, unless the selection contains the existing
      // one, which the new character would then replace.
      if (Text1.Text().find('.') != std::string::npos &&
          Text1.SelText().find('.') == std::string::npos)
        key = 0;
      return;
    }
    key = 0;
    // The box holds at most 8 characters; once it is full, a wrong key is dropped without a
    // message.
    if (Text1.Text().size() < 8)
      forms::MsgBox(ids ? "Sorry! Characters, other than the comma and numbers, cannot be "
                          "entered into the answer box."
                        : "Sorry! Characters, other than the decimal point and numbers, cannot "
                          "be entered into the answer box.",
                    kInformation, kTitle);
  };
}

void InputDialog::design() {
  Caption("Form1");
  BorderStyle(3);
  ControlBox(false);
  MinButton(false);
  MaxButton(false);
  ShowInTaskbar(false);
  BackColor(forms::vbWhite);
  font({"MS Sans Serif", 8.25, true});
  Move(100, 1350, 5700, 3585);
  Label1.Move(90, 90, 3975, 1365);
  Label1.WordWrap(true);
  Label1.BackStyle(0);
  Label2.Move(90, 1710, 3975, 1275);
  Label2.WordWrap(true);
  Label2.BackStyle(0);
  Text1.Move(2250, 2970, 1095, 375);
  Text1.MaxLength(8);
  Command1.Move(4410, 360, 1185, 375);
  Command1.Caption("&Ok");
  // Enter acts as Ok and Escape as Cancel, which is why the key filter lets 13 through.
  Command1.Default(true);
  Command2.Move(4410, 990, 1185, 375);
  Command2.Caption("&Cancel");
  Command2.Cancel(true);
  scriptAnswerable(true);
}

// The first character of the request selects the question and the rest is an object number: "53"
// edits the reliability of object 3. Returns the typed text unparsed, or an empty string after
// Cancel.
std::string InputDialog::Ask(const std::string& request, const Drawing& drawing, int editSwitchSlot,
                             bool problemGridShown, forms::Form* owner) {
  kind_ = request.empty() ? 0 : request[0] - '0';
  const int id = request.size() > 1 ? std::atoi(request.c_str() + 1) : 0;
  // A missing, unreadable or out-of-range number gives a null object, and the edit questions then
  // show 0 as the present value.
  const DrawnObject* object = id >= 1 && id <= static_cast<int>(drawing.size())
                                  ? &drawing[static_cast<std::size_t>(id - 1)]
                                  : nullptr;
  Load();
  result_.clear();
  Text1.Text("");
  std::string caption, text1, text2;
  switch (kind_) {
    case 1:
      caption = "Component Reliability";
      text1 = "Enter the reliability of the component.";
      break;
    case 2:
      caption = "Backup Reliability";
      text1 = "Enter the reliability of the backup.";
      break;
    case 3:
      caption = "Component & Backup ID";
      text1 =
          "In your drawing, each component and backup is represented by a symbol and a number "
          "located near the bottom of the symbol.  Enter the numbers corresponding to the backup "
          "and component you wish to connect with a switch.\rSeparate the numbers with a "
          "comma.\re.g. 3, 4.";
      text2 =
          "A more graphical way of accomplishing this is to click on the component you want to "
          "select and drag the switch to the backup.  After releasing the mouse, the program "
          "will ask you to input the reliability of the switch.";
      break;
    case 4:
      caption = "Components ID";
      text1 =
          "In your drawing, each component is represented by a symbol and a number located near "
          "the bottom of the symbol.  Enter the numbers corresponding to the two components you "
          "wish to connect.\rSeparate the numbers with a comma.\re.g.  3, 4.";
      text2 =
          "A more graphical way of accomplishing this is to click on one of the components and "
          "drag the line to the other.";
      break;
    case 5: {
      // With no object the wording falls back to "component".
      const bool component = object == nullptr || object->IsComponent;
      caption = component ? "Edit Component Reliability" : "Edit Backup Reliability";
      text1 = std::string("The reliability of the ") + (component ? "component" : "backup") +
              " to be edited is " +
              forms::Format(object != nullptr ? object->Reliability : 0, "0.0#") +
              ".  Enter the new value.";
      break;
    }
    case 6:
      caption = "Switch Reliability";
      text1 = "Enter the reliability of the switch.";
      break;
    case 7: {
      // The slot is checked against kSlots before it is used, so an unsuitable slot shows 0
      // instead of reading past the array.
      const Single r = object != nullptr && editSwitchSlot >= 0 && editSwitchSlot < kSlots
                           ? object->SwitchReliability[static_cast<std::size_t>(editSwitchSlot)]
                           : 0;
      caption = "Edit Switch Reliability";
      text1 = "The reliability of the switch to be edited is " + forms::Format(r, "0.0#") +
              ".  Enter the new value.";
      break;
    }
    default:
      break;
  }
  Caption(caption);
  Label1.Caption(text1);
  Label2.Caption(text2);
  // The two questions about object numbers need the long explanations and keep the control
  // positions from design(). The others use a smaller form, with the buttons and the text box
  // moved in to fit.
  if (kind_ == 3 || kind_ == 4) {
    Move(100, 1350, 5700, 3585);
  } else {
    Label1.Move(90, 90, kind_ == 5 || kind_ == 7 ? 2200 : 2775, 800);
    Command1.Left(2850);
    Command2.Left(2850);
    Text1.Move(700, 1000);
    Move(100, problemGridShown ? 1350 : 4150, 4350, 2000);
  }
  std::int16_t flag = 1;
  // Scaling comes after the layout because the positions above are unscaled; moving controls
  // afterwards would mix the two.
  shell::ScaleForm(*this, flag);
  // The modal Show returns only when the form has closed, so result_ is final on the next line.
  Show(forms::vbModal, owner);
  return result_;
}

// ---------------------------------------------------------------- the correct answer

CorrectAnswerForm::CorrectAnswerForm() : forms::Form("frmCorrectAns") {
  onLoad = [this] {
    Move(30000, 100, 4350, 2750);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    // In this scale five 800-unit columns of DrawCorrectSystem fit: the fifth frame ends at 3200 +
    // 1000 = 4200, within 4245. A sixth would run off the picture.
    Picture1.Scale(0, 0, 4245, 2940);
  };
}

void CorrectAnswerForm::design() {
  DesignFixedChild(*this, "Correct Answer");
  Picture1.Move(180, 135, 4245, 2940);
  Picture1.BorderStyle(0);
  Picture1.AutoRedraw(true);
  Picture1.BackColor(forms::vbWhite);
}

}  // namespace reliable::ui
