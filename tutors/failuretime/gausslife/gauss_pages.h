#pragma once
// The normal tutor's Tutor window pages: nine lecture pages of the jet-engine
// example, three graded hint levels of the current part (two for the
// inverse questions) and its worked solution in two pages (one for type 5):
// the restatement, the region under the curve of T, its conversion to the
// standard normal variable z, and the table look-up (or, for the inverse
// questions, the z of the percentage and the time T = z sigma + mu).

#include <functional>
#include <string>
#include <vector>

#include "tutors/failuretime/gausslife/area_lookup.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/lib/ui/tutor_pages.h"

namespace failuretime {
class PageWriter;
}

namespace gausslife {

class GaussPages final : public failuretime::TutorPages {
 public:
  explicit GaussPages(GaussProblem& problem) : problem_(problem) {}

  int LecturePageCount() const override { return 9; }
  std::string DrawLecture(failuretime::PageWriter& page, int number) const override;
  void DrawPart(failuretime::PageWriter& page, int level) const override;
  std::string LectureMenuCaption(int page) const override;
  std::string LectureSubmenuCaption() const override { return "&Example"; }
  int LectureGroup(int page) const override;
  std::string LectureGroupCaption(int group) const override;
  int HintLevels() const override { return problem_.QuestionType >= 6 ? 2 : 3; }
  std::string HintCaption(int level) const override;
  std::string HintMenuCaption(int level) const override {
    return "Level &" + std::to_string(level);
  }
  int SolutionPages() const override { return problem_.QuestionType == 5 ? 1 : 2; }
  void DrawSolutionPage(failuretime::PageWriter& page, int number) const override;
  bool HintsFollowSeen() const override { return true; }
  bool TableMenu() const override { return false; }
  bool HintsOnPageButton() const override { return true; }
  std::vector<TableButton> PageTableButtons() const override;
  int TableButtonClicked(int index) const override;
  std::vector<LookupIcon> PageLookupIcons() const override;

  // The tables the look-up pages use, by SolutionTable number (1 Table 1,
  // 2 Table 2, 0 Table 3): the solution's, and lecture page 7's; both go
  // back to Table 1 with every new part.
  int& SolutionTable() const;
  int& ExampleTable() const;

 private:
  // hint: the level (0 the solution's first page).
  void firstPage(failuretime::PageWriter& w, int hint) const;
  void areaFirstPage(failuretime::PageWriter& w, int hint) const;
  void inverseFirstPage(failuretime::PageWriter& w, int hint) const;
  void areaLookupPage(failuretime::PageWriter& w) const;
  void inverseLookupPage(failuretime::PageWriter& w) const;
  // The part the table choices belong to.
  void followPart() const;
  GaussProblem& problem_;
  mutable int solutionTable_ = 1, exampleTable_ = 1;
  mutable int partKey_ = -1;
  // What the last page drawn was: its table buttons follow it.
  enum class Drawn { Other, LookupPage, Lecture7, Lecture2, Lecture9 };
  mutable Drawn drawn_ = Drawn::Other;
  // The look-up page's table-reading icons, as it placed them.
  mutable std::vector<LookupIcon> lookups_;
  // Where lecture page 9 placed its table button in its text.
  mutable double lectureButtonLeft_ = 0, lectureButtonTop_ = 0;
  // The top of lecture page 2's row of table buttons.
  mutable double tableRowTop_ = 0;
};

// The look-up rows of a region, as the second solution page and the
// lecture's example print them; returns the right end of their pictures.
double PrintLookup(failuretime::PageWriter& w, int table, const Region& asked, bool percentage);

}  // namespace gausslife
