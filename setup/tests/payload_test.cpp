// The script payload read back as written, with its escapes, its flags and the
// damage a cut file shows; and the image end of a program file.
#include "setup/core/payload.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "setup/core/image_size.h"

namespace payload_test {

using setup::ScriptPayload;

// Fills the lists with different contents and lengths, so that a section read into the wrong field
// shows up. The tests below rely on several of the exact values, so change one only together with
// the test that looks for it.
ScriptPayload sample() {
  ScriptPayload p;
  p.commands = {"Set Variable", "If", "End"};
  p.parameterKeys = {"{K1}", "{K2}", "{K3}"};
  // The "$" here is a value equal to the line that ends a section. Unless it is written escaped,
  // the list would read back with two entries only.
  p.records = {"{K1}", "NAME", "$", "{K2}", "NAME", "0", "", "FALSE", "{K3}"};
  p.lineFlags = {"", "", "C", "", ""};
  p.productCode = "{6A1F0C52-3E0B-4C5D-9B41-0D2E5A7C3B19}";
  p.productTitle = "Marlowick Suite";
  p.pluginNames = {"Custom Step"};
  p.publisher = "Pellridge";
  p.productVersion = "3.2.2";
  // Empty entries at the start and the end must survive too; dropping them would shorten the list
  // from three to one.
  p.lineSources = {"", "OFFLINE\\", ""};
  p.cacheMode = 1;
  p.components = {"Main", "1024"};
  p.identityGuid = "{B3D2A8E4-71C6-4F0A-8E25-9C4D1B6F0A73}";
  p.languageDialog = true;
  p.defaultLanguage = "English";
  p.compilerConstants = {"SINGLEINSTANCE", "TRUE"};
  p.unusedNumber = 77;
  p.sourceLocations = {"main.kss*0", "main.kss*1", "main.kss*2"};
  // Above 4294967295, so a reader or writer that narrows the number to 32 bits fails the
  // comparison.
  p.nativeProgressTotal = 5000000000LL;
  p.nativeFiles = {"NEWHEADER"};
  return p;
}

// Each check is an EXPECT, so one run reports every listed field that differs. A new field of the
// payload takes part only once it has a line here.
void expectSame(const ScriptPayload& a, const ScriptPayload& b) {
  EXPECT_EQ(a.commands, b.commands);
  EXPECT_EQ(a.parameterKeys, b.parameterKeys);
  EXPECT_EQ(a.records, b.records);
  EXPECT_EQ(a.lineFlags, b.lineFlags);
  EXPECT_EQ(a.productTitle, b.productTitle);
  EXPECT_EQ(a.pluginNames, b.pluginNames);
  EXPECT_EQ(a.productVersion, b.productVersion);
  EXPECT_EQ(a.lineSources, b.lineSources);
  EXPECT_EQ(a.cacheMode, b.cacheMode);
  EXPECT_EQ(a.components, b.components);
  EXPECT_EQ(a.identityGuid, b.identityGuid);
  EXPECT_EQ(a.languageDialog, b.languageDialog);
  EXPECT_EQ(a.compilerConstants, b.compilerConstants);
  EXPECT_EQ(a.sourceLocations, b.sourceLocations);
  EXPECT_EQ(a.nativeProgressTotal, b.nativeProgressTotal);
  EXPECT_EQ(a.nativeFiles, b.nativeFiles);
  EXPECT_EQ(a.complete, b.complete);
}

TEST(ScriptPayload, ReadsBackWhatIsWrittenWithOrWithoutMarkAndTrailingData) {
  const ScriptPayload p = sample();
  const QByteArray bytes = setup::writePayload(p);
  expectSame(setup::readPayload(bytes), p);
  // A byte order mark that was not taken off would stick to the first command and make the lists
  // differ.
  expectSame(setup::readPayload("\xEF\xBB\xBF" + bytes), p);
  // A certificate table behind the last section, after a few NUL bytes.
  expectSame(setup::readPayload(bytes + QByteArray(8, '\0') + "0\x82\x05\x10 table"), p);
}

TEST(ScriptPayload, DollarEscapesApplyToRecordsOnly) {
  QByteArray text = "Set Variable\r\n$\r\n{K1}\r\n$\r\n{K1}\r\n$dollar$\r\n$WILD_DOLLAR$\r\n$\r\n";
  text += "\r\n$\r\n{P}\r\nTitle\r\n$\r\n";
  text += "pub\r\n\r\n\r\n\r\n\r\n1.0\r\n$\r\n$\r\n1\r\n$DOLLAR$\r\n9\r\n$\r\n";
  const ScriptPayload p = setup::readPayload(text);
  // The third "$" line closes the records. Before it, both escaped spellings, $dollar$ and
  // $WILD_DOLLAR$, have become a plain "$".
  EXPECT_EQ(p.records, QStringList({"{K1}", "$", "$"}));
  EXPECT_EQ(p.components, QStringList({"$DOLLAR$", "9"}));
  // The text stops after the components, so the later sections are absent.
  EXPECT_FALSE(p.complete);
}

TEST(ScriptPayload, FlagIsTrueOnlyInUpperCase) {
  for (const auto& [line, expected] :
       std::vector<std::pair<const char*, bool>>{{"TRUE", true}, {"true", false}, {"", false}}) {
    ScriptPayload p = sample();
    QByteArray bytes = setup::writePayload(p);
    // The English line behind it singles out the flag from the other TRUE, in the compiler
    // constants. Were the pattern not found, the flag would stay true and the last two rows would
    // fail.
    bytes.replace("\r\nTRUE\r\nEnglish\r\n", QByteArray("\r\n") + line + "\r\nEnglish\r\n");
    EXPECT_EQ(setup::readPayload(bytes).languageDialog, expected) << line;
  }
}

TEST(ScriptPayload, CutPayloadReadsEmptySectionsAndSaysSo) {
  const QByteArray bytes = setup::writePayload(sample());
  // The braces give all three cuts the type qsizetype, without which the list's type could not be
  // deduced.
  for (const qsizetype cut : {qsizetype{0}, qsizetype{20}, bytes.size() / 2}) {
    const ScriptPayload p = setup::readPayload(bytes.left(cut));
    EXPECT_FALSE(p.complete) << cut;
    EXPECT_TRUE(p.nativeFiles.isEmpty()) << cut;
  }
  // Cut inside the last list: what was read stays, the missing "$" shows the cut.
  const ScriptPayload last = setup::readPayload(bytes.left(bytes.size() - 3));
  // The three bytes taken off are the closing "$" and its line break, so the NEWHEADER line is
  // still whole.
  EXPECT_FALSE(last.complete);
  EXPECT_EQ(last.nativeFiles, QStringList{"NEWHEADER"});
  // Bytes that are no UTF-8 at all still read without a fault.
  EXPECT_FALSE(setup::readPayload(QByteArray("\xFF\xFE\x00\x81", 4)).complete);
}

TEST(ProgramImage, OverlayStartsBehindTheImage) {
  const QString self = QFileInfo("/proc/self/exe").canonicalFilePath();
  const std::optional<std::uint64_t> size = setup::imageSize(self);
  ASSERT_TRUE(size.has_value());
  // Holds as long as nothing is appended to the test program itself.
  EXPECT_EQ(*size, static_cast<std::uint64_t>(QFileInfo(self).size()));

  QTemporaryDir dir;
  // Linux refuses writes to a running program, so the data is appended to a copy.
  const QString copy = dir.filePath("prog");
  ASSERT_TRUE(QFile::copy(self, copy));
  {
    // The block closes the file, which flushes the appended bytes before they are read back.
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("payload\r\n$\r\n");
  }
  EXPECT_EQ(setup::imageSize(copy), size);
  ASSERT_TRUE(setup::copyTrailingData(copy, dir.filePath("tail"), *size));
  QFile tail(dir.filePath("tail"));
  ASSERT_TRUE(tail.open(QIODevice::ReadOnly));
  EXPECT_EQ(tail.readAll(), QByteArray("payload\r\n$\r\n"));
  // Without an overlay nothing is written.
  EXPECT_FALSE(setup::copyTrailingData(self, dir.filePath("none"), *size));
  EXPECT_FALSE(QFile::exists(dir.filePath("none")));

  QFile text(dir.filePath("text"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a program at all, just text");
  // Closed first, so that the text and not a still empty file is examined.
  text.close();
  EXPECT_FALSE(setup::imageSize(dir.filePath("text")).has_value());
}

}  // namespace payload_test
