#include "tutors/failuretime/constlife/exp_graphs.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/constlife/exp_problem.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace constlife {

// The file's helpers (its own namespace: the tutor's sources compile together).
namespace exp_graphs {
namespace {

constexpr forms::Color kTeal = forms::RGB(0, 128, 128);
constexpr forms::Color kGrey = forms::RGB(192, 192, 192);
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kBlack = forms::RGB(0, 0, 0);

// Where the cuts of the pictures stand on the time axis.
constexpr double kCut = 0.3, kFirstCut = 0.25, kSecondCut = 0.55;

std::string cutText(double t) { return forms::Format(t, "0.0##"); }

bool singleForm(const ExpProblem& p) { return p.WordCodeA % 10 != 0; }

// "P(camera survives more than 6.0 years)", or with the plural in the
// percentage form.
std::string statementText(const ExpProblem& p, const std::string& relation,
                          const std::string& times) {
  const bool single = singleForm(p);
  return "P(" + (single ? p.ProductName : ProductPlural(p)) +
         (single ? " survives " : " survive ") + relation + " " + times + " " + p.TimeUnit + ")";
}

ExpGraph oneSided(bool survival, const std::string& time, std::string text) {
  ExpGraph g;
  g.shade = survival ? ExpGraph::Shade::Right : ExpGraph::Shade::Left;
  g.cuts = {kCut};
  g.cutLabels = {time};
  g.statement = std::move(text);
  return g;
}

ExpGraph small(ExpGraph::Shade shade, std::vector<double> cuts, std::vector<std::string> labels,
               double left, std::string text) {
  ExpGraph g;
  g.shade = shade;
  g.left = left;
  g.width = kSmallGraphWidth;
  g.height = kSmallGraphHeight;
  g.cuts = std::move(cuts);
  g.cutLabels = std::move(labels);
  g.statement = std::move(text);
  g.statementLeft = 500;
  g.statementTop = 10;
  g.statementWidth = 1100;
  return g;
}

}  // namespace
}  // namespace exp_graphs

using namespace exp_graphs;

std::vector<ExpGraph> PartGraphs(const ExpProblem& p) {
  switch (p.QuestionType) {
    case 1:
    case 2: {
      const bool survival = p.RelationGroup == (p.QuestionType == 1 ? 1 : 2);
      const std::string t = cutText(p.GivenValue1);
      return {oneSided(survival, t, statementText(p, survival ? "more than" : "less than", t))};
    }
    case 3:
    case 4: {
      const std::string a = cutText(p.GivenValue1), b = cutText(p.GivenValue2);
      const bool scaled = shell::state().XFactor != 1.0f || shell::state().YFactor != 1.0f;
      return {small(ExpGraph::Shade::Between, {kFirstCut, kSecondCut}, {a, b}, 200,
                    statementText(p, "between", a + " and " + b)),
              small(ExpGraph::Shade::Right, {kFirstCut}, {a},
                    scaled ? 3500 : 200 + kSmallGraphWidth + 700, statementText(p, "more than", a)),
              small(ExpGraph::Shade::Right, {kSecondCut}, {b},
                    scaled ? 6500 : 200 + 2 * kSmallGraphWidth + 700 + 550,
                    statementText(p, "more than", b))};
    }
    case 5: {
      const bool survive = p.RelationGroup == 2;
      const std::string t = cutText(p.GivenValue1);
      // Its statement is always in the probability form.
      ExpProblem single = p;
      single.WordCodeA = 11;
      return {oneSided(survive, t, statementText(single, survive ? "more than" : "less than", t))};
    }
    default: {
      const bool survive = p.QuestionType != 8 && p.WordCodeB == 2;
      ExpGraph g;
      g.shade = survive ? ExpGraph::Shade::Right : ExpGraph::Shade::Left;
      g.cuts = {kCut};
      g.cutLabels = {"?"};
      g.areaLabel = forms::ShortestText(p.GivenValue1) + "%";
      return {g};
    }
  }
}

ExpGraph LectureGraph(int page) {
  ExpGraph g;
  g.cuts = {kCut};
  switch (page) {
    case 1:  // reliability: the area beyond T
      g.cutLabels = {"T"};
      g.areaLabel = "Reliability";
      g.areaColour = forms::RGB(0, 0, 255);
      break;
    case 3:  // part 1: fails before 4 million miles
      g.shade = ExpGraph::Shade::Left;
      g.cutLabels = {"4"};
      g.areaLabel = "?";
      g.areaColour = kRed;
      break;
    case 4:  // part 2: functions for more than 6 million miles
      g.cutLabels = {"6"};
      g.areaLabel = "?";
      g.areaColour = kRed;
      break;
    case 5:  // part 3: the life that 10% wear out before
      g.shade = ExpGraph::Shade::Left;
      g.cutLabels = {"?"};
      g.areaLabel = ".10";
      break;
    default:
      g.cuts.clear();
      break;
  }
  return g;
}

namespace {

// The axes' ends: the curve runs from `left` at `peak` towards `right` on `base`.
struct Axes {
  double left, right, base, peak;
};
Axes axesOf(const ExpGraph& g, double top) {
  return {g.left + 60, g.left + g.width - 160, top + g.height - 260, top + 80};
}

}  // namespace

double ExpCurveY(const ExpGraph& g, double top, double x) {
  const Axes a = axesOf(g, top);
  const double u = std::clamp((x - a.left) / (a.right - a.left), 0.0, 1.0);
  return a.base - (a.base - a.peak) * std::exp(-4 * u);
}

std::vector<StatementLine> LayoutStatement(const ExpGraph& g, double top,
                                           const std::function<double(const std::string&)>& width,
                                           double lineHeight) {
  const Axes a = axesOf(g, top);
  const double boxLeft = g.left + g.statementLeft, boxRight = boxLeft + g.statementWidth;
  // Where the curve has fallen 40 units below the bottom of a line at y.
  const auto clearOfCurve = [&](double y) {
    const double below = y + lineHeight + 40;
    if (below <= a.peak) return boxLeft;
    if (below >= a.base) return boxRight;
    const double u = -std::log((a.base - below) / (a.base - a.peak)) / 4;
    return std::max(boxLeft, a.left + u * (a.right - a.left));
  };
  std::vector<StatementLine> lines;
  double y = top + g.statementTop;
  std::string line;
  const auto flush = [&] {
    lines.push_back({line, clearOfCurve(y), y});
    y += lineHeight;
    line.clear();
  };
  std::size_t at = 0;
  while (at < g.statement.size()) {
    std::size_t end = g.statement.find(' ', at);
    if (end == std::string::npos) end = g.statement.size();
    const std::string word = g.statement.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && clearOfCurve(y) + width(longer) > boxRight) {
      flush();
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty()) flush();
  return lines;
}

std::vector<std::string> DrawExpGraph(forms::Form& s, const ExpGraph& g, double top) {
  const double saveX = s.CurrentX(), saveY = s.CurrentY();
  const forms::Color saveInk = s.ForeColor();
  const std::string saveFace = s.FontName();
  const float saveSize = s.FontSize();
  const bool saveBold = s.FontBold();
  const int saveWidth = s.DrawWidth();
  const float ff = shell::state().FontFactor;

  // The axes: the base line a little above the picture's foot, leaving room
  // for the labels under the cuts; the time axis ends in an arrow marked T.
  const Axes axes = axesOf(g, top);
  const double left = axes.left, right = axes.right, base = axes.base, peak = axes.peak;
  const auto x = [&](double u) { return left + u * (right - left); };
  const auto curve = [&](double u) { return base - (base - peak) * std::exp(-4 * u); };
  const auto shaded = [&](double u) {
    switch (g.shade) {
      case ExpGraph::Shade::Right:
        return u >= g.cuts.front();
      case ExpGraph::Shade::Left:
        return u <= g.cuts.front();
      default:
        return u >= g.cuts.front() && u <= g.cuts.back();
    }
  };
  s.DrawWidth(1);
  const int columns = static_cast<int>((right - left) / 15);
  for (int i = 0; i <= columns; ++i) {
    const double u = static_cast<double>(i) / columns;
    s.Line(x(u), base, x(u), curve(u), shaded(u) ? kTeal : kGrey);
  }
  s.DrawWidth(2);
  s.CurrentX(x(0));
  s.CurrentY(curve(0));
  for (int i = 1; i <= columns; ++i) {
    const double u = static_cast<double>(i) / columns;
    s.LineTo(x(u), curve(u), kBlack);
  }
  s.Line(left, peak - 40, left, base, kBlack);
  s.Line(left, base, g.left + g.width - 60, base, kBlack);
  const double tip = g.left + g.width - 60;
  s.Line(tip, base, tip - 90, base - 50, kBlack);
  s.Line(tip, base, tip - 90, base + 50, kBlack);
  s.DrawWidth(3);
  for (double cut : g.cuts) s.Line(x(cut), base, x(cut), curve(cut) - 30, kBlack);
  s.DrawWidth(saveWidth);

  std::vector<std::string> texts;
  s.FontName("MS Sans Serif");
  s.FontBold(true);
  s.FontSize(failuretime::kSmallPrintPoints * ff);
  const auto write = [&](const std::string& text, double cx, double y, forms::Color colour) {
    s.ForeColor(colour);
    s.CurrentX(cx);
    s.CurrentY(y);
    s.PrintPart(text);
  };
  s.FontSize(7.5f * ff);
  write("T", tip - s.TextWidth("T") / 2, base + 40, kBlack);
  for (std::size_t i = 0; i < g.cuts.size() && i < g.cutLabels.size(); ++i) {
    const std::string& label = g.cutLabels[i];
    write(label, x(g.cuts[i]) - s.TextWidth(label) / 2, base + 40, label == "?" ? kRed : kTeal);
    texts.push_back(label);
  }
  if (!g.areaLabel.empty()) {
    // The label stands over the shaded area, a pointer line down into it.
    const bool rightSide = g.shade == ExpGraph::Shade::Right;
    const double u = rightSide ? (g.cuts.front() + 1) / 2 : g.cuts.front() / 2;
    const double lx = rightSide ? x(u) : x(g.cuts.front()) + 200;
    const double ly = top + g.height * 0.25;
    write(g.areaLabel, lx, ly, g.areaColour);
    s.DrawWidth(1);
    s.Line(lx + s.TextWidth(g.areaLabel) / 2, ly + s.TextHeight(g.areaLabel), x(u),
           (base + curve(u)) / 2, kBlack);
    s.DrawWidth(saveWidth);
    texts.push_back(g.areaLabel);
  }
  if (!g.statement.empty()) {
    // The statement box: black words wrapped within its width, in type a
    // student can read at every screen class.
    s.FontSize(static_cast<float>(
        shell::ReadablePoints((g.width == kSmallGraphWidth ? 6.5f : 7.5f) * ff)));
    s.FontBold(false);
    const auto width = [&](const std::string& t) { return s.TextWidth(t); };
    for (const StatementLine& line : LayoutStatement(g, top, width, s.TextHeight("Ag")))
      write(line.text, line.x, line.y, kBlack);
    texts.push_back(g.statement);
  }
  s.FontName(saveFace);
  s.FontSize(saveSize);
  s.FontBold(saveBold);
  s.ForeColor(saveInk);
  s.CurrentX(saveX);
  s.CurrentY(saveY);
  return texts;
}

}  // namespace constlife
