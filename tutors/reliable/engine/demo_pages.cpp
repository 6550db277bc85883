/*
 * Builds the ten pages of the narration as lists of print steps; nothing is drawn here.
 * DemoNarration() picks a builder by step number, and the builder starts with an empty page,
 * chains text, colour and position calls on it in printing order, and returns it. The small
 * helpers at the top cover the recurring line shapes and each leave the page at the start of a new
 * line, whereas PracticeWord() writes in the middle of one. Only the first and last pages depend
 * on values from the caller.
 */
#include "tutors/reliable/engine/demo_pages.h"

#include <string>

namespace reliable {

using shell::Ink;

namespace demo_detail {

// A line at the margin.
void Say(TutorPage& p, const std::string& text, int widths = 1) {
  // Texts are broken into lines by hand and each call ends its line, so a longer sentence has to
  // be split over several calls. Two widths set a line further in, as Sessions() does under its
  // headings.
  p.margin(widths).text(text).endLine();
}

// Only the word is coloured; the quotation marks keep the normal colour, and `after` brings the
// punctuation or the rest of the line.
void Quoted(TutorPage& p, const std::string& word, PageColour colour, const std::string& after) {
  p.margin(1).text("\"").text(word, colour).text("\"" + after).endLine();
}

void Level(TutorPage& p, const char* name, std::initializer_list<const char*> lines) {
  // The previous line has already been ended, so the opening endLine() leaves a blank line above
  // the heading. The list below it sits one margin deeper.
  p.endLine().margin(1).underlined(name).endLine().down(50);
  for (const char* line : lines) p.margin(2).blue(line).endLine();
}

TutorPage Welcome(float fontFactor) {
  TutorPage p;
  // This size is meant for the three centred lines alone, so points(0) follows them before the
  // body text starts. At a factor of 1 they are 9.75 points against a body of 8.25.
  p.endLine().points(9.75 * fontFactor);
  for (const char* line : {"Welcome to", "Reliability & Redundancy's", "Demonstration Mode!"})
    p.centreLine(line, Ink::Red);
  p.points(0).endLine();
  Say(p, "In this module, there will be three ");
  Say(p, "different types of problems: ");
  Level(p, "Level A",
        {"Finding the reliability of a system with no", "backups and whose components are in ",
         "series."});
  Level(p, "Level B",
        {"Finding the reliability of a system with ", "backups and whose components are in ",
         "series."});
  Level(p, "Level C", {"Drawing a system and then finding its", "reliability."});
  return p;
}

// "Thus, VALUE should be entered in the "Answer" box."
void Thus(TutorPage& p, const char* value, const char* tail, const char* boxTail) {
  // The two tails come from the caller because the spacing and the final stop differ slightly from
  // page to page.
  p.margin(1).text("Thus, ").red(value).text(tail).endLine();
  p.margin(1).text("\"").red("Answer").text(std::string("\"") + boxTail).endLine();
}

// Components in series must all work, so their reliabilities are multiplied: 0.8 x 0.9 = 0.72, x
// 0.8 = 0.576, x 0.7 = 0.4032, rounded to 0.403. The figures are plain text and not calculated, so
// another example means changing every line that shows one.
TutorPage LevelA() {
  TutorPage p;
  p.endLine();
  Say(p, "In Level A, you will be asked to calculate ");
  Say(p, "the reliability of the system that is ");
  Say(p, "graphically displayed in the box labeled");
  Quoted(p, "System", Ink::Teal, ".");
  p.gap(2);
  Say(p, "To solve the example problem, multiply ");
  Say(p, "the component reliabilities:");
  p.down(50).gap(2);
  p.atX(850).text(".8 x .9 x .8 x .7 ").endLine();
  // The equals signs stand at 700 and the figures at 850, which lines the results up under the
  // product.
  p.down(100).atX(700).text("= ").atX(850).text("0.4032 ").endLine();
  p.down(100).atX(700).text("= ").atX(850).red("0.403 ").text("    (rounded to 3 decimals)");
  p.endLine().gap(3);
  Thus(p, "0.403", " should be entered in the ", " box.");
  return p;
}

// The backup adds only the cases where the primary fails and both switch and backup work: 0.2 x
// 0.9 x 0.9 = 0.162, and 0.8 + 0.162 = 0.962. SystemReliability() uses this result as its first
// factor, so the two pages must change together.
TutorPage LevelB() {
  TutorPage p;
  p.gap(2);
  Say(p, "In Level B, the system consists of several");
  p.margin(1).teal("components").text(", some of which have ").endLine();
  p.margin(1).blue("backups ").text("with ").text("switches ", Ink::Magenta);
  p.text("connecting them ").endLine();
  for (const char* line :
       {"to the components.  Each problem is ", "solved in steps:  computing the reliability ",
        "of each subsystem and then computing ", "the system reliability."})
    Say(p, line);
  p.endLine();
  for (const char* line :
       {"In this example, we must enter the ", "reliability (expressed as a probability) for",
        "the first subsystem.  Since the subsystem ", "is composed of a primary component, a  ",
        "switch, and a backup, the reliability of", "the subsystem is:"})
    Say(p, line);
  p.endLine().down(50).atX(450).text("0.8 + [(1 - 0.8) x 0.9 x 0.9]").endLine();
  p.down(50).atX(250).text("= ").atX(450).red("0.962").endLine().endLine();
  Thus(p, "0.962", " should be entered in the ", " box.");
  return p;
}

// Continues the example of LevelB(): 0.962 x 0.9 = 0.8658, and x 0.972 = 0.8415576, rounded to
// 0.842.
TutorPage SystemReliability() {
  TutorPage p;
  p.endLine();
  Say(p, "Next, you will be asked to determine the ");
  Say(p, "probability for each of the remaining  ");
  Say(p, "subsystems.  ");
  p.endLine();
  p.atX(450).text("Subsystem 2 ").atX(1600).text("=  ").red("0.9").endLine();
  p.atX(450).text("Subsystem 3 ").atX(1600).text("=  ").red("0.972").endLine().endLine();
  for (const char* line :
       {"In the last step, you will be asked to find  ", "the system reliability.  For the system ",
        "given in the example, the reliability is", "calculated in the following manner."})
    Say(p, line);
  p.gap(2).atX(850).text("0.962 x 0.9 x 0.972").endLine();
  p.down(50).atX(650).text("=").atX(850).text("0.8415576").endLine();
  p.down(50).atX(650).text("=").atX(850).red("0.842").text("    (rounded to 3 decimals)");
  p.endLine().gap(2);
  Thus(p, "0.842", " should be entered in the  ", " box. ");
  return p;
}

TutorPage LevelC() {
  TutorPage p;
  p.gap(2);
  Say(p, "In Level C, the problems are initially presented in the");
  Quoted(p, "Problem Description", Ink::Teal, " box.  Given this information,");
  Say(p, "you will be asked to solve this problem in three steps ");
  Say(p, "as follows: ");
  p.gap(2).atX(450).text("1.  ").blue("Draw the system.").endLine().endLine();
  p.atX(450).text("2.  ").blue("Determine the reliability of each subsystem.").endLine().endLine();
  p.atX(450).text("3.  ").blue("Determine system reliability.").endLine();
  // The note is pinned at height 4000 instead of following the text, so anything added above must
  // end before that. Its lines start at 750 to hang beside the word "Note".
  p.atY(4000).margin(1).red("Note").text(": ").atX(750).text("The box labeled \"");
  p.teal("Status").text("\" gives the question ").endLine();
  p.atX(750).text("number and the step of the problem which you").endLine();
  p.atX(750).text("are currently solving.").endLine();
  return p;
}

TutorPage WorkArea() {
  TutorPage p;
  p.gap(2);
  Say(p, "In the first step in Level C, you will be asked to ");
  Say(p, "draw the system which is specified in the ");
  Say(p, "Problem Description in the space provided in ");
  p.margin(1).text("the \"").teal("Work Area").text("\" box.").endLine().gap(2);
  Say(p, "Subsequent steps are similar to those in ");
  Say(p, "Level B.  The question for each step will be ");
  Say(p, "given in the box below the Work Area. ");
  // This note has four lines against three in LevelC(), and it is pinned higher, at 3800.
  p.atY(3800).margin(1).red("Note").text(": ").atX(750).text("For the instructions on using the  ");
  p.endLine().atX(750).text("drawing tool to construct the system, ").endLine();
  p.atX(750).text("click on ").underlined("H").text("elp with the mouse or press ").endLine();
  p.atX(750).text("Alt+H.").endLine();
  return p;
}

// The P is a piece of its own because underlining applies to a whole piece. No margin is set and
// no line is ended here; the caller does both.
void PracticeWord(TutorPage& p) {
  p.text("\"").underlined("P", Ink::Blue).blue("ractice").text("\"");
}

TutorPage PracticeMenu() {
  TutorPage p;
  p.gap(2).margin(1).text("To start a practice session, select ");
  PracticeWord(p);
  p.text(" ").endLine();
  Say(p, "from the main menu.  Then, click on an option ");
  p.margin(1).text("with your mouse or press ").red("A").text(", ").red("B").text(", or ");
  p.red("C").text(" on your ").endLine();
  Say(p, "keyboard.");
  p.gap(2);
  Say(p, "At any time during a practice session, you can ");
  Say(p, "change the level you are in by selecting ");
  p.margin(1);
  PracticeWord(p);
  p.text(" from the main menu or by pressing ").endLine();
  Say(p, "the following control keys:");
  p.gap(2);
  // The two arrays run in parallel, so F2 goes with level B. The extra 100 twips come before each
  // row but the first, which already follows a gap.
  const char* keys[] = {"F1", "F2", "F3"};
  const char* levels[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) p.down(100);
    p.atX(1200).teal(keys[i]).text(" for Level ").red(levels[i]).endLine();
  }
  return p;
}

TutorPage Buttons() {
  TutorPage p;
  p.endLine();
  Say(p, "For each step of each question:");
  p.endLine();
  Say(p, "Once you have finished entering your answer,");
  // The note at the foot of the page explains an underlined letter as the hot key with Alt, so the
  // letters underlined here have to agree with the captions of the buttons.
  p.margin(1).text("select ").underlined("S", Ink::Blue).blue("ubmit Answer").text(".").endLine();
  p.endLine();
  Say(p, "If you need help answering the questions,");
  p.margin(1).text("select ").underlined("T", Ink::Red).red("utor").text(".  Note:  The ");
  p.underlined("T").text("utor").text(" button is ").endLine();
  Say(p, "disabled in Certification Mode.");
  p.endLine();
  p.margin(1).text("To end a session, select ").underlined("E", Ink::Magenta);
  p.text("nd Practice ", Ink::Magenta).text("(or ").endLine();
  p.margin(1).underlined("E").text("nd Certification).").endLine();
  p.atY(3800).margin(1).text("Note").text(":").atX(700).text(
      "To select a button use the mouse, the ");
  p.endLine().atX(700).text("hot key (Alt + the underlined letter), or").endLine();
  p.atX(700).text("press Tab until you reach the button ").endLine();
  p.atX(700).text("and press Enter.").endLine();
  return p;
}

TutorPage Errors() {
  TutorPage p;
  p.endLine().margin(1).text("If you should happen to make an error:").endLine();
  p.endLine().margin(1).underlined("Practice Mode").endLine();
  // This move is not multiplied by YFactor, unlike the down(100) under the second heading.
  p.downUnscaled(100);
  // The number is printed from the left edge and the text starts at 555, so the further lines of
  // an item, also set at 555, align with its first.
  p.text("    1.  ").atX(555).blue("Try ").underlined("A", Ink::Blue).blue("gain ");
  p.text("allows you to change your").endLine();
  p.atX(555).text("answer and submit it again.").endLine();
  p.text("    2.  ").atX(555).blue("E").underlined("x", Ink::Blue).blue("plain Error");
  p.text(" gives an explanation of ").endLine();
  for (const char* line :
       {"your error and allows you to see the ", "solution to the problem.  However, if you ",
        "view the solution, you must go on to the ", "next problem or next step."})
    p.atX(555).text(line).endLine();
  p.endLine().margin(1).underlined("Certification Mode").endLine().down(100);
  p.text("    1.  ").atX(555).blue("Display ").underlined("A", Ink::Blue).blue("nswer");
  p.text(" will display the correct").endLine();
  p.atX(555).text("answer in red.").endLine();
  p.text("    2.  ").atX(555).blue("E").underlined("x", Ink::Blue).blue("plain Error");
  p.text(" will perform the same").endLine();
  p.atX(555).text("function as it did in Practice Mode.").endLine();
  p.gap(3).text(" ").red("Note").text(":").atX(700).text("Regardless of which option you choose, ");
  p.endLine().atX(700).text("you must go on to the next problem or ").endLine();
  p.atX(700).text("next step.").endLine();
  return p;
}

TutorPage Sessions(float fontFactor, int questions, int strikes) {
  TutorPage p;
  p.gap(2).margin(1).underlined("Practice Mode", Ink::Blue).endLine().down(50);
  Say(p, "Each practice session within levels A, B, and ", 2);
  p.margin(2).text("C consists of ").red(std::to_string(questions) + " questions");
  p.text(".  The problems in ").endLine();
  Say(p, "Level C are similar to those you will see in ", 2);
  Say(p, "Certification Mode.", 2);
  p.gap(2).margin(1).underlined("Certification Mode", Ink::Blue).endLine().down(50);
  p.margin(2).text("In Certification Mode, you will be given").red(" " + std::to_string(questions));
  p.endLine().margin(2).red("questions").text(" with 4 to 6 steps each.  For each ").endLine();
  Say(p, "incorrect answer, you will be given one strike ", 2);
  p.margin(2).text("on the \"").teal("Score Board").text("\".  After ");
  // The caller passes the strikes that are still tolerated, and the next one ends the attempt:
  // with 3 allowed the page says "4 strikes".
  p.red(std::to_string(strikes + 1) + " strikes").text(", you ").endLine();
  Say(p, "will have to start over in order to certify.", 2);
  p.text("  ").endLine();
  // The mark records where the text after "Note:" begins, and the next two lines return to it. The
  // indent thus follows the printed width of the word, where other pages use a fixed position. The
  // mark must be set before atMark() uses it.
  p.margin(1).red("Note").text(":  ").markStart(1).text("A Calculator is available on").endLine();
  p.atMark(1).text("the Toolbar, as well as ").endLine();
  p.atMark(1).text("under the \"").underlined("O").text("ptions\" pull-down menu.").endLine();
  // With a factor of 1.6 the closing line is 16 x 1.6 = 25.6 points and starts at 1000. Otherwise
  // it is 12 times the factor and starts at 1200.
  p.points((fontFactor == 1.6f ? 16 : 12) * fontFactor).endLine();
  p.atX(fontFactor == 1.6f ? 1000 : 1200).red("GOOD LUCK!").endLine();
  p.points(0);
  return p;
}

}  // namespace demo_detail

// A factor of 1.6 gives 12 points instead of 8.25 x 1.6 = 13.2; other factors scale in proportion,
// 1.25 giving 10.3125. The comparison is exact, so a factor slightly off 1.6f takes the
// proportional branch.
double DemoBodyPoints(float fontFactor) { return fontFactor == 1.6f ? 12 : 8.25 * fontFactor; }

// A step outside 1 to 10 gives an empty page, not an error. A further step needs both a case here
// and a higher kDemoSteps.
TutorPage DemoNarration(int step, float fontFactor, int questionsPerSession, int strikesAllowed) {
  switch (step) {
    case 1:
      return demo_detail::Welcome(fontFactor);
    case 2:
      return demo_detail::LevelA();
    case 3:
      return demo_detail::LevelB();
    case 4:
      return demo_detail::SystemReliability();
    case 5:
      return demo_detail::LevelC();
    case 6:
      return demo_detail::WorkArea();
    case 7:
      return demo_detail::PracticeMenu();
    case 8:
      return demo_detail::Buttons();
    case 9:
      return demo_detail::Errors();
    case 10:
      return demo_detail::Sessions(fontFactor, questionsPerSession, strikesAllowed);
    default:
      return {};
  }
}

}  // namespace reliable
