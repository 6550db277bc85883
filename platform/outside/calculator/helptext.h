#pragma once
// The calculator's help: what its keys do, as the help window shows it.

#include <string>

namespace outside::calc {

// The help page as HTML; the help file named on the command line
// ("calc.chm" or "calc.hlp") chooses nothing but the footnote.
std::string helpHtml(const std::string& helpFile);

}  // namespace outside::calc
