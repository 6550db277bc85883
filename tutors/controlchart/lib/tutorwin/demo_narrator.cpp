#include "tutors/controlchart/lib/tutorwin/demo_narrator.h"

#include <algorithm>

#include "tutors/controlchart/lib/pages/page_printers.h"

namespace controlchart::tutorwin {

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
  // Lay the tokens out in lines.
  const double lineStart = margin_ + indent;
  std::vector<std::vector<Token>> lines(1);
  double x = margin_;
  // Tokens without blanks between them (a word with an underlined letter)
  // stay together on one line.
  for (std::size_t g = 0; g < tokens.size();) {
    std::size_t end = g + 1;
    while (end < tokens.size() && tokens[end].blanks.empty()) ++end;
    double w = 0;
    for (std::size_t i = g; i < end; ++i)
      w += tokens[i].run->symbol ? page_.TW("xx") : page_.TW(tokens[i].word);
    Token first = tokens[g];
    if (x + BlankWidth(first.blanks) + w > right_ && !lines.back().empty()) {
      lines.emplace_back();
      x = lineStart;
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
    page_.MoveTo(l == 0 ? margin_ : lineStart, y);
    const auto& line = lines[l];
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
    y += page_.LineHeight();
  }
  page_.MoveTo(margin_, y);
}

std::vector<Run> Narrator::Access(const std::string& text, std::size_t letter,
                                  const QColor& colour) {
  return {C(text.substr(0, letter), colour), U(text.substr(letter, 1), colour),
          C(text.substr(letter + 1), colour)};
}

double Narrator::BlankWidth(const std::string& blanks) const {
  return blanks.empty() ? 0 : page_.TW("x" + blanks) - page_.TW("x");
}

void Narrator::Symbol(const char* symbol) {
  const std::string key = symbol;
  if (key == "xbar") {
    PrintXBarSymbol(page_);
  } else if (key == "z") {
    const auto font = page_.CurrentFont();
    page_.Font("Times New Roman", 13, false, true);
    page_.Print("z");
    page_.canvas().setFont(font);
  } else {
    PrintMathSymbol(page_, key);
  }
}

std::vector<Run> Join(std::vector<Run> a, const std::vector<Run>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace controlchart::tutorwin
