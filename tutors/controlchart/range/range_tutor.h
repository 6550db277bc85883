#pragma once
// The R-chart tutor as one definition of the control-chart template: its
// profile, help content, lecture, tutor pages and demonstration.

#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"
#include "tutors/controlchart/range/demo_script.h"
#include "tutors/controlchart/range/rchart_content.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {

class RangeTutor final : public ChartTutorDefinition {
 public:
  RangeTutor();

  ChartProfile& Profile() override { return profile_; }
  const ChartProfile& Profile() const override { return profile_; }
  const ui::TutorContent& Content() const override { return content_; }
  const PageContent& Lecture() const override;
  const tutorwin::TutorPages& TutorPages() const override { return pages_; }
  const tutorwin::DemoScript& Demo() const override { return demo_; }
  const Problem& DemoProblem() const override { return demo_.DemoProblem(); }

  const RChartProfile& RChart() const { return profile_; }

 private:
  RChartProfile profile_;
  RChartContent content_;
  RChartTutorPages pages_;
  RChartDemoScript demo_{profile_};
};

// The tutor's one definition, made on first use.
RangeTutor& Definition();

}  // namespace controlchart::rchart
