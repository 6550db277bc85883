#include <gtest/gtest.h>

#include "platform/forms/forms.h"

TEST(Forms, Builds) { SUCCEED(); }
