// The narration of the p-chart demonstration's seven screens, printed on the
// demonstration window's picture in its body type with its coloured and
// underlined words.
#include <string>

#include "tutors/controlchart/defectshare/content/demo_script.h"
#include "tutors/controlchart/defectshare/pchart_profile.h"
#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

namespace controlchart::pchart {

using tutorwin::C;
using tutorwin::Join;
using tutorwin::Narrator;
using tutorwin::S;
using tutorwin::T;
using tutorwin::U;

// Prints the words for one screen, from the top down: no call names a position, so the order of
// the gaps and paragraphs is the layout. The screen number is not the step number. Screen 2 covers
// steps 1 to 3, screen 3 covers step 4 and screen 4 covers step 5. The windows around the text are
// arranged separately by Stage, so a change to what a screen tells usually needs a matching change
// there.
void PChartDemoScript::Narrate(PageSurface& page, int screen) const {
  Narrator n(page);
  const QColor& blue = pagecolor::blue;
  const QColor& red = pagecolor::red;
  const QColor& teal = pagecolor::teal;
  const QColor& purple = tutorwin::kDemoPurple;
  const ProfileSettings& settings = profile_.Settings();
  // Affects only screen 7, where it sets the number of certification problems.
  const bool shortMode = settings.shortTestActive;
  switch (screen) {
    case 1:
      n.Gap(60);
      n.Centred("Welcome to", red, 9.75 * page.FF());
      n.Centred("p-Chart's", red, 9.75 * page.FF());
      n.Centred("Demonstration Mode!", red, 9.75 * page.FF());
      n.Gap(150);
      n.Paragraph(
          {T(" This demonstration will illustrate how to solve problems found in this "
             "module.  Five steps are required to complete a problem.")});
      n.Gap(100);
      // The firm's name comes from the constants that MakeDemoProblem also uses, but the 16
      // samples of 100 circuits are plain text and must be kept in step with DemoCounts and the
      // sample size.
      n.Paragraph({T(" The box labeled \""), C("Problem Description", teal),
                   T("\" contains a statement of the problem and sample data.  In this example, " +
                     std::string(kDemoFirmFirst) + " " + kDemoFirmSecond +
                     " has collected 16 samples of 100 circuits each and recorded the number of "
                     "defective circuits in each sample.")});
      // The extra note is printed when at least one of the two factors is exactly 1. The
      // comparison is exact, so 1.05 does not count.
      if (page.XF() == 1 || page.YF() == 1) {
        n.Gap(100);
        n.Paragraph({C(" Note", red), T(":  In Practice and Certification Modes, you will be able "
                                        "to see all of the recorded data by clicking on the scroll "
                                        "bars.")});
      }
      break;
    case 2:
      n.Paragraph({T(" The box labeled \""), C("Control Chart", teal),
                   T("\" contains a graph with the proportion of defective units plotted, the "
                     "question for the current step, and a box in which you should enter the "
                     "answer.")});
      n.Gap(100);
      // The 0.120 is fixed text that matches the demonstration's data: the 16 counts add up to
      // 192, and 192 / (16 x 100) = 0.12. Stage shows the same figure as the step 1 answer, so new
      // counts mean changing both.
      n.Paragraph({T(" In the "), C("first", blue),
                   T(" step of the problem, you will be asked to "
                     "find the "),
                   C("Center Line", red),
                   T(".  In this example, the Center Line is calculated as "), C("0.120", red),
                   T(" and is entered in the \""), C("Answer", teal), T("\" box.")});
      n.Gap(100);
      n.Paragraph({T(" In the "), C("second", blue), T(" step, you will be asked to find the "),
                   C("Upper Control Limit", red),
                   T(" (UCL).  The Upper Control Limit should be entered in the \""),
                   C("Answer", teal), T("\" box.")});
      n.Gap(100);
      n.Paragraph({T(" Similarly, in the "), C("third", blue),
                   T(" step, you will be asked to find the "), C("Lower Control Limit", red),
                   T(" (LCL).  The Lower Control Limit should be entered in the \""),
                   C("Answer", teal), T("\" box.")});
      break;
    case 3:
      n.Paragraph({T(" In the "), C("fourth", blue),
                   T(" step of the problem, you will be given a new sample and asked to determine "
                     "if the process is \"In Control\" or \"Out of Control\".")});
      n.Gap(100);
      // The next sample has 5 defective circuits in 100, or 0.05. The lower limit is 0.12 - 2 x
      // 0.0325 = 0.055, drawn as 0.06, so the point falls below it and the process is out of
      // control.
      n.Paragraph({T(" In the given example, the proportion of defective circuits is 0.05.  Thus, "
                     "the process is deemed to be out of control and the \""),
                   C("Out of Control", red), T("\" option is selected.")});
      n.Gap(100);
      n.Paragraph(
          {T(" Step 4 will be repeated three times.  Each time the proportion of "
             "defective units will be plotted on the control chart in red.")});
      n.Gap(100);
      n.Paragraph({T(" "), C("Note", red),
                   T(":  For a p-chart, a sample proportion that falls below the LCL (as it does "
                     "in this example) indicates that the proportion of defective units is "
                     "unusually low.  Management should take this opportunity to explore what is "
                     "going \"right\" in the process.")});
      break;
    case 4:
      n.Paragraph({T(" In the "), C("fifth", blue),
                   T(" step, you will be asked to find the probability that the production manager "
                     "will conclude that the process is \"out of control\" when the process is "
                     "actually \"in control\" (i.e., make a Type I error).")});
      n.Gap(100);
      // The problem is set up with 95.44 percent confidence, which leaves 4.56 percent outside the
      // limits. That rounds to the 4.6% and 0.046 given here, and Stage enters the same 0.046 as
      // the answer.
      n.Paragraph({T(" The production manager constructed the p-chart with 2-sigma control "
                     "limits.  Thus, the probability that the production manager will make a Type "
                     "I error is 4.6% and we entered "),
                   C("0.046", red), T(" in the box labeled \""), C("Answer", red), T("\".")});
      break;
    case 5:
      n.Gap(150);
      // A button name comes back as a list of pieces, not a single piece, so it cannot sit inside
      // the braces with the plain text and has to be joined. Join takes two lists at a time, so
      // longer sentences nest and are read from the innermost call outwards.
      n.Paragraph(Join(Join({T(" Once you have finished entering your answer, select ")},
                            n.Access("Submit Answer", 0, blue)),
                       {T(".")}));
      n.Gap(150);
      n.Paragraph(Join(Join(Join(Join({T(" If you need help answering the questions, select ")},
                                      n.Access("Tutor", 0, red)),
                                 {T(".  Note:  The ")}),
                            n.Access("Tutor", 0, pagecolor::black)),
                       {T(" button is disabled in Certification Mode.")}));
      n.Gap(150);
      n.Paragraph(Join(
          Join(Join(Join({T(" To end a session, select ")}, n.Access("End Practice", 0, purple)),
                    {T(" (")}),
               n.Access("End Certification", 0, pagecolor::black)),
          {T(").")}));
      n.Gap(150);
      // The second argument repeats the paragraph's opening words, spaces included. Here and in
      // the paragraphs below that pass one, the two must be changed together.
      n.Paragraph({T(" Note:  To select a button, use the mouse, the hot key (Alt + the underlined "
                     "letter), or press Tab until you reach the button and press Enter.")},
                  page.TW(" Note:  "));
      break;
    case 6:
      n.Paragraph({T(" If you should happen to make an error:")});
      n.Gap(100);
      n.Paragraph({T(" "), U("Practice Mode")});
      n.Gap(50);
      // The number is the position of the button's hot-key letter, counted from 0: 4 is the A of
      // "Try Again", and further down 1 is the x of "Explain Error" and 8 the A of "Display
      // Answer". Rewording a button name means counting again.
      n.Paragraph(Join(Join({T("   1.  ")}, n.Access("Try Again", 4, blue)),
                       {T(" will allow you to change your answer and submit it again.")}),
                  page.TW("   1.  "));
      n.Paragraph(Join(Join({T("   2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" will give you an explanation of your error and allow you to see the "
                          "hints and solution.  However, if you view the solution, you must go on "
                          "to the next step or next problem.")}),
                  page.TW("   2.  "));
      n.Gap(100);
      n.Paragraph({T(" "), U("Certification Mode")});
      n.Gap(50);
      n.Paragraph(Join(Join({T("   1.  ")}, n.Access("Display Answer", 8, blue)),
                       {T(" will display the correct answer in red underneath the input box.")}),
                  page.TW("   1.  "));
      n.Paragraph(Join(Join({T("   2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" will perform the same function as it did in Practice Mode.")}),
                  page.TW("   2.  "));
      n.Gap(100);
      n.Paragraph({C("   Note", red), T(":  Regardless of which option you choose, you must go on "
                                        "to the next step or next problem.")},
                  page.TW("   Note:  "));
      break;
    // The one screen whose text depends on the profile's settings, so its certification figures
    // can differ from one setup to another.
    case 7: {
      n.Paragraph({U("Practice Mode")});
      n.Gap(50);
      n.Paragraph({T("  Each session consists of "), C("5 problems", red),
                   T(".  Each problem has "), C("5 steps", red),
                   T(".  The problems are similar to those you will see in Certification Mode.")});
      n.Gap(100);
      n.Paragraph({U("Certification Mode")});
      n.Gap(50);
      // The strike that ends the attempt is one more than the number allowed: with 2 allowed, the
      // text says 3 strikes. The short mode changes the number of problems from 5 to 1 but leaves
      // the 5 steps as they are.
      n.Paragraph({T("  In Certification Mode, you will be given "),
                   C(std::string(shortMode ? "1" : "5") + " problem(s)", red),
                   T(".  Each problem has"), C(" 5 steps", red),
                   T(".  For each incorrectly answered step, you will be given one strike on the "
                     "\"Score Board\".  After "),
                   C(std::to_string(settings.StrikesAllowed() + 1) + " strikes", red),
                   T(", you will have to start over in order to certify.")});
      n.Gap(100);
      n.Paragraph(Join({C("Note", red), T(":  A Calculator and "), S("z"),
                        T("-Table are available on the toolbar, as well as under the \"")},
                       Join(n.Access("Options", 0, pagecolor::black), {T("\" pull-down menu.")})),
                  page.TW("Note:  "));
      n.Gap(100);
      n.Centred("GOOD LUCK!", red, 12 * page.FF());
      break;
    }
    // A screen number outside 1 to 7 prints nothing and is not treated as an error.
    default:
      break;
  }
}

}  // namespace controlchart::pchart
