/*
 * Draws one worked problem in two places: as numbered steps on a window and as the given data in a
 * data box. PrintDemoStep makes a LectureWriter on the window, hands it to the function of the
 * step and returns the page the writer reports. The step functions set the font first, because
 * later widths are measured in it, and then print line by line in chained calls. PrintDemoData
 * prints through text runs instead and also returns the words. The problem's numbers come partly
 * from constants and the table and partly as fixed text, so they have to be changed together.
 */
#include "tutors/learnrate/ui/demo_pages.h"

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/pages/run_writer.h"
#include "shell/pages/text_run.h"
#include "tutors/learnrate/engine/lc_table.h"
#include "tutors/learnrate/ui/lecture_writer.h"
#include "tutors/learnrate/ui/page_writer.h"

namespace learnrate::ui {

namespace {

const forms::Color kLightBlue = forms::QBColor(9);
const forms::Color kLightRed = forms::QBColor(12);

// The narration's small font: `points` x FontFactor, 12 points at 1.6.
void small(LectureWriter& w, double points) {
  // At 1.6 the size goes straight to the form and the points are ignored, so 8.25 and 8.35 come
  // out alike.
  if (w.at(1.6))
    w.form().FontSize(12);
  else
    w.Size(points);
}

// Steps 2 and 3 both print this text, so they show the same four decimals, trailing zeros
// included.
std::string unitTimeText() {
  return forms::Format(TheLcTable().UnitTime(kDemoPercent, kDemoUnit), "0.0000");
}

void welcome(LectureWriter& w) {
  small(w, 8.35);
  w.Blank().Down(2);
  w.Size(9.75);
  // At FontFactor 1.6 the three heading lines start 7 further right, which keeps their stagger:
  // 27, 23, 21 against 20, 16, 14.
  const bool large = w.at(1.6);
  w.Gap(large ? 27 : 20).T("   Welcome to ", kRed).End();
  w.Gap(large ? 23 : 16).T("   Zidovive Curves' ", kRed).End();
  w.Gap(large ? 21 : 14).T("Demonstration Mode!", kRed).End();
  w.Down(4);
  small(w, 8.35);
  for (const char* line :
       {"  In each problem, you will be given the data",
        "  related to the learning curve model and ",
        "  asked to solve for either the learning curve",
        "  percent, the time required to complete ", "  a particular unit or the time required to",
        "  complete a certain number of units."})
    w.T(line).End(0.3);
  w.Down(3);
  w.Gap(1).T(" The data for the problem will be given in").End(0.3);
  w.T("  the box labeled ").T("\"").T("Data", kTeal).T("\"").T(".").End();
  w.Down(3);
  w.T("  In this example, the time required to ").End(0.3);
  w.T("  complete the").Gap(1).T("first unit", kBlue).Gap(1).T("and the").Gap(1);
  w.T("Zidovive ", kBlue).End(0.3);
  w.Gap(1).T(" curve percent", kBlue).Gap(1).T("are given and we must ").End(0.3);
  w.Gap(1).T(" estimate the time required to complete").End(0.3);
  w.T("  the").Gap(1).T(std::to_string(kDemoUnit), kBlue).T("th unit.").End(1.3);
}

// "t" with its subscript, both in blue, the subscript 1.5 mm lower.
void blueT1(LectureWriter& w) { w.T("t", kBlue).R(SmallLoweredRun("1", 1.5, kBlue)); }

void solution(LectureWriter& w) {
  small(w, 8.25);
  w.Down(6);
  w.Gap(1).T(" In this example,").End(2);
  w.T("  Time required for the 1st unit (");
  blueT1(w);
  w.T(") ");
  // Remembers where the first equals sign begins, so that the one on the next line can be set
  // under it although the labels differ in length.
  const double c = w.X();
  w.T("=").T(" 120", kBlue).T(" hrs").End(3);
  w.Gap(12).T("Zidovive curve percent (").T("L", kBlue).T(") ").At(c).T("= ");
  w.T(std::to_string(kDemoPercent), kBlue).T("%").End(4);
  w.Gap(2).T("Time required for the 16th unit").End(2);
  w.Gap(3).T(" =  ").Sub("t", "1").Gap(1).Times().Gap(1).T("Unit time required for the ");
  w.T("16th unit").End(3);
  // The product uses the table's number itself, not the four-decimal text. With a unit time of
  // about 0.3164, 120 hrs becomes about 37.97, which the page then rounds by showing kDemoAnswer.
  // That constant is not computed here, and 120 and 16th are fixed text, so a change to
  // kDemoFirstUnit, kDemoUnit or kDemoPercent has to reach them too.
  const double unit = TheLcTable().UnitTime(kDemoPercent, kDemoUnit);
  w.Gap(3).T(" =").Gap(1).T("  120").Times().Gap(1).T(" " + unitTimeText(), kBlue);
  w.T("  (From the LcTable)").End(2.5);
  const std::string product = forms::ShortestText(kDemoFirstUnit * unit);
  w.Gap(3).T(" =").Gap(1).T(product).T("  =  ").T(kDemoAnswer, kRed).T(" hrs.").End(3);
  w.Gap(1).T(" Answers should be rounded to at least one").End(0.3);
  w.Gap(1).T(" decimal place before being submitted.").End(1);
  w.Gap(1).T(" e.g.").T(":  " + product + " can be entered as " + kDemoAnswer + ".").End(3);
  w.T("  You must enter the answer, ").T(kDemoAnswer, kRed).T(" in the ").End(0.5);
  w.T("  box labeled ").T("\"").T("Answer", kRed).T("\"").T(".").End();
}

// The unit time is read from the table, but the 16th unit and the 75% beside it are fixed text and
// must agree with kDemoUnit and kDemoPercent.
void lcTable(LectureWriter& w) {
  small(w, 8.25);
  w.Down(2);
  w.T("  In this example, ").T(unitTimeText() + " ", kLightBlue).T("is the unit time for").End(0.3);
  w.T("  the 16th unit assuming a 75% learning").End(0.3);
  w.T("  curve.  This value can be obtained from").End(0.3);
  w.T("  the ").T("LcTable", kBlue).T(".").End(2);
  w.Gap(1).T(" To see the ").T("LcTable", kBlue).T(", click on the table ").End();
  w.T("  icon on the toolbar.").End();
  w.Gap(30).T("[OR]").End();
  w.Gap(2).T("Select ").U("L", kBlue).T("cTable", kBlue).T(" from the ").Gap(1).T("\"").U("O");
  w.T("ptions").T("\"").T(" pull-").End();
  w.T("  down menu or").Down(0.3).T(" press Ctrl+L.").End(2);
  w.T("  To close the ").T("LcTable", kBlue).T(", click on the ").U("C").T("lose").End(0.3);
  w.T("  button of the ").T("LcTable", kBlue).T(" or press Alt+C.").End(2);
  w.Gap(1).T(" To move from the ").T("LcTable", kBlue).T(" to any other ").End(0.3);
  w.T("  box click with the mouse on that box or").End(0.3);
  w.T("  press Ctrl+Tab until you reach that box.").End(2);
  // Measured after the font is set, so the lines under the note hang just past "Note:" at
  // whichever size is in force.
  const double indent = w.Width("Note:") + 2;
  w.Gap(1).T(" Note", kRed).T(":  To get help regarding the ").T("LcTable", kBlue).T(",").End(0.3);
  w.At(indent).Gap(2).T("you may click on the Table Help").End(0.3);
  w.At(indent).Gap(2).T("icon on the toolbar or select Ta").U("b").T("le").End(0.3);
  w.At(indent).Gap(2).T("Help from the").T(" \"").U("O").T("ptions").T("\" ").T("pull-down ");
  w.End(0.3);
  w.At(indent + 1).Gap(1).T("menu or press Ctrl+B.").End();
}

void submit(LectureWriter& w) {
  small(w, 8.25);
  w.Down(3);
  w.Gap(1).T(" Once you have finished entering your ").End(0.4);
  w.T("  answer, select ").U("S", kBlue).T("ubmit Answer", kBlue).T(".").End(4);
  w.T("  If you need help answering the questions,").End(0.4);
  w.T("  select").Gap(1).U("T", kRed).T("utor", kRed).T(".  Note:  The ").U("T").T("utor");
  w.T(" button is ").End(0.4);
  w.T("  disabled in Certification Mode.").End(4);
  w.T("  To end a session, select ").U("E", kMagenta).T("nd Practice", kMagenta).End(0.4);
  w.Gap(1).T(" [or ").U("E").T("nd Certification].").End(5);
  const double indent = w.Width("Note:") + 2;
  w.Gap(1).T(" Note").T(":  To select a button, use the mouse,").End(0.4);
  w.At(indent).T("  the hot key [Alt + the underlined").End(0.4);
  w.At(indent).T("  letter], or press Tab until you").End(0.4);
  w.At(w.Width("Note:  ")).T("  reach the button and press Enter.").End().Blank();
}

void errors(LectureWriter& w) {
  small(w, 8.25);
  w.Down(1);
  w.Gap(2).T(" If you should happen to make an error:").End(1);
  w.Gap(3).U("Practice Mode").End(1);
  // Two columns are kept: d is a measured width and places the continuation lines, while c, taken
  // below, is where the text of item 1 really began and places the text of item 2.
  const double d = w.Width("    1.  ");
  w.Gap(5).T("1. ");
  const double c = w.X();
  w.T("Try", kBlue).Gap(1).U("A", kBlue).T("gain", kBlue).T(" will allow you to change").End(0.2);
  w.Gap(10).T("your answer and submit it again.").End(0.5);
  w.Gap(5).T("2.  ").At(c).Gap(1).T("Display ", kBlue).U("H", kBlue).T("int ", kBlue);
  w.T("will display successive ").End(0.2);
  w.At(d + 0.5).T("hints to help you solve the problem.").End(0.2);
  w.At(d).T(" After seeing the last hint,").Gap(1).T("Display ", kBlue).End(0.2);
  w.At(d).Gap(1).U("H", kBlue).T("int ", kBlue).T("will change to ").T("Display", kBlue).Gap(1);
  w.U("S", kBlue).T("olution", kBlue).T(".").End();
  w.Gap(5).T("3.  ").T("Display ", kBlue).U("S", kBlue).T("olution", kBlue);
  w.T(" will display a ").End(0.2);
  w.At(d).T(" complete solution to the problem.").End(0.2);
  w.Down(0.5);
  w.Gap(3).U("Certification Mode").End(1);
  w.Gap(5).T("1.  ").Gap(1).T("Display", kBlue).Gap(1).U("A", kBlue).T("nswer", kBlue);
  w.T(" will display the ").End(0.2);
  w.Gap(9).T("  correct answer in red underneath").End();
  w.Gap(9).T("  the input box.").End(0.5);
  w.Gap(5).T("2.  ").Gap(1).T("Display ", kBlue).U("S", kBlue).T("olution", kBlue);
  w.T(" performs the same ").End(0.2);
  w.Gap(9).T("  function as it did in the Practice ").End(0.1);
  w.Gap(9).T("  Mode.").End(1);
  const double note = d - 5;
  w.At(note).T("Note", kRed).T(":  Regardless of which option you ").End(0.2);
  w.At(note + w.Width("Note:")).T("  choose, you must go on to the").End(0.2);
  w.At(note + w.Width("Note:")).T("  next problem.").End();
  w.T(" ").End();
}

void sessions(LectureWriter& w, int questions, int strikesAllowed) {
  small(w, 8.25);
  const std::string asked = std::to_string(questions) + " questions";
  w.Down(2);
  w.T("   ").U("Practice Mode").End(1);
  w.At(2).T("   Each session consists of ").T(asked, kRed).T(".").End();
  w.At(2).T("   The questions are similar to those you").End(0.5);
  w.At(2).T("   will see in Certification Mode.").End(3);
  w.T("   ").U("Certification Mode").End(1.5);
  w.At(2).T("   In Certification Mode, you will be given").End(0.5);
  w.At(2).Gap(3).T(asked, kRed).T(".  For each incorrect answer, ").End(0.5);
  w.At(2).T("   you will be given one strike on the").End(0.5);
  w.At(2).T("   ").T("\"").T("Score Board", kTeal).T("\"").T(".  After").Gap(1);
  // One more than the allowed number, since the strike after the last allowed one ends the
  // attempt: with 2 allowed the page says 3 strikes.
  w.T(std::to_string(strikesAllowed + 1) + " strikes", kRed).T(", you will ").End(0.5);
  w.At(2).T("   have to start over in order to certify.").End(3);
  const double indent = w.Width("Note:") + 2;
  w.Gap(1).T("  Note", kRed).T(":  A Calculator, LcTable and Table").End(0.5);
  w.At(indent).T("   Help are available on the toolbar,").End(0.5);
  w.At(indent).T("   as well as under the ").T("\"").U("O").T("ptions").T("\"").End(0.5);
  w.At(indent).T("   pull-down menu.").End().Blank().Blank();
  w.Size(12);
  const std::string luck = "GOOD LUCK!";
  // The size is set before the measuring, as the line is centred by its own width: on a window 100
  // wide, a text of 30 would start at 35.
  w.At((w.form().ScaleWidth() - w.Width(luck)) / 2).T(luck, kLightRed).End();
  small(w, 8.25);
}

}  // namespace

PrintedPage PrintDemoStep(forms::Form& window, int step, int questions, int strikesAllowed) {
  // A step out of range returns an empty page before a writer exists, so nothing is drawn.
  if (step < 1 || step > kDemoSteps) return {};
  LectureWriter w(window, 0, 1);
  switch (step) {
    case 1:
      welcome(w);
      break;
    case 2:
      solution(w);
      break;
    case 3:
      lcTable(w);
      break;
    case 4:
      submit(w);
      break;
    case 5:
      errors(w);
      break;
    // Reached for step 6 and for anything above it that kDemoSteps allows, so a further step needs
    // a case of its own. The caller's questions and strikesAllowed matter just here.
    default:
      sessions(w, questions, strikesAllowed);
      break;
  }
  return w.page();
}

// Prints the problem's data and returns the same words, so a caller need not read them back from
// the form. With plain set, the blue is dropped and the end reads "75% learning curve percent." in
// place of "75% learning curve."
std::string PrintDemoData(forms::Form& data, bool plain) {
  data.Cls();
  // The scale comes before the position and before toPixelsW below, which both go by it; in
  // another scale the gaps would no longer be twips.
  data.ScaleMode(forms::vbTwips);
  data.CurrentX(0);
  data.CurrentY(0);
  data.ForeColor(forms::vbBlack);
  // The given numbers blue, except in the plain wording; gaps in twips.
  const forms::Color given = plain ? shell::kRunBlack : shell::InkColour(shell::Ink::Blue);
  using shell::EndingLine;
  using shell::Gapped;
  using shell::Run;
  shell::TextRuns runs = {
      shell::EmptyLine(),
      Gapped(10, Run("   An assembly operation requires ")),
      Run("120", given),
      EndingLine(Gapped(1, Run(plain ? " hrs to" : " hrs to "))),
      EndingLine(Gapped(10, Run("   complete its first unit and is known to have"))),
      Gapped(10, Run("   a"))};
  if (plain) {
    runs.push_back(Gapped(1, Run(" 75%")));
    runs.push_back(EndingLine(Run(" learning curve percent.")));
  } else {
    runs.push_back(Gapped(1, Run(" 75", given)));
    runs.push_back(Run("%"));
    runs.push_back(EndingLine(Run(" learning curve.")));
  }
  shell::RunWriting twips;
  // One gap unit is the pixel width of one twip, so a gap of 10 is 10 twips wide.
  twips.gapUnit = data.toPixelsW(1);
  shell::PrintRuns(data, runs, twips);
  // The text as printed, its lines joined by "\n" (the empty first line and
  // the last line's end left out).
  std::string text;
  for (const shell::TextRun& r : runs) text += r.text + (r.endLine ? "\n" : "");
  // The opening empty line and the last run's line end would leave a newline at either end; both
  // are cut, while those between the lines stay. The first line keeps its leading blanks, as the
  // search skips newlines alone.
  text.erase(0, text.find_first_not_of('\n'));
  text.erase(text.find_last_not_of('\n') + 1);
  return text;
}

}  // namespace learnrate::ui
