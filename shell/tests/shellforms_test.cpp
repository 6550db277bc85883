/*
 * Drives the shell's windows under a pretended screen and checks the places, texts and states they
 * end up with. The windows come by reference from accessor functions and are shared between tests,
 * so a test sets the screen and the window's fields first, then loads, checks and unloads. Windows
 * that wait for the user are answered by a callback or timer set up before the call that shows
 * them. Expected places are design twips times the screen's factor, which is the pixel width times
 * the twips per pixel over 9600.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <cstdlib>
#include <iterator>

#include "platform/forms/forms.h"
#include "platform/gui/screen.h"
#include "shell/forms/about.h"
#include "shell/forms/blackform.h"
#include "shell/forms/copyright.h"
#include "shell/forms/main_window.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/instance.h"
#include "shell/frame/state.h"
#include "shell/tests/support.h"

namespace {

using platform::gui::ScreenMetrics;

// The fixture gives each test the standard screen and known program texts; a test that needs
// another screen sets its own override before it loads a form.
class ShellFormsTest : public shell::testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // 640 pixels of 15 twips are the design's 9600, so the factor is 1 and a form's design twips
    // come out unscaled.
    platform::gui::setScreenMetricsOverride(ScreenMetrics{640, 480, 15, 15});
    shell::ShellState& s = shell::state();
    s.ProgramTitle = "Mean Charts:  Using s";
    s.VersionText = "1.00";
    s.CopyrightYear = "1997-2026";
  }
  void TearDown() override {
    // Some tests leave a form loaded, such as the backdrop. The forms go first, while the
    // pretended screen still holds, and only then the override and the base fixture's state.
    forms::unloadAllForms();
    platform::gui::setScreenMetricsOverride(std::nullopt);
    ShellTest::TearDown();
  }
};

TEST(AboutLayout, TopByWrappedHeight) {
  struct Case {
    double height;
    float y;
    double top;
  };
  const Case cases[] = {
      {405, 1, 1600},
      {439, 1, 1600},
      {810, 1, 1400},
      {870, 1, 1400},
      {1215, 1, 1200},
      {1620, 1, 1200},
      {600, 1, 0},
      {525, 1.25f, 1600 * 1.25},
      {1050, 1.25f, 1400 * 1.25},
      {1575, 1.25f, 1200 * 1.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(shell::modNameTop(c.height, c.y), c.top) << c.height;
}

TEST(AboutTexts, AmpersandsAndProductCaption) {
  // A single ampersand in a caption marks the access key, so each one is doubled to be drawn; a
  // pair that is already there becomes four.
  EXPECT_EQ(shell::literalAmpersands("Q & A && B"), "Q && A &&&& B");
  EXPECT_EQ(shell::aboutProductCaption(1.05f), "Marlowick");
  // Only the 1.05 factor drops the leading blank; these four factors keep it.
  for (float f : {1.0f, 1.25f, 1.28f, 1.6f}) EXPECT_EQ(shell::aboutProductCaption(f), " Marlowick");
}

TEST_F(ShellFormsTest, BackdropIsDisabledAndMaximized) {
  shell::FrmBlack& black = shell::frmblack();
  black.Show();
  // A disabled window takes no clicks or keys, so the backdrop cannot be worked with while it
  // fills the screen.
  EXPECT_FALSE(black.Enabled());
  EXPECT_EQ(black.WindowState(), forms::vbMaximized);
  EXPECT_EQ(black.BorderStyle(), forms::vbBSNone);
  EXPECT_FALSE(black.ShowInTaskbar());
  EXPECT_EQ(black.BackColor(), forms::vbMenuText);
}

TEST_F(ShellFormsTest, AboutBoxPlacesTheTitleByItsLines) {
  struct Case {
    const char* title;
    int lines;
  };
  const Case cases[] = {
      {"Sigma", 1},
      {"Material Requirements Planning and Product Structure", 2},
      {"Three Time Estimate Networks: Expected Times, Variances, Critical Paths and Probabilities",
       3},
  };
  for (const Case& c : cases) {
    // The title is set before Load because the layout is worked out there; the Unload at the end
    // of the round makes the next title be laid out afresh.
    shell::state().ProgramTitle = c.title;
    shell::AboutBox& about = shell::pnl_about_module();
    about.Load();
    // The height depends on how the title wrapped, so it is read back after Load instead of being
    // fixed in the table.
    const double h = about.Mod_Name.Height();
    const double expected = c.lines == 1 ? 1600 : c.lines == 2 ? 1400 : 1200;
    EXPECT_DOUBLE_EQ(about.Mod_Name.Top(), expected) << c.title << " height " << h;
    // The version line hangs from the real bottom of the title: a one-line title 405 twips high
    // puts it at 1600 + 405 + 35 = 2040.
    EXPECT_DOUBLE_EQ(about.Label3.Top(), about.Mod_Name.Top() + h + 35) << c.title;
    EXPECT_EQ(about.Label3.Caption(), "Version 1.00");
    about.Unload();
  }
}

TEST_F(ShellFormsTest, AboutBoxShowsAmpersandsAndClosesOnOK) {
  shell::state().ProgramTitle = "Q & A";
  shell::AboutBox& about = shell::pnl_about_module();
  // The callback has to be in place before the modal Show below, which does not return until the
  // box is closed; the click on the default button is what ends it.
  forms::whenModalShown([&](forms::Form& shown) {
    // Goes to the Qt label behind the control, so the check is on the text the widget holds and
    // not on the caption property.
    auto* label = qobject_cast<QLabel*>(about.Mod_Name.widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Q & A"));
    EXPECT_EQ(about.Label1.Caption(), " Marlowick");
    shown.defaultButton()->click();
  });
  about.Show(forms::vbModal);
  EXPECT_FALSE(about.IsLoaded());
}

TEST_F(ShellFormsTest, AboutBoxAtLargeFonts) {
  // 800 pixels of 12 twips are again 9600 twips, yet the fonts here take the factor 1.05: the
  // product name is 24 * 1.05 = 25.2 points and loses its leading blank.
  platform::gui::setScreenMetricsOverride(ScreenMetrics{800, 600, 12, 12});
  shell::AboutBox& about = shell::pnl_about_module();
  about.Load();
  EXPECT_EQ(about.Label1.Caption(), "Marlowick");
  EXPECT_FLOAT_EQ(about.Label1.FontSize(), 24 * 1.05f);
}

// A program whose About box has no owner clears ownedByMainWindow; the box
// then stays without one, also after a load that had one.
TEST_F(ShellFormsTest, AboutBoxOwnerIsTheMainWindowUnlessCleared) {
  forms::Form main("parentqty");
  main.Show();
  shell::state().mainWindow = &main;
  shell::AboutBox& about = shell::pnl_about_module();
  // The second round shows that the owner of the first load is not kept, the third that clearing
  // the flag can be undone.
  for (bool owned : {true, false, true}) {
    about.ownedByMainWindow = owned;
    about.Load();
    EXPECT_EQ(about.owner(), owned ? &main : nullptr) << owned;
    about.Unload();
  }
  // The main window is a local of this test, so the shared state must let go of its address before
  // it is destroyed.
  shell::state().mainWindow = nullptr;
}

TEST_F(ShellFormsTest, SplashClosesOnAKey) {
  shell::CopyrightSplash& splash = shell::copyright();
  forms::whenModalShown([&](forms::Form&) {
    EXPECT_EQ(splash.Panel3D2.Caption(), "Mean Charts:  Using s");
    EXPECT_EQ(splash.Label2.Caption(), "Version 1.00");
    EXPECT_EQ(splash.Label4.Caption(),
              "Copyright \xA9 1997-2026 Marlowick Courseware. All rights reserved.");
    EXPECT_DOUBLE_EQ(splash.Top(), 1700);
    EXPECT_DOUBLE_EQ(splash.Left(), 1850);
    int key = forms::vbKeyReturn;
    splash.raiseFormKeyDown(key, 0);
  });
  splash.Show(forms::vbModal);
  EXPECT_FALSE(splash.IsLoaded());
}

TEST_F(ShellFormsTest, SplashPressedOnThePanelClosesOnReleaseAnywhere) {
  shell::CopyrightSplash& splash = shell::copyright();
  // Shown without vbModal, so that the call returns and the test can look at the panel between the
  // press and the release.
  splash.Show();
  // The first argument tells a press (0) from a release (1). The press only marks the panel and
  // turns its bevel inwards; the splash stays loaded until the release.
  splash.Panel3D2.raiseMouse(0, forms::vbLeftButton, 0, 5, 5);
  EXPECT_TRUE(splash.panelPressed());
  EXPECT_EQ(splash.Panel3D2.BevelOuter(), forms::ssBevelNone);
  EXPECT_EQ(splash.Panel3D2.BevelInner(), forms::ssBevelInset);
  // Released far outside the panel.
  splash.Panel3D2.raiseMouse(1, forms::vbLeftButton, 0, 5000, 5000);
  EXPECT_FALSE(splash.IsLoaded());
}

TEST_F(ShellFormsTest, SplashPlacesByFontFactor) {
  // 800 * 15 / 9600 gives the factor 1.25.
  platform::gui::setScreenMetricsOverride(ScreenMetrics{800, 600, 15, 15});
  shell::CopyrightSplash& splash = shell::copyright();
  splash.Load();
  EXPECT_DOUBLE_EQ(splash.Label1.FontSize(), 20);
  EXPECT_DOUBLE_EQ(splash.Panel3D2.FontSize(), 15);
  // Top 3990 would run the version into the copyright notice below it: it
  // stands just above the notice instead.
  EXPECT_DOUBLE_EQ(splash.Label2.Top(), splash.Label4.Top() - splash.Label2.Height());
  // Makes sure that the version line really was moved up from its usual place.
  EXPECT_LT(splash.Label2.Top(), 3990);
  EXPECT_DOUBLE_EQ(splash.Line2.X2(), 6950);
  EXPECT_DOUBLE_EQ(splash.Top(), 1700 * 1.25);
  splash.Unload();
}

// The licence notice's top by font factor: by YFactor, or the design's
// twips where the program's splash keeps them (its height is scaled both ways).
TEST_F(ShellFormsTest, SplashTextTopScaledOrKept) {
  struct Case {
    ScreenMetrics screen;
    bool scaled;
    double top, height;
  };
  // The rows come in pairs that differ only in the flag. At factor 1 both agree; at 1.25 the top
  // is 630 * 1.25 = 787.5 or plain 630, while the height is 1580 * 1.25 = 1975 in both.
  const Case cases[] = {
      {{640, 480, 15, 15}, true, 500, 1600},
      {{640, 480, 15, 15}, false, 500, 1600},
      {{800, 600, 15, 15}, true, 630 * 1.25, 1580 * 1.25},
      {{800, 600, 15, 15}, false, 630, 1580 * 1.25},
      {{1024, 768, 15, 15}, true, 875 * 1.6, 1500 * 1.6},
      {{1024, 768, 15, 15}, false, 875, 1500 * 1.6},
  };
  shell::CopyrightSplash& splash = shell::copyright();
  for (const Case& c : cases) {
    platform::gui::setScreenMetricsOverride(c.screen);
    // The flag is read during Load, so it is set before it; a change to a loaded splash would not
    // show in this check.
    splash.textTopScaled = c.scaled;
    splash.Load();
    EXPECT_NEAR(splash.text1.Top(), c.top, 0.01) << c.screen.widthPixels << " " << c.scaled;
    EXPECT_NEAR(splash.text1.Height(), c.height, 0.01) << c.screen.widthPixels << " " << c.scaled;
    splash.Unload();
  }
  // Other tests fetch the same splash, so the flag is put back.
  splash.textTopScaled = true;
}

// The title panel's size at font factor 1.28 is the program's choice (18 by
// default); the other factors keep theirs.
TEST_F(ShellFormsTest, SplashTitleSizeAt128IsTheProgramsChoice) {
  struct Case {
    ScreenMetrics screen;
    double chosen, expected;
  };
  // 1024 * 12 / 9600 is 1.28, where the chosen size counts. The last row has factor 1.25, so its
  // choice of 16 is ignored and the size is 15.
  const Case cases[] = {
      {{1024, 768, 12, 12}, 18, 18},
      {{1024, 768, 12, 12}, 16, 16},
      {{800, 600, 15, 15}, 16, 15},
  };
  shell::CopyrightSplash& splash = shell::copyright();
  for (const Case& c : cases) {
    platform::gui::setScreenMetricsOverride(c.screen);
    splash.titleSizeAt128 = c.chosen;
    splash.Load();
    EXPECT_DOUBLE_EQ(splash.Panel3D2.FontSize(), c.expected)
        << c.screen.widthPixels << " " << c.chosen;
    splash.Unload();
  }
  splash.titleSizeAt128 = 18;
}

// At every screen class the splash's lower lines keep apart: the version
// never runs over the copyright notice. Pictures of each are saved for a look.
TEST_F(ShellFormsTest, SplashLinesKeepApartAtEveryScreenClass) {
  // Without the variable the pictures go to the temporary folder, so the test also runs outside
  // the suite's tree.
  const char* suite = std::getenv("MARLOWICK_SUITE");
  const QString folder =
      suite ? QString::fromLocal8Bit(suite) + "/../tests/renders/splash" : QDir::tempPath();
  // Creates missing parent folders too and succeeds when the folder is there; without it the save
  // below would fail the test.
  QDir().mkpath(folder);
  const ScreenMetrics classes[] = {{640, 480, 15, 15},
                                   {800, 600, 15, 15},
                                   {800, 600, 12, 12},
                                   {1024, 768, 12, 12},
                                   {1024, 768, 15, 15}};
  for (const ScreenMetrics& screen : classes) {
    // The twips are part of the name, as in 800x600at15 and 800x600at12; with the pixels alone one
    // picture would overwrite the other.
    const QString name = QStringLiteral("%1x%2at%3")
                             .arg(screen.widthPixels)
                             .arg(screen.heightPixels)
                             .arg(screen.twipsPerPixelX);
    SCOPED_TRACE(name.toStdString());
    platform::gui::setScreenMetricsOverride(screen);
    shell::CopyrightSplash& splash = shell::copyright();
    splash.Show();
    // Lets pending layout and paint events run before the widgets' rectangles are read and the
    // picture is taken.
    forms::DoEvents();
    auto rect = [](forms::Control& c) { return c.widget()->geometry(); };
    // Top to bottom: the title panel, the version, the copyright, the address.
    const QRect lines[] = {rect(splash.Panel3D2), rect(splash.Label2), rect(splash.Label4),
                           rect(splash.Label3)};
    for (std::size_t i = 0; i + 1 < std::size(lines); ++i)
      EXPECT_LE(lines[i].bottom(), lines[i + 1].top())
          << "line " << i << " runs into line " << i + 1;
    EXPECT_TRUE(splash.frame()->grab().save(folder + "/" + name + ".png"));
    splash.Unload();
  }
}

TEST_F(ShellFormsTest, WrongBoxFaceChangesTwice) {
  shell::WrongBox& box = shell::wrongbox();
  box.Show();
  EXPECT_EQ(box.Caption(), "Your answer is incorrect.");
  EXPECT_EQ(box.FaceStep, 1);
  EXPECT_EQ(box.Timer1.Interval(), 500);
  EXPECT_TRUE(box.Timer1.Enabled());
  // Calls the timer's handler directly, so the test does not wait out the 500 milliseconds. The
  // first tick moves the face on, the second stops the timer.
  box.Timer1.fire();
  EXPECT_EQ(box.FaceStep, 2);
  box.Timer1.fire();
  EXPECT_FALSE(box.Timer1.Enabled());
  EXPECT_TRUE(shown().empty());
  // A click on the face hands the focus to the left button; the events must run before the focus
  // can be asked for.
  box.Picture1.click();
  forms::DoEvents();
  EXPECT_TRUE(box.tryagain.hasFocus());
}

// The critical-path tutors' loader: the program's load step runs, the box
// waits for a button and unloads before the button's action; a box closed
// without a button counts as the left one.
TEST_F(ShellFormsTest, ShowWrongBoxWaitsForOneButton) {
  enum class Press { TryAgain, Explain, Close };
  for (Press press : {Press::TryAgain, Press::Explain, Press::Close}) {
    shell::WrongBox& box = shell::wrongbox();
    std::string got;
    bool loadedStep = false;
    shell::WrongBoxSetup setup;
    setup.onLoad = [&](shell::WrongBox& b) {
      loadedStep = true;
      b.tryagain.Caption("Display &Answer");
      b.Command2.Caption("E&xplain Error");
    };
    setup.tryAgain = [&](const std::string& caption) {
      // The box has to be gone by the time the action runs, so that an action is free to bring up
      // the same box again.
      EXPECT_FALSE(shell::wrongbox().IsLoaded());
      got += "left:" + caption;
    };
    setup.explain = [&](const std::string& caption) { got += "right:" + caption; };
    // Queued before ShowWrongBox because that call blocks; the timer fires as soon as its wait
    // starts to handle events, and without it the wait would not end.
    QTimer::singleShot(0, [&box, press] {
      if (press == Press::TryAgain) box.tryagain.click();
      if (press == Press::Explain) box.Command2.click();
      if (press == Press::Close) box.Unload();
    });
    shell::ShowWrongBox(setup);
    EXPECT_TRUE(loadedStep);
    EXPECT_FALSE(box.IsLoaded());
    // The action gets the caption as onLoad set it, ampersand included. Closing the box expects
    // the same text as the left button.
    EXPECT_EQ(got, press == Press::Explain ? "right:E&xplain Error" : "left:Display &Answer");
  }
}

// A main window with a tool bar along its top and a session window below it.
class ToolbarMain : public forms::MDIForm {
 public:
  ToolbarMain() : forms::MDIForm("frmparent") {}
  forms::PictureBox Toolbar{*this, "Toolbar"};

 protected:
  void design() override {
    // In twips: 640 by 480 pixels at 15 twips each. The tool bar's 690 twips are 46 pixels.
    Move(0, 0, 9600, 7200);
    Toolbar.Align(1);
    Toolbar.Height(690);
  }
};

class SessionWindow : public forms::Form {
 public:
  SessionWindow() : forms::Form("probfrm") {}

 protected:
  void design() override {
    MDIChild(true);
    Move(0, 250, 5400, 1620);
  }
};

// A box placed as a child of the main window (the chart tutors' way) stands at
// its design place scaled inside the main window's work area (below the tool
// bar), over the session windows, and still waits for one of its buttons.
TEST_F(ShellFormsTest, AWrongBoxInTheMainWindowStandsInItsWorkArea) {
  for (const ScreenMetrics screen :
       {ScreenMetrics{640, 480, 15, 15}, ScreenMetrics{800, 600, 15, 15}}) {
    platform::gui::setScreenMetricsOverride(screen);
    const double f = screen.widthPixels / 640.0;
    ToolbarMain main;
    main.Show();
    SessionWindow data;
    data.Show();
    shell::WrongBox& box = shell::wrongbox();
    // Set before the load, as the box is created inside the main window or on its own depending on
    // it.
    box.MDIChild(true);
    shell::WrongBoxSetup setup;
    setup.owner = &main;
    setup.onLoad = [](shell::WrongBox& b) { b.Move(2340, 1400, 4575, 1965); };
    std::string got;
    setup.tryAgain = [&](const std::string& caption) { got = caption; };
    const std::string at = std::to_string(screen.widthPixels);
    QTimer::singleShot(0, [&] {
      // Runs the events still waiting, so that the box has its final place before its geometry is
      // read.
      forms::DoEvents();
      QWidget* area = main.mdiArea();
      ASSERT_NE(area, nullptr);
      EXPECT_TRUE(area->isAncestorOf(box.frame())) << at;
      // Its place counts from the work area's corner, under the tool bar.
      EXPECT_NEAR(box.frame()->geometry().left(), 2340 * f / 15, 2) << at;
      // Twips become pixels by dividing by 15: on the 800-pixel screen the left is 2340 * 1.25 /
      // 15 = 195 and the top about 117. Two pixels are left for rounding.
      EXPECT_NEAR(box.frame()->geometry().top(), 1400 * f / 15, 2) << at;
      // The work area must begin at the tool bar's lower edge or further down, less one pixel for
      // rounding.
      EXPECT_GE(area->mapTo(main.frame(), QPoint(0, 0)).y(), main.Toolbar.Height() / 15 - 1) << at;
      // It stands over the session window it was opened after.
      const QObjectList order = box.frame()->parentWidget()->children();
      // Qt draws sibling widgets in the order of their parent's child list, so a higher index
      // means nearer to the viewer.
      EXPECT_GT(order.indexOf(box.frame()), order.indexOf(data.frame())) << at;
      box.tryagain.click();
    });
    shell::ShowWrongBox(setup);
    EXPECT_EQ(got, "Try &Again") << at;
    EXPECT_FALSE(box.IsLoaded());
    // The box is shared, so it goes back to being a window of its own. All forms are unloaded
    // here, while main and data still exist; both are destroyed at the end of the round.
    box.MDIChild(false);
    forms::unloadAllForms();
  }
}

// A program places and sizes the box in design twips; the box then stands
// scaled at every screen class, its texts fit their controls, and where no
// title bar is drawn (offscreen) its caption shows inside it.
TEST_F(ShellFormsTest, WrongBoxIsPlacedAndSizedForTheScreen) {
  struct Case {
    ScreenMetrics screen;
    double x, y;
  };
  const Case cases[] = {{{640, 480, 15, 15}, 1, 1},
                        {{800, 600, 15, 15}, 1.25, 1.25},
                        {{1024, 768, 15, 15}, 1.6, 1.6},
                        {{1024, 768, 12, 12}, 1.28, 1.28}};
  for (const Case& c : cases) {
    platform::gui::setScreenMetricsOverride(c.screen);
    shell::WrongBoxSetup setup;
    // Without the wait ShowWrongBox returns with the box still up, so the checks can follow in
    // plain order and the test unloads it itself.
    setup.wait = false;
    setup.onLoad = [](shell::WrongBox& b) {
      b.Move(2340, 1500, 4575, 1965);
      b.Command2.Caption("Display &Solution");
    };
    shell::ShowWrongBox(setup);
    shell::WrongBox& box = shell::wrongbox();
    const std::string at = std::to_string(c.screen.widthPixels);
    // 16 twips allow for rounding to whole pixels, which are 12 or 15 twips here. At factor 1.28
    // the left is 2340 * 1.28 = 2995.2.
    EXPECT_NEAR(box.Left(), 2340 * c.x, 16) << at;
    EXPECT_NEAR(box.Top(), 1500 * c.y, 16) << at;
    EXPECT_NEAR(box.Width(), 4575 * c.x, 16) << at;
    EXPECT_NEAR(box.Height(), 1965 * c.y, 16) << at;
    forms::DoEvents();
    ASSERT_TRUE(box.TitleStrip.Visible()) << at;
    EXPECT_EQ(box.TitleStrip.Caption(), "Your answer is incorrect.");
    // The caption strip stands above the face and the label, inside the box.
    EXPECT_LE(box.TitleStrip.Top() + box.TitleStrip.Height(), box.Picture1.Top() + 1) << at;
    // The controls are of different classes; the casts give the braced list the one element type
    // it needs.
    for (forms::Control* control :
         {static_cast<forms::Control*>(&box.Label1), static_cast<forms::Control*>(&box.Command2),
          static_cast<forms::Control*>(&box.tryagain)}) {
      const QWidget* w = control->widget();
      ASSERT_NE(w, nullptr);
      const QFontMetrics fm(w->font());
      // The ampersand only marks the access key and takes no room, so "Display &Solution" is
      // measured as "Display Solution".
      QString text = QString::fromStdString(control->Caption()).remove(QLatin1Char('&'));
      EXPECT_LE(fm.horizontalAdvance(text), w->width()) << at << " " << control->Name();
      EXPECT_LE(w->geometry().bottom(), w->parentWidget()->height())
          << at << " " << control->Name();
    }
    box.Unload();
  }
}

TEST_F(ShellFormsTest, WrongBoxWithoutThePictureLibraryKeepsItsFace) {
  shell::state().variant.pictureLibrary = "NOVAULT32.DLL";
  shell::WrongBox& box = shell::wrongbox();
  box.Show();
  box.Timer1.fire();
  box.Timer1.fire();
  EXPECT_TRUE(shown().empty());
  // A missing library is only noted in the state, as -1, Basic's True; the two ticks above pass
  // without a message box.
  EXPECT_EQ(shell::state().ErrorState.ResDllMissing, -1);
}

TEST_F(ShellFormsTest, ScoreBoardInTheDemonstration) {
  platform::gui::setScreenMetricsOverride(ScreenMetrics{800, 600, 15, 15});
  shell::ScoreBoard& board = shell::frmstrike();
  // The mode is set before Load, which fills in the board: in mode 1 it is disabled and already
  // shows one strike.
  board.SessionMode = 1;
  board.Load();
  EXPECT_FALSE(board.Enabled());
  EXPECT_EQ(board.NoStrikes.Caption(), "1");
  // The window's place may be rounded to pixels, so it gets 16 twips of room; the underlines below
  // must match to a thousandth.
  EXPECT_NEAR(board.Left(), 4700 * 1.25, 16);
  EXPECT_NEAR(board.Top(), 2010 * 1.25, 16);
  EXPECT_EQ(board.Label1[0].Caption(), "out of 5");
  EXPECT_EQ(board.MaxStrikes.Caption(), "3");
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(board.Line1[i].X1(), shell::kScoreUnderlines[i].x1 * 1.25, 1e-3);
    EXPECT_NEAR(board.Line1[i].X2(), shell::kScoreUnderlines[i].x2 * 1.25, 1e-3);
  }
  board.Unload();
}

TEST_F(ShellFormsTest, ScoreBoardInPracticeIsParked) {
  shell::ScoreBoard& board = shell::frmstrike();
  board.SessionMode = 2;
  board.QuestionsPerSession = 10;
  board.StrikesAllowed = 2;
  board.Show();
  EXPECT_TRUE(board.Enabled());
  // Show leaves the board enabled but off the screen: a parked board counts as loaded without
  // being visible.
  EXPECT_TRUE(board.isParked());
  EXPECT_FALSE(board.isShownOnScreen());
  EXPECT_EQ(board.Label1[0].Caption(), "out of 10");
  EXPECT_EQ(board.MaxStrikes.Caption(), "2");
  board.Unload();
  // The board is shared and keeps its fields after Unload. The demonstration test expects "out of
  // 5" and "3" without setting them, so both are put back.
  board.QuestionsPerSession = 5;
  board.StrikesAllowed = 3;
}

}  // namespace

namespace {

// Has nothing but a name, so two of them start out alike and any difference comes from the calls
// made on them.
class PlainForm : public forms::Form {
 public:
  explicit PlainForm(const char* name) : forms::Form(name) {}
};

TEST_F(ShellFormsTest, TrimSystemMenuFixesTheWindowOnSnappedScreens) {
  PlainForm first("first");
  PlainForm second("second");
  shell::TrimSystemMenu(first);  // a standard screen: untouched
  EXPECT_TRUE(first.MaxButton());
  EXPECT_EQ(first.BorderStyle(), forms::vbSizable);
  EXPECT_EQ(shell::systemMenuOf(first).items, shell::SystemMenu{}.items);

  // Sets the flag directly instead of through a snapped screen, since TrimSystemMenu goes by it.
  shell::state().FactorSnapped = -1;
  shell::TrimSystemMenu(first);
  shell::TrimSystemMenu(second);
  for (forms::Form* f : {static_cast<forms::Form*>(&first), static_cast<forms::Form*>(&second)}) {
    EXPECT_FALSE(f->MaxButton());
    EXPECT_TRUE(f->MinButton());
    EXPECT_EQ(f->BorderStyle(), forms::vbFixedSingle);
  }
  // Both forms were built alike, yet the one trimmed first ends with two entries and the next
  // keeps a 0 between them; the order of the two calls above therefore matters.
  EXPECT_EQ(shell::systemMenuOf(first).items,
            (std::vector<int>{shell::kScMinimize, shell::kScClose}));
  EXPECT_EQ(shell::systemMenuOf(second).items,
            (std::vector<int>{shell::kScMinimize, 0, shell::kScClose}));
  first.Unload();
  second.Unload();
}

}  // namespace

namespace {

// A main window wired the way the test needs it: the placement runs on load, and the backdrop is
// tied to the window in the constructor, before anything is shown.
class MainForm : public forms::MDIForm {
 public:
  MainForm() : forms::MDIForm("main") {
    onLoad = [this] { shell::PlaceMainWindow(*this); };
    shell::FollowBackdrop(*this);
  }

 protected:
  void design() override {
    // The design's state and colour differ from what the snapped case expects, normal and white,
    // so those checks show that loading changed them.
    WindowState(forms::vbMaximized);
    BackColor(forms::vbApplicationWorkspace);
    Move(0, 0, 9600, 7200);
  }
};

// On a snapped screen the main window stands centred at the standard size
// over the backdrop, and the backdrop follows it as it is minimised and
// restored; on a standard screen the window stays maximised alone.
TEST_F(ShellFormsTest, MainWindowPlacementAndBackdropByScreenClass) {
  struct Case {
    ScreenMetrics screen;
    bool snapped;
    double left, top, width, height;
  };
  const double f = 1.6f;
  // The second screen is 1280 * 15 = 19200 by 15360 twips, which would be factor 2, but the window
  // is held at 1.6: 9720 * 1.6 = 15552 wide, so its left is (19200 - 15552) / 2 = 1824, and the
  // top comes to 1824 as well.
  const Case cases[] = {
      {{640, 480, 15, 15}, false, 0, 0, 9600, 7200},
      {{1280, 1024, 15, 15},
       true,
       (19200 - 9720 * f) / 2,
       (15360 - 7320 * f) / 2,
       9720 * f,
       7320 * f},
  };
  for (const Case& c : cases) {
    platform::gui::setScreenMetricsOverride(c.screen);
    MainForm main;
    main.Show();
    const std::string at = std::to_string(c.screen.widthPixels);
    EXPECT_EQ(main.BackColor(), forms::vbWhite) << at;
    EXPECT_EQ(shell::state().FactorSnapped != 0, c.snapped) << at;
    EXPECT_EQ(main.WindowState(), c.snapped ? forms::vbNormal : forms::vbMaximized) << at;
    EXPECT_EQ(shell::frmblack().IsLoaded(), c.snapped) << at;
    // Only the snapped window has a place of its own to compare; the other one is maximised.
    if (c.snapped) {
      EXPECT_NEAR(main.Left(), c.left, 16) << at;
      EXPECT_NEAR(main.Top(), c.top, 16) << at;
      EXPECT_NEAR(main.Width(), c.width, 16) << at;
      EXPECT_NEAR(main.Height(), c.height, 16) << at;
    }
    main.WindowState(forms::vbMinimized);
    // The resize handler is called by hand, so the check does not depend on when the window system
    // reports the new state.
    main.onResize();
    EXPECT_FALSE(shell::frmblack().IsLoaded()) << at;
    main.WindowState(forms::vbNormal);
    main.onResize();
    // The backdrop comes back only where there was one: on the standard screen restoring the
    // window must not bring it up.
    EXPECT_EQ(shell::frmblack().IsLoaded(), c.snapped) << at;
    // Unloads the window and the backdrop before main is destroyed at the end of the round; the
    // flag is then cleared for the next screen.
    forms::unloadAllForms();
    shell::state().FactorSnapped = 0;
  }
}

}  // namespace
