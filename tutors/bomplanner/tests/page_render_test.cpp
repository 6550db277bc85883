// Every page of the Tutor window drawn offscreen at every standard font
// factor, through the window's own page writer: the hint pages of every step
// on a problem of each item table, the five lecture pages and the eight pages
// of the worked example. No text may fall outside the window's surface. The
// window's own pictures are there, and the worked example's records show
// their row labels whole.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/gui/screen.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/bomplanner/content/example_pages.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/content/lecture_pages.h"
#include "tutors/bomplanner/core/tree.h"
#include "tutors/bomplanner/ui/bom_app.h"
#include "tutors/bomplanner/ui/form_page_writer.h"
#include "tutors/bomplanner/ui/tree_painter.h"
#include "tutors/bomplanner/ui/tutor_window.h"

namespace bomplanner::ui {
namespace {

// The screen classes of the five font factors (the Tutor window scales
// itself to the screen as it loads).
struct Factors {
  float font, x, y;
  int width, height, twips;
};
const Factors kScreens[] = {{1.0f, 1.0f, 1.0f, 640, 480, 15},
                            {1.05f, 1.0f, 1.0f, 800, 600, 12},
                            {1.25f, 1.25f, 1.25f, 800, 600, 15},
                            {1.28f, 1.28f, 1.28f, 1024, 768, 12},
                            {1.6f, 1.6f, 1.6f, 1024, 768, 15}};

// The grids of the worked example: they take their design heights.
struct Grids : content::ExampleGrids {
  double ShowItemTable(double, double) override { return 2125; }
  double ShowBill(double, double, bool) override { return 2125; }
  double ShowMasterSchedule(double, double) override { return 500; }
  double ShowRecord(int, double, double) override { return 2100; }
};

std::string outside(const FormPageWriter& w) {
  std::string out;
  for (const std::string& t : w.TextOutside()) out += "[" + t + "] ";
  return out;
}

void useFactors(const Factors& f) {
  platform::gui::setScreenMetricsOverride(
      platform::gui::ScreenMetrics{f.width, f.height, f.twips, f.twips});
  shell::ShellState& s = shell::state();
  shell::ComputeScaleFactors(s, platform::gui::screenMetrics());
  ASSERT_EQ(s.FontFactor, f.font);
  ASSERT_EQ(s.XFactor, f.x);
  ASSERT_EQ(s.YFactor, f.y);
}

// The Tutor window loaded at the screen's factors, in its design scale.
void loadInDesignScale(TutorWindow& t, const Factors& f) {
  t.Load();
  t.ScaleWidth(t.Width() / f.x);
  t.ScaleHeight(t.Height() / f.y);
}

// The screen and the shell's factors back as the other tests expect them.
void resetScreen() {
  platform::gui::setScreenMetricsOverride(std::nullopt);
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

TEST(TutorPages, NoTextLeavesTheSurfaceAtAnyFontFactor) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    TutorWindow t;
    loadInDesignScale(t, f);
    const shell::PageFactors pf = shell::PageFactors::FromShell();
    auto page = [&](const std::string& what, auto draw) {
      t.Cls();
      FormPageWriter w(t, pf);
      w.BodyType();
      draw(w);
      EXPECT_EQ(outside(w), "") << what << " at " << f.font;
    };
    for (int p = 1; p <= 5; ++p)
      page("lecture " + std::to_string(p),
           [&](FormPageWriter& w) { content::WriteLecturePage(w, p); });
    {
      // The computer example of the Product Tree page lies beside its text,
      // inside the window.
      t.Cls();
      FormPageWriter w(t, pf);
      w.BodyType();
      content::WriteLecturePage(w, 2);
      t.PlaceComputerExample();
      const double px = f.x / f.twips, py = f.y / f.twips;  // design twips to pixels
      for (int i = 0; i < 6; ++i) {
        const forms::Image& im = t.Image2[i];
        const QRectF figure(im.Left() * px, im.Top() * py, im.Width() * px, im.Height() * py);
        EXPECT_LE(figure.right(), t.ScaleWidth() * px) << "picture " << i << " at " << f.font;
        for (const QRectF& text : w.TextRects())
          EXPECT_FALSE(figure.intersects(text)) << "picture " << i << " at " << f.font;
      }
    }
    Grids grids;
    for (int p = 6; p <= 13; ++p)
      page("example " + std::to_string(p),
           [&](FormPageWriter& w) { content::WriteExamplePage(w, grids, p); });
    for (int table = 1; table <= 4; ++table) {
      forms::TwisterRandom random(static_cast<std::uint32_t>(700 + table));
      const PlanningProblem problem = GeneratePlanningProblem(random, table);
      ProductTree tree;
      tree.ResetAll();
      tree.CountComponents(problem);
      tree.BuildCorrect(problem);
      tree.LastNode = tree.CorrectLastNode;
      tree.ApplyLowLevelCoding(problem.ProductName);
      const std::vector<MoveSentence> moves = LevelMoveSentences(tree.ReferenceTree, tree.moves);
      const std::string name = " of table " + std::to_string(table);
      for (int p = 1; p <= 3; ++p) {
        page("tree hint " + std::to_string(p) + name,
             [&](FormPageWriter& w) { content::WriteTreeHint(w, problem, p); });
        page("bill hint " + std::to_string(p) + name, [&](FormPageWriter& w) {
          w.EndLine();
          content::WriteLevelLabels(w, problem.ItemTable, 56 * w.TextWidth("a"));
          content::WriteBomHint(w, problem, p);
        });
      }
      for (int p = 1; p <= 2; ++p) {
        page("level hint " + std::to_string(p) + name,
             [&](FormPageWriter& w) { content::WriteLevelCodingHint(w, problem, p, moves); });
        page("plan hint " + std::to_string(p) + name,
             [&](FormPageWriter& w) { content::WritePlanHint(w, problem, p); });
      }
    }
    t.Unload();
  }
  resetScreen();
}

// In practice Prev Page and Next Page stand below the lecture and example
// pages. No word of a page lies under them at any font factor; a page is
// printed in a smaller type only where its own type would run it under them
// (at 800 x 600 with large fonts), so the other screens show it as designed.
TEST(TutorPages, TheLecturePagesEndAboveThePageButtons) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    TutorWindow t;
    loadInDesignScale(t, f);
    t.PlaceButtons();
    t.PrevPage.Visible(true);
    t.NextPage.Visible(true);
    // Where a button stands on the surface, in its pixels.
    auto rect = [&](const forms::CommandButton& b) {
      const QPointF from(t.toPixelsX(b.Left()), t.toPixelsY(b.Top()));
      const QPointF to(t.toPixelsX(b.Left() + b.Width()), t.toPixelsY(b.Top() + b.Height()));
      return QRectF(from, to).toAlignedRect();
    };
    const QRect buttons[] = {rect(t.PrevPage), rect(t.NextPage)};
    Grids grids;
    std::vector<double> scales;
    for (int p = 1; p <= content::kLecturePages; ++p) {
      const TutorWindow::PrintedPage page =
          t.PrintClearOfPageButtons(shell::PageFactors::FromShell(), [&](FormPageWriter& w) {
            if (p <= 5)
              content::WriteLecturePage(w, p);
            else
              content::WriteExamplePage(w, grids, p);
          });
      scales.push_back(page.typeScale);
      EXPECT_FALSE(page.text.empty()) << "page " << p << " at " << f.font;
      for (const QRect& ink : page.inks)
        for (const QRect& b : buttons)
          EXPECT_FALSE(ink.intersects(b)) << "page " << p << " at " << f.font;
    }
    const bool largeFonts = f.font == 1.05f;
    for (int p = 1; p <= content::kLecturePages; ++p) {
      const double scale = scales[static_cast<std::size_t>(p - 1)];
      if (largeFonts && (p == 1 || p == 7 || p == 10)) {
        EXPECT_LT(scale, 1) << "page " << p;
      } else if (!largeFonts) {
        EXPECT_EQ(scale, 1) << "page " << p << " at " << f.font;
      }
    }
    t.Unload();
  }
  resetScreen();
}

// The worked example's requirements records, drawn by the program in its
// Tutor window, show their row labels whole at every font factor.
TEST(TutorPages, TheExampleRecordsShowTheirRowLabelsWhole) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    forms::TwisterRandom random(5);
    BomTutor tutor(random);
    TutorWindow& t = tutor.frmanswer();
    t.Load();
    int shown = 0;
    for (int page = 11; page <= 13; ++page) {
      tutor.ShowLecturePageItem(page);
      for (int i = 0; i < 3; ++i) {
        if (!t.SS[i].Visible()) continue;
        ++shown;
        EXPECT_GE(t.SS[i].ColWidth(3), t.SS[i].MaxTextColWidth(3))
            << "record " << i << " on page " << page << " at " << f.font;
      }
    }
    EXPECT_EQ(shown, 3) << f.font;
  }
  resetScreen();
}

// The worked example's grids hold their columns and rows whole (no scroll
// bar) at every font factor, also where a column was widened to show its
// texts in the grid's type.
TEST(TutorPages, TheExampleGridsHoldEveryCell) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    forms::TwisterRandom random(5);
    BomTutor tutor(random);
    TutorWindow& t = tutor.frmanswer();
    t.Load();
    for (int page = 6; page <= 13; ++page) {
      tutor.ShowLecturePageItem(page);
      for (forms::Spread* g : {&t.probgrid, &t.solgrid, &t.SS[0], &t.SS[1], &t.SS[2]}) {
        if (!g->Visible()) continue;
        double columns = 0, rows = 0;
        for (int c = 1; c <= g->MaxCols(); ++c) columns += g->ColWidthToTwips(g->ColWidth(c));
        for (int r = 1; r <= g->MaxRows(); ++r) rows += g->RowHeight(r) * 20;
        EXPECT_LE(columns, g->InnerWidth() + 1)
            << g->Name() << " on page " << page << " at " << f.font;
        EXPECT_LE(rows, g->InnerHeight() + 1)
            << g->Name() << " on page " << page << " at " << f.font;
      }
    }
  }
  resetScreen();
}

// The Tutor window scales itself, every control with it, as it loads: its
// size and its pictures and grids are their design sizes times the screen's
// factors.
TEST(TutorPages, TheTutorWindowScalesAsItLoads) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    TutorWindow t;
    t.Load();
    EXPECT_NEAR(t.Width(), 9100 * f.x, 2) << f.font;
    EXPECT_NEAR(t.Height(), 6800 * f.y, 2) << f.font;
    EXPECT_NEAR(t.Picture1.Width(), 2400 * f.x, 2) << f.font;
    EXPECT_NEAR(t.Picture1.Height(), 2400 * f.y, 2) << f.font;
    t.Unload();
  }
  resetScreen();
}

// A key in the plan's answer grid sets its window back to 8875 by 5150
// design twips, however the student had sized it.
TEST(TutorPages, AKeyInThePlanAnswerGridSetsItsWindowBack) {
  for (const Factors& f : {kScreens[0], kScreens[4]}) {
    useFactors(f);
    forms::TwisterRandom random(5);
    BomTutor tutor(random);
    GridWindow& w = tutor.PlanAnswerWindow();
    w.Load();
    w.Move(100, 100, 3000, 2000);
    ASSERT_TRUE(w.bill.onKeyPress) << f.font;
    int key = 'A';
    w.bill.onKeyPress(key);
    EXPECT_NEAR(w.Width(), 8875 * f.x, 2) << f.font;
    EXPECT_NEAR(w.Height(), 5150 * f.y, 2) << f.font;
    w.Unload();
  }
  resetScreen();
}

// The blue level labels beside the drawn low-level-coded tree sit on the
// tree's rows at every screen class: each label's middle lies within the
// boxes of its level as they are drawn in the tree picture.
TEST(TutorPages, TheLevelLabelsSitOnTheTreesRows) {
  for (const Factors& f : kScreens) {
    useFactors(f);
    TutorWindow t;
    loadInDesignScale(t, f);
    forms::TwisterRandom random(701);
    const PlanningProblem problem = GeneratePlanningProblem(random, 1);
    ProductTree tree;
    tree.ResetAll();
    tree.CountComponents(problem);
    tree.BuildCorrect(problem);
    tree.LastNode = tree.CorrectLastNode;
    tree.ApplyLowLevelCoding(problem.ProductName);
    t.Picture2.Move(0, t.Picture2.Top(), t.Picture2.Width(), 3000);
    t.Picture2.Visible(true);
    DrawTree(t.Picture2, tree.ReferenceTree, tree.CorrectLastNode, kFillReview, 1);
    FormPageWriter w(t, shell::PageFactors::FromShell());
    w.Y(0);
    w.BodyType();
    w.EndLine();
    content::WriteLevelLabels(w, problem.ItemTable, 56 * w.TextWidth("a"),
                              [&](int level) { return TreeRowMiddle(t, t.Picture2, level); });
    // The rows of the picture that hold box fill, grouped into the levels' bands.
    const QImage image = t.Picture2.Image().image().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = qRgb(255, 0, 255);  // the review trees' box colour
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
      bool filled = false;
      for (int x = 0; x < image.width() && !filled; ++x) filled = image.pixel(x, y) == fill;
      if (!filled) continue;
      if (bands.empty() || bands.back().second != y - 1)
        bands.push_back({y, y});
      else
        bands.back().second = y;
    }
    const std::vector<QRectF> labels = w.TextRects();
    ASSERT_EQ(labels.size(), 5u) << f.font;
    ASSERT_EQ(bands.size(), 5u) << f.font;
    const double top = t.Picture2.topTwips() / f.twips;  // the picture's top in pixels
    for (std::size_t level = 0; level < labels.size(); ++level) {
      const double middle = labels[level].center().y() - top;
      EXPECT_GE(middle, bands[level].first) << "level " << level << " at " << f.font;
      EXPECT_LE(middle, bands[level].second) << "level " << level << " at " << f.font;
    }
    t.Unload();
  }
  resetScreen();
}

// Pixels of a picture that are not white.
int inked(const forms::Picture& p) {
  if (p.isNull()) return 0;
  const QImage image = p.image().convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) ++count;
  return count;
}

// The window's own pictures: the tutor picture of the opening view (on the
// window's white where its box is larger than the picture, no grey
// rectangle), and the six pictures of the Product Tree page's computer
// example, each its own.
TEST(TutorPages, TheWindowHoldsItsPictures) {
  TutorWindow t;
  t.Load();
  const QImage tutor = t.Picture1.Image().image().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(inked(t.Picture1.Image()), 100);
  ASSERT_FALSE(tutor.isNull());
  EXPECT_EQ(tutor.pixel(tutor.width() - 1, tutor.height() - 1), qRgb(255, 255, 255));
  for (int i = 0; i < 6; ++i) {
    EXPECT_GT(inked(t.Image2[i].picture()), 50) << "picture " << i;
    for (int j = 0; j < i; ++j)
      EXPECT_NE(t.Image2[i].picture().image(),
                t.Image2[j].picture().image().scaled(t.Image2[i].picture().image().size()))
          << i << " and " << j;
  }
  t.Unload();
}

}  // namespace
}  // namespace bomplanner::ui
