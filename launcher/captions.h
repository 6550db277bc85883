#pragma once
// Caption padding of the module buttons. The buttons centre their captions;
// putting in front of each caption as many blanks as bring it to the width of
// the widest one makes the captions read as one left-aligned column.

#include <functional>
#include <string>
#include <string_view>

#include "launcher/launcher_state.h"

namespace launcher {

// The width of a text in the form's font, in twips.
using TextWidthFn = std::function<double(const std::string&)>;

// Most blanks a caption is given: a font whose blank measures nothing would
// otherwise never make the padded text wider than the reference.
inline constexpr int kMaxPad = 200;

// The number of leading blanks for a plain caption: the first count whose padded
// text is wider than the reference (so a caption as wide as the reference gets one).
int captionPad(std::string_view plain, long referenceTwips, const TextWidthFn& width);
// The same with the width of one blank given (a guess that only decides how
// many widths are measured, never the count found): captions in one font
// share it.
int captionPad(std::string_view plain, long referenceTwips, const TextWidthFn& width,
               double blankTwips);

// FillModuleCaptions: fills rows 1..23 of the captions and their pads.
void FillModuleCaptions(LauncherState& state, const TextWidthFn& width);
// FillModuleFiles: the program files 0..22, trimmed of blanks.
void FillModuleFiles(LauncherState& state);

// The caption module button i (0..22) shows: Pad blanks and the accelerated caption.
std::string buttonCaption(const LauncherState& state, int i);

// Text trimmed of blanks at both ends.
std::string trimBlanks(std::string_view text);

}  // namespace launcher
