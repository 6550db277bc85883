#pragma once
// The printer of the Tutor window's hint and solution pages, in
// millimetres: pieces at the print position in colours, "t" with its
// subscript, the multiplication sign and the arrows of the symbol font,
// raised commas, stacked fractions, LcTable values in blue, the boxes
// around hint levels; and the page's plain text for the transcript.

#include <algorithm>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/language/format.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/state.h"
#include "tutors/learnrate/engine/lc_table.h"
#include "tutors/learnrate/engine/questions.h"
#include "tutors/learnrate/ui/lecture_writer.h"
#include "tutors/learnrate/ui/page_writer.h"
#include "tutors/learnrate/ui/windows.h"

namespace learnrate::ui {

inline constexpr forms::Color kBoxRed = forms::RGB(128, 0, 0);

class TutorWriter {
 public:
  TutorWriter(forms::Form& f, const LearningQuestion& q) : f_(f), q_(q) {}

  float ff() const { return shell::state().FontFactor; }
  float xf() const { return shell::state().XFactor; }
  float yf() const { return shell::state().YFactor; }
  bool large() const { return IsFactor(ff(), 1.6); }
  // The hint pages' own adjustments at FontFactor 1.6 (deeper boxes, lower
  // fraction bars): made on the Hints menu's road only.
  bool adjusted() const { return large() && adjustLarge_; }
  void AdjustLarge(bool on) { adjustLarge_ = on; }

  // A level's start: `feeds` line feeds and `down` mm, the margin at `column`.
  void Start(int feeds, double down, int column) {
    for (int i = 0; i < feeds; ++i) NewLine();
    f_.CurrentY(f_.CurrentY() + down);
    f_.CurrentX(0);
    if (column > 0) {
      f_.Tab(column);
      margin_ = f_.CurrentX();
    } else {
      f_.CurrentX(margin_);
    }
    top_ = f_.CurrentY();
  }
  void Box(double dx, double dy, double right, double gap) {
    const double bottom = f_.CurrentY();
    f_.DrawWidth(2);
    f_.Line(margin_ - dx, top_ - dy, right * xf(), bottom + gap, kBoxRed, forms::LineShape::Box);
    f_.DrawWidth(1);
    f_.CurrentX(margin_);
    plain_ += "\n";
  }

  TutorWriter& T(const std::string& text, forms::Color colour = forms::vbBlack) {
    shell::PrintRun(f_, shell::Run(text, colour));
    plain_ += text;
    reached(text);
    return *this;
  }
  // A run of its own font and place at the print position.
  TutorWriter& R(const shell::TextRun& run) {
    const double foot = RunFoot(f_, run);
    shell::PrintRun(f_, run, MillimetreRuns(f_));
    plain_ += run.text;
    reachedAt(f_.CurrentX(), foot);
    return *this;
  }
  // "t" (or another text) with its subscript, lowered and smaller.
  TutorWriter& Sub(const std::string& text, const std::string& sub) {
    return T(text).R(SubscriptRun(sub));
  }
  // The multiplication sign of the symbol font.
  TutorWriter& Times(const char* around = " ") {
    shell::PrintRuns(
        f_, {shell::Gapped(0.3, shell::Run(around)), SymbolRun("\xB4"), shell::Run(around)},
        MillimetreRuns(f_));
    reached(around);
    plain_ += std::string(around) + "\xD7" + around;
    return *this;
  }
  // An arrow of the symbol font on a line of its own at x ("\xDF" down,
  // "\xDD" up); the line is as high as the arrow's type.
  void Arrow(double x, bool down) {
    f_.CurrentX(x);
    const shell::TextRun arrow = shell::EndingLine(SymbolRun(down ? "\xDF" : "\xDD", 10));
    const RunPlace place = RunReach(f_, arrow);
    shell::RunWriting mm = MillimetreRuns(f_);
    mm.endInRunFont = true;
    shell::PrintRun(f_, arrow, mm);
    reachedAt(place.right, place.foot);
    plain_ += down ? "(down)\n" : "(up)\n";
  }
  // The raised ", " between listed values.
  TutorWriter& CommaSpace() {
    shell::RunWriting mm;
    mm.raiseUnit = f_.toPixelsH(1);
    mm.comma.raise = 1.2;
    mm.comma.points = 13.5;
    shell::PrintRun(f_, shell::RaisedComma(), mm);
    f_.PrintPart(" ");
    plain_ += ", ";
    return *this;
  }
  TutorWriter& End(double extra = 0) {
    NewLine();
    f_.CurrentY(f_.CurrentY() + extra);
    f_.CurrentX(margin_);
    return *this;
  }
  TutorWriter& At(double x) {
    f_.CurrentX(x);
    return *this;
  }
  // The print position so that `text` ends at x.
  TutorWriter& EndAt(double x, const std::string& text) {
    f_.CurrentX(x - f_.TextWidth(text));
    return *this;
  }
  double X() const { return f_.CurrentX(); }
  double Width(const std::string& text) const { return f_.TextWidth(text); }
  double margin() const { return margin_; }

  // u followed by its suffix ("3rd unit"), the number in `colour`.
  TutorWriter& Ord(int u, forms::Color colour = forms::vbBlack) {
    T(std::to_string(u), colour);
    return T(OrdinalUnitText(u).substr(std::to_string(u).size()));
  }
  TutorWriter& Down(double mm) {
    f_.CurrentY(f_.CurrentY() + mm);
    return *this;
  }
  // A piece `gap` mm after the print position.
  TutorWriter& Gap(double gap) {
    f_.CurrentX(f_.CurrentX() + gap);
    plain_ += ' ';
    return *this;
  }
  forms::Form& form() { return f_; }
  // Text for the transcript only (what a drawn bar means, for example).
  void Plain(const std::string& text) { plain_ += text; }
  void Margin(double x) { margin_ = x; }
  // "a 75%" / "an 80%" with the percent green.
  TutorWriter& ArticlePercent() {
    T(PercentArticle(q_.learningPercent));
    return T(std::to_string(q_.learningPercent) + "%", kGreen);
  }
  // A cell of the LcTable in blue.
  TutorWriter& Unit(int u) {
    return T(forms::Format(TheLcTable().UnitTime(q_.learningPercent, u), "#0.0000"), kBlue);
  }
  TutorWriter& Total(int u) {
    return T(forms::Format(TheLcTable().TotalTime(q_.learningPercent, u), "#0.0000"), kBlue);
  }
  // A stacked fraction of two texts at the print position: the numerator
  // `up` mm higher, the bar `bar` mm below the numerator's top, the
  // denominator `down` mm below it, starting `indent` after the bar's start.
  void Fraction(const std::string& num, const std::string& den, double up, double bar, double down,
                double indent = 0) {
    const double x = f_.CurrentX(), y = f_.CurrentY();
    const double top = y - up;
    f_.CurrentY(top);
    T(num);
    f_.Line(x, top + bar, x + f_.TextWidth(num), top + bar, forms::vbBlack);
    reachedAt(x + f_.TextWidth(num), top + bar);
    f_.CurrentX(x + indent);
    f_.CurrentY(top + down);
    plain_ += " / ";
    T(den);
    f_.CurrentY(y);
  }

  std::string L() const { return std::to_string(q_.learningPercent); }
  std::string t1() const { return forms::ShortestText(q_.firstUnitTime); }
  const std::string& plain() const { return plain_; }
  // The right-most and lowest place text was printed on (millimetres; the
  // boxes around the levels left out).
  double right() const { return right_; }
  double bottom() const { return bottom_; }

 private:
  void reached(const std::string& text) {
    reachedAt(f_.CurrentX(), f_.CurrentY() + f_.TextHeight(text.empty() ? "X" : text));
  }
  void reachedAt(double x, double y) {
    right_ = std::max(right_, x);
    bottom_ = std::max(bottom_, y);
  }
  void NewLine() {
    f_.Print();
    plain_ += "\n";
  }
  forms::Form& f_;
  const LearningQuestion& q_;
  double margin_ = 0, top_ = 0;
  double right_ = 0, bottom_ = 0;
  bool adjustLarge_ = true;
  std::string plain_;
};

}  // namespace learnrate::ui
