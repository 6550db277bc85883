#pragma once
// Prints the tutor's views (lecture pages, hints, solutions, the
// demonstration's narration) onto a window that keeps its drawing.

#include "platform/forms/form.h"
#include "platform/forms/spread.h"
#include "platform/forms/types.h"
#include "shell/frame/state.h"
#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

namespace perfectinfo::ui {

// The shell's scale factors.
inline float xf() { return shell::state().XFactor; }
inline float yf() { return shell::state().YFactor; }
inline float ff() { return shell::state().FontFactor; }

// The grid as large as its columns and rows, so that it shows them whole
// without scroll bars.
void FitGrid(forms::Spread& g);
// The twips FitGrid gives the grid beside its columns (frame and rounding).
double FitGridBeside(const forms::Spread& g);
// The tutor window's body type size.
float TutorBodySize();
// Clears nothing: prints the view's lines from the top at the body size.
void PrintView(forms::Form& t, const TutorView& view, float body);

}  // namespace perfectinfo::ui
