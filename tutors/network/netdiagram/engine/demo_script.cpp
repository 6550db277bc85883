/*
 * Supplies the content of the demonstration: the text of its screens, what each one shows or
 * hides, and the sample problem they use. DemoScreen and StageDemoScreen take the same screen
 * number, 0 to 5, so a screen added or moved must change in both. The text is put together by the
 * Page builder from coloured runs; only RulesPage depends on the session's numbers. Story, table
 * and network all come from DemoProblem and so belong to one problem. Nothing is kept between
 * calls: DemoWalkWorkButtons changes flags that its caller owns.
 */
#include "tutors/network/netdiagram/engine/demo_script.h"

namespace netdiagram {
namespace {

using shell::DemoLine;
using shell::DemoPageText;
using shell::TextRun;
using Kind = DemoLine::Kind;
using Runs = std::vector<TextRun>;

constexpr forms::Color kBlack = forms::RGB(0, 0, 0);
constexpr forms::Color kDarkBlue = forms::RGB(0, 0, 128);  // palette 1
constexpr forms::Color kCyan = forms::RGB(0, 128, 128);    // palette 3
constexpr forms::Color kLightRed = forms::RGB(255, 0, 0);  // palette 12
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);
// The same value as kLightRed; this one colours the Tutor caption, the other headings and
// emphasis.
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kMagenta = forms::RGB(255, 0, 255);

// R makes a plain run and U an underlined one; both are black unless a colour is given.
TextRun R(std::string text, forms::Color colour = kBlack) { return {std::move(text), colour}; }
TextRun U(std::string text, forms::Color colour = kBlack) {
  return {std::move(text), colour, true};
}

// A button's caption as the button shows it: the text before the access
// letter, the letter underlined, the rest, all in the colour.
Runs Caption(const std::string& text, std::size_t key, forms::Color colour) {
  // Caption("Clear", 1, c) gives "C", an underlined "l" and "ear", matching Alt+L. An empty piece
  // before or after the letter is left out. The key must be an index inside the text: one past the
  // end underlines nothing, and further on substr throws.
  Runs runs;
  if (key > 0) runs.push_back(R(text.substr(0, key), colour));
  runs.push_back(U(text.substr(key, 1), colour));
  if (key + 1 < text.size()) runs.push_back(R(text.substr(key + 1), colour));
  return runs;
}

// Collects the lines of one screen in order. Each call adds to the end and returns the page, so a
// screen reads from top to bottom as one chain.
class Page {
 public:
  // A line starting after `blanks` blank characters.
  Page& at(int blanks, Runs runs) {
    DemoLine l;
    // The indent becomes a black run of its own in front, so it is not underlined or coloured with
    // the text; with 0 no run is added.
    if (blanks > 0)
      runs.insert(runs.begin(), R(std::string(static_cast<std::size_t>(blanks), ' ')));
    l.runs = std::move(runs);
    text_.lines.push_back(std::move(l));
    return *this;
  }
  Page& at(int blanks, std::string text) { return at(blanks, Runs{R(std::move(text))}); }
  // A line whose text starts under the end of `alignUnder` on the line above.
  Page& under(std::string alignUnder, Runs runs) {
    // Only the text to measure is stored here, not a position, so the line still fits when the
    // font size changes.
    DemoLine l;
    l.runs = std::move(runs);
    l.alignUnder = std::move(alignUnder);
    text_.lines.push_back(std::move(l));
    return *this;
  }
  Page& under(std::string alignUnder, std::string text) {
    return under(std::move(alignUnder), Runs{R(std::move(text))});
  }
  // Adds lines of the Empty kind, which carry no runs, unlike a text line with an empty string.
  Page& blank(int count = 1) {
    for (int i = 0; i < count; ++i) {
      DemoLine l;
      l.kind = Kind::Empty;
      text_.lines.push_back(std::move(l));
    }
    return *this;
  }
  // Takes a distance in twips instead of whole lines; it may be negative, as in RulesPage, which
  // uses -5.
  Page& gap(double twips) {
    DemoLine l;
    l.kind = Kind::Gap;
    l.gap = twips;
    text_.lines.push_back(std::move(l));
    return *this;
  }
  // Changes the line added last, so it comes right after the line it is meant for and needs at
  // least one line on the page.
  Page& sized(double points) {
    text_.lines.back().points = points;
    return *this;
  }
  // Moves the text out, so it is the last call on a page.
  DemoPageText done() { return std::move(text_); }

 private:
  DemoPageText text_;
};

// Puts several run lists into one line. Caption yields up to three runs, so the plain pieces
// around it are wrapped in lists of their own to fit.
Runs Join(std::vector<Runs> parts) {
  Runs out;
  for (Runs& p : parts)
    for (TextRun& r : p) out.push_back(std::move(r));
  return out;
}

// "Step n:  Title": the label dark blue, the title light red, both
// underlined, the two blanks between not.
Runs StepHeading(const std::string& label, const std::string& title) {
  return {U(label, kDarkBlue), R("  "), U(title, kLightRed)};
}

DemoPageText Welcome() {
  // Each sized() covers one line, so both heading lines ask for 9.75 themselves.
  Page p;
  p.blank()
      .at(5, {R(std::string("Welcome to ") + kTitle + "'s", kLightRed)})
      .sized(9.75)
      .at(13, {R("Demonstration Mode!", kLightRed)})
      .sized(9.75)
      .blank(2)
      .at(6, "In this module, you will be given a list of activities,")
      .at(6, "their expected times and their precedence relationships")
      .at(6, "and you will be asked to do the following:")
      .at(6, "")
      .blank()
      .at(9, "a) Draw an on-arc precedence diagram.")
      .at(9, "b) Find the activities on the critical path.")
      .at(9, "c) Find the length of the critical path.")
      .blank(2)
      .at(6, {R("The box labeled \""), R("Problem Description", kCyan), R("\" contains details")})
      .at(6, {R("of the problem.  The box labeled \""), R("Status", kCyan), R("\" contains the")})
      .at(6, {R("Level", kDarkBlue), R(", the "), R("Question", kDarkBlue), R(" number and the "),
              R("Step", kDarkBlue), R(" number of")})
      .at(6, "the problem you are currently working on.")
      .blank();
  return p.done();
}

DemoPageText StepOne() {
  // Spells out how the note's first line begins: one blank of indent, "Note" and ":  ". The lines
  // after it are aligned under the end of this string, so a change of indent or blanks there must
  // be made here too.
  const std::string note = " Note:  ";
  Page p;
  p.blank()
      .at(1, {R("The box labeled \""), R("Work Area", kCyan), R("\" contains")})
      .at(1, "the work area for all the three steps.")
      .blank()
      .at(1, {R("In the box labeled \""), R("Q for Step", kLightRed), R("\", the")})
      .at(1, "question for each step will be shown.")
      .blank()
      .at(1, StepHeading("Step 1:", "Drawing a precedence diagram"))
      .blank()
      .at(1, "The tool box at the right edge of the")
      .at(1, {R("Work Area", kDarkBlue), R(" contains all the tools needed")})
      .at(1, "for drawing a precedence diagram.")
      .at(1, Join({{R("Press the ")},
                   Caption("Help", 0, kDarkBlue),
                   {R(" button or type ")},
                   {R("Alt+H", kDarkBlue)},
                   {R(" to")}}))
      .at(1, "find out how to use the drawing tools.")
      .blank()
      .at(1, "To start a new drawing, you can clear")
      .at(1, Join({{R("the drawing area by pressing ")}, Caption("Clear", 1, kDarkBlue)}))
      .at(1, {R("or by typing "), R("Alt+L", kDarkBlue), R(".")})
      .blank()
      .at(1, {R("Note", kLightRed), R(":  From the \""), U("O"), R("ptions\" pull-down")})
      .under(note, {R("menu, you can click on "), R("Student's", kDarkBlue)})
      .under(note, {R("Precedence Table", kDarkBlue), R(" (SPT) to view")})
      .under(note, "the precedence relationships")
      .under(note, "you are drawing.");
  return p.done();
}

DemoPageText StepsTwoAndThree() {
  Page p;
  p.blank()
      .at(1, StepHeading("Step 2:", "Critical Path"))
      .blank()
      .at(1, "In this step, you must determine the")
      .at(1, "critical path in the network diagram.")
      .blank()
      .at(1, {R("You will use the "), R("Select Tool", kDarkBlue), R(" provided")})
      .at(1, "in the tool box to select the activities on")
      .at(1, "the critical path.  To select an activity,")
      .at(1, "click on the nodes connecting it.")
      .blank(2)
      .at(1, StepHeading("Step 3:", "Length of the Critical Path"))
      .blank()
      .at(1, "In this step, you will find the length")
      .at(1, "of the critical path and enter the value")
      .at(1, {R("in the box labeled "), R("Length of the", kDarkBlue)})
      .at(1, {R("Critical Path", kDarkBlue), R(".")});
  return p.done();
}

DemoPageText SessionButtons() {
  // Two blanks in front here, since this note is indented by 2 and not by 1.
  const std::string note = "  Note:  ";
  Page p;
  p.blank()
      .at(2, "There are two levels in Practice Mode.")
      .at(2, {R("In "), R("Level 1", kDarkBlue), R(", you will be solving simple")})
      .at(2, {R("problems and in "), R("Level 2", kDarkBlue), R(", the problems")})
      .at(2, {R("are similar to those in "), R("Level 1", kDarkBlue), R(";")})
      .at(2, "however, they are more complex.  At")
      .at(2, "any time while in Practice Mode, you")
      .at(2, "can move to another level by pressing")
      .at(2, "F1 or F2.")
      .blank()
      .at(2, "Once you have finished entering your")
      .at(2, Join({{R("answer, select ")}, Caption("Submit Answer", 0, kBlue), {R(".")}}))
      .gap(45)
      .at(2, "If you need help answering the")
      .at(2, Join({{R("questions, select ")}, Caption("Tutor", 0, kRed), {R(". Note:  The")}}))
      .at(2, {U("T"), R("utor button is disabled in Certification")})
      .at(2, "Mode.")
      .gap(45)
      .at(2, Join({{R("To end a session, select ")}, Caption("End Practice", 0, kMagenta)}))
      .at(2, Join({{R("(or ")}, Caption("End Certification", 0, kDarkBlue), {R(").")}}))
      .gap(110)
      .at(2, "Note:  To select a button, use the")
      .under(note, "mouse, the hot key (Alt+the")
      .under(note, "underlined letter) or press Tab")
      .under(note, "until you reach the button and")
      .under(note, "press Enter.");
  return p.done();
}

DemoPageText AfterAnError() {
  // Matches the note's first line at the end of this page, which has an indent of 2, "Note" and ":
  // ".
  const std::string note = "  Note:  ";
  Page p;
  p.blank()
      .at(1, "If you should happen to make an error:")
      .gap(100)
      .at(1, {U("Practice Mode")})
      .gap(50)
      .at(2, Join({{R("1.  ")}, Caption("Try Again", 4, kDarkBlue), {R(" allows you to change")}}))
      .at(5, "any part or all of your answer and")
      .at(5, "submit it again.")
      .gap(50)
      .at(2,
          Join({{R("2.  ")}, Caption("Explain Error", 1, kDarkBlue), {R(" gives an explanation")}}))
      .at(5, "of your error and allows you to")
      .at(5, "access hints and the solution.")
      .at(5, "However, if you view the solution,")
      .at(5, "you must go on to the next step.")
      .gap(50)
      .at(2,
          Join({{R("3.  ")}, Caption("Display Hint", 8, kDarkBlue), {R(" will give you a hint")}}))
      .at(5, "for working the problem.")
      .blank()
      .at(1, {U("Certification Mode")})
      .gap(50)
      .at(2, Join({{R("1.  ")}, Caption("Display Answer", 8, kDarkBlue), {R(" will display the")}}))
      .at(5, "correct answer in red.")
      .gap(50)
      .at(2,
          Join(
              {{R("2.  ")}, Caption("Explain Error", 1, kDarkBlue), {R(" will perform the same")}}))
      .at(5, "function as it did in Practice Mode.")
      .blank()
      .at(2, {R("Note", kLightRed), R(":  Regardless of which option you")})
      .under(note, "choose, you must go on to the")
      .under(note, "next step of the problem.");
  return p.done();
}

DemoPageText RulesPage(const SessionNumbers& numbers) {
  const int n = numbers.questionsPerSession;
  // The wrong step that goes one beyond the strikes allowed is the one that ends the attempt: with
  // 2 allowed the page says 3 steps. With 0 allowed it says 1 step, which is why the plural below
  // hangs on strikesAllowed > 0.
  const int m = numbers.strikesAllowed + 1;
  // Three blanks after the colon, as in the calculator note below; the other pages have two.
  const std::string note = "  Note:   ";
  Page p;
  p.blank()
      .at(2, {U("Practice Mode")})
      .gap(50)
      .at(2, {R("Each session consists of "), R(std::to_string(kPracticeQuestions), kLightRed),
              R(" questions", kLightRed), R(".")})
      .at(2, "Each question will have 3 steps.  The")
      .at(2, "questions in Level 2 are similar to")
      .at(2, "those you will see in Certification Mode.")
      .blank()
      .at(2, {U("Certification Mode")})
      .gap(50)
      .at(2, "In Certification Mode, you will be given")
      .at(2, {R(std::to_string(n), kLightRed), R(n == 1 ? " question " : " questions ", kLightRed),
              R("with 3 steps in each")})
      .at(2, "question.  For each incorrect answer,")
      .at(2, "you will be given one strike on the")
      .at(2, {R("\""), R("Score Board", kCyan), R("\".  If you answer "),
              R(std::to_string(m), kLightRed), R(numbers.strikesAllowed > 0 ? " steps" : " step")})
      .at(2, "incorrectly, you will have to start over")
      .at(2, "in order to certify.")
      .blank()
      .at(2, {R("Note", kLightRed), R(":   A Calculator is available on")})
      .under(note, "the toolbar, as well as under")
      .under(note, {R("the \""), U("O"), R("ptions\" pull-down menu.")})
      .blank(2)
      .gap(-5)
      .at(9, {R("GOOD LUCK!", kLightRed)})
      .sized(9.75);
  return p.done();
}

}  // namespace

std::string DemoProblemText() { return problemStory(DemoProblem().story); }

Rows DemoProblemRows() {
  // A copy of the problem's rows, so the change of wording below stays in the demonstration.
  Rows rows = PrecedenceRows(DemoProblem());
  // Row 0 is passed over, and a row needs a second column to be looked at. Only a cell that is
  // exactly "End" changes; longer texts holding the word stay.
  for (std::size_t r = 1; r < rows.size(); ++r)
    if (rows[r].size() > 1 && rows[r][1] == "End") rows[r][1] = "end";
  return rows;
}

void LoadDemoNetwork(network::Network& drawing, float xFactor, float yFactor) {
  // Replaces whatever the drawing held, with the problem built for the two scale factors.
  drawing = DemoProblem(xFactor, yFactor).net;
  for (int i = 0; i < drawing.nodeCount; ++i) {
    network::NetNode& node = drawing.nodes[static_cast<std::size_t>(i)];
    // Goes by the node's number, not its index, and writes 0 for the others, so just 1, 3, 5 and 6
    // are selected whatever the problem brought along.
    node.selected =
        (node.number == 1 || node.number == 3 || node.number == 5 || node.number == 6) ? 1 : 0;
  }
}

// The pairs run in two chains, a to c to e and b to d to f. They are written out here and not
// derived from DemoProblem, so a change of the sample problem has to be carried over by hand.
std::vector<std::pair<std::string, std::string>> DemoStudentTableRows() {
  return {{"a", "c"}, {"b", "d"}, {"c", "e"}, {"d", "f"}};
}

// A number outside 0 to 5 gives a page without lines.
shell::DemoPageText DemoScreen(int screen, const SessionNumbers& numbers) {
  switch (screen) {
    case 0:
      return Welcome();
    case 1:
      return StepOne();
    case 2:
      return StepsTwoAndThree();
    case 3:
      return SessionButtons();
    case 4:
      return AfterAnError();
    case 5:
      return RulesPage(numbers);
    default:
      return {};
  }
}

double DemoBodyPoints(float fontFactor) {
  // Factor 1.6 is an exception: the product would be 13.2 points, but 12 is used. A factor of 1.05
  // gives about 8.66. The comparison is exact, so the caller has to pass the float 1.6f itself; a
  // value a little off takes the product.
  return fontFactor == 1.6f ? 12.0 : 8.25 * static_cast<double>(fontFactor);
}

// A field that a case does not set keeps the default of DemoStaging. To change what a screen does
// to a control, look at the cases of its neighbours too, as several set the same control in
// opposite ways.
DemoStaging StageDemoScreen(int screen) {
  using D = DemoStaging::Drawing;
  using C = DemoStaging::BoxColour;
  DemoStaging s;
  // These four are worked out before the switch, so they come out false for each screen not named
  // here, including numbers out of range.
  s.levelPanel = screen == 3;
  s.practiceTwinEnabled = screen == 3;
  s.timer1 = screen == 4;
  s.timer2 = screen == 3;
  switch (screen) {
    case 0:
      // The wide window is asked for on this screen only; the next one moves the window again
      // without it.
      s.wideWindow = s.moveWindow = true;
      s.problemAndStatus = Staged::Show;
      s.workArea = Staged::Hide;
      s.questionLabels = Staged::Hide;
      s.studentTable = Staged::Hide;
      s.lengthBox = Staged::Hide;
      break;
    case 1:
      s.moveWindow = true;
      s.problemAndStatus = Staged::Hide;
      s.workArea = Staged::Show;
      s.questionLabels = Staged::Show;
      s.question = "Draw an on-arc precedence diagram from the table.";
      s.drawing = D::Plain;
      s.studentTable = Staged::Show;
      // The drawing and undo tools show while the Select Tool is hidden; the next screen turns
      // this round, as its text speaks of selecting the path.
      s.drawingTools = Staged::Show;
      s.undoTool = Staged::Show;
      s.selectTool = Staged::Hide;
      s.lengthBox = Staged::Hide;
      s.helpAndClear = true;
      break;
    case 2:
      s.studentTable = Staged::Hide;
      s.lengthBox = Staged::Show;
      // The same length is given on the next screen, in a white box instead of a grey one; the two
      // texts have to agree.
      s.lengthText = "26";
      s.lengthColour = C::Grey;
      s.questionLabels = Staged::Show;
      s.question =
          "Choose activities on the critical path using the \"Select Tool\" in the tool box.";
      s.wrongBox = Staged::Hide;
      // Uses the selection that LoadDemoNetwork describes as nodes 1, 3, 5 and 6.
      s.drawing = D::CriticalPath;
      s.drawingTools = Staged::Hide;
      s.undoTool = Staged::Hide;
      s.selectTool = Staged::Show;
      break;
    case 3:
      s.questionLabels = Staged::Hide;
      s.wrongBox = Staged::Hide;
      // Named again here, as are the box and its text, so this screen does not lean on what the
      // one before it set.
      s.drawing = D::CriticalPath;
      s.lengthBox = Staged::Show;
      s.lengthText = "26";
      s.lengthColour = C::White;
      s.studentTable = Staged::Hide;
      s.drawingTools = s.selectTool = s.undoTool = Staged::Hide;
      s.submitLit = true;
      break;
    case 4:
      s.drawing = D::Cleared;
      s.lengthBox = Staged::Hide;
      s.questionLabels = Staged::Hide;
      // Shows the wrong-answer box in place of the work shown before, and hides the score board;
      // screen 5 swaps the two.
      s.wrongBox = Staged::Show;
      s.scoreBoard = Staged::Hide;
      s.lengthColour = C::Grey;
      s.selectTool = Staged::Hide;
      break;
    case 5:
      s.wrongBox = Staged::Hide;
      s.scoreBoard = Staged::Show;
      break;
    default:
      break;
  }
  return s;
}

// Picks the place by exact float comparison; a factor that is none of 1.0, 1.6 and 1.05 takes the
// last line, which differs from the 1.05 one in its first number only.
LevelPanelPlace DemoLevelPanel(float fontFactor) {
  if (fontFactor == 1.0f) return {1260, 540, 1245};
  if (fontFactor == 1.6f) return {1990, 800, 1700};
  if (fontFactor == 1.05f) return {1390, 610, 1365};
  return {1790, 610, 1365};
}

// Moves the lit flag one place round the ring submit, tutor, end and back to submit, and returns
// which button it left, 1 to 3. From submit lit, three calls return 1, 2, 3 and light submit
// again. With no flag set it returns 0 and changes nothing, so the caller has to light one first.
int DemoWalkWorkButtons(bool& submit, bool& tutor, bool& end) {
  if (submit) {
    submit = false;
    tutor = true;
    // Returning here keeps it to one move a call; otherwise the flag just set would be picked up
    // by the next test.
    return 1;
  }
  if (tutor) {
    tutor = false;
    end = true;
    return 2;
  }
  if (end) {
    end = false;
    submit = true;
    return 3;
  }
  return 0;
}

// Gives the left and right captions for a counter; 0 and anything above 2 get the last pair. The
// ampersand stands before the access letter, and the letters have to match those underlined on the
// AfterAnError page, such as the "x" of "Explain Error" at index 1.
std::pair<std::string, std::string> DemoWrongBoxCaptions(int counter) {
  switch (counter) {
    case 1:
      return {"Try &Again", "Display &Hint"};
    case 2:
      return {"Display &Answer", "Display &Solution"};
    default:
      return {"Try &Again", "E&xplain Error"};
  }
}

}  // namespace netdiagram
