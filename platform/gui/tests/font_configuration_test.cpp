/*
 * Checks that the suite's own fontconfig setup picks and draws fonts as the system's does. The
 * tests go from the generated XML, through the cases where the switch is refused, to a switch that
 * succeeds and is compared pattern by pattern with the system's configuration. Environment
 * variables and fontconfig's current configuration belong to the whole process, so the tests that
 * try the switch first set or clear the variables they depend on.
 */
#include "platform/gui/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <string>

using namespace platform::gui;

namespace {

// The file a configuration matches for a pattern, with how it draws it.
std::string matched(FcConfig* config, const char* pattern) {
  FcPattern* request = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  FcConfigSubstitute(config, request, FcMatchPattern);
  // Runs after the configuration's rules, so defaults fill only what is still unset, such as the
  // size in "sans-serif".
  FcDefaultSubstitute(request);
  FcResult result = FcResultNoMatch;
  FcPattern* font = FcFontMatch(config, request, &result);
  // The match is a pattern of its own, so the request can go before the result is read.
  FcPatternDestroy(request);
  if (font == nullptr) return "no match";
  FcChar8* text = FcPatternFormat(
      font, reinterpret_cast<const FcChar8*>("%{family[0]}|%{file}|%{hintstyle}|%{hinting}|"
                                             "%{antialias}|%{lcdfilter}|%{embolden}"));
  std::string out = text ? reinterpret_cast<const char*>(text) : "";
  FcStrFree(text);
  FcPatternDestroy(font);
  return out;
}

TEST(FontConfiguration, TextNamesTheFoldersAndTheSystemRules) {
  // The ampersand in the first folder must come out as an entity, or the XML would not parse.
  const std::string xml = suiteFontConfiguration({"/fonts/a&b", "/fonts/c"}, "/rules");
  EXPECT_NE(xml.find("<dir>/fonts/a&amp;b</dir>"), std::string::npos);
  EXPECT_NE(xml.find("<dir>/fonts/c</dir>"), std::string::npos);
  EXPECT_NE(xml.find("/rules/10-hinting-slight.conf"), std::string::npos);
  EXPECT_NE(xml.find("/rules/30-metric-aliases.conf"), std::string::npos);
  // fontconfig reads it without complaint.
  FcConfig* config = FcConfigCreate();
  EXPECT_TRUE(FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()),
                                             FcTrue));
  FcConfigDestroy(config);
}

TEST(FontConfiguration, TheSystemConfigurationStaysWhenChosenOrWhenTheFoldersFail) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  unsetenv("FONTCONFIG_PATH");
  setenv("FONTCONFIG_FILE", "/etc/fonts/fonts.conf", 1);
  EXPECT_FALSE(useSuiteFontConfiguration({empty.path().toStdString()}));
  // Cleared so that the refusals below depend on the folder lists alone.
  unsetenv("FONTCONFIG_FILE");
  EXPECT_FALSE(useSuiteFontConfiguration({}));
  EXPECT_FALSE(useSuiteFontConfiguration({"/no/such/font/folder"}));
  // A folder without fonts would leave every text without a font.
  EXPECT_FALSE(useSuiteFontConfiguration({empty.path().toStdString()}));
}

TEST(FontConfiguration, TheSuiteFontsComeOutAsTheSystemDrawsThem) {
  if (suiteFontFolders().empty()) GTEST_SKIP() << "the build found no font folders";
  unsetenv("FONTCONFIG_FILE");
  unsetenv("FONTCONFIG_PATH");
  const char* patterns[] = {"Liberation Sans:pixelsize=11",
                            "Liberation Sans:bold:pixelsize=19",
                            "Liberation Serif:bold:italic:pixelsize=51",
                            "Liberation Mono:pixelsize=13",
                            "DejaVu Serif:pixelsize=12",
                            "DejaVu Sans:pixelsize=7",
                            "Arial:pixelsize=12",
                            "Times New Roman:bold",
                            "sans-serif",
                            "Sans Serif",
                            "serif:pixelsize=16"};
  // Loaded before the switch and not made current, so both configurations exist side by side for
  // the comparison.
  FcConfig* system = FcInitLoadConfigAndFonts();
  ASSERT_NE(system, nullptr);
  ASSERT_TRUE(useSuiteFontConfiguration());
  FcConfig* suite = FcConfigGetCurrent();
  for (const char* pattern : patterns)
    EXPECT_EQ(matched(suite, pattern), matched(system, pattern)) << pattern;
  // Only this one is owned here; the current configuration stays with fontconfig.
  FcConfigDestroy(system);
}

}  // namespace
