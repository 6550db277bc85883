// The eight pages of the demonstration: the welcome and the Data box, the
// three parts of the camera example worked through (with the table, the
// calculator and its keystrokes), the Answer window's buttons, the
// wrong-answer box's choices, and the practice and certification sessions.
#include "tutors/failuretime/constlife/exp_demo.h"

#include "platform/forms/app.h"
#include "shell/pages/page_surface.h"
#include "tutors/failuretime/lib/ui/demo_lines.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace constlife {

namespace {

using shell::DemoLine;
using shell::DemoPageText;
using namespace failuretime;
using namespace failuretime::demotext;

const char* const kProblem =
    "The time to failure of a camera has an Exponential distribution with a mean of 7.5 years and "
    "a standard deviation of 7.5 years.";
const char* const kQuestion1 =
    "Find the probability that any one of these cameras will survive more than 15 years.";
const char* const kQuestion2 =
    "Find the product life such that at least 90% of the cameras would be expected to survive "
    "beyond that time.";
const char* const kQuestion3 =
    "Find the probability that a randomly selected camera will fail before 6 years.";

// A key row stands where a line holds only this mark and the row's digit.
constexpr char kKeysMark = '\x02';

DemoLine KeyRow(int row) { return L({K(std::string{kKeysMark, static_cast<char>('0' + row)})}); }

DemoPageText welcome(const DemoFigures&, float ff) {
  const double title = ff == 1.6f ? 9 : 9.75;
  return {{Centred({R("Welcome to")}, title),
           Centred({R("Reliability:  Exponential Failure Times'")}, title),
           Centred({R("Demonstration Mode!")}, title), Empty(),
           L({K("In this module, you will be given information about the service life of a "
                "product and asked to answer three different questions about the product.  The "
                "questions are asked in \"Parts\".  There will be two questions regarding the "
                "probability that the product will survive for a certain period of time and one "
                "question regarding the product life.  The service lives are assumed to have an "
                "Exponential distribution.")}),
           Empty(),
           L({K("The box labeled \""), G("Data"),
              K("\" contains the information about the service life of the product.  In this "
                "example, we are given the following:")}),
           Empty(), L({B("The time to failure of a camera has")}),
           L({B("an Exponential distribution with a mean of")}),
           L({B("7.5 years and a standard deviation of")}), L({B("7.5 years")})}};
}

DemoPageText parts(const DemoFigures&, float) {
  const std::string lhs = "P(camera survives > 15 years)";
  const std::string under = lhs + " ";
  return {{L({K("The question for each Part is given in the \""), G("Probability"),
              K("\" box.  In "), B("Part 1"), K(", we are asked to:")}),
           Empty(), L({B("Find the probability that any one of these ")}),
           L({B("cameras will survive more than 15 years")}), Empty(),
           L({K(lhs + " = e"), E("-"), E("T", kGivenColour), E(" / "), E("MTBF", kMtbfColour)}),
           Gap(60),
           L({K("= e"), E("-"), E("15", kGivenColour), E("/"), E("7.5", kMtbfColour)}, under),
           Gap(60), L({K("= e"), E("-2")}, under), L({K("= "), R(".1353")}, under), Empty(),
           L({K("Thus, we entered "), R(".1353"), K(" in the \""), R("Answer"), K("\" box.")})}};
}

DemoPageText part1(float xFactor) {
  return {
      {L({K("For your convenience, an Exponential table and a Calculator are available on the "
            "tool bar and under the "),
          U("O"), K("ptions pull-down menu.")}),
       Empty(),
       L({K("To select the table, click on the "), DemoIconRun(0), K("icon or select "), U("O"),
          K("ptions and then Ta"), U("b"), K("le.  The "), U("H"),
          K("elp menu item gives an example of using the table.")}),
       Empty(),
       L({K("To select the calculator, click on the "), DemoIconRun(1), K("icon and select "),
          U("V"), K("iew then "), U("S"), K("cientific.")}),
       Empty(),
       L({K("To compute, for example, e"), E("-2"), K(", you must use the following keystrokes:")}),
       KeyRow(0),
       // The second example stands a little lower on a scaled screen.
       Gap(xFactor != 1.0f ? 150 : 100), L({K("To compute, for example, ln(.9), you must use ")}),
       L({K("the following keystrokes:")}), KeyRow(1)}};
}

DemoPageText part2(const DemoFigures&, float) {
  return {{L({K("In "), B("Part 2"), K(", we are asked to:")}), Empty(), L({B(kQuestion2)}),
           Empty(), L({K("In this part, we are looking for a product ")}),
           L({K("life rather than a probability.")}), Empty(),
           L({K("Solving e"), E("-"), E("T", kGivenColour), E("/"), E("7.5", kMtbfColour),
              K(" = .9 for "), G("T"), K(", yields")}),
           Empty(), L({G("T"), K(" = -"), M("7.5"), K(" ln(.9)")}),
           L({K("= "), R(".7902"), K(" years")}, "T "), Empty(),
           L({K("Thus, we entered "), R(".7902"), K(" in the \""), R("Answer"), K("\" box.")})}};
}

DemoPageText part3(const DemoFigures&, float) {
  const std::string lhs = "P(camera survives < 6 years)";
  const std::string under = lhs + " ";
  return {{L({K("In "), B("Part 3"), K(", we are asked to:")}), Empty(), L({B(kQuestion3)}),
           Empty(),
           L({K(lhs + " = 1 - e"), E("-"), E("T", kGivenColour), E(" / "), E("MTBF", kMtbfColour)}),
           Gap(60),
           L({K("= 1 - e"), E("-"), E("6", kGivenColour), E(" / "), E("7.5", kMtbfColour)}, under),
           Gap(60), L({K("= 1 - e"), E("-.8")}, under), L({K("= 1 - .4493")}, under),
           L({K("= "), R(".5507")}, under), Empty(),
           L({K("Thus, we entered "), R(".5507"), K(" in the \""), R("Answer"), K("\" box.")}),
           DemoMoveTo(3900),
           L({R("Note"), K(":  For instructions on entering your answer, click on the "), U("H"),
              K("elp button or type Alt+H.")})}};
}

DemoPageText submit(const DemoFigures&, float) {
  const std::string note = " Note:  ";
  return {
      {L({K("Once you have finished entering your answer, select "), U("S", kBlue),
          B("ubmit Answer"), K(".")}),
       Empty(),
       L({K("If you need help answering the questions, select "), U("T", kRed), R("utor"),
          K(".  Note:  The Tutor button is disabled in Certification Mode.")}),
       Empty(),
       L({K("To end a session, select "), U("E", kMtbfColour), M("nd Practice"), K(" (or "),
          U("E", kMtbfColour), M("nd Certification"), K(").")}),
       DemoMoveTo(3800), L({K(" Note"), K(":  "), K("To select a button, use the mouse, the ")}),
       L({K("hot key (Alt + the underlined letter), or")}, note),
       L({K("press Tab until you reach the button ")}, note), L({K("and press Enter.")}, note)}};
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
           L({K("1. "), B("Display "), U("A", kBlue), B("nswer"),
              K(" will display the answer in red underneath the input box.")}),
           L({K("2. "), B("Display "), U("S", kBlue), B("olution"),
              K(" will perform the same function as it did in Practice Mode.")}),
           Empty(),
           L({R("Note:  Regardless of which option you choose, you must go on to the next part or "
                "problem.")})}};
}

DemoPageText part1Page(const DemoFigures&, float) { return part1(1.0f); }

DemoPageText sessions(const DemoFigures& f, float ff) {
  const std::string questions = std::to_string(f.questionsPerSession);
  DemoLine luck = L({R("GOOD LUCK!")}, std::string(ff == 1.6f ? 7 : 9, ' '));
  luck.points = ff == 1.6f ? 16 : 12;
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
              K(":  A Calculator and an Exponential table are available on the "
                "Toolbar, as well as under the \""),
              U("O"), K("ptions\" pull-down menu.")}),
           Empty(), luck}};
}

}  // namespace

shell::DemoPageText ExpDemo::Page(int page, const DemoFigures& figures, float fontFactor) const {
  static constexpr DemoPageMaker kPages[kDemoPages] = {welcome, parts,  part1Page, part2,
                                                       part3,   submit, errors,    sessions};
  return MakeDemoPage(page, kPages, figures, fontFactor);
}

DemoStage ExpDemo::Stage(int page) const {
  static const DemoExample example{
      kProblem, {kQuestion1, kQuestion2, kQuestion3}, {".1353", ".7902", ".5507"}, ""};
  return ExampleStage(example, page);
}

const std::vector<DemoKey>& DemoKeystrokes(int row) {
  static const std::vector<DemoKey> power{
      {" 2", true}, {"+/-", false}, {"INV", false}, {" ln", false}};
  static const std::vector<DemoKey> logarithm{{"  .", true}, {" 9", true}, {" ln", false}};
  return row == 0 ? power : logarithm;
}

void ExpDemo::Print(shell::PageSurface& p, int page, const DemoFigures& figures,
                    DemoIcons& icons) const {
  const auto ff = static_cast<float>(p.FF());
  const double body = BodyPoints(ff);
  DemoPageText text = page == 3 ? part1(static_cast<float>(p.XF())) : Page(page, figures, ff);
  for (const DemoLine& line : text.lines) {
    const bool keys =
        line.runs.size() == 1 && line.runs[0].text.size() == 2 && line.runs[0].text[0] == kKeysMark;
    if (!keys) {
      PrintDemoText(p, {{line}}, body, &icons);
      continue;
    }
    // The keystrokes: rounded-square keys, blue for digits, green for
    // functions, and the ticked INV check box, one after the other.
    const double side = 330 * p.YF() / forms::twipsPerPixelY();
    const double gap = 150 * p.XF() / forms::twipsPerPixelX();
    const double top = p.Y() + 2;
    double x = 6 * p.CharWidth();
    for (const DemoKey& key : DemoKeystrokes(line.runs[0].text[1] - '0')) {
      const std::string label = key.label;
      if (label == "INV") {
        const double box = p.LineHeight() * 0.8;
        const double y = top + (side - box) / 2;
        p.Box(x, y, x + box, y + box, shell::pagecolor::black);
        p.Line(x + box * 0.2, y + box * 0.5, x + box * 0.45, y + box * 0.8);
        p.Line(x + box * 0.45, y + box * 0.8, x + box * 0.85, y + box * 0.2);
        p.MoveTo(x + box + p.TW(" "), top + (side - p.LineHeight()) / 2);
        p.Color(forms::toQColor(kBlack));
        p.Print(label);
        x = p.X() + gap;
        continue;
      }
      const QColor edge = forms::toQColor(key.digit ? kBlue : forms::RGB(0, 128, 0));
      p.Box(x, top, x + side, top + side, edge);
      p.MoveTo(x + (side - p.TW(label)) / 2, top + (side - p.LineHeight()) / 2);
      p.Color(forms::toQColor(key.digit ? kBlue : kBlack));
      p.Print(label);
      x += side + gap;
    }
    p.Color(forms::toQColor(kBlack));
    p.MoveTo(0, top + side + 4);
  }
}

}  // namespace constlife
