#pragma once
// How a formula in the caret markup reads as one line of text, for the
// records of what a page shows: a square root as "√(...)", an exponent as
// "^(...)", a subscript as "_(...)"; groups, bold and colour codes leave
// no mark of their own.
#include <string>
#include <string_view>

namespace exprview {

// UTF-8.
std::string Reading(std::string_view markup);

}  // namespace exprview
