// The hint and solution pages of the eight question types. Every page says
// the question again, gives the MTBF, pictures the area asked for (hint 1),
// writes it symbolically with the exponential survival function (hint 2),
// and works it out with the problem's numbers (the solution).
#include "tutors/failuretime/constlife/exp_pages.h"

#include <cmath>

#include "platform/forms/language/format.h"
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

std::string timeText(double t) { return forms::Format(t, "0.0##"); }
std::string ratioText(double x) { return forms::Format(x, "#########0.0###"); }
std::string areaText(double a) { return forms::Format(a, "#########0.####"); }
std::string meanText(float m) { return forms::ShortestText(m); }

Piece given(const std::string& t) { return {t, kGivenColour}; }
Piece mtbf(const std::string& t) { return {t, kMtbfColour}; }
Piece black(const std::string& t) { return {t, kBlack}; }
Piece red(const std::string& t) { return {t, kRed}; }

// The sign of a relation code: "GT" " > ", "LT" " < ", "GTE" and "LTE" the
// signs of the Symbol typeface.
Piece sign(const std::string& code) {
  if (code == "GT") return black(" > ");
  if (code == "LT") return black(" < ");
  return SymbolSign(code == "GTE" ? " \xB3 " : " \xA3 ");
}

bool probabilityForm(const ExpProblem& p) { return p.WordCodeA % 10 != 0; }

void statement(PageWriter& w, const ExpProblem& p) {
  std::string q = p.QuestionText;
  const std::size_t round = q.find("  Round your answer");
  if (round != std::string::npos) q.erase(round);
  w.Wrapped("You were asked:  " + q);
  w.Blank();
}

void mtbfGiven(PageWriter& w, const ExpProblem& p) {
  w.Line({mtbf("MTBF"), black(" = "), mtbf(meanText(p.MeanLife))}, 15, "Given information.");
}

void notes(PageWriter& w) {
  w.Blank();
  w.Line({red("Note"),
          black(":  1.  Since the Exponential distribution is completely specified "
                "if the MTBF is known, "),
          {"s", kRed, false, false, true},
          black(" is not")});
  w.Line({black("necessary to solve the problem.")}, 13);
  w.Line({black("2.  Since the Exponential distribution is continuous, P(T < t) = P(T"),
          SymbolSign("\xA3"), black("t) and P(T > t) = P(T"), SymbolSign("\xB3"), black("t).")},
         11);
}

void calculatorLine(PageWriter& w) { w.Line({}, 5, "Click for the Calculator."); }

// The percentage form's two closing lines.
void asPercentage(PageWriter& w, double probability) {
  const double four = forms::Val(forms::Format(probability, "0.0000"));
  w.Line({black("= " + areaText(four) + " X 100 ")}, 5,
         "To convert the probability to a percentage.");
  w.Line({black("= "), red(forms::Format(four * 100, "0.00##") + "%")});
}

// Types 1 and 2: one time t, the survival or the failure side.
void oneSided(PageWriter& w, const ExpProblem& p, int level) {
  const bool survival = p.RelationGroup == (p.QuestionType == 1 ? 1 : 2);
  const double t = p.GivenValue1, m = p.MeanLife, x = t / m, e = std::exp(-x);
  const std::string tt = timeText(t);
  w.Line({black(std::string("P(") + p.ProductName +
                (survival ? " survives more than " : " survives less than ")),
          given(tt), black(" " + p.TimeUnit + ")")},
         10, "Graphical representation of the problem.");
  if (level == 1) return;
  w.Blank();
  w.Line({black("= P( "), given("T"), sign(p.OperatorCode1), given(tt), black(" )")}, 5,
         "Symbolic representation.");
  const std::string lead = survival ? "= e" : "= 1 - e";
  w.Line({black(lead), Raised("-(T/MTBF)")}, 5,
         survival ? "P(T >= T) = e^-(T/MTBF)" : "P(T < T) = 1 - e^-(T/MTBF)");
  w.Blank();
  if (level == 2) return;
  w.Line({black(lead), Raised("-("), Raised(tt, kGivenColour), Raised("/"),
          Raised(meanText(p.MeanLife), kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Line({black(lead), Raised("-" + ratioText(x))}, 5, "Divide values in exponent.");
  calculatorLine(w);
  const double result = survival ? e : 1 - e;
  if (!survival) w.Line({black("= 1 - " + areaText(e))});
  if (probabilityForm(p)) {
    w.Line({black("= "), red(areaText(result))});
  } else {
    w.Line({black("= " + areaText(result))});
    asPercentage(w, result);
  }
  notes(w);
}

// Types 3 and 4: the area between T1 and T2, the difference of two survivals.
void interval(PageWriter& w, const ExpProblem& p, int level) {
  const double t1 = p.GivenValue1, t2 = p.GivenValue2, m = p.MeanLife;
  const double x1 = t1 / m, x2 = t2 / m, e1 = std::exp(-x1), e2 = std::exp(-x2);
  const std::string a = timeText(t1), b = timeText(t2);
  w.Line({black("P(" + p.ProductName + " survives between "), given(a), black(" and "), given(b),
          black(" " + p.TimeUnit + ")  =  P(survives more than "), given(a),
          black(")  -  P(survives more than "), given(b), black(")")},
         5);
  w.Line({}, 5, "Graphical representation of the problem.");
  if (level == 1) return;
  w.Blank();
  const bool between = p.QuestionType == 4 && (p.WordCodeB / 10) % 10 == 0;
  const Piece first = between ? black(" > ") : sign(p.OperatorCode1);
  // The complement of the upper relation.
  Piece second = black(" > ");
  if (!between) {
    const std::string& c = p.OperatorCode2;
    second = sign(c == "LT" ? "GTE" : c == "LTE" ? "GT" : c == "GT" ? "LTE" : "LT");
  }
  w.Line({black("= P( "), given("T"), first, given(a), black(" ) - P( "), given("T"), second,
          given(b), black(" )")},
         5, "Symbolic representation.");
  w.Line({black("= e"), Raised("-(T1/MTBF)"), black("   -   e"), Raised("-(T2/MTBF)")}, 5,
         "P(T >= T) = e^-(T/MTBF)");
  w.Blank();
  if (level == 2) return;
  const std::string mean = meanText(p.MeanLife);
  w.Line({black("= e"), Raised("-("), Raised(a, kGivenColour), Raised("/"),
          Raised(mean, kMtbfColour), Raised(")"), black("   -   e"), Raised("-("),
          Raised(b, kGivenColour), Raised("/"), Raised(mean, kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Line(
      {black("= e"), Raised("-" + ratioText(x1)), black("   -   e"), Raised("-" + ratioText(x2))},
      5, "Divide values in exponent.");
  calculatorLine(w);
  w.Line({black("= " + areaText(e1) + "   -   " + areaText(e2))});
  const double difference =
      forms::Val(forms::Format(e1, "0.####")) - forms::Val(forms::Format(e2, "0.####"));
  if (probabilityForm(p)) {
    w.Line({black("= "), red(areaText(difference))});
  } else {
    w.Line({black("= " + areaText(difference))});
    asPercentage(w, difference);
  }
  notes(w);
}

// Type 5: the period equals the mean life, so t / MTBF is 1.
void atTheMean(PageWriter& w, const ExpProblem& p, int level) {
  const bool survive = p.RelationGroup == 2;
  const std::string t = timeText(p.MeanLife);
  w.Line({black(std::string("P(") + p.ProductName +
                (survive ? " survives more than " : " survives less than ")),
          given(t), black(" " + p.TimeUnit + ")")},
         10, "Graphical representation of the problem.");
  if (level == 1) return;
  w.Blank();
  w.Line({black(std::string("= P( ")), given("T"), black(survive ? " > " : " < "), given(t),
          black(" )")},
         5, "Symbolic representation.");
  const std::string lead = survive ? "= e" : "= 1 - e";
  w.Line({black(lead), Raised("-(T/MTBF)")}, 5,
         survive ? "P(T >= T) = e^-(T/MTBF)" : "P(T < T) = 1 - e^-(T/MTBF)");
  w.Blank();
  if (level == 2) return;
  w.Line({black(lead), Raised("-("), Raised(t, kGivenColour), Raised("/"),
          Raised(meanText(p.MeanLife), kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Line({black(lead), Raised("-1.0")}, 5, "Divide values in exponent.");
  calculatorLine(w);
  const double e = std::exp(-1.0);
  if (!survive) w.Line({black("= 1 - " + areaText(e))});
  w.Line({black("= "), red(areaText(survive ? e : 1 - e))});
  notes(w);
}

// Types 6 to 8: the life or period ? for a percentage p.
void inverse(PageWriter& w, const ExpProblem& p, int level) {
  const int percent = static_cast<int>(p.GivenValue1);
  const bool survive = p.QuestionType != 8 && p.WordCodeB == 2;
  const double q = percent / 100.0, m = p.MeanLife;
  const std::string pp = std::to_string(percent) + "%";
  w.Line({black("P( T"), black(survive ? " > " : " < "), red("?"), black(" ) = "), given(pp)}, 10,
         "Graphical representation of the problem.");
  if (level == 1) return;
  w.Blank();
  w.Line({black("P( T"), black(survive ? " > " : " < "), red(" ? "), black(") = "), given(pp)}, 5,
         "Symbolic representation.");
  w.Line({black(survive ? "" : "1 - "), black("e"), Raised("-("), Raised("?", kRed),
          Raised("/MTBF)"), black("  =  "), given(pp)},
         5, survive ? "P(T >= T) = e^-(T/MTBF)" : "P(T < T) = 1 - e^-(T/MTBF)");
  w.Blank();
  if (level == 2) return;
  const std::string mean = meanText(p.MeanLife);
  const std::string qq = forms::ShortestText(static_cast<float>(q));
  w.Line({black(survive ? "" : "1 - "), black("e"), Raised("-("), Raised("?", kRed), Raised("/"),
          Raised(mean, kMtbfColour), Raised(")"), black("  =  " + qq)},
         5, "Substitution.");
  const double inside = survive ? q : 1 - q;
  const std::string in = forms::Format(inside, "##0.##");
  if (!survive)
    w.Line({black("e"), Raised("-("), Raised("?", kRed), Raised("/"), Raised(mean, kMtbfColour),
            Raised(")"), black("  =  1 - " + qq + " = " + in)});
  w.Line({black("-"), red("?"), black("/"), mtbf(mean), black(" = ln( " + in + " )")}, 5,
         "Take the ln of both sides.");
  const double ln = std::log(inside);
  w.Line({black("-"), red("?"), black("/"), mtbf(mean),
          black(" = " + forms::Format(ln, "###0.####"))});
  calculatorLine(w);
  w.Line(
      {red("?"), black(" = -"), mtbf(mean), black(" x (" + forms::Format(ln, "###0.####") + ")")},
      5, "Solve for ?");
  const double result = -m * ln;
  w.Line({red("?"), black(" = "),
          red(forms::Format(result, survive ? "##0.##" : "###0.##") + " " + p.TimeUnit)});
  notes(w);
}

}  // namespace

void ExpPages::DrawPart(PageWriter& page, int level) const {
  const ExpProblem& p = problem_;
  statement(page, p);
  mtbfGiven(page, p);
  page.Blank();
  switch (p.QuestionType) {
    case 1:
    case 2:
      oneSided(page, p, level);
      break;
    case 3:
    case 4:
      interval(page, p, level);
      break;
    case 5:
      atTheMean(page, p, level);
      break;
    default:
      inverse(page, p, level);
      break;
  }
}

}  // namespace constlife
