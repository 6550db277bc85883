#include "tutors/controlchart/lib/pages/lecture_drawings.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/gridfile.h"
#include "shell/stats/normal_curve.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart {

namespace gui = platform::gui;

namespace {

double Round(double v) { return std::round(v); }

// Prints text so that it ends at x.
void PrintEndingAt(PageSurface& page, std::string_view text, double x, double y) {
  page.MoveTo(x - page.TW(text), y);
  page.Print(text);
}

// Prints text centred on x.
void PrintCentredOn(PageSurface& page, std::string_view text, double x, double y) {
  page.MoveTo(x - page.TW(text) / 2, y);
  page.Print(text);
}

// A circle of radius r filled (solid) in a colour, its rim in the same colour.
void Dot(PageSurface& page, double x, double y, double r, const QColor& color) {
  page.SolidFill(color);
  page.Circle(x, y, r, color);
}

// An unfilled ring.
void Ring(PageSurface& page, double x, double y, double r, const QColor& color) {
  page.NoFill();
  page.Circle(x, y, r, color);
}

// The "Out of Control" label of page 15: a line from the ring's right side 60
// pixels right and 15 up, the label above its far end (and right of the
// chart, whose grid lines would run through it) and an arrow head at the ring.
void OutOfControlLabel(PageSurface& page, double x, double y, double chartRight) {
  const double x1 = x + 6, y1 = y, x2 = x1 + 60, y2 = y1 - 15;
  page.Line(x1, y1, x2, y2, pagecolor::black);
  DrawArrowHead(page, x2, y2, x1, y1, 0);
  const gui::FontSpec font = page.CurrentFont();
  page.Font("MS Sans Serif", 8.25 * page.FF());
  const double left = std::max(x2 - page.TW("Out of Control") / 2, chartRight + 3);
  page.MoveTo(left, y2 - 5 - page.TH("O"));
  page.Print("Out of Control");
  page.canvas().setFont(font);
}

}  // namespace

ExampleChartBox DrawExampleChart(PageSurface& page, const forms::GridData& example, int left,
                                 int top, int mode, int lecturePage) {
  ExampleChartBox c;
  c.left = Round(left * page.P());
  c.top = Round(top * page.YF());
  c.right = c.left + Round(269 * page.P());
  c.bottom = c.top + Round(170 * page.YF());
  c.w = (c.right - c.left) / 18;
  c.h = (c.bottom - c.top) / 18;

  page.Box(c.left, c.top, c.right, c.bottom, pagecolor::black);

  ChartLabelFont(page);
  page.Color(pagecolor::black);
  for (int i = 0; i <= 18; ++i) {
    const double x = c.left + i * c.w;
    page.Line(x, c.top, x, c.bottom, pagecolor::silver);
    if (i % 2 == 0) PrintCentredOn(page, std::to_string(i), x, c.bottom + 2);
  }
  for (int i = 0; i <= 17; ++i) {
    const double y = c.top + i * c.h;
    page.Line(c.left, y, c.right, y, pagecolor::silver);
    if (i == 10) page.Line(c.left, c.top + 10.4 * c.h, c.right, c.top + 10.4 * c.h, pagecolor::red);
    if (i % 2 == 0) {
      const std::string label = Format(15.1 - 0.01 * i, "##.00");
      // The scale's labels end just left of the box, centred on their lines.
      PrintEndingAt(page, label, c.left - 3, y - page.TH(label) / 2);
    }
  }
  page.Line(c.left, c.bottom, c.right, c.bottom, pagecolor::black);
  page.Line(c.right, c.top, c.right, c.bottom, pagecolor::black);
  page.Line(c.left, c.top, c.right, c.top, pagecolor::black);
  page.DrawWidth(2);
  page.Line(c.left, c.bottom, c.right, c.bottom, pagecolor::black);
  page.Line(c.left, c.top, c.left, c.bottom, pagecolor::black);
  page.DrawWidth(1);

  std::vector<std::pair<double, double>> points;
  for (int i = 1; i <= 15; ++i) {
    const std::string text = example.text(7, i + 2);
    if (Trim(text).empty()) continue;
    const double x = c.SampleX(i), y = c.ValueY(Val(text));
    Dot(page, x, y, 2, pagecolor::blue);
    points.emplace_back(x, y);
  }
  page.BodyFont();
  page.MoveTo(page.X(), 305);
  if (mode != 7) {
    page.SolidFill(pagecolor::black);
    page.NoFill();
    return c;
  }

  const double x16 = c.SampleX(16), y16 = c.top + 12.2 * c.h;
  const double x17 = c.SampleX(17), y17 = c.top + 3.2 * c.h;
  const double x18 = c.SampleX(18), y18 = c.top + 14 * c.h;
  Dot(page, x16, y16, 2, pagecolor::red);
  Dot(page, x17, y17, 2, pagecolor::red);
  Ring(page, x17, y17, 6, pagecolor::black);
  if (lecturePage == 15) {
    Ring(page, x17, y17, 6, pagecolor::red);
    OutOfControlLabel(page, x17, y17, c.right);
    Ring(page, x18, y18, 6, pagecolor::black);
    OutOfControlLabel(page, x18, y18, c.right);
  }
  Dot(page, x18, y18, 2, pagecolor::red);
  Ring(page, x18, y18, 6, pagecolor::black);

  points.emplace_back(x16, y16);
  points.emplace_back(x17, y17);
  points.emplace_back(x18, y18);
  for (std::size_t i = 1; i < points.size(); ++i)
    page.Line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second,
              pagecolor::black);
  page.SolidFill(pagecolor::magenta);
  page.NoFill();
  page.BodyFont();
  return c;
}

void DrawExampleLimitLines(PageSurface& page, const ExampleChartBox& chart, double x1, double x2) {
  page.DrawStyle(gui::DrawStyle::Dash);
  const double ucl = chart.top + 8.3 * chart.h;
  const double lcl = chart.top + 12.6 * chart.h;
  page.Line(x1, ucl, x2, ucl, pagecolor::red);
  page.Line(x1, lcl, x2, lcl, pagecolor::red);
  page.DrawStyle(gui::DrawStyle::Solid);
}

namespace {

// How far the green boxes of the tail notes reach left of their texts, so
// that no letter touches the box's edge.
constexpr double kNoteInset = 3;

// Where the note on the upper tail ("More than 3 sigma " over "above the
// mean.") prints: its box left of the axis with the lower right corner at
// (x - 50, y + 20), and its second line as far as that line's type reaches.
QRectF UpperSigmaNote(PageSurface& page, double x, double y) {
  const gui::FontSpec font = page.CurrentFont();
  page.Font("MS Sans Serif", 8.25 * page.FF());
  const double w = page.TW("More than 3 sigma ");
  const double h = page.TH("X");
  // A few pixels below the line's type, which the screen may draw taller.
  const double foot = std::max(y + 20, y + 20 - h + page.LineHeight()) + 4;
  page.canvas().setFont(font);
  return QRectF(x - 50 - w - kNoteInset, y + 20 - 2 * h, w + kNoteInset, foot - (y + 20 - 2 * h));
}

// The notes around the curve on its side: the tails more than three sigma
// from the mean (green boxes left of the axis at its two ends, each with a
// leader to the axis) and the typical 99.7 % between them (a blue box with
// two arrows towards the limits). Returns the lower note's foot.
double AnnotateSidewaysCurve(PageSurface& page, double x, double y, double last) {
  const gui::FontSpec font = page.CurrentFont();
  // The widths of "X" of the page's own type place the second line of the
  // blue box.
  const double widthX = page.TW("X");
  page.Font("MS Sans Serif", 8.25 * page.FF());
  const double w = page.TW("More than 3 sigma ");
  const double h = page.TH("X");
  auto sigmaBox = [&](double top, const char* second) {
    page.NoFill();
    page.Box(x - 50 - w - kNoteInset, top, x - 50, top + 2 * h, pagecolor::green);
    page.Color(pagecolor::black);
    page.MoveTo(x - 50 - w, top);
    page.Print("More than 3 sigma ");
    page.MoveTo(x - 50 - w, top + h);
    page.Print(second);
  };
  sigmaBox(y + 20 - 2 * h, "above the mean.");
  page.Line(x - 50, y - 5, x, y + 20, pagecolor::green);
  sigmaBox(last - 15, "below the mean.");
  page.Line(x - 50, last + 5, x, last - 20, pagecolor::green);
  const bool f105 = page.At(1.05f);
  const double left = (f105 ? 40 : 55) * page.XF(), right = (f105 ? 115 : 130) * page.XF();
  const double tip = (f105 ? 155 : 170) * page.XF();
  page.NoFill();
  page.Box(left, y + 75 * page.YF(), right, y + (f105 ? 120 : 115) * page.YF(), pagecolor::blue);
  page.Color(pagecolor::black);
  page.MoveTo((f105 ? 49 : 65) * page.XF(), y + 80 * page.YF());
  page.Print("Typical");
  PrintRaisedComma(page);
  page.EndLine();
  page.X((page.At(1.6f) ? 11 : f105 ? 5.4 : 7) * widthX);
  page.Print("99.7%");
  for (double end : {55.0, 135.0}) {
    page.Line(right, y + 95 * page.YF(), tip, y + end * page.YF(), pagecolor::blue);
    DrawArrowHead(page, right, y + 95 * page.YF(), tip, y + end * page.YF(), 9);
  }
  page.canvas().setFont(font);
  return last - 15 + 2 * h;
}

}  // namespace

namespace {

// The lines broken at their words where they are wider than `room`; a line
// broken keeps its trailing blank on its last piece.
std::vector<std::string> FitLines(PageSurface& page, const std::vector<std::string>& lines,
                                  double room) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    if (page.TW(line) <= room) {
      out.push_back(line);
      continue;
    }
    const std::size_t end = line.find_last_not_of(' ');
    const std::string tail = end == std::string::npos ? std::string() : line.substr(end + 1);
    std::string piece;
    std::size_t at = 0;
    while (end != std::string::npos && at <= end) {
      const std::size_t blank = std::min(line.find(' ', at), end + 1);
      const std::string word = line.substr(at, blank - at);
      at = blank + 1;
      if (word.empty()) continue;
      if (!piece.empty() && page.TW(piece + " " + word) > room) {
        out.push_back(piece);
        piece.clear();
      }
      piece += (piece.empty() ? "" : " ") + word;
    }
    out.push_back(piece + tail);
  }
  return out;
}

}  // namespace

SidewaysCurvePlaces DrawSidewaysNormalRozur(PageSurface& page, int x0, int y0,
                                            const SidewaysCurveLabels& labels) {
  SidewaysCurvePlaces places;
  const gui::FontSpec font = page.CurrentFont();
  double px = x0;
  auto yAt = [&](int i) { return y0 + i / 3.0 * page.YF(); };
  for (int i = 1; i <= 600; ++i) {
    const double x = x0 + shell::BellHeight(i - 1, 300, 90, 175);
    if ((i <= 100 || i >= 500) && i != 501)
      page.Line(x0, yAt(i + 1), x, yAt(i + 1), pagecolor::green);
    page.Line(px, yAt(i), x, yAt(i + 1), pagecolor::black);
    if (i == 100 || i == 500) {
      page.DrawWidth(2);
      page.Line(x, yAt(i + 1), x - 200, yAt(i + 1), pagecolor::red);
      page.DrawWidth(1);
      page.Font("MS Sans Serif", 9.75 * page.FF());
      const char* label = i == 100 ? "UCL" : "LCL";
      // The label stands on the line's left end; where the upper tail's
      // note would stand over it (large type), it ends there, or left of
      // the note where that reaches further out.
      const double labelY = yAt(i + 1) - 8 - page.TH(label) * 0.75;
      double labelEnd = x - 200 + page.TW(label);
      if (labels.annotated && i == 100) {
        const QRectF note = UpperSigmaNote(page, x0, y0);
        if (note.intersects(QRectF(x - 200, labelY, page.TW(label), page.TH(label))))
          labelEnd = std::min(x - 202, note.left() - 2);
      }
      PrintEndingAt(page, label, labelEnd, labelY);
      (i == 100 ? places.ucl : places.lcl) =
          QRectF(labelEnd - page.TW(label), labelY, page.TW(label), page.TH(label));
      page.canvas().setFont(font);
    }
    if (i == 300) {
      page.Line(x0, yAt(i + 1), x, yAt(i + 1), pagecolor::blue);
      page.Font("MS Sans Serif", 9.75 * page.FF());
      const double lineHeight = page.LineHeight();
      const std::vector<std::string> centre =
          labels.centreLeft > 0 ? FitLines(page, labels.centre, x0 - 4 - labels.centreLeft)
                                : labels.centre;
      double ly = yAt(i + 1) - 8 - page.TH("P") * 0.5 -
                  (static_cast<double>(centre.size()) - 1) * lineHeight / 2;
      for (const std::string& line : centre) {
        PrintEndingAt(page, line, x0 - 4, ly);
        ly += lineHeight;
      }
      page.canvas().setFont(font);
    }
    if (i == 75 || i == 525) {
      page.DrawWidth(6);
      const double armEnd = x + x0;
      page.Line(px, yAt(i), armEnd, yAt(i + 1), pagecolor::green);
      const double armY = yAt(i + 1) + (i == 75 ? 25 : -25);
      page.Line(armEnd, yAt(i + 1), armEnd, armY, pagecolor::green);
      page.DrawWidth(1);
      if (i == 75) {
        page.Font("MS Sans Serif", 8.25 * page.FF());
        const double tx = armEnd - 75;
        double ty = y0 + 1.5 * (armY - y0);
        for (const std::string& line : labels.note) {
          page.MoveTo(tx, ty);
          page.Print(line);
          ty += page.LineHeight();
        }
        page.canvas().setFont(font);
      }
    }
    px = x;
  }
  const double last = yAt(601);
  page.Line(x0, y0, x0, last, pagecolor::black);
  places.foot = last;
  if (labels.annotated) places.foot = std::max(last, AnnotateSidewaysCurve(page, x0, y0, last));
  return places;
}

double TailCurveHeadroom(PageSurface& page, const TailCurveSpec& spec) {
  const gui::FontSpec font = page.CurrentFont();
  if (spec.labelPoints > 0) page.FontSize(spec.labelPoints * page.FF());
  const double th = page.TH("X");
  // The central areas two text heights above the curve at steps 180 and 300.
  double room = shell::BellHeight(179, 240, 72, 50) + 2 * th;
  if (!spec.alphaAtStart.empty())
    room = std::max(room, shell::BellHeight(0, 240, 72, 50) + 2 * page.LineHeight());
  const bool oneLine = !spec.tailTextLeft.empty() || !spec.tailTextRight.empty();
  room = std::max(room, oneLine ? 2.5 * th : 3.1 * th);
  page.canvas().setFont(font);
  return room;
}

double DrawTailAreaCurve(PageSurface& page, const TailCurveSpec& spec, double x0, double base) {
  const gui::FontSpec font = page.CurrentFont();
  if (spec.labelPoints > 0) page.FontSize(spec.labelPoints * page.FF());
  const double cw = page.CharWidth();
  const double th = page.TH("X");
  double px = x0 + 1 / 2.25, py = base;
  auto curveY = [&](int j) { return base - shell::BellHeight(j - 1, 240, 72, 50); };
  for (int j = 1; j <= 480; ++j) {
    const double x = x0 + j / 2.25;
    const double y = curveY(j);
    if (j < spec.leftMark || j > spec.rightMark) {
      page.DrawWidth(2);
      page.Line(x, y + 2, x, base + 2, pagecolor::green);
      page.DrawWidth(1);
    }
    page.Line(px, py, x, y, pagecolor::black);
    if (j == 1 && !spec.alphaAtStart.empty()) {
      // Twelve characters left of the curve, and a character clear of the
      // left tail's fraction, which starts where its text ends over the leader.
      double ax = x - 12 * cw;
      if (spec.tailTextLeft.empty()) {
        const double fractionLeft = x0 + 30 / 2.25 - (2 * cw + page.TW(spec.halfAlpha));
        const double width = MeasureSymbol(page, "a").width + page.TW(" = " + spec.alphaAtStart);
        ax = std::min(ax, fractionLeft - cw - width);
      }
      page.MoveTo(ax, y - 2 * page.LineHeight());
      page.Color(pagecolor::green);
      PrintMathSymbol(page, "a");
      page.Print(" = " + spec.alphaAtStart);
      page.Color(pagecolor::black);
    }
    if (j == spec.leftMark || j == spec.rightMark) {
      const double lx = j == spec.rightMark ? x - 2 : x;
      page.Line(lx, y, lx, base + 2, pagecolor::black);
      page.Color(spec.zColor);
      PrintCentredOn(page, j == spec.leftMark ? spec.zLeft : spec.zRight, lx, base + 2 + 0.2 * th);
      page.Color(pagecolor::black);
    }
    if (j == 240) {
      page.Line(x, y, x, base + 2, pagecolor::black);
      PrintCentredOn(page, "0", x, base + 2 + 0.2 * th);
    }
    if (j == 180) {
      page.Line(x + cw, y + th, x - cw, y - th, pagecolor::black);
      PrintEndingAt(page, spec.centralArea, x - cw, y - 2 * th);
    }
    if (j == 300) {
      page.Line(x - cw, y + th, x + cw, y - th, pagecolor::black);
      page.MoveTo(x + cw, y - 2 * th);
      page.Print(spec.centralArea);
    }
    if (j == 30 || j == 450) {
      const bool left = j == 30;
      const double ex = left ? x - 1.5 * cw : x + 1.5 * cw;
      const double ey = base - 1.5 * th;
      page.Line(x, base, ex, ey, pagecolor::black);
      const std::string& oneLine = left ? spec.tailTextLeft : spec.tailTextRight;
      if (!oneLine.empty()) {
        if (left)
          PrintEndingAt(page, oneLine, ex + 1.5 * cw, ey - th);
        else {
          page.MoveTo(ex - 1.5 * cw, ey - th);
          page.Print(oneLine);
        }
      } else {
        // alpha over 2 with the half-alpha beside it, above the leader's end.
        // Left of the curve the fraction ends over the leader's end; right of
        // it, it starts just beyond the leader. The half-alpha starts behind
        // the rule, and behind alpha where alpha's digits reach past the rule.
        const double fx = left ? ex - (2 * cw + page.TW(spec.halfAlpha)) + 1.5 * cw : ex + 0.3 * cw;
        const double ruleY = ey - 0.6 * th;
        page.Color(pagecolor::green);
        PrintCentredOn(page, spec.alpha, fx + cw, ruleY - th);
        page.Color(pagecolor::black);
        page.Line(fx, ruleY, fx + 2 * cw, ruleY, pagecolor::black);
        PrintCentredOn(page, "2", fx + cw, ruleY + 1);
        const double alphaEnd = fx + cw + page.TW(spec.alpha) / 2;
        page.MoveTo(std::max(fx + 2 * cw, std::ceil(alphaEnd) + 2), ruleY - th / 2);
        page.Print(spec.halfAlpha);
      }
    }
    px = x;
    py = y;
  }
  const double lastX = x0 + 480 / 2.25;
  page.Line(x0, base + 2, lastX, base + 2, pagecolor::black);
  if (!spec.endZ.empty()) {
    page.MoveTo(lastX + 3 * cw, base - 0.6 * page.LineHeight());
    PrintMathSymbol(page, "z");
    page.Print(" = ");
    PrintRedOnForm(page, spec.endZ);
  }
  page.canvas().setFont(font);
  return lastX;
}

}  // namespace controlchart
