// The writer of text runs on a scratch canvas: what each run changes and
// puts back, where a run that ends its line leaves the print position, and
// the two ways of wrapping with the marks a page draws itself.
#include "shell/pages/run_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "platform/gui/canvas.h"
#include "shell/pages/page_surface.h"

namespace {

namespace gui = platform::gui;
using shell::PageFactors;
using shell::PageSurface;
using shell::RunWrap;
using shell::RunWriting;
using shell::TextRun;

constexpr forms::Color kRed = forms::RGB(255, 0, 0);

struct Page {
  explicit Page(int width = 600, float fontFactor = 1.0f)
      : canvas(width, 300), page(canvas, PageFactors::ForFontFactor(fontFactor)) {
    page.Font("MS Sans Serif", 9.75);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const shell::TextExtent& e : page.TextExtents()) out.push_back(e.text);
    return out;
  }
  const QRectF& rect(std::size_t i) const { return page.TextExtents().at(i).rect; }
  gui::Canvas canvas;
  PageSurface page;
};

TEST(RunWriter, EachRunTakesItsFontAndColourAndPutsThemBack) {
  Page p(600, 1.6f);
  p.page.Color(shell::pagecolor::blue);
  TextRun big = shell::Run("big");
  big.points = 12;  // times the font factor
  TextRun symbol = shell::FaceRun("Symbol", "\xA5", kRed);
  symbol.italic = true;
  const shell::TextRuns runs = {shell::Run("plain "), shell::BoldRun("bold "),
                                shell::UnderlinedRun("under ", kRed), symbol, big};
  shell::PrintRuns(p.page, runs);
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"plain ", "bold ", "under ", "\xA5", "big"}));
  // The runs follow one another on the line.
  for (std::size_t i = 1; i < runs.size(); ++i)
    EXPECT_NEAR(p.rect(i).left(), p.rect(i - 1).right(), 0.01);
  EXPECT_DOUBLE_EQ(p.rect(0).top(), 0);
  EXPECT_GT(p.rect(4).height(), p.rect(0).height());  // 19.2 points
  // Measured as printed, each in its own font.
  EXPECT_NEAR(shell::RunsWidth(p.page, runs), p.page.X(), 0.01);
  // The page's font is back; the colour the writer leaves is black.
  const gui::FontSpec font = p.page.CurrentFont();
  EXPECT_EQ(font.name, "MS Sans Serif");
  EXPECT_DOUBLE_EQ(font.size, 9.75);
  EXPECT_FALSE(font.bold || font.italic || font.underline);
  EXPECT_EQ(p.page.Color(), shell::pagecolor::black);
  EXPECT_EQ(shell::RunsText(runs),
            "plain bold under \xA5"
            "big");
}

TEST(RunWriter, ARaisedRunStandsAboveTheLineAndTheLineEndsWhereARunEndsIt) {
  Page p;
  RunWriting twips;
  twips.raiseUnit = 1.0 / 15;  // twips of a 15-twip screen
  p.page.MoveTo(20, 40);
  shell::PrintRuns(p.page,
                   {shell::Run("e"), shell::RaisedRun("-2", 75),
                    shell::EndingLine(shell::Run(" x")), shell::Run("next")},
                   twips);
  EXPECT_DOUBLE_EQ(p.rect(1).top(), 40 - 5);
  EXPECT_DOUBLE_EQ(p.rect(2).top(), 40);
  // The next line starts at the left edge, one line lower.
  EXPECT_DOUBLE_EQ(p.rect(3).left(), 0);
  EXPECT_NEAR(p.rect(3).top(), 40 + p.page.LineHeight(), 0.01);
}

// A run in a larger type that ends its line: the line is as high as the
// page's type, or as the run's when the page asks for that.
TEST(RunWriter, ALineEndedInTheRunsFontIsAsHighAsTheRunsType) {
  TextRun big = shell::EndingLine(shell::Run("big"));
  big.points = 20;
  for (const bool inRunFont : {false, true}) {
    Page p;
    const double pageLine = p.page.LineHeight();
    RunWriting how;
    how.endInRunFont = inRunFont;
    p.page.MoveTo(30, 10);
    shell::PrintRun(p.page, big, how);
    const double runLine = p.rect(0).height();
    ASSERT_GT(runLine, pageLine + 5);
    EXPECT_NEAR(p.page.Y(), 10 + (inRunFont ? runLine : pageLine), 0.01) << inRunFont;
    EXPECT_DOUBLE_EQ(p.page.X(), 0);
    EXPECT_DOUBLE_EQ(p.page.CurrentFont().size, 9.75);  // the page's type is back
  }
}

TEST(RunWriter, TheRaisedCommaIsDrawnByTheWriterInALargerType) {
  Page p;
  p.page.MoveTo(0, 40);
  // The page's own marks do not take the comma.
  RunWriting how;
  how.marks.draw = [](PageSurface& page, const TextRun&) { page.Print("?"); };
  shell::PrintRuns(p.page, {shell::Run("a"), shell::RaisedComma(), shell::Run(" b")}, how);
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"a", ",", " b"}));
  EXPECT_DOUBLE_EQ(p.rect(1).top(), 35);
  EXPECT_GT(p.rect(1).height(), p.rect(0).height());
  EXPECT_NEAR(p.rect(2).left(), p.rect(1).right(), 0.01);
  EXPECT_DOUBLE_EQ(p.rect(2).top(), 40);
  EXPECT_DOUBLE_EQ(p.page.CurrentFont().size, 9.75);
}

// A page on a form gives its gaps, moves down and the comma's height in the
// form's scale: here millimetres of 4 pixels.
TEST(RunWriter, GapsMovesDownAndTheCommaTakeTheWritersUnitsAndTheCommaCanLeaveItsType) {
  Page p(600, 1.6f);
  RunWriting mm;
  mm.gapUnit = 4;
  mm.raiseUnit = 5;
  mm.comma.points = 13.5;  // times the font factor
  mm.comma.raise = 1.2;
  mm.comma.after = 9.75;
  const shell::TextRuns runs = {
      shell::LineDown(3),   shell::Gapped(2, shell::Run("a")),
      shell::RaisedComma(), shell::EndingLine(shell::Gapped(1, shell::Run("b"))),
      shell::EmptyLine(),   shell::Run("c")};
  shell::PrintRuns(p.page, runs, mm);
  EXPECT_EQ(p.texts(), (std::vector<std::string>{"a", ",", "b", "c"}));
  EXPECT_DOUBLE_EQ(p.rect(0).left(), 8);
  EXPECT_DOUBLE_EQ(p.rect(0).top(), 15);
  // The comma: 6 pixels up in 21.6 points, right behind "a".
  EXPECT_NEAR(p.rect(1).left(), p.rect(0).right(), 0.01);
  EXPECT_DOUBLE_EQ(p.rect(1).top(), 9);
  EXPECT_GT(p.rect(1).height(), p.rect(0).height());
  // After it the line goes on at its base line in 15.6 points, 4 pixels on.
  EXPECT_NEAR(p.rect(2).left(), p.rect(1).right() + 4, 0.01);
  EXPECT_DOUBLE_EQ(p.rect(2).top(), 15);
  EXPECT_NEAR(p.page.CurrentFont().size, 9.75 * 1.6, 1e-6);
  EXPECT_GT(p.rect(2).height(), p.rect(0).height());
  // "b" ends its line and an empty line follows: "c" stands two lines of
  // the new type lower, at the left.
  EXPECT_DOUBLE_EQ(p.rect(3).left(), 0);
  EXPECT_NEAR(p.rect(3).top(), 15 + 2 * p.page.LineHeight(), 0.01);
  // The gaps count in the runs' width; the comma's text reads ",".
  EXPECT_EQ(shell::RunsText(runs), "a,bc");
  Page q(600, 1.6f);
  EXPECT_NEAR(shell::RunsWidth(q.page, {shell::Gapped(2, shell::Run("a"))}, mm), 8 + q.page.TW("a"),
              0.01);
}

TEST(RunWriter, AtLastBlankGoesOnFromTheLastBlankThatFits) {
  Page p(200);
  p.page.X(30);
  RunWriting how;
  how.wrap = RunWrap::AtLastBlank;
  const std::string text = "one two three four five six seven eight nine ten";
  shell::PrintRuns(p.page, {shell::Run("go: "), shell::Run(text)}, how);
  ASSERT_GE(p.texts().size(), 3u);
  std::string joined;
  for (std::size_t i = 1; i < p.texts().size(); ++i) {
    // Every line keeps inside the right edge (the surface's width less 2)
    // and the lines after the first start where the runs began.
    EXPECT_LE(p.rect(i).right(), 198) << p.texts()[i];
    if (i > 1) {
      EXPECT_DOUBLE_EQ(p.rect(i).left(), 30);
    }
    joined += (i > 1 ? " " : "") + p.texts()[i];
  }
  EXPECT_EQ(joined, text);
  // A text without a blank that fits runs on past the edge.
  Page q(100);
  shell::PrintRuns(q.page, {shell::Run("Unbreakablewordthatisfartoolong")}, how);
  EXPECT_EQ(q.texts().size(), 1u);
}

TEST(RunWriter, WordsWrapWholeWordsAcrossRunsAndMarksAreDrawnByThePage) {
  Page p(160);
  std::vector<double> marksAt;
  RunWriting how;
  how.wrap = RunWrap::Words;
  how.continueAt = 10;
  how.right = 150;
  how.marks.draw = [&](PageSurface& page, const TextRun&) { marksAt.push_back(page.X()); };
  how.marks.width = [](PageSurface&, const TextRun&) { return 20.0; };
  how.marks.advance = [](PageSurface&, const TextRun&) { return 24.0; };
  how.marks.height = [](PageSurface& page, const TextRun&) { return page.LineHeight() + 8; };
  // "Ca" and the underlined "n" are one word; the mark stands between words.
  shell::PrintRuns(
      p.page,
      {shell::Run("Press the button "), shell::MarkRun("icon", "[icon]"), shell::Run(" or Ca"),
       shell::UnderlinedRun("n", kRed), shell::Run("cel to leave the page at once.")},
      how);
  ASSERT_EQ(marksAt.size(), 1u);
  std::vector<std::string> lines;
  std::vector<double> lefts;
  double top = -1;
  for (std::size_t i = 0; i < p.texts().size(); ++i) {
    if (p.rect(i).top() != top) {
      lines.emplace_back();
      lefts.push_back(p.rect(i).left());
    }
    top = p.rect(i).top();
    lines.back() += p.texts()[i];
    EXPECT_LE(p.rect(i).right() - p.page.TW(" "), 150.5) << p.texts()[i];
  }
  ASSERT_GE(lines.size(), 3u);
  for (const std::string& l : lines) EXPECT_EQ(l.find("Ca "), std::string::npos) << l;
  // A word past the edge starts the next line at `continueAt`; the first line began at 0.
  EXPECT_DOUBLE_EQ(lefts[0], 0);
  for (std::size_t i = 1; i < lefts.size(); ++i) EXPECT_DOUBLE_EQ(lefts[i], 10) << lines[i];
  // The position ends at the start of the line after the last.
  EXPECT_EQ(p.page.X(), 0);
  EXPECT_NEAR(p.page.Y(), p.rect(p.texts().size() - 1).top() + p.page.LineHeight(), 0.01);
}

TEST(RunWriter, ALineWithATallMarkStandsApartFromItsNeighbours) {
  Page plain(600), marked(600);
  RunWriting how;
  how.wrap = RunWrap::Words;
  how.marks.draw = [](PageSurface&, const TextRun&) {};
  how.marks.height = [](PageSurface& page, const TextRun&) { return page.LineHeight() + 8; };
  shell::PrintRuns(plain.page, {shell::Run("a line")}, how);
  shell::PrintRuns(marked.page, {shell::Run("a line "), shell::MarkRun("icon")}, how);
  EXPECT_NEAR(marked.rect(0).top(), plain.rect(0).top() + 4, 0.01);
  EXPECT_NEAR(marked.page.Y(), plain.page.Y() + 8, 0.01);
}

TEST(RunWriter, PhrasesPrintARunsWordsOnALineAsOneTextAndATallMarkPushesItsLineDown) {
  Page p(200);
  RunWriting how;
  how.wrap = RunWrap::Phrases;
  how.continueAt = 12;
  // The mark prints a taller letter raised 6 pixels above its line.
  how.marks.draw = [](PageSurface& page, const TextRun&) {
    const double y = page.Y();
    page.FontSize(14);
    page.Y(y - 6);
    page.Print("Z");
    page.Y(y);
    page.FontSize(9.75);
  };
  p.page.MoveTo(4, 20);
  shell::PrintRuns(
      p.page,
      {shell::Run("one two three "), shell::UnderlinedRun("four", kRed),
       shell::Run(" five six seven eight nine "), shell::MarkRun("z"), shell::Run(" ten")},
      how);
  // The first line starts where the print position stood, the rest at
  // `continueAt`; a run's words of one line are one printed text.
  EXPECT_EQ(p.texts().front(), "one two three");
  EXPECT_DOUBLE_EQ(p.rect(0).left(), 4);
  double lastTop = 20;
  for (std::size_t i = 1; i < p.texts().size(); ++i) {
    EXPECT_LE(p.rect(i).right(), 198) << p.texts()[i];
    if (p.rect(i).top() > lastTop + 1) {
      EXPECT_DOUBLE_EQ(p.rect(i).left(), 12) << p.texts()[i];
      lastTop = p.rect(i).top();
    }
  }
  // The line with the mark stands low enough for the raised letter to clear
  // the line above it.
  std::size_t z = 0;
  while (p.texts()[z] != "Z") ++z;
  for (std::size_t i = 0; i < z; ++i)
    if (p.rect(i).top() < p.rect(z).top() - 1) {
      EXPECT_LE(p.rect(i).bottom(), p.rect(z).top() + 1) << p.texts()[i];
    }
  // The position ends under the last line, at the first line's start.
  EXPECT_DOUBLE_EQ(p.page.X(), 4);
  EXPECT_GE(p.page.Y(), p.rect(p.texts().size() - 1).bottom() - 0.01);
}

}  // namespace
