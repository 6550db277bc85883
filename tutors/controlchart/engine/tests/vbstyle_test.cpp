/*
 * Checks that Format pads 1.5 with zeros to three decimals.
 */
#include <gtest/gtest.h>

#include "tutors/controlchart/engine/vbstyle.h"

namespace controlchart {
namespace {

TEST(Format, Placeholder) { EXPECT_EQ(Format(1.5, "0.000"), "1.500"); }

}  // namespace
}  // namespace controlchart
