// The template's session tests on the mean chart using s.
#include <gtest/gtest.h>

#include <memory>

#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::kit {
namespace {

INSTANTIATE_TEST_SUITE_P(Sigma, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "Sigma", [] { return std::make_unique<sigma::SigmaProfile>(); }}),
                         ProfileCaseName);

}  // namespace
}  // namespace controlchart::kit
