#include "tutors/bomplanner/ui/tree_painter.h"

#include <cmath>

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

void drawNode(forms::PictureBox& pic, const TreeTable& t, int i, int fill, double s) {
  const TreeNode& n = t[static_cast<std::size_t>(i)];
  pic.FillStyle(0);
  pic.FillColor(paletteColour(fill));
  const double left = i == 0 ? n.x - 150 : n.x;
  const double width = i == 0 ? kNodeWidth + 300 : kNodeWidth;
  pic.Line(left * s, n.y * s, (left + width) * s, (n.y + kNodeHeight) * s, forms::vbBlack,
           forms::LineShape::Box);
  if (i > 0 && n.y != kRootY && n.parent >= 0) {
    const double cx = std::nearbyint(n.x + kNodeWidth / 2.0);
    const TreeNode& parent = t[static_cast<std::size_t>(n.parent)];
    pic.Line(cx * s, n.y * s, cx * s, (parent.y + kNodeHeight + 150) * s, forms::vbBlack);
  }
  const std::string text = n.name.empty() ? "?" : n.name;
  pic.ForeColor(n.name.empty() ? forms::vbBlack : forms::vbWhite);
  if (s == 1) {
    pic.FontName("MS Sans Serif");
    pic.FontSize(9.75f);
  } else {
    pic.FontName("Small Fonts");
    pic.FontSize(6);
  }
  const double tx = left + (width - pic.TextWidth(text) / s) / 2;
  const double ty = n.y + (kNodeHeight - pic.TextHeight(text) / s) / 2;
  pic.CurrentX(tx * s);
  pic.CurrentY(ty * s);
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

}  // namespace bomplanner::ui
