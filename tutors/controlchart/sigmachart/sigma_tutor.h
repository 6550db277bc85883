#pragma once
// The mean-chart tutor using s as one definition of the control-chart
// template: its profile, help content, lecture, tutor pages and demonstration.

#include "tutors/controlchart/lib/tutorwin/chart_tutor_definition.h"
#include "tutors/controlchart/sigmachart/demo_script.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/sigma_content.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

class SigmaTutor final : public ChartTutorDefinition {
 public:
  SigmaTutor();

  ChartProfile& Profile() override { return profile_; }
  const ChartProfile& Profile() const override { return profile_; }
  const ui::TutorContent& Content() const override { return content_; }
  const PageContent& Lecture() const override;
  const tutorwin::TutorPages& TutorPages() const override { return pages_; }
  const tutorwin::DemoScript& Demo() const override { return demo_; }
  const Problem& DemoProblem() const override { return demo_.DemoProblem(); }

  const SigmaProfile& Sigma() const { return profile_; }

 private:
  SigmaProfile profile_;
  SigmaContent content_;
  SigmaTutorPages pages_{profile_};
  SigmaDemoScript demo_{profile_};
};

// The tutor's one definition, made on first use.
SigmaTutor& Definition();

}  // namespace controlchart::sigma
