#include "platform/gui/layout_check.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/backdrop_edge.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/colour_window.h"
#include "platform/gui/disabled_look.h"
#include "platform/gui/fonts.h"
#include "platform/gui/tests/gui_test_support.h"
#include "platform/gui/window_title.h"

using namespace platform::gui;

namespace layout_check_test {

class LayoutCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setLayoutRecording(true);
    newWindow();
  }
  // A fresh test window (a case of a table starts from one).
  void newWindow() {
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("frmTest");
    window_->resize(400, 300);
  }
  void TearDown() override {
    window_.reset();
    setLayoutRecording(false);
  }
  template <class W>
  W* control(const char* name, const QRect& at) {
    auto* w = new W(window_.get());
    markWindow(w, WindowKind::Control);
    w->setProperty("marlowickControlName", QString::fromLatin1(name));
    w->setGeometry(at);
    return w;
  }
  // A drawing surface on the window, shown, with transparent type (texts
  // printed over one another stay).
  Canvas& printedOn(int width, int height) {
    auto* surface = new CanvasWidget(window_.get());
    surface->setGeometry(0, 0, width, height);
    surface->show();
    Canvas& canvas = surface->canvas();
    canvas.resize(width, height);
    canvas.setFontTransparent(true);
    return canvas;
  }
  // The findings of one kind, as "window: what" lines.
  std::vector<std::string> found(const std::string& kind) {
    window_->show();
    std::vector<std::string> out;
    for (const LayoutFinding& f : checkLayout().findings)
      if (f.kind == kind) out.push_back(f.window + ": " + f.what);
    return out;
  }
  std::unique_ptr<QWidget> window_;
};

// A control's text is measured with the control's own font: a label or a
// button that is too small for what it says is cut; one that fits is not.
TEST_F(LayoutCheckTest, TextsCutByTheirControls) {
  struct Case {
    const char* name;
    bool button;
    QRect at;
    int points;
    bool cut;
  };
  const Case cases[] = {
      {"Wide", false, QRect(0, 0, 380, 30), 10, false},
      {"Narrow", false, QRect(0, 40, 60, 30), 10, true},
      {"Short", false, QRect(0, 80, 380, 6), 10, true},
      {"BigFont", false, QRect(0, 120, 200, 30), 30, true},
      {"Button", true, QRect(0, 160, 60, 30), 10, true},
      {"ButtonWide", true, QRect(0, 200, 380, 30), 10, false},
  };
  for (const Case& c : cases) {
    QWidget* w = c.button ? static_cast<QWidget*>(control<QPushButton>(c.name, c.at))
                          : static_cast<QWidget*>(control<QLabel>(c.name, c.at));
    QFont font = w->font();
    font.setPointSize(c.points);
    w->setFont(font);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText("Please choose one of the following:");
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setText("Display &Solution");
  }
  const std::vector<std::string> cut = found("cut");
  for (const Case& c : cases) {
    bool seen = false;
    for (const std::string& line : cut)
      seen = seen || line.rfind(std::string("frmTest/") + c.name + ":", 0) == 0;
    EXPECT_EQ(seen, c.cut) << c.name;
  }
}

// Siblings over one another's text overlap; siblings that only touch, or a
// plain control over a blank part of another, do not.
TEST_F(LayoutCheckTest, SiblingsOverATextOverlap) {
  control<QLabel>("Title", QRect(10, 10, 200, 20))->setText("Project length");
  control<QLabel>("Value", QRect(100, 12, 100, 20))->setText("21 days");
  control<QLabel>("Below", QRect(10, 30, 200, 20))->setText("touches the title");
  control<QWidget>("Blank", QRect(10, 100, 300, 100));
  control<QWidget>("Over", QRect(200, 150, 50, 50));
  const std::vector<std::string> overlap = found("overlap");
  ASSERT_EQ(overlap.size(), 1u) << testing::PrintToString(overlap);
  EXPECT_NE(overlap[0].find("Title"), std::string::npos);
  EXPECT_NE(overlap[0].find("Value"), std::string::npos);
}

// A button wholly under a sibling button stacked above it shows nothing (a
// stand-in that only holds the focus): its text is not overlapped. The same
// button stacked above, only partly under, or under a sibling that does not
// paint its face, shows its text and overlaps.
TEST_F(LayoutCheckTest, AButtonHiddenUnderASibling) {
  struct Case {
    const char* name;
    QRect under, over;
    bool raiseUnder;   // the "under" button stacked above the other after all
    bool overIsLabel;  // a label with no background over it
    bool overlaps;
  };
  const Case cases[] = {
      {"Hidden", QRect(10, 10, 80, 30), QRect(10, 10, 80, 30), false, false, false},
      {"InsideLarger", QRect(10, 10, 80, 30), QRect(5, 5, 90, 40), false, false, false},
      {"Raised", QRect(10, 10, 80, 30), QRect(5, 5, 90, 40), true, false, true},
      {"Partly", QRect(10, 10, 80, 30), QRect(40, 10, 80, 30), false, false, true},
      {"UnderLabel", QRect(10, 10, 80, 30), QRect(10, 10, 80, 30), false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newWindow();
    auto* under = control<QPushButton>("dummy", c.under);
    under->setText("dummy");
    QWidget* over = nullptr;
    if (c.overIsLabel) {
      auto* l = control<QLabel>("Over", c.over);
      l->setText("Prior Step");
      over = l;
    } else {
      auto* b = control<QPushButton>("Over", c.over);
      b->setText("Prior Step");
      over = b;
    }
    if (c.raiseUnder) under->raise();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(!found("overlap").empty(), c.overlaps) << testing::PrintToString(found("overlap"));
  }
}

TEST_F(LayoutCheckTest, ChildrenOutsideTheirParent) {
  control<QLabel>("Inside", QRect(10, 10, 100, 20));
  control<QLabel>("Across", QRect(350, 10, 100, 20));
  control<QLabel>("Below", QRect(10, 290, 100, 20));
  const std::vector<std::string> outside = found("outside");
  ASSERT_EQ(outside.size(), 2u) << testing::PrintToString(outside);
  EXPECT_EQ(outside[0].rfind("frmTest/Across", 0), 0u);
  EXPECT_EQ(outside[1].rfind("frmTest/Below", 0), 0u);
}

// A window larger than the screen, or partly beyond its edge, whatever its
// size, is off the screen; so is an MDI child larger than its area. A window
// wholly on the screen, and an MDI child inside its area, are not.
TEST_F(LayoutCheckTest, WindowsOffTheScreen) {
  const QRect screen = window_->screen()->availableGeometry();
  struct Case {
    const char* name;
    QRect at;     // the window's frame, from the screen's top-left corner
    QSize child;  // an MDI child of that size at the area's corner, if any
    bool offscreen;
  };
  const Case cases[] = {
      {"on the screen", QRect(10, 10, 300, 200), {}, false},
      {"wider than the screen", QRect(0, 0, screen.width() + 100, 200), {}, true},
      {"small, beyond the right edge", QRect(screen.width() - 50, 10, 100, 100), {}, true},
      {"small, below the bottom", QRect(10, screen.height() - 20, 100, 100), {}, true},
      {"child inside its area", QRect(0, 0, 400, 300), QSize(200, 100), false},
      {"child wider than its area", QRect(0, 0, 400, 300), QSize(600, 100), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window_ = std::make_unique<QWidget>();
    window_->setObjectName("frmTest");
    window_->setGeometry(c.at.translated(screen.topLeft()));
    if (c.child.isValid()) {
      auto* area = new QMdiArea(window_.get());
      area->setGeometry(window_->rect());
      auto* form = new QWidget;
      form->setObjectName("frmWide");
      QMdiSubWindow* frame = area->addSubWindow(form);
      frame->setGeometry(QRect(QPoint(0, 0), c.child));
      frame->show();
    }
    const std::vector<std::string> off = found("offscreen");
    EXPECT_EQ(!off.empty(), c.offscreen) << testing::PrintToString(off);
  }
}

// A window shown as a child of its owner (the score board) stands inside its
// owner's frame, even as a window of its own: placed as if the owner stood at
// the screen's corner, it lands beside an owner centred on the screen. An
// owned window without the mark may stand anywhere.
TEST_F(LayoutCheckTest, AChildOfItsOwnerOutsideTheOwner) {
  const QRect screen = window_->screen()->availableGeometry();
  struct Case {
    const char* name;
    QRect at;  // the owned window's frame, from the screen's top-left corner
    bool marked;
    bool outside;
  };
  // The owner stands at (200, 100), 400 x 300.
  const Case cases[] = {
      {"inside its owner", QRect(250, 300, 200, 60), true, false},
      {"left of its owner, on the backdrop", QRect(10, 300, 200, 60), true, true},
      {"across its owner's foot", QRect(250, 380, 200, 60), true, true},
      {"an owned window of its own, left of it", QRect(10, 300, 200, 60), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newWindow();
    window_->setGeometry(QRect(200, 100, 400, 300).translated(screen.topLeft()));
    auto* board = new QWidget(window_.get(), Qt::Tool);
    board->setObjectName("frmstrike");
    board->setGeometry(c.at.translated(screen.topLeft()));
    markInsideOwner(board, c.marked);
    board->show();
    const std::vector<std::string> outside = found("outside");
    EXPECT_EQ(!outside.empty(), c.outside) << testing::PrintToString(outside);
    if (c.outside && !outside.empty()) {
      EXPECT_EQ(outside[0].rfind("frmTest/frmstrike: window", 0), 0u) << outside[0];
    }
  }
}

// Type a student must read is 9 pixels at 96 dpi or more: in a control, on
// a drawing surface, in a menu bar and the menus dropped from it.
TEST_F(LayoutCheckTest, TypeTooSmallToRead) {
  struct Case {
    const char* name;
    int pixels;
    bool small;
  };
  const Case cases[] = {
      {"Seven", 7, true}, {"Eight", 8, true}, {"Nine", 9, false}, {"Eleven", 11, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newWindow();
    QFont type = window_->font();
    type.setPixelSize(c.pixels);
    auto* label = control<QLabel>("Axis", QRect(10, 10, 200, 30));
    label->setText("1.43");
    label->setFont(type);
    auto* bar = new QMenuBar(window_.get());
    bar->setGeometry(0, 250, 400, 20);
    QMenu* menu = bar->addMenu("&Options");
    menu->addAction("&z - Table");
    menu->setFont(type);
    Canvas& canvas = printedOn(300, 200);
    canvas.setFont({"MS Sans Serif", c.pixels * 72.0 / 96.0});
    canvas.moveTo(10, 100);
    canvas.print("UCL = 12.5");
    const std::vector<std::string> small = found("small");
    const std::string all = testing::PrintToString(small);
    EXPECT_EQ(all.find("1.43") != std::string::npos, c.small) << all;
    EXPECT_EQ(all.find("z - Table") != std::string::npos, c.small) << all;
    EXPECT_EQ(all.find("UCL = 12.5") != std::string::npos, c.small) << all;
    EXPECT_EQ(all.find("Options"), std::string::npos) << "the bar's own type is the window's";
  }
}

// An edit field in a symbol face shows what the face holds: a sign typed as
// the face's byte is drawn as the sign; a letter the face does not hold (the
// byte shown through the common code page) is not what the program reads back.
TEST_F(LayoutCheckTest, AnEditFieldShowsWhatItHolds) {
  struct Case {
    const char* text;
    const char* face;
    bool differs;
  };
  const Case cases[] = {
      {"12 + 3 \u2264 5", "Symbol", false},
      {"12 + 3 \u00c1 5", "Symbol", true},
      {"x1 + x2 \u00c1 5", "MS Sans Serif", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + c.text);
    newWindow();
    auto* edit = control<QLineEdit>("Entry", QRect(10, 10, 300, 24));
    noteFace(edit, c.face);
    edit->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(!found("glyphs").empty(), c.differs) << testing::PrintToString(found("glyphs"));
  }
}

// A window that shows a vertical scroll bar of its own scrolls what it holds
// up and down: a control below its bottom is scrolled into view, not outside;
// the scroll bar does not excuse a control that runs past the right edge.
TEST_F(LayoutCheckTest, ControlsOfAScrollingWindow) {
  auto* bar = new QScrollBar(Qt::Vertical, window_.get());
  bar->setGeometry(380, 0, 20, 300);
  control<QLabel>("Lower", QRect(10, 250, 100, 80));
  control<QLabel>("Right", QRect(350, 10, 100, 20));
  std::vector<std::string> outside = found("outside");
  ASSERT_EQ(outside.size(), 1u) << testing::PrintToString(outside);
  EXPECT_EQ(outside[0].rfind("frmTest/Right", 0), 0u);
  bar->hide();
  outside = found("outside");
  ASSERT_EQ(outside.size(), 2u) << testing::PrintToString(outside);
  EXPECT_EQ(outside[0].rfind("frmTest/Lower", 0), 0u);
}

// Texts printed on one surface over each other overlap; a text printed
// again at its place, or printed over a box that erased the one before,
// does not; a text that runs past the surface's edge is cut.
TEST_F(LayoutCheckTest, DrawnTextsOnASurface) {
  auto* surface = new CanvasWidget(window_.get());
  surface->setGeometry(0, 0, 300, 200);
  Canvas& canvas = surface->canvas();
  canvas.resize(300, 200);
  canvas.moveTo(10, 10);
  canvas.print("c-bar = 4.2");
  canvas.moveTo(10, 10);
  canvas.print("c-bar = 4.2");  // the same again: one text
  canvas.moveTo(40, 12);
  canvas.print("z = 1.96");  // over the first
  canvas.moveTo(10, 100);
  canvas.print("old value");
  canvas.filledBox(0, 95, 299, 130, Qt::white);
  canvas.moveTo(10, 100);
  canvas.print("new value");  // over a cleared place
  canvas.moveTo(270, 160);
  canvas.print("cut at the edge");
  const std::vector<std::string> overlap = found("overlap");
  ASSERT_EQ(overlap.size(), 1u) << testing::PrintToString(overlap);
  EXPECT_NE(overlap[0].find("c-bar = 4.2"), std::string::npos);
  EXPECT_NE(overlap[0].find("z = 1.96"), std::string::npos);
  const std::vector<std::string> cut = found("cut");
  ASSERT_EQ(cut.size(), 1u) << testing::PrintToString(cut);
  EXPECT_NE(cut[0].find("cut at the edge"), std::string::npos);
  canvas.cls();
  EXPECT_TRUE(found("overlap").empty());
}

// Texts are measured by their ink, what a student sees of them, not by the
// line box they are printed in: a comma printed raised in a larger type, the
// blanks that end a piece under the next piece, or two labels whose boxes
// meet by a few pixels stand apart; letters over letters still overlap.
TEST_F(LayoutCheckTest, DrawnTextsAreMeasuredByTheirInk) {
  struct Piece {
    const char* text;
    double points;
    int x;  // 0: right behind the piece before
    int y;  // the top of its line box
  };
  struct Case {
    const char* name;
    Piece first, second;
    bool overlap;
  };
  // 9.75 points is 13 pixels: a line of that type is 15 pixels high.
  const Case cases[] = {
      {"raised comma over the next line",
       {"box labeled", 9.75, 10, 40},
       {"and click on a blue component from the list", 9.75, 10, 55},
       false},
      {"trailing blanks under the next piece",
       {"Note:  ", 9.75, 10, 40},
       {"To ", 9.75, -3, 40},
       false},
      {"labels whose boxes meet", {"20", 9.75, 100, 40}, {">", 9.75, 102, 28}, false},
      {"letters over letters", {"c-bar = 4.2", 9.75, 10, 40}, {"z = 1.96", 9.75, 30, 42}, true},
  };
  Canvas& canvas = printedOn(400, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.cls();
    canvas.setFont({"MS Sans Serif", c.first.points});
    canvas.moveTo(c.first.x, c.first.y);
    canvas.print(c.first.text, false);
    const double after = canvas.currentX();
    if (std::string(c.name).rfind("raised comma", 0) == 0) {
      // The comma in twice the type, its baseline on the line's.
      canvas.setFontSize(19.5);
      const double ascent = QFontMetrics(canvas.qfont()).ascent();
      canvas.moveTo(after,
                    c.first.y + QFontMetrics(makeFont({"MS Sans Serif", 9.75})).ascent() - ascent);
      canvas.print(",", false);
      canvas.setFontSize(9.75);
    }
    canvas.setFontSize(c.second.points);
    canvas.moveTo(c.second.x < 0 ? after + c.second.x : c.second.x, c.second.y);
    canvas.print(c.second.text, false);
    const std::vector<std::string> overlap = found("overlap");
    EXPECT_EQ(!overlap.empty(), c.overlap) << testing::PrintToString(overlap);
  }
}

// A raised comma in a larger type does overlap a text printed where it stands.
TEST_F(LayoutCheckTest, ARaisedCommaOverAText) {
  Canvas& canvas = printedOn(400, 300);
  canvas.setFont({"MS Sans Serif", 19.5});
  canvas.moveTo(50, 20);
  canvas.print(",", false);
  const int baseline = 20 + QFontMetrics(canvas.qfont()).ascent();
  canvas.setFontSize(9.75);
  canvas.moveTo(30, baseline - QFontMetrics(canvas.qfont()).ascent());
  canvas.print("under the comma", false);  // on the comma's baseline
  EXPECT_EQ(found("overlap").size(), 1u);
}

// A sign set just under a line stands apart from a word above it that has
// no descender, and over one whose descender reaches down to it.
TEST_F(LayoutCheckTest, ASignUnderALineIsMeasuredByTheWordAboveIt) {
  Canvas& canvas = printedOn(400, 300);
  canvas.setFont({"MS Sans Serif", 19.5});
  const QFontMetrics fm(canvas.qfont());
  canvas.moveTo(10, 40);
  canvas.print("an activity with an 80% learning curve", false);
  // The caret's ink begins on the baseline, right under the letters.
  canvas.setFontSize(9.75);
  const QFontMetrics small(canvas.qfont());
  const int top = 40 + fm.ascent() - small.ascent() - small.tightBoundingRect("^").top();
  struct Case {
    const char* under;  // the part of the line left of the caret
    bool overlap;
  };
  for (const Case& c : {Case{"an activity wi", false}, Case{"an activit", true}}) {
    SCOPED_TRACE(c.under);
    canvas.moveTo(10 + fm.horizontalAdvance(QString::fromLatin1(c.under)), top);
    canvas.print("^", false);
    EXPECT_EQ(found("overlap").size(), c.overlap ? 1u : 0u)
        << testing::PrintToString(found("overlap"));
    canvas.filledBox(0, top + 1, 399, 299, Qt::white);  // the caret goes again
  }
}

// A window repainted or scrolled takes its records along: a copy of a part
// of the surface carries the texts inside it to their new place; a paint of
// the whole window drops what was drawn beyond its edges; a paint of a part
// keeps the texts outside it.
TEST_F(LayoutCheckTest, RecordsFollowScrollsAndRepaints) {
  Canvas& canvas = printedOn(300, 200);
  canvas.moveTo(10, 120);
  canvas.print("favorable market");
  // Scrolled up by 100 pixels: the text now stands at 20.
  canvas.copyWithin(QRect(0, 0, 300, 100), QRect(0, 100, 300, 100));
  canvas.filledBox(0, 100, 299, 199, Qt::white);
  canvas.moveTo(10, 120);
  canvas.print("[.52]");  // where the text was: nothing under it now
  EXPECT_TRUE(found("overlap").empty()) << testing::PrintToString(found("overlap"));
  canvas.moveTo(14, 20);
  canvas.print("[.48]");  // where it went
  EXPECT_EQ(found("overlap").size(), 1u);

  // Drawn past the bottom edge, then the whole window painted over.
  canvas.moveTo(10, 194);
  canvas.print("unfavorable market");
  ASSERT_FALSE(found("cut").empty());
  canvas.filledBox(0, 60, 299, 150, Qt::white);
  EXPECT_FALSE(found("cut").empty()) << "a paint of another part keeps it";
  EXPECT_FALSE(found("overlap").empty());
  canvas.filledBox(0, 0, 299, 199, Qt::white);
  EXPECT_TRUE(found("cut").empty());
  EXPECT_TRUE(found("overlap").empty());
}

// Lines and pictures are recorded as texts are: a line across a text's
// letters, or a picture over part of a text drawn before it, overlaps it; a
// line beside a text, a picture the text is printed on, or a mark erased by a
// paint does not. A picture that runs out of its window is reported.
TEST_F(LayoutCheckTest, DrawingsOverTexts) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    const char* kind;  // the finding, or nullptr for none
  };
  const QImage picture = [] {
    QImage i(60, 30, QImage::Format_RGB32);
    i.fill(Qt::green);
    return i;
  }();
  auto branch = [](Canvas& c) {
    c.moveTo(20, 40);
    c.print("Build large plant");
  };
  const Case cases[] = {
      {"a check mark over a name",
       [&](Canvas& c) {
         branch(c);
         c.line(30, 38, 40, 60);
       },
       "overlap"},
      {"a line rising across a name",
       [&](Canvas& c) {
         branch(c);
         c.line(40, 60, 80, 40);
       },
       "overlap"},
      {"a rising line painted over in part",
       [&](Canvas& c) {
         c.line(40, 60, 80, 40);
         c.filledBox(30, 30, 100, 70, Qt::white);
         branch(c);
       },
       nullptr},
      {"a line under a name",
       [&](Canvas& c) {
         branch(c);
         c.line(20, 70, 200, 70);
       },
       nullptr},
      {"a curve through a line",
       [&](Canvas& c) {
         branch(c);
         c.circle(60, 47, 30);
       },
       "overlap"},
      {"a picture over part of a name",
       [&](Canvas& c) {
         branch(c);
         c.drawImage(50, 30, picture);
       },
       "overlap"},
      {"a name on a picture",
       [&](Canvas& c) {
         c.drawImage(10, 30, picture);
         branch(c);
       },
       nullptr},
      {"a mark painted over",
       [&](Canvas& c) {
         branch(c);
         c.line(30, 38, 40, 60);
         c.filledBox(0, 0, 299, 199, Qt::white);
         branch(c);
       },
       nullptr},
      {"a mark taken along by a scroll",
       [&](Canvas& c) {
         c.line(30, 38, 40, 60);
         // Scrolled down by 100 pixels; the place it left painted again.
         c.copyWithin(QRect(0, 100, 300, 100), QRect(0, 0, 300, 100));
         c.filledBox(0, 0, 299, 99, Qt::white);
         c.moveTo(20, 140);
         c.print("Build large plant");  // where the mark went
       },
       "overlap"},
      {"a mark left behind by a scroll",
       [&](Canvas& c) {
         c.line(30, 38, 40, 60);
         c.copyWithin(QRect(0, 100, 300, 100), QRect(0, 0, 300, 100));
         branch(c);  // the old place not painted again
       },
       "overlap"},
      {"a picture below the window", [&](Canvas& c) { c.drawImage(10, 180, picture); }, "picture"},
      // A tree's chance node: its branch drawn from the centre, the filled
      // circle over the branch's start and the letter on the circle. What
      // the circle hides of the branch crosses nothing, to the last pixel.
      {"a branch from under a node's letter",
       [&](Canvas& c) {
         c.line(100, 114, 133, 72);
         c.setFillStyle(FillStyle::Solid);
         c.circle(100.5, 114, 15.5, std::nullopt, 22.0 / 31.0);
         c.moveTo(101, 103);
         c.print("C");
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newWindow();
    Canvas& canvas = printedOn(300, 200);
    c.draw(canvas);
    for (const char* kind : {"overlap", "picture"}) {
      const std::vector<std::string> lines = found(kind);
      EXPECT_EQ(!lines.empty(), c.kind != nullptr && std::string(kind) == c.kind)
          << kind << " " << testing::PrintToString(lines);
    }
  }
}

// A window whose face is a picture (a picture button, a box's picture area)
// leaves none of it bare: a picture of the design size in a window grown with
// its type is a finding, as is a face with no picture; pictures that together
// fill it, or a picture in a window not meant to be filled by one, are not.
TEST_F(LayoutCheckTest, APictureMeantToFillItsWindow) {
  auto sized = [](int w, int h) {
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::blue);
    return i;
  };
  struct Case {
    const char* name;
    bool face;
    std::function<void(Canvas&)> draw;
    bool bare;
  };
  const Case cases[] = {
      {"the picture fills its window", true, [&](Canvas& c) { c.drawImage(0, 0, sized(300, 200)); },
       false},
      {"two pictures fill it together", true,
       [&](Canvas& c) {
         c.drawImage(0, 0, sized(300, 120));
         c.drawImage(0, 120, sized(300, 80));
       },
       false},
      {"the picture of the design size in a window grown with its type", true,
       [&](Canvas& c) { c.drawImage(0, 0, sized(258, 172)); }, true},
      {"a strip along the foot", true, [&](Canvas& c) { c.drawImage(0, 0, sized(300, 190)); },
       true},
      {"no picture", true, [](Canvas&) {}, true},
      {"a picture in a window not filled by one", false,
       [&](Canvas& c) { c.drawImage(0, 0, sized(258, 172)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newWindow();
    Canvas& canvas = printedOn(300, 200);
    auto* shown = window_->findChild<CanvasWidget*>();
    ASSERT_NE(shown, nullptr);
    markPictureFace(shown, c.face);
    c.draw(canvas);
    const std::vector<std::string> lines = found("picture");
    EXPECT_EQ(!lines.empty(), c.bare) << testing::PrintToString(lines);
  }
}

// A control standing on the surface its form prints on hides the texts under it.
TEST_F(LayoutCheckTest, ControlsOverTheirFormsDrawing) {
  auto* surface = new CanvasWidget(window_.get());
  surface->setGeometry(0, 0, 400, 300);
  Canvas& canvas = surface->canvas();
  canvas.resize(400, 300);
  canvas.moveTo(10, 200);
  canvas.print("Note:  To select a button, use the mouse, then press Enter.");
  canvas.moveTo(10, 20);
  canvas.print("Welcome");
  auto* button = new QPushButton("Next Step", surface);
  markWindow(button, WindowKind::Control);
  button->setGeometry(100, 195, 100, 30);
  const std::vector<std::string> overlap = found("overlap");
  ASSERT_EQ(overlap.size(), 1u) << testing::PrintToString(overlap);
  EXPECT_NE(overlap[0].find("Note:"), std::string::npos);
}

// A box that must not cover the student's data is reported over another
// window's text, and not when it stands beside it.
TEST_F(LayoutCheckTest, ABoxOverTheData) {
  window_->move(0, 0);
  control<QLabel>("Table", QRect(10, 10, 200, 20))->setText("Activity  Precedes  Time");
  QWidget box;
  box.setObjectName("wrongbox");
  box.setGeometry(50, 5, 100, 60);
  markMustNotCover(&box);
  box.show();
  std::vector<std::string> covers = found("covers");
  const QPoint table = window_->mapToGlobal(QPoint(10, 10));
  box.move(table + QPoint(40, 0));
  covers = found("covers");
  ASSERT_EQ(covers.size(), 1u) << testing::PrintToString(covers);
  EXPECT_NE(covers[0].find("Activity"), std::string::npos);
  box.move(table + QPoint(0, 100));
  EXPECT_TRUE(found("covers").empty());
}

// Any window over what the state asks the student to read covers it: a
// dialog owned by the problem's window over the problem text, while the walk
// says the state reads it; not beside it, nor once the state reads nothing.
TEST_F(LayoutCheckTest, AWindowOverWhatTheStateReads) {
  window_->move(0, 0);
  control<QLabel>("Problem", QRect(10, 10, 300, 40))->setText("Demand is 1200 units a year.");
  window_->show();
  struct Case {
    const char* name;
    const char* reads;
    QPoint at;  // the dialog's place, from the problem's corner
    bool covers;
  };
  const Case cases[] = {
      {"over the problem", "frmTest/Problem", QPoint(0, 0), true},
      {"over the window read whole", "frmTest", QPoint(0, 0), true},
      {"beside the problem", "frmTest/Problem", QPoint(0, 200), false},
      {"nothing read", "", QPoint(0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget dialog(window_.get(), Qt::Dialog);
    dialog.setObjectName("dlgOrder");
    dialog.resize(150, 80);
    dialog.move(window_->mapToGlobal(QPoint(10, 10)) + c.at);
    dialog.show();
    setLayoutReads(c.reads);
    const std::vector<std::string> covers = found("covers");
    EXPECT_EQ(!covers.empty(), c.covers) << testing::PrintToString(covers);
    if (c.covers && !covers.empty()) {
      EXPECT_NE(covers[0].find("dlgOrder: lies over"), std::string::npos) << covers[0];
    }
  }
  setLayoutReads("");
}

// A grid whose rows the state asks to be found by a key column: the column
// scrolled out of view is reported, in view it is not.
TEST_F(LayoutCheckTest, AGridsKeyColumnOutOfView) {
  QStandardItemModel model(8, 12);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) model.setItem(r, c, new QStandardItem(QString::number(r + c)));
  auto* grid = control<QTableView>("Factors", QRect(10, 10, 200, 150));
  grid->setModel(&model);
  for (int c = 0; c < 12; ++c) grid->setColumnWidth(c, 60);
  window_->show();
  struct Case {
    const char* name;
    int scrolledTo;  // the column scrolled into view
    bool key;
  };
  for (const Case& c : {Case{"at its start", 0, false}, Case{"scrolled to the right", 11, true}}) {
    SCOPED_TRACE(c.name);
    grid->scrollTo(model.index(0, c.scrolledTo));
    setLayoutReads("frmTest/Factors key 0");
    EXPECT_EQ(!found("key").empty(), c.key) << testing::PrintToString(found("key"));
    markMustRead(grid, true, 0);
    setLayoutReads("");
    EXPECT_EQ(!found("key").empty(), c.key) << "marked by the program";
    markMustRead(grid, false);
    EXPECT_TRUE(found("key").empty());
  }
}

// A backdrop covers the whole screen: one that leaves a strip bare is found,
// and so is one shown in its colour only (the program's backdrop by its
// mark) that never got the screen's size, whatever window shows through it.
TEST_F(LayoutCheckTest, ABackdropThatLeavesPartOfTheScreenBare) {
  const QRect screen = window_->screen()->geometry();
  struct Case {
    const char* name;
    QRect at;
    bool colourOnly;
    bool found;
  };
  const Case cases[] = {
      {"the whole screen", screen, false, false},
      {"a strip left bare", screen.adjusted(0, 0, -12, 0), false, true},
      {"the whole screen, in its colour only", screen, true, false},
      {"left at 1 x 1, in its colour only", QRect(screen.topLeft(), QSize(1, 1)), true, true},
      {"a small frameless window", QRect(screen.topLeft(), QSize(40, 40)), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget backdrop(nullptr, Qt::FramelessWindowHint);
    backdrop.setObjectName("frmblack");
    if (c.colourOnly) showColourOnly(&backdrop, Qt::black);
    backdrop.setGeometry(c.at);
    backdrop.show();
    EXPECT_EQ(found("backdrop").size(), c.found ? 1u : 0u)
        << testing::PrintToString(found("backdrop"));
  }
}

// On a real display the screen's edge shows the backdrop's colour wherever
// no window stacked above the backdrop stands: another program's window
// over it (the help viewer the program opened) is no bare strip, while a
// frame below the backdrop showing through, or a strip left bare, is.
TEST(BackdropEdgeTest, AWindowStackedAboveTheBackdropIsNoBareStrip) {
  const QColor ground = Qt::black;
  const QRect viewer(140, 0, 60, 40);  // its frame at the top right
  const QRect peeking(0, 0, 30, 6);    // a frame at the top left
  constexpr std::uint32_t backdrop = 7, viewerId = 9, indexId = 3;
  struct Case {
    const char* name;
    std::vector<QRect> painted;  // what the shot shows, other than the backdrop
    std::vector<StackedWindow> stacking;
    bool found;
  };
  const Case cases[] = {
      {"the whole edge in the backdrop's colour",
       {},
       {{backdrop, QRect(0, 0, 200, 100), true}},
       false},
      {"another program's window above the backdrop",
       {viewer},
       {{backdrop, QRect(0, 0, 200, 100), true}, {viewerId, viewer, true}},
       false},
      {"a frame below the backdrop showing through",
       {peeking},
       {{indexId, peeking, true}, {backdrop, QRect(0, 0, 200, 100), true}},
       true},
      {"a window above it, but minimized",
       {viewer},
       {{backdrop, QRect(0, 0, 200, 100), true}, {viewerId, viewer, false}},
       true},
      {"a strip left bare",
       {QRect(0, 96, 200, 4)},
       {{backdrop, QRect(0, 0, 200, 96), true}, {viewerId, viewer, true}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage shot(200, 100, QImage::Format_RGB32);
    shot.fill(ground);
    for (const QRect& r : c.painted)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) shot.setPixelColor(x, y, Qt::white);
    const BareEdge bare = bareEdge(shot, ground, framesAbove(c.stacking, backdrop));
    EXPECT_EQ(bare.points > 0, c.found)
        << bare.points << " points, the first at " << bare.first.x() << "," << bare.first.y();
  }
}

// The edge is looked at only once the manager has taken down the frames of
// the windows the program withdrew; a minimized window with its frame gone,
// or a shown one, leaves nothing to wait for.
TEST(BackdropEdgeTest, AClosedBoxWhoseFrameStillStandsIsWaitedFor) {
  struct Case {
    const char* name;
    std::vector<StackedWindow> stacking;
    bool caughtUp;
  };
  const Case cases[] = {
      {"every window shown", {{1, QRect(), true, true}, {2, QRect(), true, true}}, true},
      {"a box withdrawn, its frame still up",
       {{1, QRect(), true, true}, {2, QRect(), false, true}},
       false},
      {"a window minimized, its frame down",
       {{1, QRect(), true, true}, {2, QRect(), false, false}},
       true},
      {"no manager", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(managerCaughtUp(c.stacking), c.caughtUp);
  }
}

// A framed window narrower than its title bar needs has its title cut (the
// manager shortens it); a window without a frame or a title has none to cut.
TEST_F(LayoutCheckTest, ATitleWiderThanItsWindow) {
  window_->show();
  struct Case {
    const char* name;
    Qt::WindowFlags flags;
    const char* title;
    int slack;  // the window's width less what its title bar needs
    bool found;
  };
  const Qt::WindowFlags dialog = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  const Case cases[] = {
      {"a box narrower than its title", dialog, "Linear Programming II", -30, true},
      {"a box just wide enough", dialog, "Linear Programming II", 0, false},
      {"a minimize button takes room too", dialog | Qt::WindowMinimizeButtonHint,
       "Linear Programming II", -10, true},
      {"a box without a frame", Qt::Dialog | Qt::FramelessWindowHint, "Linear Programming II", -60,
       false},
      {"a box without a title", dialog, "", -60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget box(window_.get(), c.flags);
    box.setObjectName("msgbox");
    box.setWindowTitle(QString::fromLatin1(c.title));
    const int need = titleBarWidth(&box, box.windowTitle());
    box.resize(std::max(need, 120) + c.slack, 100);
    box.show();
    const std::vector<std::string> cut = found("cut");
    EXPECT_EQ(!cut.empty(), c.found) << testing::PrintToString(cut);
  }
}

// A box that holds the input offers no minimize button, and a box minimized
// all the same does not stay so while its owner is shown.
TEST_F(LayoutCheckTest, ABoxThatHoldsTheInputAndMinimizes) {
  window_->show();
  struct Case {
    const char* name;
    bool modal, mustNotCover, minimizeButton, minimized;
    bool found;
  };
  const Case cases[] = {
      {"a modal box without the button", true, false, false, false, false},
      {"a modal box with the button", true, false, true, false, true},
      {"a kept-up box with the button", false, true, true, false, true},
      {"a window of its own with the button", false, false, true, false, false},
      {"a kept-up box minimized", false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (c.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    QWidget box(window_.get(), flags);
    box.setObjectName("wrongbox");
    box.resize(200, 100);
    if (c.modal) box.setWindowModality(Qt::ApplicationModal);
    markMustNotCover(&box, c.mustNotCover);
    if (c.minimized)
      box.showMinimized();
    else
      box.show();
    EXPECT_EQ(!found("minimize").empty(), c.found) << testing::PrintToString(found("minimize"));
  }
}

// Of two windows of one MDI area, the box covers the other's text only while
// it stands over it: the other brought forward hides the box instead.
TEST_F(LayoutCheckTest, ABoxUnderAWindowBroughtForward) {
  auto* area = new QMdiArea(window_.get());
  area->setGeometry(0, 0, 400, 300);
  auto* answer = new QWidget;
  answer->setObjectName("frmAns");
  auto* label = new QLabel("Click on Next Step button to continue ...", answer);
  markWindow(label, WindowKind::Control);
  label->setGeometry(10, 150, 250, 20);
  QMdiSubWindow* answerFrame = area->addSubWindow(answer);
  answerFrame->setGeometry(0, 0, 300, 200);
  auto* board = new QWidget;
  board->setObjectName("frmstrike");
  QMdiSubWindow* boardFrame = area->addSubWindow(board);
  boardFrame->setGeometry(0, 160, 200, 60);
  markMustNotCover(boardFrame);
  answerFrame->show();
  boardFrame->show();
  boardFrame->raise();
  ASSERT_EQ(found("covers").size(), 1u);
  answerFrame->raise();
  EXPECT_TRUE(found("covers").empty()) << testing::PrintToString(found("covers"));
}

}  // namespace layout_check_test
