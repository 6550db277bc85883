// GoogleTest, which the precompiled headers of the test programs hold beside
// the standard headers and, where they use Qt, Qt's.
#pragma once

#include <gtest/gtest.h>
