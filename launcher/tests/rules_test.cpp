// The index program's rules without its form: caption padding, button places,
// the snapped form's place, the bottom buttons, module starts and their waits,
// and the quit rules.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/captions.h"
#include "launcher/layout.h"
#include "launcher/module_start.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace fs = std::filesystem;
using namespace launcher;

namespace {

// A font in which every character is 100 twips wide and a blank 50.
double fixedWidth(const std::string& text) {
  double width = 0;
  for (char c : text) width += c == ' ' ? 50 : 100;
  return width;
}

// One message box as the code under test asked for it, kept so that a test can check text, flags
// and title after the call.
struct Shown {
  std::string text;
  int flags;
  std::string title;
};

// Takes the place of the message boxes: it notes each request and answers at once, so no test
// waits for a click. The function from fn() holds a pointer to this object, so the Recorder must
// outlive its use.
struct Recorder {
  std::vector<Shown> shown;
  std::vector<int> answers;  // given in order; OK when none is left
  MessageFn fn() {
    return [this](const std::string& text, int flags, const std::string& title) {
      shown.push_back({text, flags, title});
      // The check comes before front(), which is undefined on an empty vector.
      if (answers.empty()) return kAnswerOK;
      const int answer = answers.front();
      answers.erase(answers.begin());
      return answer;
    };
  }
};

// A private folder under /tmp that lives as long as the object. The programs a test starts are in
// it, so it must stay in scope until they have ended.
class TempFolder {
 public:
  // The default leaf has a blank in it, so the tests that name no leaf also run with a path that
  // breaks if it is split at blanks.
  explicit TempFolder(const std::string& leaf = "program folder") {
    // mkdtemp writes the unique name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/launcher-rules-XXXXXX";
    root_ = ::mkdtemp(pattern);
    path_ = root_ / leaf;
    fs::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing, which in
    // a destructor would end the test program.
    fs::remove_all(root_, ignored);
  }
  const fs::path& path() const { return path_; }
  // The slash goes on before the conversion because state.Folder is expected to end in a
  // separator: file names are appended to it directly.
  std::string windows() const { return platform::paths::windowsPath(path_.string() + "/"); }
  void touch(const std::string& name) const { std::ofstream(path_ / name) << ""; }
  void script(const std::string& name, const std::string& body) const {
    const fs::path file = path_ / name;
    // The temporary stream is closed at the end of this statement. The script is therefore
    // complete, and no longer open for writing, before anything runs it.
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
  }

 private:
  fs::path root_;
  fs::path path_;
};

// A file that can't be opened reads as an empty string, so a script that never ran shows up as a
// failed comparison.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// User plus system time of this process alone. RUSAGE_SELF leaves out child processes, so what a
// started module uses is not counted against the wait.
double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

TEST(CaptionPad, StopsOnlyWhenStrictlyWider) {
  struct Case {
    const char* what;
    std::string plain;
    long reference;
    int pad;
  };
  // With 100 twips a character and 50 a blank, nine x's are 900: one blank gives 950, two give
  // 1000, which only equals the reference, and the third gives 1050. Eleven x's are 1100 and need
  // none.
  const Case cases[] = {
      {"as wide as the reference: one blank", std::string(10, 'x'), 1000, 1},
      {"one blank short of the reference", std::string(9, 'x') + " ", 1000, 2},
      {"two blanks short", std::string(9, 'x'), 1000, 3},
      {"wider than the reference", std::string(11, 'x'), 1000, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(captionPad(c.plain, c.reference, fixedWidth), c.pad) << c.what;
}

TEST(CaptionPad, WidthsAreRoundedToWholeTwipsFirst) {
  // 1000.4 twips rounds to 1000: as wide as the reference, so not yet wider.
  auto width = [](const std::string& text) { return text.size() * 100.04; };
  // Without the rounding, 1000.4 would already pass 1000 and the count would be 0. Rounded, it
  // takes one blank, which makes 1100.
  EXPECT_EQ(captionPad(std::string(10, 'x'), 1000, width), 1);
}

TEST(CaptionPad, ABlankThatMeasuresNothingStillEnds) {
  auto width = [](const std::string& text) {
    double w = 0;
    for (char c : text) w += c == ' ' ? 0 : 100;
    return w;
  };
  // The text stays 200 twips wide however many blanks are added, so only the upper limit can end
  // the search.
  EXPECT_EQ(captionPad("xx", 1000, width), kMaxPad);
}

TEST(CaptionPad, FindsTheFirstWiderCountForEveryReference) {
  // Blanks of uneven widths (a font's blank measured with rounding, a first
  // blank that measures more or less than the later ones, so that a guess from
  // the first blank misses) and references from narrower than the caption to
  // wider than the most blanks: the count is always the first one whose
  // padded text is wider.
  struct Blanks {
    const char* what;
    double first, later;
  };
  const Blanks fonts[] = {{"even blanks", 37.4, 37.4},
                          {"a wide first blank", 300, 9.6},
                          {"a narrow first blank", 0.4, 61.3}};
  const std::string plain = "Mean Charts";
  for (const Blanks& f : fonts) {
    auto width = [&](const std::string& text) {
      double w = 0;
      bool first = true;
      for (char c : text) {
        // The blank inside "Mean Charts" counts too. Without padding it is the first blank and
        // gets f.first; with padding the first pad blank takes that width and the inner one gets
        // f.later.
        w += c != ' ' ? 91.7 : first ? f.first : f.later;
        if (c == ' ') first = false;
      }
      return w;
    };
    for (long reference = 0; reference <= 9000; reference += 113) {
      // The expected count comes from trying 0, 1, 2 and so on, with the same rounding and the
      // same strict comparison, up to kMaxPad. It is slow but makes no guess, so it can check a
      // search that does.
      int expected = 0;
      while (expected < kMaxPad &&
             std::lround(width(std::string(static_cast<std::size_t>(expected), ' ') + plain)) <=
                 reference)
        ++expected;
      EXPECT_EQ(captionPad(plain, reference, width), expected) << f.what << " " << reference;
      // A blank's width given from outside only steers the guess: a wrong one
      // (none, negative, far too narrow or too wide) finds the same count.
      for (double blank : {0.0, -3.0, 0.01, f.later, 5000.0})
        EXPECT_EQ(captionPad(plain, reference, width, blank), expected)
            << f.what << " " << reference << " blank " << blank;
    }
  }
}

TEST(FillModuleCaptions, PadsEveryRowAgainstTheWidestCaption) {
  LauncherState state;
  FillModuleCaptions(state, fixedWidth);
  EXPECT_EQ(state.ModuleCaption[6].Caption, " Reliability:  E&xponential Failure Times");
  EXPECT_EQ(state.PlainCaption[6], " Reliability:  Exponential Failure Times");
  // Row 6 is the reference for all rows. It has 35 characters and 5 blanks, 3750 twips by
  // fixedWidth, so a single blank takes it to 3800.
  EXPECT_EQ(state.ModuleCaption[6].Pad, 1);
  for (int row = 1; row <= kModuleCount; ++row) {
    const long reference = std::lround(fixedWidth(state.PlainCaption[6]));
    const int pad = state.ModuleCaption[row].Pad;
    // The pair of checks pins the pad exactly: this many blanks is wider than the reference, one
    // fewer is not. A pad of 0 would make pad - 1 negative, so no caption may be wider than row 6.
    EXPECT_GT(fixedWidth(std::string(pad, ' ') + state.PlainCaption[row]), reference) << row;
    EXPECT_LE(fixedWidth(std::string(pad - 1, ' ') + state.PlainCaption[row]), reference) << row;
  }
  // " &R-Chart": 8 characters and a blank; the widest is 36 characters and 4 blanks.
  EXPECT_EQ(buttonCaption(state, 12), std::string(state.ModuleCaption[13].Pad, ' ') + " &R-Chart");
  // Buttons count from 0 and rows from 1, so button 5 shows row 6. Of the two blanks in front, one
  // is the pad and one belongs to the caption.
  EXPECT_EQ(buttonCaption(state, 5), "  Reliability:  E&xponential Failure Times");
}

TEST(FillModuleFiles, TrimsTheProgramFiles) {
  LauncherState state;
  FillModuleFiles(state);
  // ModuleFile counts from 0, like the index given to StartModule, and not from 1 like the caption
  // rows.
  EXPECT_EQ(state.ModuleFile[0], "branchdraw.exe");
  EXPECT_EQ(state.ModuleFile[11], "sigmachart.exe");
  EXPECT_EQ(state.ModuleFile[22], "perfectinfo.exe");
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
}

TEST(PlainCaption, DropsAcceleratorMarks) {
  EXPECT_EQ(plainCaption("BO&MPLANNER"), "BOMPLANNER");
  // A doubled mark stands for a real ampersand, so one of the two has to stay.
  EXPECT_EQ(plainCaption("A && B"), "A & B");
}

TEST(Layout, ModuleButtonPlaces) {
  struct Case {
    int i;
    double left, top;
  };
  // Buttons 0 to 11 fill the left column and 12 to 22 the right, 470 twips apart: button 11 is at
  // 120 + 11 * 470 = 5290, and button 22, the eleventh of its column, at 120 + 10 * 470 = 4820.
  const Case cases[] = {{0, 765, 120},   {1, 765, 590},   {11, 765, 5290},
                        {12, 5610, 120}, {13, 5610, 590}, {22, 5610, 4820}};
  for (const Case& c : cases) {
    EXPECT_EQ(moduleButtonPlace(c.i), (TwipsRect{c.left, c.top, 3550, 400})) << c.i;
  }
  EXPECT_EQ(moduleIconPlace(0).left, 225);
  EXPECT_EQ(moduleIconPlace(12).left, 5040);
  EXPECT_EQ(moduleIconPlace(0).top, 80);
}

TEST(Layout, SnappedFormIsFixedAndCentred) {
  // 1280 x 1024 at 15 twips a pixel snaps to 1.6.
  const TwipsRect place = snappedFormPlace(19200, 15360, 1.6, 1.6);
  // 15552 is 9720 * 1.6 and 11712 is 7320 * 1.6. Half of what the screen has left over is 1824
  // twips both across and down.
  EXPECT_DOUBLE_EQ(place.width, 15552);
  EXPECT_DOUBLE_EQ(place.height, 11712);
  EXPECT_DOUBLE_EQ(place.left, (19200 - 15552) / 2.0);
  EXPECT_DOUBLE_EQ(place.top, (15360 - 11712) / 2.0);
}

TEST(BottomButtons, ShownByTheFilesOfTheProgramFolder) {
  struct Case {
    bool enrollSw, download;
  };
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    // A new folder for each case, so that a file made for one case can't show a button in the
    // next.
    TempFolder folder;
    if (c.enrollSw) folder.touch("enroll.sw");
    if (c.download) folder.touch("download");
    EXPECT_EQ(bottomButtonsShown(folder.windows()), (BottomButtonsShown{c.enrollSw, c.download}))
        << c.enrollSw << c.download;
  }
  // File names match in any letter case, and the download button appears for "Download.exe" as
  // well as for a bare "download".
  TempFolder upper;
  upper.touch("ENROLL.SW");
  upper.touch("Download.exe");
  EXPECT_EQ(bottomButtonsShown(upper.windows()), (BottomButtonsShown{true, true}));
}

TEST(StartModule, AFailedStartCountsNothingAndNamesThePathInUpperCase) {
  for (int error : {ENOENT, EACCES, ENOMEM}) {
    LauncherState state;
    FillModuleFiles(state);
    state.Folder = "C:\\Suite\\";
    state.ProgramTitle = "Marlowick";
    // Starting from 2 rather than 0 makes both mistakes visible: a count raised and not taken
    // back, and one lowered for a module that never ran.
    state.RunningModules = 2;
    Recorder boxes;
    LaunchServices services;
    services.nativeProgram = [](const std::string& p) { return p; };
    std::string started;
    std::vector<std::string> arguments;
    services.start = [&](const std::string& program, const std::vector<std::string>& args) {
      started = program;
      arguments = args;
      return platform::process::StartResult{0, error};
    };
    // A failed start has no process behind it, so reaching the wait at all is an error.
    services.waitForExit = [](int) { FAIL() << "nothing to wait for"; };
    services.message = boxes.fn();
    EXPECT_EQ(StartModule(state, 11, services), StartOutcome::StartFailed);
    EXPECT_EQ(state.RunningModules, 2);
    // The path is started in its own letter case; only the message turns it to capitals.
    EXPECT_EQ(started, "C:\\Suite\\sigmachart.exe");
    EXPECT_EQ(arguments, std::vector<std::string>{"DADOR"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              error == ENOMEM ? "Out of Memory!" : "File not found: C:\\SUITE\\SIGMACHART.EXE");
    EXPECT_EQ(boxes.shown[0].flags, kExclamation);
    EXPECT_EQ(boxes.shown[0].title, "Marlowick");
  }
}

TEST(StartModule, AMissingProgramThroughTheLayer) {
  TempFolder folder("Program Files");
  LauncherState state;
  FillModuleFiles(state);
  state.Folder = folder.windows();
  Recorder boxes;
  // The real services are used here, with just the message box replaced, so the failure comes from
  // an actual attempt to start a file that the empty folder lacks.
  LaunchServices services = layerLaunchServices();
  services.message = boxes.fn();
  EXPECT_EQ(StartModule(state, 2, services), StartOutcome::StartFailed);
  EXPECT_EQ(state.RunningModules, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "File not found: " + platform::text::toUpperCp1252(state.Folder) + "FORECAST.EXE");
}

// Runs real scripts as modules. The waits and the timer need a Qt application object, which the
// plain tests do without.
class StartModuleWithProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    // QCoreApplication keeps references to argc and argv for its whole life, so they must not be
    // locals of SetUp.
    static int argc = 1;
    static char name[] = "launcher_rules_test";
    static char* argv[] = {name, nullptr};
    // A process may have only one application object, so it is made once and shared by the tests
    // of this fixture.
    if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc, argv);
  }
  static QCoreApplication* app_;
};
QCoreApplication* StartModuleWithProcesses::app_ = nullptr;

TEST_F(StartModuleWithProcesses, StartsByFullPathWithTheTokenAsOneArgument) {
  TempFolder folder("Program Files With Blanks");
  const fs::path out = folder.path() / "seen.txt";
  ::setenv("LAUNCHER_TEST_OUT", out.c_str(), 1);
  // "$@" keeps the arguments apart and each is printed on its own line in brackets, so a split or
  // extra argument would change the file. The script has no .exe, although ModuleFile names
  // sigmachart.exe: the layer has to find it.
  folder.script("sigmachart", "for a in \"$@\"; do echo \"[$a]\"; done > \"$LAUNCHER_TEST_OUT\"");
  LauncherState state;
  FillModuleFiles(state);
  state.Folder = folder.windows();
  Recorder boxes;
  LaunchServices services = layerLaunchServices();
  services.message = boxes.fn();
  int ended = 0;
  services.moduleEnded = [&] { ++ended; };
  EXPECT_EQ(StartModule(state, 11, services), StartOutcome::Ended);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(state.RunningModules, 0);
  EXPECT_EQ(ended, 1);
  // Reading at once is sound because StartModule returns only after the module has ended.
  EXPECT_EQ(readFile(out), "[DADOR]\n");
}

TEST_F(StartModuleWithProcesses, NestedWaitsCountEveryModuleAndTheInnerEndsFirst) {
  TempFolder folder;
  folder.script("sigmachart", "sleep 1");
  folder.script("range", "sleep 0.2");
  LauncherState state;
  FillModuleFiles(state);
  state.Folder = folder.windows();
  LaunchServices services = layerLaunchServices();
  Recorder boxes;
  services.message = boxes.fn();
  std::vector<std::string> order;
  int atInnerStart = -1;
  int afterInner = -1;
  // The count is already lowered when moduleEnded is called, hence "1 left" for the inner module
  // and "0 left" for the outer one.
  services.moduleEnded = [&] {
    order.push_back("ended with " + std::to_string(state.RunningModules) + " left");
  };
  // The timer must be set before the outer StartModule, which blocks until its module ends. It
  // fires only if that wait keeps handling events. The inner module then ends at about 0.3 s, well
  // before the outer one at 1 s.
  QTimer::singleShot(100, [&] {
    atInnerStart = state.RunningModules;
    order.push_back("inner start");
    StartModule(state, 12, services);  // range: ends before the outer one
    order.push_back("inner done");
    afterInner = state.RunningModules;  // the inner wait has returned; the outer one still waits
  });
  StartModule(state, 11, services);
  EXPECT_EQ(atInnerStart, 1);
  EXPECT_EQ(afterInner, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"inner start", "ended with 1 left", "inner done",
                                             "ended with 0 left"}));
  EXPECT_EQ(state.RunningModules, 0);
}

TEST_F(StartModuleWithProcesses, WaitingDoesNotSpin) {
  TempFolder folder;
  folder.script("sigmachart", "sleep 1.5");
  LauncherState state;
  FillModuleFiles(state);
  state.Folder = folder.windows();
  LaunchServices services = layerLaunchServices();
  const double cpuBefore = cpuSeconds();
  const auto wallBefore = std::chrono::steady_clock::now();
  EXPECT_EQ(StartModule(state, 11, services), StartOutcome::Ended);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
  const double cpu = cpuSeconds() - cpuBefore;
  // Shows that the call really waited for the 1.5 s script; without this, an early return would
  // pass the CPU check for nothing.
  EXPECT_GE(wall, 1.4);
  // For 1.5 s of waiting the limit is about 0.23 s of CPU. A loop that polls without sleeping
  // would use nearly the whole time.
  EXPECT_LT(cpu, 0.15 * wall) << "the wait used " << cpu << " s of CPU in " << wall << " s";
}

TEST(BottomButtons, AFailedStartSaysWhichFileIsMissing) {
  LauncherState state;
  state.Folder = "C:\\Suite\\";
  Recorder boxes;
  LaunchServices services;
  services.nativeProgram = [](const std::string& p) { return p; };
  std::vector<std::vector<std::string>> arguments;
  services.start = [&](const std::string&, const std::vector<std::string>& args) {
    arguments.push_back(args);
    return platform::process::StartResult{0, ENOENT};
  };
  services.message = boxes.fn();
  EXPECT_FALSE(StartBottomProgram(state, 1, services));
  EXPECT_FALSE(StartBottomProgram(state, 2, services));
  ASSERT_EQ(boxes.shown.size(), 2u);
  // Unlike StartModule's message, this one leaves the folder's letter case as it is.
  EXPECT_EQ(boxes.shown[0].text,
            "The file C:\\Suite\\TALLYSHEET.EXE is missing.  Please install the file and then try "
            "again.");
  // The argument is part of the name in the message, though the program receives it separately, as
  // the last check shows.
  EXPECT_EQ(boxes.shown[1].text,
            "The file C:\\Suite\\DOWNLOAD.EXE DADOR is missing.  Please install the file and then "
            "try again.");
  EXPECT_EQ(boxes.shown[1].flags, kInformation);
  EXPECT_EQ(boxes.shown[1].title, "ZEPH Index");
  EXPECT_EQ(arguments, (std::vector<std::vector<std::string>>{{}, {"DADOR"}}));
}

TEST(Quit, RefusedWhileModulesRunAndAskedOtherwise) {
  LauncherState state;
  state.RunningModules = 1;
  Recorder boxes;
  // No answer is queued, so the recorder replies OK, and the result is still Refused: pressing OK
  // on this notice does not quit.
  EXPECT_EQ(AskQuit(state, boxes.fn()), QuitAnswer::Refused);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "Please close all the ZEPH modules and then press \"Quit\"");
  EXPECT_EQ(boxes.shown[0].flags, kInformation);
  EXPECT_EQ(boxes.shown[0].title, "ZEPH INDEX");

  state.RunningModules = 0;
  // 2 is Cancel and 1 is OK. The two calls below each get their own function from fn(), but both
  // draw on this one list, in order.
  boxes.answers = {2, 1};
  EXPECT_EQ(AskQuit(state, boxes.fn()), QuitAnswer::Cancelled);
  EXPECT_EQ(AskQuit(state, boxes.fn()), QuitAnswer::Confirmed);
  // The refusal from before plus the two questions.
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[1].text, "Are you sure you want to exit ZEPH Index?");
  EXPECT_EQ(boxes.shown[1].flags, kOKCancel | kQuestion);
  EXPECT_EQ(boxes.shown[1].title, "Quit ZEPH Index");
}
