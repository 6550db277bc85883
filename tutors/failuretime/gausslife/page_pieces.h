#pragma once
// The pieces the normal tutor's pages print besides the template's: mu in
// the mean's colour, sigma and the infinity sign of the Symbol typeface,
// and a line joined from parts.

#include <vector>

#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

inline failuretime::Piece Mu() { return failuretime::Mtbf("\xB5"); }
inline failuretime::Piece Sigma() { return {"s", failuretime::kRed, false, false, true}; }
inline failuretime::Piece Infinity() { return {"\xA5", failuretime::kBlack, false, false, true}; }

inline std::vector<failuretime::Piece> Join(std::vector<failuretime::Piece> a,
                                            const std::vector<failuretime::Piece>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace gausslife
