// The family's main window on real forms, offscreen: its controls are made
// in the tutor's order under the tutor's names (a form lists, stacks and
// orders its menus by the order they are made in), and the key the window
// gives the tutor's hidden item runs it only while a person could choose it.
#include "tutors/network/lib/main_window.h"

#include <gtest/gtest.h>

#include <QShortcut>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace network {
namespace {

// Stands in for the tutor around the window. OwnOption counts its runs, which is how the key test
// sees that the item ran.
class Host : public MainWindowHost {
 public:
  void StartDemonstration() override {}
  // There is no SessionCommands object here to return a reference to, so a call ends the whole
  // test program instead of failing one test.
  shell::SessionCommands& SetCommands() override { std::abort(); }
  void Calculator() override {}
  void CalculatorHelp() override {}
  void PrintCertificate() override {}
  void ChooseSeries() override {}
  void About() override {}
  bool ConfirmQuit() override { return true; }
  void OwnOption() override { ++ownRuns; }
  int ownRuns = 0;
};

const MainFrameLayout kLayout{"Title", "Step", 5500, 1700,  0,     1500, 555,
                              1500,    "L1",   "L2", "&L1", "&L2", false};

// One flag moves three things at once: the level panel, the Practice twin and the own item. The
// own item also takes the flag's opposite, so a late item starts hidden and an early one visible.
MainWindowDesign Design(bool early, const char* ownKeys) {
  return {kLayout, "calc", "help", "lev1",   "lev2",
          early,   "twin", early,  "series", {"own", "&Own", early, "", ownKeys, !early, false}};
}

std::vector<std::string> Names(const forms::Form& form) {
  std::vector<std::string> names;
  for (const forms::Control* c : form.Controls()) names.push_back(c->Name());
  return names;
}

std::vector<std::string> Captions(const std::vector<forms::Menu*>& items) {
  std::vector<std::string> captions;
  for (const forms::Menu* m : items) captions.push_back(m->Caption());
  return captions;
}

TEST(NetworkMainWindow, MakesItsControlsInTheTutorsOrderUnderItsNames) {
  struct Case {
    bool early;  // the level panel, the Practice twin and the own item each made early
    std::vector<std::string> names;
    std::vector<std::string> options;
  };
  // Three things differ from the early list: lblQ_0 to lblQ_2 come before PicD, lev1 and lev2;
  // twin follows mPrac2 instead of preceding mPractice; and own follows mCalcHelp instead of
  // preceding mCalc.
  const std::vector<std::string> late = {
      "Picture1", "ProfPic",  "calc",     "help",   "lblQ_0",    "lblQ_1", "lblQ_2",
      "PicD",     "lev1",     "lev2",     "mDemo",  "mPractice", "mPrac1", "mPrac2",
      "twin",     "mCertify", "mOptions", "mCalc",  "mCalcHelp", "own",    "mSep1",
      "mPrint",   "series",   "mSep2",    "mABout", "mQuit"};
  const std::vector<std::string> early = {
      "Picture1", "ProfPic",  "calc",     "help",   "PicD",  "lev1",      "lev2",
      "lblQ_0",   "lblQ_1",   "lblQ_2",   "mDemo",  "twin",  "mPractice", "mPrac1",
      "mPrac2",   "mCertify", "mOptions", "own",    "mCalc", "mCalcHelp", "mSep1",
      "mPrint",   "series",   "mSep2",    "mABout", "mQuit"};
  // These five end the Options menu in both cases. mQuit is in the name lists but not here, since
  // it is not one of that menu's children.
  const std::vector<std::string> tail = {"-", "&Print Certificate", "C&ertification Series", "-",
                                         "&About Module"};
  std::vector<std::string> lateOptions = {"&Calculator", "Calculator &Help", "&Own"};
  std::vector<std::string> earlyOptions = {"&Own", "&Calculator", "Calculator &Help"};
  lateOptions.insert(lateOptions.end(), tail.begin(), tail.end());
  earlyOptions.insert(earlyOptions.end(), tail.begin(), tail.end());
  for (const Case& c : {Case{false, late, lateOptions}, Case{true, early, earlyOptions}}) {
    Host host;
    MainWindow main(host, Design(c.early, ""));
    main.Load();
    EXPECT_EQ(Names(main), c.names) << c.early;
    EXPECT_EQ(Captions(main.mOptions.children()), c.options) << c.early;
    EXPECT_EQ(main.Own.Visible(), c.early) << "a late own item is hidden at design";
    main.Unload();
  }
}

TEST(NetworkMainWindow, TheOwnItemsKeyRunsItOnlyWhileOptionsAndTheItemAreEnabled) {
  struct Case {
    bool options, own;
    int runs;
  };
  // Each refusal turns off just one of the two, so neither check can cover for the other. The item
  // is made late, hence hidden, so the first case also shows that being hidden does not stop the
  // key.
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
    Host host;
    MainWindow main(host, Design(false, "Ctrl+R"));
    main.Load();
    main.mOptions.Enabled(c.options);
    main.Own.Enabled(c.own);
    QShortcut* key = nullptr;
    for (QShortcut* s : main.window()->findChildren<QShortcut*>())
      if (s->key() == QKeySequence("Ctrl+R")) key = s;
    ASSERT_NE(key, nullptr);
    // Emitting the signal needs no focus or key event and reaches its handlers even if the
    // shortcut were disabled, so a count of 0 has to come from the check behind the signal.
    emit key->activated();
    EXPECT_EQ(host.ownRuns, c.runs) << c.options << c.own;
    main.Unload();
  }
}

}  // namespace
}  // namespace network
