#pragma once
// The forms runtime's language services, named unqualified in the shell's
// number code.

#include "platform/forms/language/format.h"

namespace shell {

using forms::Format;
using forms::FormatToSingle;
using forms::Int;
using forms::ShortestText;
using forms::Single;
using forms::Val;

}  // namespace shell
