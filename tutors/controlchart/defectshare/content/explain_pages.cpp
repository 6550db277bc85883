// The Explain Error page of each of the p-chart's five steps: what the
// student's value is taken for, by the first of the problem's numbers it
// equals, or the errors it may come from.
#include <string>

#include "tutors/controlchart/defectshare/content/explain_diagnosis.h"
#include "tutors/controlchart/defectshare/content/pchart_formulas.h"
#include "tutors/controlchart/defectshare/content/tutor_pages.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::pchart {

namespace c = pagecolor;
using tutorwin::TutorPageTarget;

namespace {

// Every line gets its own Tab, because PrintLine ends the line and the next one would otherwise
// not start at the wanted column.
void Lines(PageSurface& page, int tab, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    page.Tab(tab);
    page.PrintLine(line);
  }
}

// 3 pixels lower.
void Lower(PageSurface& page) { page.Y(page.Y() + 3); }

// Shows the number as it was read, then names the quantity it equals. The texts for n, k and the
// total differ in one phrase only, so they share the lambda `rather`.
void CenterLineError(PageSurface& page, const Problem& p, const std::string& typed) {
  const Single v = TypedValue(typed);
  page.EndLine();
  page.Tab(4);
  page.Print("The value you have entered for the Center Line is:  ");
  // Prints the parsed number and not the typed text, so the student sees the value that the
  // comparison below really uses: "0.15abc" is shown as 0.15.
  PrintBlueOnForm(page, ShortestText(v), true);
  page.EndLine();
  auto rather = [&](std::string_view what) {
    page.Tab(4);
    page.Print("You have given the value of ");
    page.PrintLine(what);
    page.Tab(4);
    page.PrintLine("rather than the value of the Center Line.");
  };
  // Step 1 is passed as a constant, so only Zero, SampleSize, SampleCount, TotalDefectives or None
  // can come back. The default branch therefore stands for None: no known number matched, and the
  // possible slips are listed instead.
  switch (MatchWrongValue(1, v, p)) {
    case ValueMatch::Zero:
      page.Tab(4);
      page.Print("The value of the Center Line cannot be equal to ZERO");
      // The comma is drawn by its own helper, which is why sentences on these pages are split
      // around it. Print leaves the line open, and the text after the comma continues it.
      PrintRaisedComma(page);
      page.PrintLine(" since the total number of ");
      page.Tab(4);
      page.PrintLine("defective units is greater than zero.");
      break;
    case ValueMatch::SampleSize:
      rather("the number of samples sampled at each time period ");
      break;
    case ValueMatch::SampleCount:
      rather("the total number of time periods ");
      break;
    case ValueMatch::TotalDefectives:
      rather("the total number of defects ");
      break;
    default:
      page.Tab(4);
      page.Print("You might have made an error");
      PrintRaisedComma(page);
      page.EndLine();
      page.EndLine();
      Lines(page, 8,
            {"(a) in calculating the total number of defective units in all the samples."});
      page.EndLine();
      Lines(page, 34, {"(or)"});
      page.EndLine();
      Lines(page, 8, {"(b) in calculating the total number of units sampled."});
      page.EndLine();
      Lines(page, 34, {"(or)"});
      page.EndLine();
      Lines(page, 8, {"(c) in rounding your answer to at least 3 decimal places of accuracy."});
      BlankLines(page, 2);
      page.Tab(8);
      // The start of the note is kept so that its second line can be indented by the width of
      // "Note:  " and stand under the first line's text, whatever the font size.
      const double x = page.X();
      PrintRedOnForm(page, "Note:  ");
      page.PrintLine("You can use the Sum tool located on the tool bar or under the Options ");
      page.X(x + page.TW("Note:  "));
      page.PrintLine("pull-down menu to calculate the sum of a selection of cells.");
      break;
  }
}

// Serves both limits: step 2 is the upper one and any other step counts as the lower one, so it
// must be called with 2 or 3 only. A recognised value gets one sentence and returns; an
// unrecognised one falls through to the list of likely mistakes.
void LimitError(PageSurface& page, const Problem& p, int step, const std::string& typed) {
  const bool upper = step == 2;
  const std::string name = upper ? "Upper Control Limit" : "Lower Control Limit";
  const Single v = TypedValue(typed);
  BlankLines(page, upper ? 2 : 3);
  page.Tab(4);
  page.Print("The value you have entered for the " + name + " is:  ");
  PrintBlueOnForm(page, ShortestText(v), true);
  page.EndLine();
  auto two = [&](std::string_view first, std::string_view second) {
    page.Tab(4);
    page.PrintLine(first);
    page.Tab(4);
    page.PrintLine(second);
  };
  // Holds the end of the sentence with its full stop, such as "the Upper Control Limit.", so that
  // the cases below differ only in where they break the line.
  const std::string limitLine = "the " + name + ".";
  switch (MatchWrongValue(step, v, p)) {
    case ValueMatch::CenterLine:
      two("You have given the value of the Center Line rather than the value of ", limitLine);
      return;
    // Reached for step 3 only. At step 2 the Upper Control Limit is the value asked for, and
    // MatchWrongValue does not compare against it there.
    case ValueMatch::UpperLimit:
      two("You have given the value of the Upper Control Limit rather than the value of ",
          limitLine);
      return;
    case ValueMatch::SampleSize:
      two("You have given the value of number of samples sampled at each time period ",
          "rather than the value of " + limitLine);
      return;
    case ValueMatch::SampleCount:
      two("You have given the value of the total number of time periods rather than the ",
          "value of " + limitLine);
      return;
    case ValueMatch::TotalDefectives:
      two("You have given the value of the total number of defects rather than the value of ",
          limitLine);
      return;
    case ValueMatch::ZValue:
      page.Tab(4);
      page.Print("You have given the value of the ");
      PrintZ(page);
      page.PrintLine("- value rather than the value of the ");
      page.Tab(4);
      page.PrintLine(name + ".");
      return;
    default:
      break;
  }
  // Only values that matched nothing get here, since each named case above returns. The three
  // causes follow the inputs of the limit formula: z, p-bar and n.
  page.Tab(4);
  page.Print("You might have made an error in identifying the value of ");
  PrintZ(page);
  page.PrintLine(".");
  Lower(page);
  Lines(page, 25, {"Or"});
  Lower(page);
  page.Tab(4);
  page.Print(upper ? "You might have made a mistake in substituting the value of "
                   : "You might have made a mistake in substituting the value ");
  PrintPBar(page);
  page.PrintLine(".");
  Lower(page);
  Lines(page, 25, {"Or"});
  Lower(page);
  page.Tab(4);
  page.Print("You might have made a mistake in identifying the value of ");
  PrintN(page);
  page.PrintLine(".");
  page.EndLine();
  page.Tab(4);
  const double x = page.X();
  PrintRedOnForm(page, "Note");
  page.Print(":  The ");
  PrintZ(page);
  page.PrintLine(" value represents the number of standard deviations that the control ");
  // "Note" is printed in red and ":  The " in the normal colour, but together they start with the
  // text "Note:  ", so its width puts this line under the word "The".
  page.X(x + page.TW("Note:  "));
  page.PrintLine("limits are set above and below the Center Line.");
}

// Takes the chosen option and not a typed value: 0 is In Control and 1 is Out of Control. Any
// other number leaves just the two blank lines. The page restates the rule for the state chosen,
// so the student can test the sample proportion against it.
void ProcessStateError(PageSurface& page, int selected) {
  BlankLines(page, 2);
  if (selected == 0) {
    page.Tab(10);
    page.Print("You have decided that the process is ");
    PrintBlueOnForm(page, "In Control");
    page.PrintLine(".");
    page.EndLine();
    page.Tab(10);
    page.Print("For a process to be considered In Control");
    PrintRaisedComma(page);
    page.PrintLine(" the sample proportion ");
    Lower(page);
    // Both limits are excluded here and included in the other branch, so a proportion exactly on a
    // limit counts as Out of Control. The two texts must keep covering every proportion exactly
    // once.
    Lines(page, 10, {"should be less than the Upper Control Limit and greater than the"});
    Lower(page);
    page.Tab(10);
    page.Print("Lower Control Limit (i.e.");
    PrintRaisedComma(page);
    page.PrintLine(" between the Upper Control Limit and the ");
    Lines(page, 10, {"Lower Control Limit)."});
  } else if (selected == 1) {
    page.Tab(10);
    page.Print("You have decided that the process is ");
    PrintBlueOnForm(page, "Out of Control");
    page.PrintLine(".");
    page.EndLine();
    page.Tab(10);
    page.Print("For a process to be considered Out of Control");
    PrintRaisedComma(page);
    page.PrintLine(" the sample proportion  ");
    Lower(page);
    Lines(page, 10, {"should be either greater than or equal to the Upper Control Limit "});
    Lower(page);
    Lines(page, 10, {"or less than or equal to the Lower Control Limit."});
  }
}

// Parses the text with TypedProbability, so "5%" and "0.05" lead to the same explanation.
// ExplainTypeOneAnswer fills only the fields for the problem's limit kind, and each case below may
// read only its own.
void TypeOneError(PageSurface& page, const Problem& p, const std::string& typed, Single cutoff) {
  const Single P = TypedProbability(typed);
  const TypeOneExplanation e = ExplainTypeOneAnswer(P, p, cutoff);
  BlankLines(page, 2);
  page.Tab(4);
  page.Print("The value you have entered for the probability of making Type I error is:  ");
  // Shows the text as typed, unlike the other steps, so an answer given with "%" keeps its sign.
  PrintBlueOnForm(page, typed, true);
  page.EndLine();
  // Has to return before the switch: for P above 1 the explanation carries only the flag, and its
  // texts are empty.
  if (e.aboveOne) {
    BlankLines(page, 2);
    Lines(page, 4,
          {"You have entered a value that is greater than 1.  The probability of making a ",
           "Type I error must be between 0 and 1 (inclusive)."});
    return;
  }
  // The digit comes with a leading blank, " 2" or " 3", so the strings printed before it end
  // without one. Only the Sigma case uses it.
  const char* digit = SigmaDigit(p.confidencePercent);
  switch (p.limitKind) {
    case LimitKind::Sigma:
      Lines(
          page, 4,
          {"The probability of making a Type I error is based on the control limits established "});
      page.Tab(4);
      page.PrintLine(std::string("in the Problem Description.  The p-Chart was constructed using") +
                     digit + "-sigma control limits ");
      page.Tab(4);
      page.Print("(i.e.");
      PrintRaisedComma(page);
      PrintInColor(page, c::green, std::string(digit) + " standard deviations");
      page.PrintLine(" above and below the center line). ");
      BlankLines(page, 2);
      page.Tab(4);
      page.Print("However");
      PrintRaisedComma(page);
      page.Print(" your answer implies that the control limits have been set at ");
      PrintBlueOnForm(page, e.impliedSigma, true);
      Lines(page, 4, {"standard deviations above and below the center line."});
      break;
    case LimitKind::AlphaRisk:
      page.Tab(4);
      page.Print("The control limits were established with an ");
      PrintAlpha(page, c::green);
      page.Print("-risk of ");
      // The risk is what the confidence leaves over: 95 percent gives 5. It is printed in green as
      // the problem's figure, while the figure implied by the answer follows in blue.
      PrintInColor(page, c::green, Shortest(100.0 - p.confidencePercent));
      page.PrintLine("%.  ");
      BlankLines(page, 2);
      page.Tab(4);
      page.Print("However");
      PrintRaisedComma(page);
      page.Print(" your answer implies that the ");
      PrintAlpha(page);
      page.Print("-risk is ");
      PrintBlueOnForm(page, e.impliedPercent);
      page.PrintLine("%.");
      break;
    case LimitKind::Percentage:
      Lines(page, 4,
            {"The probability of making a Type I error is based on the control limits ",
             "established in the Problem Description.  The control limits have been set"});
      page.Tab(4);
      page.Print("such that ");
      PrintInColor(page, c::green, Shortest(p.confidencePercent));
      page.PrintLine("% of the sample proportions will fall within the control limits if  ");
      Lines(page, 4, {"the process is \"in control\"."});
      page.EndLine();
      page.Tab(4);
      page.Print("However");
      PrintRaisedComma(page);
      page.PrintLine(" your answer implies that the control limits have been set such");
      page.Tab(4);
      page.PrintLine("that " + e.shareWithin +
                     "% of the sample proportions will fall within the control limits if the");
      page.Tab(4);
      // Together with the two pieces after it this forms the whole calculation. For an answer of
      // 0.05 it reads (1 - 0.05 = 0.95 = 95.0%).
      page.Print("process is \"in control\" (1 - ");
      PrintBlueOnForm(page, e.answer);
      page.PrintLine(e.ending + ").");
      break;
  }
}

}  // namespace

// Clears the page and sets the body font before anything is printed, so each explanation starts
// from the same state. Steps 1, 2, 3 and 5 read the typed text, step 4 reads the selected option,
// and step 5 also needs the z cutoff for its table lookup. A step outside 1 to 5 leaves an empty
// page.
void PChartTutorPages::DrawExplanation(TutorPageTarget& target, const ChartSession& engine,
                                       int step) const {
  PageSurface& page = target.Page();
  page.Cls();
  page.BodyFont();
  const Problem& p = engine.CurrentProblem();
  switch (step) {
    case 1:
      CenterLineError(page, p, engine.AnswerText());
      break;
    case 2:
    case 3:
      LimitError(page, p, step, engine.AnswerText());
      break;
    case 4:
      ProcessStateError(page, engine.SelectedOption());
      break;
    case 5:
      TypeOneError(page, p, engine.AnswerText(), zCutoff_);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::pchart
