// The eight pages of the demonstration: the welcome and the Data box, the
// three parts of the camera example worked through (with the three tables'
// icons), the Answer window's buttons, the wrong-answer box's choices, and
// the practice and certification sessions.
#include "tutors/failuretime/gausslife/gauss_demo.h"

#include <algorithm>

#include "platform/forms/app.h"
#include "shell/pages/page_surface.h"
#include "tutors/failuretime/lib/ui/demo_lines.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

namespace {

using shell::DemoLine;
using shell::DemoPageText;
using namespace failuretime;
using namespace failuretime::demotext;

// The camera's figures are also written out by hand in the page texts, and the worked answers
// follow from them. A new mean or deviation therefore has to be carried through welcome, the pages
// of the three parts and Stage together.
const char* const kProblem =
    "The time to failure of a camera has a Normal distribution with a mean of 7.5 years and a "
    "standard deviation of 0.75 years.";
// As z values the bounds are (8.25 - 7.5) / 0.75 = 1 and (8.625 - 7.5) / 0.75 = 1.5, so the area
// is .9332 - .8413 = .0919. The page made by parts has its own copy of this sentence, cut into
// short lines, which must keep the same wording.
const char* const kQuestion1 =
    "Find the probability that any one of these cameras will survive at least 8.25 years but at "
    "most 8.625 years.";
// A lower tail of 10% has z = -1.28, which gives 7.5 - 1.28 * 0.75 = 6.54 years.
const char* const kQuestion2 =
    "Find the product life such that at least 90% of the cameras would be expected to survive "
    "beyond that time.";
// Here z is (6 - 7.5) / 0.75 = -2, and the area below -2 is .0228.
const char* const kQuestion3 =
    "Find the probability that a randomly selected camera will fail before 6 years.";

// A line's indentation, kept in its alignUnder for this file's printer:
// "x<n>" n widths of the letter x, "@<twips>" twips (x XFactor), "#<i>"
// ten letter widths beside table icon i; empty: the body's two widths.
constexpr const char* kExample = "x3";
constexpr const char* kData = "x5";

// The problem is cut by hand into four lines at the deeper kData indentation; it has to agree with
// kProblem, which Stage uses for the same example.
DemoPageText welcome(const DemoFigures&, float) {
  return {{Centred({R("Welcome to")}, 9.75, true),
           Centred({R("Reliability:  Normal Failure Times'")}, 9.75, true),
           Centred({R("Demonstration Mode!")}, 9.75, true), Empty(),
           L({K("In this module, you will be given information about the service life of a "
                "product and asked to answer three different questions about the product.  The "
                "questions are asked in \"Parts\".  There will be two questions regarding the "
                "probability that the product will survive for a certain period of time and one "
                "question regarding the product life.  The service lives are assumed to have a "
                "Normal distribution.")}),
           Empty(),
           L({K("The box labeled \""), G("Data"),
              K("\" contains the information about the service life of the product.  In this "
                "example, we are given the following:")}),
           Empty(), L({B("The time to failure of a camera has")}, kData),
           L({B("a Normal distribution with a mean of")}, kData),
           L({B("7.5 years and a standard deviation of")}, kData), L({B("0.75 years")}, kData)}};
}

DemoPageText parts(const DemoFigures&, float) {
  return {{L({K("The question for each part is given in the \""), G("Probability"),
              K("\" box.  In "), B("Part 1"), K(", we are asked to:")}),
           Empty(), L({B("Find the probability that any one of these ")}, kExample),
           L({B("cameras will survive at least 8.25 years ")}, kExample),
           L({B("but at most 8.625 years")}, kExample), Empty(),
           L({K("This probability is equivalent to the probability")}),
           L({K("that a Standard Normal random variable is ")}),
           L({K("between 1 and 1.5 which is "), R(".0919")}), Empty(),
           L({K("Thus, we entered "), R(".0919"), K(" in the \"Answer\" box.")})}};
}

// A line marked "#0" to "#2" has an icon beside it, and the bare "#" line after it keeps the same
// ten widths without one, so both halves of an instruction line up. The digits count from 0 in the
// order of IconPictures, so that order must stay Table 1, 2, 3 to match F1, F2 and F3.
DemoPageText part1(const DemoFigures&, float) {
  const std::string click = "Click this button on the toolbar or";
  return {{L({K("For your convenience, three different Standard ")}),
           L({K("Normal tables and help on using each table are")}),
           L({K("available.  The shaded area for each table ")}),
           L({K("represents the probability associated with each")}), L({K("z value.")}), Empty(),
           L({K("To access a table and the associated help:")}), Gap(300),
           L({K(click + " ")}, "#0"), L({K("press \"F1\" to see table 1.")}, "#"), Gap(150),
           L({K(click)}, "#1"), L({K("press \"F2\" to see table 2.")}, "#"), Gap(200),
           L({K(click)}, "#2"), L({K("press \"F3\" to see table 3.")}, "#"), Gap(200),
           L({K("You can also access the tables through the \""), U("O"),
              K("ptions\" pull-down menu.")})}};
}

DemoPageText part2(const DemoFigures&, float) {
  return {{L({K("In "), B("Part 2"), K(", we are asked to:")}), Empty(),
           L({B(kQuestion2)}, kExample), Empty(),
           L({K("In this problem, we are looking for a product ")}),
           L({K("life rather than a probability.  Using the ")}),
           L({K("Standard Normal table to find the appropriate")}),
           L({K("z value and then substituting the mean and the")}),
           L({K("standard deviation into the formula for the")}),
           L({K("z-score yields a product life of "), R("6.54"), K(" years.")}), Empty(),
           L({K("Thus, we entered "), R("6.54"), K(" in the \"Answer\" box.")})}};
}

// The answer is written twice here as .0228 and once in Stage as 0.0228; the three have to change
// together.
DemoPageText part3(const DemoFigures&, float) {
  return {{L({K("In "), B("Part 3"), K(", we are asked to:")}), Empty(),
           L({B(kQuestion3)}, kExample), Empty(),
           L({K("This probability is equivalent to the probability")}),
           L({K("that a Standard Normal random variable is less")}),
           L({K("than -2 which is"), R(" .0228")}), Empty(),
           L({K("Thus, we entered .0228 in the \"Answer\" box.")}), DemoMoveTo(3500),
           L({R("Note:  If you need help inputting the answer, select "), U("H", kRed),
              R("elp with the mouse.  You may also press Alt+H or Tab until you reach the Help "
                "button and press Enter.")})}};
}

// The "note" line must come directly before the first "@600" line: Print puts the cursor back
// after it, so both share one line. The later "@600" lines start at the same x and form a block to
// the right of the word.
DemoPageText submit(const DemoFigures&, float) {
  return {{L({K("Once you have finished entering your answer, select "), U("S", kBlue),
              B("ubmit Answer"), K(".")}),
           Empty(),
           L({K("If you need help answering the questions, select "), U("T", kRed), R("utor"),
              K(".  Note:  The Tutor button is disabled in Certification Mode.")}),
           Empty(),
           L({K("To end a session, select "), U("E", kMtbfColour), M("nd Practice"), K(" (or "),
              U("E", kMtbfColour), M("nd Certification"), K(").")}),
           DemoMoveTo(3800), L({K(" Note:  ")}, "note"),
           L({K("To select a button, use the mouse, the ")}, "@600"),
           L({K("hot key (Alt + the underlined letter), or")}, "@600"),
           L({K("press Tab until you reach the button and")}, "@600"),
           L({K("press Enter.")}, "@600")}};
}

DemoPageText errors(const DemoFigures&, float) {
  return {{L({K("If you should happen to make an error:")}), Empty(), L({U("Practice Mode")}),
           L({K("1. "), B("Try "), U("A", kBlue), B("gain"),
              K(" allows you to change any part or all of your answer and submit it again.")}),
           L({K("2. "), B("Display "), U("H", kBlue), B("int"),
              K(" will display successive hints to help you solve the problem.  After seeing the "
                "last hint, Display Hint changes to Display Solution.")}),
           L({K("3. "), B("Display "), U("S", kBlue), B("olution"),
              K(" will display the complete solution to the problem.")}),
           Empty(), L({U("Certification Mode")}),
           L({K("1. "), B("Display "), U("A", kBlue), B("nswer"), K(" will display the correct ")}),
           L({K("answer in red underneath the input box.")}),
           L({K("2. "), B("Display "), U("S", kBlue), B("olution"),
              K(" will perform the same function as it did in Practice Mode.")}),
           Empty(),
           L({R("Note:  Regardless of which option you choose, you must go on to the next part or "
                "problem.")})}};
}

// The strike that ends the session is the one after the last allowed, so with strikesAllowed at 2
// the page says "After 3 strikes". The font factor matters here only for the size of the closing
// line.
DemoPageText sessions(const DemoFigures& f, float ff) {
  const std::string questions = std::to_string(f.questionsPerSession);
  return {{L({U("Practice Mode", kBlue)}),
           L({K("Each session consists"), K(" of "), R(questions + " questions"), K(".  There  ")}),
           L({K("are 3 parts for each question.  The problems ")}),
           L({K("are similar to those you will see in Certification ")}), L({K("Mode.")}), Empty(),
           L({U("Certification Mode", kBlue)}),
           L({K("In Certification Mode, you will be given "), R(questions + " "), R("questions")}),
           L({K(" consisting of 3 parts each.  "), K("For ")}),
           L({K("each incorrect answer, you will be given one ")}),
           L({K("strike on the \""), G("Score Board"), K("\".  After "),
              R(std::to_string(f.strikesAllowed + 1)), R(" strikes"), K(",")}),
           L({K("you will have to "), K("start over in order to certify.")}), Empty(),
           L({R("  Note"),
              K(":  A Calculator and three types of Normal tables are available on the Toolbar, "
                "as well as under the \""),
              U("O"), K("ptions\" pull-down menu.")}),
           Empty(), Centred({R("GOOD LUCK!")}, GoodLuckPoints(ff), false)}};
}

}  // namespace

// Two font factors have sizes of their own: 1.6 gives 24 points and 1.28 gives 18, while the rest
// scale from 12, so 1.25 gives 15. The comparisons are exact, so the factor must arrive as the
// same float as the literal, and the f suffix has to stay.
double GoodLuckPoints(float ff) {
  if (ff == 1.6f) return 15 * ff;
  if (ff == 1.28f) return 18;
  return 12 * ff;
}

DemoWindowSettings GaussDemo::WindowSettings() const {
  DemoWindowSettings s;
  s.enlargeControlsAtLargestStep = false;
  s.focusIgnoredWhileModalBox = false;
  s.errorsPageFocusOnlyWhenEnabled = true;
  s.focusedButtonFirst = true;
  return s;
}

// At 1.6 the body is held to 12 points, where scaling would give 13.2.
double GaussDemo::BodyPoints(float ff) const { return ff == 1.6f ? 12 : 8.25 * ff; }

shell::DemoPageText GaussDemo::Page(int page, const DemoFigures& figures, float fontFactor) const {
  // The position in this list is the page order, so a new page goes in where it is to be shown and
  // kDemoPages has to grow with it. Every maker takes the figures and the font factor, even if it
  // uses neither.
  static constexpr DemoPageMaker kPages[kDemoPages] = {welcome, parts,  part1,  part2,
                                                       part3,   submit, errors, sessions};
  return MakeDemoPage(page, kPages, figures, fontFactor);
}

DemoStage GaussDemo::Stage(int page) const {
  // Answers pair with questions by position: 0.0919 for the first, 6.54 for the second and 0.0228
  // for the third. The object is built once, on the first call, and is the same for every page.
  static const DemoExample example{
      kProblem, {kQuestion1, kQuestion2, kQuestion3}, {"0.0919", "6.54", "0.0228"}, "0.0919"};
  return ExampleStage(example, page);
}

// Builds the page's lines afresh and prints them from top to bottom. The indentation codes in
// alignUnder are resolved here, line by line, and only noteEnd and the surface's cursor carry over
// from one line to the next.
void GaussDemo::Print(shell::PageSurface& p, int page, const DemoFigures& figures,
                      DemoIcons& icons) const {
  // The cast matters: BodyPoints and GoodLuckPoints compare with float literals, and a double 1.6
  // would not equal 1.6f.
  const auto ff = static_cast<float>(p.FF());
  const double body = BodyPoints(ff);
  const double x = p.TW("x");
  const DemoPageText text = Page(page, figures, ff);
  // Where the closing note's word ends: its text, placed in twips, starts
  // no further left, so that a face wider than the design's does not set
  // the two over each other.
  double noteEnd = 0;
  for (const DemoLine& line : text.lines) {
    // Lines of other kinds carry none of this file's indentation codes, so each goes to the shared
    // printer as a page of one line, in its turn, which keeps gaps and moves in order with the
    // text.
    if (line.kind != DemoLine::Kind::Text) {
      PrintDemoText(p, {{line}}, body, &icons);
      continue;
    }
    const std::string& at = line.alignUnder;
    // The body's two widths hold for an empty code, for "note" and for a code no test below
    // recognises.
    double indent = 2 * x;
    // The length test keeps a bare "x" from reaching std::stoi, which throws when it finds no
    // digits; such a line falls back to two widths. "x3" gives three.
    if (at.size() > 1 && at[0] == 'x') indent = std::stoi(at.substr(1)) * x;
    // Twips become the surface's pixels here: "@600" with a factor of 1 and 15 twips to the pixel
    // is 40 pixels. If the note's word ends at 52, the text starts at 52 instead; before any note,
    // noteEnd is 0 and changes nothing.
    if (at.size() > 1 && at[0] == '@')
      indent = std::max(std::stoi(at.substr(1)) * p.XF() / forms::twipsPerPixelX(), noteEnd);
    if (!at.empty() && at[0] == '#') {
      indent = 10 * x;
      // Just one digit is read, so this code can name icons 0 to 9. The icon goes in before the
      // text is printed, while p.Y() is still the top of this line, and stands at the body's left
      // edge.
      if (at.size() == 2) icons.Place(at[1] - '0', 2 * x, p.Y());
    }
    if (at == "note") {
      // The closing note's word stands on the line its text begins.
      const double y = p.Y();
      // The runs are joined so that the word is measured as a whole, with its trailing spaces,
      // which become the space before the text beside it.
      std::string word;
      for (const shell::TextRun& r : line.runs) word += r.text;
      noteEnd = indent + p.TW(word);
      PrintDemoRuns(p, line.runs, indent);
      // Without this step back the text would start one line below its word. The line is then
      // finished, and going on to the print at the end of the loop would set the word twice.
      p.Y(y);
      continue;
    }
    PrintDemoRuns(p, line.runs, indent, &icons);
  }
}

}  // namespace gausslife
