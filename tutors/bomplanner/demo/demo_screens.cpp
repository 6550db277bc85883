/*
 * Describes the demonstration through functions without memory: a screen number goes in, and
 * narration lines, window changes or button states come out. The narration is put together from
 * small builders that each set one or two fields of a Line and leave the rest at their defaults.
 * NextPointer and SwapCaptions take the caption now shown and return what follows it, so that
 * caption is itself the state of the cycle. Captions that occur in more than one function
 * therefore have to stay identical, letter for letter.
 */
#include "tutors/bomplanner/demo/demo_screens.h"

#include <cmath>

namespace bomplanner::demo {
namespace {

// The tolerance absorbs rounding in a computed factor and is still far smaller than the gap
// between the closest two values, 1.25 and 1.28.
bool at(double fontFactor, double value) { return std::fabs(fontFactor - value) < 1e-4; }

// A table's column by font factor: 1.25, 1.6, 1.28, 1.05, any other.
template <class T>
const T& byFactor(const T (&values)[5], double fontFactor) {
  // The order of these tests is the row order of each place table below, so a new factor needs a
  // new row in all of them.
  if (at(fontFactor, 1.25)) return values[0];
  if (at(fontFactor, 1.6)) return values[1];
  if (at(fontFactor, 1.28)) return values[2];
  if (at(fontFactor, 1.05)) return values[3];
  // Serves factor 1 and also any value that matches none of the four, so a lookup always finds a
  // row.
  return values[4];
}

// Each row is x1, y1, x2, y2, and the rows follow byFactor's order. At factor 1.6 the second row
// is taken, so the line runs from (50, 40) to (175, 310).
const PointerPlace kProblemPlaces[5] = {{60, 50, 175, 310},
                                        {50, 40, 175, 310},
                                        {50, 40, 175, 290},
                                        {50, 45, 175, 290},
                                        {80, 60, 175, 310}};
// Shared by the four screens whose link is made by the label helper in StateOfScreen; a change
// here moves the pointer on all of them.
const PointerPlace kStepLabelPlaces[5] = {{200, 50, 120, 310},
                                          {150, 40, 120, 310},
                                          {150, 40, 120, 290},
                                          {190, 50, 120, 290},
                                          {200, 60, 120, 310}};
// The place where screen 2 first shows its pointer; the later steps of the cycle take theirs from
// the tables that follow.
const PointerPlace kSubmitPlaces[5] = {{140, 210, 210, 300},
                                       {110, 160, 210, 300},
                                       {120, 160, 210, 280},
                                       {140, 205, 210, 280},
                                       {210, 250, 240, 300}};
const PointerPlace kTutorPlaces[5] = {{190, 210, 210, 300},
                                      {160, 160, 210, 300},
                                      {160, 160, 210, 280},
                                      {190, 205, 210, 280},
                                      {240, 260, 240, 300}};
const PointerPlace kEndPlaces[5] = {{250, 210, 210, 300},
                                    {190, 160, 210, 300},
                                    {190, 160, 210, 280},
                                    {240, 205, 210, 280},
                                    {300, 260, 240, 300}};
// Used when the cycle comes round to Submit again. The first four rows equal those of
// kSubmitPlaces, but the last differs: at factor 1 the line first starts at (210, 250) and, after
// a full round, at (190, 260).
const PointerPlace kBackToSubmitPlaces[5] = {{140, 210, 210, 300},
                                             {110, 160, 210, 300},
                                             {120, 160, 210, 280},
                                             {140, 205, 210, 280},
                                             {190, 260, 240, 300}};

// Building blocks of the narration.
shell::TextRun t(std::string text) { return shell::Run(std::move(text)); }
// Colour and underline belong to a whole run, so a button name with a hot key is cut into pieces:
// "Clear" becomes "C", an underlined "l" and "ear". Spaces between words have to be inside one of
// the pieces.
shell::TextRun c(std::string text, Ink ink) { return shell::Run(std::move(text), InkColour(ink)); }
shell::TextRun u(std::string text, Ink ink = Ink::Black) {
  return shell::UnderlinedRun(std::move(text), InkColour(ink));
}

// The base of the other builders: starts at the left edge, keeps the current type size and
// remembers nothing until a caller changes those fields.
Line line(shell::TextRuns runs, double down = 0) {
  Line l;
  l.down = down;
  l.runs = std::move(runs);
  return l;
}
// With no runs, PrintNarration goes straight to ending the line, so this takes up one line in the
// type size then in force.
Line blank() { return Line{}; }
// The column is a text column handed to the page's Tab, not a distance in the units of down.
Line column(int col, shell::TextRuns runs, double down = 0) {
  Line l = line(std::move(runs), down);
  l.start = Start::Column;
  l.column = col;
  return l;
}
// Needs a line made by remembering earlier in the same list; without one the remembered x is still
// 0 and the text starts at the left edge.
Line remembered(shell::TextRuns runs, double down = 0) {
  Line l = line(std::move(runs), down);
  l.start = Start::Remembered;
  return l;
}
// The width of `by` is measured but the text is not printed. It has to repeat the opening words of
// the line above, spaces included, for the two to align.
Line indented(std::string by, shell::TextRuns runs, double down = 0) {
  Line l = line(std::move(runs), down);
  l.indentBy = std::move(by);
  return l;
}
// `run` counts from 0 and names the run whose left end is kept. The position stays in force until
// another line remembers a new one.
Line remembering(int run, shell::TextRuns runs, double down = 0) {
  Line l = line(std::move(runs), down);
  l.remember = run;
  return l;
}
// With `on` given, the line is centred as if it held that text. The welcome line passes "Welcome
// to" without its trailing space, so the space does not push the words to the left.
Line centred(shell::TextRun run, std::string on = {}) {
  Line l = line({std::move(run)});
  l.start = Start::Centred;
  l.centreOn = std::move(on);
  return l;
}
// The size lasts beyond this line: every following line of type Keep is printed in it as well.
Line typed(Type type, Line l) {
  l.type = type;
  return l;
}
const std::string kQuote = "\"";

// The blank first line switches to the heading size, so the gap and the three centred lines below
// it share that size. The first line of body text has to switch back, or the rest of the screen
// would stay in the heading size.
std::vector<Line> welcome() {
  return {
      typed(Type::Heading, blank()),
      centred(c("Welcome to ", Ink::Red), "Welcome to"),
      centred(c("Material Requirements Planning's", Ink::Red)),
      centred(c("Demonstration Mode!", Ink::Red)),
      typed(Type::Body,
            line({c(" B O M P L A N N E R", Ink::Magenta), t(" is a computer based information ")},
                 125)),
      line({t(" system designed to handle ordering and ")}, 25),
      line({t(" scheduling of product components whose ")}, 25),
      line({t(" demand depends upon the required number ")}, 25),
      line({t(" of finished products.  ")}, 25),
      line({t(" In each "), c("problem", Ink::Blue), t(" you will be given a ")}, 200),
      line({t(" description of a Material Requirements ")}, 25),
      line({t(" Planning problem and the applicable product ")}, 25),
      line({t(" tree.  You will be asked to solve the problem ")}, 25),
      line({t(" in four steps:")}, 25),
      column(3, {t("Step 1  Construct the Product Tree.")}, 75),
      column(3, {t("Step 2  Low level code the Product Tree.")}, 25),
      column(3, {t("Step 3  Fill the Bill of Materials.")}, 25),
      column(3, {t("Step 4  Develop the BOMPLANNER for a particular ")}, 25),
      [] {
        // Tabs to column 3 like the steps above and then moves on by the width of "Step 4  ", so
        // "component." stands under "Develop" and not under "Step".
        Line l = column(3, {t("component.")});
        l.indentBy = "Step 4  ";
        return l;
      }(),
  };
}

// No line here sets a type, so the whole screen uses the body size that PrintNarration selects
// before its first line. The indent " Note:  " equals the start of the line above it, put together
// from two runs; if that wording changes, the indent has to change too.
std::vector<Line> treeConstruction() {
  return {
      blank(),
      line({t(" In the first step, you will be asked to ")}),
      line({t(" construct the product tree"), t(" such that ")}, 25),
      line({t(" it represents the requirements of the final ")}, 25),
      line({t(" product.  You will construct the tree in the ")}, 25),
      line({t(" box labeled "), c("Tree Construction", Ink::Teal), t(".  To draw the ")}, 25),
      line({t(" branches, highlight the component by ")}, 25),
      line({t(" clicking on it, and click on the number  ")}, 25),
      line({t(" required.  To name a component, click on ")}, 25),
      line({t(" the components list.")}, 25),
      line({t(" Clicking on the "), c("C", Ink::DarkRed), u("l", Ink::DarkRed),
            c("ear", Ink::DarkRed), t(" button will clear the ")},
           100),
      line({t(" work area to construct the product tree.")}),
      line({t(" To undo the last action, click on the "), u("U", Ink::DarkRed),
            c("ndo", Ink::DarkRed)},
           100),
      line({t(" button.")}, 25),
      line({t(" To delete a component and its branches, ")}, 100),
      line({t(" click on the "), u("D", Ink::DarkRed), c("elete", Ink::DarkRed), t(" button.")},
           25),
      blank(),
      line({c(" Note", Ink::Red), t(":  To maximize the work area and view    ")}),
      indented(" Note:  ",
               {t("the complete tree, press "), t(kQuote + "Ctrl + Z" + kQuote), t(".")}, 50),
  };
}

// The note's first line remembers run 1, the text after " Note:  ", and the three lines below
// start at that x. Unlike an indent given as text, this needs no second copy of the prefix.
std::vector<Line> submitting() {
  return {
      blank(),
      line({t(" Once you have finished constructing ")}),
      line({t(" the tree, select "), u("S", Ink::Blue), c("ubmit Tree", Ink::Blue), t(".")}, 25),
      line({t(" If you need help answering the questions, ")}, 150),
      line({t(" select "), u("T", Ink::Red), c("utor", Ink::Red), t(".  "), t("Note:  The "),
            u("T"), t("utor"), t(" button is ")},
           25),
      line({t(" disabled in Certification Mode.")}, 25),
      line({t(" To end a session,"), t(" select "), u("E", Ink::Magenta), c("nd", Ink::Magenta),
            c(" Practice", Ink::Magenta)},
           150),
      line({t(" (or "), u("E"), t("nd Certification"), t(").")}, 25),
      blank(),
      remembering(1, {t(" Note:  "), t("To select a button, use the mouse, ")}, 100),
      remembered({t("the hot key (Alt + the underlined ")}, 25),
      remembered({t("letter), or press Tab until you ")}, 25),
      remembered({t("reach the button and press Enter.")}, 25),
  };
}

// The name in teal is the caption that StateOfScreen gives the pointer on screen 3, so the reader
// can match the text with the picture. The two should be changed together.
std::vector<Line> levelCoding() {
  return {
      blank(),
      line({t(" In the second step, you will be asked to ")}),
      line({t(" restructure the "), c("Product Tree", Ink::Teal), t(" such that it ")}, 25),
      line({t(" reflects low level coding.  To low level code ")}, 25),
      line({t(" the product tree, click on the desired ")}, 25),
      line({t(" component and then click on the up and ")}, 25),
      line({t(" down arrows to move it up or down.  ")}, 25),
      line({t(" Clicking on the "), u("R", Ink::DarkRed), c("eset", Ink::DarkRed),
            t(" button will reset the ")},
           100),
      line({t(" tree to the original product tree.")}, 25),
      blank(),
      line({t(" Once you have finished low level coding ")}, 100),
      line({t(" the tree, select "), u("S", Ink::Blue), c("ubmit Tree", Ink::Blue), t(".")}, 25),
  };
}

// Lines directly after a blank one have no extra move down; the blank line already makes the gap.
// The other lines add 50 units to the normal line advance.
std::vector<Line> billOfMaterials() {
  return {
      blank(),
      line({t(" In the third step of the problem, you will ")}),
      line({t(" be asked to fill in the "), c("Bill of Materials ", Ink::Teal), t("(BOM)")}, 50),
      line({t(" table.  ")}, 50),
      blank(),
      line({t(" The work area is cleared and a table is   ")}),
      line({t(" available to fill in the Bill of Materials (BOM).")}, 50),
      blank(),
      line({t(" Once you have finished filling in the ")}),
      line({t(" Bill of Materials, click on the "), u("S", Ink::Blue), c("ubmit BOM", Ink::Blue)},
           50),
      line({t(" button.")}, 50),
      blank(),
      line({t(" The"), c(" C", Ink::DarkRed), u("l", Ink::DarkRed), c("ear", Ink::DarkRed),
            t(" button clears the whole ")}),
      line({t(" Bill of Materials table. ")}, 50),
  };
}

// The empty line with a move of 100 makes a wider gap than blank() would: the move down is applied
// first, and then the line itself is ended.
std::vector<Line> masterSchedule() {
  return {
      blank(),
      line({t(" In the fourth"), t(" step of the problem, you will ")}),
      line({t(" be asked to fill in the "), c("Master Schedule", Ink::Teal), t(" and")}, 50),
      line({t(" the "), c("Material Requirements Plan ", Ink::Teal), t("of a ")}, 50),
      line({t(" particular component. ")}, 50),
      blank(),
      line({t(" Once you have finished calculating the ")}),
      line({t(" Material Requirements Plan, click on the")}, 50),
      line({t(" "), u("S", Ink::Blue), c("ubmit BOMPLANNER", Ink::Blue), t(" button.")}, 50),
      blank(),
      line({t(" The "), c("C", Ink::DarkRed), u("l", Ink::DarkRed), c("ear ", Ink::DarkRed),
            t("button clears the whole ")}),
      line({t(" Master Schedule & BOMPLANNER table. ")}, 50),
      line({}, 100),
      line({c(" Note", Ink::Red), t(":  To maximize the work area in this ")}),
      indented(" Note:  ", {t("step, press "), t(kQuote + "Ctrl + Z" + kQuote), t(".")}, 50),
  };
}

// The only narration that depends on where the window's icons stand: its middle part is placed by
// their tops and heights, so NarrationPlace has to be filled in before it is printed.
std::vector<Line> toolbarAnswers() {
  std::vector<Line> lines = {
      line({t(" Answers to previous steps can be obtained ")}),
      line({t(" by clicking on the appropriate icon on the ")}),
      line({t(" toolbar.")}),
  };
  // The order has to match the icons from top to bottom, as the index also selects the icon that
  // the caption stands beside.
  const char* captions[3] = {"Product tree with low-level coding", "Bill of Materials",
                             "Master Schedule and BOMPLANNER"};
  for (int i = 0; i < 3; ++i) {
    Line l = column(10, {t(captions[i])});
    // Replaces the Column start set by the builder but keeps column 10, which the AtIcon case
    // still tabs to after it has set the height.
    l.start = Start::AtIcon;
    l.icon = i;
    lines.push_back(l);
  }
  // Takes the print position to the lower edge of icon 2, so the text that follows clears the
  // icons however far down the captions ended.
  Line below = blank();
  below.start = Start::BelowIcons;
  lines.push_back(below);
  lines.push_back(line({t(" The answer buttons on the toolbar are not ")}));
  lines.push_back(line({t(" available before you submit the correct ")}, 50));
  lines.push_back(line({t(" answer or view the solution.")}, 50));
  lines.push_back(blank());
  lines.push_back(line({c(" Note", Ink::Red), t(":  A Calculator and Calculator Help are ")}));
  lines.push_back(indented(" Note:  ", {t("available on the toolbar as well as")}));
  lines.push_back(indented(" Note:  ", {t("under the "), u("O"), t("ptions pull-down menu.")}));
  return lines;
}

// The numbered items start at the left edge and their further lines at column 5. In the closing
// note run 2 is remembered, because the coloured word and the colon with its spaces are two runs
// of their own before the text.
std::vector<Line> answeringWrong() {
  return {
      typed(Type::Body, blank()),
      line({t(" If you should happen to make an error:")}),
      blank(),
      line({t(" "), u("Practice Mode")}),
      line({t("  1. "), c("Try ", Ink::Blue), u("A", Ink::Blue), c("gain", Ink::Blue),
            t(" will allow you to change any ")},
           75),
      column(5, {t("part or all of your answer and ")}, 50),
      column(5, {t("submit it again.")}, 50),
      line({t("  2. "), c("Display ", Ink::Blue), u("H", Ink::Blue), c("int ", Ink::Blue),
            t("will display successive ")},
           50),
      column(5, {t("hints, to help you solve the problem.  ")}, 50),
      column(5, {t("After seeing the last hint, Display "), u("H"), t("int")}, 50),
      column(5, {t("will change to Display "), u("S"), t("olution.")}, 50),
      blank(),
      line({t(" "), u("Certification Mode")}, 50),
      line({t("  1. "), u("N", Ink::Blue), c("ext Step", Ink::Blue),
            t(" will take you to the next step ")},
           75),
      column(5, {t("of the problem.")}, 50),
      line({t("  2. "), c("Display ", Ink::Blue), u("S", Ink::Blue), c("olution ", Ink::Blue),
            t("will display a complete ")},
           50),
      column(5, {t("solution to that step.")}, 50),
      remembering(2, {c("  Note", Ink::Red), t(":  "), t("Regardless of which option you ")}, 50),
      remembered({t("choose, you must go on to the ")}),
      remembered({t("next step or next problem. ")}),
  };
}

std::vector<Line> sessions() {
  // Built ahead of the list because it needs both a centred start and its own type. It comes last,
  // so no later line has to switch the size back.
  Line luck = centred(c("GOOD LUCK!", Ink::Red));
  luck.type = Type::GoodLuck;
  return {
      blank(),
      line({t(" "), u("Practice Mode")}, 100),
      column(5, {t("Each session consists of "), c("4 problems ", Ink::Red)}, 75),
      column(5, {t("with each problem consisting of four ")}, 50),
      column(5, {t("steps.  The problems are similar to those ")}, 50),
      column(5, {t("you will see in Certification Mode. ")}, 50),
      blank(),
      line({t(" "), u("Certification Mode")}, 100),
      column(5, {t("In Certification Mode, you will be given")}, 75),
      column(5, {c("4 problems", Ink::Red), t(".  For each incorrect solution, ")}, 50),
      column(5, {t("you will be given one strike on the ")}, 50),
      column(5, {t("Score Board.  After "), c("4 strikes", Ink::Red), t(", you will")}, 50),
      column(5, {t("have to start over in order to certify.")}, 50),
      blank(),
      blank(),
      luck,
  };
}

}  // namespace

PointerPlace PlaceFor(Place place, double fontFactor) {
  switch (place) {
    case Place::Problem:
      return byFactor(kProblemPlaces, fontFactor);
    case Place::StepLabel:
      return byFactor(kStepLabelPlaces, fontFactor);
    case Place::SubmitButton:
      // Leaves the switch for the return below, which also gives a value outside the enumeration a
      // defined result.
      break;
  }
  return byFactor(kSubmitPlaces, fontFactor);
}

// Starts from the defaults and sets only what the screen changes. An optional left empty means "as
// before", while an explicit false switches something off, so the two are not interchangeable:
// screens can be reached from either side with Prior Step and Next Step.
ScreenState StateOfScreen(int screen) {
  ScreenState s;
  // Index 2 selects the third line and label of the overlay, the same pointer over which
  // doubleLine puts its second line.
  auto label = [](const char* caption) {
    return Link{Place::StepLabel, 2, LinkKind::Label, caption};
  };
  switch (screen) {
    case 0:
      s.picture = "DrawTree.bmp";
      s.resetToolbarPictures = true;
      s.link = Link{Place::Problem, 0, LinkKind::Label, "Problem"};
      s.lineColour = Ink::Red;
      // Needed beside the colour itself, since lineColour has a value, black, even on screens that
      // do not set it.
      s.setsLineColour = true;
      break;
    case 1:
      s.picture = "DrawTree.bmp";
      s.hideButton = true;
      s.link = label("Tree Construction");
      break;
    case 2:
      s.picture = "DrawTree.bmp";
      s.pointerTimer = true;
      // This caption is also the one from which NextPointer starts its cycle; with other wording
      // the pointer would stay where it is.
      s.link = Link{Place::SubmitButton, 0, LinkKind::Command, "&Submit Tree"};
      s.lineColour = Ink::Blue;
      s.setsLineColour = true;
      break;
    case 3:
      s.picture = "tree.bmp";
      s.pointerTimer = true;
      s.hideButton = true;
      s.link = label("Product Tree");
      break;
    case 4:
      s.picture = "Bill.bmp";
      s.link = label("Bill of Materials");
      s.doubleLine = true;
      break;
    case 5:
      s.picture = "Mast_Shd.bmp";
      // Set to false and not left empty, so that the caption swap is stopped and the box is gone
      // whatever was shown before.
      s.captionTimer = false;
      s.imitationBox = false;
      // In a caption a single & marks the hot key, so the ampersand is doubled to be shown as a
      // character.
      s.link = label("Master Schedule && BOMPLANNER");
      s.doubleLine = true;
      break;
    case 6:
      // Going back from screen 7 leads here, so the box and its timer have to be switched off
      // explicitly.
      s.captionTimer = false;
      s.imitationBox = false;
      s.icons = true;
      break;
    case 7:
      // The box and the timer that swaps its captions go together: each screen that sets one sets
      // the other to the same value.
      s.captionTimer = true;
      s.imitationBox = true;
      s.frames = false;
      break;
    case 8:
      s.captionTimer = false;
      s.imitationBox = false;
      s.frames = true;
      s.scoreBoard = true;
      // The one screen that leaves the overlay's pointers and pointer timer untouched.
      s.resetOverlay = false;
      break;
    default:
      break;
  }
  return s;
}

// On the last screen Next Step is off and cannot hold the focus, so Prior Step is marked to take
// it. A number outside 0 to 8 leaves both buttons on.
DemoButtons ButtonsOfScreen(int screen) {
  DemoButtons b;
  b.prior = screen != kFirstScreen;
  b.next = screen != kLastScreen;
  b.priorFocus = screen == kLastScreen;
  return b;
}

std::optional<PointerMove> NextPointer(const std::string& caption, double fontFactor) {
  if (caption == "&Submit Tree")
    return PointerMove{"&Tutor", Ink::Red, byFactor(kTutorPlaces, fontFactor)};
  if (caption == "&Tutor")
    return PointerMove{"&End Practice", Ink::Magenta, byFactor(kEndPlaces, fontFactor)};
  if (caption == "&End Practice")
    return PointerMove{"&Submit Tree", Ink::Blue, byFactor(kBackToSubmitPlaces, fontFactor)};
  return std::nullopt;
}

// Both captions are returned together, so the pair never mixes the two modes: "Try &Again" goes
// with "Display &Hint", and "&Next Step" with "Display &Solution". The second button's present
// caption plays no part.
std::optional<BoxCaptions> SwapCaptions(const std::string& tryagainCaption) {
  if (tryagainCaption == "Try &Again") return BoxCaptions{"&Next Step", "Display &Solution"};
  if (tryagainCaption == "&Next Step") return BoxCaptions{"Try &Again", "Display &Hint"};
  return std::nullopt;
}

// Builds a fresh list at each call, so a caller may change its copy freely. A number without a
// screen gives an empty list, for which PrintNarration prints nothing.
std::vector<Line> NarrationOf(int screen) {
  switch (screen) {
    case 0:
      return welcome();
    case 1:
      return treeConstruction();
    case 2:
      return submitting();
    case 3:
      return levelCoding();
    case 4:
      return billOfMaterials();
    case 5:
      return masterSchedule();
    case 6:
      return toolbarAnswers();
    case 7:
      return answeringWrong();
    case 8:
      return sessions();
    default:
      return {};
  }
}

// Results are in points, before PrintNarration applies its typeScale. "GOOD LUCK!" comes to 15 at
// factor 1.25, 17.92 at 1.28 and 24 at 1.6.
double TypeSize(Type type, double fontFactor) {
  switch (type) {
    case Type::Heading:
      return 9.75 * fontFactor;
    case Type::GoodLuck:
      if (at(fontFactor, 1.28)) return 14 * fontFactor;
      if (at(fontFactor, 1.6)) return 15 * fontFactor;
      return 12 * fontFactor;
    case Type::Body:
    // Keep shares the body size here, though PrintNarration skips its size change for such lines
    // and does not ask for it.
    case Type::Keep:
      break;
  }
  // At 1.6 the product would be 13.2; the body is held at 12.
  return at(fontFactor, 1.6) ? 12 : 8.25 * fontFactor;
}

}  // namespace bomplanner::demo
