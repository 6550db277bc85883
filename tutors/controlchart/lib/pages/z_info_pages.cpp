// The z information pages of the chart tutors: four worked examples of
// finding z for a total probability in both tails (0.05, 0.01, 0.04, 0.10)
// and the probability of a Type I error for limits at three (and, where the
// tutor has it, two) standard deviations, each with its curve, steps, note
// and table excerpt. The tutors differ only in a few words (ZInformationTexts).

#include "tutors/controlchart/lib/pages/z_info_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/screen.h"
#include "tutors/controlchart/lib/pages/lecture_drawings.h"
#include "tutors/controlchart/lib/pages/page_printers.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart {

namespace {

// In the middle of a line the first step only ends that line, so one fewer blank line appears.
void BlankLines(PageSurface& page, int count) {
  for (int i = 0; i < count; ++i) page.EndLine();
}

// The page of plus or minus z standard deviations.
struct BeyondSigma {
  // Texts to print, which nothing computes or checks, so they must be changed together. For z = 3
  // the area 0.4987 leaves 0.5 - 0.4987 = 0.0013 in a tail, twice that is 0.0026, and it rounds to
  // 0.003. The entries are filled by position, so their order matters.
  std::string z, row, area, tail, twice, rounded;
};

struct TailPage {
  std::string total;    // total tail probability "0.05"
  std::string half;     // "0.025"
  std::string central;  // "0.475"
  std::string zBound;   // "1.96"
  int mark = 60;        // shading mark step
  QColor tail;
  // The table excerpt.
  double topTwips = 2740;
  // Columns and cells go in pairs by index. Row plus column is the z of the cell: 1.9 and 0.06
  // make 1.96.
  std::vector<std::string> columns;
  std::string row;
  std::vector<std::string> cells;
};

// The selector must be 0 to 3, since it is not checked here; DrawZInformationPage sees to that.
// The order of the rows is also that of the notes. On the 0.01 page 0.495 lies midway between
// 0.4949 and 0.4951, so z is the average of 2.57 and 2.58; on the 0.04 page 0.4798 is nearer to
// 0.48 than 0.4803, so z is 2.05.
const TailPage& PageData(int selector) {
  static const TailPage pages[] = {
      {"0.05", "0.025", "0.475", "1.96", 60, pagecolor::teal, 3240, {"0.06"}, "1.9", {"0.4750"}},
      {"0.01",
       "0.005",
       "0.495",
       "2.575",
       60,
       pagecolor::green,
       2740,
       {"0.07", "0.08"},
       "2.5",
       {"0.4949", "0.4951"}},
      {"0.04",
       "0.02",
       "0.48",
       "2.05",
       80,
       pagecolor::green,
       2740,
       {"0.05", "0.06"},
       "2.0",
       {"0.4798", "0.4803"}},
      {"0.10",
       "0.05",
       "0.45",
       "1.645",
       120,
       pagecolor::green,
       2740,
       {"0.04", "0.05"},
       "1.6",
       {"0.4495", "0.4505"}},
  };
  return pages[selector];
}

// Leaves black in force whatever the colour was before, so a caller printing in another colour
// must set it again.
void Z(PageSurface& page, const QColor& colour = pagecolor::black) {
  page.Color(colour);
  PrintMathSymbol(page, "z");
  page.Color(pagecolor::black);
}

// Twips of the window (x by XFactor, y by YFactor) in pixels.
double TwX(const PageSurface& page, double twips) {
  // At 15 twips a pixel and a factor of 1, 480 twips are 32 pixels.
  return twips * page.XF() / platform::gui::screenMetrics().twipsPerPixelX;
}
double TwY(const PageSurface& page, double twips) {
  return twips * page.YF() / platform::gui::screenMetrics().twipsPerPixelY;
}

// The excerpt of the standard normal table with the answer's row, columns and cells.
void TableExcerpt(PageSurface& page, double topTwips, const std::vector<std::string>& columns,
                  const std::string& row, const std::vector<std::string>& cells, bool fillCell,
                  const QColor& headColour) {
  // The excerpt spans 480 to 480 + 2200 twips across. The page functions repeat that sum to keep
  // curve and note to its right, so a change here must be made there too.
  const double left = TwX(page, 480), top = TwY(page, topTwips);
  const double size = TwX(page, 2200), height = TwY(page, 2200);
  const double cornerW = TwX(page, 300), cornerH = TwY(page, 200);
  page.NoFill();
  page.Box(left, top, left + size, top + height);
  page.Line(left + cornerW, top, left + cornerW, top + height);
  page.Line(left, top + cornerH, left + size, top + cornerH);
  const auto body = page.CurrentFont();
  page.Font("MS Serif", 6 * page.FF());
  page.MoveTo(left + (cornerW - page.TW("z")) / 2, top + (cornerH - page.TH("z")) / 2);
  page.Print("z");
  page.Font("MS Sans Serif", 6 * page.FF());
  const double bodyW = size - cornerW;
  // The row stands 55% down the part below the heading: 200 + 2000 x 0.55 puts it 1300 twips under
  // the top, and its band ends at 1500.
  const double rowY = top + cornerH + (height - cornerH) * 0.55;
  const double bandH = TwY(page, 200);
  // The answer's row: its heading and a band across the table.
  page.Box(left, rowY, left + size, rowY + bandH);
  page.Color(headColour);
  page.MoveTo(left + (cornerW - page.TW(row)) / 2, rowY + (bandH - page.TH(row)) / 2);
  page.Print(row);
  // The extra 1.5 shares are split into margins of 0.75 on either side, which centres the columns.
  // One column gets 1900 / 2.5 = 760 twips and starts 570 after the row headings.
  const double colW = bodyW / (static_cast<double>(columns.size()) + 1.5);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const double cx = left + cornerW + colW * (0.75 + static_cast<double>(i));
    page.Color(pagecolor::black);
    page.Box(cx, top, cx + colW, top + height);
    // Filled one pixel inside the lines so that they stay visible, and before the cell's text,
    // which the fill would cover.
    if (fillCell)
      page.FilledBox(cx + 1, rowY + 1, cx + colW - 1, rowY + bandH - 1, pagecolor::silver);
    page.Color(headColour);
    page.MoveTo(cx + (colW - page.TW(columns[i])) / 2, top + (cornerH - page.TH(columns[i])) / 2);
    page.Print(columns[i]);
    page.Color(pagecolor::black);
    // A column without a cell of its own stays empty.
    if (i < cells.size()) {
      page.MoveTo(cx + (colW - page.TW(cells[i])) / 2, rowY + (bandH - page.TH(cells[i])) / 2);
      page.Print(cells[i]);
    }
  }
  page.Color(pagecolor::black);
  page.canvas().setFont(body);
  page.BodyFont();
}

// Prints the total half a line up, a rule under it and a centred 2 below. With a text height of 16
// the total starts at y - 8, the rule lies at y + 9 and the 2 starts at y + 10. The position ends
// 2 pixels past the total on the original line, so the sentence can go on, but the caller must
// leave room above and below.
void FractionOverTwo(PageSurface& page, const std::string& total, const QColor& colour) {
  const double x = page.X(), y = page.Y();
  const double th = page.TH("X");
  page.MoveTo(x, y - th / 2);
  page.Color(colour);
  page.Print(total);
  page.Color(pagecolor::black);
  page.Line(x, y + th / 2 + 1, x + page.TW(total), y + th / 2 + 1);
  page.MoveTo(x + (page.TW(total) - page.TW("2")) / 2, y + th / 2 + 2);
  page.Print("2");
  page.MoveTo(x + page.TW(total) + 2, y);
}

// Draws introduction, curve, steps, note and excerpt in that order. Steps and note follow from the
// curve's base line, while the excerpt has its own fixed place in twips; moving the base therefore
// shifts the text against the excerpt.
void TailInformationPage(PageSurface& page, int selector, const ZInformationTexts& texts) {
  const TailPage& d = PageData(selector);
  const double xw = page.TW("X"), xh = page.TH("X");
  page.Cls();
  page.BodyFont();
  page.EndLine();
  page.Tab(5);
  if (selector == 0) {
    page.Print("The ");
    Z(page, pagecolor::teal);
    page.Print(texts.findLead);
    Z(page, pagecolor::teal);
    page.PrintLine(" - value given a probability.");
    BlankLines(page, 2);
    page.Tab(5);
    PrintRedOnForm(page, "Example:", true);
    page.Tab(5);
    page.Print("Find the ");
    Z(page);
    page.PrintLine(" - value that yields a total ");
    page.Tab(5);
    page.Print("probability of ");
    page.Color(d.tail);
    page.Print(d.total);
    page.Color(pagecolor::black);
    page.PrintLine(" in the tails of ");
    page.Tab(5);
    page.PrintLine("a normal distribution.");
  } else {
    page.Print("To find the ");
    Z(page);
    page.Print(" - value that yields a total probability of ");
    PrintGreenOnForm(page, d.total + " ");
    page.PrintLine("in the tails of a ");
    page.Tab(5);
    page.PrintLine("normal distribution.");
    BlankLines(page, 2);
  }

  // The curve with its tails shaded, the bounds unknown.
  TailCurveSpec spec;
  // The marks mirror each other about 240 on a scale of 480: 60 on the left gives 420 on the
  // right.
  spec.leftMark = d.mark;
  spec.rightMark = 480 - d.mark;
  // The 0.04 page leaves both bounds empty here and prints a single red question mark itself after
  // the curve.
  spec.zLeft = selector == 2 ? "" : "?";
  spec.zRight = selector == 2 ? "" : "?";
  spec.zColor = pagecolor::red;
  spec.centralArea = d.central;
  spec.alpha = d.total;
  spec.halfAlpha = " = " + d.half;
  // Text columns grow with the font and the excerpt with the window, so the larger of the two is
  // taken. With an X 9 pixels wide and the excerpt ending at about 179, the first page takes 33 x
  // 9 = 297, while the others take 179 + 45 = 224 over 180.
  const double curveX = std::max((selector == 0 ? 33 : 20) * xw, TwX(page, 480 + 2200) + 5 * xw);
  const double base = (selector == 0 ? 10 : 9) * xh + 20 + (selector == 2 ? -TwY(page, 150) : 0);
  // The tail colour is set on the surface and not in the spec, so it has to be in force before the
  // call.
  page.Color(d.tail);
  DrawTailAreaCurve(page, spec, curveX, base);
  page.Color(pagecolor::black);
  if (selector == 2) {
    page.MoveTo(curveX + 14.5 * xw, base + 2);
    PrintRedOnForm(page, "?");
  }

  // The steps.
  const double stepX = 27 * xw;
  const double lineH = page.LineHeight();
  page.MoveTo(stepX, base + 2 * lineH);
  page.PrintLine("a.  Find the area under the normal curve between ");
  // Continuation lines start under the text that follows the step's letter.
  const double indent = stepX + page.TW("a.  ");
  // Half a line of room for the raised total of the fraction on this line.
  page.Y(page.Y() + lineH / 2);
  page.X(indent);
  page.Print("0 and ");
  Z(page);
  page.Print(".");
  page.X(page.X() + 6 * xw);
  page.Print("0.5 - ");
  FractionOverTwo(page, d.total, d.tail);
  page.PrintLine(" = " + d.central);
  // The 2 of the fraction reaches about one and a half lines below the start of its line, so
  // without this extra line step b would run into it.
  page.Y(page.Y() + lineH);
  page.X(stepX);
  page.Print("b.  Look ");
  page.Underline(selector == 0);
  page.Print("inside");
  page.Underline(false);
  page.PrintLine(" the standard normal table for the ");
  page.X(indent);
  page.PrintLine("probability closest to " + d.central + ". ");
  page.Y(page.Y() + lineH / 2);
  page.X(stepX);
  page.Print("c.  Find the ");
  Z(page, pagecolor::teal);
  page.PrintLine(" - value associated with that probability.");

  // The note.
  BlankLines(page, page.At(1.6f) ? 3 : 1);
  // Chosen before the widths below are measured, because the note is printed in this type.
  page.SmallFont();
  // Stand for the widest printed line of notes 1 and 3, with a plain z for the symbol; rewording
  // those notes means changing these too. The empty entries belong to pages whose widest line
  // depends on the tutor's texts.
  const char* longest[] = {
      "", "Note:  1.  z = 2.57 or z = 2.58 or the average of the two z = 2.575 (most usual).", "",
      "Note:  z = 1.64 or z = 1.65 or the average of the two z = 1.645 (most usual)."};
  // Beside the table excerpt below it, never over it.
  const double wanted =
      std::max(selector == 0 ? 31 * xw : 5 * page.CharWidth(), TwX(page, 480 + 2200) + xw);
  const std::string widest = selector == 0   ? "Note:  " + texts.valueInsideLine
                             : selector == 2 ? "Note:  " + texts.fourPercentNoteLead + "z = 2.05."
                                             : longest[selector];
  // The page's width has the last word over the wanted place: on a page 600 wide a line of 420
  // allows at most 600 - 420 - 8 = 172, so a wanted 190 becomes 172. A line too wide for the page
  // starts at 0.
  const double noteX = std::max(0.0, std::min(wanted, page.Width() - page.TW(widest) - 8));
  page.X(noteX);
  // Both branches print the same characters, so only the colon's colour differs between tutors.
  if (texts.blackNoteColon[static_cast<std::size_t>(selector)]) {
    PrintRedOnForm(page, "Note");
    page.Print(":  ");
  } else {
    PrintRedOnForm(page, "Note:  ");
  }
  // Later lines of the note hang from here, clear of the word "Note".
  const double after = page.X();
  switch (selector) {
    case 0:
      page.Print("In step a, we must first find the area between 0 and ");
      Z(page);
      page.PrintLine(", ");
      page.X(after);
      page.PrintLine(texts.valueInsideLine);
      page.X(after);
      page.Print("area under the normal curve between 0 and ");
      Z(page);
      page.PrintLine(".");
      break;
    case 1: {
      page.Print("1.  Since 0.495 falls directly between 0.4949 and 0.4951, use either ");
      page.EndLine();
      // Lines up with the text after "1.  ", as this line continues the first point.
      page.X(after + page.TW("1.  "));
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "2.57 ");
      page.Print("or ");
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "2.58 ");
      page.Print("or the average of the two ");
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "2.575 ");
      page.PrintLine("(most usual).");
      page.Y(page.Y() + page.LineHeight() / 2);
      page.X(after);
      page.Print("2.  The actual ");
      Z(page);
      page.PrintLine(" for an alpha level of 0.01 is " + texts.actualOnePercentZ + ".");
      break;
    }
    case 2:
      page.Print(texts.fourPercentNoteLead);
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "2.05");
      page.PrintLine(".");
      break;
    case 3:
      page.Print("Since 0.45 falls directly between 0.4495 and 0.4505, use either ");
      page.EndLine();
      page.X(after);
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "1.64 ");
      page.Print("or ");
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "1.65 ");
      page.Print("or the average of the two ");
      Z(page);
      page.Print(" = ");
      PrintRedOnForm(page, "1.645 ");
      page.PrintLine("(most usual).");
      break;
    default:
      break;
  }
  page.BodyFont();
  TableExcerpt(page, d.topTwips, d.columns, d.row, d.cells, selector == 0, pagecolor::red);
}

// The probability that z lies beyond plus or minus `beyond.z`.
void BeyondSigmaPage(PageSurface& page, const ZInformationTexts& texts, const BeyondSigma& beyond) {
  const double xw = page.TW("X"), xh = page.TH("X");
  page.Cls();
  page.BodyFont();
  page.EndLine();
  page.Tab(5);
  page.Print("To find the probability that ");
  Z(page, pagecolor::teal);
  page.PrintLine(texts.beyondTitleLead + beyond.z + " or less than -" + beyond.z + ":");

  TailCurveSpec spec;
  spec.zLeft = "-" + beyond.z;
  spec.zRight = beyond.z;
  spec.zColor = pagecolor::green;
  spec.centralArea = beyond.area;
  spec.tailTextLeft = " ";
  spec.tailTextRight = "0.5 - " + beyond.area + " = " + beyond.tail;
  const double base = 8 * xh + 40;
  // Keeps the curve at least three X widths clear of the excerpt's right edge.
  DrawTailAreaCurve(page, spec, std::max(10 * xw, TwX(page, 480 + 2200) + 3 * xw), base);

  const double stepX = 27 * xw;
  const double lineH = page.LineHeight();
  const double indent = stepX + page.TW("a.  ");
  page.MoveTo(stepX, base + 2 * lineH);
  page.PrintLine("a.  Find the area between 0 and " + beyond.z + ".  Look down the ");
  page.X(indent);
  page.Print("column labeled \"");
  Z(page);
  page.Print("\" to the row ");
  PrintRedOnForm(page, beyond.row + " ");
  page.PrintLine("and then across ");
  page.X(indent);
  page.Print("to the column labeled ");
  PrintGreenOnForm(page, texts.beyondColumn);
  page.PrintLine(".");
  page.X(indent + 8 * xw);
  page.PrintLine("The area between 0 and " + beyond.z + " is " + beyond.area + ".");
  page.Y(page.Y() + lineH / 2);
  page.X(stepX);
  page.Print("b.  The area in each tail is  ");
  // The sum comes to 36 X widths, the column the results below also use. The maximum keeps the
  // calculation from printing over the sentence when that already reaches further.
  page.X(std::max(page.X(), 36 * xw + stepX - 27 * xw));
  page.PrintLine("0.5 - " + beyond.area + " = " + beyond.tail + ".");
  page.Y(page.Y() + lineH / 2);
  page.X(stepX);
  page.Print("c.  The ");
  PrintMathSymbol(page, "a");
  page.PrintLine(" - risk or probability of making a Type I error ");
  page.X(indent);
  page.PrintLine("is the sum of the area in the tails.");
  const double resultX = 36 * xw + stepX - 27 * xw;
  page.X(resultX);
  PrintMathSymbol(page, "a");
  page.PrintLine(" = 2 x " + beyond.tail);
  page.X(resultX + page.TW("a"));
  page.PrintLine(" = " + beyond.twice);
  page.X(resultX + page.TW("a"));
  // This key prints the approximately equal sign, needed because the result is rounded, as 0.0026
  // to 0.003.
  PrintMathSymbol(page, "=");
  PrintRedOnForm(page, " " + beyond.rounded, true);

  TableExcerpt(page, 2940, {"0.00"}, beyond.row, {beyond.area}, false, pagecolor::green);
}

}  // namespace

// Each page function clears the surface itself, so a selector outside 0 to 5 leaves the former
// drawing untouched.
void DrawZInformationPage(PageSurface& page, int selector, const ZInformationTexts& texts) {
  if (selector >= 0 && selector <= 3) TailInformationPage(page, selector, texts);
  if (selector == 4)
    BeyondSigmaPage(page, texts, {"3", "3.0", "0.4987", "0.0013", "0.0026", "0.003"});
  // In a tutor without the two sigma page selector 5 draws nothing. The figures run 0.5 - 0.4772 =
  // 0.0228, doubled 0.0456, rounded 0.046.
  if (selector == 5 && texts.twoSigmaPage)
    BeyondSigmaPage(page, texts, {"2", "2.0", "0.4772", "0.0228", "0.0456", "0.046"});
}

}  // namespace controlchart
