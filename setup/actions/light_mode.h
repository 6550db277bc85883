#pragma once
// A light-mode setup: the setup program's own image (without its script)
// followed by a prepared file's whole content, which then stands in for the
// appended script when it starts. The prepared file is set aside as
// FILE.nox while the light-mode setup takes its name, and put back after.

#include <QString>

namespace setup {

// Builds FILE.to from the first image-size bytes of the native setup program
// and FILE's content, renames FILE to FILE.nox and FILE.to to FILE (made
// executable). False on any error, FILE then being as it was.
bool MakeLightModeSetup(const QString& nativeSetup, const QString& nativeFile);

// Deletes the light-mode setup FILE and renames FILE.nox back to FILE.
void RestorePreparedFile(const QString& nativeFile);

}  // namespace setup
