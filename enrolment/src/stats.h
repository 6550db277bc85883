#pragma once
// Statistical table look-ups: the area under the standard normal curve, z for
// an area, and one-tailed critical values of Student's t.
#include <cstdint>

namespace ledger {

inline constexpr int kNormalTableSize = 310;  // z = 0.00 ... 3.09

// The table area between 0 and z for z = index / 100.
double normal_table(int32_t index);
// Area between 0 and |z| (z beyond 3.09 gives the 3.09 entry).
double cum_normal(double z);
// The z (two decimals) whose table area is nearest to area; ties go to the smaller z.
double find_Z(double area);
// Critical t for 3..30, 40, 60 or 120 degrees of freedom and an upper-tail
// probability of 0.10, 0.05, 0.025, 0.01 or 0.005; otherwise -1.0.
double find_t(int32_t degreesOfFreedom, double probability);

}  // namespace ledger
