#include "platform/gui/script.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

#include "platform/gui/tests/gui_test_support.h"
#include "platform/base/seed.h"
#include "platform/gui/message_box.h"
#include "platform/gui/step_times.h"

using namespace platform::gui;

namespace script_test {

TEST(ScriptParse, VerbsKeepTheirTextWhole) {
  const std::vector<ScriptStep> steps =
      parseScript("  practice ;; type 12.5 x ; menu Options/Print Certificate;wait 20;click  OK ");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].verb, "practice");
  EXPECT_TRUE(steps[0].rest.empty());
  EXPECT_EQ(steps[1].rest, "12.5 x");
  EXPECT_EQ(steps[1].words, (std::vector<std::string>{"12.5", "x"}));
  EXPECT_EQ(steps[2].rest, "Options/Print Certificate");
  EXPECT_EQ(steps[3].word(0), "20");
  EXPECT_EQ(steps[3].word(1), "");
  EXPECT_EQ(steps[4].rest, "OK");
}

// The shared names win over the older names the chart tutors used.
TEST(ScriptEnvironment, SharedNameThenAlias) {
  ::unsetenv("MARLOWICK_SCRIPT");
  ::unsetenv("MARLOWICK_SEED");
  ::setenv("OLD_SCRIPT", "quit", 1);
  ::setenv("OLD_SEED", "17", 1);
  EXPECT_EQ(scriptFromEnvironment({"OLD_SCRIPT"}), "quit");
  EXPECT_EQ(platform::seedFromEnvironment({"OLD_SEED"}), 17u);
  EXPECT_EQ(platform::seedFromEnvironment(), std::nullopt);
  ::setenv("MARLOWICK_SCRIPT", "practice", 1);
  ::setenv("MARLOWICK_SEED", "4294967295", 1);
  EXPECT_EQ(scriptFromEnvironment({"OLD_SCRIPT"}), "practice");
  EXPECT_EQ(platform::seedFromEnvironment({"OLD_SEED"}), 4294967295u);
  for (const char* bad : {"-1", "12x", "4294967296", " "}) {
    ::setenv("MARLOWICK_SEED", bad, 1);
    EXPECT_EQ(platform::seedFromEnvironment(), std::nullopt) << bad;
  }
  ::unsetenv("MARLOWICK_SCRIPT");
  ::unsetenv("MARLOWICK_SEED");
  ::unsetenv("OLD_SCRIPT");
  ::unsetenv("OLD_SEED");
}

class ScriptWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setWindowTitle("Script Test");
    auto* central = new QWidget(&window_);
    auto* layout = new QVBoxLayout(central);
    edit_ = new QLineEdit(central);
    ok_ = new QPushButton("&Submit Answer", central);
    hidden_ = new QPushButton("Hidden", central);
    layout->addWidget(edit_);
    layout->addWidget(ok_);
    layout->addWidget(hidden_);
    window_.setCentralWidget(central);
    QMenu* options = window_.menuBar()->addMenu("&Options");
    print_ = options->addAction("&Print Certificate...\tCtrl+P");
    grayed_ = options->addAction("&Resize Data");
    grayed_->setEnabled(false);
    practice_ = window_.menuBar()->addAction("&Practice");
    QObject::connect(options, &QMenu::aboutToShow, [this] { ++opened_; });
    QObject::connect(print_, &QAction::triggered, [this] { ++printed_; });
    QObject::connect(grayed_, &QAction::triggered, [this] { ++printed_; });
    QObject::connect(practice_, &QAction::triggered, [this] { ++practised_; });
    QObject::connect(ok_, &QPushButton::clicked, [this] { ++submitted_; });
    QObject::connect(hidden_, &QPushButton::clicked, [this] { ++submitted_; });
    window_.show();
    hidden_->hide();
    window_.activateWindow();
    edit_->setFocus();
    QCoreApplication::processEvents();
  }

  QMainWindow window_;
  QLineEdit* edit_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* hidden_ = nullptr;
  QAction* print_ = nullptr;
  QAction* grayed_ = nullptr;
  QAction* practice_ = nullptr;
  int opened_ = 0, printed_ = 0, practised_ = 0, submitted_ = 0;
};

TEST_F(ScriptWindow, MenusByTheirCaptions) {
  EXPECT_TRUE(chooseMenu("options/print certificate"));
  EXPECT_EQ(opened_, 1) << "the menu is opened on the way, as a click opens it";
  EXPECT_EQ(printed_, 1);
  EXPECT_TRUE(chooseMenu("Practice"));
  EXPECT_EQ(practised_, 1);
  EXPECT_FALSE(chooseMenu("Options/Resize Data")) << "a grayed item cannot be chosen";
  EXPECT_FALSE(chooseMenu("Options/Nothing"));
  EXPECT_TRUE(chooseMenu("Options")) << "a menu's title opens it";
  EXPECT_EQ(opened_, 4) << "also the two menus opened in vain";
  EXPECT_EQ(printed_, 1);
}

// Windows a window owns are its children: a menu path is chosen in the
// window that shows it, never in a hidden window the active one owns (on a
// bare X server the owner stays active while a window it owns is shown over it).
TEST_F(ScriptWindow, MenusOfAnOwnedWindowOnlyWhereItIsShown) {
  int hiddenClosed = 0, shownClosed = 0;
  auto owned = [this](const char* title, int& closed) {
    auto* w = new QMainWindow(&window_, Qt::Window);
    w->setWindowTitle(title);
    QObject::connect(w->menuBar()->addAction("&Close"), &QAction::triggered,
                     [&closed] { ++closed; });
    return w;
  };
  QMainWindow* hidden = owned("Table", hiddenClosed);
  QMainWindow* shown = owned("Tutor", shownClosed);
  hidden->show();
  QCoreApplication::processEvents();
  hidden->hide();
  shown->show();
  window_.activateWindow();
  QCoreApplication::processEvents();
  EXPECT_TRUE(chooseMenu("Close"));
  EXPECT_EQ(shownClosed, 1);
  EXPECT_EQ(hiddenClosed, 0) << "the hidden window's item was chosen";
  shown->hide();
  EXPECT_FALSE(chooseMenu("Close")) << "no window shows a Close item";
  EXPECT_EQ(hiddenClosed, 0);
  delete hidden;
  delete shown;
}

TEST_F(ScriptWindow, ButtonsOnlyWhenAPersonCouldPressThem) {
  EXPECT_TRUE(clickButton("Submit Answer"));
  EXPECT_EQ(submitted_, 1);
  EXPECT_FALSE(clickButton("Hidden"));
  ok_->setEnabled(false);
  EXPECT_FALSE(clickButton("Submit Answer"));
  EXPECT_EQ(submitted_, 1);
}

TEST_F(ScriptWindow, TypingAndKeysReachTheFocus) {
  ASSERT_EQ(QApplication::focusWidget(), edit_);
  typeText("Ab 1.5");
  EXPECT_EQ(edit_->text(), "Ab 1.5");
  EXPECT_TRUE(pressKeys("Backspace Backspace"));
  EXPECT_EQ(edit_->text(), "Ab 1");
  EXPECT_TRUE(pressKeys("Home Delete"));
  EXPECT_EQ(edit_->text(), "b 1");
  EXPECT_FALSE(pressKeys("NoSuchKey"));
}

// With no window active (offscreen, or no window manager), typed keys go to
// the focus of the modal window, else of the window shown last.
TEST(ScriptKeys, WithoutAnActiveWindowTheyReachTheTopWindowsFocus) {
  struct Window {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    explicit Window(const char* title) {
      window.setWindowTitle(title);
      edit->setFocus();
    }
  };
  // A window shown and closed leaves no window active, as a closed message
  // box does where nothing activates the window under it.
  auto noWindowActive = [] {
    QWidget passing;
    passing.show();
    QCoreApplication::processEvents();
    passing.hide();
    QCoreApplication::processEvents();
    return QApplication::activeWindow() == nullptr && QApplication::focusWidget() == nullptr;
  };
  Window first("First"), second("Second");
  first.window.show();
  second.window.show();
  ASSERT_TRUE(noWindowActive());
  typeText("12");
  EXPECT_EQ(second.edit->text(), "12");
  EXPECT_TRUE(first.edit->text().isEmpty());
  EXPECT_TRUE(pressKeys("Backspace"));
  EXPECT_EQ(second.edit->text(), "1");
  // Shown again, the first window stands over the second.
  first.window.hide();
  first.window.show();
  ASSERT_TRUE(noWindowActive());
  typeText("3");
  EXPECT_EQ(first.edit->text(), "3");
  // A modal box takes the keys before every other window, at its own focus.
  QDialog box;
  auto* answer = new QLineEdit(&box);
  answer->setFocus();
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(noWindowActive());
  typeText("4");
  EXPECT_EQ(answer->text(), "4");
  EXPECT_EQ(first.edit->text(), "3");
  EXPECT_EQ(second.edit->text(), "1");
}

// A window is found by its name or title; a child window inside the main
// window's frame area is pictured with its frame.
TEST_F(ScriptWindow, WindowsByNameOrTitle) {
  EXPECT_EQ(windowNamed("Script Test"), &window_);
  auto* area = new QMdiArea(window_.centralWidget());
  auto* child = new QWidget;
  child->setObjectName("limits");
  child->resize(80, 60);
  QMdiSubWindow* frame = area->addSubWindow(child);
  area->show();
  frame->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(windowNamed("limits"), frame);
  EXPECT_EQ(windowNamed("nothing"), nullptr);
  QTemporaryDir dir;
  const QString file = dir.filePath("limits.png");
  EXPECT_TRUE(saveWindowShot(windowNamed("limits"), file));
  EXPECT_FALSE(QImage(file).isNull());
  EXPECT_FALSE(saveWindowShot(nullptr, file));
  // From a script: a title with blanks, the file last.
  Script script;
  const QString titled = dir.filePath("titled.png");
  script.perform(parseScript("shotwindow Script Test " + titled.toStdString()).front());
  EXPECT_FALSE(QImage(titled).isNull());
}

// Of two windows with one title, the one on the screen is found, whichever
// was made first; a hidden one is found only when no shown one has the name.
TEST_F(ScriptWindow, AShownWindowIsFoundBeforeAHiddenOneOfTheSameName) {
  // Many hidden copies, so that the search's order cannot hit the shown one by luck.
  std::vector<std::unique_ptr<QWidget>> hidden;
  for (int i = 0; i < 24; ++i) {
    hidden.push_back(std::make_unique<QWidget>());
    hidden.back()->setWindowTitle("Formulation");
  }
  QWidget shown;
  shown.setWindowTitle("Formulation");
  shown.resize(60, 40);
  shown.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(windowNamed("Formulation"), &shown);
  shown.hide();
  const QWidget* found = windowNamed("Formulation");
  ASSERT_NE(found, nullptr);
  EXPECT_FALSE(found->isVisible());
}

// Steps run in order on the event loop; a program's verb replaces a shared one.
TEST_F(ScriptWindow, StepsRunInOrderWithTheProgramsVerbs) {
  Script script;
  std::vector<std::string> done;
  script.add("note", [&](const ScriptStep& s) { done.push_back(s.rest); });
  script.add("type", [&](const ScriptStep& s) { done.push_back("typed " + s.rest); });
  EXPECT_FALSE(script.perform({"nonsense", "", {}}));
  script.start(parseScript("note one; wait 30; type 12; click Submit Answer; note two"));
  QEventLoop loop;
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done.size() == 3) loop.quit();
  });
  poll.start(10);
  loop.exec();
  EXPECT_EQ(done, (std::vector<std::string>{"one", "typed 12", "two"}));
  EXPECT_EQ(submitted_, 1);
  EXPECT_TRUE(edit_->text().isEmpty()) << "the program's own type took the place of the shared one";
}

}  // namespace script_test

namespace script_test {

// Runs the script's steps, the last of which is `done` (a verb that sets
// DONE), and returns when it has run or after 20 seconds.
void runUntilDone(const Script& script, const char* steps, const bool& done) {
  script.start(parseScript(steps));
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
}

// With the step-times hook set, each step but `wait` writes its time to the
// painted response: a step that shows a window is timed past that window's
// first paint.
// On a real display a shown window is on the screen only once the window
// system has exposed it: the next step waits for that, as a person would,
// and goes on when the window is exposed or gone; one that is never shown on
// the screen holds the script up for a bounded while only.
TEST(ScriptExposure, AStepWaitsForTheWindowsShownBeforeIt) {
  // A window the window system does not show: visible to the program, never exposed.
  QWidget unseen;
  unseen.setAttribute(Qt::WA_DontShowOnScreen);
  unseen.setWindowTitle("Unseen");
  Script script;
  QElapsedTimer clock;
  std::vector<qint64> at;
  script.add("note", [&](const ScriptStep&) {
    at.push_back(clock.elapsed());
    if (at.size() == 1) unseen.show();
  });
  auto runUntil = [&](std::size_t steps) {
    QEventLoop loop;
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (at.size() == steps) loop.quit();
    });
    poll.start(5);
    loop.exec();
  };
  // Gone after 300 ms: the step after the one that showed it runs then.
  QTimer::singleShot(300, [&] { unseen.hide(); });
  clock.start();
  script.start(parseScript("note; wait 0; note"));
  runUntil(2);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1], 250) << "the step ran while the window shown before it was not on the screen";
  EXPECT_LT(at[1], 1500) << "the step did not go on when the window went";
  // Never exposed: the script goes on after a while.
  at.clear();
  clock.restart();
  script.start(parseScript("note; wait 0; note"));
  runUntil(2);
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GE(at[1], 1500);
  unseen.hide();
}

TEST(ScriptStepTimes, EachStepTimedToItsPaint) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("steps.txt"));
  ::setenv("MARLOWICK_STEP_TIMES", file.toLocal8Bit().constData(), 1);
  QWidget window;
  window.resize(200, 100);
  struct Painted : QObject {
    QElapsedTimer since;
    double firstPaintMs = -1;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && firstPaintMs < 0)
        firstPaintMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
      return false;
    }
  } painted;
  window.installEventFilter(&painted);
  Script script;
  script.add("show", [&](const ScriptStep&) {
    painted.since.start();
    window.show();
  });
  script.add("nothing", [](const ScriptStep&) {});
  script.start(parseScript("show; wait 100; nothing"));
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);
  loop.exec();
  // The last step's line is written when the next begins or the program ends.
  script.start(parseScript("nothing"));
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  endStepTimes();
  ::unsetenv("MARLOWICK_STEP_TIMES");

  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QStringList lines =
      QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
  const QStringList show = lines[0].split(QLatin1Char('\t'));
  ASSERT_EQ(show.size(), 3);
  EXPECT_EQ(show[2], QStringLiteral("show"));
  ASSERT_GE(painted.firstPaintMs, 0);
  EXPECT_GE(show[0].toDouble(), painted.firstPaintMs);
  EXPECT_EQ(lines[1].section(QLatin1Char('\t'), 2), QStringLiteral("nothing"));
  for (const QString& line : lines) EXPECT_FALSE(line.endsWith(QLatin1String("wait 100")));
}

// What ends a timed step, case by case: a window repainted long after it was
// shown is timed to its first paint; a window shown late by what the step
// started is waited for; a step that paints nothing ends when the program goes
// idle, with its own processor time; and the last step's line, written at the
// end, does not repeat the step before it.
TEST(ScriptStepTimes, TheClockEndsAStepAtTheLastPaintOfWhatItShowedOrChanged) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("steps.txt"));
  ::setenv("MARLOWICK_STEP_TIMES", file.toLocal8Bit().constData(), 1);
  QWidget shown, late;
  shown.resize(200, 100);
  late.resize(200, 100);
  // Spends MS of processor time.
  const auto busy = [](double ms) {
    const std::clock_t start = std::clock();
    while (double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC < ms) {
    }
  };
  Script script;
  script.add("repainted", [&](const ScriptStep&) {
    shown.show();
    QTimer::singleShot(250, &shown, [&] { shown.repaint(); });
  });
  script.add("showlate",
             [&](const ScriptStep&) { QTimer::singleShot(150, &late, [&] { late.show(); }); });
  script.add("busy", [&](const ScriptStep&) { busy(60); });
  script.add("quit", [](const ScriptStep&) {});
  bool done = false;
  script.add("done", [&](const ScriptStep&) { done = true; });
  runUntilDone(script, "repainted; wait 500; showlate; wait 500; busy; wait 50; quit; done", done);
  endStepTimes();
  ::unsetenv("MARLOWICK_STEP_TIMES");
  ASSERT_TRUE(done);

  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  std::map<QString, std::pair<double, double>> steps;  // wall and processor time
  for (const QString& line :
       QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(QLatin1Char('\t'));
    ASSERT_EQ(parts.size(), 3) << line.toStdString();
    steps[parts[2]] = {parts[0].toDouble(), parts[1].toDouble()};
  }
  const struct {
    const char* step;
    double wallAtLeast, wallBelow, cpuAtLeast, cpuBelow;
  } cases[] = {
      {"repainted", 0, 200, 0, 1e9},  // the repaint at 250 ms is not the step's
      {"showlate", 150, 450, 0, 1e9}, {"busy", 55, 1e9, 55, 1e9},
      {"quit", 0, 1e9, 0, 40},  // not the 60 ms of the step before
      {"done", 0, 1e9, 0, 1e9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto it = steps.find(QString::fromLatin1(c.step));
    ASSERT_NE(it, steps.end()) << "the step was not timed";
    EXPECT_GE(it->second.first, c.wallAtLeast);
    EXPECT_LT(it->second.first, c.wallBelow);
    EXPECT_GE(it->second.second, c.cpuAtLeast);
    EXPECT_LT(it->second.second, c.cpuBelow);
  }
}

// A box the answers file answers, brought up by a timed step, is shown and
// stays up until the step's response has painted it; its answer ends the
// step and is timed as a step of its own, to what it brings; with no step
// timed the box is answered without being shown.
TEST(ScriptStepTimes, ABoxAnsweredFromTheFileStaysUpUntilItsStepHasPaintedIt) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("steps.txt"));
  const QString answers = dir.filePath(QStringLiteral("answers.txt"));
  QFile(answers).open(QIODevice::WriteOnly);
  ::setenv("MARLOWICK_ANSWERS", answers.toLocal8Bit().constData(), 1);
  struct BoxPaints : QObject {
    QElapsedTimer since;
    double firstPaintMs = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint && firstPaintMs < 0 && o->isWidgetType() &&
          qobject_cast<QMessageBox*>(static_cast<QWidget*>(o)->window()) != nullptr)
        firstPaintMs = static_cast<double>(since.nsecsElapsed()) / 1e6;
      return false;
    }
  } paints;
  qApp->installEventFilter(&paints);
  double answeredMs = -1;
  QWidget after;
  after.resize(200, 100);
  Button answer = Button::Cancel;
  Script script;
  script.add("ask", [&](const ScriptStep&) {
    paints.since.start();
    answer = MessageBox(nullptr, QStringLiteral("Asked"), QStringLiteral("Box"), Buttons::OK);
    answeredMs = static_cast<double>(paints.since.nsecsElapsed()) / 1e6;
    // What the answer brings, 100 ms on: not the step's.
    QTimer::singleShot(100, &after, [&] { after.show(); });
  });
  bool done = false;
  script.add("done", [&](const ScriptStep&) { done = true; });
  const auto run = [&] {
    done = false;
    runUntilDone(script, "ask; wait 400; done", done);
  };
  ::setenv("MARLOWICK_STEP_TIMES", file.toLocal8Bit().constData(), 1);
  run();
  endStepTimes();
  ::unsetenv("MARLOWICK_STEP_TIMES");
  const double timedPaintMs = paints.firstPaintMs, timedAnswerMs = answeredMs;
  after.hide();
  paints.firstPaintMs = -1;
  run();
  qApp->removeEventFilter(&paints);
  ::unsetenv("MARLOWICK_ANSWERS");
  ASSERT_TRUE(done);
  EXPECT_EQ(answer, Button::OK);
  EXPECT_LT(paints.firstPaintMs, 0) << "a box answered with no step timed was shown";

  ASSERT_GE(timedPaintMs, 0) << "the box was not painted";
  EXPECT_GT(timedAnswerMs, timedPaintMs) << "the box was answered before it was painted";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QStringList lines =
      QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  const QStringList ask = lines[0].split(QLatin1Char('\t'));
  ASSERT_EQ(ask.size(), 3);
  EXPECT_EQ(ask[2], QStringLiteral("ask"));
  EXPECT_GE(ask[0].toDouble(), timedPaintMs);
  EXPECT_LE(ask[0].toDouble(), timedAnswerMs) << "the answer's window was counted in the step";
  ASSERT_GE(lines.size(), 2);
  const QStringList answered = lines[1].split(QLatin1Char('\t'));
  ASSERT_EQ(answered.size(), 3);
  EXPECT_EQ(answered[2], QStringLiteral("answered Box"));
  EXPECT_GE(answered[0].toDouble(), 100) << "the window the answer brought was not waited for";
}

}  // namespace script_test
