#pragma once
// The tutor-window tests of the mean chart using s: the template's fixture on
// the tutor's profile.

#include <string>

#include "tutors/controlchart/lib/tutorwin/tests/kit/tutor_fixture.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::tutorwin::testing {

inline void UseSuiteFolder() { UseSuiteFolderAs(sigma::kTitle); }

using TutorSet = TutorSetOf<sigma::SigmaProfile>;

}  // namespace controlchart::tutorwin::testing
