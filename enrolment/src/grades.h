#pragma once
// A student's grade from the field definitions, the scores in the student's
// gradebook record, the counts of lesson work and the late-work credit.
#include <cstdint>

#include "enrolment/src/fielddefs.h"

namespace ledger {

// Lesson-work counts of a student.
struct LessonWork {
  int32_t late = 0;
  int32_t onTime = 0;
  int32_t missed = 0;
  int32_t future = 0;
};

// The late-work credit for a gradebook file: the percentage in LATE.FEE
// beside it, divided by 100; 1 when there is no LATE.FEE (or it cannot be read,
// which is told to the user).
float late_factor(const char* gradebookPath);

// The grade: in points mode the points, in percentage mode the percentage of
// the possible weight earned (100 when nothing is possible). At most the 25
// score fields of a record are looked at. Weights of the student's section
// outside 1 .. 100.1 are set to 0 in the loaded definitions.
float grade(FieldDefs& set, const unsigned char* gradebookRecord, const LessonWork& work,
            float lateFactor);

// The exported form: the grade of a record through a loaded set into *result
// (nothing happens for an unknown set or a null argument).
void calculate_grades(FieldDefs* set, const void* gradebookRecord, int32_t late, int32_t onTime,
                      int32_t missed, int32_t future, const char* gradebookPath, float* result);

}  // namespace ledger
