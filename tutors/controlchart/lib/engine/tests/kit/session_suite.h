#pragma once
// The template's session tests, run by the template against its test
// profiles and by each chart tutor against its own profile:
//   INSTANTIATE_TEST_SUITE_P(Name, TemplateSession, ::testing::Values(ProfileCase{...}));

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::kit {

struct ProfileCase {
  std::string name;
  std::function<std::unique_ptr<ChartProfile>()> make;
};

class TemplateSession : public ::testing::TestWithParam<ProfileCase> {
 protected:
  void SetUp() override { profile_ = GetParam().make(); }
  ChartProfile& profile() { return *profile_; }

 private:
  std::unique_ptr<ChartProfile> profile_;
};

inline std::string ProfileCaseName(const ::testing::TestParamInfo<ProfileCase>& info) {
  return info.param.name;
}

}  // namespace controlchart::kit
