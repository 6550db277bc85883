/*
 * Ties the lecture pages to the mean chart's profile when the tutor is built, and hands out the
 * single shared tutor object.
 */
#include "tutors/controlchart/sigmachart/sigma_tutor.h"

#include "tutors/controlchart/sigmachart/lecture_content.h"

namespace controlchart::sigma {

SigmaTutor::SigmaTutor() : ChartTutorDefinition("sigmachart") {
  profile_.SetPages(&LecturePages());
}

const PageContent& SigmaTutor::Lecture() const { return LecturePages(); }

SigmaTutor& Definition() {
  static SigmaTutor tutor;
  return tutor;
}

}  // namespace controlchart::sigma
