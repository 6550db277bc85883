// A box that holds the input, shown with no owner or over a hidden one, is
// made transient for the window the student sees, so a window manager keeps
// it above that window; a window that holds nothing is left as it is.
#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "platform/gui/box_hints.h"
#include "platform/gui/tests/gui_test_support.h"

namespace {

struct OwnerCase {
  const char* name;
  bool modal;        // the box holds the input
  bool hiddenOwner;  // it is made over a hidden window (else over none)
  bool ownedByMain;  // it must then stand over the main window
};

class BoxOwner : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(BoxOwner, TakesTheVisibleWindowWhereItsOwnIsMissingOrHidden) {
  platform::gui::watchBoxHints();
  const OwnerCase& c = GetParam();
  QWidget main;
  main.setWindowTitle("main");
  main.resize(300, 200);
  main.show();
  main.activateWindow();
  QWidget hidden;
  hidden.resize(10, 10);
  hidden.winId();
  auto box = std::make_unique<QDialog>(c.hiddenOwner ? &hidden : nullptr);
  box->resize(120, 80);
  if (c.modal) box->setWindowModality(Qt::ApplicationModal);
  box->show();
  ASSERT_NE(box->windowHandle(), nullptr);
  const QWindow* owner = box->windowHandle()->transientParent();
  if (c.ownedByMain)
    EXPECT_EQ(owner, main.windowHandle());
  else
    EXPECT_NE(owner, main.windowHandle());
  box->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOwner,
    ::testing::Values(OwnerCase{"ModalWithoutOwner", true, false, true},
                      OwnerCase{"ModalOverAHiddenOwner", true, true, true},
                      OwnerCase{"ModelessWithoutOwner", false, false, false},
                      OwnerCase{"ModelessOverAHiddenOwner", false, true, false}),
    [](const ::testing::TestParamInfo<OwnerCase>& p) { return std::string(p.param.name); });

}  // namespace
