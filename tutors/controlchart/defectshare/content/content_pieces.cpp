// The p-chart's content for its definition: the lecture, the tutor-window
// pages and the demonstration with its worked problem.
#include <memory>

#include "tutors/controlchart/defectshare/content/demo_script.h"
#include "tutors/controlchart/defectshare/content/lecture_content.h"
#include "tutors/controlchart/defectshare/content/tutor_pages.h"
#include "tutors/controlchart/defectshare/pchart_content.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"

namespace controlchart::pchart {
namespace {

// Owns the tutor pages and the demonstration and hands out references to them, so a caller must
// keep this object alive while it uses either. The lecture is shared and does not depend on the
// profile.
class PChartContent final : public ContentPieces {
 public:
  explicit PChartContent(const PChartProfile& profile)
      : pages_(profile.Settings().zCutoff), demo_(profile) {}
  const PageContent& Lecture() const override { return LecturePages(); }
  const tutorwin::TutorPages& TutorPages() const override { return pages_; }
  const tutorwin::DemoScript& Demo() const override { return demo_; }
  // Comes from the demonstration script itself, so the problem on show is the one its questions
  // were built from.
  const Problem& DemoProblem() const override { return demo_.DemoProblem(); }

 private:
  // Receives the z cutoff once, at construction.
  PChartTutorPages pages_;
  PChartDemoScript demo_;
};

}  // namespace

std::unique_ptr<ContentPieces> MakeContent(const PChartProfile& profile) {
  return std::make_unique<PChartContent>(profile);
}

}  // namespace controlchart::pchart
