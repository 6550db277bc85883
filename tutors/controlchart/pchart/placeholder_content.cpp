// Stand-in content of the p-chart tutor until its own lecture, pages and
// demonstration are in: a lecture without pages that still names the
// demonstration's grid file (so that the start-up check reads "Tutor4.SS"),
// pages that name the step they stand for, and a demonstration of screens
// that only narrate.
#include <string>

#include "tutors/controlchart/engine/problem.h"
#include "tutors/controlchart/pages/page_content.h"
#include "tutors/controlchart/pages/page_surface.h"
#include "tutors/controlchart/pchart/pchart_content.h"
#include "tutors/controlchart/tutorwin/demo_staging.h"
#include "tutors/controlchart/tutorwin/tutor_content.h"

namespace controlchart::pchart {
namespace {

class StandInLecture final : public PageContent {
 public:
  int LecturePageCount() const override { return 0; }
  const LecturePageInfo* LecturePageRow(int) const override { return nullptr; }
  void DrawLecturePage(LecturePageContext&, int) const override {}
  std::string ExampleFileName() const override { return "Tutor4.SS"; }
};

class StandInPages final : public tutorwin::TutorPages {
 public:
  void DrawHintPage(tutorwin::TutorPageTarget& target, const SessionEngine&, int step,
                    int page) const override {
    target.Page().PrintLine("Hint " + std::to_string(page) + " of step " + std::to_string(step));
  }
  void DrawStepSolution(tutorwin::TutorPageTarget& target, const SessionEngine&,
                        int step) const override {
    target.Page().PrintLine("Solution of step " + std::to_string(step));
  }
  void DrawExplanation(tutorwin::TutorPageTarget& target, const SessionEngine&,
                       int step) const override {
    target.Page().PrintLine("Explanation of step " + std::to_string(step));
  }
  void DrawInformationPage(PageSurface&, int) const override {}
};

class StandInDemo final : public tutorwin::DemoScript {
 public:
  tutorwin::DemoStaging Stage(int screen) const override {
    tutorwin::DemoStaging staging;
    staging.screen = screen;
    return staging;
  }
  void Narrate(PageSurface& picture, int screen) const override {
    picture.PrintLine("Screen " + std::to_string(screen));
  }
};

class Placeholder final : public ContentPieces {
 public:
  const PageContent& Lecture() const override { return lecture_; }
  const tutorwin::TutorPages& TutorPages() const override { return pages_; }
  const tutorwin::DemoScript& Demo() const override { return demo_; }
  const Problem& DemoProblem() const override { return problem_; }

 private:
  StandInLecture lecture_;
  StandInPages pages_;
  StandInDemo demo_;
  Problem problem_;
};

}  // namespace

std::unique_ptr<ContentPieces> MakeContent(const PChartProfile&) {
  return std::make_unique<Placeholder>();
}

}  // namespace controlchart::pchart
