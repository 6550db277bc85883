// The hint and solution pages of the eight question types. Every page says
// the question again, gives the MTBF, pictures the area asked for (hint 1),
// writes it symbolically with the exponential survival function (hint 2),
// and works it out with the problem's numbers (the solution).
#include "tutors/failuretime/constlife/exp_pages.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/constlife/exp_graphs.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace constlife {

namespace {

using namespace failuretime;

std::string timeText(double t) { return forms::Format(t, "0.0##"); }
std::string ratioText(double x) { return forms::Format(x, "#########0.0###"); }
std::string areaText(double a) { return forms::Format(a, "#########0.####"); }
std::string meanText(float m) { return forms::ShortestText(m); }

// The sign of a relation code: "GT" " > ", "LT" " < ", "GTE" and "LTE" the
// signs of the Symbol typeface.
Piece sign(const std::string& code) {
  if (code == "GT") return Black(" > ");
  if (code == "LT") return Black(" < ");
  return SymbolSign(code == "GTE" ? " \xB3 " : " \xA3 ");
}

bool probabilityForm(const ExpProblem& p) { return p.WordCodeA % 10 != 0; }

// The rule a formula line comes from, in the right-hand column:
// P(T >= T) = e^-(T/MTBF) on the survival side, P(T < T) = 1 - e^-(T/MTBF)
// on the failure side.
std::vector<Piece> ruleLabel(bool survival) {
  std::vector<Piece> rule =
      survival ? std::vector<Piece>{Black("P(T "), SymbolSign("\xB3"), Given("T"), Black(") = e")}
               : std::vector<Piece>{Black("P(T < "), Given("T"), Black(") = 1 - e")};
  for (const Piece& p : {Raised("-("), Raised("T", kGivenColour), Raised("/"),
                         Raised("MTBF", kMtbfColour), Raised(")")})
    rule.push_back(p);
  return rule;
}

// A word of a table at a 1-based index; empty where the table has none.
std::string wordAt(const WordTable& table, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)]
                                                              : std::string();
}
int digitOf(int value, int place) {
  for (int i = 1; i < place; ++i) value /= 10;
  return value % 10;
}
std::string percentText(const ExpProblem& p) { return forms::ShortestText(p.GivenValue1); }

// The verb of types 1 to 4: surviving (1, 3) or failing (2, 4).
std::string verbOf(const ExpProblem& p) {
  const WordTables& words = Words();
  const int v = digitOf(p.WordCodeB, 1);
  return p.QuestionType == 1 || p.QuestionType == 3 ? wordAt(words.SurvivalVerbWords, v)
                                                    : wordAt(words.FailureVerbWords, v);
}

// The condition of types 1 to 4 with its time values in teal.
std::vector<Piece> conditionOf(const ExpProblem& p) {
  const WordTables& words = Words();
  const int tens = digitOf(p.WordCodeB, 2), hundreds = digitOf(p.WordCodeB, 3);
  const std::string t1 = timeText(p.GivenValue1), t2 = timeText(p.GivenValue2);
  switch (p.QuestionType) {
    case 1:
      return {Black("for " + wordAt(words.DurationRelationWords, tens) + " "), Given(t1)};
    case 2:
      return {Black(wordAt(words.TimeRelationWords, tens) + " "), Given(t1)};
    case 3:
      return {Black(wordAt(words.LowerBoundWords, tens) + " "), Given(t1),
              Black(" " + p.TimeUnit + " but " + wordAt(words.UpperBoundWords, hundreds) + " "),
              Given(t2)};
    default:
      if (tens == 0) return {Black("between "), Given(t1), Black(" and "), Given(t2)};
      return {Black(wordAt(words.AfterWords, tens) + " "), Given(t1),
              Black(" " + p.TimeUnit + " but " + wordAt(words.BeforeWords, hundreds) + " "),
              Given(t2)};
  }
}

// The question said again in two lines, each from column 5, and a blank line.
void statement(PageWriter& w, const ExpProblem& p) {
  const WordTables& words = Words();
  const std::string asked = "You were asked to find ";
  const int unitsA = digitOf(p.WordCodeA, 1), tensA = digitOf(p.WordCodeA, 2);
  const int unitsB = digitOf(p.WordCodeB, 1), tensB = digitOf(p.WordCodeB, 2);
  const std::string subject = wordAt(words.SubjectWords, tensA);
  switch (p.QuestionType) {
    case 5:
      w.Line({Black(asked + "the probability that " + subject + " " + p.ProductName + " will ")});
      w.Line({Black(wordAt(words.PeriodEndWords, unitsB) + " the "),
              Given(wordAt(words.PeriodNameWords, tensB)), Black(".")});
      break;
    case 6:
    case 7: {
      const std::string share =
          p.WordCodeB == 1 ? wordAt(words.FewWords, tensA) : wordAt(words.ManyWords, tensA);
      const std::string outcome = p.WordCodeB == 1
                                      ? (p.QuestionType == 6 ? "fail within" : "fail before")
                                      : "survive beyond";
      if (p.QuestionType == 6) {
        w.Line({Black(asked + "the " + (unitsA == 2 ? "Warranty Period" : "service period") +
                      " that should be selected such that " + share)});
        w.Line({Given(percentText(p) + "% "),
                Black("of the " + ProductPlural(p) + " would be expected to " + outcome +
                      " that period.")});
      } else {
        w.Line({Black(asked + "the " + wordAt(words.LifeKindWords, unitsA) + " such that " + share +
                      " "),
                Given(percentText(p) + "% "), Black("of the " + ProductPlural(p))});
        w.Line({Black("would be expected to " + outcome + " that period.")});
      }
      break;
    }
    case 8:
      w.Line({Black(asked + "the " + wordAt(words.LifeOrPeriodWords, unitsA) +
                    " that will produce an " + wordAt(words.AverageWords, tensA) + " " +
                    wordAt(words.FailureNounWords, unitsB))});
      w.Line({Black(wordAt(words.MeasureWords, tensB) + " of only "), Given(percentText(p) + "%"),
              Black(".")});
      break;
    default: {
      const std::string opening =
          probabilityForm(p) ? "the probability that " + subject + " " + p.ProductName + " will "
                             : "the percentage of " + ProductPlural(p) + " that will ";
      w.Line({Black(asked + opening + verbOf(p))});
      std::vector<Piece> second = conditionOf(p);
      second.push_back(Black(" " + p.TimeUnit + "."));
      w.Line(second);
      break;
    }
  }
  w.Blank();
}

// The restatement of types 1 to 4 as a probability, and a blank line.
void restatement(PageWriter& w, const ExpProblem& p) {
  const std::string who =
      probabilityForm(p)
          ? wordAt(Words().SubjectWords, digitOf(p.WordCodeA, 2)) + " " + p.ProductName
          : ProductPlural(p);
  std::vector<Piece> line{Black("P(" + who + " will " + verbOf(p) + " ")};
  for (const Piece& piece : conditionOf(p)) line.push_back(piece);
  line.push_back(Black(" " + p.TimeUnit + ")"));
  w.Line(line);
  w.Blank();
}

void mtbfGiven(PageWriter& w, const ExpProblem& p) {
  w.Line({Mtbf("MTBF"), Black(" = "), Mtbf(meanText(p.MeanLife))}, 15, "Given information.");
}

// The two notes of a solution. The second note's number stands under the
// first's; its sentence follows it, or (the pages of types 3 and 8) stands
// under the first note's sentence. Places are measured in the page's font,
// so that they line up at every font size.
void notes(PageWriter& w, const ExpProblem& p) {
  forms::Form& s = w.surface();
  const bool underSentence = p.QuestionType == 3 || p.QuestionType == 8;
  const std::string one = p.QuestionType == 3 ? "1.   " : p.QuestionType == 8 ? "1. " : "1.  ";
  const double left = 5 * s.TextWidth("x");
  const double number = left + s.TextWidth("Note") + s.TextWidth(":  ");
  const double sentence = number + s.TextWidth(one);
  // Types 6 to 8 come with their own space above the notes; type 5's stand
  // 100 above the blank line.
  if (p.QuestionType <= 5) w.Blank();
  if (p.QuestionType == 5) w.Down(-100);
  w.Line({Red("Note"),
          Black(":  " + one),
          Black("Since the Exponential distribution is completely specified "
                "if the MTBF is known, "),
          {"s", kRed, false, false, true},
          Black(" is not")});
  w.LineAt(sentence, {Black("necessary to solve the problem.")});
  const std::vector<Piece> second{
      Black("Since the Exponential distribution is continuous, P(T < t) = P(T"), SymbolSign("\xA3"),
      Black("t) and P(T > t) = P(T"), SymbolSign("\xB3"), Black("t).")};
  std::vector<Piece> line{Black("2.  ")};
  line.insert(line.end(), second.begin(), second.end());
  if (underSentence) line[1] = At(sentence, line[1]);
  w.LineAt(number, line);
}

// The graph block: the part's graphs right under the MTBF line, their
// labels and statement boxes filled in, and the step label beside them
// (at the mid-height of one graph, at the lower edge of the interval's
// three); the cursor goes on under the graphs.
void graphBlock(PageWriter& w, const ExpProblem& p) {
  forms::Form& s = w.surface();
  const double top = s.CurrentY();
  const std::vector<ExpGraph> graphs = PartGraphs(p);
  double height = 0;
  for (const ExpGraph& g : graphs) {
    for (const std::string& text : DrawExpGraph(s, g, top)) w.Note(text);
    height = std::max(height, g.height);
  }
  if (graphs.size() == 3) {
    // The row reads as an equation: between = beyond T1 - beyond T2.
    const float size = s.FontSize();
    s.FontSize(15.0f * shell::state().FontFactor);
    s.ForeColor(kBlack);
    const double mid = top + height / 2 - s.TextHeight("=") / 2;
    const double gaps[2][2] = {{graphs[0].left + graphs[0].width, graphs[1].left},
                               {graphs[1].left + graphs[1].width, graphs[2].left}};
    const char* signs[2] = {"=", "-"};
    for (int i = 0; i < 2; ++i) {
      s.CurrentX((gaps[i][0] + gaps[i][1]) / 2 - s.TextWidth(signs[i]) / 2);
      s.CurrentY(mid);
      s.PrintPart(signs[i]);
    }
    s.FontSize(size);
    s.CurrentY(top + height);
  } else {
    s.CurrentY(top + height / 2 - s.TextHeight("X") / 2);
  }
  w.Line({}, 5, "Graphical representation of the problem.");
  s.CurrentY(std::max(s.CurrentY(), top + height + 50));
}

void calculatorLine(PageWriter& w) { w.CalculatorIcon(); }

// The percentage form's two closing lines.
void asPercentage(PageWriter& w, double probability) {
  const double four = forms::Val(forms::Format(probability, "0.0000"));
  w.Line({Black("= " + areaText(four) + " X 100 ")}, 5,
         "To convert the probability to a percentage.");
  w.Line({Black("= "), Red(forms::Format(four * 100, "0.00##") + "%")});
}

// Types 1 and 2: one time t, the survival or the failure side.
void oneSided(PageWriter& w, const ExpProblem& p, int level) {
  const bool survival = p.RelationGroup == (p.QuestionType == 1 ? 1 : 2);
  const double t = p.GivenValue1, m = p.MeanLife, x = t / m, e = std::exp(-x);
  const std::string tt = timeText(t);
  graphBlock(w, p);
  if (level == 1) return;
  w.Blank();
  restatement(w, p);
  w.Line({Black("= P( "), Given("T"), sign(p.OperatorCode1), Given(tt), Black(" )")}, 5,
         "Symbolic representation.");
  w.Blank();
  const std::string lead = survival ? "= e" : "= 1 - e";
  w.Line({Black(lead), Raised("-(T/MTBF)")}, 5, ruleLabel(survival));
  w.Blank();
  if (level == 2) return;
  w.Line({Black(lead), Raised("-("), Raised(tt, kGivenColour), Raised("/"),
          Raised(meanText(p.MeanLife), kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Blank();
  w.Line({Black(lead), Raised("-" + ratioText(x))}, 5, "Divide values in exponent.");
  calculatorLine(w);
  const double result = survival ? e : 1 - e;
  if (!survival) w.Line({Black("= 1 - " + areaText(e))});
  if (probabilityForm(p)) {
    w.Line({Black("= "), Red(areaText(result))});
  } else {
    w.Line({Black("= " + areaText(result))});
    asPercentage(w, result);
  }
  notes(w, p);
}

// Types 3 and 4: the area between T1 and T2, the difference of two survivals.
void interval(PageWriter& w, const ExpProblem& p, int level) {
  const double t1 = p.GivenValue1, t2 = p.GivenValue2, m = p.MeanLife;
  const double x1 = t1 / m, x2 = t2 / m, e1 = std::exp(-x1), e2 = std::exp(-x2);
  const std::string a = timeText(t1), b = timeText(t2);
  graphBlock(w, p);
  if (level == 1) return;
  w.Blank();
  restatement(w, p);
  const bool between = p.QuestionType == 4 && (p.WordCodeB / 10) % 10 == 0;
  const Piece first = between ? Black(" > ") : sign(p.OperatorCode1);
  // The complement of the upper relation.
  Piece second = Black(" > ");
  if (!between) {
    const std::string& c = p.OperatorCode2;
    second = sign(c == "LT" ? "GTE" : c == "LTE" ? "GT" : c == "GT" ? "LTE" : "LT");
  }
  w.Line({Black("= P( "), Given("T"), first, Given(a), Black(" ) - P( "), Given("T"), second,
          Given(b), Black(" )")},
         5, "Symbolic representation.");
  w.Blank();
  w.Line({Black("= e"), Raised("-(T1/MTBF)"), Black("   -   e"), Raised("-(T2/MTBF)")}, 5,
         ruleLabel(true));
  w.Blank();
  if (level == 2) return;
  const std::string mean = meanText(p.MeanLife);
  w.Line({Black("= e"), Raised("-("), Raised(a, kGivenColour), Raised("/"),
          Raised(mean, kMtbfColour), Raised(")"), Black("   -   e"), Raised("-("),
          Raised(b, kGivenColour), Raised("/"), Raised(mean, kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Blank();
  w.Line(
      {Black("= e"), Raised("-" + ratioText(x1)), Black("   -   e"), Raised("-" + ratioText(x2))},
      5, "Divide values in exponent.");
  calculatorLine(w);
  w.Line({Black("= " + areaText(e1) + "   -   " + areaText(e2))});
  const double difference =
      forms::Val(forms::Format(e1, "0.####")) - forms::Val(forms::Format(e2, "0.####"));
  if (probabilityForm(p)) {
    w.Line({Black("= "), Red(areaText(difference))});
  } else {
    w.Line({Black("= " + areaText(difference))});
    asPercentage(w, difference);
  }
  notes(w, p);
}

// Type 5: the period equals the mean life, so t / MTBF is 1.
void atTheMean(PageWriter& w, const ExpProblem& p, int level) {
  const bool survive = p.RelationGroup == 2;
  const std::string t = timeText(p.MeanLife);
  // The period is the mean life: a second given line says so.
  w.Blank();
  w.Line({Given(wordAt(Words().PeriodNameWords, digitOf(p.WordCodeB, 2))), Black(" = "), Given("T"),
          Black(" = "), Mtbf("MTBF"), Black(" = "), Given(meanText(p.MeanLife))},
         15, "Given information");
  graphBlock(w, p);
  if (level == 1) return;
  w.Blank();
  const WordTables& words = Words();
  w.Line({Black("P(" + wordAt(words.SubjectWords, 1) + " " + p.ProductName + " will " +
                wordAt(words.PeriodEndWords, digitOf(p.WordCodeB, 1)) + " " +
                wordAt(words.PeriodNameWords, digitOf(p.WordCodeB, 2)) + ")")});
  w.Blank();
  w.Line({Black(std::string("= P( ")), Given("T"), Black(survive ? " > " : " < "), Given(t),
          Black(" )")},
         5, "Symbolic representation.");
  w.Blank();
  const std::string lead = survive ? "= e" : "= 1 - e";
  w.Line({Black(lead), Raised("-(T/MTBF)")}, 5, ruleLabel(survive));
  w.Blank();
  if (level == 2) return;
  w.Line({Black(lead), Raised("-("), Raised(t, kGivenColour), Raised("/"),
          Raised(meanText(p.MeanLife), kMtbfColour), Raised(")")},
         5, "Substitution.");
  w.Blank();
  w.Line({Black(lead), Raised("-1.0")}, 5, "Divide values in exponent.");
  calculatorLine(w);
  const double e = std::exp(-1.0);
  w.Blank();
  if (!survive) {
    w.Line({Black("= 1 - " + areaText(e))});
    w.Blank();
  }
  w.Line({Black("= "), Red(areaText(survive ? e : 1 - e))});
  notes(w, p);
}

// Types 6 to 8: the life or period ? for a percentage p.
void inverse(PageWriter& w, const ExpProblem& p, int level) {
  const int percent = static_cast<int>(p.GivenValue1);
  const bool survive = p.QuestionType != 8 && p.WordCodeB == 2;
  const double q = percent / 100.0, m = p.MeanLife;
  const std::string pp = std::to_string(percent) + "%";
  graphBlock(w, p);
  if (level == 1) return;
  w.Blank();
  w.Line({Black("P( T "), Black(survive ? " > " : " < "), Red(" ? "), Black(") = "), Given(pp)}, 5,
         "Symbolic representation.");
  w.Blank();
  w.Line({Black(survive ? "" : "1 - "), Black("e"), Raised("-("), Raised("T", kRed), Raised("/"),
          Raised("MTBF", kMtbfColour), Raised(")"), Black("  =  "), Given(pp)},
         5, ruleLabel(survive));
  w.Blank();
  if (level == 2) return;
  const std::string mean = meanText(p.MeanLife);
  const std::string qq = forms::ShortestText(static_cast<float>(q));
  const std::vector<Piece> power{
      Black("e"), Raised("-("), Raised("?", kRed), Raised("/"), Raised(mean, kMtbfColour),
      Raised(")")};
  const auto with = [](std::vector<Piece> line, const std::vector<Piece>& more) {
    line.insert(line.end(), more.begin(), more.end());
    return line;
  };
  std::vector<Piece> substituted = survive ? power : with({Black("1 - ")}, power);
  w.Line(with(substituted, {Black("  =  "), Given(qq)}), 5, "Substitution.");
  w.Blank();
  const double inside = survive ? q : 1 - q;
  const std::string in = forms::Format(inside, "##0.##");
  if (!survive) {
    w.Line(with(power, {Black("  =  1 - "), Given(qq), Black("  =  " + in)}));
    w.Blank();
    w.Down(-50);
  }
  const Piece inPiece = survive ? Given(in) : Black(in);
  w.Line({Black("-"), Red("?"), Black("/"), Mtbf(mean), Black("  =  ln("), inPiece, Black(")")}, 5,
         "Take the ln of both sides.");
  // The step labels in the right-hand column, then the working back beside them.
  w.Down(150);
  w.Line({Blue("Solve for "), Red("?")}, 50);
  calculatorLine(w);
  w.Down(survive ? -400 : -450);
  const double ln = std::log(inside);
  const std::string lnText = forms::Format(ln, survive ? "##0.####" : "###0.####");
  w.Line({Red("?"), Black("  =  -"), Mtbf(mean), Black(" ln("), inPiece, Black(")")});
  w.Blank();
  if (!survive) w.Down(-50);
  w.Line({Red("?"), Black("  =  -"), Mtbf(mean), Black((survive ? "(" : " (") + lnText + ")")});
  if (!survive) w.Down(-50);
  w.Blank();
  const double result = -m * ln;
  w.Line({Red("?"), Black("  =  "),
          Red(forms::Format(result, survive ? "##0.##" : "###0.##") + " " + p.TimeUnit)});
  w.Down(p.QuestionType == 6 ? 50 : 200);
  notes(w, p);
}

}  // namespace

void ExpPages::DrawPart(PageWriter& page, int level) const {
  const ExpProblem& p = problem_;
  statement(page, p);
  mtbfGiven(page, p);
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
