#pragma once
// The looks the decision tutors' session windows share: a fixed MDI child
// (white, no control box, no minimise or maximise button), its bold small
// type, and the bare grid of the problem and answer windows.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/spread.h"
#include "platform/forms/types.h"

namespace payoff::ui {

// MS Sans Serif 8.25 bold, the type of the session windows and their grids.
extern const forms::Font kSessionFont;

// Caption, MDI child, no control box, no minimise or maximise button, white.
void FixedChildWindow(forms::Form& f, const std::string& caption);

// A fixed child window in the session type that keeps what it draws; with
// `blackText` its text is black in place of the system's button text.
void SessionWindowLook(forms::Form& f, const std::string& caption, bool blackText);

// No row or column headers, no resizing by the user, no block selection, the
// session type. With `lowRows` rows keep the heights the program gives them,
// lower than the type's own minimum on a small screen, so that the grid fits
// its window.
void GridLook(forms::Spread& g, bool lowRows);

}  // namespace payoff::ui
