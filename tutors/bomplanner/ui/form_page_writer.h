#pragma once
// The page writer of the Tutor window: prints the content's pages on the
// window's drawing surface through the shell's run writer (coloured and
// underlined runs, the raised comma) and page surface (text columns), in
// the window's design-twip scale, every type size times a type scale (1:
// the page's own type), and keeps what it printed: the lines of text (for
// the transcript's `shown` record), the texts that fall outside the surface
// and the ink of every word.

#include <QRect>
#include <QRectF>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tutors/bomplanner/content/page_writer.h"

namespace bomplanner::ui {

class FormPageWriter : public content::PageWriter {
 public:
  FormPageWriter(forms::Form& form, const shell::PageFactors& factors, double typeScale = 1);
  ~FormPageWriter() override;

  const shell::PageFactors& factors() const override { return factors_; }
  void Print(const shell::TextRun& run) override;
  using content::PageWriter::Print;
  void EndLine() override;
  void Tab(int column) override;
  double X() const override;
  double Y() const override;
  void X(double x) override;
  void Y(double y) override;
  void FontSize(double points) override;
  void Font(std::string_view name, double points, bool bold) override;
  double TextWidth(std::string_view text) const override;
  double TextHeight() const override;
  void Line(double x1, double y1, double x2, double y2,
            forms::Color colour = shell::kRunBlack) override;
  void Box(double x1, double y1, double x2, double y2, forms::Color outline,
           forms::Color fill) override;

  // The printed text, one printed line a line.
  std::string PrintedText() const;
  // The printed texts that do not lie wholly inside the surface.
  std::vector<std::string> TextOutside() const;
  // Where each printed text lies, in pixels of the surface.
  std::vector<QRectF> TextRects() const;
  // The ink of each printed word, in pixels of the surface: what a student
  // sees of it, not the line box it stands in (a raised comma goes with the
  // words beside it).
  const std::vector<QRect>& WordInks() const { return inks_; }

 private:
  void note(std::string_view text);
  forms::Form& form_;
  shell::PageFactors factors_;
  double typeScale_;
  std::unique_ptr<shell::PageSurface> page_;
  std::vector<std::string> lines_;
  bool lineOpen_ = false;
  std::vector<QRect> inks_;
};

}  // namespace bomplanner::ui
