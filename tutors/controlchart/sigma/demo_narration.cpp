// The narration of the demonstration's seven screens, printed on the
// demonstration window's picture in 8.25-point type with its coloured words,
// wrapped to the picture's width. Its numbers are the demonstration
// problem's own.

#include <algorithm>
#include <string>
#include <vector>

#include "tutors/controlchart/pages/page_printers.h"
#include "tutors/controlchart/pages/page_surface.h"
#include "tutors/controlchart/sigma/demo_script.h"

namespace controlchart::sigma {

namespace {

// Colours the words End Practice on screen 5; the other colours come from pagecolor.
const QColor kPurple{192, 0, 192};

// A piece of a paragraph: text in a colour, optionally underlined, or a symbol.
struct Run {
  // A run is either text or a symbol. When symbol is set, Paragraph ignores the text and the style
  // and passes the name to Symbol, which is why S leaves the text empty.
  std::string text;
  QColor colour = pagecolor::black;
  bool underline = false;
  const char* symbol = nullptr;  // "xbar", "a" (alpha), "z"
};

Run T(std::string text) { return Run{std::move(text)}; }
Run C(std::string text, const QColor& colour) { return Run{std::move(text), colour}; }
Run U(std::string text, const QColor& colour = pagecolor::black) {
  return Run{std::move(text), colour, true};
}
Run S(const char* symbol) { return Run{{}, pagecolor::black, false, symbol}; }

// Centred and Paragraph start at the page cursor's height and leave the cursor at the left margin
// below what they printed, with the colour back to black, so calls simply follow one another in
// reading order. The page is held by reference and must outlive the narrator.
class Narrator {
 public:
  // margin_ already holds 4 here through its initializer, so a picture 300 pixels wide gives a
  // right edge of 296. The body font is set before anything is measured or printed.
  explicit Narrator(PageSurface& page) : page_(page) {
    right_ = page.Width() - margin_;
    Body();
    page_.MoveTo(margin_, margin_);
  }

  // A flat 12 points when At(1.6f) holds, otherwise 8.25 times FF(). Paragraph measures and prints
  // in whatever font is current, so Centred must call this again after using its own size.
  void Body() { page_.Font("MS Sans Serif", page_.At(1.6f) ? 12.0 : 8.25 * page_.FF()); }

  // Extra space between paragraphs, in twips of the design.
  void Gap(double twips) { page_.Y(page_.Y() + twips * page_.YF() / 15.0); }

  // The font is set before TW because the centring depends on the text's width in that font. The
  // step down is taken while the title's font is still current, so Body comes last. Nothing wraps
  // here: the text has to fit on one line.
  void Centred(const std::string& text, const QColor& colour, double points) {
    page_.Font("MS Sans Serif", points);
    page_.Color(colour);
    page_.MoveTo((page_.Width() - page_.TW(text)) / 2, page_.Y());
    page_.Print(text);
    page_.Color(pagecolor::black);
    page_.MoveTo(margin_, page_.Y() + page_.LineHeight());
    Body();
  }

  // A paragraph wrapped at the picture's width; continuation lines start at
  // `indent` pixels. Words of one style on one line are printed together, so
  // that the blanks between them are the font's own.
  void Paragraph(const std::vector<Run>& runs, double indent = 0) {
    // Tokens point back into the caller's runs, which outlive this call. The pointer also tells
    // later which neighbouring words share a style.
    struct Token {
      std::string blanks, word;  // the blanks before the word
      const Run* run;
    };
    std::vector<Token> tokens;
    // Kept outside the loop so that blanks ending one run pass to the first word of the next: "The
    // box labelled " followed by "Problem Description" puts the blank before Problem. Blanks after
    // the last word are dropped.
    std::string blanks;
    for (const Run& run : runs) {
      if (run.symbol) {
        // A symbol takes the pending blanks and an empty word, so it wraps like any other token.
        tokens.push_back({blanks, {}, &run});
        blanks.clear();
        continue;
      }
      // The text "  Each problem" gives Each with two blanks and problem with one. An empty run,
      // as Access makes for letter 0, adds no token and leaves the pending blanks for the next
      // run.
      std::size_t i = 0;
      while (i < run.text.size()) {
        if (run.text[i] == ' ') {
          blanks += ' ';
          ++i;
          continue;
        }
        std::size_t j = run.text.find(' ', i);
        if (j == std::string::npos) j = run.text.size();
        tokens.push_back({blanks, run.text.substr(i, j - i), &run});
        blanks.clear();
        i = j;
      }
    }
    // Lay the tokens out in lines.
    const double lineStart = margin_ + indent;
    // Starting with one empty line keeps lines.back() valid; an empty paragraph therefore still
    // takes one line's height.
    std::vector<std::vector<Token>> lines(1);
    double x = margin_;
    // Tokens without blanks between them (a word with an underlined letter)
    // stay together on one line.
    for (std::size_t g = 0; g < tokens.size();) {
      // With the R of "Resize Data" underlined, R and esize form one group and Data the next. The
      // same rule keeps a colon or full stop with the coloured word before it.
      std::size_t end = g + 1;
      while (end < tokens.size() && tokens[end].blanks.empty()) ++end;
      // A symbol has no text to measure, so it counts as two x's wide. The estimate serves the
      // wrapping alone, not the drawing.
      double w = 0;
      for (std::size_t i = g; i < end; ++i)
        w += tokens[i].run->symbol ? page_.TW("xx") : page_.TW(tokens[i].word);
      Token first = tokens[g];
      // With right_ at 296, x at 280, a blank of 3 and a group of 20, the sum 303 is too far and
      // the group moves down. The test for an empty line stops an overlong first group from
      // leaving a blank line above it; a group wider than the picture is not split.
      if (x + BlankWidth(first.blanks) + w > right_ && !lines.back().empty()) {
        lines.emplace_back();
        x = lineStart;
        // Blanks at a break are dropped so that continuation lines start exactly at lineStart.
        // Blanks that open the paragraph stay, and indent words such as " Note".
        first.blanks.clear();
      }
      x += BlankWidth(first.blanks) + w;
      lines.back().push_back(first);
      for (std::size_t i = g + 1; i < end; ++i) lines.back().push_back(tokens[i]);
      g = end;
    }
    // Each line in segments of one style.
    double y = page_.Y();
    for (std::size_t l = 0; l < lines.size(); ++l) {
      // The height is carried in y, apart from the page's cursor, so whatever the printing of
      // words and symbols does to the cursor cannot shift the next line.
      page_.MoveTo(l == 0 ? margin_ : lineStart, y);
      const auto& line = lines[l];
      for (std::size_t i = 0; i < line.size();) {
        const Run* run = line[i].run;
        // Blanks before a segment are skipped by moving the cursor, so an underline does not run
        // beneath them. Blanks inside a segment are printed with its words, as in the underlined
        // "Practice Mode".
        page_.X(page_.X() + BlankWidth(line[i].blanks));
        if (run->symbol) {
          Symbol(run->symbol);
          ++i;
          continue;
        }
        std::string text = line[i].word;
        std::size_t j = i + 1;
        // Runs are compared by address, so two neighbouring runs of equal colour are still printed
        // separately.
        for (; j < line.size() && line[j].run == run; ++j) text += line[j].blanks + line[j].word;
        page_.Color(run->colour);
        page_.Underline(run->underline);
        page_.Print(text);
        page_.Underline(false);
        page_.Color(pagecolor::black);
        i = j;
      }
      y += page_.LineHeight();
    }
    page_.MoveTo(margin_, y);
  }

  // A word with one underlined access letter (as the buttons show them).
  std::vector<Run> Access(const std::string& text, std::size_t letter, const QColor& colour) {
    // The letter is a zero-based index: "Display Answer" with 8 gives "Display ", "A" and "nswer".
    // It must lie within the text, since substr throws when it starts beyond the end.
    return {C(text.substr(0, letter), colour), U(text.substr(letter, 1), colour),
            C(text.substr(letter + 1), colour)};
  }

  PageSurface& page() { return page_; }

 private:
  // Two blanks are measured as the width of "x  " less that of "x", which gives the room they take
  // after a letter.
  double BlankWidth(const std::string& blanks) const {
    return blanks.empty() ? 0 : page_.TW("x" + blanks) - page_.TW("x");
  }

  void Symbol(const char* symbol) {
    const std::string key = symbol;
    if (key == "xbar") {
      PrintXBarSymbol(page_);
    } else if (key == "z") {
      // The current font is saved and put back, because the words after the symbol are measured
      // and printed in the body font.
      const auto font = page_.CurrentFont();
      page_.Font("Times New Roman", 13, false, true);
      page_.Print("z");
      page_.canvas().setFont(font);
    } else {
      // Other names, such as "a", are passed on as they are.
      PrintMathSymbol(page_, key);
    }
  }

  PageSurface& page_;
  double margin_ = 4;
  double right_ = 0;
};

// Access returns a vector, which cannot stand inside a braced list of runs, so paragraphs that
// name a button are put together with nested calls, in reading order.
std::vector<Run> Join(std::vector<Run> a, const std::vector<Run>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// A new Narrator on every call sets the font and moves the cursor to the top left, so no screen
// depends on the one before it. A number outside 1 to 7 prints no text.
void SigmaDemoScript::Narrate(PageSurface& page, int screen) const {
  Narrator n(page);
  const QColor& blue = pagecolor::blue;
  const QColor& red = pagecolor::red;
  const QColor& teal = pagecolor::teal;
  const DemoAnswers& a = answers_;
  switch (screen) {
    case 1:
      n.Gap(60);
      n.Centred("Welcome to", red, 9.75 * page.FF());
      n.Centred("Mean Charts:  Using s", red, 9.75 * page.FF());
      n.Centred("Demonstration Mode!", red, 9.75 * page.FF());
      n.Gap(150);
      n.Paragraph({T(
          "This demonstration shows you how to solve the problems of this module.  Each problem is "
          "solved in five steps.")});
      n.Gap(100);
      n.Paragraph(
          {T("The box labelled "), C("Problem Description", teal),
           T(" holds the statement of the problem and the sample data.  In this example the firm "
             "collected 15 samples of four castings and recorded the weight of each casting.")});
      n.Gap(100);
      n.Paragraph({T("The "), C("mean", blue), T(" and the "), C("standard deviation", red),
                   T(" of each sample are provided.")});
      n.Gap(100);
      n.Paragraph(Join(
          Join(
              {C(" Note", red), T(":  In Practice and Certification Modes all the data can be seen "
                                  "with the scroll bars, the arrow keys or ")},
              n.Access("Resize Data", 0, pagecolor::black)),
          Join({T(" from the ")}, Join(n.Access("Options", 0, pagecolor::black), {T(" menu.")}))));
      break;
    case 2:
      n.Paragraph({T("The box labelled "), C("Control Chart", teal),
                   T(" holds the graph of the sample means, the question of the current step and "
                     "the answer "
                     "box.")});
      n.Gap(100);
      // The answers arrive as finished text, so their rounding is settled before this point.
      n.Paragraph({T("In the "), C("first", blue), T(" step you find the "), C("Center Line", red),
                   T(".  In this example it is "), C(a.centerLine, red),
                   T(", which is entered in the "), C("Answer", red), T(" box.")});
      n.Gap(100);
      n.Paragraph({T("In the "), C("second", blue), T(" step you find the "),
                   C("Upper Control Limit", red), T(" (UCL), here "), C(a.upperLimit, red),
                   T(", and enter it in the Answer box.")});
      n.Gap(100);
      n.Paragraph({T("In the "), C("third", blue), T(" step you find the "),
                   C("Lower Control Limit", red), T(" (LCL), here "), C(a.lowerLimit, red),
                   T(", and enter it in the Answer box.")});
      n.Gap(100);
      n.Paragraph({T("Each answer you enter draws its line on the chart.")});
      break;
    case 3:
      n.Paragraph(
          {T("In the "), C("fourth", blue),
           T(" step a new sample is given and you decide whether the process is \"In Control\" or "
             "\"Out of Control\".")});
      n.Gap(100);
      // The flag picks the wording; the mean and the limit are quoted here, not compared.
      if (a.nextSampleOut)
        n.Paragraph({T("Here the sample mean " + a.nextSampleMean + " is greater than the UCL (" +
                       a.upperLimit + "), so the process is deemed Out of Control and the "),
                     C("Out of Control", red), T(" option is selected.")});
      else
        n.Paragraph({T("Here the sample mean " + a.nextSampleMean +
                       " lies within the control limits, so the "
                       "process is deemed In Control and the "),
                     C("In Control", red), T(" option is selected.")});
      n.Gap(100);
      n.Paragraph({T(
          "Step 4 is repeated three times, with three new samples.  Each time the sample mean is "
          "plotted on the chart in red.")});
      break;
    case 4:
      n.Paragraph(
          {T("The "), C("fifth step", blue), T(" asks for the probability of a Type I error.")});
      n.Gap(100);
      // "-risk" has no blank before it and so stays on the same line as the alpha, while the
      // blanks that open the run after xbar allow a break there.
      n.Paragraph({T("The control limits for the "), S("xbar"), T("  chart were set so that the "),
                   S("a"), T("-risk was 5%.  Thus the probability of a Type I error is 5%, and "),
                   C(a.typeOneError, red), T(" was entered.")});
      break;
    case 5:
      n.Paragraph(
          Join(Join({T("After entering an answer select ")}, n.Access("Submit Answer", 0, blue)),
               {T(".")}));
      n.Gap(100);
      n.Paragraph(Join(Join({T("For help select ")}, n.Access("Tutor", 0, red)),
                       {T(".  The Tutor button is disabled in Certification Mode.")}));
      n.Gap(100);
      n.Paragraph(Join(Join({T("To end a session select ")}, n.Access("End Practice", 0, kPurple)),
                       {T(" or End Certification.")}));
      n.Gap(100);
      n.Paragraph({C("Note", red),
                   T(":  a button can be chosen with the mouse, by holding Alt and pressing its "
                     "underlined letter, or by moving to it with Tab and pressing Enter.")});
      break;
    case 6:
      n.Paragraph({T(" If you should happen to make an error:")});
      n.Gap(100);
      n.Paragraph({U("Practice Mode")});
      // The indent is the width of "1.  " in the body font, current at this point, so wrapped
      // lines hang under the text that follows the number.
      n.Paragraph(Join(Join({T("1.  ")}, n.Access("Try Again", 4, blue)),
                       {T(" lets you change your answer and submit it again.")}),
                  page.TW("1.  "));
      n.Paragraph(Join(Join({T("2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" explains the error and lets you view the hints and the solution, but "
                          "after viewing "
                          "the solution you must go on to the next step or problem.")}),
                  page.TW("2.  "));
      n.Gap(100);
      n.Paragraph({U("Certification Mode")});
      n.Paragraph(Join(Join({T("1.  ")}, n.Access("Display Answer", 8, blue)),
                       {T(" shows the correct answer in red under the answer box.")}),
                  page.TW("1.  "));
      n.Paragraph(Join(Join({T("2.  ")}, n.Access("Explain Error", 1, blue)),
                       {T(" works as in Practice Mode.")}),
                  page.TW("2.  "));
      n.Gap(100);
      n.Paragraph({C("   Note", red),
                   T(":  whichever option you choose, you must then go on to the next step or "
                     "problem.")});
      break;
    case 7:
      n.Paragraph({U("Practice Mode")});
      n.Paragraph({T("Each session has "), C("5 problems", red), T(" of "), C("5 steps", red),
                   T(", similar to those of Certification Mode.")});
      n.Gap(100);
      n.Paragraph({U("Certification Mode")});
      n.Paragraph({T("Each session has "), C("5 problems", red), T(" of "), C("5 steps", red),
                   T(".  Each wrong step adds one strike on the \"Score Board\".  After "),
                   C("4 strikes", red), T(" you must start over to certify.")});
      n.Gap(100);
      n.Paragraph(Join({C("Note", red), T(":  a Calculator and the "), S("z"),
                        T("-Table are on the toolbar and "
                          "under the ")},
                       Join(n.Access("Options", 0, pagecolor::black), {T(" menu.")})));
      n.Gap(150);
      n.Centred("GOOD LUCK!", red, 12 * page.FF());
      break;
    default:
      break;
  }
}

}  // namespace controlchart::sigma
