#pragma once
// The normal tutor's Tutor window pages: nine lecture pages of the jet-engine
// example, three graded hint levels of the current part (two for the
// inverse questions) and its worked solution in two pages (one for type 5):
// the restatement, the region under the curve of T, its conversion to the
// standard normal variable z, and the table look-up (or, for the inverse
// questions, the z of the percentage and the time T = z sigma + mu).

#include <string>

#include "tutors/failuretime/gausslife/area_lookup.h"
#include "tutors/failuretime/gausslife/gauss_problem.h"
#include "tutors/failuretime/ui/tutor_pages.h"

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
  int HintLevels() const override { return problem_.QuestionType >= 6 ? 2 : 3; }
  std::string HintCaption(int level) const override;
  std::string HintMenuCaption(int level) const override {
    return "Level &" + std::to_string(level);
  }
  int SolutionPages() const override { return problem_.QuestionType == 5 ? 1 : 2; }
  void DrawSolutionPage(failuretime::PageWriter& page, int number) const override;
  bool HintsFollowSeen() const override { return true; }

  // The table the look-up pages use, by SolutionTable number (1 Table 1,
  // 2 Table 2, 0 Table 3); Table 1 for every part.
  int SolutionTable = 1;

 private:
  // hint: the level (0 the solution's first page).
  void firstPage(failuretime::PageWriter& w, int hint) const;
  void areaFirstPage(failuretime::PageWriter& w, int hint) const;
  void inverseFirstPage(failuretime::PageWriter& w, int hint) const;
  void areaLookupPage(failuretime::PageWriter& w) const;
  void inverseLookupPage(failuretime::PageWriter& w) const;
  GaussProblem& problem_;
};

// The look-up rows of a region, as the second solution page and the
// lecture's example print them.
void PrintLookup(failuretime::PageWriter& w, int table, const Region& asked, bool percentage);

}  // namespace gausslife
