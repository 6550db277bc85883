/*
 * Prints a page's lines at the surface's cursor and keeps a plain-text copy of each for the
 * transcript. The Line overloads end in LineAt, which prints the pieces, then the label, and
 * stores one entry; Wrapped goes through Line for each line it fills. printPieces and
 * printFraction call each other, so a fraction may hold pieces of every kind, and both return the
 * text they printed. The surface's cursor, font and colour are shared state: widths and heights
 * are measured in whatever font is current.
 */
#include "tutors/failuretime/lib/ui/page_writer.h"

#include "shell/pages/page_surface.h"
#include "shell/pages/run_writer.h"

namespace failuretime {

// The raise and the face are assigned only on request; otherwise a piece keeps the defaults of
// shell::TextRun.
Piece::Piece(std::string pieceText, forms::Color pieceColour, bool raised, bool underlined,
             bool symbol) {
  text = std::move(pieceText);
  colour = pieceColour;
  underline = underlined;
  if (raised) raise = 1;
  if (symbol) face = kSymbolFace;
}

PageWriter::PageWriter(forms::Form& surface, float yFactor)
    : surface_(surface), yFactor_(yFactor) {}

// The transcript text of a fraction is dropped here; printPieces calls printFraction itself in
// order to keep it.
void PageWriter::print(const Piece& piece) {
  if (!piece.numerator.empty() || !piece.denominator.empty()) {
    printFraction(piece);
    return;
  }
  shell::PageSurface page(surface_, shell::PageFactors::FromShell());
  shell::RunWriting how;
  how.raiseUnit = surface_.toPixelsH(raise());
  how.after = forms::toQColor(piece.colour);
  shell::PrintRun(page, piece, how);
}

// An exponent stands a third of a line above the base line.
double PageWriter::raise() { return surface_.TextHeight("X") / 3; }

namespace {

// Whether a piece of a line is an exponent.
bool holdsRaised(const std::vector<Piece>& pieces) {
  // Looks at the line's own pieces only: an exponent inside a fraction does not count.
  for (const Piece& p : pieces)
    if (p.raise > 0) return true;
  return false;
}

// What a piece reads as in the transcript: the Symbol typeface's signs spelt out.
std::string plain(const Piece& p) {
  // The letter s is a sigma only in the Symbol face, so text in other faces must pass unchanged.
  if (p.face != kSymbolFace) return p.text;
  std::string out;
  for (char c : p.text) {
    if (c == '\xB3')
      out += ">=";
    else if (c == '\xA3')
      out += "<=";
    else if (c == 's')
      out += "sigma";
    else if (c == '\xA5')
      out += "infinity";
    else
      out += c;
  }
  return out;
}

}  // namespace

double PageWriter::widthOf(const std::vector<Piece>& pieces) {
  shell::PageSurface page(surface_, shell::PageFactors::FromShell());
  // Each piece is copied as its TextRun part alone, so tab stops and nested fraction parts add
  // nothing to the width.
  return surface_.fromPixelsW(shell::RunsWidth(page, {pieces.begin(), pieces.end()}));
}

FractionLayout LayOutFraction(double x, double y, double textHeight, double numeratorWidth,
                              double denominatorWidth) {
  // For x 100, y 200, text height 20 and widths 60 over 40, the numerator is at (100, 190), the
  // rule runs from 100 to 160 at 210, the denominator starts at 110 and the line goes on at 160.
  const double rule = y + textHeight / 2;
  return {x,
          y - textHeight / 2,
          rule,
          x + numeratorWidth,
          x + (numeratorWidth - denominatorWidth) / 2,
          rule,
          x + (numeratorWidth > denominatorWidth ? numeratorWidth : denominatorWidth)};
}

std::string PageWriter::printFraction(const Piece& fraction) {
  // Kept because both parts move the cursor; it is restored at the end so that the rest of the
  // line stands on the original line.
  const double y0 = surface_.CurrentY();
  const FractionLayout at =
      LayOutFraction(surface_.CurrentX(), y0, surface_.TextHeight("X"), widthOf(fraction.numerator),
                     widthOf(fraction.denominator));
  surface_.CurrentX(at.numeratorX);
  surface_.CurrentY(at.numeratorY);
  const std::string top = printPieces(fraction.numerator);
  surface_.Line(at.numeratorX, at.ruleY, at.ruleEnd, at.ruleY, kBlack);
  surface_.CurrentX(at.denominatorX);
  surface_.CurrentY(at.denominatorY);
  const std::string bottom = printPieces(fraction.denominator);
  surface_.CurrentX(at.endX);
  surface_.CurrentY(y0);
  return "(" + top + ")/" + bottom;
}

std::string PageWriter::printPieces(const std::vector<Piece>& pieces) {
  std::string text;
  bool raised = false;
  // The transcript writes an exponent after a caret: e^-(6.0/7.5).
  for (const Piece& p : pieces) {
    // One caret opens a whole group of raised pieces: "e" followed by raised "-2" and raised "x"
    // reads e^-2x.
    if (p.raise != 0 && !raised) text += "^";
    raised = p.raise != 0;
    // A tab stop moves the cursor on the surface but leaves no mark in the transcript.
    if (p.at >= 0) surface_.CurrentX(p.at);
    if (!p.numerator.empty() || !p.denominator.empty()) {
      text += printFraction(p);
      continue;
    }
    print(p);
    text += plain(p);
  }
  return text;
}

void PageWriter::Line(const std::vector<Piece>& pieces, int column, const std::string& label) {
  // An empty label becomes an empty list, not one empty piece, because LineAt tests the list to
  // decide whether there is a label at all.
  Line(pieces, column, label.empty() ? std::vector<Piece>{} : std::vector<Piece>{Blue(label)});
}

void PageWriter::Line(const std::vector<Piece>& pieces, int column,
                      const std::vector<Piece>& label) {
  LineAt(column > 0 ? surface_.TextWidth("x") * column : 0, pieces, label);
}

void PageWriter::LineAt(double left, const std::vector<Piece>& pieces,
                        const std::vector<Piece>& label) {
  const double x = surface_.TextWidth("x");
  // A line with an exponent starts lower by half the exponent's raise (the
  // other half is the room the line leaves above its capitals), so that the
  // exponent stands clear of the letters of the line above.
  if (holdsRaised(pieces) || holdsRaised(label))
    surface_.CurrentY(surface_.CurrentY() + raise() / 2);
  surface_.CurrentX(left);
  std::string text = printPieces(pieces);
  if (!label.empty()) {
    // With an "x" 100 wide the label stands at 5000; a line ending at 5050 still shares its row,
    // while one ending further right sends the label to the next row.
    const double right = labelLeft >= 0 ? labelLeft : x * 50;
    // (Half a width of "x" of slack: a cursor put at the column reads back
    // a little off it.)
    if (surface_.CurrentX() > right + x / 2) {
      surface_.Print();
      // The label's row stays in the same entry, so one element of Lines() can hold two rows.
      text += "\n";
    }
    surface_.CurrentX(right);
    text += "    " + printPieces(label);
  }
  surface_.ForeColor(kBlack);
  surface_.Print();
  lines_.push_back(text);
}

void PageWriter::Wrapped(const std::string& text, int column, forms::Color colour) {
  const double x = surface_.TextWidth("x");
  // Two columns stay free on the right: on a surface 100 columns wide, text from column 5 gets 93.
  const double width = surface_.ScaleWidth() - x * (column + 2);
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    // The test for an empty line lets a word wider than the whole width stand alone and run over,
    // instead of printing an empty line before it.
    if (!line.empty() && surface_.TextWidth(longer) > width) {
      Line({{line, colour}}, column);
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  // Prints the last, unfilled line; an empty text prints nothing.
  if (!line.empty()) Line({{line, colour}}, column);
}

void PageWriter::Blank() {
  const double before = surface_.CurrentY();
  // Printed only to measure the height of a line; the cursor is then set back to the share kept.
  // At height 200 and closeUp 0.5 it moves 100, while closable_ grows by the full 200.
  surface_.Print();
  const double height = surface_.CurrentY() - before;
  closable_ += height;
  surface_.CurrentY(before + height * closeUp);
  lines_.emplace_back();
}

void PageWriter::Down(double units) {
  // Counted before closeUp is applied: 250 units at a YFactor of 1.5 add 375, and with closeUp 0.8
  // the cursor moves 300.
  closable_ += units * yFactor_;
  surface_.CurrentY(surface_.CurrentY() + units * yFactor_ * closeUp);
}

void PageWriter::CalculatorIcon() {
  static const std::string kLabel = "Click for the Calculator.";
  const double x = surface_.TextWidth("x");
  const double right = x * 50;
  Down(250);
  // Read after the move down, so that the icon and the label take their height from the same
  // point.
  const double top = surface_.CurrentY();
  if (!placeCalculator) {
    surface_.CurrentX(right);
    print({kLabel, kBlue});
    surface_.ForeColor(kBlack);
    surface_.Print();
    lines_.push_back("    " + kLabel);
    return;
  }
  const double width = placeCalculator(right, top).first;
  surface_.CurrentX(right + width + x);
  surface_.CurrentY(top + 50 * yFactor_);
  print({kLabel, kBlue});
  surface_.ForeColor(kBlack);
  surface_.Print();
  // The lines go on under the label: the icon stands in the right-hand
  // column, beside them.
  lines_.push_back("    [calculator icon] " + kLabel);
}

std::string PageWriter::Text() const {
  std::string out;
  for (const std::string& l : lines_) {
    // The separator depends on text already collected, so blank entries before the first text
    // leave no line; later ones do.
    if (!out.empty()) out += "\n";
    out += l;
  }
  return out;
}

}  // namespace failuretime
