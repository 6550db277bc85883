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

// A node's box in the tree's twips: the root's is wider, about the same middle.
struct Span {
  double left, width;
};
Span boxOf(int i, const TreeNode& n) {
  return i == 0 ? Span{n.x - 150.0, kNodeWidth + 300.0}
                : Span{static_cast<double>(n.x), static_cast<double>(kNodeWidth)};
}

// The drawn tree's extent in its twips: its boxes' left and right, its lowest box's foot.
struct Extent {
  double left = 0, right = 0, bottom = kRootY + kNodeHeight;
};
Extent extentOf(const TreeTable& t, int last) {
  Extent e;
  for (int i = 0; i <= last && i < kTreeNodes; ++i) {
    const TreeNode& n = t[static_cast<std::size_t>(i)];
    const Span box = boxOf(i, n);
    e.left = i == 0 ? box.left : std::min(e.left, box.left);
    e.right = std::max(e.right, box.left + box.width);
    e.bottom = std::max(e.bottom, static_cast<double>(n.y + kNodeHeight));
  }
  return e;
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
  const Span box = boxOf(i, n);
  const double middle = (box.left + box.width / 2) * s;
  const double width = std::max(box.width * s, pic.TextWidth(text) + pic.TextWidth("n"));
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
  const double top = window.toPixelsY(picture.Top());
  return window.fromPixelsY(top + picture.toPixelsY(extentOf(t, last).bottom + kTreeFoot)) -
         picture.Top();
}

QRect TreeOnScreen(const forms::PictureBox& picture, const TreeTable& t, int last, double s) {
  const QRect view = shell::OnScreen(picture);
  if (view.isEmpty()) return {};
  const Extent e = extentOf(t, last);
  // A tree larger than its window is scrolled there: the part in view.
  const QRect drawn =
      QRectF(QPointF(picture.toPixelsX(e.left * s), picture.toPixelsY(kRootY * s)),
             QPointF(picture.toPixelsX(e.right * s), picture.toPixelsY(e.bottom * s)))
          .toAlignedRect();
  return QRect(picture.widget()->mapToGlobal(drawn.topLeft()), drawn.size()).intersected(view);
}

}  // namespace bomplanner::ui
