// The c-chart's Explain Error pages: what the value typed at a step suggests
// went wrong (explain_rules.h decides which case applies).

#include <string>

#include "tutors/controlchart/defectcount/cchart_pages.h"
#include "tutors/controlchart/defectcount/cchart_profile.h"
#include "tutors/controlchart/defectcount/explain_rules.h"
#include "tutors/controlchart/defectcount/page_text.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::cchart {
namespace {

// A note at column 4 whose further lines stand under the text after `lead`.
void Note(PageSurface& s, const std::string& first, const char* lead,
          std::initializer_list<std::string_view> rest) {
  // `lead` must repeat the visible characters that open `first`, without the markup codes, since
  // its width sets the indent of the lines below.
  Rich(s, 4, first);
  for (std::string_view line : rest) {
    s.Tab(4);
    // The indent is measured in the page's current font rather than counted in columns, so it
    // follows the font's real widths.
    s.X(s.X() + s.TW(lead));
    Rich(s, 0, line);
  }
}

// Assumes the answer has already been judged wrong: a correct Center Line would also land in a
// case here, normally the one for a value between the counts.
void CenterLine(PageSurface& s, Single value, const Problem& p) {
  Blank(s, 3);
  // Shows the parsed number, not the typed text, so an entry that is no number appears as 0, in
  // line with the Zero case below.
  Rich(s, 4, "The value you have entered for the Center Line is:  {b}" + ShortestText(value));
  Blank(s, 2);
  switch (ClassifyCenterLine(value, p)) {
    case CenterLineMistake::Zero:
      RichLines(s, 4,
                {"The value for the Center Line can not be equal to {b}0{k}{,} since the total "
                 "number of ",
                 "defects is greater than zero."});
      break;
    case CenterLineMistake::Total:
      RichLines(s, 4,
                {"You have given the value of the sum of the number of defects rather than the ",
                 "value of the Center Line."});
      break;
    case CenterLineMistake::SampleCount:
      RichLines(
          s, 4,
          {"You have given the number of samples rather than the ", "value of the Center Line."});
      break;
    case CenterLineMistake::AboveLargest:
      RichLines(s, 4,
                {"Your answer is larger than the largest number of defects for any of the sampled "
                 "units.  ",
                 "The Center Line represents the central tendency of the process.  Thus{,} the "
                 "value ",
                 "of the Center Line must be somewhere between the largest and the smallest ",
                 "number of defects for the sampled units."});
      break;
    // The value is plausible, so the page can only suggest a slip in the sum. With counts from 3
    // to 9, an answer of 5 ends here.
    case CenterLineMistake::WithinCounts:
      Rich(s, 4, "You might have made an error in calculating the total number of defects.");
      Blank(s, 3);
      Note(s,
           "{r}Note{k}:  You can use the Average tool located on the toolbar and under the "
           "Options ",
           "Note:  ", {"pull-down menu to calculate the average of a selection of cells."});
      break;
    case CenterLineMistake::BelowSmallest:
      RichLines(s, 4,
                {"Your answer is smaller than the smallest number of defects for any of the "
                 "sampled   ",
                 "units.  The Center Line represents the central tendency of the process.  "
                 "Thus{,}",
                 "the value of the Center Line must be somewhere between the largest and the ",
                 "smallest number of defects for the sampled units."});
      break;
  }
  // Each case breaks rather than returns, so this closing move of the print position follows all
  // of them.
  Blank(s, 3);
  s.Tab(20);
}

// Serves steps 2 and 3 with one body; a step other than 2 is worded as the lower limit, so the
// caller must pass only these two.
void Limit(PageSurface& s, int step, Single value, const Problem& p) {
  const std::string name = step == 2 ? "Upper Control Limit" : "Lower Control Limit";
  Blank(s, 2);
  Rich(s, 4,
       (step == 2 ? "The value you have entered for the Upper Control Limit is:  "
                  : "The value you have entered for Lower Control Limit is:  ") +
           std::string("{b}") + ShortestText(value));
  Blank(s, 2);
  // A recognised figure is explained in one sentence and the function returns. Only Substitution
  // goes on to the longer advice below.
  switch (ClassifyLimit(step, value, p)) {
    case LimitMistake::Total:
      RichLines(s, 4,
                {"You have given the value of the sum of the number of defects rather than the ",
                 "value of the " + name + "."});
      return;
    case LimitMistake::SampleCount:
      RichLines(
          s, 4,
          {"You have given the number of samples rather than the value", "of the " + name + "."});
      return;
    case LimitMistake::ZValue:
      RichLines(s, 4,
                {"You have given the value of  {g}{z}{k}  rather than the value",
                 "of the " + name + "."});
      return;
    case LimitMistake::CenterLine:
      RichLines(s, 4,
                {"You have given the value of the Center Line rather than the value",
                 "of the " + name + "."});
      return;
    // The names are fixed here because ClassifyLimit reports this case at step 3 only.
    case LimitMistake::UpperLimit:
      RichLines(s, 4,
                {"You have given the value of the Upper Control Limit rather than the value",
                 "of the Lower Control Limit."});
      return;
    case LimitMistake::Substitution:
      break;
  }
  Rich(s, 4, "You might have made an error in identifying the value of {g}{z}{k}.");
  // Three extra units of height before and after set "Or" apart from the two suggestions it joins.
  s.Y(s.Y() + 3);
  Rich(s, 25, "Or");
  s.Y(s.Y() + 3);
  Rich(s, 4,
       std::string(step == 2 ? "You might have made a mistake in substituting the value of "
                             : "You might have made a mistake in substituting value of ") +
           "{m}{c}{k}.");
  Blank(s, 2);
  // The first line breaks at a different word for each limit, so the continuation below must be
  // chosen by the same test on `step`, or a word is lost or doubled.
  Note(s,
       std::string("{r}Note{k}:  1.  The {g}{z}{k}") +
           (step == 2 ? "-value represents the number of standard deviations that the control "
                      : "-value represents the number of standard deviations that the  "),
       "Note:  1.  ",
       {step == 2 ? "limits are set above and below the Center Line."
                  : "control limits are set above and below the Center Line."});
  // The second remark starts half a text line lower and is indented by "Note:  " alone, so that
  // its number stands under the "1." of the first.
  s.Y(s.Y() + s.TH() / 2);
  s.Tab(4);
  s.X(s.X() + s.TW("Note:  "));
  Rich(s, 0, "2.  Recall that {m}{c}{k}is the Center Line.");
}

// Recalls the rule for the state the student chose, 0 for in control and 1 for out of control. It
// neither looks at the sample nor reveals the right choice.
void ProcessState(PageSurface& s, int option) {
  Blank(s, 2);
  // Any other option leaves the page blank, since there is no choice to explain.
  if (option != 0 && option != 1) return;
  Rich(s, 10,
       std::string("You have decided that the process is {b}") +
           (option == 0 ? "In Control" : "Out of Control") + "{k}.");
  Blank(s, 2);
  const bool in = option == 0;
  Rich(s, 10,
       std::string("For a process to be considered ") + (in ? "In Control" : "Out of Control") +
           "{,} the number of defects ");
  s.Y(s.Y() + 3);
  Rich(s, 10,
       in ? "per unit should be less than the Upper Control Limit and greater than the"
          : "per unit should be either greater than the Upper Control Limit ");
  s.Y(s.Y() + 3);
  Rich(s, 10,
       in ? "Lower Control Limit (i.e.{,} between the Upper and Lower Control Limits)."
          : "or less than the Lower Control Limit.");
}

// `typed` is only echoed, while `a` is the same answer as a probability: for "5%" the page shows
// "5%" and reckons with 0.05.
void TypeOneError(PageSurface& s, const std::string& typed, Single a, const Problem& p,
                  const ProfileSettings& settings) {
  Blank(s, 2);
  Rich(s, 4,
       "The value you have entered for the probability of making a Type I error is:  {b}" + typed);
  Blank(s);
  // Must come first, because the cases below work with 1 - a, which would be negative here.
  // Exactly 1 is a valid probability and passes on.
  if (a > 1) {
    Blank(s, 2);
    Rich(s, 4, "You have entered a value that is greater than 1.  The probability of making a ");
    Rich(s, 4, "Type I error must be between 0 and 1 (inclusive).");
    return;
  }
  // Compares the two risks as percentages: with a confidence of 95 the page names a 5% risk, and a
  // typed 0.1 is shown as 10.00%.
  if (p.limitKind == LimitKind::AlphaRisk) {
    Rich(s, 4,
         "The control limits were established with an {g}{a}{k}-risk of {g}" +
             Format(100 - p.confidencePercent, "0") + "{k}%.  ");
    Blank(s, 2);
    Rich(s, 4,
         "However{,} your answer implies that the {a}-risk is {b}" + Format(a * 100, "0.00") +
             "{k}%.");
    return;
  }
  Rich(s, 4,
       "The probability of making a Type I error is based on the control limits established ");
  if (p.limitKind == LimitKind::Percentage) {
    Rich(s, 4,
         "in the Problem Description.  The control limits have been set such that {g}" +
             Format(p.confidencePercent, "0") + "{k}% of the ");
    Rich(s, 4,
         "number of defects per unit will fall within the control limits if the process is "
         "\"in control\".");
    Blank(s, 2);
    // With limits set for 95%, a typed 0.1 implies 90%, and the closing working reads (1 - 0.1 =
    // 0.9 = 90%).
    Rich(s, 4,
         "However your answer implies that the control limits have been set such that " +
             ImpliedPercentWithin(a) + "% of ");
    Rich(s, 4,
         "the number of defects per unit  will fall within the control limits if the process ");
    // The text is split so that only the typed probability is coloured; the bracket opened in the
    // next line is closed by w.rest.
    const OneMinusWorking w = OneMinusText(a);
    Rich(s, 4, "is \"in control\" (1 - {b}" + w.a + "{k}" + w.rest);
    return;
  }
  // Only sigma problems get this far. The comparison is exact, so it holds only if the stored
  // percentage is this same single; any other value is worded as 3-sigma. The leading space
  // belongs to the sentence it is inserted into.
  const std::string sigmas = p.confidencePercent == 95.44f ? " 2" : " 3";
  Rich(s, 4,
       "in the Problem Description.  The c-Chart was constructed using" + sigmas +
           "-sigma control limits ");
  Rich(s, 4, "(i.e.{,}{g}" + sigmas + "{k} standard deviations above and below the center line). ");
  Blank(s, 2);
  // The implied figure may be words rather than a number, such as "more than 3", so the sentence
  // must read well with both.
  Rich(s, 4,
       "However{,} your answer implies that the control limits have been set at {b}" +
           ImpliedSigmas(a, settings.zCutoff, settings.workingDecimals));
  Rich(s, 4, "standard deviations above and below the center line.");
}

}  // namespace

void CChartTutorPages::DrawExplanation(tutorwin::TutorPageTarget& target,
                                       const ChartSession& engine, int step) const {
  PageSurface& s = target.Page();
  const Problem& p = engine.CurrentProblem();
  const std::string& typed = engine.AnswerText();
  // Steps 1 to 3 judge the text as a number (text that is no number reads 0).
  const Single value = static_cast<Single>(Val(typed));
  // Step 4 is answered by choosing an option, so it uses the selected option instead of the typed
  // text. A step outside 1 to 5 prints nothing.
  switch (step) {
    case 1:
      CenterLine(s, value, p);
      break;
    case 2:
    case 3:
      Limit(s, step, value, p);
      break;
    case 4:
      ProcessState(s, engine.SelectedOption());
      break;
    case 5: {
      Single a = value;
      // A percent sign makes the number before it a percentage: "5%" becomes 0.05, and "150%"
      // becomes 1.5, which the page reports as greater than 1. Text after the sign is ignored.
      if (const auto percent = typed.find('%'); percent != std::string::npos)
        a = static_cast<Single>(Val(typed.substr(0, percent)) / 100);
      TypeOneError(s, typed, a, p, profile_.Settings());
      break;
    }
    default:
      break;
  }
}

}  // namespace controlchart::cchart
