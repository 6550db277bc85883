// Finding files from a script: the order of the list, folders and recursion,
// quoting, missing folders, and a cancel while the search runs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "setup/core/file_search.h"
#include "setup/tests/script_kit.h"

namespace search_commands_test {

// Checks file searches over a small tree that is built afresh for each test. The order and
// filtering of the list are tested on the search function itself, and the quoting and cancelling
// through scripts that call it. Expected names are put together from the tree's root in Windows
// form, which ends in a backslash so that masks and names can be appended directly.
void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    touch(dir_.filePath("S/F.txt"));
    touch(dir_.filePath("S/skip.bin"));
    touch(dir_.filePath("G.TXT"));
    touch(dir_.filePath("with blank.txt"));
    touch(dir_.filePath("other.bin"));
    QDir().mkpath(dir_.filePath("T"));
    // A link back up the tree is listed but not entered.
    QFile::link(dir_.path(), dir_.filePath("T/up"));
    root_ = setup::windowsForm(dir_.path() + '/');
  }
  QTemporaryDir dir_;
  QString root_;
};

TEST_F(Search, ListsSubfolderContentsThenFoldersThenFiles) {
  // The mask filters files only: S and T are listed for *.txt when folders are wanted. With
  // recursion, what is in S comes before S itself, and the files of the starting folder come last.
  // Case does not matter to the mask, but the name is returned as it is on disk, so g.txt gives
  // G.TXT.
  const struct {
    const char* mask;
    bool recurse;
    bool folders;
    QStringList expected;
  } rows[] = {
      {"*.txt", true, true, {"S\\F.txt", "S", "T\\up", "T", "G.TXT", "with blank.txt"}},
      {"*.txt", false, true, {"S", "T", "G.TXT", "with blank.txt"}},
      {"*.txt", true, false, {"S\\F.txt", "G.TXT", "with blank.txt"}},
      {"*.*", false, false, {"G.TXT", "other.bin", "with blank.txt"}},
      {"g.txt", false, false, {"G.TXT"}},
  };
  for (const auto& row : rows) {
    QStringList expected;
    for (const QString& e : row.expected) expected << root_ + e;
    EXPECT_EQ(setup::ListFilesRecursive(root_ + row.mask, row.recurse, row.folders), expected)
        << row.mask << row.recurse << row.folders;
  }
  // A missing folder and an empty mask both give an empty list.
  EXPECT_TRUE(setup::ListFilesRecursive(root_ + "none\\*.*", true, true).isEmpty());
  EXPECT_TRUE(setup::ListFilesRecursive("", true, true).isEmpty());
}

TEST_F(Search, ScriptGetsTheQuotedListFromTheWorker) {
  const auto r = setup::testkit::runScript(QStringLiteral(R"(Set Variable | D | %1
Find All Files | $D$*.txt | FALSE | FALSE | $FOUND$
Find All Files | $D$none\*.* | TRUE | TRUE | NONE
Find All Files | $D$S\*.txt | FALSE | FALSE | ONE
Find All Computers | COMPUTERS | FALSE | TRUE | | |
)")
                                               .arg(root_));
  EXPECT_TRUE(r->errors.isEmpty()) << r->errors.join('\n').toStdString();
  // Items are joined with a bar, and the one that contains a blank is put in quotes.
  EXPECT_EQ(r->var("FOUND"), root_ + "G.TXT|\"" + root_ + "with blank.txt\"");
  EXPECT_EQ(r->var("NONE"), "");
  EXPECT_EQ(r->var("ONE"), root_ + "S\\F.txt");
  // Being defined shows that the command stored an empty result, not that it was skipped.
  EXPECT_TRUE(r->defined("COMPUTERS"));
  EXPECT_EQ(r->var("COMPUTERS"), "");
  EXPECT_EQ(r->var("ABORTEDONERROR"), "FALSE");
}

TEST_F(Search, CancelIsReportedOnceAndEndsTheScriptWhenAsked) {
  // ABORT is set before the first search, so both searches run with the cancel pending. %2 sets
  // ABORTONERROR: with FALSE the script goes on to its last line, with TRUE it ends before SECOND
  // is stored. Either way the message is collected once.
  const QString source = QStringLiteral(R"(Set Variable | D | %1
Set Variable | ABORTONERROR | %2
Set Variable | ABORT | TRUE
Find All Files | $D$*.txt | TRUE | FALSE | FIRST
Find All Files | $D$*.txt | TRUE | FALSE | SECOND
Set Variable | AFTER | reached
)");
  const auto goOn = setup::testkit::runScript(source.arg(root_, "FALSE"));
  EXPECT_EQ(goOn->errors, QStringList{"Setup cancelled"});
  EXPECT_EQ(goOn->var("ABORTEDONERROR"), "TRUE");
  EXPECT_FALSE(goOn->var("SECOND").isEmpty());  // the list found is still stored
  EXPECT_EQ(goOn->var("AFTER"), "reached");
  const auto end = setup::testkit::runScript(source.arg(root_, "TRUE"));
  EXPECT_EQ(end->errors, QStringList{"Setup cancelled"});
  EXPECT_FALSE(end->defined("SECOND"));
  EXPECT_FALSE(end->defined("AFTER"));
}

}  // namespace search_commands_test
