#pragma once
// The template's pages draw on the shell's page surface under the template's
// own names.

#include "shell/pages/page_surface_fwd.h"

namespace controlchart {
using shell::PageFactors;
using shell::PageSurface;
using shell::TextExtent;
}  // namespace controlchart
