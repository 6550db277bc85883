#pragma once
// The template's tutor, information and demonstration windows take the
// shell's page window frame.

#include "shell/pages/page_window.h"

namespace controlchart::tutorwin {
using shell::DesignPageWindow;
}  // namespace controlchart::tutorwin
