/*
 * Builds the one p-chart tutor on first use: the content is made from the profile, which then
 * receives the lecture pages.
 */
#include "tutors/controlchart/defectshare/pchart_tutor.h"

namespace controlchart::pchart {

PChartTutor::PChartTutor() : ChartTutorDefinition("defectshare"), content_(MakeContent(profile_)) {
  profile_.SetPages(&content_->Lecture());
}

PChartTutor& Definition() {
  static PChartTutor tutor;
  return tutor;
}

}  // namespace controlchart::pchart
