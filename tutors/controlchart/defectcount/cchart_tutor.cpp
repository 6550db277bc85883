/*
 * Supplies the c-chart tutor's one shared definition, built when Definition is first called, with
 * the lecture pages registered on its profile.
 */
#include "tutors/controlchart/defectcount/cchart_tutor.h"

#include "tutors/controlchart/defectcount/lecture_pages.h"

namespace controlchart::cchart {

CChartTutor::CChartTutor() : ChartTutorDefinition("defectcount") {
  profile_.SetPages(&LecturePages());
}

const PageContent& CChartTutor::Lecture() const { return LecturePages(); }

CChartTutor& Definition() {
  static CChartTutor tutor;
  return tutor;
}

}  // namespace controlchart::cchart
