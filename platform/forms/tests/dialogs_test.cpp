// MsgBox and InputBox answered from the layer's answer script.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/forms/forms.h"
#include "platform/gui/answers.h"

namespace dialogs_test {

using namespace forms;
namespace gui = platform::gui;

// The dialogs take their answers from a script in the order pushed, and that script outlives a
// test. TearDown resets it, or an answer left over would go to the next test's first dialog.
class Scripted : public ::testing::Test {
 protected:
  void TearDown() override { gui::resetScript(); }
};

TEST_F(Scripted, MsgBoxReturnsTheScriptedButton) {
  gui::pushAnswers({"Cancel", "Retry"});
  EXPECT_EQ(MsgBox("Are you sure you want to exit?", vbOKCancel + vbQuestion, "Quit"), vbCancel);
  EXPECT_EQ(MsgBox("Disk not ready", vbRetryCancel), vbRetry);
}

TEST_F(Scripted, MsgBoxWithoutAnAnswerTakesItsDefaultButton) {
  gui::pushAnswers({});
  gui::pushAnswer("# nothing left");
  // Neither the empty list nor the line beginning with # counts as an answer, so the box takes its
  // second button: No of Yes, No and Cancel.
  EXPECT_EQ(MsgBox("Save?", vbYesNoCancel + vbDefaultButton2), vbNo);
}

TEST_F(Scripted, InputBoxTakesTheTypedText) {
  gui::pushAnswers({"text:42.5", "OK", "Cancel", "text:ignored"});
  // One call uses two answers here, the text to type and the button that takes it. The Cancel
  // after them gives an empty string, not the default "1".
  EXPECT_EQ(InputBox("Enter a value", "Value", "1"), "42.5");
  EXPECT_EQ(InputBox("Enter a value", "Value", "1"), "");
  // A text with no button after it is typed and taken.
  EXPECT_EQ(InputBox("Again"), "ignored");
  // Nothing left: the default text is taken, as by pressing OK.
  EXPECT_EQ(InputBox("Last", "", "default"), "default");
}

TEST(App, PathAndTitle) {
  const std::string path = App().Path();
  ASSERT_FALSE(path.empty());
  EXPECT_NE(path.back(), '\\');
  EXPECT_EQ(App().EXEName(), "forms_test");
  EXPECT_EQ(App().Title(), "forms_test");
  App().Title("Mean Charts:  Using s");
  EXPECT_EQ(App().Title(), "Mean Charts:  Using s");
  EXPECT_FALSE(App().PrevInstance());
  App().setPrevInstanceHook([] { return true; });
  EXPECT_TRUE(App().PrevInstance());
  // The hook stays set between calls of App(), so it is cleared for the tests that follow.
  App().setPrevInstanceHook({});
}

TEST(ScreenObject, MousePointerCoversEveryWindow) {
  Screen().MousePointer(vbHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen().MousePointer(vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ClipboardObject, KeepsEightBitText) {
  // The byte B0 alone is not valid UTF-8, so a conversion that took the text for UTF-8 would lose
  // it.
  Clipboard().SetText("78.010 \xB0");
  EXPECT_EQ(Clipboard().GetText(), "78.010 \xB0");
}

}  // namespace dialogs_test
