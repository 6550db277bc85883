/*
 * Builds the wording of the demonstration's pages as lists of coloured text runs, and gives the
 * question caption that goes with a page. DemoPage hands over to Page, which picks one case by
 * number, and that case chains calls on a Builder. Each call appends to the one page the Builder
 * holds, so the order of the calls is the order of the lines on screen. The exception is sized,
 * which changes the line added just before it. Nothing is kept between calls: the finished page is
 * moved out to the caller.
 */
#include "tutors/network/threepoint/demo/demo_pages.h"

#include <utility>

namespace threepoint::demo {
namespace {

using Kind = DemoLine::Kind;

// Makes a run that is black and not underlined unless told otherwise. The text is taken by value
// and moved, so a literal or a temporary ends up in the run without a second copy.
TextRun R(std::string text, forms::Color colour = kPageBlack, bool underline = false) {
  return {std::move(text), colour, underline};
}
// As R, but with the underline fixed on. An underline covers a whole run, so a word with one
// access letter has to be split: "Clear" with its l marked is R("C"), U("l"), R("ear").
TextRun U(std::string text, forms::Color colour = kPageBlack) {
  return {std::move(text), colour, true};
}

// Collects the lines of one page. The appending methods return the builder itself, so a page reads
// as one chain, and done() ends it by moving the page out; after that the builder's page is no
// longer to be relied on.
class Builder {
 public:
  // A line starting with four blanks.
  Builder& line(std::vector<TextRun> runs) { return raw("    ", std::move(runs)); }
  // Wraps plain text in a single black run and passes it to the overload above, which adds the
  // four blanks. Text that needs a second colour or an underline must use the run form.
  Builder& line(std::string text) { return line(std::vector<TextRun>{R(std::move(text))}); }
  // A line with its own indentation.
  Builder& raw(std::string indent, std::vector<TextRun> runs) {
    DemoLine l;
    // The indentation becomes a separate black run in front, without underline, whatever the style
    // of the text after it. An empty indentation adds no run, so the line then starts with the
    // caller's own first run.
    if (!indent.empty()) runs.insert(runs.begin(), R(std::move(indent)));
    l.runs = std::move(runs);
    page_.lines.push_back(std::move(l));
    return *this;
  }
  // Adds `count` blank lines, one by default; zero or less adds nothing.
  Builder& empty(int count = 1) {
    // The braces fill DemoLine by position: kind, runs, align-under text, points, twips, scaled. A
    // change to the order of its fields has to be carried into the other brace lists here, in gap
    // and centred.
    for (int i = 0; i < count; ++i) page_.lines.push_back({Kind::Empty, {}, {}, 0, 0, true});
    return *this;
  }
  // Adds vertical space given in twips, twenty to a point, so gap(80) asks for 4 points. It is an
  // entry of its own in the list, not an attribute of the line before it.
  Builder& gap(double twips) {
    page_.lines.push_back({Kind::Gap, {}, {}, 0, twips, true});
    return *this;
  }
  // Sets the type size of the line added last, so it must come directly after that line; after
  // empty() it would size the blank line instead. At least one line must exist, since back() on an
  // empty list is undefined.
  Builder& sized(double points) {
    page_.lines.back().points = points;
    return *this;
  }
  // "    Note:  " and the first line of a note; further lines under its first character.
  Builder& note(std::vector<std::vector<TextRun>> lines) {
    // Only the first line carries the red "Note" and the colon. `lines` must hold at least one
    // entry, because lines[0] is read without a check.
    std::vector<TextRun> first = {R("Note", kPageLightRed), R(":  ")};
    for (TextRun& r : lines[0]) first.push_back(std::move(r));
    line(std::move(first));
    // The text to align under repeats what the first line starts with: four blanks from line(),
    // then "Note", then the colon and two blanks. If the label or that indentation changes, this
    // string must change too, or the further lines no longer start under the first character.
    for (std::size_t i = 1; i < lines.size(); ++i) under("    Note:  ", std::move(lines[i]));
    return *this;
  }
  // Turns each text into a line of one black run and passes the result to the overload above. Both
  // overloads take a braced list, so callers write out the vector type to say which one they mean.
  Builder& note(std::vector<std::string> texts) {
    std::vector<std::vector<TextRun>> lines;
    for (std::string& t : texts) lines.push_back({R(std::move(t))});
    return note(std::move(lines));
  }
  // A line whose text starts under the end of `alignUnder`.
  Builder& under(std::string alignUnder, std::vector<TextRun> runs) {
    // Does not go through raw, so no blanks are put in front; where the text starts depends on
    // alignUnder alone.
    DemoLine l;
    l.runs = std::move(runs);
    l.alignUnder = std::move(alignUnder);
    page_.lines.push_back(std::move(l));
    return *this;
  }
  // The underline runs through the whole title line, the four leading blanks and the gap after the
  // label included. That is why the blanks are passed as a U run and raw gets an empty
  // indentation. heading(3, "Step 1:", ..., 2) adds six entries: three blank lines, the title and
  // two blank lines.
  Builder& heading(int emptyBefore, const std::string& label, const std::string& title,
                   int emptyAfter) {
    empty(emptyBefore);
    raw("", {U("    "), U(label, kPageLightRed), U("  "), U(title)});
    return empty(emptyAfter);
  }
  // Takes its size and its scaled flag directly, so no sized() call is needed after it. No
  // indentation is added, as it would push the text off centre.
  Builder& centred(std::vector<TextRun> runs, double points, bool scaled) {
    page_.lines.push_back({Kind::Centred, std::move(runs), {}, points, 0, scaled});
    return *this;
  }
  // Must be the last call, as it moves the page out of the builder.
  DemoPageText done() { return std::move(page_); }

 private:
  DemoPageText page_;
};

// A button's caption as the button shows it: its text in blue, the access letter underlined.
std::vector<TextRun> Caption(const std::string& text, const std::string& accessKey) {
  std::vector<TextRun> runs;
  // `accessKey` is the rest of the caption from the access letter on, not the letter alone.
  // Caption("Try ", "Again") underlines the A, while Caption("E", "xplain Error") underlines the
  // x. It must not be empty, because substr(1) throws on an empty string.
  if (!text.empty()) runs.push_back(R(text, kPageBlue));
  runs.push_back(U(accessKey.substr(0, 1), kPageBlue));
  runs.push_back(R(accessKey.substr(1), kPageBlue));
  return runs;
}

// Flattens groups of runs into one line in the order given, so that the runs of a Caption can
// stand between ordinary text. The parts are taken by value and their runs moved out.
std::vector<TextRun> Join(std::vector<std::vector<TextRun>> parts) {
  std::vector<TextRun> out;
  for (auto& p : parts)
    for (TextRun& r : p) out.push_back(std::move(r));
  return out;
}

// Writes the page as one chain per case. `figures` and `fontFactor` matter to page 10 alone; the
// other pages are fixed text. Line breaks are set by hand, one call to a line, so longer wording
// has to be split again here.
DemoPageText Page(int page, const DemoSessionFigures& figures, float fontFactor) {
  Builder b;
  switch (page) {
    // Each sized(9.75) belongs to the title line just above it; the lines that follow keep the
    // size they are created with.
    case 0:
      b.empty()
          .raw(std::string(24, ' '), {R("Welcome to THREEPOINT's", kPageLightRed)})
          .sized(9.75)
          .raw(std::string(23, ' '), {R("Demonstration Mode!", kPageLightRed)})
          .sized(9.75)
          .empty()
          .line(
              "In this module, you will be solving THREEPOINT problems in which you will be given "
              "a list of")
          .line("activities, their precedence relationships and probabilistic time estimates.")
          .line("You will be asked to find the probability of completion of the project within a")
          .line("set period of time.")
          .gap(80)
          .line("This module takes you through a sequence of 7 steps to achieve the solution.")
          .line("Each step is described in detail.")
          .gap(80)
          .line({R("The box labeled "), R("\""), R("Problem Description", kPageCyan), R("\""),
                 R(" contains details "), R("of the problem.")})
          .gap(80)
          .line("Click on the vertical scroll bar to view the entire problem description.");
      break;
    case 1:
      b.heading(3, "Step 1:", "Precedence Diagram", 2)
          .line(
              "In this step, you will be asked to draw a precedence diagram.  The tool box at the ")
          .line("right edge of the Work Area contains all the tools needed for drawing.  Press ")
          .line({U("H"), R("elp"), R(" or Alt+H button"),
                 R(" to learn how to use the drawing tools.")})
          .empty()
          .line({R("To start a new drawing, you can clear the drawing area by pressing C"), U("l"),
                 R("ear or Alt + L.")});
      break;
    case 2:
      b.heading(4, "Step 2:", "Expected Time & Variance of an Activity", 2)
          .line(
              "In this step, you are given a table with a list of activity names, their "
              "probabilistic")
          .line(
              "time estimates, O-M-P.  You will be asked to calculate the values of Expected Time")
          .line("and Variance of the first three activities and enter them in the box provided.  ")
          .empty()
          .note(std::vector<std::string>{
              "The program will calculate the Expected Time and Variance for the",
              "remainder of the activities and the values will be entered in the table."});
      break;
    case 3:
      b.heading(3, "Step 3:", "Finding the Paths ", 1)
          .line(
              "In this step, you will be asked to identify all the paths in the precedence diagram")
          .line("one by one.")
          .empty(2)
          .note(std::vector<std::vector<TextRun>>{
              {R("To view the precedence diagram that you have drawn in Step 1, you can click")},
              {R("on P"), U("r"), R("oblem button."),
               R("  You can see the problem description with the diagram.")}});
      break;
    case 4:
      b.heading(3, "Step 4:", "Expected Time & Variance of a Path", 2)
          .line("In this step, you are given a table with all the values required and you will be")
          .line(
              "asked to determine the Expected Time and the Variance for the first two paths, and")
          .line("enter your answer in the box provided.")
          .empty()
          .note(std::vector<std::string>{
              "The program will calculate the Expected Time and Variance for the",
              "remainder of the paths and the values will be entered in the table."});
      break;
    case 5:
      b.heading(4, "Step 5:", "Critical Path", 2)
          .line(
              "In this step, you will be asked to identify the critical path.  To determine the "
              "critical ")
          .line(
              "path you will use the expected times of the paths that were calculated in the "
              "previous ")
          .line("step.");
      break;
    case 6:
      b.heading(3, "Step 6:", "Standard deviation, Z value and Probability", 2)
          .line(
              "In this step, you are given a table with all the data that has been obtained in the")
          .line(
              "previous steps.  You will be asked to determine the values of Standard deviation, ")
          .line(
              "Z value and Probability of completion for the first two paths within a specified "
              "time.")
          .empty()
          .note(std::vector<std::string>{
              "The program will calculate the Standard deviation, Z value, and the",
              "Probability for the remainder of the paths and the values will be entered",
              "in the table."});
      break;
    case 7:
      b.heading(4, "Step 7:", "Probability of Completion", 2)
          .line("In this step, you will be asked to determine the probability of completion of the")
          .line("project within a specified time.  From the values obtained in the previous steps,")
          .line(
              "you can calculate the probability of completion of the project and enter the value")
          .line("in the box provided.")
          .empty();
      break;
    // The blue, red and magenta captions are made of two runs in the same colour, the underlined
    // access letter and the rest. Where a button is named a second time, as in "The Tutor button",
    // it is plain black with just the underline.
    case 8:
      b.empty()
          .line("Below the box labeled \"Question\", the current problem number will be displayed.")
          .line("The number below the box labeled \"Step\" reflects the step number.")
          .empty()
          .line({R("Once you have finished entering your answer, select "), U("S", kPureBlue),
                 R("ubmit Answer", kPureBlue), R(".")})
          .empty()
          .line({R("If you need help answering the questions, select "), U("T", kPureRed),
                 R("utor", kPureRed), R("."), R("  Note:  "), R("The "), U("T"), R("utor")})
          .line({R("button is "), R("disabled in Certification Mode.")})
          .empty()
          .line({R("To end a session,"), R(" select "), U("E", kPureMagenta),
                 R("nd Practice", kPureMagenta), R(" "), R("(or "), U("E"),
                 R("nd Certification).")})
          .empty()
          .line({R("Note:  "), R("To select a button, use the mouse, "),
                 R("the hot key (Alt+the underlined letter)")})
          .under("    Note:  ",
                 {R("or press Tab until you "), R("reach the button and press Enter.")});
      break;
    // Join is needed where a Caption stands inside a sentence, since line() takes one flat list of
    // runs. The numbered items get four blanks from line(), while their continuation lines bring
    // seven of their own through raw().
    case 9:
      b.empty()
          .line("If you should happen to make an error:")
          .empty()
          .line({U("Practice Mode")})
          .line(Join({{R("1.  ")},
                      Caption("Try ", "Again"),
                      {R(" allows you to change "), R("any part or all of your answer and"),
                       R(" submit it again.")}}))
          .line(
              Join({{R("2.  ")},
                    Caption("E", "xplain Error"),
                    {R(" gives an explanation "), R("of your error and allows you to view the")}}))
          .raw(std::string(7, ' '),
               {R("solution.  However, if you "), R("view the solution, you must go on to "),
                R("the next step")})
          .raw(std::string(7, ' '), {R("or next problem.")})
          .line({U("Certification Mode")})
          .line(Join({{R("1.  ")},
                      Caption("Display ", "Answer"),
                      {R(" will display the "), R("correct answer in red.")}}))
          .line(Join({{R("2.  ")},
                      Caption("E", "xplain Error"),
                      {R(" will perform the same "), R("function as it did in Practice Mode.")}}))
          .empty()
          .note(std::vector<std::vector<TextRun>>{
              {R("Regardless of which option you "), R("choose, you must go on to the "),
               R("next step")},
              {R("or next problem.")}});
      break;
    // The braces give `six` its own scope; without them the jump to the default label would cross
    // its initialization, which does not compile.
    case 10: {
      const std::string six(6, ' ');
      b.gap(50)
          .line({U("Practice Mode")})
          .gap(50)
          .raw(six, {R("Each session consists of "), R("3", kPageLightRed),
                     R(" questions", kPageLightRed), R(" and each question has 7 steps.  The ")})
          .raw(six,
               {R("questions are similar to those you will "), R("see in Certification Mode.")})
          .empty()
          .line({U("Certification Mode")})
          .gap(50)
          .raw(six, {R("In Certification Mode, you will be given "),
                     R(std::to_string(figures.questionsPerSession), kPageLightRed),
                     R(" question(s) ", kPageLightRed), R("with 7 steps in each "), R("question.")})
          .raw(six, {R("For each incorrect answer, "), R("you will be given one strike on the "),
                     R("\""), R("Score Board", kPageCyan), R("\""), R("."), R("  ")})
          .raw(six, {R("After "), R(std::to_string(figures.strikesAllowed + 1), kPageLightRed),
                     R(" strikes"), R(", you will have to start over "), R("in order to certify.")})
          .empty()
          .note(std::vector<std::vector<TextRun>>{
              {R("A Calculator and Z-Table are available on the "), R("toolbar, as well")},
              {R("as under the"), R("\""), U("O"), R("ptions"), R("\""), R(" pull-down menu.")}});
      // An exact comparison of floats, so the larger layout applies just when the caller passes
      // the very value 1.6f. It then gets a gap of 100 twips, or 5 points, in place of the blank
      // line.
      if (fontFactor == 1.6f)
        b.gap(100);
      else
        b.empty();
      // 12 points x FontFactor; a fixed 18 on the largest screens.
      if (fontFactor == 1.6f)
        b.centred({R("Good Luck!", kPageLightRed)}, 18, false);
      else
        b.centred({R("Good Luck!", kPageLightRed)}, 12, true);
      break;
    }
    // A number outside 0 to 10 gives a page without lines, not an error.
    default:
      break;
  }
  return b.done();
}

}  // namespace

// Gives the file-local Page its public name; the default for fontFactor stands in the header.
DemoPageText DemoPage(int page, const DemoSessionFigures& figures, float fontFactor) {
  return Page(page, figures, fontFactor);
}

// Pages 0 and 1 share the drawing question. Pages 8 to 10 and unknown numbers fall to the empty
// string, which tells the caller to leave the label alone.
std::string DemoPrompt(int page) {
  switch (page) {
    case 0:
    case 1:
      return "Draw an On-Arc precedence diagram depicting the activities and the relationships "
             "given in the table.";
    case 2:
      return "Find the Expected Time and the Variance for the specified activity.";
    case 3:
      return "Find the paths in the precedence diagram one by one.";
    case 4:
      return "Find the Expected Time and the Variance of each path.";
    case 5:
      return "Find the Critical Path.";
    case 6:
      // The 46 is written out in the text and is not built from kDemoSpecifiedTime, so the two
      // have to be changed together.
      return "Find the Standard deviation, Z value and the Probability that the given path will be "
             "completed in the specified time. (Specified Time = 46 weeks) ";
    case 7:
      return "What is the Probability of completion of the project.";
    default:
      return "";
  }
}

}  // namespace threepoint::demo
