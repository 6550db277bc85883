// The mouse cursor of the Win32 subset.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/win/tests/test_app.h"

using namespace win32;

namespace cursors_test {

// The stock cursors by number, and the one shown: a drag's cross over the
// whole program until the arrow is set again.
TEST(Cursors, TheCrossShowsUntilTheArrowReturns) {
  wintest::app();
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
  ASSERT_NE(arrow, nullptr);
  ASSERT_NE(cross, nullptr);
  EXPECT_NE(arrow, cross);
  EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), IDC_CROSS), cross);
  EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(32700)), nullptr);
  EXPECT_EQ(LoadCursor(nullptr, "custom"), nullptr);
  EXPECT_EQ(GetCursor(), arrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(SetCursor(cross), arrow);
  EXPECT_EQ(GetCursor(), cross);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
  // Setting it again changes the one override, not a stack of them.
  EXPECT_EQ(SetCursor(LoadCursor(nullptr, IDC_WAIT)), cross);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(SetCursor(arrow), LoadCursor(nullptr, IDC_WAIT));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace cursors_test
