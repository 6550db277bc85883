// Settings files read and changed from a script: INI entries, XML element
// texts and attributes along a path, XPath queries and XML edits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/delimited_text.h"
#include "setup/script/xml_settings.h"
#include "setup/tests/script_kit.h"

namespace settings_commands_test {

using namespace setup::script;

using setup::testkit::readFile;
using setup::testkit::writeFile;

// Checks the reading and changing of settings files in layers: the quoted lists used for item
// texts, then the XML functions called directly on files in a temporary folder, then a script that
// uses INI and XML commands together. Each fixture test has its own folder, so file names can
// repeat between tests. The tests of reading, querying and scripting share one sample document,
// and the editing test is a chain in which each step works on the file the step before left.
TEST(DelimitedText, SplitsAndJoinsQuotedItems) {
  // Outside quotes a blank separates items just as the comma does, so "b c" becomes two. The two
  // commas at the end give two empty items.
  EXPECT_EQ(setup::SplitCommaText(R"(a,b c,"d e","f""g",,)"),
            (QStringList{"a", "b", "c", "d e", "f\"g", "", ""}));
  EXPECT_EQ(setup::SplitDelimitedText(R"(x|"y z"|w v)", u'|'), (QStringList{"x", "y z", "w", "v"}));
  EXPECT_EQ(setup::JoinDelimitedText({"a", "b c", "d\"e", "f|g"}, u'|'), R"(a|"b c"|"d""e"|"f|g")");
  // A list with one empty item is written as a pair of quotes, which keeps it distinct from an
  // empty list.
  EXPECT_EQ(setup::JoinDelimitedText({""}, u'|'), "\"\"");
  EXPECT_EQ(setup::JoinDelimitedText({}, u'|'), "");
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString win(const QString& name) const { return setup::windowsForm(path(name)); }
  QTemporaryDir dir_;
};

// The prefix "a" is not declared here, and the XPath and script tests read the text in that form.
// The third module holds a line break, which shows how each reader passes one on.
const QByteArray kCourse = R"(<?xml version="1.0" encoding="UTF-8"?>
<course code="29">
  <module n="1">sigma</module>
  <module n="2">range</module>
  <module n="3">line one
line two</module>
  <a:note>prefixed</a:note>
  <deep><inner><leaf v="x">L</leaf></inner></deep>
</course>
)";

TEST_F(Settings, ReadsElementsAndAttributesAlongAPath) {
  // Works on a copy of the sample with the prefix declared, so that a:note can be looked up by its
  // full name.
  writeFile(path("c.xml"),
            QByteArray(kCourse).replace("<a:note>prefixed</a:note>",
                                        "<a:note xmlns:a=\"urn:a\">prefixed</a:note>"));
  const QString file = path("c.xml");
  // Matches are returned last first, so the modules read 3, 2, 1. A line break inside a text is
  // also written as $NEWLINE$ and looks the same as the separator between matches. The doubled
  // backslash before "deep" adds no step to the path, and an attribute that no match has gives an
  // empty text without separators.
  const struct {
    const char* path;
    const char* attribute;
    const char* expected;
  } rows[] = {
      {"course\\module", "", "line one$NEWLINE$line two$NEWLINE$range$NEWLINE$sigma"},
      {"course\\module", "n", "3$NEWLINE$2$NEWLINE$1"},
      {"course", "code", "29"},
      {"course\\\\deep\\inner\\leaf", "v", "x"},
      {"course\\a:note", "", "prefixed"},
      {"Course\\module", "", ""},  // names keep their case
      {"course\\missing\\leaf", "", ""},
      {"course\\module", "nope", ""},
  };
  for (const auto& row : rows)
    EXPECT_EQ(XmlFileSettings(file, row.path, row.attribute), row.expected) << row.path;
  // The root alone gives the whole text of the document element.
  EXPECT_TRUE(XmlFileSettings(file, "course", "").startsWith("sigmarangeline one$NEWLINE$"));
  EXPECT_EQ(XmlFileSettings(path("none.xml"), "course", ""), "");
}

TEST_F(Settings, QueriesByXPathInParts) {
  writeFile(path("c.xml"), kCourse);
  const QString file = path("c.xml");
  // Unlike the path reader, a query returns matches in document order and keeps a line break
  // inside a text as it is. Paths start below the document element, hence "module" without
  // "course".
  EXPECT_EQ(XPathQuery(file, "module", 3), "sigma$NEWLINE$range$NEWLINE$line one\nline two");
  EXPECT_EQ(XPathQuery(file, "module/@n", 2), "1$NEWLINE$2$NEWLINE$3");
  EXPECT_EQ(XPathQuery(file, "module[2]", 0), "<module n=\"2\">range</module>");
  // The part after the plus sign is evaluated from the node that the first part found.
  EXPECT_EQ(XPathQuery(file, "deep + inner/leaf", 1), "leaf");
  // An unknown kind still yields one empty item per match: three modules, two separators.
  EXPECT_EQ(XPathQuery(file, "module", 9), "$NEWLINE$$NEWLINE$");
  EXPECT_EQ(XPathQuery(path("none.xml"), "module", 3), "");
  // No value, as opposed to an empty text, is the result when the first part finds nothing or the
  // expression is malformed. The script test relies on this difference: its variable KEEP holds
  // its old value after such a query.
  EXPECT_EQ(XPathQuery(file, "nothing + leaf", 3), std::nullopt);
  EXPECT_EQ(XPathQuery(file, "module[", 3), std::nullopt);
}

TEST_F(Settings, EditsCreateChangeAddAndDelete) {
  const QString file = path("new.xml");
  // One edit object is reused to the end of the test, so a field that a step does not set keeps
  // its value from the step before.
  XmlEdit e;
  e.nativeFile = file;
  e.encoding = "UTF-8";
  e.path = SplitElementPath("config\\modules\\module");
  e.text = "sigma";
  e.attributes = {{"n", "1"}};
  ASSERT_TRUE(EditXmlFile(e));  // a missing file: made with the whole path
  EXPECT_EQ(readFile(file),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<config><modules><module n=\"1\">sigma</module></modules></config>\n");
  e.operation = XmlOperation::Add;
  e.allMatches = true;
  EXPECT_FALSE(EditXmlFile(e));  // already there with that text and attributes: not saved
  e.text = "range";
  e.attributes = {{"n", "2"}};
  ASSERT_TRUE(EditXmlFile(e));
  // The new module was added after the first one; the reader's reversed order puts its 2 in front.
  EXPECT_EQ(XmlFileSettings(file, "config\\modules\\module", "n"), "2$NEWLINE$1");
  e.operation = XmlOperation::Change;
  e.allMatches = false;
  e.path = SplitElementPath("config\\modules\\absent");
  const QByteArray before = readFile(file);
  ASSERT_TRUE(EditXmlFile(e));  // nothing to change: saved as it was
  EXPECT_EQ(readFile(file), before);
  e.path = SplitElementPath("config\\modules\\module");
  // Text and attributes select what is deleted: only the module with "sigma" and n="1" goes, and
  // "range" stays.
  e.operation = XmlOperation::DeleteElements;
  e.text = "sigma";
  e.attributes = {{"n", "1"}};
  ASSERT_TRUE(EditXmlFile(e));
  EXPECT_EQ(XmlFileSettings(file, "config\\modules\\module", ""), "range");
  // With the attribute list empty, n is taken off the remaining module. The text is still "sigma"
  // from the step before and does not keep the "range" module from being changed.
  e.operation = XmlOperation::RemoveAttributes;
  e.attributes = {};
  ASSERT_TRUE(EditXmlFile(e));
  EXPECT_EQ(XmlFileSettings(file, "config\\modules\\module", "n"), "");
  e.path = SplitElementPath("other\\x");
  e.operation = XmlOperation::Change;
  EXPECT_FALSE(EditXmlFile(e));  // another root: the file stays
  // A file that is not readable XML is not saved over.
  writeFile(path("broken.xml"), "<config><unclosed></config>");
  e.nativeFile = path("broken.xml");
  e.operation = XmlOperation::Set;
  EXPECT_FALSE(EditXmlFile(e));
  EXPECT_EQ(readFile(path("broken.xml")), "<config><unclosed></config>");
}

TEST_F(Settings, BackupsTakeTheFirstFreeNumber) {
  writeFile(path("b.xml"), "<r/>");
  // The number in a backup's name has a blank before it. With 0 and 1 taken, the next backup gets
  // 2.
  writeFile(path("b.xml.backup. 0"), "old");
  writeFile(path("b.xml.backup. 1"), "older");
  XmlEdit e;
  e.nativeFile = path("b.xml");
  e.path = {"r", "s"};
  e.backup = true;
  ASSERT_TRUE(EditXmlFile(e));
  // The backup holds the content from before the edit, so the copy has to be made before the file
  // is saved.
  EXPECT_EQ(readFile(path("b.xml.backup. 2")), "<r/>");
}

TEST_F(Settings, ScriptReadsIniAndXmlAndEdits) {
  writeFile(path("s.ini"), "[Network]\r\nServerType = 2\r\nName=\"Lab one\"\r\n");
  writeFile(path("c.xml"), kCourse);
  writeFile(path("bad.xml"), "<course><unclosed></course>");
  // Here D has no backslash at its end, so the script writes its own. Section and key names match
  // in any case, and an attribute list is made of quoted "name,value" pairs separated by blanks.
  const auto r = setup::testkit::runScript(QStringLiteral(R"(Set Variable | D | %1
Get INI File Settings | TYPE | $D$\s.ini | network | SERVERTYPE
Get INI File Settings | $NAME$ | $D$\s.ini | Network | Name
Get INI File Settings | NONE | $D$\s.ini | Network |
Get XML File Settings | MODS | $D$\c.xml | course\module | n
Get XML File Settings | BAD | $D$\bad.xml | course |
Set Variable | KEEP | kept
Evaluate XPath Query | $D$\c.xml | module[ | KEEP | 3
Evaluate XPath Query | $D$\c.xml | module[1] | FIRST | 3
Evaluate XPath Query | $D$\c.xml | module | KIND | x
Set Variable | VAL | 42
Edit XML File | $D$\out.xml | UTF-8 | 1 | settings\lab | $VAL$ | "room,$VAL$" "seats,12" | 0 | FALSE | FALSE | FALSE
Get XML File Settings | ROOM | $D$\out.xml | settings\lab | room
Get XML File Settings | LAB | $D$\out.xml | settings\lab |
Edit XML File | $D$\out.xml | UTF-8 | zero | settings\lab | 1 | | 0 | FALSE | FALSE | FALSE
)")
                                               .arg(setup::windowsForm(dir_.path())));
  // The unreadable XML file, the malformed query and the operation "zero" all leave the list of
  // errors empty.
  EXPECT_TRUE(r->errors.isEmpty()) << r->errors.join('\n').toStdString();
  EXPECT_EQ(r->var("TYPE"), "2");
  EXPECT_EQ(r->var("NAME"), "Lab one");
  EXPECT_EQ(r->var("NONE"), "");
  EXPECT_EQ(r->var("MODS"), "3$NEWLINE$2$NEWLINE$1");
  EXPECT_EQ(r->var("BAD"), "");
  EXPECT_EQ(r->var("KEEP"), "kept");
  EXPECT_EQ(r->var("FIRST"), "sigma");
  EXPECT_TRUE(r->defined("KIND"));
  EXPECT_EQ(r->var("ROOM"), "42");
  EXPECT_EQ(r->var("LAB"), "42");  // the conversion error left the file as it was
  // The script's edit writes the elements indented on lines of their own, while the direct edit
  // above produced a single line.
  EXPECT_EQ(readFile(path("out.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n  <lab room=\"42\" "
            "seats=\"12\">42</lab>\n</settings>\n");
}

}  // namespace settings_commands_test
