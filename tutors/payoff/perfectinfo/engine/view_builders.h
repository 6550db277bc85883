#pragma once
// Short builders of the views' pieces and lines, for the texts of the
// lecture, the hints, the solutions and the demonstration.

#include <string>
#include <utility>
#include <vector>

#include "tutors/payoff/perfectinfo/engine/tutor_views.h"

namespace perfectinfo::build {

inline Piece P(std::string text, Ink ink = Ink::Black) {
  return shell::Run(std::move(text), InkColour(ink));
}
inline Piece U(std::string text, Ink ink = Ink::Black) {
  return shell::UnderlinedRun(std::move(text), InkColour(ink));
}
inline Piece Sign() { return shell::MarkRun(kSignMark, "*"); }
inline Piece Formula() { return shell::MarkRun(kFormulaMark); }
inline Piece DemoFormula() { return shell::MarkRun(kDemoFormulaMark); }
inline ViewLine L(std::vector<Piece> pieces, double gap = 0, double indent = 0) {
  ViewLine l;
  l.pieces = std::move(pieces);
  l.gap = gap;
  l.indent = indent;
  return l;
}
inline ViewLine Empty() { return L({P("")}); }
// Right-aligned to end at `at`, on the row of the line before.
inline ViewLine Right(std::vector<Piece> pieces, double at, bool sameRow = true) {
  ViewLine l = L(std::move(pieces));
  l.at = at;
  l.sameRow = sameRow;
  return l;
}
inline ViewLine At(std::vector<Piece> pieces, double y) {
  ViewLine l = L(std::move(pieces));
  l.y = y;
  return l;
}
inline ViewLine Centred(std::string text, Ink ink, float size) {
  ViewLine l = L({P(std::move(text), ink)});
  l.centred = true;
  l.size = size;
  return l;
}

}  // namespace perfectinfo::build
