#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

#include <algorithm>
#include <cmath>

#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::tutorwin {

namespace {

// Prints a symbol of the narration at the print position.
void PrintSymbol(PageSurface& page, const std::string& key) {
  if (key == "xbar") {
    PrintXBarSymbol(page);
  } else if (key == "z") {
    const auto font = page.CurrentFont();
    page.Font("Times New Roman", 13, false, true);
    page.Print("z");
    page.canvas().setFont(font);
  } else {
    PrintMathSymbol(page, key);
  }
}

// How far a symbol's type reaches above the top of its line (rise) and below
// its foot (drop), in pixels: the symbols are set in taller faces, some
// raised, than the line's.
struct Reach {
  double rise = 0, drop = 0;
};
Reach SymbolReach(const PageSurface& page, const std::string& key) {
  platform::gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  const double lineHeight = probe.LineHeight();
  PrintSymbol(probe, key);
  Reach r;
  for (const TextExtent& e : probe.TextExtents()) {
    r.rise = std::max(r.rise, -e.rect.top());
    r.drop = std::max(r.drop, e.rect.bottom() - lineHeight);
  }
  return r;
}

// How far a symbol moves the print position on.
double SymbolAdvance(const PageSurface& page, const std::string& key) {
  platform::gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  PrintSymbol(probe, key);
  return probe.X();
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

void Narrator::Paragraph(const std::vector<Run>& runs, double indent) {
  struct Token {
    std::string blanks, word;  // the blanks before the word
    const Run* run;
  };
  std::vector<Token> tokens;
  std::string blanks;
  for (const Run& run : runs) {
    if (run.symbol) {
      tokens.push_back({blanks, {}, &run});
      blanks.clear();
      continue;
    }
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
  // The width of a line's tokens as they print: the words of one run as one
  // text (a text is wider than its words measured one by one), the blanks
  // between runs, and each symbol by its own advance.
  auto lineWidth = [this](const std::vector<Token>& line) {
    double w = 0;
    for (std::size_t i = 0; i < line.size();) {
      w += BlankWidth(line[i].blanks);
      const Run* run = line[i].run;
      if (run->symbol) {
        w += SymbolAdvance(page_, run->symbol);
        ++i;
        continue;
      }
      std::string text = line[i].word;
      std::size_t j = i + 1;
      for (; j < line.size() && line[j].run == run; ++j) text += line[j].blanks + line[j].word;
      w += page_.TW(text);
      i = j;
    }
    return w;
  };
  // Lay the tokens out in lines.
  const double lineStart = margin_ + indent;
  std::vector<std::vector<Token>> lines(1);
  double start = margin_;
  // Tokens without blanks between them (a word with an underlined letter)
  // stay together on one line.
  for (std::size_t g = 0; g < tokens.size();) {
    std::size_t end = g + 1;
    while (end < tokens.size() && tokens[end].blanks.empty()) ++end;
    std::vector<Token> candidate = lines.back();
    candidate.insert(candidate.end(), tokens.begin() + static_cast<std::ptrdiff_t>(g),
                     tokens.begin() + static_cast<std::ptrdiff_t>(end));
    if (start + lineWidth(candidate) > right_ && !lines.back().empty()) {
      lines.emplace_back();
      start = lineStart;
      Token first = tokens[g];
      first.blanks.clear();
      lines.back().push_back(first);
    } else {
      lines.back().push_back(tokens[g]);
    }
    for (std::size_t i = g + 1; i < end; ++i) lines.back().push_back(tokens[i]);
    g = end;
  }
  // Each line in segments of one style. A line with a symbol stands lower
  // by what the symbol reaches above it, and the next line lower by what it
  // reaches below, so that no symbol prints over a neighbouring line.
  const double lineHeight = page_.LineHeight();
  double y = page_.Y();
  double above = y;  // the lowest foot of what is printed above the line
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const auto& line = lines[l];
    Reach reach;
    for (const Token& t : line)
      if (t.run->symbol) {
        const Reach r = SymbolReach(page_, t.run->symbol);
        reach.rise = std::max(reach.rise, r.rise);
        reach.drop = std::max(reach.drop, r.drop);
      }
    y = std::max(y, std::ceil(above + reach.rise));
    page_.MoveTo(l == 0 ? margin_ : lineStart, y);
    for (std::size_t i = 0; i < line.size();) {
      const Run* run = line[i].run;
      page_.X(page_.X() + BlankWidth(line[i].blanks));
      if (run->symbol) {
        Symbol(run->symbol);
        ++i;
        continue;
      }
      std::string text = line[i].word;
      std::size_t j = i + 1;
      for (; j < line.size() && line[j].run == run; ++j) text += line[j].blanks + line[j].word;
      page_.Color(run->colour);
      page_.Underline(run->underline);
      page_.Print(text);
      page_.Underline(false);
      page_.Color(pagecolor::black);
      i = j;
    }
    above = y + lineHeight + reach.drop;
    y += lineHeight;
  }
  page_.MoveTo(margin_, std::max(y, std::ceil(above)));
}

std::vector<Run> Narrator::Access(const std::string& text, std::size_t letter,
                                  const QColor& colour) {
  return {C(text.substr(0, letter), colour), U(text.substr(letter, 1), colour),
          C(text.substr(letter + 1), colour)};
}

double Narrator::BlankWidth(const std::string& blanks) const {
  return blanks.empty() ? 0 : page_.TW("x" + blanks) - page_.TW("x");
}

void Narrator::Symbol(const char* symbol) { PrintSymbol(page_, symbol); }

std::vector<Run> Join(std::vector<Run> a, const std::vector<Run>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace controlchart::tutorwin
