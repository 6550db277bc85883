/*
 * Loads the lecture example grid from the source tree on first use and returns a reference to that
 * one copy; a failed load is kept too, so each later call throws again.
 */
#include "tutors/controlchart/sigmachart/tests/source_example.h"

#include <stdexcept>
#include <string>

#include "tutors/controlchart/lib/pages/example_data.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"

namespace controlchart::testing {

const forms::GridData& SourceExample() {
  static const LectureExample example = LectureExample::ReadNative(
      std::string(MARLOWICK_SOURCE_DIR) + "/tutors/controlchart/sigmachart/data/Tutor2.SS",
      sigma::LecturePages());
  if (!example.Loaded()) throw std::runtime_error("Tutor2.SS: " + example.Error());
  return example.Grid();
}

}  // namespace controlchart::testing
