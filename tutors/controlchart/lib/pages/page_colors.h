#pragma once
// The colours the template's pages and windows print in are the shell's page
// colours.

#include "shell/pages/page_colors.h"

namespace controlchart {
namespace pagecolor = shell::pagecolor;
}  // namespace controlchart
