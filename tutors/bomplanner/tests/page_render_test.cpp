// Every page of the Tutor window drawn offscreen at every standard font
// factor, through the window's own page writer: the hint pages of every step
// on a problem of each item table, the five lecture pages and the eight pages
// of the worked example. No text may fall outside the window's surface.
#include <gtest/gtest.h>

#include "shell/state.h"
#include "tutors/bomplanner/content/example_pages.h"
#include "tutors/bomplanner/content/hint_pages.h"
#include "tutors/bomplanner/content/lecture_pages.h"
#include "tutors/bomplanner/core/tree.h"
#include "tutors/bomplanner/ui/form_page_writer.h"
#include "tutors/bomplanner/ui/tutor_window.h"

namespace bomplanner::ui {
namespace {

struct Factors {
  float font, x, y;
};
const Factors kScreens[] = {{1.0f, 1.0f, 1.0f},
                            {1.05f, 1.0f, 1.0f},
                            {1.25f, 1.25f, 1.25f},
                            {1.28f, 1.28f, 1.28f},
                            {1.6f, 1.6f, 1.6f}};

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

TEST(TutorPages, NoTextLeavesTheSurfaceAtAnyFontFactor) {
  for (const Factors& f : kScreens) {
    shell::ShellState& s = shell::state();
    s.FontFactor = f.font;
    s.XFactor = f.x;
    s.YFactor = f.y;
    TutorWindow t;
    t.Load();
    t.ScaleWidth(t.Width() / f.x);
    t.ScaleHeight(t.Height() / f.y);
    const content::PageFactors pf{f.font, f.x, f.y};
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
  shell::state().FontFactor = shell::state().XFactor = shell::state().YFactor = 1.0f;
}

}  // namespace
}  // namespace bomplanner::ui
