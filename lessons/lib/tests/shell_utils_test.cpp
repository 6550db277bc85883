// The lesson shell's pure pieces: screen factors by screen class, word
// wrapping into list lines, the launch gate's command lines and the
// version line of the welcome box.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/lib/ledger.h"
#include "lessons/lib/lesson_dialogs.h"
#include "lessons/lib/lesson_program.h"
#include "lessons/lib/lesson_state.h"
#include "lessons/lib/lesson_utils.h"
#include "lessons/lib/screen_factors.h"
#include "platform/gui/message_box.h"
#include "platform/gui/screen.h"
#include "platform/win/win32.h"

namespace lesson_shell_utils_test {
namespace {

using lessons::ComputeScreenFactors;
using lessons::ScreenFactors;

TEST(LessonScreenFactors, FollowTheScreenClass) {
  struct Case {
    int width, height, twips;
    float x, y, uniform, font;
    int large, big;
  };
  const Case cases[] = {
      {640, 480, 15, 1.0f, 1.0f, 1.0f, 1.075f, 0, 0},
      {800, 600, 15, 1.25f, 1.25f, 1.25f, 1.075f, 0, 0},
      {1024, 768, 12, 1.6f, 1.6f, 1.6f, 1.5f, 1, 0},
      {1024, 768, 15, 1.6f, 1.6f, 1.6f, 1.15f, 0, 0},
      {640, 480, 12, 1.0f, 1.0f, 1.0f, 1.0f, 1, 0},
      {1280, 1024, 15, 1.6f, 1.6f, 1.6f, 1.15f, 0, 1},
      {1280, 720, 15, 1.6f, 1.6f, 1.6f, 1.15f, 0, 1},
  };
  for (const Case& c : cases) {
    const ScreenFactors f = ComputeScreenFactors(c.width, c.height, c.twips, {});
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" +
                 std::to_string(c.twips));
    EXPECT_FLOAT_EQ(f.xFactor, c.x);
    EXPECT_FLOAT_EQ(f.yFactor, c.y);
    EXPECT_FLOAT_EQ(f.uniformFactor, c.uniform);
    EXPECT_FLOAT_EQ(f.fontFactor, c.font);
    EXPECT_EQ(f.largeFonts, c.large);
    EXPECT_EQ(f.bigScreen, c.big);
  }
}

TEST(LessonScreenFactors, AnUnknownClassKeepsThePreviousFontFactor) {
  ScreenFactors previous;
  previous.fontFactor = 0.0f;
  const ScreenFactors f = ComputeScreenFactors(720, 480, 15, previous);
  EXPECT_FLOAT_EQ(f.uniformFactor, 1.125f);
  EXPECT_FLOAT_EQ(f.fontFactor, 0.0f);
  previous.fontFactor = 1.5f;
  previous.largeFonts = 1;
  EXPECT_FLOAT_EQ(ComputeScreenFactors(720, 480, 15, previous).fontFactor, 1.5f);
  EXPECT_EQ(ComputeScreenFactors(720, 480, 15, previous).largeFonts, 1);
}

// The pixel height of the text of a dialog made from a template with the
// lesson dialogs' font, FONT 8 "MS Sans Serif".
int DialogTextPixels() {
  win32::DialogTemplate t;
  t.cx = 170;
  t.cy = 46;
  t.style = win32::WS_POPUP | win32::WS_CAPTION;
  t.items.push_back(
      {"Static", "Are you ready to solve another problem?", -1, 10, 8, 150, 10, win32::SS_LEFT, 0});
  const win32::HWND dialog = win32::CreateDialogIndirectParam(
      nullptr, &t, nullptr,
      [](win32::HWND, win32::UINT, win32::WPARAM, win32::LPARAM) { return win32::INT_PTR(0); }, 0);
  if (dialog == nullptr) return 0;
  const win32::HWND label = win32::GetWindow(dialog, win32::GW_CHILD);
  const auto font =
      reinterpret_cast<win32::HFONT>(win32::SendMessage(label, win32::WM_GETFONT, 0, 0));
  win32::HDC dc = win32::GetDC(label);
  const win32::HGDIOBJ before = win32::SelectObject(dc, font);
  win32::TEXTMETRIC tm{};
  win32::GetTextMetrics(dc, &tm);
  win32::SelectObject(dc, before);
  win32::ReleaseDC(label, dc);
  win32::DestroyWindow(dialog);
  return tm.tmHeight - tm.tmInternalLeading;
}

// A lesson's message boxes and dialogs show their text at the size of the lesson's own
// texts on every screen class: as many pixels high as the lesson font, which
// grows by the font factor (not by the window's factor, which made the boxes'
// text larger than the lesson's at 800x600 and 1024x768, nor by the font
// factor on top of the 120 dots an inch that enlarge a point size already).
// A screen of no known class keeps the design size.
TEST(LessonScreenFactors, MessageBoxesTakeTheLessonsTextSize) {
  if (QCoreApplication::instance() == nullptr) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lessonshell_test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  const std::pair<int, int> screens[] = {{640, 480}, {800, 600}, {1024, 768}};
  lessons::LessonState& s = lessons::lessonState();
  for (const int twips : {15, 12}) {
    for (const auto& [width, height] : screens) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + "@" +
                   std::to_string(twips));
      platform::gui::setScreenMetricsOverride(
          platform::gui::ScreenMetrics{width, height, twips, twips});
      s.fontFactor = 0;
      lessons::GetScreenMetrics(nullptr, &s.xFactor, &s.yFactor, &s.uniformFactor, &s.fontFactor,
                                &s.largeFonts, &s.bigScreen);
      const auto box = platform::gui::messageBoxFont();
      ASSERT_TRUE(box.has_value());
      EXPECT_EQ(box->name, "MS Sans Serif");
      lessons::CreateLessonFont();
      ASSERT_NE(s.lessonFont, nullptr);
      win32::HDC dc = win32::GetDC(nullptr);
      const win32::HGDIOBJ before = win32::SelectObject(dc, s.lessonFont);
      win32::TEXTMETRIC tm{};
      win32::GetTextMetrics(dc, &tm);
      win32::SelectObject(dc, before);
      win32::ReleaseDC(nullptr, dc);
      win32::DeleteObject(s.lessonFont);
      s.lessonFont = nullptr;
      const int lessonText = tm.tmHeight - tm.tmInternalLeading;
      EXPECT_NEAR(platform::gui::makeFont(*box).pixelSize(), lessonText, 1);
      EXPECT_NEAR(DialogTextPixels(), lessonText, 1);
    }
  }
  platform::gui::setScreenMetricsOverride(platform::gui::ScreenMetrics{720, 480, 15, 15});
  float x = 0, y = 0, uniform = 0, font = 0;
  int large = 0, big = 0;
  lessons::GetScreenMetrics(nullptr, &x, &y, &uniform, &font, &large, &big);
  EXPECT_EQ(platform::gui::messageBoxFont(), platform::gui::FontSpec{});
  EXPECT_EQ(win32::DialogFontScale(), 1.0);
  platform::gui::setScreenMetricsOverride(std::nullopt);
  platform::gui::setMessageBoxFont(std::nullopt);
}

std::vector<std::string> Wrap(const std::string& text, int width) {
  return lessons::WrapText(
      text, [](unsigned char) { return 10; }, width);
}

TEST(LessonWrapText, BreaksAtBlanksAndForcedBreaks) {
  const std::string brk(1, static_cast<char>(lessons::kForcedBreak));
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      // A list just wide enough for the first two words.
      {"ab cd ef", 60, {"ab cd", "ef"}},
      {"ab cd ef", 200, {"ab cd ef"}},
      // A forced break at the end gives no extra empty line; two give an empty one.
      {"ab" + brk, 200, {"ab"}},
      {"ab" + brk + brk + "cd", 200, {"ab", "", "cd"}},
      // A word wider than the list is cut at the width.
      {"abcdefgh", 40, {"abc", "def", "gh"}},
      {"", 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Wrap(c.text, c.width), c.lines);
  }
}

TEST(LessonNumbers, WriteRealsAndJustifiedIntegersAsTheLibraryDoes) {
  struct Case {
    double value;
    int places, trim;
    const char* text;
  };
  const Case cases[] = {{0.0, 2, 0, "0.00"},    {0.5, 2, 0, ".50"},    {-0.5, 2, 0, "-.50"},
                        {9.996, 2, 0, "10.00"}, {12.3456, 0, 0, "12"}, {12.5, 2, 1, "12.5"},
                        {12.0, 2, 1, "12"},     {0.5, 2, 1, ".5"},     {0.0, 2, 1, "0"},
                        {0.4, 1, 0, ".4"},      {1.2, 1, 1, "1.2"},    {27.0, 0, 0, "27"},
                        {0.375, 3, 1, ".375"},  {3.1, 3, 0, "3.100"}};
  for (const Case& c : cases) {
    char text[64] = {};
    lessons::FormatCatDbl(text, c.value, c.places, c.trim);
    EXPECT_STREQ(text, c.text) << c.value << " " << c.places << " " << c.trim;
  }
  char text[64] = "Score: ";
  lessons::ItoAdd(7, text, 4);
  lessons::ItoAdd(7, text, -4);
  lessons::ItoAdd(12, text, 0);
  EXPECT_STREQ(text, "Score:    77   12");
}

// Without the enrolment library the lesson writes numbers itself: one of
// any number of digits comes out whole (as printf writes it, with the rules
// of catdbl), never cut at a buffer's end; DblText gives a text sized for it.
TEST(LessonNumbers, WriteNumbersOfManyDigitsWhole) {
  struct Case {
    double value;
    int places, trim;
  };
  const Case cases[] = {{-1e74, 5, 1},           {1e40, 0, 0},  {-1.111e39, 5, 0},
                        {123456789012.25, 2, 1}, {9e300, 2, 1}, {-4.5e20, 3, 0}};
  for (const Case& c : cases) {
    std::string want(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", c.places, c.value)),
                     '\0');
    std::snprintf(want.data(), want.size() + 1, "%.*f", c.places, c.value);
    if (c.trim) want.erase(want.find_last_not_of('0') + 1);
    if (want.back() == '.') want.pop_back();
    std::string text(want.size() + 64, '\0');
    lessons::FormatCatDbl(text.data(), c.value, c.places, c.trim);
    EXPECT_STREQ(text.c_str(), want.c_str());
    // Through the library when it is bound, by the lesson's own rules when not.
    std::string library(want.size() + 64, '\0');
    lessons::CatDbl(library.data(), c.value, c.places, c.trim);
    EXPECT_EQ(lessons::DblText(c.value, c.places, c.trim), library.c_str()) << want;
  }
}

TEST(LessonLaunchGate, TakesOnlyTheExactTokens) {
  EXPECT_TRUE(lessons::AcceptedCommandLine("DADOR"));
  EXPECT_TRUE(lessons::AcceptedCommandLine("XHGWS|PXP"));
  EXPECT_TRUE(lessons::ShortTestCommandLine("XHGWS|PXP"));
  for (const char* line : {"", "dador", "DADOR ", " DADOR", "DADOR XHGWS|PXP", "xhgws|pxp"})
    EXPECT_FALSE(lessons::AcceptedCommandLine(line)) << "'" << line << "'";
  EXPECT_FALSE(lessons::ShortTestCommandLine("DADOR"));
}

TEST(LessonWelcome, WritesTheVersionWithTwoDecimals) {
  EXPECT_EQ(lessons::VersionText(1.0), "Version 1.00");
  EXPECT_EQ(lessons::VersionText(2.5), "Version 2.50");
}

}  // namespace
}  // namespace lesson_shell_utils_test
