// The template's session tests on the mean chart using s.
#include <gtest/gtest.h>

#include <memory>

#include "tutors/controlchart/engine/tests/kit/session_suite.h"
#include "tutors/controlchart/sigma/sigma_profile.h"

namespace controlchart::kit {
namespace {

INSTANTIATE_TEST_SUITE_P(Sigma, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "Sigma", [] { return std::make_unique<sigma::SigmaProfile>(); }}),
                         ProfileCaseName);

}  // namespace
}  // namespace controlchart::kit
