// The six lecture pages: what reliability is, how an exponential failure
// time is specified by its mean (the MTBF), and one worked example, a jet
// engine whose life is exponential with mean 4 million miles, in three parts.
#include "tutors/failuretime/constlife/exp_pages.h"
#include "tutors/failuretime/ui/page_writer.h"

namespace constlife {

namespace {

using failuretime::kBlack;
using failuretime::kBlue;
using failuretime::kGivenColour;
using failuretime::kMtbfColour;
using failuretime::kRed;
using failuretime::PageWriter;
using failuretime::Piece;
using failuretime::Raised;
using failuretime::SymbolSign;

Piece b(const std::string& t) { return {t, kBlack}; }
Piece blue(const std::string& t) { return {t, kBlue}; }
Piece g(const std::string& t) { return {t, kGivenColour}; }
Piece m(const std::string& t) { return {t, kMtbfColour}; }
Piece r(const std::string& t) { return {t, kRed}; }
Piece heading(const std::string& t, forms::Color c = kBlack) { return {t, c, false, true}; }

void reliability(PageWriter& w) {
  w.Line({heading("Reliability"), b(":")});
  w.Line(
      {blue("Reliability "), b("is the probability that a product will survive for a specified ")});
  w.Line({b("period of time (e.g., 5 years).")});
  w.Blank();
  w.Line({heading("Reliability with Exponential Failure Times"), b(":")});
  w.Line({b("The product life or time to failure of a product, "), g("T"),
          b(", can be modeled using an ")});
  w.Line({b("Exponential distribution.  An example of the "), blue("Exponential distribution "),
          b("is shown ")});
  w.Line({b("below.  It is completely specified if its mean is known.  The mean is sometimes")});
  w.Line({b("referred to as the "), m("MTBF "),
          b("(mean time between failures).  The total area under the")});
  w.Line({b("curve equals one.")});
  w.Blank();
  w.Line({blue("Reliability"), b(" = P(product survives until at least time "), g("T"),
          b(") = P(T "), SymbolSign("\xB3"), b(" "), g("T"), b(") = e"), Raised("-"),
          Raised("T", kGivenColour), Raised(" / "), Raised("MTBF ", kMtbfColour)},
         10);
  w.Blank();
  w.Line({r("Note"), b(":  P(product fails before time "), g("T"), b(") = P(T < "), g("T"),
          b(") = 1 - P(T "), SymbolSign("\xB3"), b(" "), g("T"), b(") = 1 - e"), Raised("-"),
          Raised("T", kGivenColour), Raised(" / "), Raised("MTBF", kMtbfColour)});
}

void example(PageWriter& w) {
  w.Line({{"Example", kBlue, false, true}});
  w.Line({b("The life of a jet engine can be modeled using an Exponential distribution with")});
  w.Line({b("a "), m("mean "), m("4 "), b("of "), b("million miles and a "),
          r("standard deviation "), r("4 "), b("million miles. ")});
  w.Blank();
  w.Line({blue("Part 1"),
          b(":  The manufacturer has decided to offer a service warranty equal to the ")});
  w.Line({b("mean service life.  Find the probability that a given jet engine will ")}, 14);
  w.Line({b("fail before the end of the "), g("Warranty Period"), b(".")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, b(":")});
  w.Line({b("We are given that the mean service life is 4 million miles.  Thus,")});
  w.Line({m(" MTBF "), b("= "), m("4 "), b("million miles. ")}, 26);
  w.Line({b("Since the Warranty Period equals the mean service life,")});
  w.Line({g("T"), b(" = Warranty Period = "), g("4"), b(".")}, 26);
}

void part1(PageWriter& w) {
  w.Line({b("The probability that a given jet engine will fail before the end of the")});
  w.Line({g("Warranty Period"), b(" is represented graphically as follows.")});
  w.Blank();
  w.Line({b("P(engine fails "), {"before", kBlack, false, true}, b(" 4 million miles)")});
  const std::vector<std::vector<Piece>> chain = {
      {b("= P(T < "), g("4"), b(")")},
      {b("= 1 - P(T "), SymbolSign("\xB3"), b(" "), g("4"), b(")")},
      {b("= 1 - e"), Raised("-"), Raised("T", kGivenColour), Raised("/"),
       Raised("MTBF", kMtbfColour)},
      {b("= 1 - e"), Raised("-"), Raised("4", kGivenColour), Raised("/"), Raised("4", kMtbfColour)},
      {b("= 1 - e"), Raised("-1")},
      {b("= 1 - .3679")},
      {b("= "), r(".6321")}};
  for (const auto& line : chain) w.Line(line, 20);
}

void part2(PageWriter& w) {
  w.Line({blue("Part 2"),
          b(":  Find the probability that a given jet engine will function for more than ")});
  w.Line({g("6 "), b("million miles.")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, b(":")});
  w.Line({b("In the problem, we are given")});
  w.Line({m(" MTBF "), b("= "), m("4"), b(".")}, 26);
  w.Line({b("The problem is represented graphically as follows:")});
  w.Blank();
  w.Line({b("P(jet engine will function for "),
          {"more than", kBlack, false, true},
          b(" 6 million miles)")});
  const std::vector<std::vector<Piece>> chain = {
      {b("= P(T > "), g("6"), b(")")},
      {b("= e"), Raised("-"), Raised("T", kGivenColour), Raised("/"), Raised("MTBF", kMtbfColour)},
      {b("= e"), Raised("-"), Raised("6", kGivenColour), Raised("/"), Raised("4", kMtbfColour)},
      {b("= e"), Raised("-1.5")},
      {b("= "), r(".2231")}};
  for (const auto& line : chain) w.Line(line, 20);
}

void part3(PageWriter& w) {
  w.Line({blue("Part 3"), b(":  Find the service life that will produce an average wear out ")});
  w.Line({b("percent of "), g("10% ")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, b(":")});
  w.Line({b("In the problem, we are given")});
  w.Line({m(" MTBF "), b("= "), m("4"), b(".")}, 26);
  w.Line({b("The problem is represented graphically as follows:")});
}

void part3Solution(PageWriter& w) {
  w.Blank();
  w.Line({b("We want to find the time such that the probability that the engine wears out")});
  w.Line({b("before that time equals "), g(".10"), b(". ")});
  w.Line({b("Symbolically,")});
  w.Blank();
  const std::vector<std::vector<Piece>> chain = {
      {b("P(jet engine wears out "),
       {"before", kBlack, false, true},
       b(" time "),
       r("?"),
       b(") = "),
       g(".10")},
      {b("P(T < "), r("?"), b(") = "), g(".10")},
      {b("1 - e"), Raised("-"), Raised("?", kRed), Raised(" / "), Raised("MTBF", kMtbfColour),
       b(" = "), g(".10")},
      {b("e"), Raised("-"), Raised("?", kRed), Raised("/"), Raised("4", kMtbfColour), b(" = .9")},
      {b("-"), r("?"), b("/"), m("4"), b(" = ln(.9)")},
      {r("?"), b(" = -"), m("4"), b(" ln(.9)")},
      {r("?"), b(" = -"), m("4"), b(" (-0.1054)")},
      {r("?"), b(" = "), r(".4216"), b(" million miles")}};
  for (const auto& line : chain) w.Line(line, 12);
  w.Blank();
  w.Line({b("Thus, the service life that will produce an average wear out percent of "), g("10%")});
  w.Line({b(" is "), r(".4214 "), b("million miles.")});
}

}  // namespace

std::string ExpPages::DrawLecture(PageWriter& page, int number) const {
  switch (number) {
    case 1:
      reliability(page);
      break;
    case 2:
      example(page);
      break;
    case 3:
      part1(page);
      break;
    case 4:
      part2(page);
      break;
    case 5:
      part3(page);
      break;
    default:
      part3Solution(page);
      break;
  }
  return "Lecture-Page " + std::to_string(number) + " of 6";
}

}  // namespace constlife
