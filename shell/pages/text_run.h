#pragma once
// A run of text as the tutors' pages print it: the text, its colour and the
// font changes it carries (bold, italic, underline, a face and a size of its
// own, raised above the line), whether the line ends after it, or a mark
// that the page draws in its place (a symbol, an icon). Pages are built as
// lists of runs without windows; the run writer (shell/pages/run_writer.h) prints
// them on the page surface.

#include <string>
#include <utility>
#include <vector>

#include "platform/forms/types.h"

namespace shell {

inline constexpr forms::Color kRunBlack = forms::RGB(0, 0, 0);

// The named inks the tutors' pages and pointer lines are printed in.
enum class Ink { Black, Blue, Red, Magenta, Green, DarkBlue, DarkRed, Purple, Teal };

constexpr forms::Color InkColour(Ink ink) {
  switch (ink) {
    case Ink::Blue:
      return forms::RGB(0, 0, 255);
    case Ink::Red:
      return forms::RGB(255, 0, 0);
    case Ink::Magenta:
      return forms::RGB(255, 0, 255);
    case Ink::Green:
      return forms::RGB(0, 128, 0);
    case Ink::DarkBlue:
      return forms::RGB(0, 0, 128);
    case Ink::DarkRed:
      return forms::RGB(128, 0, 0);
    case Ink::Purple:
      return forms::RGB(192, 0, 192);
    case Ink::Teal:
      return forms::RGB(0, 128, 128);
    case Ink::Black:
      break;
  }
  return kRunBlack;
}

struct TextRun {
  std::string text;
  forms::Color colour = kRunBlack;
  bool underline = false;
  bool bold = false;
  bool italic = false;
  // A face of its own ("Symbol", "Courier New"); empty: the page's face.
  std::string face;
  // A size of its own in design points (the writer applies the font
  // factor); 0: the page's size.
  double points = 0;
  // How far the run stands above the line (below when negative), in the
  // writer's unit of raising; the line goes on at its base line after it.
  double raise = 0;
  // How far the print position moves right (`gap`, in the writer's unit of
  // gaps) and down (`down`, in its unit of raising) before the run, as a
  // page on a form leaves room in the form's own scale (millimetres,
  // twips). Taken where runs print one by one (RunWrap::None, AtLastBlank).
  double gap = 0;
  double down = 0;
  // The line ends after the run.
  bool endLine = false;
  // Not empty: the run is a mark of the page (a symbol or a picture that
  // the writer's hooks draw and measure) and `text` is what it reads as.
  std::string mark;
};

using TextRuns = std::vector<TextRun>;

// Runs in a colour, underlined, bold, in a face of their own, raised, and a mark.
inline TextRun Run(std::string text, forms::Color colour = kRunBlack) {
  TextRun r;
  r.text = std::move(text);
  r.colour = colour;
  return r;
}
inline TextRun UnderlinedRun(std::string text, forms::Color colour = kRunBlack) {
  TextRun r = Run(std::move(text), colour);
  r.underline = true;
  return r;
}
inline TextRun BoldRun(std::string text, forms::Color colour = kRunBlack) {
  TextRun r = Run(std::move(text), colour);
  r.bold = true;
  return r;
}
inline TextRun FaceRun(std::string face, std::string text, forms::Color colour = kRunBlack) {
  TextRun r = Run(std::move(text), colour);
  r.face = std::move(face);
  return r;
}
inline TextRun RaisedRun(std::string text, double raise, forms::Color colour = kRunBlack) {
  TextRun r = Run(std::move(text), colour);
  r.raise = raise;
  return r;
}
inline TextRun MarkRun(std::string mark, std::string text = {}) {
  TextRun r;
  r.mark = std::move(mark);
  r.text = std::move(text);
  return r;
}
// The mark of the comma of a larger type raised onto the line
// (shell::PrintRaisedComma), which the writer draws itself.
inline constexpr const char* kRaisedCommaMark = "raised comma";
inline TextRun RaisedComma() { return MarkRun(kRaisedCommaMark, ","); }
// The same run with the line ended after it.
inline TextRun EndingLine(TextRun r) {
  r.endLine = true;
  return r;
}
// The same run printed `gap` to the right of the print position.
inline TextRun Gapped(double gap, TextRun r) {
  r.gap = gap;
  return r;
}
// A run that only moves the print position down; an empty line.
inline TextRun LineDown(double down) {
  TextRun r;
  r.down = down;
  return r;
}
inline TextRun EmptyLine() { return EndingLine(Run("")); }

// The runs' texts one after the other (the line ends left out).
inline std::string RunsText(const TextRuns& runs) {
  std::string s;
  for (const TextRun& r : runs) s += r.text;
  return s;
}

}  // namespace shell
