#pragma once
// How the shell joins the forms runtime: App.PrevInstance asks the shell's
// instance check, and the end of the program unloads every form first.

namespace shell {

// Installs the hooks once (every forms-side shell call does it on its way).
void attachToForms();

}  // namespace shell
