/*
 * Sets up the tool box, ties its ribbons to the choice of a tool, and draws what a drag shows.
 * DesignToolBox places the controls, WireToolBox gives them their handlers, and ShowChosenTool
 * brings the ribbons in line with a tool. The chosen tool itself is kept by the caller, reached
 * through `current` and `choose`. A drag starts with Press, which resets the state that the
 * following Drag calls build on.
 */
#include "tutors/network/lib/drawing_tools.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "platform/forms/picture.h"
#include "tutors/network/lib/tool_pictures.h"

namespace network {

namespace {

constexpr ToolPicture kToolPictures[] = {ToolPicture::Move, ToolPicture::Circle, ToolPicture::Line,
                                         ToolPicture::Erase, ToolPicture::Select};
constexpr double kSlot = 450;
// The tool box title's own type size, and the size its last fit left.
constexpr char kOwnSize[] = "marlowickTitleOwnSize";
constexpr char kFittedSize[] = "marlowickTitleFittedSize";

}  // namespace

WorkAreaDrawing::WorkAreaDrawing(forms::Form& form)
    : Draw_Area(form, "Draw_Area"),
      Sh1(form, "Sh1"),
      ToolPic(form, "ToolPic"),
      Label4(form, "Label4"),
      drawTool0(form, "drawTool0"),
      drawTool1(form, "drawTool1"),
      drawTool2(form, "drawTool2"),
      drawTool3(form, "drawTool3"),
      drawTool4(form, "drawTool4"),
      undoTool(form, "undoTool") {}

// The tools keep their order and step over the undo slot. With undoSlot 4, tools 0 to 3 take slots
// 0 to 3, tool 4 takes slot 5, and undo sits at firstTop + 1800.
void DesignToolBox(const ToolBoxParts& p, double firstTop, int undoSlot) {
  p.title.setContainer(&p.box);
  p.title.Move(0, 0, 450, 195);
  TitleToolBox(p.title, "Tools");
  p.title.ForeColor(forms::vbWhite);
  p.title.BackColor(forms::RGB(0, 0, 192));
  p.title.Alignment(forms::vbCenter);
  for (int i = 0; i < 5; ++i) {
    forms::SSRibbon& tool = *p.tools[static_cast<std::size_t>(i)];
    const int slot = i < undoSlot ? i : i + 1;
    tool.setContainer(&p.box);
    tool.Move(0, firstTop + kSlot * slot, kSlot, kSlot);
    tool.Caption(kToolNames[i]);
    tool.Tag(kToolNames[i]);
    tool.PictureUp(forms::Picture(DrawToolPicture(kToolPictures[i])));
  }
  p.undo.setContainer(&p.box);
  p.undo.Move(0, firstTop + kSlot * undoSlot, kSlot, kSlot);
  p.undo.Tag("Undo");
  p.undo.Enabled(false);
}

void TitleToolBox(forms::Label& title, const std::string& caption) {
  title.Caption(caption);
  auto* label = qobject_cast<QLabel*>(title.widget());
  if (label == nullptr) return;
  // Each caption is fitted from the title's own type: a size other than the
  // one the last fit left was set by the program (or its scaling), and is
  // the title's own from then on.
  const QVariant fitted = label->property(kFittedSize);
  // Say the own size is 8.25 and the last fit left 7.5. A title still at 7.5 goes back to 8.25
  // before it is measured; one now at 10 takes 10 as its own size. The first call finds no fitted
  // size and records the present one.
  if (!fitted.isValid() || fitted.toFloat() != title.FontSize())
    label->setProperty(kOwnSize, title.FontSize());
  else
    title.FontSize(label->property(kOwnSize).toFloat());
  const QString text = label->text();
  // The room and the need as the label lays its text out.
  const auto fits = [&] {
    // The metrics are built on each call because every shrinking step changes the label's font.
    const QFontMetrics fm(label->font());
    const int room = label->contentsRect().width() - 2 * label->margin();
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, text).width() <= room;
  };
  // At most 16 steps take off 4 points, and none starts at 6 or below: 12 can go down to 8, and
  // 8.25 to 6.
  for (int k = 0; k < 16 && !fits() && title.FontSize() > 6; ++k)
    title.FontSize(title.FontSize() - 0.25f);
  label->setProperty(kFittedSize, title.FontSize());
}

void WireToolBox(const ToolBoxParts& p, std::function<Tool()> current,
                 std::function<void(Tool)> choose) {
  forms::Label* title = &p.title;
  // Over a tool, the tool box's title names it (and keeps the last name).
  p.undo.onMouseMove = [title](int, int, float, float) { TitleToolBox(*title, "Undo"); };
  for (int i = 0; i < 5; ++i) {
    forms::SSRibbon* ribbon = p.tools[static_cast<std::size_t>(i)];
    const Tool tool = static_cast<Tool>(i);
    ribbon->onMouseMove = [title, i](int, int, float, float) {
      TitleToolBox(*title, kToolNames[i]);
    };
    ribbon->onClick = [ribbon, tool, current, choose] {
      // A ribbon raised by code also gets here. If Line is already current when Move comes up, the
      // test against current() keeps the newer choice, so the caller must store the new tool
      // before calling ShowChosenTool.
      if (ribbon->Value())
        choose(tool);
      else if (current() == tool)
        choose(Tool::None);
    };
  }
}

// Qt reports moves without a button only to widgets that track the mouse, and a child under the
// pointer receives them first, so the children need tracking too.
void FollowPointerOverTools(const ToolBoxParts& p) {
  auto track = [](QWidget* w) {
    if (w == nullptr) return;
    w->setMouseTracking(true);
    for (QWidget* child : w->findChildren<QWidget*>()) child->setMouseTracking(true);
  };
  for (forms::SSRibbon* tool : p.tools) track(tool->widget());
  track(p.undo.widget());
}

void ShowChosenTool(const ToolBoxParts& p, Tool tool) {
  // A ribbon's change raises its click, so the others go up before the
  // chosen one goes down.
  for (int i = 0; i < 5; ++i)
    if (static_cast<Tool>(i) != tool && p.tools[static_cast<std::size_t>(i)]->Value())
      p.tools[static_cast<std::size_t>(i)]->Value(false);
  // A ribbon already down is left alone, so a `choose` that calls this function again sets off no
  // further click.
  if (tool != Tool::None && !p.tools[static_cast<std::size_t>(tool)]->Value())
    p.tools[static_cast<std::size_t>(tool)]->Value(true);
}

void ToolDrag::Press(double x, double y, int node) {
  startX_ = lastX_ = x;
  startY_ = lastY_ = y;
  rubberShown_ = false;
  moveStarted_ = false;
  pressedNode_ = node;
  moveLines_.Begin();
}

// Drawing the same shape twice in XOR restores the pixels. The previous shape is therefore drawn
// again to remove it before the new one goes on; rubberShown_ is false on the first call after a
// press, when there is nothing to remove.
void ToolDrag::rubber(forms::PictureBox& area, double x, double y, bool box) {
  area.DrawMode(7);
  const int fill = area.FillStyle();
  if (box) {
    area.DrawStyle(2);
    area.FillStyle(1);
  }
  const forms::LineShape shape = box ? forms::LineShape::Box : forms::LineShape::Line;
  if (rubberShown_) area.Line(startX_, startY_, lastX_, lastY_, forms::QBColor(15), shape);
  area.Line(startX_, startY_, x, y, forms::QBColor(15), shape);
  rubberShown_ = true;
  area.FillStyle(fill);
  area.DrawStyle(0);
  area.DrawMode(13);
}

void ToolDrag::Drag(forms::PictureBox& area, forms::Shape& square, Tool tool, double x, double y,
                    const Network& drawing, const EditorPolicy* policy) {
  if (tool == Tool::Line) rubber(area, x, y, false);
  if (tool == Tool::Erase) rubber(area, x, y, true);
  if (tool == Tool::Move) {
    // Nothing follows a drag that took no node.
    if (pressedNode_ < 0) return;
    if (moveStarted_ && policy != nullptr)
      moveLines_.Show(area, square, drawing, pressedNode_, std::nearbyint(x), std::nearbyint(y),
                      *policy);
    moveStarted_ = true;
  }
  // The last point moves on only after rubber() has used the old one to remove its shape.
  lastX_ = x;
  lastY_ = y;
}

void WireActivityNameBoxes(forms::TextBox& name, forms::CheckBox& dummy) {
  dummy.onClick = [&name, &dummy] {
    const bool ticked = dummy.Value() == forms::vbChecked;
    if (ticked) name.Text("");
    name.Enabled(!ticked);
    // The focus comes after enabling, as a disabled box cannot take it.
    if (!ticked) name.SetFocus();
  };
}

bool ActivityNameGiven(const forms::TextBox& name, const forms::CheckBox& dummy) {
  return !name.Text().empty() || dummy.Value() == forms::vbChecked;
}

}  // namespace network
