#pragma once
// The test hook of the index program: MARLOWICK_PRESS names the buttons a
// whole-program test presses, in order, once the student has signed in.
//
//   MARLOWICK_PRESS="module 11; quit; idle; quit"
//
// Steps, separated by ";":
//   module N   click module button N (0..22); its wait for the module begins,
//              and the next step runs inside that wait
//   quit       click "&Quit" (Progress Report: "progress", Download: "download")
//   close      close the window as the window's close box does
//   wait MS    let MS milliseconds pass
//   idle       wait until no started module runs any more
//   shot FILE  a PNG picture of the index program's window
//   layout STATE  the layout check of the windows shown (MARLOWICK_LAYOUT)
//   xclick ..., xhold KEY N, xkey ... (any x-verb of the window script)
//              real mouse and key input through the X server
//              (platform/gui/real_input.h), e.g. "xhold Return 14" on the
//              button with the focus
// Each step runs 100 ms after the one before (a wait or idle step delays the
// next). Message boxes the steps bring up are answered from MARLOWICK_ANSWERS.
// With MARLOWICK_PRESS_TIMES=FILE each module click first appends a line
// "module N NANOSECONDS" (CLOCK_MONOTONIC) to FILE, for the launch benchmark.

#include <string>
#include <vector>

namespace launcher {

class LauncherForm;

struct PressStep {
  enum class Kind { Module, Quit, Progress, Download, Close, Wait, Idle, Shot, Layout, Real } kind;
  int value = 0;     // the button of a module step, the milliseconds of a wait
  std::string file;  // the picture of a shot step, the state of a layout step, a real step's text
  friend bool operator==(const PressStep&, const PressStep&) = default;
};

// The steps of a script; an unknown step is reported in `error` and skipped.
std::vector<PressStep> parsePressScript(const std::string& script, std::string* error = nullptr);

// Runs MARLOWICK_PRESS on the form, when it is set.
void startPressScript(LauncherForm& form);

}  // namespace launcher
