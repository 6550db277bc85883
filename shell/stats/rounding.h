#pragma once
// The tutors' one rounding rule: every answer, limit and average of a tutor
// is rounded with RoundToPlaces.

#include "shell/frame/language.h"

namespace shell {

// Rounds to `places` decimals (1 to 4; any other count gives 0): the value is
// written with `workingDecimals` decimals ("00.000000" for six), the text is
// cut after places + 1 decimals, and that number is rounded half away from
// zero at the last kept decimal. The working decimals are a setting of each
// tutor (six for the mean chart using s, ten for the p-chart, thirteen for the
// c-chart): they decide whether a single such as 0.1235f (0.12349999...) ends
// on 0.124 or 0.123.
Single RoundToPlaces(double value, int places, int workingDecimals);

// The value rounded to whole thousandths (as an integer count of them),
// half away from zero on its 15-digit decimal form; used to compare answers
// at three decimals.
long long Thousandths(double value);
// The same in ten-thousandths.
long long TenThousandths(double value);

}  // namespace shell
