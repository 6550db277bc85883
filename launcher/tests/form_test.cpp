// The index form offscreen: button places and captions after loading, the
// bottom buttons by the program folder's files, the quit rules on the form, the
// Enter key on a module button, a snapped screen's fixed and centred form, and
// a picture of the form for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "launcher/launcher_form.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/gui/application.h"
#include "platform/gui/screen.h"
#include "shell/forms/blackform.h"
#include "shell/frame/state.h"

namespace fs = std::filesystem;
using namespace launcher;

namespace form_test {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/launcher-form-XXXXXX";
    runtime_ = ::mkdtemp(pattern);
    ::setenv("MARLOWICK_RUNTIME_DIR", runtime_.c_str(), 1);
    // An offscreen screen large enough for the pictures of the largest screen class.
    const fs::path config = runtime_ / "screens.json";
    std::ofstream(config)
        << R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600, "height": 1200,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const std::string platform = "offscreen:configfile=" + config.string();
    ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    static int argc = 1;
    static char name[] = "launcher_form_test";
    static char* argv[] = {name, nullptr};
    app_ = platform::gui::startApplication(argc, argv, {QStringLiteral("launcher_form_test")});
  }
  void TearDown() override {
    app_.reset();
    std::error_code ignored;
    fs::remove_all(runtime_, ignored);
  }

 private:
  std::unique_ptr<QApplication> app_;
  fs::path runtime_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

struct Shown {
  std::string text, title;
  int flags;
};

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/launcher-folder-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  void touch(const std::string& name) const { std::ofstream(path_ / name) << ""; }
  // The folder in Windows form without its trailing backslash, as App.Path gives it.
  std::string appPath() const {
    std::string windows = platform::paths::windowsPath(path_.string() + "/");
    windows.pop_back();
    return windows;
  }

 private:
  fs::path path_;
};

// A form whose sign-in succeeds without the enrolment library, whose program
// folder is a temporary one and whose message boxes are recorded.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::resetState();
    platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{640, 480, 15, 15});
  }
  void TearDown() override {
    if (form_ && form_->IsLoaded()) {
      state_.RunningModules = 0;
      form_->services().message = [](const std::string&, int, const std::string&) {
        return kAnswerOK;
      };
      form_->Unload();
    }
    form_.reset();
    if (shell::frmblack().IsLoaded()) shell::frmblack().Unload();
    platform::gui::setScreenMetricsOverride(std::nullopt);
    shell::resetState();
  }

  LauncherForm& make() {
    form_ = std::make_unique<LauncherForm>(state_);
    form_->programFolderSource = [this] { return folder_.appPath(); };
    form_->programEnd = [] {};
    form_->signInCall = [](LauncherState& s, void*, std::string*) -> std::optional<std::int32_t> {
      platform::text::copyInto(s.StudentName, "Ann Lee");
      return 0;
    };
    form_->services().message = [this](const std::string& text, int flags,
                                       const std::string& title) {
      shown_.push_back({text, title, flags});
      if (answers_.empty()) return kAnswerOK;
      const int answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    };
    return *form_;
  }

  LauncherState state_;
  TempFolder folder_;
  std::unique_ptr<LauncherForm> form_;
  std::vector<Shown> shown_;
  std::vector<int> answers_;
};

TEST_F(FormTest, ButtonsArePlacedInTwoColumnsWithPaddedCaptions) {
  LauncherForm& form = make();
  form.Load();
  ASSERT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.Caption(), "Marlowick");
  struct Case {
    int i;
    double left, top;
  };
  for (const Case c :
       {Case{0, 765, 120}, Case{11, 765, 5290}, Case{12, 5610, 120}, Case{22, 5610, 4820}}) {
    EXPECT_DOUBLE_EQ(form.Command1[c.i].Left(), c.left) << c.i;
    EXPECT_DOUBLE_EQ(form.Command1[c.i].Top(), c.top) << c.i;
    EXPECT_DOUBLE_EQ(form.Command1[c.i].Width(), 3550) << c.i;
  }
  // The widest caption gets one blank in front of its own leading blank.
  EXPECT_EQ(form.Command1[5].Caption(), "  Reliability:  E&xponential Failure Times");
  // Shorter captions get more; every caption ends in its accelerated text.
  EXPECT_GT(state_.ModuleCaption[13].Pad, state_.ModuleCaption[6].Pad);
  EXPECT_EQ(form.Command1[12].Caption(),
            std::string(state_.ModuleCaption[13].Pad, ' ') + " &R-Chart");
  EXPECT_EQ(state_.Folder, folder_.appPath() + "\\");
  EXPECT_EQ(state_.ProgramTitle, "Marlowick");
  EXPECT_FALSE(form.Panel3D2.Caption().empty());
}

TEST_F(FormTest, BottomButtonsFollowTheFilesOfTheProgramFolder) {
  struct Case {
    bool enrollSw, download;
  };
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    TearDown();
    SetUp();
    if (c.enrollSw) folder_.touch("enroll.sw");
    if (c.download) folder_.touch("download");
    LauncherForm& form = make();
    form.Load();
    EXPECT_TRUE(form.Command3D1[0].Visible());
    EXPECT_EQ(form.Command3D1[1].Visible(), c.enrollSw) << c.enrollSw << c.download;
    EXPECT_EQ(form.Command3D1[2].Visible(), c.download) << c.enrollSw << c.download;
    fs::remove(folder_.path() / "enroll.sw");
    fs::remove(folder_.path() / "download");
  }
}

TEST_F(FormTest, QuitIsRefusedWhileAModuleRunsAndAskedOtherwise) {
  LauncherForm& form = make();
  form.Load();
  state_.RunningModules = 1;
  form.Command3D1[0].click();
  EXPECT_TRUE(form.IsLoaded());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Please close all the ZEPH modules and then press \"Quit\"");

  state_.RunningModules = 0;
  answers_ = {2};  // Cancel
  EXPECT_FALSE(form.unloadWithMode(forms::vbFormControlMenu));
  EXPECT_TRUE(form.IsLoaded());
  answers_ = {1};
  form.Command3D1[0].click();
  EXPECT_FALSE(form.IsLoaded());
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[2].text, "Are you sure you want to exit ZEPH Index?");
}

TEST_F(FormTest, QuitPressedWhileTheModuleRunsIsRefusedThenAskedAfterItEnds) {
  folder_.touch("placeholder");
  {
    std::ofstream script(folder_.path() / "sigmachart");
    script << "#!/bin/sh\nsleep 0.8\n";
  }
  fs::permissions(folder_.path() / "sigmachart", fs::perms::owner_all);
  LauncherForm& form = make();
  form.Load();
  bool stillLoadedAfterRefusal = false;
  QTimer::singleShot(200, [&] {
    form.Command3D1[0].click();
    stillLoadedAfterRefusal = form.IsLoaded();
  });
  form.Command1[11].click();  // waits for the module; the quit press runs inside the wait
  EXPECT_TRUE(stillLoadedAfterRefusal);
  EXPECT_EQ(state_.RunningModules, 0);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].title, "ZEPH INDEX");
  // After the end of the module the form is maximized again.
  EXPECT_EQ(form.WindowState(), forms::vbMaximized);
  form.Command3D1[0].click();
  EXPECT_FALSE(form.IsLoaded());
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].text, "Are you sure you want to exit ZEPH Index?");
}

TEST_F(FormTest, EnterOnAModuleButtonStartsItAndIsConsumed) {
  LauncherForm& form = make();
  form.Load();
  std::vector<std::string> started;
  form.services().start = [&](const std::string& program, const std::vector<std::string>&) {
    started.push_back(program);
    return platform::process::StartResult{0, ENOENT};
  };
  int key = forms::vbKeyReturn;
  EXPECT_FALSE(form.Command1[3].raiseKeyDown(key, 0));  // consumed
  EXPECT_EQ(key, 0);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(fs::path(started[0]).filename(), "reliable");
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text.rfind("File not found: ", 0), 0u);
  EXPECT_NE(shown_[0].text.find("RELIABLE.EXE"), std::string::npos);
  EXPECT_EQ(state_.RunningModules, 0);
  int other = forms::vbKeySpace;
  EXPECT_TRUE(form.Command1[3].raiseKeyDown(other, 0));
  EXPECT_EQ(other, forms::vbKeySpace);
  EXPECT_EQ(started.size(), 1u);
}

TEST_F(FormTest, OnASnappedScreenTheFormIsFixedAndCentred) {
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{1280, 1024, 15, 15});
  LauncherForm& form = make();
  form.Load();
  const shell::ShellState& s = shell::state();
  ASSERT_EQ(s.FactorSnapped, -1);
  ASSERT_FLOAT_EQ(s.XFactor, 1.6f);
  EXPECT_EQ(form.WindowState(), forms::vbNormal);
  EXPECT_NEAR(form.Width(), 9720 * 1.6, 15);
  EXPECT_NEAR(form.Height(), 7320 * 1.6, 15);
  EXPECT_NEAR(form.Left(), (19200 - 9720 * 1.6) / 2, 15);
  EXPECT_NEAR(form.Top(), (15360 - 7320 * 1.6) / 2, 15);
  EXPECT_TRUE(shell::frmblack().IsLoaded());
  // Bottom buttons take 8.25 x FontFactor.
  EXPECT_NEAR(form.Command3D1[0].FontSize(), 8.25 * 1.6, 0.01);
  // The form's own font is never scaled.
  EXPECT_NEAR(form.FontSize(), 9, 0.01);

  // After a module ends the form is set to normal state, not maximized.
  form.services().start = [](const std::string&, const std::vector<std::string>&) {
    return platform::process::StartResult{4242, 0};
  };
  form.services().waitForExit = [](int) {};
  form.StartModule(11);
  EXPECT_EQ(form.WindowState(), forms::vbNormal);
}

TEST_F(FormTest, APictureOfTheForm) {
  for (const char* screen :
       {"640x480@15", "800x600@15", "1024x768@15", "800x600@12", "1024x768@12", "1280x1024@15"}) {
    TearDown();
    SetUp();
    platform::gui::setScreenMetricsOverride(*platform::gui::parseScreenSpec(screen));
    folder_.touch("enroll.sw");
    folder_.touch("download");
    for (int i = 0; i < 23; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "indexicon%02d.png", i);
      const fs::path icon =
          fs::path(std::getenv("MARLOWICK_SUITE") ? std::getenv("MARLOWICK_SUITE") : "") / name;
      if (fs::exists(icon))
        fs::copy_file(icon, folder_.path() / name, fs::copy_options::overwrite_existing);
    }
    LauncherForm& form = make();
    form.Load();
    // The offscreen screen has a size of its own: show the form as large as the
    // screen of the metrics, as a maximized form on that screen would be.
    const platform::gui::ScreenMetrics metrics = platform::gui::screenMetrics();
    form.WindowState(forms::vbNormal);
    form.Move(0, 0, metrics.widthTwips(), metrics.heightTwips());
    QApplication::processEvents();
    ASSERT_NE(form.window(), nullptr);
    const QPixmap picture =
        form.window()->grab().copy(0, 0, metrics.widthPixels, metrics.heightPixels);
    EXPECT_FALSE(picture.isNull());
    const std::string file = std::string("launcher-") + screen + ".png";
    picture.save(QString::fromStdString((fs::path(LAUNCHER_TEST_OUTPUT) / file).string()));
  }
}

TEST_F(FormTest, OnASnappedScreenTheBackdropFollowsTheFormsState) {
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{1280, 1024, 15, 15});
  LauncherForm& form = make();
  form.Load();
  ASSERT_TRUE(shell::frmblack().IsLoaded());
  // The Resize rule as the window's state changes (raised here by hand: the
  // offscreen platform does not resize a window that it minimizes).
  form.WindowState(forms::vbMinimized);
  form.onResize();
  EXPECT_FALSE(shell::frmblack().IsLoaded());
  form.WindowState(forms::vbNormal);
  form.onResize();
  EXPECT_TRUE(shell::frmblack().IsLoaded());
  // On a screen of a standard class nothing happens.
  shell::frmblack().Unload();
  shell::state().FactorSnapped = 0;
  form.onResize();
  EXPECT_FALSE(shell::frmblack().IsLoaded());
}

TEST_F(FormTest, TheFontFileIsAddedAfterTheSignInAndRemovedAtQuit) {
  const char* suite = std::getenv("MARLOWICK_SUITE");
  ASSERT_NE(suite, nullptr);
  ASSERT_TRUE(fs::exists(fs::path(suite) / "fontres.fon"));
  fs::copy_file(fs::path(suite) / "fontres.fon", folder_.path() / "fontres.fon");
  LauncherForm& form = make();
  form.Load();
  EXPECT_TRUE(state_.FontFileAdded);
  form.Command3D1[0].click();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(state_.FontFileAdded);
}

TEST_F(FormTest, ARefusedSignInAddsNoFontFile) {
  fs::copy_file(fs::path(std::getenv("MARLOWICK_SUITE")) / "fontres.fon",
                folder_.path() / "fontres.fon");
  LauncherForm& form = make();
  form.signInCall = [](LauncherState&, void*, std::string*) -> std::optional<std::int32_t> {
    return -1;
  };
  form.Load();
  EXPECT_TRUE(form.signInRefused());
  EXPECT_FALSE(state_.FontFileAdded);
}

}  // namespace form_test
