// Another program's window: FindWindow finds it through the window
// registry, and WM_CLOSE reaches it, whose window procedure then ends its
// message loop.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>

#include "platform/gui/window_registry.h"
#include "platform/win/tests/test_app.h"

using namespace win32;

namespace foreign_test {

// Plays both sides of a conversation between two programs from one test binary.
// Foreign.FindAndClose starts the binary again with a filter for ForeignChild.RunsACalculator and
// with MARLOWICK_TEST_CHILD set, and that variable decides here which of the two tests is skipped.
// The child opens a window and runs its message loop; the parent finds the window, posts WM_CLOSE
// and reads the result from the child's exit code.
bool isChild() { return !qgetenv("MARLOWICK_TEST_CHILD").isEmpty(); }

// WM_CLOSE goes to DefWindowProc, which destroys the window; the WM_DESTROY that follows posts the
// quit message that ends the loop.
LRESULT CalculatorProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// The child: a program window titled "Calculator" in its own message loop.
TEST(ForeignChild, RunsACalculator) {
  if (!isChild()) GTEST_SKIP() << "runs as a child of Foreign.FindAndClose";
  wintest::app();
  platform::gui::enableAutoRegistration();
  WNDCLASS wc;
  wc.lpfnWndProc = &CalculatorProc;
  wc.lpszClassName = "SciCalc";
  ASSERT_NE(RegisterClass(&wc), 0);
  const HWND hwnd = CreateWindow("SciCalc", "Calculator", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                 200, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(hwnd, nullptr);
  // Ends the child with code 4 after a minute, so it can't linger if the parent never closes it.
  SetTimer(hwnd, 1, 60000, [](HWND, UINT, UINT_PTR, DWORD) { std::exit(4); });
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // Exits directly with the code the parent checks: 0 when the window is gone, 5 when the loop
  // ended with it still there.
  std::exit(IsWindow(hwnd) ? 5 : 0);
}

TEST(Foreign, FindAndClose) {
  if (isChild()) GTEST_SKIP();
  wintest::app();
  QTemporaryDir runtime;
  qputenv("MARLOWICK_RUNTIME_DIR", runtime.path().toLocal8Bit());
  QProcess child;
  // Copied after MARLOWICK_RUNTIME_DIR is set, so the child inherits the same runtime folder as
  // the parent.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MARLOWICK_TEST_CHILD"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QStringLiteral("/proc/self/exe"),
              {QStringLiteral("--gtest_filter=ForeignChild.RunsACalculator")});
  ASSERT_TRUE(child.waitForStarted(10000));
  HWND found = nullptr;
  QElapsedTimer clock;
  clock.start();
  while (found == nullptr && clock.elapsed() < 30000) {
    // A null class matches any class, and the lower-case title shows that case is ignored. The
    // window appears some time after the process starts, hence the retries.
    found = FindWindow(nullptr, "calculator");
    if (found == nullptr) QThread::msleep(50);
  }
  ASSERT_NE(found, nullptr) << "the child's window was not found";
  EXPECT_TRUE(IsWindow(found));
  EXPECT_EQ(wintest::text(found), "Calculator");
  EXPECT_EQ(FindWindow("SciCalc", "Calculator"), found);
  EXPECT_TRUE(SetForegroundWindow(found));
  EXPECT_TRUE(PostMessage(found, WM_CLOSE, 0, 0));
  // PostMessage doesn't wait for the window to act, so only the child's exit shows that the close
  // arrived.
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_FALSE(IsWindow(found));
  qunsetenv("MARLOWICK_RUNTIME_DIR");
}

}  // namespace foreign_test
