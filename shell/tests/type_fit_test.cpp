#include "shell/pages/type_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A page that needs `need` units at scale 1 and shrinks with its type, in a
// room of 100: the scales it is printed at, and the one PrintToFit returns.
struct Prints {
  std::vector<double> scales;
  double result = 0;
};

Prints fit(double need, int attempts = 4) {
  Prints run;
  run.result = shell::PrintToFit(
      [&](double scale) {
        run.scales.push_back(scale);
        // Types round to whole pixels: a size is only as small as its pixels.
        const double printed = std::round(need * scale);
        return 100 / printed;
      },
      attempts);
  return run;
}

TEST(PrintToFit, APageThatFitsIsPrintedOnceInItsOwnType) {
  for (double need : {40.0, 100.0}) {
    const Prints run = fit(need);
    EXPECT_EQ(run.scales, std::vector<double>{1.0}) << need;
    EXPECT_EQ(run.result, 1.0);
  }
}

TEST(PrintToFit, AnOverrunningPageIsPrintedAgainSmallerUntilItFits) {
  const Prints run = fit(102);
  ASSERT_EQ(run.scales.size(), 2u);
  EXPECT_NEAR(run.scales[1], 0.97 * 100 / 102, 1e-12);
  EXPECT_LE(std::round(102 * run.result), 100);
}

TEST(PrintToFit, ItStopsAfterItsAttemptsAndOnARatioThatSaysNothing) {
  // A page that never fits: the last attempt's scale stands.
  std::vector<double> scales;
  const double last = shell::PrintToFit(
      [&](double scale) {
        scales.push_back(scale);
        return 0.99;
      },
      3);
  ASSERT_EQ(scales.size(), 3u);
  EXPECT_EQ(last, scales.back());
  EXPECT_NEAR(last, std::pow(0.97 * 0.99, 2), 1e-12);
  for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    int prints = 0;
    const double scale = shell::PrintToFit([&](double) {
      ++prints;
      return bad;
    });
    EXPECT_EQ(prints, 1) << bad;
    EXPECT_EQ(scale, 1.0);
  }
}

}  // namespace
