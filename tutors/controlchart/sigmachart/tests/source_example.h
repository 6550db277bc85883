#pragma once
// The mean chart's lecture example grid read from the source tree and completed.

#include "platform/forms/gridfile.h"

namespace controlchart::testing {

const forms::GridData& SourceExample();

}  // namespace controlchart::testing
