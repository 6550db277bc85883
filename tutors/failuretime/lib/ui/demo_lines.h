#pragma once
// The short builders a failure-time tutor writes its demonstration pages
// with: runs in the pages' colours (black, red, blue, the given value's and
// the mean life's), an underlined run, an exponent, and the lines of a page
// (text, empty, a gap, centred at a size). A tutor's pages use them after
// `using namespace failuretime::demotext;`.

#include <string>
#include <utility>
#include <vector>

#include "shell/pages/demo_page.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace failuretime::demotext {

inline shell::TextRun K(const std::string& t) { return {t, kBlack}; }
inline shell::TextRun R(const std::string& t) { return {t, kRed}; }
inline shell::TextRun B(const std::string& t) { return {t, kBlue}; }
inline shell::TextRun G(const std::string& t) { return {t, kGivenColour}; }
inline shell::TextRun M(const std::string& t) { return {t, kMtbfColour}; }
inline shell::TextRun U(const std::string& t, forms::Color c = kBlack) { return {t, c, true}; }
// An exponent: raised by 100 twips.
inline shell::TextRun E(const std::string& t, forms::Color c = kBlack) {
  return shell::RaisedRun(t, 100, c);
}

// A line of runs; `alignUnder` is the line's indentation (the text it starts
// under, or a mark the tutor's own printer reads).
inline shell::DemoLine L(std::vector<shell::TextRun> runs, std::string alignUnder = {}) {
  shell::DemoLine l;
  l.runs = std::move(runs);
  l.alignUnder = std::move(alignUnder);
  return l;
}
inline shell::DemoLine Empty() {
  shell::DemoLine l;
  l.kind = shell::DemoLine::Kind::Empty;
  return l;
}
inline shell::DemoLine Gap(double twips) {
  shell::DemoLine l;
  l.kind = shell::DemoLine::Kind::Gap;
  l.gap = twips;
  return l;
}
// Runs centred at `points`, times the font factor when `scaled`.
inline shell::DemoLine Centred(std::vector<shell::TextRun> runs, double points,
                               bool scaled = true) {
  shell::DemoLine l;
  l.kind = shell::DemoLine::Kind::Centred;
  l.runs = std::move(runs);
  l.points = points;
  l.scaled = scaled;
  return l;
}

}  // namespace failuretime::demotext
