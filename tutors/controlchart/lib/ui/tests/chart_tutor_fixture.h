#pragma once
// A chart tutor of the template started for a signed-in student ("Ann Lee")
// without any tutor folder: the fixture of the template's window tests, on a
// profile, a content and a certificate library of the test's choice.

#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/gui/answers.h"
#include "platform/gui/screen.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui::testing {

// How the tutor starts: the seed of its random numbers, the screen (none:
// the screen the test program runs on) and the student's code.
struct ChartTutorStart {
  std::uint32_t seed = 23;
  std::optional<platform::gui::ScreenMetrics> screen;
  const char* studentCode = "";
};

template <class Profile, class Content, class Library>
class ChartTutorTest : public ::testing::Test {
 protected:
  explicit ChartTutorTest(ChartTutorStart start = {}) : random_(start.seed), start_(start) {}

  void SetUp() override {
    shell::resetState();
    platform::gui::resetScript();
    platform::gui::pushAnswer(QStringLiteral("# scripted"));
    if (start_.screen) platform::gui::setScreenMetricsOverride(*start_.screen);
    shell::SetProgramFolder(platform::paths::windowsPath(platform::paths::suiteFolder()));
    tutor_ = std::make_unique<ChartTutor>(profile_, content_, random_, &library_);
    StudentDetails student;
    std::snprintf(student.name, sizeof student.name, "%s", "Ann Lee");
    std::snprintf(student.code, sizeof student.code, "%s", start_.studentCode);
    tutor_->StartWithStudent(student);
    forms::DoEvents();
  }
  void TearDown() override {
    tutor_.reset();
    forms::DoEvents();
    platform::gui::resetScript();
    if (start_.screen) platform::gui::setScreenMetricsOverride(std::nullopt);
  }

  Profile profile_;
  Content content_;
  TwisterRandom random_;
  Library library_;
  std::unique_ptr<ChartTutor> tutor_;

 private:
  ChartTutorStart start_;
};

}  // namespace controlchart::ui::testing
