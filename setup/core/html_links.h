#pragma once
// What a wizard page does with the links of its HTML viewer: a link to a
// local file (no scheme, a drive letter, or "file:") that names a program is
// started with its parameters and one that names a sound is played; a mail or
// plain web link goes to the desktop; anything else (the secure web scheme
// among them) is left to the viewer. And where a page's refresh link leads:
// a file below the support folder.

#include <QString>

namespace setup {

struct HotSpot {
  enum Kind { Viewer, Program, Sound, Desktop } kind = Viewer;
  QString target;      // the file (as the link gives it) or, for Desktop, the link
  QString parameters;  // after the first blank (or "?") of a file link
};

HotSpot ClassifyHotSpot(const QString& link);

// "%" and two hex digits become that character; decoding stops at a "%" in
// the first place, at one with fewer than two characters after it, or at one
// followed by no hex number (the rest is kept as it is).
QString DecodePercents(const QString& text);

// The file a refresh link names below base (a folder ending in "\"): percent
// escapes decoded; a link with "/" loses its first "file:///" (else
// "file://"), and its "|" become ":" and its "/" become "\". Its "." and
// ".." parts are resolved within base, so the file is always below it (a ".."
// at base's own level goes nowhere). Windows form.
QString RefreshTarget(const QString& base, const QString& link);

}  // namespace setup
