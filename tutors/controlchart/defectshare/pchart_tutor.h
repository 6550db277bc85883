#pragma once
// The p-chart tutor (defectshare) as one definition of the control-chart
// template: its profile, its help pages and its content (lecture, tutor
// pages, demonstration).

#include <memory>

#include "tutors/controlchart/defectshare/pchart_content.h"
#include "tutors/controlchart/defectshare/pchart_help.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"

namespace controlchart::pchart {

class PChartTutor final : public ChartTutorDefinition {
 public:
  PChartTutor();

  ChartProfile& Profile() override { return profile_; }
  const ChartProfile& Profile() const override { return profile_; }
  const ui::TutorContent& Content() const override { return help_; }
  const PageContent& Lecture() const override { return content_->Lecture(); }
  const tutorwin::TutorPages& TutorPages() const override { return content_->TutorPages(); }
  const tutorwin::DemoScript& Demo() const override { return content_->Demo(); }
  const Problem& DemoProblem() const override { return content_->DemoProblem(); }

  const PChartProfile& PChart() const { return profile_; }

 private:
  PChartProfile profile_;
  PChartHelp help_;
  std::unique_ptr<ContentPieces> content_;
};

// The tutor's one definition, made on first use.
PChartTutor& Definition();

}  // namespace controlchart::pchart
