// The Explain Error pages of the R-chart: the value the student entered,
// what it most likely was, and the rule or formula of the step.
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/formula_printers.h"
#include "tutors/controlchart/range/rchart_profile.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {
namespace {

// Three pixels lower before the next line.
void ThreePixelsLower(PageSurface& page) { page.Y(page.Y() + 3 * page.YF()); }

void EnteredValue(PageSurface& page, int blanks, const char* lead, const std::string& typed) {
  BlankLines(page, blanks);
  PrintAt(page, 4, lead);
  PrintBlueOnForm(page, typed, true);
  BlankLines(page, 1);
}

// The first matching diagnosis wins; the formula and the tool hint follow whichever was chosen.
// The order matters: a factor would often also lie outside the span of the ranges, so the span
// test has to come after it. With ranges from 0.01 to 0.09 and a D4 of 2.28, an answer of 2.28 is
// caught as a factor, 0.52 is called larger than the largest range, and 0.05 gets the general
// advice about the calculation.
void CenterLinePage(PageSurface& page, const std::string& typed, Single a, const Problem& p) {
  const RangeStatistics& r = Ranges(p);
  EnteredValue(page, 1, "The value you have entered for the Center Line is:  ", typed);
  if (a == 0) {
    LineAt(page, 4, "The average of sample ranges can never be equal to zero since all the ");
    LineAt(page, 4, "observations are greater than zero.");
  } else if (a == r.factorD3 || a == r.factorD4) {
    PrintAt(page, 4, "You have given the value of the number of samples ");
    PrintDFactor(page, a == r.factorD3 ? 3 : 4, pagecolor::black);
    page.PrintLine(" rather than the value of ");
    LineAt(page, 4, "the Center Line.");
  } else if (a > p.largestStatistic || a < p.smallestStatistic) {
    // An answer equal to the largest or smallest range does not come here, because both tests are
    // strict; it gets the calculation advice instead.
    LineAt(
        page, 4,
        a > p.largestStatistic
            ? "Your answer is larger than the largest sample range.  The Center Line must be "
            : "Your answer is smaller than the smallest sample range.  The Center Line must be ");
    LineAt(page, 4, "somewhere between the largest and the smallest sample ranges.");
  } else {
    LineAt(page, 4,
           "You might have made an error in calculating the average of the sample ranges.");
  }
  BlankLines(page, 3);
  page.Tab(22);
  PrintRBarFormula(page, true);
  BlankLines(page, 2);
  LineAt(page, 4, "You can use the Average tool located on the toolbar and under the Options ");
  LineAt(page, 4, "pull-down menu to calculate the average of a selection of cells.");
}

// The sentence of a limit answer that is another quantity of the problem.
void GivenInstead(PageSurface& page, const char* limit, Single a, const Problem& p, bool lower) {
  const RangeStatistics& r = Ranges(p);
  const std::string rather = std::string("the ") + limit + ".";
  // The first match decides, so a value that equals two quantities gets one sentence. The
  // comparisons are exact: with a range sum of 0.52, an answer of 0.52 matches and 0.53 does not.
  if (a == r.rangeSum) {
    PrintAt(page, 4,
            "You have given the value of the sum of the sample ranges rather than the value of");
    page.PrintLine(lower ? "" : " ");
    LineAt(page, 4, rather);
  } else if (a == p.centerLine) {
    PrintAt(page, 4,
            lower ? "You have given the value of the Center Line rather than the value of"
                  : "You have given the value of the Center Line rather than the value of ");
    page.EndLine();
    LineAt(page, 4, rather);
  } else if (a == r.factorD3 || a == r.factorD4) {
    const int d = a == r.factorD3 ? 3 : 4;
    PrintAt(page, 4, "You have given the value of ");
    PrintDFactor(page, d, FactorColour(d));
    page.PrintLine(std::string(" rather than the value of the ") + limit + ".");
  } else if (lower && a == p.limits.upper) {
    LineAt(page, 4, "You have given the value of the Upper Control limit rather than the value of");
    LineAt(page, 4, rather);
  }
}

// Serves both limits, with lower switching the wording, the factor and the opposite limit. An
// answer equal to another quantity of the problem goes to GivenInstead and ends the page; any
// other gets the two likely causes, which are the two terms of the product. In the demonstration
// the upper limit is 2.28 x 0.035 = 0.0798.
void LimitPage(PageSurface& page, const std::string& typed, Single a, const Problem& p,
               bool lower) {
  const RangeStatistics& r = Ranges(p);
  const char* limit = lower ? "Lower Control Limit" : "Upper Control Limit";
  EnteredValue(page, 2,
               lower ? "The value you have entered for the Lower Control Limit is:  "
                     : "The value you have entered for the Upper Control Limit is:  ",
               typed);
  const Single other = lower ? p.limits.upper : p.limits.lower;
  const bool known =
      a == r.rangeSum || a == p.centerLine || a == other || a == r.factorD3 || a == r.factorD4;
  if (known) {
    GivenInstead(page, limit, a, p, lower);
    return;
  }
  // The same pairing of limit and factor as in PrintControlLimitFormula; the two must agree,
  // colours included, or this page would name another symbol than the formula shows.
  const int d = lower ? 3 : 4;
  PrintAt(page, 4, "You might have made an error in identifying the value of ");
  PrintDFactor(page, d, FactorColour(d));
  page.PrintLine(lower ? "." : "");
  ThreePixelsLower(page);
  LineAt(page, 25, "Or");
  ThreePixelsLower(page);
  PrintAt(page, 4, "You might have made a mistake in calculating the value of ");
  PrintRBar(page, pagecolor::magenta);
  page.PrintLine(".");
}

// Option 0 means In Control; every other value takes the Out of Control wording. The page states
// the rule for that decision but does not compare the sample with the limits itself.
void ProcessStatePage(PageSurface& page, int option) {
  BlankLines(page, 2);
  const bool in = option == 0;
  PrintAt(page, 10, "You have decided that the process is ");
  PrintBlueOnForm(page, in ? "In Control" : "Out of Control");
  page.PrintLine(".");
  BlankLines(page, 2);
  PrintAt(page, 10,
          in ? "For a process to be considered In Control"
             : "For a process to be considered Out of Control");
  PrintRaisedComma(page);
  page.PrintLine(in ? " the value of the sample  " : " the value of the   ");
  ThreePixelsLower(page);
  if (in) {
    LineAt(page, 10, "range should be less than the Upper Control Limit and greater than the");
    ThreePixelsLower(page);
    PrintAt(page, 10, "Lower Control Limit (i.e.");
    PrintRaisedComma(page);
    page.PrintLine(" between the Upper and Lower Control Limits).");
  } else {
    LineAt(page, 10, "sample range should be either greater than the Upper Control Limit ");
    ThreePixelsLower(page);
    LineAt(page, 10, "or less than the Lower Control Limit.");
  }
}

// Uses two readings of one answer: typed gives the text shown and the tests for 0 and 1, while v,
// already read by the caller, gives the arithmetic. A value above 1 is no probability and ends the
// page before the 3-sigma explanation.
void TypeOneErrorPage(PageSurface& page, const std::string& typed, Single v) {
  BlankLines(page, 1);
  LineAt(page, 4, "The value you have entered for the probability is " + typed);
  BlankLines(page, 3);
  if (v > 1) {
    LineAt(page, 4,
           "You have entered a value that is greater than 1.  The probability of making a ");
    LineAt(page, 4, "Type I error must be between 0 and 1(inclusive).");
    return;
  }
  LineAt(page, 4,
         "The control limits of R-charts which use the range to estimate the variability in the ");
  PrintAt(page, 4, "sample are based on 3-sigma control limits.  Thus");
  PrintRaisedComma(page);
  page.PrintLine(" the probability cannot be ");
  const Single a = static_cast<Single>(Val(typed));
  // A v of 0.05 ends the sentence with "equal to 0.05."; a Single holds it as about 0.0500000007,
  // and the eight places of the pattern drop that tail.
  LineAt(page, 4,
         a == 0   ? "equal to 0."
         : a == 1 ? "equal to 1."
                  : "equal to " + Format(v, "0.########") + ".");
  BlankLines(page, 1);
  PrintAt(page, 4, "However");
  PrintRaisedComma(page);
  page.PrintLine(" your answer implies that the probability that a sample mean will fall ");
  // The complement of the answer: a v of 0.05 gives 0.95, and 1 gives 0.0 because the pattern asks
  // for at least one decimal. An answer of 0 bypasses the pattern and is written as 1.
  LineAt(page, 4,
         std::string("within the control limits when the process is \"in control\" is ") +
             (a != 0 ? Format(1.0 - v, "0.0######") : std::string("1")) + ".");
}

}  // namespace

// Clears the page first, so that nothing of an earlier explanation remains, then picks the page by
// step. A step outside 1 to 5 leaves it blank.
void RChartTutorPages::DrawExplanation(tutorwin::TutorPageTarget& target,
                                       const ChartSession& engine, int step) const {
  PageSurface& page = target.Page();
  page.Cls();
  page.BodyFont();
  const Problem& p = engine.CurrentProblem();
  const std::string typed = engine.AnswerText();
  const Single a = static_cast<Single>(Val(typed));
  switch (step) {
    case 1:
      CenterLinePage(page, typed, a, p);
      break;
    case 2:
      LimitPage(page, typed, a, p, false);
      break;
    // Here the number is rounded before it is compared with the other quantities, unlike the upper
    // limit's; the page still shows the text as typed.
    case 3:
      LimitPage(page, typed, RoundToPlaces(a, 2, 6), p, true);
      break;
    case 4:
      ProcessStatePage(page, engine.SelectedOption());
      break;
    case 5: {
      const ProfileSettings& s = engine.Profile().Settings();
      TypeOneErrorPage(page, typed, ReadAnswer(5, typed, s.workingDecimals, true));
      break;
    }
    default:
      break;
  }
}

void RChartTutorPages::DrawInformationPage(PageSurface& page, int selector) const {
  (void)page;
  (void)selector;
}

}  // namespace controlchart::rchart
