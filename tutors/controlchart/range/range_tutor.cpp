/*
 * Builds the one tutor on first call of Definition and gives its profile the address of the
 * lecture pages at construction.
 */
#include "tutors/controlchart/range/range_tutor.h"

#include "tutors/controlchart/range/lecture_pages.h"

namespace controlchart::rchart {

RangeTutor::RangeTutor() : ChartTutorDefinition("range") { profile_.SetPages(&LecturePages()); }

const PageContent& RangeTutor::Lecture() const { return LecturePages(); }

RangeTutor& Definition() {
  static RangeTutor tutor;
  return tutor;
}

}  // namespace controlchart::rchart
