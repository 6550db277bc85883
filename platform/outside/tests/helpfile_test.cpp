/*
 * Runs short in-memory help texts through parse, then renders parsed topics with topicHtml and
 * searches the HTML for expected fragments. Matching fragments rather than whole pages leaves the
 * surrounding markup free to change.
 */
#include "platform/outside/helpviewer/helpfile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace help = outside::help;

// The CRLF endings are part of the test: a carriage return left in a line would break the title
// comparison and the joined paragraph.
const char* const kFile =
    "title: Lesson Help\r\n"
    "== contents: Contents\r\n"
    "What the lesson teaches,\r\n"
    "over two lines.\r\n"
    "\r\n"
    "- see [[Practice|Practice problems]]\r\n"
    "- and [[missing|a topic not written]] <here>\r\n"
    "== practice: Practice problems\r\n"
    "Strikes & hints.\r\n";

TEST(HelpFile, ReadsTitleTopicsAndLinks) {
  const help::ParseResult result = help::parse(kFile);
  // Stops the test when parsing failed, because the next line dereferences the optional.
  ASSERT_TRUE(result.file) << result.error;
  const help::HelpFile& file = *result.file;
  EXPECT_EQ(file.title, "Lesson Help");
  ASSERT_EQ(file.topics.size(), 2u);
  EXPECT_EQ(file.topics[0].heading, "Contents");
  // Compares addresses, so find must return a pointer into the file's own topics, and the
  // upper-case id must match "practice".
  EXPECT_EQ(file.find("PRACTICE"), &file.topics[1]);

  const std::string contents = help::topicHtml(file, file.topics[0]);
  EXPECT_NE(contents.find("<p>What the lesson teaches, over two lines.</p>"), std::string::npos);
  // Links take the target's own id; a link to no topic is plain text; text is escaped.
  EXPECT_NE(contents.find("<li>see <a href=\"topic:practice\">Practice problems</a></li>"),
            std::string::npos);
  EXPECT_NE(contents.find("<li>and a topic not written &lt;here&gt;</li>"), std::string::npos);
  // Other topics lead back to the contents.
  const std::string practice = help::topicHtml(file, file.topics[1]);
  EXPECT_NE(practice.find("Strikes &amp; hints."), std::string::npos);
  EXPECT_NE(practice.find("<a href=\"topic:contents\">Contents</a>"), std::string::npos);
}

TEST(HelpFile, RefusesFilesWithoutTitleOrTopics) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The empty text lacks both title and topics yet expects the title message, so a missing title
  // is reported first.
  const Case cases[] = {
      {"", "The help file has no title line."},
      {"== contents: Contents\nText\n", "The help file has no title line."},
      {"title: Only a title\n", "The help file has no topics."},
  };
  for (const Case& c : cases) {
    const help::ParseResult result = help::parse(c.text);
    EXPECT_FALSE(result.file) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
  }
}

TEST(HelpFile, EightBitTextBecomesUtf8) {
  // The single Windows-1252 byte E9 must come out as the two UTF-8 bytes C3 A9.
  const help::ParseResult result = help::parse("title: T\n== a: Caf\xE9\n");
  ASSERT_TRUE(result.file);
  EXPECT_NE(help::topicHtml(*result.file, result.file->topics[0]).find("Caf\xC3\xA9"),
            std::string::npos);
}

}  // namespace
