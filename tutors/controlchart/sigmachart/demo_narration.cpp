// The narration of the demonstration's seven screens, printed on the
// demonstration window's picture in 8.25-point type with its coloured words,
// wrapped to the picture's width. Its numbers are the demonstration
// problem's own.

#include <algorithm>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"
#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"
#include "tutors/controlchart/sigmachart/demo_script.h"

namespace controlchart::sigma {

using tutorwin::C;
using tutorwin::Join;
using tutorwin::Narrator;
using tutorwin::S;
using tutorwin::T;
using tutorwin::U;
// Names the demonstration's shared purple by reference, so a change of that colour reaches this
// text too.
const QColor& kPurple = tutorwin::kDemoPurple;

// Prints one screen from top to bottom, and the order of the calls is the order on the page. A new
// Narrator is made for every call, and the script itself is not changed, so a screen can be
// printed again at any time.
void SigmaDemoScript::Narrate(PageSurface& page, int screen) const {
  Narrator n(page);
  const QColor& blue = pagecolor::blue;
  const QColor& red = pagecolor::red;
  const QColor& teal = pagecolor::teal;
  // These are the strings worked out once in the constructor and also used by Stage, so the
  // narration and the answers shown on the chart side cannot differ.
  const DemoAnswers& a = answers_;
  switch (screen) {
    case 1:
      n.Gap(60);
      // The title size is multiplied by page.FF() at the moment of printing, as is the closing
      // line of screen 7, so neither may be stored from one page to the next.
      n.Centred("Welcome to", red, 9.75 * page.FF());
      n.Centred("Mean Charts:  Using s", red, 9.75 * page.FF());
      n.Centred("Demonstration Mode!", red, 9.75 * page.FF());
      n.Gap(150);
      n.Paragraph({T(
          "This demonstration shows you how to solve the problems of this module.  Each problem is "
          "solved in five steps.")});
      n.Gap(100);
      // The counts in this sentence are plain text. They match the 15 rows of four in
      // DemoObservations and must be changed by hand along with them.
      n.Paragraph(
          {T("The box labelled "), C("Problem Description", teal),
           T(" holds the statement of the problem and the sample data.  In this example the firm "
             "collected 15 samples of four castings and recorded the weight of each casting.")});
      n.Gap(100);
      n.Paragraph({T("The "), C("mean", blue), T(" and the "), C("standard deviation", red),
                   T(" of each sample are provided.")});
      n.Gap(100);
      // Join puts two lists of pieces together, and n.Access supplies a list of its own. A
      // sentence with one button name in the middle therefore takes two joins, and this one, with
      // two names, takes four.
      n.Paragraph(Join(
          Join(
              {C(" Note", red), T(":  In Practice and Certification Modes all the data can be seen "
                                  "with the scroll bars, the arrow keys or ")},
              n.Access("Resize Data", 0, pagecolor::black)),
          Join({T(" from the ")}, Join(n.Access("Options", 0, pagecolor::black), {T(" menu.")}))));
      break;
    case 2:
      n.Paragraph({T("The box labelled "), C("Control Chart", teal),
                   T(" holds the graph of the sample means, the question of the current step and "
                     "the answer "
                     "box.")});
      n.Gap(100);
      // The Center Line is the formatted string from the answers, not a number typed into the
      // text, so it follows the data. The two limits below are handled the same way.
      n.Paragraph({T("In the "), C("first", blue), T(" step you find the "), C("Center Line", red),
                   T(".  In this example it is "), C(a.centerLine, red),
                   T(", which is entered in the "), C("Answer", red), T(" box.")});
      n.Gap(100);
      n.Paragraph({T("In the "), C("second", blue), T(" step you find the "),
                   C("Upper Control Limit", red), T(" (UCL), here "), C(a.upperLimit, red),
                   T(", and enter it in the Answer box.")});
      n.Gap(100);
      n.Paragraph({T("In the "), C("third", blue), T(" step you find the "),
                   C("Lower Control Limit", red), T(" (LCL), here "), C(a.lowerLimit, red),
                   T(", and enter it in the Answer box.")});
      n.Gap(100);
      n.Paragraph({T("Each answer you enter draws its line on the chart.")});
      break;
    case 3:
      n.Paragraph(
          {T("In the "), C("fourth", blue),
           T(" step a new sample is given and you decide whether the process is \"In Control\" or "
             "\"Out of Control\".")});
      n.Gap(100);
      // The verdict comes from the comparison in MakeDemoAnswers. The first wording names the UCL
      // alone, so it suits a sample that lies high, such as the present one with its mean of
      // 78.0425; the second covers a sample on or between the limits.
      if (a.nextSampleOut)
        n.Paragraph({T("Here the sample mean " + a.nextSampleMean + " is greater than the UCL (" +
                       a.upperLimit + "), so the process is deemed Out of Control and the "),
                     C("Out of Control", red), T(" option is selected.")});
      else
        n.Paragraph({T("Here the sample mean " + a.nextSampleMean +
                       " lies within the control limits, so the "
                       "process is deemed In Control and the "),
                     C("In Control", red), T(" option is selected.")});
      n.Gap(100);
      // The three repeats are fixed text, and the count must match the number of samples that a
      // session gives at step 4.
      n.Paragraph({T(
          "Step 4 is repeated three times, with three new samples.  Each time the sample mean is "
          "plotted on the chart in red.")});
      break;
    case 4:
      n.Paragraph(
          {T("The "), C("fifth step", blue), T(" asks for the probability of a Type I error.")});
      n.Gap(100);
      // The 5% is written out twice here and corresponds to the problem's confidencePercent of 95
      // (100 - 95 = 5), while the entered probability is taken from the answers. A change of the
      // risk needs this sentence edited as well.
      n.Paragraph({T("The control limits for the "), S("xbar"), T("  chart were set so that the "),
                   S("a"), T("-risk was 5%.  Thus the probability of a Type I error is 5%, and "),
                   C(a.typeOneError, red), T(" was entered.")});
      break;
    case 5:
      // The button names on this screen are fixed text. They have to be kept the same as the
      // captions on the real buttons, or the instructions lead nowhere.
      n.Paragraph(
          Join(Join({T("After entering an answer select ")}, n.Access("Submit Answer", 0, blue)),
               {T(".")}));
      n.Gap(100);
      n.Paragraph(Join(Join({T("For help select ")}, n.Access("Tutor", 0, red)),
                       {T(".  The Tutor button is disabled in Certification Mode.")}));
      n.Gap(100);
      // Only the practice button is given as an access name in purple; its certification
      // counterpart follows as ordinary text.
      n.Paragraph(Join(Join({T("To end a session select ")}, n.Access("End Practice", 0, kPurple)),
                       {T(" or End Certification.")}));
      n.Gap(100);
      n.Paragraph({C("Note", red),
                   T(":  a button can be chosen with the mouse, by holding Alt and pressing its "
                     "underlined letter, or by moving to it with Tab and pressing Enter.")});
      break;
    case 6:
      n.Paragraph({T(" If you should happen to make an error:")});
      n.Gap(100);
      n.Paragraph({U("Practice Mode")});
      // Counted from zero, 4 falls on the A of "Try Again", 1 on the x of "Explain Error" and 8 on
      // the A of "Display Answer". Check the number whenever a label is reworded. The string given
      // to page.TW repeats the item's opening, number and spaces included, so the two must be
      // changed together.
      n.Paragraph(Join(Join({T("1.  ")}, n.Access("Try Again", 4, blue)),
                       {T(" lets you change your answer and submit it again.")}),
                  page.TW("1.  "));
      n.Paragraph(Join(Join({T("2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" explains the error and lets you view the hints and the solution, but "
                          "after viewing "
                          "the solution you must go on to the next step or problem.")}),
                  page.TW("2.  "));
      n.Gap(100);
      n.Paragraph({U("Certification Mode")});
      // The numbering starts again at 1 under each mode, so an added item shifts only the numbers
      // of its own list.
      n.Paragraph(Join(Join({T("1.  ")}, n.Access("Display Answer", 8, blue)),
                       {T(" shows the correct answer in red under the answer box.")}),
                  page.TW("1.  "));
      n.Paragraph(Join(Join({T("2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" works as in Practice Mode.")}),
                  page.TW("2.  "));
      n.Gap(100);
      n.Paragraph({C("   Note", red),
                   T(":  whichever option you choose, you must then go on to the next step or "
                     "problem.")});
      break;
    case 7:
      n.Paragraph({U("Practice Mode")});
      n.Paragraph({T("Each session has "), C("5 problems", red), T(" of "), C("5 steps", red),
                   T(", similar to those of Certification Mode.")});
      n.Gap(100);
      n.Paragraph({U("Certification Mode")});
      // The 5 problems, 5 steps and 4 strikes are written as text and are not read from the
      // engine, so a change of the session rules has to be repeated here and in the practice
      // paragraph above.
      n.Paragraph({T("Each session has "), C("5 problems", red), T(" of "), C("5 steps", red),
                   T(".  Each wrong step adds one strike on the \"Score Board\".  After "),
                   C("4 strikes", red), T(" you must start over to certify.")});
      n.Gap(100);
      // The "z" is a piece of its own between two others, so the spaces and the hyphen around it
      // belong to the neighbouring pieces.
      n.Paragraph(Join({C("Note", red), T(":  a Calculator and the "), S("z"),
                        T("-Table are on the toolbar and "
                          "under the ")},
                       Join(n.Access("Options", 0, pagecolor::black), {T(" menu.")})));
      n.Gap(150);
      n.Centred("GOOD LUCK!", red, 12 * page.FF());
      break;
    // A screen number outside 1 to 7 prints nothing and raises no error.
    default:
      break;
  }
}

}  // namespace controlchart::sigma
