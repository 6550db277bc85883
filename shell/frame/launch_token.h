#pragma once
// The tokens the index program and the modules agree on: one definition for
// the program that appends them and for every module that looks for them.

namespace shell {

// The launch token the index program appends to a module's command line; it
// also names the debug marker file and, with ".TXT", the diagnostic log.
inline constexpr const char* kLaunchToken = "DADOR";
// The token that switches the modules that honour it into the short test mode.
inline constexpr const char* kShortTestToken = "XHGWS|PXP";

}  // namespace shell
