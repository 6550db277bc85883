#include "platform/gui/application.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "platform/gui/palette.h"
#include "platform/gui/window_registry.h"

using namespace platform::gui;

// LeakSanitizer's built-in suppressions: defined by a sanitizer build's programs.
extern "C" const char* __lsan_default_suppressions() __attribute__((weak));

namespace {

TEST(Application, StartsWithTheClassicLook) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  setenv("MARLOWICK_RUNTIME_DIR", qPrintable(runtime.path()), 1);
  setenv("MARLOWICK_SCREEN", "640x480@15", 1);
  int argc = 1;
  char name[] = "application_test";
  char* argv[] = {name, nullptr};
  auto app = startApplication(argc, argv, {QStringLiteral("apptest"), true});
  ASSERT_TRUE(app);
  EXPECT_TRUE(isOffscreen());
  // Offscreen, the screen is the size MARLOWICK_SCREEN names, and programs
  // started from here are told the plain platform name.
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
  EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(640, 480));
  EXPECT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96);
  EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
  EXPECT_EQ(QApplication::applicationName(), "apptest");
  // The classic style: the toolkit's Windows style under the layer's rule
  // for disabled windows.
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), "windows");
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), qbColor(7));
  EXPECT_EQ(QApplication::palette().color(QPalette::Base), qbColor(15));
  EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), qbColor(1));
  EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
  EXPECT_EQ(QApplication::font().pixelSize(), 11);  // MS Sans Serif 8.25 at 96 dots an inch
  // A window without an icon of its own shows the plain window icon: a navy
  // caption bar over white, not the toolkit's logo.
  const QImage icon = QApplication::windowIcon().pixmap(16, 16).toImage();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(QColor(icon.pixel(7, 3)), systemColor(2));
  EXPECT_EQ(QColor(icon.pixel(7, 9)), systemColor(5));

  // DoEvents runs what is pending.
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  doEvents();
  EXPECT_TRUE(ran);

  // A shown top-level window is in the registry without being registered by hand.
  QWidget form;
  form.setWindowTitle(QStringLiteral("Form1"));
  form.show();
  EXPECT_TRUE(findWindow({QStringLiteral("Form1")}));
  form.close();
  doEvents();
  EXPECT_FALSE(findWindow({QStringLiteral("Form1")}));

  unsetenv("MARLOWICK_SCREEN");
  unsetenv("MARLOWICK_RUNTIME_DIR");
}

// A program of a sanitizer build carries the leak rules of cmake/lsan.supp,
// so that it judges leaks as the tests do when started without the options
// (under a real display the session bus keeps a buffer to the end).
TEST(Application, ASanitizerBuildCarriesTheLeakRules) {
  if (__lsan_default_suppressions == nullptr) GTEST_SKIP() << "not a sanitizer build";
  const std::string rules = __lsan_default_suppressions();
  EXPECT_NE(rules.find("\nleak:libdbus\n"), std::string::npos) << rules;
}

}  // namespace
