// The hint and solution pages of the normal tutor's eight question types.
// Every page says the question again and gives mu and sigma; the hints add,
// level by level, the region under the curve of T, its symbolic form and
// conversion to z, and the region under the standard normal curve; the
// second solution page reads the areas from the chosen table (types 1 to 4)
// or finds z in the table and works out T = z sigma + mu (types 6 to 8).
#include "tutors/failuretime/gausslife/gauss_pages.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/language/format.h"
#include "shell/frame/state.h"
#include "tutors/failuretime/gausslife/normal_tables.h"
#include "tutors/failuretime/gausslife/page_curves.h"
#include "tutors/failuretime/gausslife/page_pieces.h"
#include "tutors/failuretime/lib/ui/page_writer.h"

namespace gausslife {

namespace {

using namespace failuretime;

std::string text(float v) { return forms::ShortestText(v); }
std::string four(float v) { return NumberText(v, "0.####"); }
int digit(int code, int place) {
  for (int i = 1; i < place; ++i) code /= 10;
  return code % 10;
}

// The region of a probability question on the scale of T, and the same
// region on the standard normal scale.
struct AskedRegion {
  Region onT, onZ;
};

AskedRegion askedRegion(const GaussProblem& p) {
  const auto z = [&p](float t) {
    return forms::FormatToSingle((t - p.MeanLife) / p.StdDeviation, "0.####");
  };
  const float t1 = forms::FormatToSingle(p.GivenValue1, "0.####");
  const float t2 = forms::FormatToSingle(p.GivenValue2, "0.####");
  Region::Form form = Region::Upper;
  switch (p.QuestionType) {
    case 1:
      form = digit(p.WordCodeB, 2) >= 5 ? Region::Lower : Region::Upper;
      break;
    case 2:
      form = digit(p.WordCodeB, 2) <= 3 ? Region::Lower : Region::Upper;
      break;
    case 3:
    case 4:
      form = Region::Between;
      break;
    default:
      form = digit(p.WordCodeB, 1) <= 6 ? Region::Lower : Region::Upper;
      break;
  }
  if (form == Region::Between) return {{form, t1, t2}, {form, z(t1), z(t2)}};
  const float t = p.QuestionType == 5 ? p.MeanLife : t1;
  return {{form, t, 0}, {form, z(t), 0}};
}

bool probabilityForm(const GaussProblem& p) { return p.WordCodeA % 10 != 0; }
bool failureForm(const GaussProblem& p) { return p.QuestionType == 8 || p.WordCodeB % 10 == 1; }

// The question said again, in two lines.
void restatement(PageWriter& w, const GaussProblem& p) {
  const WordTables& words = Words();
  std::string first = "You were asked to find ", second;
  const int s = digit(p.WordCodeA, 2);
  const std::string product = s == 3 ? ProductPlural(p) : p.ProductName;
  const std::string opening =
      probabilityForm(p)
          ? "the probability that " + Word(words.SubjectWords, s) + " " + product + " will "
          : "the percentage of " + ProductPlural(p) + " that will ";
  const std::string unit = " " + p.TimeUnit;
  const int b1 = digit(p.WordCodeB, 1), b2 = digit(p.WordCodeB, 2), b3 = digit(p.WordCodeB, 3);
  switch (p.QuestionType) {
    case 1:
      first += opening + Word(words.SurvivalVerbWords, b1);
      second =
          "for " + Word(words.DurationRelationWords, b2) + " " + four(p.GivenValue1) + unit + ".";
      break;
    case 2:
      first += opening + Word(words.FailureVerbWords, b1);
      second = Word(words.TimeRelationWords, b2) + " " + four(p.GivenValue1) + unit + ".";
      break;
    case 3:
      first += opening + Word(words.SurvivalVerbWords, b1);
      second = Word(words.LowerBoundWords, b2) + " " + four(p.GivenValue1) + unit + " but " +
               Word(words.UpperBoundWords, b3) + " " + four(p.GivenValue2) + unit + ".";
      break;
    case 4:
      first += opening + Word(words.FailureVerbWords, b1);
      if (p.WordCodeB >= 500)
        second = "within " + four(std::fabs(p.MeanLife - p.GivenValue1)) + unit + " of the " +
                 Word(words.MeanWords, digit(p.WordCodeB, 3) - 5) + " " +
                 Word(words.LifeWords, digit(p.WordCodeB, 4)) + ".";
      else if (p.WordCodeB >= 10)
        second = Word(words.AfterWords, b2) + " " + four(p.GivenValue1) + unit + " but " +
                 Word(words.BeforeWords, b3) + " " + four(p.GivenValue2) + unit + ".";
      else
        second = "between " + four(p.GivenValue1) + " and " + four(p.GivenValue2) + unit + ".";
      break;
    case 5:
      first += "the probability that " + Word(words.SubjectWords, s) + " " + product + " will ";
      second = Word(words.PeriodEndWords, b1) + " the " + Word(words.PeriodNameWords, b2) + ".";
      break;
    case 6:
      first += std::string(p.WordCodeA % 10 == 2 ? "warranty period" : "service period") +
               " that should be selected such that " +
               (b1 == 1 ? Word(words.FewWords, s) : Word(words.ManyWords, s));
      second = text(p.GivenValue1) + "% of the " + ProductPlural(p) + " would be expected to " +
               (b1 == 1 ? "fail within" : "survive beyond") + " that period.";
      break;
    case 7:
      first += "the " + Word(words.LifeKindWords, p.WordCodeA % 10) + " such that " +
               (b1 == 1 ? Word(words.FewWords, s) : Word(words.ManyWords, s)) + " " +
               text(p.GivenValue1) + "% of the " + ProductPlural(p);
      second = std::string("would be expected to ") + (b1 == 1 ? "fail before" : "survive beyond") +
               " that period.";
      break;
    default:
      first += "the " + Word(words.LifeOrPeriodWords, p.WordCodeA % 10) + " that will produce an " +
               Word(words.AverageWords, s) + " " + Word(words.FailureNounWords, b1);
      second = Word(words.MeasureWords, b2) + " of only " + text(p.GivenValue1) + "%.";
      break;
  }
  // One line down (types 1 to 4 and 8), or 100 lower (types 5 to 7).
  const bool shortGap = p.QuestionType >= 5 && p.QuestionType <= 7;
  const auto gap = [&] {
    if (shortGap)
      w.Down(100);
    else
      w.Blank();
  };
  gap();
  w.Line({Black(first)}, 5);
  w.Line({Black(second)}, 5);
  gap();
  w.Line({Mu(), Black(" = "), Mtbf(text(p.MeanLife)), Black(", "), Sigma(), Black(" = "),
          Red(four(p.StdDeviation))},
         15, "Given information");
}

// (t - mu) over sigma with the problem's numbers: the time teal, the mean
// magenta, the standard deviation red.
Piece zFraction(const std::string& time, const GaussProblem& p) {
  return Fraction({Given(time), Black(" - "), Mtbf(text(p.MeanLife))}, {Red(text(p.StdDeviation))});
}

// (T - mu) over sigma with the letters.
Piece letterFraction() { return Fraction({Given("T"), Black(" - "), Mu()}, {Sigma()}); }

// A z value of the symbolic lines: "0.##", a whole value without a point.
std::string zText(float z) { return NumberText(z, "0.##"); }

bool fractional(float v) { return std::fabs(v - std::round(v)) > 1e-6f; }

// The page's step labels stand at 4550 design twips.
constexpr double kLabelLeft = 4550;

// A blue step label on a line of its own in the right-hand column.
void stepLabel(PageWriter& w, const std::vector<Piece>& label) { w.LineAt(kLabelLeft, {}, label); }
void stepLabel(PageWriter& w, const std::string& label) { stepLabel(w, {Blue(label)}); }

// The tail of an inverse question: failure a lower tail at the sought time.
Region inverseRegion(const GaussProblem& p, float bound) {
  return {failureForm(p) ? Region::Lower : Region::Upper, bound, 0};
}

std::string sought(const GaussProblem& p) {
  if (p.QuestionType == 6) return p.WordCodeA % 10 == 2 ? "warranty period" : "service period";
  if (p.QuestionType == 7) return Word(Words().LifeKindWords, p.WordCodeA % 10);
  return Word(Words().LifeOrPeriodWords, p.WordCodeA % 10);
}

}  // namespace

std::string GaussPages::LectureMenuCaption(int page) const {
  static const char* const kItems[] = {"",        "&Introduction", "&Using Standard Normal Table",
                                       "Page &1", "Page &2",       "Page &1",
                                       "Page &2", "Page &3",       "Page &1",
                                       "Page &2"};
  return page >= 1 && page <= 9 ? kItems[page] : "";
}

int GaussPages::LectureGroup(int page) const {
  // The example's three parts: pages 3 and 4, 5 to 7, 8 and 9.
  if (page >= 3 && page <= 4) return 1;
  if (page >= 5 && page <= 7) return 2;
  if (page >= 8 && page <= 9) return 3;
  return 0;
}

std::string GaussPages::LectureGroupCaption(int group) const {
  return group >= 1 && group <= 3 ? "Part &" + std::to_string(group) : "";
}

std::string GaussPages::HintCaption(int level) const {
  return "Hints--Level " + std::to_string(level) + (HintLevels() == 2 ? " of 2" : " of 3");
}

void GaussPages::followPart() const {
  const int key = problem_.QuestionNumber * 10 + problem_.PartNumber;
  if (key == partKey_) return;
  partKey_ = key;
  solutionTable_ = 1;
  exampleTable_ = 1;
}

int& GaussPages::SolutionTable() const {
  followPart();
  return solutionTable_;
}

int& GaussPages::ExampleTable() const {
  followPart();
  return exampleTable_;
}

constexpr double kTableButtonsTop = 5700;

std::vector<failuretime::TutorPages::TableButton> GaussPages::PageTableButtons() const {
  // From left to right Table 1, Table 2, Table 3 (SolutionTable 1, 2, 0).
  static const int kTables[] = {1, 2, 0};
  static const double kLefts[] = {1170, 2880, 4590};
  static const char* const kChosen[] = {"pic1.bmp", "pic2.bmp", "pic3.bmp"};
  static const char* const kPlain[] = {"pic4.bmp", "pic5.bmp", "pic6.bmp"};
  if (drawn_ == Drawn::Other) return {};
  // Lecture page 9 shows Table 1's button alone, inside its text.
  if (drawn_ == Drawn::Lecture9) return {{kPlain[1], lectureButtonLeft_, false, lectureButtonTop_}};
  std::vector<TableButton> buttons;
  const int chosen = drawn_ == Drawn::LookupPage ? SolutionTable()
                     : drawn_ == Drawn::Lecture7 ? ExampleTable()
                                                 : -1;
  for (int i = 0; i < 3; ++i) {
    const int table = kTables[i];
    buttons.push_back({table == chosen ? kChosen[table] : kPlain[table], kLefts[i], table == chosen,
                       drawn_ == Drawn::Lecture2 ? tableRowTop_ : -1.0});
  }
  return buttons;
}

int GaussPages::TableButtonClicked(int index) const {
  static const int kTables[] = {1, 2, 0};
  if (index < 0 || index > 2) return -1;
  const int table = kTables[index];
  if (drawn_ == Drawn::LookupPage) {
    SolutionTable() = table;
    return 0;
  }
  if (drawn_ == Drawn::Lecture7) {
    if (ExampleTable() == table) return -1;
    ExampleTable() = table;
    return 0;
  }
  // Lecture pages 2 and 9 open the table window on that table's kind.
  return table + 1;
}

std::vector<failuretime::TutorPages::LookupIcon> GaussPages::PageLookupIcons() const {
  if (drawn_ != Drawn::LookupPage) return {};
  return lookups_;
}

void GaussPages::DrawPart(PageWriter& page, int level) const {
  page.labelLeft = kLabelLeft;
  drawn_ = Drawn::Other;
  if (level == 0) {
    DrawSolutionPage(page, 1);
    return;
  }
  firstPage(page, level);
}

void GaussPages::DrawSolutionPage(PageWriter& page, int number) const {
  page.labelLeft = kLabelLeft;
  drawn_ = Drawn::Other;
  const int type = problem_.QuestionType;
  if (type < 1 || type > 8) return;
  if (number == 1) {
    firstPage(page, 0);
    return;
  }
  if (type >= 6) {
    inverseLookupPage(page);
    drawn_ = Drawn::LookupPage;
  } else if (type != 5) {
    areaLookupPage(page);
    drawn_ = Drawn::LookupPage;
  }
  if (drawn_ == Drawn::LookupPage) {
    // Just above the table buttons (the surface's scale is the window's
    // design size).
    forms::Form& s = page.surface();
    const double y = s.TextHeight("Y");
    s.CurrentY(type >= 6 ? kTableButtonsTop - 2 * y - 80 : kTableButtonsTop - 1.5 * y);
    page.Line({Black("If you wish to see the solution using another table, click on the top of "
                     "the table.")},
              type >= 6 ? 5 : 3);
  }
}

void GaussPages::firstPage(PageWriter& w, int hint) const {
  const int type = problem_.QuestionType;
  if (type < 1 || type > 8) return;
  restatement(w, problem_);
  if (type >= 6)
    inverseFirstPage(w, hint);
  else
    areaFirstPage(w, hint);
}

void GaussPages::areaFirstPage(PageWriter& w, int hint) const {
  const GaussProblem& p = problem_;
  const AskedRegion asked = askedRegion(p);
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  // The asked region under the curve of T, with its statement.
  w.Down(1200);
  PageCurve onT;
  onT.region = asked.onT;
  onT.mean = p.MeanLife;
  onT.sd = p.StdDeviation;
  onT.caption = true;
  onT.captionInT = true;
  DrawShadedRozur(w, 400, onT);
  w.Down(-700);
  stepLabel(w, "Graphical representation of the problem");
  w.Down(750);
  if (hint == 1) return;
  const Region& t = asked.onT;
  const Region& z = asked.onZ;
  const char* sign = t.form == Region::Upper ? " > " : " < ";
  const std::vector<Piece> formula{Blue("z = "), zFraction("t", p)};
  if (t.form == Region::Upper) {
    w.LineAt(15 * x + f.TextWidth("= "),
             {Black("P( "), Given("T"), Black(sign), Given(text(t.a)), Black(" )")},
             {Blue("Symbolic representation of the problem")});
    w.Down(150);
    w.Line({Black("= P( "), letterFraction(), Black(sign), zFraction(text(t.a), p), Black(" ) ")},
           15, "Conversion to Standard Normal using");
    if (hint == 2) return;
    w.Down(150);
    w.Line({Black(std::string("= P( z") + sign), Blue(zText(z.a)), Black(" )")}, 15, formula);
  } else if (t.form == Region::Lower) {
    w.Down(-300);
    stepLabel(w, "Symbolic representation of the problem");
    w.Down(150);
    w.Line({Black("= P( "), letterFraction(), Black(sign), zFraction(text(t.a), p), Black(" ) ")},
           15, "Conversion to Standard Normal using");
    w.Down(150);
    w.Line({Black(std::string("= P( z") + sign), Blue(zText(z.a)), Black(" )")}, 15, formula);
    if (hint == 2) return;
  } else {
    w.Down(-200);
    stepLabel(w, "Symbolic representation of the problem");
    w.Down(250);
    w.Line({Black("= P( "), zFraction(text(t.a), p), Black(" < "), letterFraction(), Black(" < "),
            zFraction(text(t.b), p), Black("  ) ")},
           10, "Conversion to Standard Normal using");
    w.Down(250);
    w.Line({Black("= P( "), Blue(zText(z.a)), Black(" < z < "), Blue(zText(z.b)), Black(" )")}, 15,
           formula);
    if (hint == 2) return;
  }
  // The same region under the standard normal curve.
  w.Down(700);
  w.Line({Black("= ")}, 5, "Graphical representation using the ");
  stepLabel(w, "Standard Normal distribution");
  w.Down(200);
  PageCurve onZ;
  onZ.region = asked.onZ;
  onZ.caption = true;
  DrawShadedRozur(w, 5 * x, onZ);
  if (hint != 0 || p.QuestionType != 5) return;
  // Type 5's whole solution: the area below the mean.
  w.Down(400);
  f.CurrentX(5 * x);
  f.PrintPart("= ");
  w.LineAt(12 * x, {Red(four(p.CorrectAnswer))}, {Blue("Since the Normal curve is symmetrical")});
  stepLabel(w, "and total area under the Normal curve");
  stepLabel(w, "is 1.");
}

void GaussPages::areaLookupPage(PageWriter& w) const {
  const GaussProblem& p = problem_;
  w.Blank();
  const Region asked = askedRegion(p).onZ;
  const int table = SolutionTable();
  const double rowsRight = PrintLookup(w, table, asked, !probabilityForm(p));
  // Beside the rows, a table-reading icon for each z value looked up.
  lookups_.clear();
  const std::vector<std::string> zs = LookupZTexts(table, asked);
  if (zs.empty()) return;
  // The surface's scale is the window's design size: its places need no
  // scaling.
  forms::Form& s = w.surface();
  const double back = s.CurrentY();
  const bool mirrored = PlanLookup(table, asked).mirrored;
  const float ff = shell::state().FontFactor;
  // The columns are widths of "x" in the page's font.
  const double x = s.TextWidth("x");
  double left = (mirrored ? 68 : 63) * x;
  if (ff == 1.6f) left = 7250;
  if (ff == 1.25f && mirrored) left = 70 * x;
  double iconLeft = (ff == 1.6f ? 89 : 73) * x;
  // A row of three pictures can reach past the column: the lines and their
  // icons then stand clear of it, on the right.
  const double shift = std::max(0.0, rowsRight + 200 - left);
  left += shift;
  iconLeft += shift;
  // The lines in a smaller type after a symmetry row (its curves stand
  // higher), and at the largest step in any case.
  const float size = s.FontSize();
  if (mirrored && ff != 1.6f && ff != 1.25f) {
    s.FontName("Small Fonts");
    s.FontSize(failuretime::kSmallPrintPoints * ff);
  } else if (mirrored || ff == 1.6f) {
    s.FontName("ms sans serif");
    s.FontSize(8.25f);
  }
  static const char* const kPictures[] = {"look1.bmp", "look2.bmp", "look3.bmp"};
  for (std::size_t i = 0; i < zs.size(); ++i) {
    s.CurrentY(i == 0 ? (zs.size() > 1 ? 2450 : 3500) : 3850);
    w.LineAt(left, {Black(i == 0 ? "Click on the button" : "Click on the button ")});
    w.LineAt(left, {Black("below to see how to get ")});
    w.LineAt(left, {Black("the area for "), Blue("z "), Black("= "), Blue(zs[i])});
    lookups_.push_back({kPictures[table], iconLeft, s.CurrentY() + 350, table + 1, zs[i]});
  }
  s.FontName("ms sans serif");
  s.FontSize(size);
  s.CurrentY(back);
}

double PrintLookup(PageWriter& w, int table, const Region& asked, bool percentage) {
  const LookupPlan plan = PlanLookup(table, asked);
  const auto pieces = [](const Region& r) -> std::vector<Piece> {
    if (r.form == Region::Whole)
      return {Black("P( -"), Infinity(), Black(" < z < "), Infinity(), Black(")")};
    return {Black(RegionText(r))};
  };
  static const char* const kNames[] = {"Table 3", "Table 1", "Table 2"};
  w.Line({Black("Using "), Blue(kNames[table < 0 || table > 2 ? 1 : table]),
          Black(" of the Standard Normal distribution:")},
         3);
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  // The rows are drawn as small curves: one, two or three table regions
  // each with its area in it, the terms and their areas centred under them.
  const std::size_t count = plan.terms.size();
  // Three pictures, or two after a symmetry row (whose look-up lines stand
  // further left), are drawn smaller to leave the right-hand column free.
  const bool narrow = count > 2 || plan.mirrored;
  const float scale = narrow ? 0.2f : 0.25f;
  const double gap = narrow ? 150 : 300;
  const auto curve = [&](const Region& r, const char* label, bool caption, double left) {
    PageCurve c;
    c.region = r;
    c.label = label;
    c.caption = caption;
    c.scale = scale;
    return DrawShadedRozur(w, left, c);
  };
  const auto equals = [&](double at, double y) {
    f.CurrentY(y - f.TextHeight("=") / 2);
    w.LineAt(at, {Black("=")});
  };
  double top = f.CurrentY();
  if (plan.mirrored) {
    // The symmetry row: the asked region and its mirror image.
    const double axis = top + 850;
    f.CurrentY(axis);
    const double right = curve(plan.asked, "?", true, 4 * x);
    equals(right + 100, axis - 300);
    f.CurrentY(axis - 300 - f.TextHeight("S") / 2);
    w.LineAt(kLabelLeft, {}, {Blue("Since the Normal curve is symmetrical")});
    f.CurrentY(axis);
    curve(plan.working, "?", true, right + 100 + f.TextWidth("=  "));
    top = f.CurrentY();
  }
  const double axis = top + 850;
  f.CurrentY(axis);
  double right = curve(plan.working, "?", true, (count > 2 ? 2 : 4) * x);
  const double afterWorking = f.CurrentY();
  const double equalsAt = right + (count > 2 ? 100 : 200);
  equals(equalsAt, axis - 300);
  std::vector<double> lefts, rights;
  double left = equalsAt + f.TextWidth("=  ");
  for (const Region& r : plan.terms) {
    f.CurrentY(axis);
    lefts.push_back(left);
    rights.push_back(curve(r, "1", false, left));
    left = rights.back() + gap;
  }
  // The terms and their areas, each centred under its picture, the
  // operators centred in the gaps between them.
  const auto centredRow = [&](double y, const std::vector<std::vector<Piece>>& texts) {
    f.CurrentY(y);
    std::vector<Piece> row{At(equalsAt, Black("= "))};
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) {
        const std::string op = std::string(" ") + plan.operators[i - 1] + " ";
        row.push_back(At((rights[i - 1] + lefts[i] - f.TextWidth(op)) / 2, Black(op)));
      }
      double width = 0;
      for (const Piece& piece : texts[i])
        width += f.TextWidth(piece.text) * (piece.face == kSymbolFace ? 1.2 : 1.0);
      std::vector<Piece> text = texts[i];
      text.front().at = (lefts[i] + rights[i] - width) / 2;
      row.insert(row.end(), text.begin(), text.end());
    }
    w.LineAt(0, row);
  };
  std::vector<std::vector<Piece>> termTexts, areaTexts;
  for (const Region& r : plan.terms) {
    termTexts.push_back(pieces(r));
    areaTexts.push_back({Black(forms::Format(RegionArea(r), ".0000"))});
  }
  // The terms on the line of the working region's caption.
  centredRow(axis + 500, termTexts);
  centredRow(std::max(f.CurrentY(), afterWorking) + 100, areaTexts);
  // The question's region, small and red, and the result.
  const double resultAxis = f.CurrentY() + 650;
  f.CurrentY(resultAxis);
  PageCurve q;
  q.region = plan.asked;
  q.label = "0";
  q.small = true;
  q.scale = scale * 0.75f;
  const double qRight = DrawShadedRozur(w, (count > 2 ? 2 : 4) * x, q);
  const std::string result = forms::Format(plan.result, ".0###");
  f.CurrentY(resultAxis - 300);
  w.LineAt(qRight + 200, {Black("= "), percentage ? Black(result) : Red(result)});
  f.CurrentY(resultAxis + 300);
  // Where each area stands in the table: the row of z to one decimal and
  // the column of its second decimal.
  const int kind = table == 1 ? 2 : table == 2 ? 3 : 1;
  std::vector<std::string> told;
  for (const Region& r : plan.terms) {
    const float bound = r.form == Region::Between ? r.b : r.a;
    if (r.form == Region::Whole || bound == 0) continue;
    const std::string zText = forms::Format(bound, "0.00");
    // One line a z value, however many terms read it.
    if (std::find(told.begin(), told.end(), zText) != told.end()) continue;
    told.push_back(zText);
    const TableLookup at = LookUpZ(zText, kind);
    w.Line({Black("The area for "), Blue("z = " + zText), Black(" stands in the row "),
            Blue(at.rowValue), Black(" and the column "), Blue(at.columnValue),
            Black(" of the table.")},
           3);
  }
  if (percentage) {
    w.Blank();
    w.Line({Black("     To convert the probability to a percentage:   " +
                  forms::Format(plan.result, "#.0###") + " \xB7 100  = "),
            Red(forms::Format(plan.result * 100, "0.##") + "%")},
           0);
  }
  return rights.empty() ? 0 : rights.back();
}

void GaussPages::inverseFirstPage(PageWriter& w, int hint) const {
  const GaussProblem& p = problem_;
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  const float share = p.GivenValue1 / 100;
  const float z = -p.GivenValue2;  // |z|
  const bool failure = failureForm(p);
  // The tail of the given share under the curve of T, its bound sought.
  w.Down(1200);
  PageCurve onT;
  onT.region = inverseRegion(p, p.CorrectAnswer);
  onT.mean = p.MeanLife;
  onT.sd = p.StdDeviation;
  onT.label = text(share);
  onT.marks = true;
  DrawShadedRozur(w, 400, onT);
  w.Down(-700);
  stepLabel(w, "Graphical representation of the problem");
  w.Down(700);
  if (hint == 1) return;
  w.Blank();
  w.Down(100);
  w.LineAt(6 * x + f.TextWidth("= "),
           {Black(failure ? "P( T < " : "P( T > "), Red("?"), Black(" )"), Black(" = "),
            Given(forms::Format(share, "0.####"))},
           {Blue("Symbolic representation of the problem")});
  w.Down(400);
  w.Line({Black("=    ")}, 2, "Find the z-value for the Standard ");
  stepLabel(w, "Normal distribution");
  w.Down(400);
  PageCurve onZ;
  onZ.region = inverseRegion(p, p.GivenValue2);
  onZ.label = text(share);
  onZ.marks = true;
  onZ.boundIsZ = true;
  DrawShadedRozur(w, 5 * x, onZ);
  if (hint == 2) return;
  // The symmetry step: the shaded part as the area the chosen table lists,
  // its bound marked -z, labelled with the value the second page looks up.
  const int table = SolutionTable();
  if (failure && table == 2) return;
  const double noteLeft = shell::state().FontFactor == 1.6f ? 5200 : 4560;
  w.Down(failure ? 800 : 700);
  w.labelLeft = noteLeft;
  w.Line({Black(failure ? "= " : "=    ")}, failure ? 5 : 2,
         "Since the Normal curve is symmetrical");
  w.labelLeft = kLabelLeft;
  w.Down(failure ? 700 : 600);
  PageCurve mirror;
  mirror.marks = true;
  mirror.boundIsMinusZ = true;
  if (table == 1 && !failure) {
    // The half below 0, plus the part between 0 and -z.
    const bool wide = shell::state().FontFactor == 1.6f;
    mirror.region = {Region::Lower, 0, 0};
    mirror.label = "1";
    const double foot = f.CurrentY();
    DrawShadedRozur(w, 5 * x, mirror);
    f.CurrentY(foot - 700);
    f.CurrentX((wide ? 29 : 25) * x);
    f.PrintPart("+");
    f.CurrentY(foot);
    mirror.region = {Region::Between, 0, z};
    mirror.label = text(share - 0.5f);
    DrawShadedRozur(w, wide ? 2650 : 27 * x, mirror);
    w.Note("= P( z < 0 ) + P( 0 < z < " + text(z) + " ):  .5 + " + text(share - 0.5f));
    return;
  }
  if (table == 1) {
    mirror.region = {Region::Between, 0, z};
    mirror.label = text(0.5f - share);
  } else if (table == 2) {
    mirror.region = {Region::Lower, -z, 0};
    mirror.label = text(1 - share);
  } else {
    mirror.region = {Region::Lower, z, 0};
    mirror.label = text(failure ? 1 - share : share);
  }
  DrawShadedRozur(w, 5 * x, mirror);
  w.Note("= " + RegionStatement(mirror.region, "z") + " = " + mirror.label);
}

void GaussPages::inverseLookupPage(PageWriter& w) const {
  const GaussProblem& p = problem_;
  forms::Form& f = w.surface();
  const double x = f.TextWidth("x");
  const float share = p.GivenValue1 / 100;
  const float z = -p.GivenValue2;  // |z|
  const bool failure = failureForm(p);
  const int table = SolutionTable();
  float value = 0;
  if (table == 1) value = failure ? 0.5f - share : share - 0.5f;
  if (table == 2) value = failure ? share : 1 - share;
  if (table == 0) value = failure ? 1 - share : share;
  const bool wide = shell::state().FontFactor == 1.6f;
  const double right = wide ? 5250 : 54 * x;
  // This page's notes stand at column 54.
  w.labelLeft = right;
  // Where to look, with the chosen table's icon in the line.
  w.Down(700);
  f.CurrentX(2 * x);
  f.PrintPart("= ");
  f.CurrentX(right);
  f.ForeColor(kBlue);
  f.PrintPart("Look inside the ");
  static const char* const kIcons[] = {"look1.bmp", "look2.bmp", "look3.bmp"};
  const double iconSide = 495;
  lookups_.clear();
  lookups_.push_back({kIcons[table], f.CurrentX(),
                      f.CurrentY() + f.TextHeight("X") / 2 - iconSide / 2, table + 1,
                      forms::Format(z, "0.00")});
  f.CurrentX(f.CurrentX() + iconSide);
  f.PrintPart(" table for ");
  f.ForeColor(kBlack);
  f.Print();
  // The next line clears the icon.
  f.CurrentY(f.CurrentY() + (iconSide - f.TextHeight("X")) / 2);
  w.Note("=     Look inside the [table icon] table for ");
  w.LineAt(right, {Blue("the probability closest to " + forms::Format(value, "0.####"))});
  // The cell where it is found.
  w.Down(200);
  f.CurrentX(5 * x);
  const float hundredths = static_cast<float>(std::lround(z * 100) % 10) / 100;
  const float row = static_cast<float>(std::floor(z * 10 + 1e-4) / 10) * (table == 2 ? -1 : 1);
  DrawTableExcerpt(w, hundredths, row, std::round(value * 10000) / 10000);
  // Below the excerpt (a little tighter than a full line under it, so that
  // the answer clears the table buttons' sentence).
  w.Down(2250);
  const std::string minusZ = text(-z);
  if (table != 2)
    w.Line({Blue("z "), Black("= "), Blue("-" + text(z))}, 15,
           {Blue("Find the associated z-value.  Use -z")});
  if (table != 2) w.LineAt(right, {}, {Blue("since z < 0.")});
  // z = (T - mu)/sigma, solved for T.
  w.Down(50);
  const double zLeft = 15 * x + f.TextWidth("z ") - f.TextWidth(minusZ);
  w.LineAt(zLeft, {Blue(minusZ), Black(" = "), zFraction("T", p)},
           {Blue("Use the relationship "), Blue("z "), Black("= "), letterFraction()});
  w.LineAt(right, {}, {Blue("to find the " + sought(p) + ".")});
  w.Down(50);
  const std::string sd =
      forms::Format(p.StdDeviation, fractional(p.StdDeviation) ? "0.###" : "#####");
  w.Line({Given("T"), Black(" = "), Blue(minusZ), Black(" \xB7 "), Red(sd), Black(" + "),
          Mtbf(text(p.MeanLife))},
         15);
  w.Down(60);
  w.LineAt(15 * x + f.TextWidth("? "),
           {Black("= "), Red(four(p.CorrectAnswer) + " " + p.TimeUnit)});
}

}  // namespace gausslife
