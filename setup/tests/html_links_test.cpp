// What a page does with the links of its HTML viewer, and where a refresh
// link leads.
#include "setup/core/html_links.h"

#include <gtest/gtest.h>

namespace html_links_test {

using setup::HotSpot;

TEST(HtmlLinks, LinksByKind) {
  // A program link is split at the space or "?" after ".exe", in either case of letters, and that
  // separator is dropped. The ending does not decide alone: the ftp link to an .exe stays with the
  // viewer, and its target is left empty.
  const struct {
    const char* link;
    HotSpot::Kind kind;
    const char* target;
    const char* parameters;
  } cases[] = {
      {"tools/check.exe /quiet now", HotSpot::Program, "tools/check.exe", "/quiet now"},
      {"C:\\Tools\\check.EXE?mode=1", HotSpot::Program, "C:\\Tools\\check.EXE", "mode=1"},
      {"file:///tmp/chime.wav", HotSpot::Sound, "file:///tmp/chime.wav", ""},
      {"notes.htm", HotSpot::Viewer, "notes.htm", ""},
      {"mailto:help@example.org", HotSpot::Desktop, "mailto:help@example.org", ""},
      {"http://example.org/", HotSpot::Desktop, "http://example.org/", ""},
      // The secure web scheme stays with the viewer.
      {"https://example.org/", HotSpot::Viewer, "", ""},
      {"ftp://example.org/setup.exe", HotSpot::Viewer, "", ""},
  };
  for (const auto& c : cases) {
    const HotSpot spot = setup::ClassifyHotSpot(c.link);
    EXPECT_EQ(spot.kind, c.kind) << c.link;
    EXPECT_EQ(spot.target.toStdString(), c.target) << c.link;
    EXPECT_EQ(spot.parameters.toStdString(), c.parameters) << c.link;
  }
  // A file link is taken as at most 255 characters.
  const HotSpot longOne = setup::ClassifyHotSpot(QString(300, u'a') + ".exe");
  // The link has 304 characters, so the cut at 255 takes off ".exe" and it no longer counts as a
  // program.
  EXPECT_EQ(longOne.target.size(), 255);
  EXPECT_EQ(longOne.kind, HotSpot::Viewer);
}

TEST(HtmlLinks, RefreshTargetsBelowTheSupportFolder) {
  // Decoding ends at the first "%" without two hex digits after it and leaves the rest as it
  // stands, so the valid "%20" in "x%zz%20" is kept too.
  const std::pair<const char*, const char*> decoded[] = {
      {"a%20b", "a b"},       {"%41bc", "%41bc"},  // a "%" in the first place stops
      {"x%4", "x%4"},         {"x%zz%20", "x%zz%20"},
      {"x%41%42y", "xABy"},   {"100%", "100%"},
  };
  for (const auto& [text, want] : decoded)
    EXPECT_EQ(setup::DecodePercents(text).toStdString(), want) << text;

  const QString base = "C:\\Temp\\kel1\\";
  // The scheme goes, "%20" is decoded and slashes become backslashes before the path is joined to
  // the base, which brings its own closing backslash.
  EXPECT_EQ(setup::RefreshTarget(base, "file:///pages/next%20page.htm"),
            "C:\\Temp\\kel1\\pages\\next page.htm");
  // The scheme matches in any case and "d|" turns into "d:", yet the result is still joined below
  // the base and not taken as a drive.
  EXPECT_EQ(setup::RefreshTarget(base, "FILE://d|/x/y.htm"), "C:\\Temp\\kel1\\d:\\x\\y.htm");
  EXPECT_EQ(setup::RefreshTarget(base, "next.htm"), "C:\\Temp\\kel1\\next.htm");
  // Parent parts never lead out of the folder.
  const std::pair<const char*, const char*> confined[] = {
      {"..\\..\\etc\\passwd", "C:\\Temp\\kel1\\etc\\passwd"},
      {"file:///../../secret.htm", "C:\\Temp\\kel1\\secret.htm"},
      {"pages\\..\\..\\x.htm", "C:\\Temp\\kel1\\x.htm"},
      {"pages\\.\\sub\\..\\y.htm", "C:\\Temp\\kel1\\pages\\y.htm"},
      {"a\\%2e%2e\\%2e%2e\\z.htm", "C:\\Temp\\kel1\\z.htm"},
  };
  // A ".." drops the part before it, or nothing at the top: in "pages\..\..\x.htm" the first
  // removes "pages" and the second has no effect. The "%2e%2e" case holds only if percents are
  // decoded before the parts are resolved.
  for (const auto& [link, want] : confined)
    EXPECT_EQ(setup::RefreshTarget(base, link).toStdString(), want) << link;
}

}  // namespace html_links_test
