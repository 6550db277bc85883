/*
 * Provides one shared SigmaTutor, built on the first call of Definition, with its profile's pages
 * set from LecturePages.
 */
#include "tutors/controlchart/sigma/sigma_tutor.h"

#include "tutors/controlchart/sigma/lecture_content.h"

namespace controlchart::sigma {

SigmaTutor::SigmaTutor() { profile_.SetPages(&LecturePages()); }

const PageContent& SigmaTutor::Lecture() const { return LecturePages(); }

const SigmaTutor& Definition() {
  static const SigmaTutor tutor;
  return tutor;
}

}  // namespace controlchart::sigma
