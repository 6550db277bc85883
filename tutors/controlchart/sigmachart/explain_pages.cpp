// The Explain Error pages of the mean chart using s: the value the student
// entered, what it most likely is, and the rule or formula of the step.

#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/sigmachart/explain_diagnosis.h"
#include "tutors/controlchart/sigmachart/formula_printers.h"
#include "tutors/controlchart/sigmachart/hints_pages.h"
#include "tutors/controlchart/sigmachart/sigma_profile.h"

namespace controlchart::sigma {

namespace {

// Hint page 0 picks the compact layout of PrintControlLimitLegend: the limit's formula starts at
// column 7, two left of the legend's rows at 9. The last flag makes the z row name the standard
// normal table, except for sigma limits, where z comes from the problem itself.
void Legend(PageSurface& page, const Problem& p, int step) {
  PrintControlLimitLegend(page, 9, LegendContext{step, 0, p.limitKind != LimitKind::Sigma});
}

// The quantity a limit answer was taken for, in the sentence or beside its value.
void PrintQuantity(PageSurface& page, LimitQuantity q, int step, bool withValueWord) {
  // s-bar and z are drawn as symbols and must be caught before QuantityName, which has no name for
  // them. Both branches set the colour back to black, because the callers go on with plain text on
  // the same line.
  if (q == LimitQuantity::SBar) {
    page.Color(pagecolor::magenta);
    PrintMathSymbol(page, "s");
    page.Color(pagecolor::black);
    return;
  }
  if (q == LimitQuantity::ZValue) {
    page.Color(pagecolor::green);
    PrintMathSymbol(page, "z");
    page.Color(pagecolor::black);
    // Only the equation under the sentence asks for this word: the sentence stops at the symbol,
    // the equation ends in "z - value".
    if (withValueWord) page.Print(" - value");
    return;
  }
  page.Print(QuantityName(q, step));
}

void CenterLinePage(PageSurface& page, Single v, const Problem& p) {
  page.EndLine();
  // The echo is made from the parsed number rather than the typed text, so the page shows the
  // value that is diagnosed. TypeOneErrorPage echoes the typed text instead.
  PrintAt(page, 4, "The value you have entered for the Center Line is:  ");
  PrintBlueOnForm(page, ShortestText(v), true);
  switch (DiagnoseCenterLine(v, p)) {
    case CenterLineDiagnosis::Zero: {
      BlankLines(page, 2);
      PrintAt(page, 4, "The average of mean ");
      PrintXBarSymbol(page);
      page.PrintLine(" can never be equal to ZERO.");
      PrintAt(page, 4, "Since all the observations are greater than zero.");
      page.EndLine();
      BlankLines(page, 3);
      page.Tab(24);
      PrintCenterLineFormula(page, true);
      page.EndLine();
      BlankLines(page, 3);
      page.Tab(4);
      PrintRedOnForm(page, "Note:  ");
      // The X behind "Note:" is kept so that the tip's second line hangs under its first line and
      // not under the red label.
      const double x = page.X();
      page.PrintLine("You can use the Average tool located on the toolbar and under the Options ");
      page.X(x);
      page.PrintLine("pull-down menu to calculate the average of a selection of cells.");
      break;
    }
    case CenterLineDiagnosis::AboveLargest:
    case CenterLineDiagnosis::BelowSmallest: {
      // Both cases share one layout, so the diagnosis is asked for again, with the same value and
      // problem, to choose the opening sentence.
      const bool above = DiagnoseCenterLine(v, p) == CenterLineDiagnosis::AboveLargest;
      BlankLines(page, 2);
      PrintAt(
          page, 4,
          above ? "Your answer is larger than the largest sample mean.  The Center Line represents "
                : "Your answer is smaller than the smallest sample mean.  The Center Line "
                  "represents ");
      page.EndLine();
      PrintAt(page, 4, "the central tendency of the process.  Thus");
      PrintRaisedComma(page);
      page.PrintLine(" the value of the Center Line must be ");
      PrintAt(page, 4, "somewhere between the largest and the smallest sample means.");
      page.EndLine();
      break;
    }
    case CenterLineDiagnosis::UpperLimit:
    case CenterLineDiagnosis::LowerLimit:
    case CenterLineDiagnosis::SampleCount: {
      // Three mistaken quantities share this text and differ only in the name on its first line;
      // the sample count is what remains when neither limit is meant.
      const CenterLineDiagnosis d = DiagnoseCenterLine(v, p);
      BlankLines(page, 2);
      PrintAt(page, 4,
              d == CenterLineDiagnosis::UpperLimit
                  ? "Your have given the value of the Upper Control Limit rather than the "
              : d == CenterLineDiagnosis::LowerLimit
                  ? "Your have given the value of the Lower Control Limit rather than the "
                  : "Your have given the value of the number of samples rather than the ");
      page.EndLine();
      PrintAt(page, 4, "value of the Center Line.");
      page.EndLine();
      break;
    }
    case CenterLineDiagnosis::Miscalculated:
      BlankLines(page, 2);
      PrintAt(page, 4, "You might have made a mistake in calculating the average of the ");
      page.EndLine();
      PrintAt(page, 4, "sample mean.");
      page.EndLine();
      break;
  }
}

void LimitPage(PageSurface& page, int step, Single v, const Problem& p) {
  // Step 2 is the upper limit and any other number is treated as the lower one; DrawExplanation
  // comes here for steps 2 and 3 only.
  const bool upper = step == 2;
  const char* name = upper ? "Upper Control Limit" : "Lower Control Limit";
  BlankLines(page, 2);
  PrintAt(page, 4, std::string("The value you have entered for the ") + name + " is:  ");
  PrintBlueOnForm(page, ShortestText(v), true);
  BlankLines(page, 2);
  const LimitExplanation e = DiagnoseLimit(step, v, p);
  switch (e.diagnosis) {
    case LimitDiagnosis::Named:
      PrintAt(page, 4, "You have given the value of the ");
      // The quantity is read in this case alone, and twice: in the sentence and in the equation
      // under it. An answer of 2.5 that equals s-bar ends with the line "2.5 = " and the s-bar
      // symbol.
      PrintQuantity(page, e.quantity, step, false);
      page.PrintLine(" rather than the ");
      PrintAt(page, 4, std::string("value of the ") + name + ".");
      page.EndLine();
      BlankLines(page, 2);
      PrintAt(page, 20, ShortestText(v) + " = ");
      PrintQuantity(page, e.quantity, step, true);
      page.PrintLine(".");
      page.EndLine();
      Legend(page, p, step);
      break;
    case LimitDiagnosis::Miscalculated:
      PrintAt(page, 4, "You might have made a mistake in calculating one of the elements of ");
      page.EndLine();
      PrintAt(page, 4, std::string("the ") + name);
      page.EndLine();
      page.EndLine();
      Legend(page, p, step);
      page.EndLine();
      break;
    case LimitDiagnosis::WrongSide:
      PrintAt(page, 4,
              upper
                  ? "The Upper Control Limit is typically greater than or equal to the Center Line"
                  : "The Lower Control Limit is typically less than or equal to the Center Line");
      PrintRaisedComma(page);
      // The Center Line is shown so that the student can compare the answer with it. The pattern
      // keeps two decimals and adds a third only when there is one: 12.5 reads 12.50.
      page.PrintLine(" " + Format(p.centerLine, "##.00#") + " ");
      page.EndLine();
      Legend(page, p, step);
      break;
  }
}

void ProcessStatePage(PageSurface& page, int selectedOption) {
  BlankLines(page, 2);
  const double gap = 3;
  // Ends the line and then moves down a little more, so the lines of a rule stand further apart
  // than ordinary text. The last In Control line is printed piece by piece instead, because a
  // raised comma interrupts it.
  auto ruleLine = [&](std::string_view text) {
    PrintAt(page, 10, text);
    page.EndLine();
    page.Y(page.Y() + gap);
  };
  // The option is the student's own choice: 0 is In Control, any other value Out of Control. The
  // page states the rule for that choice and does not say which state is right.
  if (selectedOption == 0) {
    PrintAt(page, 10, "You have decided that the process is ");
    PrintBlueOnForm(page, "In Control");
    page.PrintLine(".");
    BlankLines(page, 2);
    ruleLine("For a process to be considered In Control the value of the sample mean ");
    ruleLine("should be less than the Upper Control Limit and greater than the");
    PrintAt(page, 10, "Lower Control Limit.  (i.e.");
    PrintRaisedComma(page);
    page.PrintLine(" between the Upper and Lower Control Limits).");
  } else {
    PrintAt(page, 10, "You have decided that the process is ");
    PrintBlueOnForm(page, "Out of Control");
    page.PrintLine(".");
    BlankLines(page, 2);
    ruleLine("For a process to be considered Out of Control the value of the sample  ");
    ruleLine("mean should be either greater than the Upper Control Limit or less than the ");
    ruleLine("Lower Control Limit.");
  }
}

// Needs the answer both as text and as a number: the text is echoed, the number is diagnosed with
// the cut-off and decimals of the profile's settings. The explanation brings its implied figures
// ready as text, so the cases below mainly lay them out.
void TypeOneErrorPage(PageSurface& page, const std::string& answerText, Single v, const Problem& p,
                      const SigmaProfile& profile) {
  const ProfileSettings& s = profile.Settings();
  const TypeOneExplanation e = DiagnoseTypeOneError(v, p, s.zCutoff, s.workingDecimals);
  BlankLines(page, 2);
  PrintAt(page, 4, "The value you have entered for the probability of making Type I error is:  ");
  PrintBlueOnForm(page, Trim(answerText), true);
  // Handled ahead of the switch, because a probability over 1 implies no risk, percentage or sigma
  // count to set against the problem; the page ends here.
  if (e.diagnosis == TypeOneDiagnosis::AboveOne) {
    BlankLines(page, 2);
    PrintAt(page, 4,
            "You have entered a value that is greater than 1.  The probability of making a ");
    page.EndLine();
    PrintAt(page, 4, "Type I error must be between 0 and 1 (inclusive).");
    return;
  }
  page.EndLine();
  switch (e.diagnosis) {
    case TypeOneDiagnosis::AlphaRisk:
      PrintAt(page, 4, "The control limits were established with an ");
      page.Color(pagecolor::green);
      PrintMathSymbol(page, "a");
      page.Color(pagecolor::black);
      page.Print("-risk ");
      // With limits at 95 percent the given risk is 100 - 95 = 5. An answer of 0.1 implies 0.1 x
      // 100 = 10, so the page sets 5% against 10%.
      PrintGreenOnForm(page, e.givenRisk);
      page.PrintLine("%.  ");
      BlankLines(page, 2);
      PrintAt(page, 4, "However");
      PrintRaisedComma(page);
      page.Print(" your answer implies that the ");
      PrintMathSymbol(page, "a");
      page.Print("-risk is ");
      PrintBlueOnForm(page, e.impliedPercent);
      page.PrintLine("%.");
      break;
    case TypeOneDiagnosis::Percentage:
      PrintAt(page, 4, "The probability of making a Type I error is based on the control limits");
      page.EndLine();
      PrintAt(page, 4, "established in the Problem Description.  The control limits have been set");
      page.EndLine();
      PrintAt(page, 4, "such that ");
      PrintGreenOnForm(page, NumberText(p.confidencePercent, "0.##"));
      page.PrintLine("% of the sample mean will fall  within the control limits if the");
      PrintAt(page, 4, "process is \"in control\".");
      page.EndLine();
      BlankLines(page, 2);
      PrintAt(page, 4, "However");
      PrintRaisedComma(page);
      page.PrintLine(" your answer implies that the probability that the control limits have");
      // The percentage here counts means inside the limits, so it comes from the complement of the
      // answer: 0.1 gives 1 - 0.1 = 0.9, or 90%, and the closing bracket spells that out.
      PrintAt(page, 4,
              "been set such that " + e.impliedPercent +
                  "% of the sample mean will fall within the control limits if");
      page.EndLine();
      PrintAt(page, 4, "the process is \"in control\" (1 - ");
      PrintBlueOnForm(page, e.answerText);
      page.PrintLine(" = " + e.complementText + " = " + e.impliedPercent + "%).");
      break;
    case TypeOneDiagnosis::Sigma:
      PrintAt(
          page, 4,
          "The probability of making a Type I error is based on the control limits established ");
      page.EndLine();
      PrintAt(page, 4,
              "in the Problem Description.  The Mean Chart:  Using s was constructed using");
      // sigmaCount brings its own leading space, which is why the text before it ends without one;
      // the line reads "using 3-sigma".
      page.Print(e.sigmaCount + "-sigma ");
      page.EndLine();
      PrintAt(page, 4, "control limits (i.e.");
      PrintRaisedComma(page);
      PrintGreenOnForm(page, e.sigmaCount);
      page.PrintLine(" standard deviations above and below the center line). ");
      BlankLines(page, 2);
      PrintAt(page, 4, "However");
      PrintRaisedComma(page);
      page.Print(" your answer implies that the control limits have been set at ");
      PrintBlueOnForm(page, e.impliedSigmas.empty() ? "about 3 or more" : e.impliedSigmas, true);
      PrintAt(page, 4, "standard deviations above and below the center line.");
      break;
    // Already dealt with before the switch; the label keeps each diagnosis of the enum named here.
    case TypeOneDiagnosis::AboveOne:
      break;
  }
}

}  // namespace

// The problem and the answer come from the session, the step from the caller. Steps 2 and 3 share
// a page, and a step outside 1 to 5 draws nothing.
void SigmaTutorPages::DrawExplanation(tutorwin::TutorPageTarget& target, const ChartSession& engine,
                                      int step) const {
  PageSurface& page = target.Page();
  const Problem& p = engine.CurrentProblem();
  // Narrowed to single precision because the diagnoses compare in it: 0.1 held as a double does
  // not equal 0.1 held as a single, so a wider value could miss the quantity it stands for. Step 4
  // ignores this number and reads the selected option.
  const Single value = static_cast<Single>(Val(engine.AnswerText()));
  switch (step) {
    case 1:
      CenterLinePage(page, value, p);
      break;
    case 2:
    case 3:
      LimitPage(page, step, value, p);
      break;
    case 4:
      ProcessStatePage(page, engine.SelectedOption());
      break;
    case 5:
      TypeOneErrorPage(page, engine.AnswerText(), value, p, profile_);
      break;
    default:
      break;
  }
}

}  // namespace controlchart::sigma
