#pragma once
// Copying one installed file: piece by piece, so that a stop request is seen
// within one piece, with the source's permissions, and a program or library
// written stripped of what only a debugger reads (setup/actions/elf_strip.h).
// The kernel copies the pieces where it can, as cp does.

#include <QString>
#include <functional>

namespace setup {

enum class CopyResult { Copied, Stripped, NotStripped, Failed, Stopped };

// Copies from to to; stop is asked between the pieces. A stopped or failed
// copy leaves no part of the file behind; error receives the errno of a
// failed write (0 when none is known).
CopyResult CopyInPieces(const QString& from, const QString& to, const std::function<bool()>& stop,
                        int& error);

}  // namespace setup
