// Controls: arrays, labels, buttons, option and check buttons, lists, text
// boxes, menus, popup menus, timers and key handling.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/tests/screen_at.h"
#include "platform/gui/fonts.h"
#include "platform/gui/screen.h"

namespace controls_test {

using namespace forms;
namespace gui = platform::gui;

// Sends the press and the release straight to the widget, so no real pointer or window system
// takes part and both are handled before this returns. The point is in the widget's own pixels.
void clickAt(QWidget* w, QPoint p = QPoint(2, 2), Qt::MouseButton b = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  // On release the held-buttons argument is NoButton, because Qt reports the state after the event
  // and the button that caused it is already up.
  QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), b, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// The character comes from text and not from key, so a caller has to pass both. sendEvent reaches
// w whether or not it has the focus.
void typeKey(QWidget* w, Qt::Key key, const QString& text,
             Qt::KeyboardModifiers m = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, m, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, m, text);
  QApplication::sendEvent(w, &release);
}

class ScoreBoard : public Form {
 public:
  ScoreBoard() : Form("frmstrike") {
    Line1.onClick = [](int) {};
    // Handlers belong to the array and get the element's index, so elements loaded later are
    // served by the same one.
    Command1.onClick = [this](int i) { clicked.push_back(i); };
  }
  ControlArray<Label> Label1{*this, "Label1"};
  ControlArray<forms::Line> Line1{*this, "Line1"};
  ControlArray<CommandButton> Command1{*this, "Command1"};
  std::vector<int> clicked;

 protected:
  // Runs again when the form is loaded after an Unload, so the elements added here come back while
  // those made with Load at run time do not.
  void design() override {
    Move(0, 0, 4350, 1095);
    Label1.add(0).Caption("out of 5");
    Label1.add(1).Caption("out of 6");
    // Each row is the X1 and X2 of one line; all lines lie at the same height.
    static const int xs[6][2] = {{1000, 1260}, {3420, 3690}, {1890, 2115},
                                 {1755, 2070}, {2880, 3150}, {3825, 4050}};
    for (int i = 0; i < 6; ++i) {
      forms::Line& l = Line1.add(i);
      l.X1(xs[i][0]);
      l.X2(xs[i][1]);
      l.Y1(600);
      l.Y2(600);
    }
    Command1.add(0).Caption("&Quit");
    Command1[0].Move(100, 100, 1200, 495);
  }
};

TEST(ControlArrays, DesignElementsInOrderWithTheirIndex) {
  ScoreBoard f;
  // Nothing has called Load or Show, so asking for the count is what loads the form and runs
  // design(): 2 labels, 6 lines and 1 button make 9.
  ASSERT_EQ(f.ControlCount(), 9);
  // Controls() follows the order of the add calls, so places 0 and 1 are the labels and place 2 is
  // the first line.
  EXPECT_EQ(f.Controls()[1]->Index(), 1);
  EXPECT_EQ(f.Controls()[2]->kind(), ControlKind::Line);
  EXPECT_EQ(f.Label1[1].Caption(), "out of 6");
  EXPECT_EQ(f.Line1.Count(), 6);
  EXPECT_EQ(f.Line1.UBound(), 5);
  EXPECT_DOUBLE_EQ(f.Line1[3].X2(), 2070);
  // Compares addresses: the lookup by name and index must give the array's own element and not an
  // equal copy.
  EXPECT_EQ(f.control("Line1", 4), &f.Line1[4]);
  f.Unload();
}

TEST(ControlArrays, LoadCopiesTheFirstElementHiddenAndSharesHandlers) {
  ScoreBoard f;
  f.Show();
  // The new index need not follow the last one: only element 0 exists and 3 is loaded. Caption and
  // width come from element 0, but the new element starts hidden even though its model is shown.
  CommandButton& b = f.Command1.Load(3);
  EXPECT_EQ(b.Caption(), "&Quit");
  EXPECT_FALSE(b.Visible());
  EXPECT_DOUBLE_EQ(b.Width(), 1200);
  ASSERT_NE(b.widget(), nullptr);
  EXPECT_FALSE(b.widget()->isVisible());
  b.Visible(true);
  b.Caption("&Three");
  static_cast<QPushButton*>(b.widget())->click();
  static_cast<QPushButton*>(f.Command1[0].widget())->click();
  // The new button was clicked first, so its index 3 stands before 0. Both came through the one
  // handler set in the constructor.
  EXPECT_EQ(f.clicked, (std::vector<int>{3, 0}));
  EXPECT_EQ(f.ControlCount(), 10);
  // The reference b names this element, so it must not be used after this call.
  f.Command1.Unload(3);
  EXPECT_FALSE(f.Command1.exists(3));
  EXPECT_EQ(f.ControlCount(), 9);
  f.Unload();
  DoEvents();
}

TEST(ControlArrays, MistakesRaiseTheirErrorNumbers) {
  ScoreBoard f;
  // Gives the error number an action raises, or 0 when it raises none, so a mistake that passes
  // silently fails the comparison.
  auto number = [](auto&& action) {
    try {
      action();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  };
  // 340 is for an element that does not exist, 360 for loading an index already in use, 362 for
  // unloading an element that design() made.
  EXPECT_EQ(number([&] { f.Label1[7].Caption(); }), 340);
  EXPECT_EQ(number([&] { f.Label1.Load(1); }), 360);
  EXPECT_EQ(number([&] { f.Label1.Unload(0); }), 362);
  f.Unload();
}

TEST(ControlArrays, RuntimeElementsAreGoneAfterReload) {
  ScoreBoard f;
  f.Label1.Load(5);
  EXPECT_TRUE(f.Label1.exists(5));
  f.Unload();
  // Fails only if the element is still there and the form also counts as loaded. The strict check
  // comes below, once Count() has brought the form back.
  EXPECT_FALSE(f.Label1.exists(5) && f.IsLoaded());
  EXPECT_EQ(f.Label1.Count(), 2);  // reading it loads the form again
  EXPECT_FALSE(f.Label1.exists(5));
  f.Unload();
  DoEvents();
}

// Three ways to size a label: Mod_Name wraps and grows, Single grows on one line, and Literal
// keeps the size it is given.
class LabelForm : public Form {
 public:
  LabelForm() : Form("frmLabels") {}
  Label Mod_Name{*this, "Mod_Name"};
  Label Single{*this, "Single"};
  Label Literal{*this, "Literal"};

 protected:
  void design() override {
    Mod_Name.Move(100, 100, 3000, 300);
    Mod_Name.WordWrap(true);
    Mod_Name.AutoSize(true);
    Single.AutoSize(true);
    Literal.Move(0, 2000, 3000, 300);
  }
};

TEST(Labels, AutoSizeWithWordWrapGrowsInHeightOnly) {
  // The last argument sets 15 twips to a pixel, which the line height worked out below relies on.
  forms::testing::ScreenAt screen(640, 480, 15);
  LabelForm f;
  // Read before a caption is set at run time, this is the height of one line, the measure for the
  // checks that follow.
  const double oneLine = f.Mod_Name.Height();
  f.Mod_Name.Caption("Mean Charts");
  EXPECT_DOUBLE_EQ(f.Mod_Name.Height(), oneLine);
  f.Mod_Name.Caption("Mean Charts:  Using the Standard Deviation of the Samples Taken Each Period");
  EXPECT_DOUBLE_EQ(f.Mod_Name.Width(), 3000);
  EXPECT_GE(f.Mod_Name.Height(), 2 * oneLine);
  // Line spacing is in pixels and Height in twips. The height must be a whole number of lines:
  // with a spacing of 13 pixels a line is 195 twips, and two lines must be 390, with no padding
  // added.
  const double lineTwips = QFontMetrics(gui::makeFont(f.Mod_Name.font())).lineSpacing() * 15.0;
  EXPECT_DOUBLE_EQ(std::fmod(f.Mod_Name.Height(), lineTwips), 0.0);
  f.Unload();
}

TEST(Labels, AutoSizeWithoutWordWrapFitsOneLine) {
  LabelForm f;
  f.Single.Caption("Short");
  const double shortWidth = f.Single.Width();
  f.Single.Caption("A much longer caption");
  EXPECT_GT(f.Single.Width(), shortWidth);
  // Mod_Name has been given no text in this test, so it is still one line high and serves as the
  // measure.
  EXPECT_DOUBLE_EQ(f.Single.Height(), f.Mod_Name.Height());
  f.Unload();
}

TEST(Labels, DoubledAmpersandShowsLiterally) {
  LabelForm f;
  f.Literal.Caption("Tom && Jerry");
  // The doubled ampersand is already reduced to one in the text handed to the QLabel.
  EXPECT_EQ(static_cast<QLabel*>(f.Literal.widget())->text(), "Tom & Jerry");
  f.Unload();
}

TEST(Labels, ClickOnReleaseInsideAndMouseDownInTwips) {
  forms::testing::ScreenAt screen(640, 480, 15);
  LabelForm f;
  f.Show();
  int clicks = 0;
  // Starts at a value the click cannot give, so a MouseDown that is not raised shows up as a
  // failure.
  float downX = -1;
  f.Literal.onClick = [&] { ++clicks; };
  int downButton = 0;
  f.Literal.onMouseDown = [&](int button, int, float x, float) {
    downButton = button;
    downX = x;
  };
  clickAt(f.Literal.widget(), QPoint(10, 5));
  EXPECT_EQ(clicks, 1);
  // The click at pixel 10 arrives as 10 * 15 = 150 twips.
  EXPECT_FLOAT_EQ(downX, 150);
  EXPECT_EQ(downButton, vbLeftButton);
  clickAt(f.Literal.widget(), QPoint(10, 5), Qt::RightButton);
  EXPECT_EQ(downButton, vbRightButton);
  // The right button raises MouseDown but no Click, so the count stays at 1.
  EXPECT_EQ(clicks, 1);
  f.Unload();
}

// Handlers write to one log, so the tests can check both which events were raised and in what
// order. Option3 and Combo1 have no handler and leave no entries.
class ChoiceForm : public Form {
 public:
  ChoiceForm() : Form("frmChoice") {
    Option1.onClick = [this] { log.push_back("Option1"); };
    Option2.onClick = [this] { log.push_back("Option2"); };
    Check1.onClick = [this] { log.push_back("Check1"); };
    List1.onClick = [this] { log.push_back("List1 " + std::to_string(List1.ListIndex())); };
    Text1.onChange = [this] { log.push_back("Change " + Text1.Text()); };
  }
  OptionButton Option1{*this, "Option1"};
  OptionButton Option2{*this, "Option2"};
  Frame Frame1{*this, "Frame1"};
  OptionButton Option3{*this, "Option3"};
  CheckBox Check1{*this, "Check1"};
  ListBox List1{*this, "List1"};
  ComboBox Combo1{*this, "Combo1"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> log;

 protected:
  void design() override {
    Option1.Value(true);
    // The container has to be set before the value. While Option3 still shared the form with
    // Option1, turning it on would turn Option1 off.
    Option3.setContainer(&Frame1);
    Option3.Value(true);
    List1.Sorted(true);
    Combo1.Style(2);
  }
};

TEST(Choices, OneOptionButtonOnPerContainer) {
  ChoiceForm f;
  EXPECT_TRUE(f.Option1.Value());
  EXPECT_TRUE(f.Option3.Value());
  // Setting the value from code raises Click just as the user's click further down does. Option1,
  // which is turned off by it, raises none.
  f.Option2.Value(true);
  EXPECT_FALSE(f.Option1.Value());
  EXPECT_TRUE(f.Option3.Value());
  static_cast<QAbstractButton*>(f.Option1.widget())->click();
  EXPECT_TRUE(f.Option1.Value());
  EXPECT_FALSE(f.Option2.Value());
  // There is no entry for Option1 from design(), although it was turned on there with the handler
  // already in place.
  EXPECT_EQ(f.log, (std::vector<std::string>{"Option2", "Option1"}));
  f.Unload();
}

TEST(Choices, CheckBoxClicksBetweenOffAndOn) {
  ChoiceForm f;
  f.Load();
  auto* box = static_cast<QAbstractButton*>(f.Check1.widget());
  box->click();
  EXPECT_EQ(f.Check1.Value(), vbChecked);
  f.Check1.Value(vbGrayed);
  // A click on a greyed box leads to checked, not to unchecked; the click after that clears it.
  box->click();
  EXPECT_EQ(f.Check1.Value(), vbChecked);
  box->click();
  EXPECT_EQ(f.Check1.Value(), vbUnchecked);
  // Three clicks and the assignment of vbGrayed: setting the value from code raises Click as well.
  EXPECT_EQ(f.log.size(), 4u);
  f.Unload();
}

TEST(Choices, SortedListAndSelectionRaisesClick) {
  ChoiceForm f;
  f.List1.AddItem("pear");
  f.List1.AddItem("Apple");
  f.List1.AddItem("fig");
  EXPECT_EQ(f.List1.List(0), "Apple");
  EXPECT_EQ(f.List1.List(2), "pear");
  // NewIndex is where the last item landed after sorting: "fig" went between "Apple" and "pear",
  // at 1, though it was added third.
  EXPECT_EQ(f.List1.NewIndex(), 1);
  f.List1.ListIndex(2);
  EXPECT_EQ(f.List1.Text(), "pear");
  f.List1.RemoveItem(0);
  // Removing an item above the selection moves the index from 2 to 1 with "pear" still selected.
  // That is no new choice, so the log keeps its single entry.
  EXPECT_EQ(f.List1.ListIndex(), 1);
  EXPECT_EQ(f.log, (std::vector<std::string>{"List1 2"}));
  f.Combo1.AddItem("one");
  f.Combo1.AddItem("two");
  // With this combo style, setting the text picks an item. Case is ignored, so "TWO" selects "two"
  // at index 1, and a text that matches no item raises an error.
  f.Combo1.Text("TWO");
  EXPECT_EQ(f.Combo1.ListIndex(), 1);
  EXPECT_THROW(f.Combo1.Text("three"), RuntimeError);
  f.Unload();
}

TEST(Choices, TextBoxChangeAndKeyPressReplacingTheCharacter) {
  ChoiceForm f;
  f.Show();
  // The key is passed by reference and what the handler leaves in it is what gets typed: 'a' is 97
  // and becomes 65, 'A', while 0 drops the character.
  f.Text1.onKeyPress = [](int& key) {
    if (key >= 'a' && key <= 'z') key -= 32;  // upper case
    if (key == '!') key = 0;                  // swallowed
  };
  ASSERT_TRUE(f.Text1.SetFocus());
  DoEvents();
  QWidget* edit = QApplication::focusWidget();
  ASSERT_EQ(edit, f.Text1.widget());
  typeKey(edit, Qt::Key_A, "a");
  typeKey(edit, Qt::Key_Exclam, "!");
  typeKey(edit, Qt::Key_B, "b");
  EXPECT_EQ(f.Text1.Text(), "AB");
  // The swallowed '!' changed no text and so raised no Change between the two entries.
  EXPECT_EQ(f.log, (std::vector<std::string>{"Change A", "Change AB"}));
  f.Text1.Text("AB");
  EXPECT_EQ(f.log.size(), 2u);  // the same text is no change
  f.Unload();
}

TEST(Keys, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  ChoiceForm f;
  f.KeyPreview(true);
  f.Show();
  std::vector<std::string> seen;
  f.onKeyDown = [&](int& code, int shift) {
    seen.push_back("form " + std::to_string(code) + " " + std::to_string(shift));
    // Setting the code to 0 stops the key here, before the text box sees it.
    if (code == vbKeyF1) code = 0;
  };
  f.Text1.onKeyDown = [&](int& code, int) { seen.push_back("text " + std::to_string(code)); };
  f.Text1.SetFocus();
  DoEvents();
  typeKey(f.Text1.widget(), Qt::Key_R, "r", Qt::AltModifier);
  typeKey(f.Text1.widget(), Qt::Key_F1, "");
  // R is code 82 and Alt is 4 in the shift mask. It reaches the form first and then the text box.
  // F1, code 112, has no "text" entry because the form set it to 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"form 82 4", "text 82", "form 112 0"}));
  f.Unload();
}

// The menu tree is mnulecture, then mnu2, then the two pages, with mnuclose beside mnulecture on
// the bar. The bar therefore holds two items.
class MenuForm : public Form {
 public:
  MenuForm() : Form("tutor") {
    mnuclose.onClick = [this] { log.push_back("close"); };
    submnu2.onClick = [this](int i) { log.push_back("page " + std::to_string(i)); };
  }
  Menu mnulecture{*this, "mnulecture"};
  Menu mnu2{*this, "mnu2"};
  ControlArray<Menu> submnu2{*this, "submnu2"};
  Menu mnuclose{*this, "mnuclose"};
  Timer Timer1{*this, "Timer1"};
  std::vector<std::string> log;

 protected:
  void design() override {
    mnulecture.Caption("&Lecture");
    mnu2.Caption("&Types of Charts");
    mnu2.setParentMenu(&mnulecture);
    for (int i = 1; i <= 2; ++i) {
      // The array starts at 1, so the index passed to the handler is also the page number in the
      // caption.
      Menu& m = submnu2.add(i);
      m.Caption("Page &" + std::to_string(i) + " of 2");
      m.setParentMenu(&mnu2);
    }
    mnuclose.Caption("&Close");
    mnuclose.Shortcut("Ctrl+W");
    Timer1.Interval(500);
  }
};

TEST(Menus, BarSubmenusArraysAndState) {
  MenuForm f;
  f.Show();
  QMenuBar* bar = f.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), "&Lecture");
  ASSERT_NE(f.submnu2[2].action(), nullptr);
  f.submnu2[2].action()->trigger();
  f.submnu2[1].Enabled(false);
  EXPECT_FALSE(f.submnu2[1].action()->isEnabled());
  f.mnuclose.Checked(true);
  f.mnuclose.action()->trigger();
  // A checkable QAction flips its tick when triggered. Here the tick must survive the click, since
  // only the program changes Checked.
  EXPECT_TRUE(f.mnuclose.action()->isChecked());
  EXPECT_EQ(f.log, (std::vector<std::string>{"page 2", "close"}));
  EXPECT_EQ(f.mnu2.children().size(), 2u);
  f.Unload();
}

// A menu bar's drop-down menus, and theirs, take the bar's type: a bar
// scaled of its own, and a bar that takes the type of its form (a window
// whose type the program sets larger and bold).
TEST(Menus, DropDownMenusTakeTheTypeOfTheBar) {
  // One way of setting the type, with the weight the bar should then have; what names the case in
  // failure messages.
  struct Setting {
    const char* what;
    std::function<void(MenuForm&)> set;
    bool bold;
  };
  const Setting settings[] = {
      {"menu size", [](MenuForm& f) { f.MenuFontSize(12); }, false},
      {"form type",
       [](MenuForm& f) {
         f.font(Font{"MS Sans Serif", 12, true});
       },
       true},
  };
  for (const Setting& s : settings) {
    MenuForm f;
    f.Show();
    // Applied after Show, so menus that already exist must follow the change too.
    s.set(f);
    QMenuBar* bar = f.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The search goes down through nested menus, so it finds the drop-down of mnulecture as well
    // as that of mnu2 inside it.
    const QList<QMenu*> menus = bar->findChildren<QMenu*>();
    ASSERT_GE(menus.size(), 2);
    for (QMenu* m : menus)
      EXPECT_EQ(m->font(), bar->font()) << s.what << ": " << m->title().toStdString();
    // 12 points at 96 dots an inch.
    EXPECT_EQ(bar->font().pixelSize(), 16) << s.what;
    EXPECT_EQ(bar->font().bold(), s.bold) << s.what;
    f.Unload();
  }
}

// The menu bar of a form disabled as a whole is drawn greyed (its items
// take no click then), while the form's own controls keep their look; it is
// drawn black again when the form is enabled.
TEST(Menus, TheBarOfADisabledFormIsGreyed) {
  MenuForm f;
  f.Show();
  DoEvents();
  QMenuBar* bar = f.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // Counts pixels that are exactly black; the mask drops the alpha byte before the comparison.
  const auto blackInk = [bar] {
    const QImage image = bar->grab().toImage();
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) black += (image.pixel(x, y) & 0xffffff) == 0;
    return black;
  };
  // Shows that the bar has black text to count at all; without this the zero expected below would
  // prove nothing.
  EXPECT_GT(blackInk(), 20);
  f.Enabled(false);
  DoEvents();
  EXPECT_EQ(blackInk(), 0);
  f.Enabled(true);
  DoEvents();
  EXPECT_GT(blackInk(), 20);
  f.Unload();
}

// A bar item whose caption starts with a backspace stands at the right end
// of the bar, the items before it at the left; the backspace is not shown.
// It moves there (and back) when its caption changes after the form loaded.
TEST(Menus, BackspaceCaptionStandsAtTheRightEndOfTheBar) {
  MenuForm f;
  f.Show();
  // Leaves spare room on the bar, so that its right end lies well away from the place beside the
  // first item.
  f.Width(6000);
  QMenuBar* bar = f.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const int leftBefore = bar->actionGeometry(f.mnuclose.action()).left();
  f.mnuclose.Caption("\b&Close");
  DoEvents();
  // Looked up again after the caption change, so that the test does not depend on the same
  // QMenuBar object being kept.
  bar = f.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(f.mnuclose.action(), nullptr);
  EXPECT_EQ(f.mnuclose.action()->text(), "&Close");
  const QRect close = bar->actionGeometry(f.mnuclose.action());
  const QRect lecture = bar->actionGeometry(f.mnulecture.action());
  EXPECT_GT(close.left(), leftBefore + 100) << "moved away from the items on the left";
  EXPECT_GE(close.right(), bar->width() - 12) << "at the right end of a bar " << bar->width();
  EXPECT_LT(lecture.left(), 12);
  // The item must still raise its Click after the move.
  f.mnuclose.action()->trigger();
  EXPECT_EQ(f.log, std::vector<std::string>{"close"});
  f.mnuclose.Caption("&Close");
  DoEvents();
  bar = f.window()->findChild<QMenuBar*>();
  EXPECT_EQ(bar->actionGeometry(f.mnuclose.action()).left(), leftBefore);
  f.Unload();
}

// Numbered items made one by one (not by a control array) are single
// controls of the form: they stand in their menus, load with the form and
// are found by name and index, while an array's elements are listed once.
class NumberedItemsForm : public Form {
 public:
  NumberedItemsForm() : Form("numbered") {
    for (int i = 0; i < 2; ++i) {
      // The third argument is the index, counted from 1, while the array of pointers counts from
      // 0: pages[1] is item 2. The handler captures i by value because the loop variable is gone
      // when it runs.
      pages[static_cast<std::size_t>(i)] = std::make_unique<Menu>(*this, "mnupg", i + 1);
      pages[static_cast<std::size_t>(i)]->onClick = [this, i] {
        log.push_back("page " + std::to_string(i + 1));
      };
    }
    button = std::make_unique<PictureBox>(*this, "Picture1", 1);
  }
  Menu mnuLec{*this, "mnuLec"};
  // Declared before extra but empty until the constructor body fills it, so the items in it join
  // the form after extra does.
  std::array<std::unique_ptr<Menu>, 2> pages;
  ControlArray<Menu> extra{*this, "extra"};
  std::unique_ptr<PictureBox> button;
  std::vector<std::string> log;

 protected:
  void design() override {
    mnuLec.Caption("&Lecture");
    for (int i = 0; i < 2; ++i) {
      pages[static_cast<std::size_t>(i)]->setParentMenu(&mnuLec);
      pages[static_cast<std::size_t>(i)]->Caption("Page &" + std::to_string(i + 1));
    }
    extra.add(0).Caption("E&xtra");
    extra[0].setParentMenu(&mnuLec);
  }
};

TEST(Menus, NumberedItemsMadeOutsideAnArrayStandInTheirMenu) {
  NumberedItemsForm f;
  f.Show();
  QMenuBar* bar = f.window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  QMenu* lecture = bar->actions()[0]->menu();
  ASSERT_NE(lecture, nullptr);
  std::vector<QString> texts;
  for (QAction* a : lecture->actions()) texts.push_back(a->text());
  // In the order the items were made: the array with the form's members,
  // the numbered items in the form's constructor.
  EXPECT_EQ(texts, (std::vector<QString>{"E&xtra", "Page &1", "Page &2"}));
  // Place 2 in the menu is "Page &2", made with i = 1, so its handler logs "page 2".
  lecture->actions()[2]->trigger();
  EXPECT_EQ(f.log, (std::vector<std::string>{"page 2"}));
  EXPECT_EQ(f.control("mnupg", 2), f.pages[1].get());
  EXPECT_NE(f.button->widget(), nullptr);
  int extras = 0;
  for (Control* c : f.Controls()) extras += c->Name() == "extra" ? 1 : 0;
  EXPECT_EQ(extras, 1);
  f.Unload();
}

TEST(Menus, PopupMenuAnsweredFromATest) {
  MenuForm f;
  f.Show();
  // Has to be set before PopupMenu is called, because the choice is made while the menu is up. The
  // log is read straight after that call.
  whenPopupShown([&](Menu& m) {
    EXPECT_EQ(&m, &f.mnu2);
    f.submnu2[1].click();
  });
  f.PopupMenu(f.mnu2);
  EXPECT_EQ(lastPopupMenu(), &f.mnu2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"page 1"}));
  f.Unload();
  // Unloading the form clears the remembered menu, so no pointer into an unloaded form is handed
  // out.
  EXPECT_EQ(lastPopupMenu(), nullptr);
}

// Runs the event loop until `done` holds. The deadline is far beyond any
// wait a working timer needs, even on a loaded machine; it only keeps a
// broken timer from hanging the test.
bool runEventsUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before any event is run, so one that already holds returns at once.
  while (!done()) {
    if (clock.elapsed() > 30000) return false;
    // Handles what is pending and returns without waiting for more; the short sleep after it keeps
    // the loop from using up the processor.
    QApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(2);
  }
  return true;
}

// Runs the event loop until a timer of `ms` started now has fired. Timers that
// are due fire in the order they fell due, so a timer of a shorter interval
// that was still running has ticked before this returns, however late the
// process got the processor.
bool runEventsPast(int ms) {
  // The timer is tied to this object. If the deadline ends the wait first, destroying guard drops
  // the timer, so the lambda cannot write to fired after it is gone.
  QObject guard;
  bool fired = false;
  // A precise timer, since Qt's default coarse kind may fire a few per cent early or late.
  QTimer::singleShot(ms, Qt::PreciseTimer, &guard, [&] { fired = true; });
  return runEventsUntil([&] { return fired; });
}

TEST(Timers, TickWhileEnabledAndStopWhenDisabledOrTheFormUnloads) {
  MenuForm f;
  int ticks = 0;
  f.Timer1.onTimer = [&] {
    if (++ticks == 2) f.Timer1.Enabled(false);
  };
  // Replaces the 500 of design(). The form is not shown in this test; its timer ticks all the
  // same.
  f.Timer1.Interval(10);
  ASSERT_TRUE(runEventsUntil([&] { return ticks == 2; }));
  // Ten times the interval, ample time for a timer that had not really stopped to tick again.
  ASSERT_TRUE(runEventsPast(100));
  EXPECT_EQ(ticks, 2);  // disabled from its own handler: no further tick

  f.Timer1.Enabled(true);
  // The count is already 2, so the handler's test for 2 does not hold again and the timer runs on
  // until Unload.
  ASSERT_TRUE(runEventsUntil([&] { return ticks > 2; }));
  // No events run between this line and Unload, so the count can be compared exactly.
  const int beforeUnload = ticks;
  f.Unload();
  ASSERT_TRUE(runEventsPast(100));
  EXPECT_EQ(ticks, beforeUnload);
}

using namespace forms;

class ButtonForm : public Form {
 public:
  ButtonForm() : Form("frmButtons") {
    cmdQuit.onGotFocus = [this] { log.push_back("GotFocus"); };
    cmdQuit.onLostFocus = [this] { log.push_back("LostFocus"); };
    Picture1.onDblClick = [this] { log.push_back("DblClick"); };
  }
  CommandButton cmdQuit{*this, "cmdQuit"};
  CommandButton cmdOther{*this, "cmdOther"};
  PictureBox Picture1{*this, "Picture1"};
  std::vector<std::string> log;

 protected:
  void design() override {
    cmdQuit.Caption("&Quit");
    cmdOther.Caption("Tom && Jerry");
    cmdOther.Top(600);
    Picture1.Move(0, 1200, 1500, 900);
  }
};

TEST(Buttons, AmpersandMarksTheAccessKey) {
  ButtonForm f;
  f.Load();
  auto* quit = static_cast<QPushButton*>(f.cmdQuit.widget());
  // The single ampersand gives Alt+Q, while the doubled one in the other caption is plain text and
  // must set no shortcut.
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Q));
  auto* other = static_cast<QPushButton*>(f.cmdOther.widget());
  EXPECT_TRUE(other->shortcut().isEmpty());
  f.Unload();
}

TEST(Buttons, FocusEventsAndDoubleClick) {
  ButtonForm f;
  f.Show();
  // Qt gives a widget the keyboard focus only in the active window, so the focus events below
  // depend on this.
  f.window()->activateWindow();
  DoEvents();
  ASSERT_TRUE(f.cmdQuit.SetFocus());
  DoEvents();
  ASSERT_TRUE(f.cmdOther.SetFocus());
  DoEvents();
  EXPECT_EQ(f.ActiveControl(), &f.cmdOther);
  // Both entries come from cmdQuit gaining and then losing the focus; cmdOther has no handlers.
  EXPECT_EQ(f.log, (std::vector<std::string>{"GotFocus", "LostFocus"}));
  QWidget* surface = f.Picture1.clientWidget();
  // The double-click event is sent alone, without the presses and releases around it, to the box's
  // client widget.
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), surface->mapToGlobal(QPointF(3, 3)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &dbl);
  EXPECT_EQ(f.log.back(), "DblClick");
  f.cmdQuit.Visible(false);
  // A hidden control refuses the focus and reports it by returning false.
  EXPECT_FALSE(f.cmdQuit.SetFocus());
  f.Unload();
}

// Each kind of captioned control twice, side by side, in a blue ForeColor.
class DisabledLookForm : public Form {
 public:
  DisabledLookForm() : Form("frmDisabledLook") {}
  // Plain C++ arrays of separately named controls, not control arrays. In the test below the first
  // of each pair stays enabled for comparison and the second is disabled.
  CommandButton cmd[2]{{*this, "cmdA"}, {*this, "cmdB"}};
  SSCommand ss[2]{{*this, "ssA"}, {*this, "ssB"}};
  CheckBox chk[2]{{*this, "chkA"}, {*this, "chkB"}};
  OptionButton opt[2]{{*this, "optA"}, {*this, "optB"}};
  Label lbl[2]{{*this, "lblA"}, {*this, "lblB"}};
  SSPanel pnl[2]{{*this, "pnlA"}, {*this, "pnlB"}};

  // The order is fixed, so pictures stored in one pass can be matched by position in a later one.
  std::vector<std::pair<Control*, Control*>> pairs() {
    return {{&cmd[0], &cmd[1]}, {&ss[0], &ss[1]},   {&chk[0], &chk[1]},
            {&opt[0], &opt[1]}, {&lbl[0], &lbl[1]}, {&pnl[0], &pnl[1]}};
  }

 protected:
  void design() override {
    Move(0, 0, 6000, 6000);
    int top = 60;
    for (auto [a, b] : pairs()) {
      for (Control* c : {a, b}) {
        c->Caption("Next Step");
        c->ForeColor(RGB(0, 0, 255));
        c->Move(c == a ? 60 : 3000, top, 1800, 450);
      }
      // Rows are 600 apart and controls 450 high, so the first ends at 510 and the next starts at
      // 660 without touching it.
      top += 600;
    }
  }
};

// Numbers of pixels in the caption's own blue, in the grey of disabled text and in the white of
// its etched copy.
struct CaptionInk {
  int fore = 0, grey = 0, white = 0;
};

CaptionInk inkOf(Control& c) {
  const QImage image = c.widget()->grab().toImage();
  CaptionInk ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Exact matches only: a pixel blended at the edge of a letter counts for none of the three
      // colours. The mask removes alpha.
      const QRgb p = image.pixel(x, y) & 0xffffff;
      ink.fore += p == 0x0000ff;
      ink.grey += p == 0x808080;
      ink.white += p == 0xffffff;
    }
  return ink;
}

TEST(Buttons, ADisabledControlWritesItsCaptionGreyAndEtchedWhateverItsForeColor) {
  DisabledLookForm f;
  f.Show();
  DoEvents();
  // Converted to one pixel format, so that comparing two pictures compares what is seen.
  const auto picture = [](Control* c) {
    return c->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  std::vector<QImage> before;
  for (auto [on, off] : f.pairs()) before.push_back(picture(off));
  for (auto [on, off] : f.pairs()) off->Enabled(false);
  DoEvents();
  for (auto [on, off] : f.pairs()) {
    SCOPED_TRACE(on->Name());
    // Grey and white are judged against the enabled twin, because a control may show those colours
    // without any caption being greyed.
    const CaptionInk enabled = inkOf(*on), disabled = inkOf(*off);
    EXPECT_GT(enabled.fore, 20);
    EXPECT_EQ(disabled.fore, 0);
    // The grey caption over its white copy one pixel down and right.
    EXPECT_GT(disabled.grey, enabled.grey + 20);
    EXPECT_GT(disabled.white, enabled.white + 20);
  }
  // Enabled again, each shows the very pixels it had.
  std::size_t i = 0;
  for (auto [on, off] : f.pairs()) off->Enabled(true);
  DoEvents();
  for (auto [on, off] : f.pairs()) {
    SCOPED_TRACE(on->Name());
    EXPECT_EQ(picture(off), before[i++]);
  }
  // Disabled only with its form, a control looks just as it does enabled
  // (neither grey nor etched); one disabled of its own stays grey and etched.
  // (Without the focus, which a disabled form gives up.)
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  DoEvents();
  std::vector<QImage> shown;
  for (auto [on, off] : f.pairs()) {
    // Taken while the form is still enabled and after the focus has gone, so the only change
    // before the next picture is the disabling.
    shown.push_back(picture(on));
    off->Enabled(false);
  }
  f.Enabled(false);
  DoEvents();
  i = 0;
  for (auto [on, off] : f.pairs()) {
    SCOPED_TRACE(on->Name());
    EXPECT_EQ(picture(on), shown[i++]);
    const CaptionInk disabled = inkOf(*off);
    EXPECT_EQ(disabled.fore, 0);
    // Both controls are now in a disabled form, but only this one was disabled itself, and so only
    // it has the white copy.
    EXPECT_GT(disabled.white, inkOf(*on).white + 20);
  }
  f.Unload();
}

// A form with a frame that holds a label and a check box.
class FramedForm : public Form {
 public:
  FramedForm() : Form("frmFramed") {}
  Frame fra{*this, "fraGroup"};
  Label lbl{*this, "lblInside"};
  CheckBox chk{*this, "chkInside"};

 protected:
  void design() override {
    Move(0, 0, 4000, 3000);
    fra.Move(60, 60, 3600, 2000);
    fra.Caption("Group");
    for (Control* c : std::initializer_list<Control*>{&lbl, &chk}) {
      c->setContainer(&fra);
      c->Caption("Next Step");
      c->ForeColor(RGB(0, 0, 255));
    }
    lbl.Move(120, 300, 1800, 450);
    chk.Move(120, 900, 1800, 450);
  }
};

TEST(Buttons, AControlInADisabledFrameKeepsItsLookAsTheFrameAloneGreys) {
  FramedForm f;
  f.Show();
  DoEvents();
  const auto picture = [](Control& c) {
    return c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  // A focus mark on the check box would go when the frame is disabled and spoil the comparison of
  // pictures.
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  DoEvents();
  const QImage label = picture(f.lbl), check = picture(f.chk);
  // A grab of the frame includes the controls in it. As their pictures must stay the same, any
  // white gained comes from the frame's own caption.
  const CaptionInk frame = inkOf(f.fra);
  f.fra.Enabled(false);
  DoEvents();
  // Qt disables the children of a disabled widget, so the label really is disabled here and still
  // has to look enabled.
  EXPECT_FALSE(f.lbl.widget()->isEnabled());
  EXPECT_EQ(picture(f.lbl), label);
  EXPECT_EQ(picture(f.chk), check);
  // The frame's own caption is etched.
  EXPECT_GT(inkOf(f.fra).white, frame.white + 5);
  f.Unload();
}

TEST(Keys, TabFollowsTabIndex) {
  ButtonForm f;
  // The reverse of the order in which the buttons were made, so the chain is right only if
  // TabIndex decides it.
  f.cmdQuit.TabIndex(2);
  f.cmdOther.TabIndex(1);
  EXPECT_EQ(f.cmdOther.widget()->nextInFocusChain(), f.cmdQuit.widget());
  f.Unload();
}

}  // namespace controls_test
