#pragma once
// The template's pages draw on the shell's page surface (print position, text
// columns, fonts, colours and the record of printed texts).

#include "shell/pages/page_surface.h"
#include "tutors/controlchart/lib/pages/page_colors.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"
