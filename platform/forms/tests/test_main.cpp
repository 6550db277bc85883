// The application every test of forms-based windows runs in (offscreen
// under CTest): the forms runtime's tests, the shell's and the tutors'.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/application.h"

namespace {

class FormsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "forms_test";
    static char* argv[] = {name, nullptr};
    app_ = platform::gui::startApplication(argc, argv);
  }
  void TearDown() override {
    forms::unloadAllForms();
    forms::DoEvents();
    app_.reset();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new FormsEnvironment);

}  // namespace
