// Grid files and the spreadsheet grid.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>

#include "platform/base/paths.h"
#include "platform/forms/forms.h"

namespace grid_test {

using namespace forms;

// A cell line gives column, row and text. The sample holds the cases a reader can get wrong: a
// comment, a text with a leading blank, escapes, and a last line ending in CR LF.
const char* const kExample =
    "MARLOWICK-GRID 1\n"
    "# the lecture's example data\n"
    "size 8 17\n"
    "font 9.75 1 MS Sans Serif\n"
    "colwidth 1 12.5\n"
    "rowheight 0 20\n"
    "cell 1 0 Sample\n"
    "cell 2 3 14.98\n"
    "cell 3 3  leading blank\n"
    "cell 4 3 tab\\there \\\\ back\n"
    "cell 8 17 last\r\n";

TEST(GridFile, ParsesEveryKindOfLine) {
  const GridParseResult r = parseGridText(kExample);
  // The test stops here on failure, since the grid is dereferenced next.
  ASSERT_TRUE(r.grid) << r.error;
  const GridData& g = *r.grid;
  EXPECT_EQ(g.maxCols, 8);
  EXPECT_EQ(g.maxRows, 17);
  EXPECT_EQ(g.fontName, "MS Sans Serif");
  EXPECT_FLOAT_EQ(*g.fontSize, 9.75f);
  EXPECT_EQ(g.fontBold, true);
  EXPECT_DOUBLE_EQ(g.colWidths.at(1), 12.5);
  EXPECT_DOUBLE_EQ(g.rowHeights.at(0), 20);
  EXPECT_EQ(g.text(1, 0), "Sample");
  EXPECT_EQ(g.text(2, 3), "14.98");
  // One blank ends the row number; the second belongs to the text.
  EXPECT_EQ(g.text(3, 3), " leading blank");
  // In the file a backslash with t stands for a tab and a doubled backslash for a single one.
  EXPECT_EQ(g.text(4, 3), "tab\there \\ back");
  EXPECT_EQ(g.text(8, 17), "last");
  // A cell inside the size that no line sets reads as empty.
  EXPECT_EQ(g.text(5, 5), "");
}

TEST(GridFile, WritesWhatItReads) {
  const GridData g = *parseGridText(kExample).grid;
  const GridParseResult again = parseGridText(writeGridText(g));
  ASSERT_TRUE(again.grid) << again.error;
  // The data is compared and not the text, as comments and line endings are no part of a grid.
  EXPECT_EQ(*again.grid, g);
}

struct BadGrid {
  const char* text;
  int line;
};

class BadGridFiles : public ::testing::TestWithParam<BadGrid> {};

TEST_P(BadGridFiles, AreRefusedWithTheLine) {
  const GridParseResult r = parseGridText(GetParam().text);
  EXPECT_FALSE(r.grid);
  EXPECT_EQ(r.errorLine, GetParam().line);
  EXPECT_FALSE(r.error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadGridFiles,
    ::testing::Values(BadGrid{"", 1}, BadGrid{"Sample,Mean\n1,2\n", 1},
                      BadGrid{"MARLOWICK-GRID 2\n", 1}, BadGrid{"MARLOWICK-GRID 1\nsize 0 5\n", 2},
                      BadGrid{"MARLOWICK-GRID 1\nsize 4 4\ncell 5 1 x\n", 3},
                      BadGrid{"MARLOWICK-GRID 1\ncell -1 2 x\n", 2},
                      BadGrid{"MARLOWICK-GRID 1\ncell 1 1 bad\\q\n", 2},
                      BadGrid{"MARLOWICK-GRID 1\ncolour 1 1 red\n", 2},
                      BadGrid{"MARLOWICK-GRID 1\nfont 9 2 Arial\n", 2},
                      BadGrid{"MARLOWICK-GRID 1\ncell 400 1 x\nsize 10 10\n", 3}));

class GridForm : public Form {
 public:
  GridForm() : Form("tutor") {}
  Spread Tutordata{*this, "Tutordata"};

 protected:
  void design() override {
    Move(0, 0, 9375, 6855);
    Tutordata.Move(360, 1440, 8070, 3435);
  }
};

TEST(SpreadGrid, LoadsAGridFileByWindowsPath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    // The inner block closes the stream, so the file is fully written before it is loaded. Binary
    // mode keeps the line endings as they stand.
    std::ofstream out(QDir(dir.path()).filePath("Tutor2.SS").toStdString(), std::ios::binary);
    out << kExample;
  }
  const std::string folder = platform::paths::windowsPath(dir.path().toStdString() + "/");
  GridForm f;
  f.Show();
  // The file is found without regard to letter case, as on Windows.
  ASSERT_TRUE(f.Tutordata.LoadFromFile(folder + "TUTOR2.ss"));
  EXPECT_EQ(f.Tutordata.MaxRows(), 17);
  EXPECT_EQ(f.Tutordata.GetText(2, 3), "14.98");
  EXPECT_DOUBLE_EQ(f.Tutordata.GetFloat(2, 3), 14.98);
  // A cell whose text is no number, here "Sample", reads as 0.
  EXPECT_DOUBLE_EQ(f.Tutordata.GetFloat(1, 0), 0);
  EXPECT_FLOAT_EQ(f.Tutordata.FontSize(), 9.75f);
  EXPECT_TRUE(f.Tutordata.FontBold());
  // Col and Row choose the current cell, and Text then writes into it.
  f.Tutordata.Col(7);
  f.Tutordata.Row(3);
  f.Tutordata.Text("14.9960");
  EXPECT_EQ(f.Tutordata.GetText(7, 3), "14.9960");
  EXPECT_DOUBLE_EQ(f.Tutordata.ColWidth(1), 12.5);
  // A missing or broken file leaves the grid as it was.
  EXPECT_FALSE(f.Tutordata.LoadFromFile(folder + "missing.SS"));
  EXPECT_EQ(f.Tutordata.GetText(2, 3), "14.98");
  // Saved and loaded again, the grid is the same.
  ASSERT_TRUE(f.Tutordata.SaveToFile(folder + "copy.SS"));
  GridForm g;
  // This form is never shown; its grid can be loaded all the same. The comparison after it also
  // covers the cell changed above.
  ASSERT_TRUE(g.Tutordata.LoadFromFile(folder + "copy.SS"));
  EXPECT_EQ(g.Tutordata.gridData(), f.Tutordata.gridData());
  f.Unload();
  g.Unload();
}

}  // namespace grid_test
