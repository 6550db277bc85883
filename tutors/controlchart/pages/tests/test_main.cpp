// The application the page tests run in (offscreen under CTest).
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/application.h"

namespace {

class PagesEnvironment : public ::testing::Environment {
 public:
  // The argument count and vector are static because QApplication keeps referring to them for as
  // long as it lives.
  void SetUp() override {
    static int argc = 1;
    static char name[] = "controlchart_pages_test";
    static char* argv[] = {name, nullptr};
    app_ = platform::gui::startApplication(argc, argv);
  }
  // Forms go first and pending events are handled next, while the application still exists; only
  // then is it destroyed.
  void TearDown() override {
    forms::unloadAllForms();
    forms::DoEvents();
    app_.reset();
  }

 private:
  std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new PagesEnvironment);

}  // namespace
