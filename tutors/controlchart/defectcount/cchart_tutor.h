#pragma once
// The c-chart tutor as one definition of the control-chart template: its
// profile, help content, lecture, tutor pages and demonstration.

#include "tutors/controlchart/defectcount/cchart_content.h"
#include "tutors/controlchart/defectcount/cchart_demo.h"
#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"

namespace controlchart::cchart {

class CChartTutor final : public ChartTutorDefinition {
 public:
  CChartTutor();

  ChartProfile& Profile() override { return profile_; }
  const ChartProfile& Profile() const override { return profile_; }
  const ui::TutorContent& Content() const override { return content_; }
  const PageContent& Lecture() const override;
  const tutorwin::TutorPages& TutorPages() const override { return pages_; }
  const tutorwin::DemoScript& Demo() const override { return demo_; }
  const Problem& DemoProblem() const override { return demo_.DemoProblem(); }

 private:
  CChartProfile profile_;
  CChartContent content_;
  CChartTutorPages pages_{profile_};
  CChartDemoScript demo_{profile_};
};

// The tutor's one definition, made on first use.
CChartTutor& Definition();

}  // namespace controlchart::cchart
