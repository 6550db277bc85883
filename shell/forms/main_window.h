#pragma once
// What every tutor's main window does about the screen class: on a snapped
// screen it stands at the standard size, centred, over the black backdrop, and
// the backdrop follows it as it is minimised and restored. Tutors of every
// family take these two calls rather than each writing them again.

namespace forms {
class Form;
}

namespace shell {

// Installs the main window's Resize handler: on a snapped screen, minimising
// the window unloads the backdrop, any state but maximised shows it again, and
// the window comes to the front. On a standard screen it does nothing.
void FollowBackdrop(forms::Form& main);

// The screen part of the main window's Load: scales the form; on a snapped
// screen shows the backdrop and sets the window normal, 9720 x 7320 twips
// times the screen factors, centred on the screen. The background turns white.
void PlaceMainWindow(forms::Form& main);

// Moves a child window of the program's MDI form left and up as far as it
// needs to end inside the form's work area, by whole pixels, never past the
// area's left or top: a window placed for a screen class whose work area is
// a few pixels smaller than the design brings up no scroll bars.
void KeepInWorkArea(forms::Form& child);

}  // namespace shell
