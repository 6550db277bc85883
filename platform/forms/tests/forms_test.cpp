// Forms: placing in twips, loading on first use, parking, modal showing,
// QueryUnload and Unload.
#include "platform/forms/forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "platform/forms/tests/screen_at.h"
#include "platform/gui/answers.h"
#include "platform/gui/screen.h"

namespace forms_test {

using namespace forms;
namespace gui = platform::gui;

using forms::testing::ScreenAt;

// The form most tests here share. Its handlers log the load and unload events in order, the two
// cancel flags let a test refuse either step of unloading, and a click on cmdOK unloads the form,
// which also ends a modal showing.
class PlacedForm : public Form {
 public:
  PlacedForm() : Form("frmPlaced") {
    onLoad = [this] { events.push_back("Load"); };
    // The mode tells who asks: the tests see 1 for a call of Unload(), 0 for the window being
    // closed and 5 for an owner that unloads.
    onQueryUnload = [this](int& cancel, int mode) {
      events.push_back("QueryUnload " + std::to_string(mode));
      cancel = cancelQuery ? 1 : 0;
    };
    onUnload = [this](int& cancel) {
      events.push_back("Unload");
      cancel = cancelUnload ? 1 : 0;
    };
    cmdOK.onClick = [this] { Unload(); };
  }
  Label Label1{*this, "Label1"};
  CommandButton cmdOK{*this, "cmdOK"};
  Frame Frame1{*this, "Frame1"};
  TextBox Text1{*this, "Text1"};
  std::vector<std::string> events;
  bool cancelQuery = false;
  bool cancelUnload = false;

 protected:
  // This runs at each load, not once per object, so whatever a test changed is set back to these
  // values after an unload. All places and sizes are in twips.
  void design() override {
    Caption("Placed");
    Move(1500, 1200, 6000, 4500);
    Label1.Move(300, 150, 1500, 300);
    Label1.Caption("Name:");
    cmdOK.Move(4200, 3000, 1200, 450);
    cmdOK.Caption("&OK");
    cmdOK.Default(true);
    Frame1.Move(300, 900, 3000, 1800);
    // The container is set before the move, as the place of Text1 counts from the corner of Frame1
    // and not from that of the form.
    Text1.setContainer(&Frame1);
    Text1.Move(120, 300, 1800, 360);
  }
};

struct PlaceCase {
  int twips;
  QRect form;     // window place and size in pixels
  QRect label;    // label in pixels inside the form
  QRect inFrame;  // text box in pixels inside its frame
};

class Placement : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, TwipsBecomePixelsOfTheScreen) {
  const PlaceCase& c = GetParam();
  // The screen is declared before the form, so the form finds these twips per pixel when it loads
  // and is destroyed before the screen is put back.
  ScreenAt screen(800, 600, c.twips);
  PlacedForm f;
  f.Show();
  DoEvents();
  ASSERT_TRUE(f.window()->isVisible());
  // Move places the outside of the window, so the frame is compared and not the inner geometry.
  EXPECT_EQ(f.window()->frameGeometry().topLeft(), c.form.topLeft());
  EXPECT_EQ(f.window()->frameGeometry().size(), c.form.size());
  EXPECT_EQ(f.Label1.widget()->geometry(), c.label);
  EXPECT_EQ(f.Text1.widget()->geometry(), c.inFrame);
  EXPECT_EQ(f.Text1.widget()->parentWidget(), f.Frame1.widget());
  // The values read back are the values set.
  EXPECT_DOUBLE_EQ(f.Left(), 1500);
  EXPECT_DOUBLE_EQ(f.Label1.Width(), 1500);
  EXPECT_DOUBLE_EQ(f.Text1.Top(), 300);
  EXPECT_DOUBLE_EQ(Screen().Width(), 800.0 * c.twips);
  EXPECT_DOUBLE_EQ(Screen().TwipsPerPixelY(), c.twips);
  f.Unload();
}

// Pixels are twips divided by twips per pixel: the width of 6000 gives 400 at 15 and 500 at 12.
// The label's top of 150 is 10 at 15, and at 12 it is 12.5, rounded up to 13.
INSTANTIATE_TEST_SUITE_P(Screens, Placement,
                         ::testing::Values(PlaceCase{15, QRect(100, 80, 400, 300),
                                                     QRect(20, 10, 100, 20), QRect(8, 20, 120, 24)},
                                           PlaceCase{12, QRect(125, 100, 500, 375),
                                                     QRect(25, 13, 125, 25),
                                                     QRect(10, 25, 150, 30)}));

TEST(FormLifecycle, TouchingAPropertyLoadsTheForm) {
  PlacedForm f;
  EXPECT_FALSE(f.IsLoaded());
  // Reading the caption is the first use, so it loads the form, runs design() and raises Load, but
  // shows nothing.
  EXPECT_EQ(f.Label1.Caption(), "Name:");
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.events, std::vector<std::string>{"Load"});
  // The controls stand in the order in which the members are declared, so moving a member in
  // PlacedForm changes the indexes used below.
  ASSERT_EQ(f.ControlCount(), 4);
  EXPECT_EQ(f.Controls()[0]->kind(), ControlKind::Label);
  EXPECT_EQ(f.Controls()[1]->Name(), "cmdOK");
  EXPECT_STREQ(kindName(f.Controls()[2]->kind()), "Frame");
  // Names are looked up without regard to letter case.
  EXPECT_EQ(f.control("text1"), &f.Text1);
  f.Unload();
}

TEST(FormLifecycle, ReloadingStartsFromTheDesign) {
  PlacedForm f;
  f.Label1.Caption("changed");
  f.Text1.Text("typed");
  ASSERT_TRUE(f.Unload());
  EXPECT_FALSE(f.IsLoaded());
  // This read loads the form a second time, which puts the last "Load" in the log.
  EXPECT_EQ(f.Label1.Caption(), "Name:");
  EXPECT_EQ(f.Text1.Text(), "");
  EXPECT_EQ(f.events, (std::vector<std::string>{"Load", "QueryUnload 1", "Unload", "Load"}));
  f.Unload();
}

TEST(FormLifecycle, QueryUnloadCancelKeepsTheForm) {
  PlacedForm f;
  f.Show();
  f.cancelQuery = true;
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_TRUE(f.window()->isVisible());
  // The user closing the window asks the same question, with its own reason.
  QCloseEvent close;
  // The event is sent directly, so the handlers have run when the call returns and the answer can
  // be read from the event's accepted flag.
  QApplication::sendEvent(f.window(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_EQ(f.events.back(), "QueryUnload 0");
  f.cancelQuery = false;
  // Now QueryUnload lets the form go and the Unload handler refuses. Either refusal makes Unload()
  // return false and keeps the form loaded.
  f.cancelUnload = true;
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.IsLoaded());
  f.cancelUnload = false;
  EXPECT_TRUE(f.Unload());
  EXPECT_FALSE(f.IsLoaded());
}

TEST(FormLifecycle, ClosingTheWindowUnloads) {
  PlacedForm f;
  f.Show();
  QCloseEvent close;
  QApplication::sendEvent(f.window(), &close);
  EXPECT_TRUE(close.isAccepted());
  EXPECT_FALSE(f.IsLoaded());
  // Events left over from the closing run here, while the form object still exists.
  DoEvents();
}

TEST(FormLifecycle, AParkedWindowIsHiddenNotMoved) {
  ScreenAt screen(640, 480, 15);
  PlacedForm f;
  f.Show();
  DoEvents();
  const QPoint shownAt = f.window()->pos();
  // At 15 twips per pixel this is 2000 pixels, far beyond a screen 640 wide. The form still
  // reports itself visible and keeps the value 30000, while its window is hidden at its old place.
  f.Left(30000);
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.isParked());
  EXPECT_FALSE(f.window()->isVisible());
  EXPECT_EQ(f.window()->pos(), shownAt);
  EXPECT_DOUBLE_EQ(f.Left(), 30000);
  f.Move(750, 600);
  EXPECT_FALSE(f.isParked());
  EXPECT_TRUE(f.window()->isVisible());
  // 750 / 15 = 50 and 600 / 15 = 40.
  EXPECT_EQ(f.window()->frameGeometry().topLeft(), QPoint(50, 40));
  f.Unload();
}

TEST(FormLifecycle, FormLoadedParkedStaysHiddenUntilPlaced) {
  PlacedForm f;
  // Setting Left loads the form, so it is already parked when Show is called.
  f.Left(30000);
  f.Show();
  EXPECT_FALSE(f.window()->isVisible());
  f.Left(0);
  EXPECT_TRUE(f.window()->isVisible());
  f.Unload();
}

TEST(ModalShow, AnsweredFromATest) {
  PlacedForm f;
  bool sawModal = false;
  // The callback must be given before Show, which does not return until the modal showing ends.
  // The click inside it unloads the form and so lets Show return.
  whenModalShown([&](Form& shown) {
    sawModal = &shown == &f && f.isModal() && topModalForm() == &f && f.window()->isVisible();
    f.cmdOK.click();
  });
  f.Show(vbModal);
  EXPECT_TRUE(sawModal);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(topModalForm(), nullptr);
  DoEvents();
}

TEST(ModalShow, HideEndsTheModalLoopButKeepsTheForm) {
  PlacedForm f;
  whenModalShown([&](Form&) { f.Hide(); });
  f.Show(vbModal);
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_FALSE(f.Visible());
  EXPECT_FALSE(f.isModal());
  f.Unload();
}

TEST(ModalShow, EnterPressesTheDefaultButton) {
  PlacedForm f;
  whenModalShown([&](Form&) {
    // The focus is on the text box, so Enter has to find its way from there to the default button.
    f.Text1.SetFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(f.Text1.widget(), &press);
  });
  // A guard, should Enter not reach the button; it ends with the test, so it
  // can never fire on a form that is gone.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { f.Hide(); });
  guard.start(5000);
  f.Show(vbModal);
  // The guard only hides the form, which would leave it loaded. An unloaded form therefore proves
  // that Enter reached cmdOK.
  EXPECT_FALSE(f.IsLoaded());
  DoEvents();
}

TEST(ModalShow, NestedModalFormsReturnInnerFirst) {
  PlacedForm outer, inner;
  std::vector<std::string> order;
  whenModalShown([&](Form&) {
    // The callback for the inner form is given while the outer one's is running and before inner
    // is shown, so that it meets the inner showing.
    whenModalShown([&](Form&) {
      order.push_back("inner up");
      inner.Unload();
    });
    // This call waits inside the outer callback until inner is gone; only then is outer unloaded.
    inner.Show(vbModal);
    order.push_back("inner returned");
    outer.Unload();
  });
  outer.Show(vbModal);
  order.push_back("outer returned");
  EXPECT_EQ(order, (std::vector<std::string>{"inner up", "inner returned", "outer returned"}));
  DoEvents();
}

TEST(FormFrame, FixedBorderAndMissingMaximize) {
  struct Dialog : Form {
    Dialog() : Form("frmDialog") {}
    void design() override {
      BorderStyle(vbFixedDouble);
      MaxButton(false);
      ControlBox(false);
      Move(0, 0, 3000, 1500);
    }
  } d;
  d.Show();
  EXPECT_FALSE(d.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(d.window()->windowFlags() & Qt::WindowCloseButtonHint);
  // A fixed border shows as equal smallest and largest sizes, which leave the user nothing to
  // drag.
  EXPECT_EQ(d.window()->minimumSize(), d.window()->maximumSize());
  d.Unload();
}

// A shown window whose buttons change keeps standing: it is never hidden
// and shown again (which a loaded window manager can take as a withdrawal).
TEST(FormFrame, AShownWindowTakesNewButtonsWithoutBeingHidden) {
  PlacedForm f;
  f.Show();
  DoEvents();
  int hidden = 0;
  // The filter only counts: it returns false, so the window still gets each event.
  struct HideCounter : QObject {
    int* count;
    explicit HideCounter(int* c) : count(c) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Hide) ++*count;
      return false;
    }
  } counter(&hidden);
  // Installed once the window is up, so only what the button changes cause is counted.
  f.window()->installEventFilter(&counter);
  f.MinButton(false);
  f.ControlBox(false);
  DoEvents();
  EXPECT_EQ(hidden, 0);
  EXPECT_TRUE(f.window()->isVisible());
  EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowCloseButtonHint);
  ASSERT_NE(f.window()->windowHandle(), nullptr);
  // The native window is asked too, since flags changed on the widget alone would not show that
  // the window itself took them.
  EXPECT_FALSE(f.window()->windowHandle()->flags() & Qt::WindowCloseButtonHint);
  f.window()->removeEventFilter(&counter);
  f.Unload();
}

TEST(FormFrame, ResizeRaisedWhenShownAndWhenTheSizeChanges) {
  PlacedForm f;
  int resizes = 0;
  f.onResize = [&] { ++resizes; };
  f.Show();
  DoEvents();
  // Loading, moving and showing together raise one Resize, not one for each step.
  EXPECT_EQ(resizes, 1);
  f.Width(7500);
  DoEvents();
  EXPECT_EQ(resizes, 2);
  // The inside is the whole window less its frame.
  const double frame =
      (f.window()->frameGeometry().width() - f.window()->width()) * Screen().TwipsPerPixelX();
  EXPECT_DOUBLE_EQ(f.ScaleWidth(), 7500 - frame);
  EXPECT_DOUBLE_EQ(f.Width(), 7500);
  f.Unload();
}

// A small dialog whose result is the member typed: OK stores the text there and Cancel leaves it
// alone, so "none" afterwards means that OK was not pressed.
class AskForm : public forms::Form {
 public:
  AskForm() : Form("frmAsk") {
    scriptAnswerable(true);
    cmdOK.onClick = [this] {
      // The text is copied before Unload, because reading the box afterwards would load the form
      // again with its design text.
      typed = Text1.Text();
      Unload();
    };
    cmdCancel.onClick = [this] { Unload(); };
  }
  forms::TextBox Text1{*this, "Text1"};
  forms::CommandButton cmdOK{*this, "cmdOK"};
  forms::CommandButton cmdCancel{*this, "cmdCancel"};
  std::string typed = "none";

 protected:
  void design() override {
    cmdOK.Caption("&OK");
    cmdOK.Default(true);
    cmdCancel.Caption("&Cancel");
    cmdCancel.Cancel(true);
  }
};

TEST(ModalShow, DialogFormAnsweredFromTheScript) {
  // The first showing uses two answers, filling Text1 and pressing OK; the second uses Cancel.
  // Buttons are named by their captions without the ampersand.
  platform::gui::pushAnswers({"field:Text1=Ann", "OK", "Cancel"});
  AskForm f;
  f.Show(forms::vbModal);
  EXPECT_EQ(f.typed, "Ann");
  f.typed = "none";
  f.Show(forms::vbModal);
  EXPECT_EQ(f.typed, "none");
  EXPECT_FALSE(f.IsLoaded());
  // No answer left: the form is closed as by its close box.
  f.Show(forms::vbModal);
  EXPECT_FALSE(f.IsLoaded());
  // These tests have no fixture that resets the script, so it is done here.
  platform::gui::resetScript();
  forms::DoEvents();
}

TEST(FormFrame, AnOwnedFormStaysWithItsOwnerAndGoesWithIt) {
  PlacedForm main, box;
  main.Show();
  box.Show(forms::vbModeless, &main);
  EXPECT_EQ(box.window()->parentWidget(), main.window());
  EXPECT_TRUE(box.window()->isWindow());
  EXPECT_TRUE(box.window()->isVisible());
  // Qt hides a widget when its parent is changed, so the check that the box is still visible
  // matters here.
  box.setOwner(nullptr);
  EXPECT_EQ(box.window()->parentWidget(), nullptr);
  EXPECT_TRUE(box.window()->isVisible());
  box.setOwner(&main);
  main.Unload();
  EXPECT_FALSE(box.IsLoaded());
  EXPECT_EQ(box.events.back(), "Unload");
  // The owned form is asked with its own reason, 5, before its Unload event; the last two entries
  // of its log show the order.
  EXPECT_EQ(box.events[box.events.size() - 2], "QueryUnload 5");
  forms::DoEvents();
}

TEST(FormFrame, AnOwnedFormStaysUsableWhileItsOwnerIsDisabled) {
  PlacedForm main, before, after;
  main.Show();
  before.Show(forms::vbModeless, &main);
  main.Enabled(false);
  // Shown over the disabled owner, and shown before it was disabled.
  after.Show(forms::vbModeless, &main);
  EXPECT_FALSE(main.window()->isEnabled());
  EXPECT_TRUE(before.window()->isEnabled());
  EXPECT_TRUE(after.window()->isEnabled());
  // An owned form disabled on its own stays disabled when its owner changes.
  after.Enabled(false);
  // Enabling and disabling the owner again must not wake the form that was disabled on its own,
  // nor carry the other one along.
  main.Enabled(true);
  main.Enabled(false);
  EXPECT_FALSE(after.window()->isEnabled());
  EXPECT_TRUE(before.window()->isEnabled());
  main.Enabled(true);
  EXPECT_TRUE(main.window()->isEnabled());
  main.Unload();
  forms::DoEvents();
}

}  // namespace forms_test
