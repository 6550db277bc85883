#include "shell/pages/run_writer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/forms/types.h"
#include "platform/gui/canvas.h"
#include "shell/pages/page_printers.h"

namespace shell {

namespace {

double RightEdge(const PageSurface& page, const RunWriting& how) {
  return how.right >= 0 ? how.right : page.Width() - 2;
}

double PointsScale(const PageSurface& page, const RunWriting& how) {
  return how.pointsScale < 0 ? page.FF() : how.pointsScale;
}

// The run's font changes on the surface (the caller keeps the font to put back).
void TakeFont(PageSurface& page, const TextRun& run, const RunWriting& how) {
  if (!run.face.empty()) page.FontName(run.face);
  if (run.points > 0) page.FontSize(run.points * PointsScale(page, how));
  if (run.bold) page.Bold(true);
  if (run.italic) page.Italic(true);
  if (run.underline) page.Underline(true);
}

// Prints `text` from the print position; a text that would pass the right
// edge goes on from its last blank that fits, on the next line at `left`.
void PrintAtLastBlank(PageSurface& page, std::string_view text, double left, double right) {
  while (page.X() + page.TW(text) > right) {
    std::size_t cut = text.find_last_of(' ');
    while (cut != std::string_view::npos && cut > 0 &&
           page.X() + page.TW(text.substr(0, cut)) > right)
      cut = text.find_last_of(' ', cut - 1);
    if (cut == std::string_view::npos || cut == 0 ||
        text.substr(0, cut).find_first_not_of(' ') == std::string_view::npos)
      break;
    page.PrintLine(text.substr(0, cut));
    page.X(left);
    text = text.substr(cut + 1);
  }
  page.Print(text);
}

bool IsMark(const TextRun& run, const RunWriting& how) {
  return !run.mark.empty() && (how.marks.draw || run.mark == kRaisedCommaMark);
}

bool IsComma(const TextRun& run) { return run.mark == kRaisedCommaMark; }

// The raised comma in the size and height the page gives it; the type in
// force comes back.
void PrintStyledComma(PageSurface& page, const RunWriting& how) {
  const RaisedCommaStyle& comma = how.comma;
  if (comma.points <= 0 && comma.raise < 0) {
    PrintRaisedComma(page);
    return;
  }
  const double size = page.CurrentFont().size;
  const double lift = comma.raise < 0 ? 5 : comma.raise * how.raiseUnit;
  const double y = page.Y();
  page.Y(y - lift);
  page.FontSize(comma.points > 0 ? comma.points * PointsScale(page, how) : size * 13.5 / 9.75);
  page.Print(",");
  page.FontSize(size);
  page.Y(y);
}

void DrawMark(PageSurface& page, const TextRun& run, const RunWriting& how) {
  if (IsComma(run))
    PrintStyledComma(page, how);
  else
    how.marks.draw(page, run);
}

// How far a mark moves the print position on: its advance, else what
// drawing it moved (measured on a scratch canvas).
double MarkAdvance(PageSurface& page, const TextRun& run, const RunWriting& how) {
  if (how.marks.advance) return how.marks.advance(page, run);
  platform::gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  DrawMark(probe, run, how);
  return probe.X();
}

double MarkWidth(PageSurface& page, const TextRun& run, const RunWriting& how) {
  return how.marks.width ? how.marks.width(page, run) : MarkAdvance(page, run, how);
}

// One run's text (or mark) in the surface's font, at the print position,
// without the line end; a raised run's line is the one it began on.
void PrintRaised(PageSurface& page, const TextRun& run, std::string_view text,
                 const RunWriting& how, double continueAt) {
  const double lift = run.raise * how.raiseUnit;
  const double y = page.Y();
  if (lift != 0) page.Y(y - lift);
  if (IsMark(run, how)) {
    const double x = page.X();
    DrawMark(page, run, how);
    if (how.marks.advance) page.X(x + how.marks.advance(page, run));
  } else if (how.wrap == RunWrap::AtLastBlank) {
    PrintAtLastBlank(page, text, continueAt < 0 ? page.X() : continueAt, RightEdge(page, how));
  } else {
    page.Print(text);
  }
  if (lift != 0) page.Y(y);
}

void PrintPiece(PageSurface& page, const TextRun& run, std::string_view text, const RunWriting& how,
                double continueAt) {
  {
    const RunStyle style(page, run, how);
    PrintRaised(page, run, text, how, continueAt);
  }
  if (IsComma(run) && how.comma.after > 0) page.FontSize(how.comma.after * PointsScale(page, how));
}

// A piece of a word laid out by RunWrap::Words: a run's text or part of it
// (with the blanks after it), or a mark.
struct WordPiece {
  const TextRun* run;
  std::string text;
  bool mark = false;
};
using Word = std::vector<WordPiece>;

// The runs' words: pieces up to one that ends in a blank; a mark is a word
// of its own.
std::vector<Word> Words(const TextRuns& runs, const RunWriting& how) {
  std::vector<Word> words(1);
  for (const TextRun& r : runs) {
    if (IsMark(r, how)) {
      if (!words.back().empty()) words.emplace_back();
      words.back().push_back({&r, r.text, true});
      words.emplace_back();
      continue;
    }
    std::size_t at = 0;
    while (at < r.text.size()) {
      std::size_t end = r.text.find(' ', at);
      const bool blank = end != std::string::npos;
      while (end != std::string::npos && end < r.text.size() && r.text[end] == ' ') ++end;
      if (end == std::string::npos) end = r.text.size();
      words.back().push_back({&r, r.text.substr(at, end - at)});
      if (blank) words.emplace_back();
      at = end;
    }
  }
  return words;
}

// The width of a piece's text in its run's font.
double PieceWidth(PageSurface& page, const WordPiece& piece, std::string_view text,
                  const RunWriting& how) {
  if (piece.mark) return MarkWidth(page, *piece.run, how);
  const platform::gui::FontSpec font = page.CurrentFont();
  TakeFont(page, *piece.run, how);
  const double w = page.TW(text);
  page.canvas().setFont(font);
  return w;
}

double PieceAdvance(PageSurface& page, const WordPiece& piece, const RunWriting& how) {
  return piece.mark ? MarkAdvance(page, *piece.run, how) : PieceWidth(page, piece, piece.text, how);
}

void PrintWords(PageSurface& page, const TextRuns& runs, const RunWriting& how) {
  const std::vector<Word> words = Words(runs, how);
  const double first = page.X();
  const double next = how.continueAt < 0 ? first : how.continueAt;
  const double right = RightEdge(page, how);
  // The words of each printed line, wrapped as they will print.
  std::vector<std::vector<const Word*>> lines(1);
  double start = first;
  double x = first;
  for (const Word& word : words) {
    if (word.empty()) continue;
    double width = 0;
    for (const WordPiece& piece : word) width += PieceWidth(page, piece, piece.text, how);
    // The blanks that end the word may stand past the edge.
    if (!word.back().mark)
      for (auto c = word.back().text.rbegin(); c != word.back().text.rend() && *c == ' '; ++c)
        width -= PieceWidth(page, word.back(), " ", how);
    if (x > start + 0.5 && x + width > right) {
      lines.emplace_back();
      start = x = next;
    }
    lines.back().push_back(&word);
    for (const WordPiece& piece : word) x += PieceAdvance(page, piece, how);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double pad = 0;
    for (const Word* word : lines[i])
      for (const WordPiece& piece : *word)
        if (piece.mark && how.marks.height)
          pad = std::max(pad, (how.marks.height(page, *piece.run) - page.LineHeight()) / 2);
    if (i > 0) {
      page.EndLine();
      page.X(next);
    }
    if (pad > 0) page.Y(page.Y() + pad);
    for (const Word* word : lines[i])
      for (const WordPiece& piece : *word) PrintPiece(page, *piece.run, piece.text, how, -1);
    if (pad > 0) page.Y(page.Y() + pad);
  }
  page.EndLine();
}

// A word laid out by RunWrap::Phrases: the blanks before it and the word,
// or a mark.
struct Token {
  std::string blanks, word;
  const TextRun* run;
  bool mark = false;
};

// How far a mark's drawing reaches above the top of its line (rise) and
// below its foot (drop), in pixels, drawn on a scratch canvas.
struct Reach {
  double rise = 0, drop = 0;
};
Reach MarkReach(const PageSurface& page, const TextRun& run, const RunWriting& how) {
  platform::gui::Canvas scratch(1, 1);
  scratch.setFont(page.CurrentFont());
  PageSurface probe(scratch, page.factors());
  const double lineHeight = probe.LineHeight();
  DrawMark(probe, run, how);
  Reach r;
  for (const TextExtent& e : probe.TextExtents()) {
    r.rise = std::max(r.rise, -e.rect.top());
    r.drop = std::max(r.drop, e.rect.bottom() - lineHeight);
  }
  return r;
}

double BlankWidth(const PageSurface& page, const std::string& blanks) {
  return blanks.empty() ? 0 : page.TW("x" + blanks) - page.TW("x");
}

// Visits a line's tokens a phrase at a time: a run's words on the line as
// one text (with the blanks between them), or a mark, each with the blanks
// before it.
template <class Visit>
void EachPhrase(const std::vector<Token>& line, Visit visit) {
  for (std::size_t i = 0; i < line.size();) {
    if (line[i].mark) {
      visit(line[i].blanks, *line[i].run, std::string(), true);
      ++i;
      continue;
    }
    std::string text = line[i].word;
    std::size_t j = i + 1;
    for (; j < line.size() && !line[j].mark && line[j].run == line[i].run; ++j)
      text += line[j].blanks + line[j].word;
    visit(line[i].blanks, *line[i].run, text, false);
    i = j;
  }
}

void PrintPhrases(PageSurface& page, const TextRuns& runs, const RunWriting& how) {
  std::vector<Token> tokens;
  std::string blanks;
  for (const TextRun& run : runs) {
    if (IsMark(run, how)) {
      tokens.push_back({blanks, {}, &run, true});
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
  // The width of a line's tokens as they print (a text is wider than its
  // words measured one by one).
  const auto lineWidth = [&](const std::vector<Token>& line) {
    double w = 0;
    EachPhrase(line, [&](const std::string& before, const TextRun& run, const std::string& text,
                         bool mark) {
      w += BlankWidth(page, before);
      w += mark ? MarkAdvance(page, run, how) : PieceWidth(page, {&run, text}, text, how);
    });
    return w;
  };
  const double first = page.X();
  const double next = how.continueAt < 0 ? first : how.continueAt;
  const double right = RightEdge(page, how);
  std::vector<std::vector<Token>> lines(1);
  double start = first;
  // Tokens without blanks between them (a word with an underlined letter)
  // stay together on one line.
  for (std::size_t g = 0; g < tokens.size();) {
    std::size_t end = g + 1;
    while (end < tokens.size() && tokens[end].blanks.empty()) ++end;
    std::vector<Token> candidate = lines.back();
    candidate.insert(candidate.end(), tokens.begin() + static_cast<std::ptrdiff_t>(g),
                     tokens.begin() + static_cast<std::ptrdiff_t>(end));
    if (start + lineWidth(candidate) > right && !lines.back().empty()) {
      lines.emplace_back();
      start = next;
      Token token = tokens[g];
      token.blanks.clear();
      lines.back().push_back(token);
    } else {
      lines.back().push_back(tokens[g]);
    }
    for (std::size_t i = g + 1; i < end; ++i) lines.back().push_back(tokens[i]);
    g = end;
  }
  // A line with a mark stands lower by what the mark reaches above it, and
  // the next line lower by what it reaches below, so that no mark prints
  // over a neighbouring line.
  const double lineHeight = page.LineHeight();
  double y = page.Y();
  double above = y;  // the lowest foot of what is printed above the line
  for (std::size_t l = 0; l < lines.size(); ++l) {
    Reach reach;
    for (const Token& t : lines[l])
      if (t.mark) {
        const Reach r = MarkReach(page, *t.run, how);
        reach.rise = std::max(reach.rise, r.rise);
        reach.drop = std::max(reach.drop, r.drop);
      }
    y = std::max(y, std::ceil(above + reach.rise));
    page.MoveTo(l == 0 ? first : next, y);
    EachPhrase(lines[l], [&](const std::string& before, const TextRun& run, const std::string& text,
                             bool mark) {
      page.X(page.X() + BlankWidth(page, before));
      PrintPiece(page, run, mark ? run.text : text, how, -1);
    });
    above = y + lineHeight + reach.drop;
    y += lineHeight;
  }
  page.MoveTo(first, std::max(y, std::ceil(above)));
}

}  // namespace

RunStyle::RunStyle(PageSurface& page, const TextRun& run, const RunWriting& how)
    : page_(page), font_(page.CurrentFont()), after_(how.after) {
  TakeFont(page, run, how);
  page.Color(forms::toQColor(run.colour));
}

RunStyle::~RunStyle() {
  page_.canvas().setFont(font_);
  page_.Color(after_);
}

void PrintRunText(PageSurface& page, const TextRun& run, const RunWriting& how) {
  PrintRaised(page, run, run.text, how, how.continueAt);
}

void PrintRun(PageSurface& page, const TextRun& run, const RunWriting& how) {
  if (run.gap != 0) page.X(page.X() + run.gap * how.gapUnit);
  if (run.down != 0) page.Y(page.Y() + run.down * how.raiseUnit);
  PrintPiece(page, run, run.text, how, how.continueAt);
  if (run.endLine && how.endInRunFont) {
    const RunStyle style(page, run, how);
    page.EndLine();
  } else if (run.endLine) {
    page.EndLine();
  }
}

void PrintRuns(PageSurface& page, const TextRuns& runs, const RunWriting& how) {
  if (how.wrap == RunWrap::Words) {
    PrintWords(page, runs, how);
    return;
  }
  if (how.wrap == RunWrap::Phrases) {
    PrintPhrases(page, runs, how);
    return;
  }
  RunWriting each = how;
  if (each.continueAt < 0) each.continueAt = page.X();
  for (const TextRun& run : runs) PrintRun(page, run, each);
}

void PrintRun(forms::Surface& surface, const TextRun& run, const RunWriting& how) {
  PageSurface page(surface, PageFactors::FromShell());
  PrintRun(page, run, how);
}

void PrintRuns(forms::Surface& surface, const TextRuns& runs, const RunWriting& how) {
  PageSurface page(surface, PageFactors::FromShell());
  PrintRuns(page, runs, how);
}

double RunsWidth(PageSurface& page, const TextRuns& runs, const RunWriting& how) {
  double w = 0;
  for (const TextRun& run : runs) {
    w += run.gap * how.gapUnit;
    if (IsMark(run, how)) {
      w += MarkAdvance(page, run, how);
      continue;
    }
    const platform::gui::FontSpec font = page.CurrentFont();
    TakeFont(page, run, how);
    w += page.TW(run.text);
    page.canvas().setFont(font);
  }
  return w;
}

}  // namespace shell
