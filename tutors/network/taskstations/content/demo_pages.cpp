/*
 * Builds the narration of the demonstration screen by screen as a DemoPageText and draws nothing
 * itself. DemoNarration picks a case by screen number, fills a Screen by chained calls, takes the
 * finished lines out with done() and appends them to the page it returns. Lines that show a
 * button's access letter are made with hotLine and appended between two Screens or after the last
 * one, so the order of the add and push_back calls is the order of the lines on the window. Line
 * breaks are fixed in the text, so a reworded sentence has to be broken again by hand.
 */
#include "tutors/network/taskstations/content/demo_pages.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace taskstations::content {

namespace {

using shell::DemoLine;
using shell::DemoPageText;
using shell::TextRun;

const forms::Color kDemoInk = forms::QBColor(0);
const forms::Color kDemoBlue = forms::QBColor(9);
const forms::Color kDemoDarkRed = forms::QBColor(4);
const forms::Color kDemoDarkCyan = forms::QBColor(3);
const forms::Color kDemoLightRed = forms::QBColor(12);
const forms::Color kDemoYellow = forms::QBColor(14);

// The third member of a run is its underline flag, which these three helpers leave off. Underlined
// runs, and runs in the dark red, dark cyan or yellow ink, are written out in braces where they
// are used.
TextRun ink(const std::string& t) { return {t, kDemoInk, false}; }
TextRun blue(const std::string& t) { return {t, kDemoBlue, false}; }
TextRun red(const std::string& t) { return {t, kDemoLightRed, false}; }

// The lines of one screen as they are built.
class Screen {
 public:
  // Columns count from 1, so Screen(4) indents by three spaces. The column must be at least 1:
  // with 0 the subtraction gives -1, which turns into a huge unsigned length.
  explicit Screen(int column) : indent_(static_cast<std::size_t>(column - 1), ' ') {}
  // A line of runs at the screen's column (or `column` when given).
  Screen& line(std::initializer_list<TextRun> runs, int column = 0) {
    DemoLine l;
    // The indent is a run of its own, ahead of the caller's runs, so a caller never adds leading
    // spaces for the column. Zero stands for no column given and falls back on the screen's
    // indent; a column of 3 on Screen(2) gives two spaces instead of one.
    l.runs.push_back(
        ink(column > 0 ? std::string(static_cast<std::size_t>(column - 1), ' ') : indent_));
    l.runs.insert(l.runs.end(), runs.begin(), runs.end());
    page_.lines.push_back(std::move(l));
    return *this;
  }
  Screen& text(const std::string& t, int column = 0) { return line({ink(t)}, column); }
  // Lines that continue a note or numbered item: under the text after `lead`.
  Screen& under(const std::string& lead, std::initializer_list<TextRun> runs) {
    DemoLine l;
    // No indent run is added here. The line carries the text it has to clear, indent included, so
    // the start follows from that text and not from a guessed number of spaces. After an item set
    // at column 3 on Screen(2), the lead is " 1. " with a space in front: one space of indent plus
    // that lead makes two spaces and "1. ", just what stands before the item's words.
    l.alignUnder = indent_ + lead;
    l.runs.assign(runs.begin(), runs.end());
    page_.lines.push_back(std::move(l));
    return *this;
  }
  Screen& blank() {
    // The values go by position, so a change in the order of DemoLine's members must be carried
    // over here and to the same initialiser at the start of DemoNarration.
    page_.lines.push_back({DemoLine::Kind::Empty, {}, "", 0, 0, true});
    return *this;
  }
  // A step heading: its label in blue, then its title in light red, underlined.
  Screen& heading(const std::string& label, const std::string& title) {
    return line({{label, kDemoBlue, true}, {title, kDemoLightRed, true}});
  }
  // A line at its own size (points x font factor unless `scaled` is false).
  Screen& sized(std::initializer_list<TextRun> runs, double points, bool scaled) {
    DemoLine l;
    // The screen's column has no effect on such a line: no indent run is put in front, and the
    // callers centre the banner with spaces in their own first run.
    l.runs.assign(runs.begin(), runs.end());
    l.points = points;
    l.scaled = scaled;
    page_.lines.push_back(std::move(l));
    return *this;
  }
  // Moves the page out, so it is the last call on a Screen. Text that follows goes into a new
  // Screen, as the notes of screens 1 and 2 do.
  DemoPageText done() { return std::move(page_); }

 private:
  std::string indent_;
  DemoPageText page_;
};

// A button caption in blue with its access letter underlined.
std::vector<TextRun> hot(const std::string& word) {
  // Only the first letter can be the access letter here. The word must not be empty, since
  // substr(1) throws on an empty string.
  return {{word.substr(0, 1), kDemoBlue, true}, {word.substr(1), kDemoBlue, false}};
}

// Joins the parts into one line. The indent is passed as text because the line is made outside a
// Screen, and it must match that screen's column by hand: three spaces beside Screen(4), one
// beside Screen(2).
DemoLine hotLine(const std::string& indent, std::initializer_list<std::vector<TextRun>> parts) {
  DemoLine l;
  l.runs.push_back(ink(indent));
  for (const std::vector<TextRun>& p : parts) l.runs.insert(l.runs.end(), p.begin(), p.end());
  return l;
}

// Turns a braced list into a vector, so that plain pieces can stand beside the result of hot() in
// the list given to hotLine.
std::vector<TextRun> runs(std::initializer_list<TextRun> r) { return r; }

}  // namespace

DemoPageText DemoNarration(int screen, int questionsPerSession, int strikesAllowed,
                           float fontFactor) {
  // The test is for exact equality, so the large layout is taken only when the caller passes the
  // very float 1.6f. The banner is then a fixed 12 points; scaled like the other sizes it would be
  // 9.75 x 1.6 = 15.6 points.
  const bool large = fontFactor == 1.6f;
  const double bannerPoints = large ? 12 : 9.75;
  DemoPageText page;
  // Put in before the switch, so each screen begins with an empty line whichever case runs.
  page.lines.push_back({DemoLine::Kind::Empty, {}, "", 0, 0, true});
  // Takes its argument by value because it empties it: the lines are moved into the page, after
  // those already there. A case may call it more than once.
  auto add = [&page](DemoPageText more) {
    for (DemoLine& l : more.lines) page.lines.push_back(std::move(l));
  };
  switch (screen) {
    case 0: {
      Screen s(4);
      s.sized({ink("       "), red("Welcome to Line Balancing's")}, bannerPoints, !large);
      s.sized({ink("          "), red("Demonstration Mode!")}, bannerPoints, !large);
      s.blank();
      s.text("Each problem gives a list of tasks, the")
          .text("time of each task and the task(s)")
          .text("immediately preceding each one.  You")
          .text("find a possible solution for a balanced")
          .line({ink("assembly line in a sequence of "), blue("SEVEN"), ink(" steps.")})
          .blank()
          .line({ink("The box labeled "), blue("Problem Description")})
          .text("holds the details of the problem; the")
          .line({ink("box labeled "), blue("Status"), ink(" shows the "), blue("Step")})
          .line({ink("number and the "), blue("Question"), ink(" number.")})
          .blank()
          .line({ink("In "), blue("DEMONSTRATION MODE"), ink(" move on with")});
      // From here on the lines are added to the finished page, since Screen has no call that takes
      // the vectors hot() returns. They land below all the lines chained above.
      DemoPageText t = s.done();
      t.lines.push_back(
          hotLine("   ", {hot("Next"), runs({ink(" Step (Alt+N)"), ink(", back with")})}));
      t.lines.push_back(
          hotLine("   ", {hot("Prior"), runs({ink(" Step (Alt+P)"), ink(" and end with")})}));
      t.lines.push_back(hotLine("   ", {hot("End"), runs({ink(" Demo (Alt+E).")})}));
      add(std::move(t));
      break;
    }
    case 1: {
      Screen s(2);
      s.line({ink("The box labeled "), blue("Work Area"), ink(" holds")})
          .text("the work area of all the seven steps.")
          .blank()
          .line({{"Context-sensitive hints come from the", kDemoDarkRed, false}})
          .line({{"HINT", kDemoBlue, false}, {" button at the top.", kDemoDarkRed, false}})
          .blank()
          .line({blue("When in Practice (or Certification) Mode:")});
      DemoPageText t = s.done();
      t.lines.push_back(hotLine(" ", {runs({ink("Select ")}), hot("Submit"),
                                      runs({blue(" Answer")}), runs({ink(" after entering")})}));
      t.lines.push_back(hotLine(
          " ", {runs({ink("an answer.  Select ")}), hot("Tutor"), runs({ink(" for help")})}));
      t.lines.push_back(hotLine(" ", {runs({ink("(disabled in Certification Mode.)")})}));
      t.lines.push_back(hotLine(
          " ", {runs({ink("End a session with ")}), hot("End"), runs({blue(" Practice")})}));
      t.lines.push_back(hotLine(" ", {runs({ink("(or "), blue("End Certification"), ink(").")})}));
      add(std::move(t));
      // A second Screen is needed because the first was emptied by done(). Its lines follow the
      // button lines only because it is added after them.
      Screen n(2);
      n.blank()
          .line({red("Note:  "), ink("a button is selected with the")})
          .under("Note:  ", {ink("mouse, with its hot key (Alt and the")})
          .under("Note:  ", {ink("underlined letter) or with Tab and")})
          .under("Note:  ", {ink("Enter.")});
      add(n.done());
      break;
    }
    case 2: {
      Screen s(2);
      s.text("Here is a brief description of how to go")
          .text("about solving a problem.")
          .line({ink("The question of each step is shown in")})
          .line({ink("the box labeled "), blue("Question"), ink(".")})
          .blank()
          .heading("Step 1: ", "Drawing a precedence diagram")
          .text("The tool box at the right edge of the")
          .line({blue("Work Area"), ink(" holds the drawing tools.")});
      DemoPageText t = s.done();
      t.lines.push_back(hotLine(" ", {hot("Help"), runs({ink(" (Alt+H) explains them, and")})}));
      // The word is put together by hand, as hot() would underline the C while the access key is
      // Alt+L, the second letter.
      t.lines.push_back(hotLine(" ", {runs({ink("C")}), runs({{"l", kDemoBlue, true}}),
                                      runs({blue("ear"), ink(" (Alt+L) starts a new drawing.")})}));
      add(std::move(t));
      Screen n(2);
      n.blank()
          .line({red("Note: "), ink("the diagram can be drawn with the")})
          .under("Note: ", {blue("Keyboard "), ink("or the "), blue("Mouse"), ink(".")});
      add(n.done());
      break;
    }
    case 3: {
      Screen s(2);
      s.heading("Step 2: ", "Cycle Time")
          .text("Determine the maximum cycle time per")
          .text("station that achieves management's")
          .text("goals and place it in the box labeled")
          .line({blue("Answer"), ink(".")})
          .line({{"Your answer is automatically checked ", kDemoDarkCyan, false}})
          .line({{"after you press the ENTER key.", kDemoDarkCyan, false}})
          .blank()
          .heading("Step 3: ", "Minimum number of workstations")
          .text("Find the minimum number of workstations")
          .line({ink("and place it in the box labeled "), blue("Answer"), ink(".")})
          .blank()
          .line({red("Note: "), ink("the answers of the previous steps")})
          .under("Note: ", {ink("are shown by the "), blue("DATA"), ink(" button on")})
          .under("Note: ", {ink("the toolbar, or by the "), blue("Options"), ink(" menu,")})
          .under("Note: ", {ink("item "), blue("Solution "), blue("Data"), ink(".")});
      add(s.done());
      break;
    }
    case 4: {
      Screen s(2);
      s.heading("Step 4: ", "Grouping of tasks")
          .text("The drawing area and the grouping")
          .line({ink("("), blue("Rectangle"), ink(") tool are active.  The")})
          .text("rectangle tool groups tasks into a")
          .line({ink("workstation; the "), blue("Move"), ink(" tool moves tasks.")})
          .line({ink("The number under the label "), {"Number of ", kDemoYellow, false}})
          .line({{"Stations ", kDemoYellow, false}, ink("grows with each station.")});
      DemoPageText t = s.done();
      t.lines.push_back(hotLine(" ", {runs({ink("C")}), runs({{"l", kDemoBlue, true}}),
                                      runs({blue("ear"), ink(" removes the rectangles.")})}));
      add(std::move(t));
      Screen n(2);
      n.text("Station labels appear below the")
          .line({ink("stations.  Finish with "), blue("Submit Answer"), ink(".")});
      add(n.done());
      break;
    }
    case 5: {
      Screen s(2);
      s.heading("Step 5: ", "Idle times")
          .line({ink("The box labeled "), blue("Idle Times"), ink(" pops up.")})
          .text("Its columns are the station's name, the")
          .text("tasks of the station and the station")
          .text("time.  Fill the idle time of each station")
          .text("in the fourth column and press")
          .line({blue("Submit Answer"), ink(".")})
          .blank()
          .heading("Step 6, 7: ", "% of Idle time and Efficiency")
          .text("Step 6 asks for the percentage of time")
          .text("the line will be idle, step 7 for the")
          .text("efficiency; place each in the box")
          .line({ink("labeled "), blue("Answer"), ink(" and submit it.")});
      add(s.done());
      break;
    }
    case 6: {
      Screen s(2);
      s.text("If you should happen to make an error:")
          .blank()
          .line({{"Practice Mode", kDemoBlue, true}})
          .line({ink("1. "), blue("Try Again"), ink(" lets you change the")}, 3)
          .under(" 1. ", {ink("answer and submit it again.")})
          .line({ink("2. "), blue("Explain Error"), ink(" explains the error")}, 3)
          .under(" 1. ", {ink("and offers the solution; then you")})
          .under(" 1. ", {ink("go on to the next step or problem.")})
          .blank()
          .line({{"Certification Mode", kDemoBlue, true}})
          .line({ink("1. "), blue("Display Answer"), ink(" shows the")}, 3)
          .under(" 1. ", {ink("correct answer in red.")})
          .line({ink("2. "), blue("Explain Error"), ink(" works as in")}, 3)
          .under(" 1. ", {ink("practice.")})
          .blank()
          .line({red("Note: "), ink("whichever option you choose,")})
          .under("Note: ", {ink("you go on to the next step.")});
      add(s.done());
      break;
    }
    // Takes screen 7 and also any number outside 0 to 6, so an unexpected screen number shows this
    // text and not an empty page.
    default: {
      const std::string questions = std::to_string(questionsPerSession);
      // Strikes are the wrong steps still allowed, so the session fails on the next one: with 3
      // allowed the text says 4. Both numbers serve the certification paragraph; the practice
      // paragraph's 5 is fixed text.
      const std::string wrong = std::to_string(strikesAllowed + 1);
      Screen s(3);
      s.line({{"Practice Mode", kDemoBlue, true}})
          .line({ink("Each session consists of "), red("5"), ink(" questions.")})
          .text("Each question will have 7 steps and they")
          .text("vary in difficulty.")
          .blank()
          .line({{"Certification Mode", kDemoBlue, true}})
          .line({ink("You will have to solve "), red(questions), ink(" questions ")})
          .text("with 7 steps in each question.  The box")
          .line({ink("labeled "), blue("Score Board "), ink("shows the strikes")})
          .text("made and allowed.")
          .line({ink("If you answer "), red(wrong), ink(" steps incorrectly,")})
          .text("you will have to start over in order")
          .text("to certify.")
          .blank()
          .line({red("Note: "), ink("A Calculator is available")})
          .under("Note: ", {ink("on the toolbar, as well as under")})
          .under("Note: ", {ink("the "), blue("Options"), ink(" pull down menu.")})
          .blank()
          .sized({ink("          "), red("GOOD LUCK!")}, bannerPoints, !large);
      add(s.done());
      break;
    }
  }
  return page;
}

}  // namespace taskstations::content
