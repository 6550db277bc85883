/*
 * Builds the R-chart demonstration's worked problem, stages its screens and prints the narration
 * beside them. MakeDemoProblem turns a list of ranges into four weights a period and lets the
 * profile complete the problem. The script object keeps that one problem, and both Stage and
 * Narrate read the centre line from it, so the answer box and the narration show the same figure.
 * Other figures are written out in the narration and have to be kept in step by hand.
 */
#include "tutors/controlchart/range/demo_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gui/fonts.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/range/tutor_pages.h"

namespace controlchart::rchart {

using tutorwin::DemoStaging;

// Fifteen ranges that add up to 0.52, a mean of about 0.035. The sample count follows the length
// of this list, but the scenario text and the narration say 15 in words of their own.
const std::vector<Single>& DemoRanges() {
  static const std::vector<Single> ranges = {0.02f, 0.03f, 0.06f, 0.03f, 0.03f, 0.02f, 0.05f, 0.06f,
                                             0.02f, 0.07f, 0.04f, 0.02f, 0.01f, 0.03f, 0.03f};
  return ranges;
}

// The range is 78.05 - 77.96 = 0.09, the figure that the narration of screen 3 writes out as .09.
// There are four weights, as in the other samples.
const std::vector<Single>& DemoNextSample() {
  static const std::vector<Single> sample = {78.02f, 77.96f, 78.05f, 78.01f};
  return sample;
}

Problem MakeDemoProblem(const RChartProfile& profile) {
  Problem p;
  p.sampleSize = 4;
  p.sampleCount = static_cast<int>(DemoRanges().size());
  p.targetValue = 78.0f;
  p.inspectorTitle = "production manager";
  // Four weights a period, in hundredths of a pound: 78.00 less half the
  // range, that plus the range, plus half the range, plus 0.01.
  for (Single r : DemoRanges()) {
    // The range is turned into whole hundredths by rounding, because a float such as 0.06 times
    // 100 may land just below 6, and a plain cast would then give 5.
    const int range = static_cast<int>(std::lround(r * 100));
    // Half is rounded up. A range of 3 gives half 2 and low 7798, so the weights are 77.98, 78.01,
    // 78.00 and 77.99, whose spread is 3 again. The range has to be at least 1: with 0, the weight
    // at low + 1 would make a spread of 1.
    const int half = (range + 1) / 2;
    const int low = 7800 - half;
    std::vector<Single> weights;
    // Each weight goes through its two-decimal text and back, so the stored value is the one a
    // reader would type: 7798 becomes "77.98" and then 77.98. Dividing by 100.0 keeps the
    // decimals.
    for (int w : {low, low + range, low + half, low + 1})
      weights.push_back(static_cast<Single>(Val(Format(w / 100.0, "0.00"))));
    p.observations.push_back(std::move(weights));
  }
  // The observations have to be complete by now, and the statistics and limits used further on are
  // not filled in by this function itself.
  profile.CompleteProblem(p);
  // The search for the smallest starts at 100, far above the largest demonstration range of 0.07,
  // so the first value replaces it. The largest starts from the value Problem begins with.
  p.smallestStatistic = 100;
  for (Single v : p.statistics) {
    p.smallestStatistic = std::min(p.smallestStatistic, v);
    p.largestStatistic = std::max(p.largestStatistic, v);
  }
  p.typeOneErrorProbability = profile.TypeOneErrorProbability(p);
  p.scenarioText =
      "Brackett Castings has decided to use an R-chart to monitor the changes in the variability "
      "of the output from their 78.00 pound castings.  The production manager randomly selects "
      "four castings and measures the weight of each casting.  The sampling is repeated at 15 "
      "successively selected time periods.  The results are displayed below.";
  return p;
}

// The problem is worked out once, from the constructor's argument, and the methods below only read
// it.
RChartDemoScript::RChartDemoScript(const RChartProfile& profile)
    : profile_(profile), problem_(MakeDemoProblem(profile)) {}

// Collects the figures for every answer screen whatever the number asked for, and leaves it to
// DemoScreen to pick what that screen needs. Most of them come from problem_ or the profile, so
// they follow a change in the ranges.
DemoStaging RChartDemoScript::Stage(int screen) const {
  tutorwin::DemoAnswerScreens a;
  // The lines get the full values, while the step 1 answer below is the centre line rounded to
  // three decimals.
  a.lines = tutorwin::DemoLimitLines{problem_.centerLine, problem_.limits.upper,
                                     problem_.limits.lower, true};
  a.stepOneQuestion = profile_.StepQuestion(1, problem_);
  a.stepOneAnswer = Format(problem_.centerLine, "0.000");
  a.stepOneAnswerTop = 680;
  // The Problem Description stays beside the answer window.
  a.sampleAwayOnStepOne = false;
  a.stepFourQuestion = profile_.StepQuestion(4, problem_);
  for (Single x : DemoNextSample()) a.nextObservations.push_back(Format(x, "##0.00"));
  // One value serves both as the text of the statistic and as the point on the chart, so the two
  // can't disagree.
  const Single nextRange = ShownRange(DemoNextSample());
  a.nextStatistic = Format(nextRange, "##0.00");
  // The new sample takes the period after the last one, 15 + 1 = 16.
  a.nextPeriod = problem_.sampleCount + 1;
  a.nextValue = nextRange;
  a.stepFiveQuestion = profile_.StepQuestion(5, problem_);
  // Screen 4 of the narration prints the same figure as text, so a change here needs one there
  // too.
  a.stepFiveAnswer = "0.003";
  return tutorwin::DemoScreen(screen, a);
}

// Prints the narration for one screen, from the surface's current position down. Lines are broken
// by hand to suit the picture's width, and the blank that opens most of them serves as a left
// margin. A line with coloured words is made of open pieces, closed by line() or EndLine().
void RChartDemoScript::Narrate(PageSurface& picture, int screen) const {
  namespace c = pagecolor;
  // The format is the one Stage uses for the step 1 answer, so the text names exactly what the
  // answer box shows.
  const std::string centre = Format(problem_.centerLine, "0.000");
  auto line = [&](std::string_view text) { picture.PrintLine(text); };
  // Takes a distance in twips, 15 to the unit, and scales it by the vertical factor: at a factor
  // of 1, gap(150) moves down 10 units and gap(50) about 3.3. It changes only Y, so it belongs
  // after a finished line; in the middle of one, the rest would drop below its beginning.
  auto gap = [&](double twips) { picture.Y(picture.Y() + twips * picture.YF() / 15); };
  auto lineGap = [&](std::string_view text) {
    line(text);
    gap(50);
  };
  auto teal = [&](std::string_view text) { PrintInColor(picture, c::teal, text); };
  auto blue = [&](std::string_view text) { PrintBlueOnPicture(picture, text); };
  auto red = [&](std::string_view text) { PrintRedOnPicture(picture, text); };
  // Underlining is switched off afterwards, not set back to what it was, so the surrounding text
  // is expected to be plain.
  auto underlined = [&](std::string_view text, const QColor& colour) {
    picture.Underline(true);
    PrintInColor(picture, colour, text);
    picture.Underline(false);
  };
  // Three quarters of a line, expressed in twips for gap(), whose scaling cancels the 15 and the
  // factor: a line height of 16 gives a move of 12. It is measured here, in the font in force on
  // entry, before a screen changes the size.
  const double bigGap = 0.75 * picture.TH("X") * 15 / picture.YF();
  switch (screen) {
    case 1: {
      picture.EndLine();
      // Kept so that the body size can be put back after the larger heading. Only the size is
      // restored from it.
      const platform::gui::FontSpec body = picture.CurrentFont();
      picture.FontSize(9.75 * picture.FF());
      for (const char* t : {"Welcome to", "R-Charts", "Demonstration Mode!"}) {
        // Centring depends on the text's width, so it comes after the change of size and is given
        // the same string that is printed next.
        CenterTextOnPicture(picture, t);
        PrintRedOnPicture(picture, t, true);
      }
      picture.FontSize(body.size);
      picture.EndLine();
      lineGap(" This demonstration will illustrate how to");
      lineGap(" solve problems found in this module.  Five");
      line(" steps are required to complete a problem.");
      picture.EndLine();
      picture.Print(" The box labeled \"");
      teal("Problem Description");
      picture.Print("\"");
      picture.EndLine();
      gap(50);
      lineGap(" contains a statement of the problem and ");
      lineGap(" sample data.  In this example, Brackett");
      lineGap(" Castings has collected 15 samples of four ");
      lineGap(" castings each and has recorded the weight ");
      picture.Print(" of each casting (in pounds).  The ");
      blue("range ");
      line("of ");
      gap(50);
      lineGap(" each sample is also provided. ");
      red(" Note");
      line(":  In Practice and Certification Modes, ");
      line(" you will be able to see all the recorded data ");
      line(" by clicking on the scroll bars, pressing the ");
      picture.Print(" arrow keys, or selecting ");
      // The underlined letter is a piece of its own, and the rest of the word follows without a
      // blank so that both read as one word.
      underlined("R", c::black);
      line("esize Data from ");
      picture.Print(" the ");
      underlined("O", c::black);
      line("ptions pull-down menu. ");
      break;
    }
    case 2:
      // Sets Y outright instead of adding to it, so this screen starts half a line below the top
      // wherever the position was.
      picture.Y(picture.TH("X") / 2);
      picture.Print(" The box labeled \"");
      teal("Control Chart");
      line("\" contains ");
      gap(50);
      lineGap(" a graph with the range for each sample ");
      lineGap(" plotted, the question for the current step,");
      lineGap(" and the box in which you should enter the");
      line(" answer. ");
      // The wider gap separates the three steps, while gap(50) only loosens the lines within one.
      gap(bigGap);
      picture.Print(" In the ");
      blue("first");
      line(" step of the problem, you will be ");
      gap(50);
      picture.Print(" asked to find the ");
      red("Center Line");
      line(".  In this ");
      gap(50);
      lineGap(" example, the Center Line is calculated as ");
      picture.Print(" ");
      // The only computed figure in the narration; the numbers on the other screens are fixed
      // text.
      red(centre);
      picture.Print(" and is entered  in the  \"");
      teal("Answer");
      line("\" box.");
      gap(bigGap);
      picture.Print(" In the ");
      blue("second");
      line(" step, you will be asked to ");
      gap(50);
      picture.Print(" find the ");
      red("Upper Control Limit");
      line(" (UCL).  The ");
      gap(50);
      lineGap(" Upper Control Limit should be entered in ");
      picture.Print(" the \"");
      teal("Answer");
      line("\" box.");
      gap(bigGap);
      picture.Print(" Similarly, in the ");
      blue("third");
      line(" step, you will be  ");
      gap(50);
      picture.Print(" asked to find the ");
      red("Lower Control Limit");
      line("(LCL). ");
      gap(50);
      lineGap(" The Lower Control Limit should be entered ");
      picture.Print(" in the \"");
      teal("Answer");
      line("\" box.");
      break;
    case 3:
      picture.EndLine();
      picture.EndLine();
      picture.Print(" In the ");
      blue("fourth");
      line(" step of the problem, you will  ");
      gap(50);
      lineGap(" be given a new sample and asked to  ");
      lineGap(" judge if the process is \"In Control\" or ");
      line(" \"Out of Control\". ");
      picture.EndLine();
      lineGap(" In the given example, the range of the ");
      // The .09 is the range of DemoNextSample. Other weights there would need new wording here,
      // and the verdict holds only while the range lies above the upper limit.
      lineGap(" observations is .09, which is greater ");
      lineGap(" than the UCL.  Thus, the process is deemed ");
      picture.Print(" to be Out of Control and the \"");
      red("Out of Control");
      line("\"");
      gap(50);
      line(" option is selected.");
      picture.EndLine();
      lineGap(" Step 4 will be repeated three times.  Each ");
      lineGap(" time the range of the sample will be plotted ");
      line(" on the control chart in red.");
      break;
    case 4:
      picture.EndLine();
      picture.EndLine();
      picture.Print(" In the ");
      blue("fifth");
      line(" step, you will be asked to find ");
      gap(50);
      lineGap(" the probability that the production manager");
      lineGap(" will conclude that the process is \"out of ");
      lineGap(" control\" when the process is actually \"in ");
      line(" control\" (i.e., make a Type I error).");
      picture.EndLine();
      // The step from 3-sigma limits to 0.3% and then to 0.003 explains the answer that Stage
      // enters for step 5.
      lineGap(" The control limits for Range-charts are ");
      lineGap(" based on 3-sigma control limits.  Thus, the ");
      lineGap(" probability that the production manager ");
      lineGap(" will make a Type I error is 0.3% and we ");
      picture.Print(" entered ");
      red("0.003");
      picture.Print(" in the box labeled \"");
      red("Answer");
      line("\".");
      break;
    case 5:
      picture.EndLine();
      gap(150);
      picture.EndLine();
      lineGap(" Once you have finished entering your ");
      picture.Print(" answer, select ");
      // Button names are printed as on the buttons, with the hot key's letter underlined, and the
      // note at the end of this screen tells the reader to press Alt with that letter.
      underlined("S", c::blue);
      blue("ubmit Answer");
      line(".");
      gap(150);
      lineGap(" If you need help answering the questions,");
      picture.Print(" select ");
      underlined("T", c::red);
      red("utor");
      picture.Print(".  Note:  The ");
      underlined("T", c::black);
      line("utor button is ");
      gap(50);
      line(" disabled in Certification Mode.");
      gap(150);
      picture.Print(" To end a session, select ");
      underlined("E", c::purple);
      // There is no short helper for purple, so the rest of the name goes through PrintInColor
      // directly, in the colour of its underlined first letter.
      PrintInColor(picture, c::purple, "nd Practice");
      picture.EndLine();
      gap(50);
      picture.Print(" (or ");
      underlined("E", c::black);
      line("nd Certification).");
      gap(150);
      lineGap(" Note:  To select a button, use the mouse, ");
      // The blanks at the start line these rows up by eye under the text after "Note:", unlike
      // screen 7, which measures its indent.
      lineGap("           the hot key (Alt + the underlined ");
      lineGap("           letter), or press Tab until you ");
      line("           reach the button and press Enter.");
      break;
    case 6:
      picture.EndLine();
      line(" If you should happen to make an error:");
      gap(100);
      picture.Print(" ");
      underlined("Practice Mode", c::black);
      picture.EndLine();
      gap(50);
      picture.Print("   1.  ");
      blue("Try ");
      underlined("A", c::blue);
      blue("gain");
      line(" will allow you to change");
      line("        your answer and submit it again.");
      gap(50);
      picture.Print("   2.  ");
      // The hot key is the second letter here, so the name takes three pieces, all in blue.
      blue("E");
      underlined("x", c::blue);
      blue("plain Error");
      line(" will give you an ");
      line("        explanation of your error and allow you  ");
      line("        to see the hints and solution.  However, ");
      line("        if you view the solution, you must go on ");
      line("        to the next step or next problem.");
      gap(100);
      picture.Print(" ");
      underlined("Certification Mode", c::black);
      picture.EndLine();
      gap(50);
      picture.Print("   1.  ");
      blue("Display ");
      underlined("A", c::blue);
      blue("nswer");
      line(" will display the ");
      line("        correct answer in red underneath");
      line("        the input box.");
      gap(50);
      picture.Print("   2.  ");
      blue("E");
      underlined("x", c::blue);
      blue("plain Error");
      line(" will perform the same");
      line("        function as it did in Practice Mode.");
      gap(100);
      red("   Note");
      line(":  Regardless of which option you");
      line("             choose, you must go on to the");
      line("             next step or next problem.");
      break;
    // The braces are needed because this case declares initialised variables, and C++ doesn't
    // allow the jump to the default label to pass over them in the same scope.
    case 7: {
      picture.EndLine();
      underlined("Practice Mode", c::black);
      picture.EndLine();
      gap(50);
      picture.Print("  Each session consists of ");
      red("5 problems");
      line(". ");
      picture.Print("  Each problem has ");
      red("5 steps");
      line(".  The  problems ");
      line("  are similar to those you will see in ");
      line("  Certification Mode.");
      gap(100);
      underlined("Certification Mode", c::black);
      picture.EndLine();
      gap(50);
      line("  In Certification Mode, you will be given");
      picture.Print("  ");
      red("5 problems");
      picture.Print(".  Each problem has");
      red(" 5 steps");
      line(". ");
      line("  For each incorrectly answered step,");
      line("  you will be given one strike on the");
      picture.Print("  \"Score Board\".  After ");
      red("4 strikes");
      line(", you will");
      line("  have to start over in order to certify.");
      picture.EndLine();
      red("Note");
      line(":  A Calculator, Factor Table and an");
      // The width of "Note:" and its blanks is measured in the current font, so the lines below
      // start under the text that follows the colon.
      const double indent = picture.TW("Note:  ");
      for (const char* t :
           {"Average tool are available on the", "toolbar, as well as under the "}) {
        // X has to be set again for each line, since ending a line takes the position back to the
        // left.
        picture.X(indent);
        line(t);
      }
      picture.X(indent);
      picture.Print("\"");
      underlined("O", c::black);
      line("ptions\" pull-down menu.");
      gap(100);
      const platform::gui::FontSpec body = picture.CurrentFont();
      // The size is changed before the text is centred, because its width at 12 points decides
      // where it starts. The body size is put back afterwards, so the larger type doesn't stay in
      // force on the surface.
      picture.FontSize(12 * picture.FF());
      CenterTextOnPicture(picture, "GOOD LUCK!");
      PrintRedOnPicture(picture, "GOOD LUCK!", true);
      picture.FontSize(body.size);
      break;
    }
    // An unknown screen number prints nothing.
    default:
      break;
  }
}

}  // namespace controlchart::rchart
