#pragma once
// The Tutor window's pages of the exponential failure-time tutor: the six
// lecture pages with the jet-engine example, and the two hints and the
// worked solution of each of the eight question types.

#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/lib/ui/tutor_pages.h"

namespace constlife {

class ExpPages final : public failuretime::TutorPages {
 public:
  explicit ExpPages(const ExpProblem& problem) : problem_(problem) {}
  int LecturePageCount() const override { return 6; }
  std::string DrawLecture(failuretime::PageWriter& page, int number) const override;
  bool LectureContinues(int page) const override { return page == 2 || page == 5; }
  void DrawPart(failuretime::PageWriter& page, int level) const override;

 private:
  const ExpProblem& problem_;
};

}  // namespace constlife
