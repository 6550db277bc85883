// The template's session tests on the p-chart.
#include <gtest/gtest.h>

#include <memory>

#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/engine/tests/kit/session_suite.h"

namespace controlchart::kit {
namespace {

INSTANTIATE_TEST_SUITE_P(PChart, TemplateSession,
                         ::testing::Values(ProfileCase{
                             "PChart", [] { return std::make_unique<pchart::PChartProfile>(); }}),
                         ProfileCaseName);

}  // namespace
}  // namespace controlchart::kit
