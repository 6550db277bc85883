#include "tutors/bomplanner/ui/tree_painter.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "shell/forms/show_wrongbox.h"
#include "shell/frame/scaling.h"

namespace bomplanner::ui {
namespace {

forms::Color paletteColour(int n) {
  switch (n) {
    case 3:
      return forms::RGB(0, 128, 128);
    case 12:
      return forms::RGB(255, 0, 0);
    case 13:
      return forms::RGB(255, 0, 255);
    default:
      return forms::RGB(0, 0, 0);
  }
}

// The reduced drawing (scale below 1) labels its nodes in Small Fonts at the
// least readable size of the screen; a box is widened about its middle where
// its label needs more than the scaled box, so the outline never crosses it.
void drawNode(forms::PictureBox& pic, const TreeTable& t, int i, int fill, double s) {
  const TreeNode& n = t[static_cast<std::size_t>(i)];
  const std::string text = n.name.empty() ? "?" : n.name;
  if (s == 1) {
    pic.FontName("MS Sans Serif");
    pic.FontSize(9.75f);
  } else {
    pic.FontName("Small Fonts");
    pic.FontSize(static_cast<float>(shell::ReadablePoints(kReducedNodePoints)));
  }
  const double designLeft = i == 0 ? n.x - 150 : n.x;
  const double designWidth = i == 0 ? kNodeWidth + 300 : kNodeWidth;
  const double middle = (designLeft + designWidth / 2) * s;
  const double width = std::max(designWidth * s, pic.TextWidth(text) + pic.TextWidth("n"));
  pic.FillStyle(0);
  pic.FillColor(paletteColour(fill));
  pic.Line(middle - width / 2, n.y * s, middle + width / 2, (n.y + kNodeHeight) * s, forms::vbBlack,
           forms::LineShape::Box);
  if (i > 0 && n.y != kRootY && n.parent >= 0) {
    const double cx = std::nearbyint(n.x + kNodeWidth / 2.0);
    const TreeNode& parent = t[static_cast<std::size_t>(n.parent)];
    pic.Line(cx * s, n.y * s, cx * s, (parent.y + kNodeHeight + 150) * s, forms::vbBlack);
  }
  pic.ForeColor(n.name.empty() ? forms::vbBlack : forms::vbWhite);
  pic.CurrentX(middle - pic.TextWidth(text) / 2);
  pic.CurrentY((n.y + kNodeHeight / 2.0) * s - pic.TextHeight(text) / 2);
  pic.PrintPart(text);
  pic.ForeColor(forms::vbBlack);
}

}  // namespace

void DrawTree(forms::PictureBox& pic, const TreeTable& t, int last, int fill, double s,
              int selected) {
  pic.Cls();
  for (int i = 0; i <= last && i < kTreeNodes; ++i) {
    drawNode(pic, t, i, i == selected ? kFillSelected : fill, s);
    const TreeNode& n = t[static_cast<std::size_t>(i)];
    if (!n.hasChildren()) continue;
    const TreeNode& first = t[static_cast<std::size_t>(n.firstChild)];
    const TreeNode& lastChild = t[static_cast<std::size_t>(n.lastChild)];
    const double barY = std::nearbyint(n.y + kNodeHeight + 150.0);
    pic.Line((first.x + 250) * s, barY * s, (lastChild.x + 250) * s, barY * s, forms::vbBlack);
    const double stemX = std::nearbyint((first.x + lastChild.x) / 2.0 + 250);
    pic.Line(stemX * s, (n.y + kNodeHeight) * s, stemX * s, barY * s, forms::vbBlack);
  }
}

// The picture draws in its own units from its own top; the window in its
// design units, so the row is found in pixels and turned into the window's units.
double TreeRowMiddle(const forms::Form& window, const forms::PictureBox& picture, int level) {
  const double rowMiddle = kRootY + kLevelStep * level + kNodeHeight / 2.0;
  const double px = window.toPixelsY(picture.Top()) + picture.toPixelsY(rowMiddle);
  return window.fromPixelsY(px);
}

double TreeHeightOn(const forms::Form& window, const forms::PictureBox& picture, const TreeTable& t,
                    int last) {
  int bottom = kRootY + kNodeHeight;
  for (int i = 0; i <= last && i < kTreeNodes; ++i)
    bottom = std::max(bottom, t[static_cast<std::size_t>(i)].y + kNodeHeight);
  const double top = window.toPixelsY(picture.Top());
  return window.fromPixelsY(top + picture.toPixelsY(bottom + kTreeFoot)) - picture.Top();
}

QRect TreeOnScreen(const forms::PictureBox& picture, const TreeTable& t, int last, double s) {
  const QRect view = shell::OnScreen(picture);
  if (view.isEmpty()) return {};
  double left = 0, right = 0, bottom = 0;
  for (int i = 0; i <= last && i < kTreeNodes; ++i) {
    const TreeNode& n = t[static_cast<std::size_t>(i)];
    const double x = i == 0 ? n.x - 150 : n.x;
    const double width = i == 0 ? kNodeWidth + 300 : kNodeWidth;
    left = i == 0 ? x : std::min(left, x);
    right = std::max(right, x + width);
    bottom = std::max(bottom, static_cast<double>(n.y + kNodeHeight));
  }
  // A tree larger than its window is scrolled there: the part in view.
  const QRect drawn = QRectF(QPointF(picture.toPixelsX(left * s), picture.toPixelsY(kRootY * s)),
                             QPointF(picture.toPixelsX(right * s), picture.toPixelsY(bottom * s)))
                          .toAlignedRect();
  return QRect(picture.widget()->mapToGlobal(drawn.topLeft()), drawn.size()).intersected(view);
}

}  // namespace bomplanner::ui
