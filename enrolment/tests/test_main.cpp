// The main of the library's test programs: each program gets a shared student
// record of its own before anything attaches, so that programs running at the
// same time never share one.
#include <gtest/gtest.h>

#include "enrolment/tests/filecovers_scratch.h"

int main(int argc, char** argv) {
  scratch::own_student_record("ledger");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
