// The demonstration's pictures of the windows during each step (346 x 376
// pixels): the problem window on the left, the work area on the right with
// its buttons below; "DrawTree.bmp" a tree being built, "tree.bmp" a tree
// being low-level coded, "Bill.bmp" the bill of materials grid,
// "Mast_Shd.bmp" the master schedule and requirements grid. The lower part
// stays empty for the demonstration's pointer labels. Also the help page's
// bracket ("bracket.bmp").
#include "tutors/bomplanner/pictures/work_area_pictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Composes four small window pictures and one bracket with plain QPainter calls at fixed pixel
// positions, then saves them as BMP files. The lower helpers draw a framed window, a button, a
// tree box, a connector and a grid; the upper ones build the problem window, the work area and its
// contents from them. The table in the last function pairs a file name with a caption and a
// content function, and a loop paints the layers back to front. The painter's pen and brush carry
// over from helper to helper, so a drawing step has to set what it depends on.
const QColor kDesk(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);

void window(QPainter& p, const QRect& r, const QString& caption) {
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(r);
  // An outline drawn by drawRect reaches one pixel past the rectangle's width, so a bar inset by
  // one and one narrower fills exactly between the side lines: for the problem window they are at
  // x 4 and 148, the bar covers 5 to 147.
  p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 1, 12), kNavy);
  p.setPen(Qt::white);
  p.drawText(QRect(r.left() + 3, r.top() + 1, r.width() - 4, 12), Qt::AlignVCenter, caption);
}

void button(QPainter& p, const QRect& r, const QString& caption) {
  p.setPen(Qt::black);
  p.setBrush(kDesk);
  p.drawRect(r);
  p.drawText(r, Qt::AlignCenter, caption);
}

// Leaves the pen white for the name, so black lines or text drawn afterwards must set their own
// pen.
void node(QPainter& p, int x, int y, const QString& name, const QColor& fill = kTeal) {
  p.setPen(Qt::black);
  p.setBrush(fill);
  p.drawRect(x, y, 26, 12);
  p.setPen(Qt::white);
  p.drawText(QRect(x, y, 26, 12), Qt::AlignCenter, name);
}

// Both points are the top left corners of 26 by 12 boxes, so 13 finds the middle and 12 the lower
// edge; change these together with node(). From a parent at y 56 to a child at y 86 the crossbar
// lies at (56 + 12 + 86) / 2 = 77, and siblings on one row share it.
void bar(QPainter& p, int parentX, int parentY, int childX, int childY) {
  p.setPen(Qt::black);
  const int mid = (parentY + 12 + childY) / 2;
  p.drawLine(parentX + 13, parentY + 12, parentX + 13, mid);
  p.drawLine(parentX + 13, mid, childX + 13, mid);
  p.drawLine(childX + 13, mid, childX + 13, childY);
}

// Takes no step or caption, so the left side is identical in all four pictures.
void problemWindow(QPainter& p) {
  window(p, QRect(4, 30, 144, 250), "Problem");
  p.setPen(Qt::black);
  for (int i = 0; i < 5; ++i) p.drawLine(10, 52 + i * 8, i == 4 ? 90 : 140, 52 + i * 8);
  const int top = 96;
  for (int r = 0; r <= 10; ++r) p.drawLine(8, top + r * 12, 144, top + r * 12);
  for (int x : {8, 38, 56, 80, 144}) p.drawLine(x, top, x, top + 120);
  p.setPen(QColor(0, 0, 255));
  const char* items[] = {"Desk", "A", "B", "C", "D", "E", "F", "G", "H"};
  for (int r = 0; r < 9; ++r) {
    p.setPen(Qt::black);
    // Row 0 is left blank for the headings, hence r + 1: "Desk" is at y 108 and "H" at 204, in the
    // last row above the bottom line at 216.
    p.drawText(QRect(10, top + 12 * (r + 1), 28, 12), Qt::AlignVCenter, items[r]);
    p.setPen(QColor(0, 0, 255));
    if (r < 5) p.drawText(QRect(82, top + 12 * (r + 1), 60, 12), Qt::AlignVCenter, "A(2), B(1)");
  }
  p.setPen(QColor(0, 0, 255));
  p.drawText(QRect(10, 222, 60, 12), Qt::AlignVCenter, "Step 1");
  p.setPen(Qt::black);
  p.drawLine(10, 240, 140, 240);
  p.drawLine(10, 248, 110, 248);
}

// The caption also picks the button labels by exact comparison, so rewording one in the picture
// table must be matched here. Both tree captions fall through to "Submit Tree".
void workArea(QPainter& p, const QString& caption, bool branchRow) {
  window(p, QRect(152, 30, 190, 250), caption);
  if (branchRow) {
    p.setPen(Qt::black);
    p.drawText(QRect(158, 196, 70, 12), Qt::AlignVCenter, "No of branches?");
    for (int k = 0; k < 4; ++k) button(p, QRect(232 + k * 24, 196, 20, 12), QString::number(k + 1));
  }
  button(p, QRect(158, 216, 50, 16), caption == "Product Tree" ? "Reset" : "Clear");
  button(p, QRect(212, 216, 50, 16), "Undo");
  button(p, QRect(266, 216, 50, 16), caption == "Product Tree" ? "Up  Down" : "Delete");
  const QString submit = caption == "Bill of Materials"              ? "Submit BOM"
                         : caption == "Master Schedule & BOMPLANNER" ? "Submit BOMPL.."
                                                                     : "Submit Tree";
  button(p, QRect(160, 242, 66, 18), submit);
  button(p, QRect(230, 242, 34, 18), "Tutor");
  button(p, QRect(270, 242, 66, 18), "End Practice");
}

void buildingTree(QPainter& p) {
  node(p, 232, 56, "Desk", QColor(255, 0, 0));
  for (int i = 0; i < 3; ++i) {
    const int x = 182 + i * 50;
    bar(p, 232, 56, x, 86);
    // The third box shows "?" in place of a name and quantity; the others come out as A(1) and
    // B(2).
    node(p, x, 86, i == 2 ? "?" : QString("%1(%2)").arg(QChar('A' + i)).arg(i + 1));
  }
  bar(p, 182, 86, 168, 116);
  bar(p, 182, 86, 198, 116);
  node(p, 168, 116, "D(2)");
  node(p, 198, 116, "E(1)");
}

void levelTree(QPainter& p) {
  node(p, 232, 56, "Desk");
  for (int i = 0; i < 3; ++i) {
    const int x = 182 + i * 50;
    bar(p, 232, 56, x, 86);
    node(p, x, 86, QString("%1(%2)").arg(QChar('A' + i)).arg(i + 1));
  }
  bar(p, 182, 86, 168, 116);
  // Both E boxes sit at y 146, the row labelled L3, so their connectors pass through L2. Rows are
  // 30 pixels apart from y 56, as the labels below assume.
  bar(p, 182, 86, 198, 146);
  node(p, 168, 116, "D(2)");
  node(p, 198, 146, "E(1)", QColor(255, 0, 0));
  bar(p, 232, 86, 232, 146);
  node(p, 232, 146, "E(2)");
  p.setPen(Qt::black);
  for (int level = 0; level < 4; ++level)
    p.drawText(QRect(318, 56 + level * 30, 22, 12), Qt::AlignVCenter, QString("L%1").arg(level));
}

// width and height are those of one cell, not of the whole grid.
void grid(QPainter& p, int left, int top, int cols, int rows, int width, int height) {
  p.setPen(QColor(128, 128, 128));
  for (int r = 0; r <= rows; ++r)
    p.drawLine(left, top + r * height, left + cols * width, top + r * height);
  for (int c = 0; c <= cols; ++c)
    p.drawLine(left + c * width, top, left + c * width, top + rows * height);
}

void billGrid(QPainter& p) {
  grid(p, 156, 46, 3, 10, 58, 14);
  p.setPen(Qt::black);
  const char* heads[] = {"Item", "Quantity", "Total"};
  for (int c = 0; c < 3; ++c)
    p.drawText(QRect(156 + c * 58, 46, 58, 14), Qt::AlignCenter, heads[c]);
  p.drawText(QRect(156, 60, 58, 14), Qt::AlignCenter, "DESK");
  p.drawText(QRect(214, 60, 58, 14), Qt::AlignCenter, "1");
  p.drawText(QRect(272, 60, 58, 14), Qt::AlignCenter, "50");
}

void planGrid(QPainter& p) {
  // The fills come before the grid, which would otherwise lose its lines under them.
  p.fillRect(QRect(156, 46, 64, 140), kTeal);
  p.fillRect(QRect(220, 74, 118, 112), QColor(128, 255, 255));
  grid(p, 220, 46, 6, 10, 19, 14);
  p.setPen(Qt::white);
  p.drawText(QRect(158, 46, 62, 14), Qt::AlignVCenter, "Master Sched.");
  p.drawText(QRect(158, 74, 62, 14), Qt::AlignVCenter, "Table-1");
  p.setPen(QColor(255, 0, 0));
  // The last button leaves a grey brush set; without this the two red frames would be filled and
  // hide the cells. They enclose rows 0 to 1 and rows 3 to 8 of 14 pixels each.
  p.setBrush(Qt::NoBrush);
  p.drawRect(156, 46, 182, 28);
  p.drawRect(156, 88, 182, 84);
  p.setPen(Qt::black);
  for (int w = 1; w <= 6; ++w)
    p.drawText(QRect(220 + (w - 1) * 19, 46, 19, 14), Qt::AlignCenter, QString::number(w));
}

struct WorkPicture {
  const char* name;
  const char* caption;
  void (*content)(QPainter&);
  bool branchRow;
};

}  // namespace

// Needs a running QGuiApplication, since it draws text. A failed save is reported and counted, and
// the remaining pictures are still attempted.
int DrawWorkAreaPictures(const QDir& out) {
  const WorkPicture pictures[] = {
      {"DrawTree.bmp", "Tree Construction", buildingTree, true},
      {"tree.bmp", "Product Tree", levelTree, true},
      {"Bill.bmp", "Bill of Materials", billGrid, false},
      {"Mast_Shd.bmp", "Master Schedule & BOMPLANNER", planGrid, false},
  };
  int failures = 0;
  for (const WorkPicture& picture : pictures) {
    QImage image(346, 376, QImage::Format_RGB32);
    image.fill(kDesk);
    {
      QPainter p(&image);
      QFont font("Sans Serif");
      // A size in pixels keeps the text within the 12 pixel rows whatever the screen's resolution.
      font.setPixelSize(8);
      p.setFont(font);
      problemWindow(p);
      workArea(p, QString::fromLatin1(picture.caption), picture.branchRow);
      // Must follow workArea(), whose white window background would cover it. The inner block then
      // ends the painter before the image is saved.
      picture.content(p);
    }
    if (!image.save(out.filePath(QString::fromLatin1(picture.name)), "BMP")) {
      std::fprintf(stderr, "bompictures: cannot write %s\n", picture.name);
      ++failures;
    }
  }
  // The help page's bracket beside the three answer icons.
  QImage bracket(18, 128, QImage::Format_RGB32);
  bracket.fill(Qt::white);
  {
    QPainter p(&bracket);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    QPainterPath path;
    // The lower half mirrors the upper about y 64, where the tip points right: 52 pairs with 76
    // and 12 with 116, each summing to the height of 128.
    path.moveTo(2, 2);
    path.quadTo(9, 2, 9, 12);
    path.lineTo(9, 52);
    path.quadTo(9, 64, 16, 64);
    path.quadTo(9, 64, 9, 76);
    path.lineTo(9, 116);
    path.quadTo(9, 126, 2, 126);
    p.drawPath(path);
  }
  if (!bracket.save(out.filePath("bracket.bmp"), "BMP")) {
    std::fprintf(stderr, "bompictures: cannot write bracket.bmp\n");
    ++failures;
  }
  return failures;
}
