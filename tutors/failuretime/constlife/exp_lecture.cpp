// The six lecture pages: what reliability is, how an exponential failure
// time is specified by its mean (the MTBF), and one worked example, a jet
// engine whose life is exponential with mean 4 million miles, in three parts.
#include "shell/frame/state.h"
#include "tutors/failuretime/constlife/exp_graphs.h"
#include "tutors/failuretime/constlife/exp_pages.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace constlife {

namespace {

using namespace failuretime;

// The page's picture at `left`, `down` below the cursor; the cursor goes on
// under it.
void lecturePicture(PageWriter& w, int page, double left, double down) {
  // The cursor moved here is the one the following w.Line starts from, because surface() is the
  // form the writer itself prints on. LectureGraph is keyed by lecture page number, so `page` has
  // to agree with the case in DrawLecture that leads to the caller.
  forms::Form& s = w.surface();
  ExpGraph g = LectureGraph(page);
  g.left = left;
  // The surface's units grow with the window: its offsets are taken as they are.
  const double top = s.CurrentY() + down;
  // DrawExpGraph draws the picture and also returns its texts, which are handed on to the writer
  // one by one.
  for (const std::string& text : DrawExpGraph(s, g, top)) w.Note(text);
  // Set from `top` rather than from wherever the drawing left the cursor, so the next text starts
  // 100 units under the picture's lower edge.
  s.CurrentY(top + g.height + 100);
}

// True while both factors are exactly 1. A window stretched in one direction only already counts
// as scaled.
bool unscaled() {
  const shell::ShellState& s = shell::state();
  return s.XFactor == 1.0f && s.YFactor == 1.0f;
}

// Page 1. A sentence is cut into pieces by colour, and the spaces inside the quotes are what
// separate neighbouring pieces, so trailing blanks such as the one in "Reliability " must stay.
void reliability(PageWriter& w) {
  w.Line({Underlined("Reliability"), Black(":")});
  w.Line({Blue("Reliability "),
          Black("is the probability that a product will survive for a specified ")});
  w.Line({Black("period of time (e.g., 5 years).")});
  w.Blank();
  w.Line({Underlined("Reliability with Exponential Failure Times"), Black(":")});
  w.Line({Black("The product life or time to failure of a product, "), Given("T"),
          Black(", can be modeled using an ")});
  w.Line({Black("Exponential distribution.  An example of the "), Blue("Exponential distribution "),
          Black("is shown ")});
  w.Line(
      {Black("below.  It is completely specified if its mean is known.  The mean is sometimes")});
  w.Line({Black("referred to as the "), Mtbf("MTBF "),
          Black("(mean time between failures).  The total area under the")});
  w.Line({Black("curve equals one.")});
  w.Blank();
  // The exponent is put together from raised pieces so that T and MTBF keep their own colours.
  // "\xB3" is the greater-or-equal sign only in the Symbol typeface, hence SymbolSign; in a
  // Latin-1 font the same byte is a superscript three.
  w.Line({Blue("Reliability"), Black(" = P(product survives until at least time "), Given("T"),
          Black(") = P(T "), SymbolSign("\xB3"), Black(" "), Given("T"), Black(") = e"),
          Raised("-"), Raised("T", kGivenColour), Raised(" / "), Raised("MTBF ", kMtbfColour)},
         10);
  lecturePicture(w, 1, 1700, 100);
  // The failure side is the complement of the formula above the picture, because the whole area is
  // one. Part 1 of the example uses this form, Part 2 the survival form.
  w.Line({Red("Note"), Black(":  P(product fails before time "), Given("T"), Black(") = P(T < "),
          Given("T"), Black(") = 1 - P(T "), SymbolSign("\xB3"), Black(" "), Given("T"),
          Black(") = 1 - e"), Raised("-"), Raised("T", kGivenColour), Raised(" / "),
          Raised("MTBF", kMtbfColour)});
}

// Page 2 has no picture and stops once T is known; part1 finishes the calculation on page 3.
// LectureContinues answers true for page 2 for this pair.
void example(PageWriter& w) {
  w.Line({{"Example", kBlue, false, true}});
  w.Line({Black("The life of a jet engine can be modeled using an Exponential distribution with")});
  // Mean and standard deviation are both 4 because an exponential distribution has a standard
  // deviation equal to its mean. Changing one means changing the other.
  w.Line({Black("a "), Mtbf("mean "), Mtbf("4 "), Black("of "), Black("million miles and a "),
          Red("standard deviation "), Red("4 "), Black("million miles. ")});
  w.Blank();
  w.Line({Blue("Part 1"),
          Black(":  The manufacturer has decided to offer a service warranty equal to the ")});
  w.Line({Black("mean service life.  Find the probability that a given jet engine will ")}, 14);
  w.Line({Black("fail before the end of the "), Given("Warranty Period"), Black(".")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, Black(":")});
  w.Line({Black("We are given that the mean service life is 4 million miles.  Thus,")});
  w.Line({Mtbf(" MTBF "), Black("= "), Mtbf("4 "), Black("million miles. ")}, 26);
  w.Line({Black("Since the Warranty Period equals the mean service life,")});
  w.Line({Given("T"), Black(" = Warranty Period = "), Given("4"), Black(".")}, 26);
}

void part1(PageWriter& w) {
  w.Line({Black("The probability that a given jet engine will fail before the end of the")});
  w.Line({Given("Warranty Period"), Black(" is represented graphically as follows.")});
  // The picture stands 400 units further right when the window is unscaled; the other lecture
  // pictures use one fixed left position.
  lecturePicture(w, 3, unscaled() ? 2600 : 2200, 50);
  w.Line({Black("P(engine fails "), {"before", kBlack, false, true}, Black(" 4 million miles)")});
  // The numbers are fixed text, not computed, so a new mean or period must be carried through each
  // step by hand: T = 4 and MTBF = 4 give the exponent -4/4 = -1, e^-1 = .3679, and 1 - .3679 =
  // .6321.
  const std::vector<std::vector<Piece>> chain = {
      {Black("= P(T < "), Given("4"), Black(")")},
      {Black("= 1 - P(T "), SymbolSign("\xB3"), Black(" "), Given("4"), Black(")")},
      {Black("= 1 - e"), Raised("-"), Raised("T", kGivenColour), Raised("/"),
       Raised("MTBF", kMtbfColour)},
      {Black("= 1 - e"), Raised("-"), Raised("4", kGivenColour), Raised("/"),
       Raised("4", kMtbfColour)},
      {Black("= 1 - e"), Raised("-1")},
      {Black("= 1 - .3679")},
      {Black("= "), Red(".6321")}};
  for (const auto& line : chain) w.Line(line, 20);
}

// Page 4 asks for survival, so its chain has no "1 -" step. It states the MTBF again because the
// page is drawn on its own, without the text of page 2.
void part2(PageWriter& w) {
  w.Line({Blue("Part 2"),
          Black(":  Find the probability that a given jet engine will function for more than ")});
  w.Line({Given("6 "), Black("million miles.")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, Black(":")});
  w.Line({Black("In the problem, we are given")});
  w.Line({Mtbf(" MTBF "), Black("= "), Mtbf("4"), Black(".")}, 26);
  w.Line({Black("The problem is represented graphically as follows:")});
  lecturePicture(w, 4, 2200, 50);
  w.Line({Black("P(jet engine will function for "),
          {"more than", kBlack, false, true},
          Black(" 6 million miles)")});
  // Worked by hand as in part1: 6/4 = 1.5, and e^-1.5 = .2231.
  const std::vector<std::vector<Piece>> chain = {
      {Black("= P(T > "), Given("6"), Black(")")},
      {Black("= e"), Raised("-"), Raised("T", kGivenColour), Raised("/"),
       Raised("MTBF", kMtbfColour)},
      {Black("= e"), Raised("-"), Raised("6", kGivenColour), Raised("/"), Raised("4", kMtbfColour)},
      {Black("= e"), Raised("-1.5")},
      {Black("= "), Red(".2231")}};
  for (const auto& line : chain) w.Line(line, 20);
}

// Page 5 sets the inverse problem, where the probability is given and the time is sought. It ends
// at the picture, and part3Solution carries on from there on page 6, again joined through
// LectureContinues.
void part3(PageWriter& w) {
  w.Line(
      {Blue("Part 3"), Black(":  Find the service life that will produce an average wear out ")});
  w.Line({Black("percent of "), Given("10% ")}, 14);
  w.Blank();
  w.Line({{"Solution", kBlue, false, true}, Black(":")});
  w.Line({Black("In the problem, we are given")});
  w.Line({Mtbf(" MTBF "), Black("= "), Mtbf("4"), Black(".")}, 26);
  w.Line({Black("The problem is represented graphically as follows:")});
  lecturePicture(w, 5, 2200, 150);
}

void part3Solution(PageWriter& w) {
  w.Blank();
  w.Line({Black("We want to find the time such that the probability that the engine wears out")});
  w.Line({Black("before that time equals "), Given(".10"), Black(". ")});
  w.Line({Black("Symbolically,")});
  w.Blank();
  // The unknown stays a red "?" throughout while the equation is solved for it: 1 - e^-(?/4) = .10
  // gives e^-(?/4) = .9, then -?/4 = ln(.9) = -0.1054, so ? = 4 x 0.1054 = .4216.
  const std::vector<std::vector<Piece>> chain = {
      {Black("P(jet engine wears out "),
       {"before", kBlack, false, true},
       Black(" time "),
       Red("?"),
       Black(") = "),
       Given(".10")},
      {Black("P(T < "), Red("?"), Black(") = "), Given(".10")},
      {Black("1 - e"), Raised("-"), Raised("?", kRed), Raised(" / "), Raised("MTBF", kMtbfColour),
       Black(" = "), Given(".10")},
      {Black("e"), Raised("-"), Raised("?", kRed), Raised("/"), Raised("4", kMtbfColour),
       Black(" = .9")},
      {Black("-"), Red("?"), Black("/"), Mtbf("4"), Black(" = ln(.9)")},
      {Red("?"), Black(" = -"), Mtbf("4"), Black(" ln(.9)")},
      {Red("?"), Black(" = -"), Mtbf("4"), Black(" (-0.1054)")},
      {Red("?"), Black(" = "), Red(".4216"), Black(" million miles")}};
  for (const auto& line : chain) w.Line(line, 12);
  w.Blank();
  w.Line({Black("Thus, the service life that will produce an average wear out percent of "),
          Given("10%")});
  w.Line({Black(" is "), Red(".4214 "), Black("million miles.")});
}

}  // namespace

// Page numbers start at 1. Draws the page through its helper and returns the caption, for example
// "Lecture-Page 3 of 6".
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
    // Page 6, and also where a number outside 1 to 5 ends up; the caption would still show the
    // number passed in.
    default:
      part3Solution(page);
      break;
  }
  // The 6 here is separate text from LecturePageCount() in the header, so adding a page means
  // changing both as well as the switch.
  return "Lecture-Page " + std::to_string(number) + " of 6";
}

}  // namespace constlife
