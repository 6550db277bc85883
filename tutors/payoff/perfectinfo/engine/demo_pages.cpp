/*
 * Supplies the demonstration with one hand-filled problem and the text that explains it page by
 * page. DemoProblem builds the same kind of InfoProblem as the generator does, but with constants
 * and no random draws, so it is the same at each call. DemoNarration returns a fresh view for a
 * page number and keeps no state between pages. The two are tied together only by their numbers:
 * the results quoted in the narration are typed in as text, so a change to the payoffs or
 * probabilities means working them out again on pages 2, 4 and 5.
 */
#include "tutors/payoff/perfectinfo/engine/demo_pages.h"

#include "tutors/payoff/perfectinfo/engine/view_builders.h"

namespace perfectinfo {

using namespace build;

InfoProblem DemoProblem() {
  InfoProblem p;
  p.ScenarioKind = kStore;
  // Layout 1 for both makes StateCount() and AlternativeCount() return 3, so Listed() and Shown()
  // give 1, 2, 3 and ShownPair plays no part.
  p.StateLayout = 1;
  p.AlternativeLayout = 1;
  // Slot 0 is a filler, since states count from 1. The other three must add up to 1 for the
  // expected values to hold.
  p.StateProbability = {0, 0.2, 0.5, 0.3};
  const int payoffs[3][3] = {{72, 14, 1}, {64, 11, 3}, {58, 9, 4}};
  // The array has one row per alternative while the table takes the state first, so the indexes
  // swap: at(3, 1), Low for Build New Store, receives payoffs[0][2] = 1.
  for (int a = 1; a <= 3; ++a)
    for (int s = 1; s <= 3; ++s) p.table.at(s, a) = payoffs[a - 1][s - 1];
  p.table.AlternativeName = {"", "Build New Store", "Expand existing facility", "Do nothing"};
  // The table keeps its own counts apart from the layouts above, so both have to be set to agree.
  p.table.StateCount = 3;
  p.table.AlternativeCount = 3;
  // The same wording as the store scenario with three alternatives in the generator; a change to
  // one belongs in the other too.
  p.text = {std::string("In view of past excess demand, ") + kRetailerName + ", is",
            "considering three alternatives:  build a new store, expand its",
            "existing facility or do nothing.  Estimated profits for the",
            "alternatives under three states of nature are given in the",
            "following table.  The probability of occurrence for each state ",
            "of nature is given in parenthesis beside it."};
  return p;
}

// Margin and top get defaults first and single pages override them, so a new page needs to set
// just what differs. Line breaks are fixed by hand: each entry of `lines` is one printed line, and
// longer wording has to be split again.
TutorView DemoNarration(int page, bool shortMode) {
  TutorView v;
  v.caption = "Demo";
  v.margin = 50;
  v.top = 0;
  switch (page) {
    case 1:
      v.top = 1;
      v.lines = {Centred("Welcome to", Ink::Red, 9.75f),
                 Centred("Expected Value of", Ink::Red, 9.75f),
                 Centred("Perfect Information's", Ink::Red, 9.75f),
                 Centred("Demonstration Mode", Ink::Red, 9.75f),
                 Empty(),
                 L({P("This module gives the profits under")}),
                 L({P("different levels of market demand")}),
                 L({P("for different alternatives and asks")}),
                 L({P("you to calculate the Expected Value")}),
                 L({P("of Perfect Information step by")}),
                 L({P("step.")})};
      break;
    case 2:
      // The 22.6 takes the best payoff of each state, weighted by its probability: 72 x 0.2 + 14 x
      // 0.5 + 4 x 0.3 = 14.4 + 7 + 1.2. Under Low the best is Do nothing's 4, not the first
      // alternative's 1.
      v.lines = {L({P("This module consists of 3 steps.")}),
                 Empty(),
                 L({P("In "), P("Step 1", Ink::Blue), P(", you will be asked to find")}),
                 L({P("the "), P("Expected Value Under Certainty", Ink::Blue), P(".")}),
                 L({P("In this example, the Expected ")}),
                 L({P("Value Under Certainty is "), P("$22.6", Ink::Red), P(".  ")}),
                 L({P("Thus, we entered "), P("22.6 ", Ink::Red), P("in the")}),
                 L({P("\""), P("Answer", Ink::Red), P("\" box.")})};
      break;
    case 3:
      v.lines = {L({P("In "), P("Step 2", Ink::Blue), P(", you will be asked to find")}),
                 L({P("the EMV for each alternative.")}),
                 Empty(),
                 Empty(),
                 L({P("EMV ", Ink::Green), P("for an alternative = ")}),
                 L({DemoFormula()}),
                 Empty(),
                 L({P("where "), P("n ", Ink::DarkBlue), P("is the number of states of")}),
                 L({P("nature.")})};
      break;
    case 4:
      v.margin = 100;
      v.top = 2;
      // The three EMVs weight each alternative's own row: 14.4 + 7 + 0.3 = 21.7 for the new store,
      // 12.8 + 5.5 + 0.9 = 19.2 for the expansion and 11.6 + 4.5 + 1.2 = 17.3 for doing nothing.
      v.lines = {L({P("In this example, the EMV for each  ")}),
                 L({P("alternative is "), P("$21.7", Ink::Red), P(", "), P("$19.2", Ink::Red),
                    P(", "), P("$17.3", Ink::Red)}),
                 L({P("respectively.  Thus, we entered ")}),
                 L({P("21.7", Ink::Red), P(", "), P("19.2", Ink::Red), P(", "),
                    P("17.3 ", Ink::Red), P("in the column ")}),
                 L({P("for \""), P("EMV", Ink::Red), P("\".")})};
      break;
    case 5:
      // The 0.9 is page 2's 22.6 less 21.7, the largest of page 4's EMVs, so it changes whenever
      // either of them does.
      v.lines = {
          L({P("In "), P("Step 3", Ink::Blue), P(", you will be asked to find")}),
          L({P("the PERFECTINFO.  PERFECTINFO can be found using")}),
          L({P("the formula,")}),
          L({P("PERFECTINFO ", Ink::Magenta), P("= "), P("Expected Value under", Ink::Blue)}, 250),
          L({P("certainty ", Ink::Blue), P("- Maximum "), P("EMV ", Ink::Green)}, 15, 1000),
          L({P("In this example, PERFECTINFO is "), P("$0.9", Ink::Red), P(".")}, 250),
          L({P("Thus, we entered "), P("0.9", Ink::Red), P(" in the ")}),
          L({P("\""), P("Answer", Ink::Red), P("\" box.")})};
      break;
    case 6:
      v.top = 2;
      v.lines = {
          L({P(" Once you have finished entering ")}),
          L({P(" your answer, select "), U("S", Ink::Blue), P("ubmit Answer", Ink::Blue), P(".")}),
          Empty(),
          L({P(" If you need help answering the ")}),
          L({P(" questions, select "), U("T", Ink::Red), P("utor", Ink::Red), P(".  ")}),
          L({P(" Note:  The "), U("T"), P("utor"), P(" button is ")}, 50),
          L({P(" disabled in "), P("Certification Mode.")})};
      break;
    case 7:
      v.top = 2;
      v.lines = {L({P(" To end a session, select ")}),
                 L({P(" "), U("E", Ink::Purple), P("nd Practice ", Ink::Purple), P("(or "), U("E"),
                    P("nd Certification).")}),
                 Empty(),
                 L({P(" Note:")}),
                 L({P("A button can be chosen with the")}, 0, 550),
                 L({P("mouse, with its hot key (Alt and")}, 0, 550),
                 L({P("the underlined letter) or by")}, 0, 550),
                 L({P("pressing Tab up to the button")}, 0, 550),
                 L({P("and then Enter.")}, 0, 550)};
      break;
    case 8:
      v.lines = {
          L({P("If you should happen to make ")}, 60, 100),
          L({P("an error:")}, 0, 100),
          L({U("Practice Mode")}, 50, 100),
          L({P("1.  Try "), U("A", Ink::Blue), P("gain", Ink::Blue), P(" allows the answer")}, 0,
            100),
          L({P("to be changed and submitted again.")}, 0, 400),
          L({P("2.  Display "), U("H", Ink::Blue), P("int", Ink::Blue), P(" shows successive")}, 0,
            100),
          L({P("hints; after the last hint,")}, 0, 400),
          L({P("Display "), U("H"), P("int changes to")}, 0, 400),
          L({P("Display "), U("S"), P("olution.")}, 0, 400),
          L({P("3.  Display "), U("S", Ink::Blue), P("olution", Ink::Blue), P(" shows the")}, 0,
            100),
          L({P("complete solution.")}, 0, 400)};
      break;
    case 9:
      v.lines = {
          L({P("If you should happen to make")}, 60, 100),
          L({P("an error:")}, 0, 100),
          L({U("Certification Mode")}, 50, 100),
          L({P("1.  Display "), U("A", Ink::Blue), P("nswer", Ink::Blue), P(" shows the correct")},
            0, 100),
          L({P("answer in red.")}, 0, 400),
          L({P("2.  Display "), U("S", Ink::Blue), P("olution", Ink::Blue), P(" works as in")}, 0,
            100),
          L({P("Practice Mode.")}, 0, 400),
          L({P("Note", Ink::Red), P(":  Whichever option you choose,")}, 150, 100),
          L({P("you must go on to the next step")}, 0, 550),
          L({P("or problem.")}, 0, 550)};
      break;
    case 10: {
      // Only the certification figures follow `shortMode`: 2 questions and 2 strikes with it, 5
      // and 3 without. The practice session's 5 questions are plain text in the lines below and
      // stay the same in both modes.
      const std::string questions = shortMode ? "2" : "5";
      const std::string strikes = shortMode ? "2" : "3";
      v.lines = {
          L({U("Practice Mode", Ink::Blue)}, 60, 100),
          L({P("Each session consists"), P(" of "), P("5", Ink::Red)}, 25, 100),
          L({P("questions"), P(".  There "), P("are 3 steps in ")}, 0, 100),
          L({P("each question.   ")}, 0, 100),
          Empty(),
          L({P(" "), U("Certification Mode", Ink::Blue)}, 0, 100),
          L({P("In Certification Mode, you will be ")}, 25, 100),
          L({P("given "), P(questions, Ink::Red), P(" questions"), P(" consisting of ")}, 0, 100),
          L({P("3 steps each.  "), P("For each incorrect ")}, 0, 100),
          L({P("answer, you will be given one ")}, 0, 100),
          L({P("strike on the \""), P("Score Board", Ink::Teal), P("\".  "), P("After ")}, 0, 100),
          L({P(strikes), P(" strikes", Ink::Red), P(","), P(" you will have to start")}, 0, 100),
          L({P("over in order to certify.")}, 0, 100)};
      break;
    }
    // Page 11 has no case of its own, so any number outside 1 to 10, such as 0 or 12, also shows
    // this closing page instead of an empty view.
    default:
      v.top = 1;
      v.lines = {L({P("Note", Ink::Red), P(":  The calculator and the data")}, 0, 100),
                 L({P("can be reached from the toolbar")}, 0, 550),
                 L({P("and from the "), U("O"), P("ptions menu.")}, 0, 550),
                 L({P("The data button shows the")}, 0, 550),
                 L({P("values of the earlier steps.")}, 0, 550),
                 Empty(),
                 Empty(),
                 Centred("This is the end of", Ink::Blue, 9.75f),
                 Centred("Demonstration", Ink::Blue, 9.75f),
                 Empty(),
                 Centred("GOOD LUCK!", Ink::Red, 12.0f)};
      break;
  }
  return v;
}

}  // namespace perfectinfo
