/*
 * Prints a demonstration screen from top to bottom, with the page's own print position as the
 * cursor. The constructor sets the body font and starts at the top left margin; headings, gaps and
 * paragraphs each go on from where the last one ended, so the order of calls is the layout. The
 * run writer hands symbols back through a callback.
 */
#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

#include "shell/pages/run_writer.h"
#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::tutorwin {

namespace {

// Prints a symbol of the narration at the print position.
void PrintSymbol(PageSurface& page, const std::string& key) {
  if (key == "xbar") {
    PrintXBarSymbol(page);
  } else if (key == "z") {
    // The z has its own face, so the running font is put back for the text after it.
    const auto font = page.CurrentFont();
    page.Font("Times New Roman", 13, false, true);
    page.Print("z");
    page.canvas().setFont(font);
  } else {
    PrintMathSymbol(page, key);
  }
}

}  // namespace

Narrator::Narrator(PageSurface& page) : page_(page) {
  // One pixel to spare: a line's pieces measured one by one can come out a
  // pixel narrower than the line printed.
  right_ = page.Width() - margin_ - 1;
  Body();
  page_.MoveTo(margin_, margin_);
}

void Narrator::Body() { page_.Font("MS Sans Serif", page_.At(1.6f) ? 12.0 : 8.25 * page_.FF()); }

// Design twips become pixels at 15 to one: 150 twips with YF 1 move down 10.
void Narrator::Gap(double twips) { page_.Y(page_.Y() + twips * page_.YF() / 15.0); }

void Narrator::Centred(const std::string& text, const QColor& colour, double points) {
  page_.Font("MS Sans Serif", points);
  page_.Color(colour);
  page_.MoveTo((page_.Width() - page_.TW(text)) / 2, page_.Y());
  page_.Print(text);
  page_.Color(pagecolor::black);
  page_.MoveTo(margin_, page_.Y() + page_.LineHeight());
  Body();
}

void Narrator::Paragraph(const shell::TextRuns& runs, double indent) {
  shell::RunWriting how;
  how.wrap = shell::RunWrap::Phrases;
  how.right = right_;
  how.continueAt = margin_ + indent;
  how.marks.draw = [](PageSurface& page, const shell::TextRun& symbol) {
    PrintSymbol(page, symbol.mark);
  };
  page_.X(margin_);
  shell::PrintRuns(page_, runs, how);
}

// `letter` counts from 0 and must lie inside the text, or substr throws: 1 in "Exit" gives "E", an
// underlined "x" and "it".
shell::TextRuns Narrator::Access(const std::string& text, std::size_t letter,
                                 const QColor& colour) {
  return {C(text.substr(0, letter), colour), U(text.substr(letter, 1), colour),
          C(text.substr(letter + 1), colour)};
}

shell::TextRuns Join(shell::TextRuns a, const shell::TextRuns& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace controlchart::tutorwin
