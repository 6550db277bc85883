// Lines too wide for their window: where they break and where the rest goes.
#include "tutors/payoff/perfectinfo/engine/view_wrap.h"

#include <gtest/gtest.h>

#include "tutors/payoff/perfectinfo/engine/demo_pages.h"
#include "tutors/payoff/perfectinfo/engine/view_builders.h"

namespace perfectinfo {
namespace {

using namespace build;

// Joins a line's pieces without regard to ink, for measuring it and for comparing its words.
std::string textOf(const ViewLine& l) {
  std::string all;
  for (const Piece& p : l.pieces) all += p.text;
  return all;
}

// Keeps one string per line, empty lines included, so that the expected lists show where each
// break falls.
std::vector<std::string> texts(const TutorView& v) {
  std::vector<std::string> out;
  for (const ViewLine& l : v.lines) out.push_back(textOf(l));
  return out;
}

// A window 20 characters wide.
bool fits20(const ViewLine& l) { return textOf(l).size() <= 20; }

// The width is counted in characters here, which lets each row be worked out by hand. "the
// PERFECTINFO can" has 19 characters and " be" would make 22, so the break comes before "be". The
// rest then runs into the next line: "be found using the" has 18, and "formula," goes on alone.
TEST(ViewWrap, ALineTooWideBreaksAtABlankAndItsRestCarriesOnTheParagraph) {
  // The gap above this line marks a new paragraph, so a rest from the line before must not run
  // into it.
  ViewLine gapped = L({P("after a gap")}, 250);
  ViewLine centred = Centred("a centred title much too wide", Ink::Red, 9.75f);
  struct Case {
    const char* what;
    std::vector<ViewLine> lines;
    std::vector<std::string> shown;
  } cases[] = {
      {"fits", {L({P("short enough")})}, {"short enough"}},
      {"rest joins the next line",
       {L({P("the PERFECTINFO can be found using")}), L({P("the formula,")})},
       {"the PERFECTINFO can", "be found using the", "formula,"}},
      {"rest on its own line before a gap",
       {L({P("the PERFECTINFO can be found")}), gapped},
       {"the PERFECTINFO can", "be found", "after a gap"}},
      {"rest on its own line at the end",
       {L({P("to be changed and submitted again.")})},
       {"to be changed and", "submitted again."}},
      {"no blank lets it fit",
       {L({P("PERFECTINFOPERFECTINFOPERFECTINFO")})},
       {"PERFECTINFOPERFECTINFOPERFECTINFO"}},
      {"an empty line is not carried on",
       {L({P("one two three four five six")}), Empty()},
       {"one two three four", "five six", ""}},
      {"fixed lines are left alone", {centred}, {"a centred title much too wide"}},
  };
  for (const Case& c : cases) {
    // Names the row in the failure message, since all rows share one EXPECT.
    SCOPED_TRACE(c.what);
    TutorView v;
    v.lines = c.lines;
    EXPECT_EQ(texts(WrapLines(v, fits20)), c.shown);
  }
}

// "In Step 3, you will" takes 19 characters out of three pieces, so the break falls inside the
// third. The part carried over keeps its black ink and stands before the red "again".
TEST(ViewWrap, BrokenPiecesKeepTheirInksAndTheLinesTheirPlaces) {
  TutorView v;
  v.lines = {L({P("In "), P("Step 3", Ink::Blue), P(", you will be asked")}, 0, 100),
             L({P("again", Ink::Red)}, 0, 100)};
  const TutorView w = WrapLines(v, fits20);
  // Checked with ASSERT because the lines are indexed below.
  ASSERT_EQ(w.lines.size(), 2u);
  EXPECT_EQ(textOf(w.lines[0]), "In Step 3, you will");
  EXPECT_EQ(w.lines[0].pieces[1].colour, InkColour(Ink::Blue));
  EXPECT_EQ(w.lines[0].indent, 100);
  ASSERT_EQ(w.lines[1].pieces.size(), 2u);
  // The closing blank is put in by the joining; without it "asked" and "again" would run together.
  EXPECT_EQ(w.lines[1].pieces[0].text, "be asked ");
  EXPECT_EQ(w.lines[1].pieces[0].colour, InkColour(Ink::Black));
  EXPECT_EQ(w.lines[1].pieces[1].colour, InkColour(Ink::Red));
  // The demonstration's pages keep every word, in order.
  for (int page = 1; page <= 11; ++page) {
    // Breaks may move but words may not, so both texts are cut into words before they are
    // compared.
    const TutorView d = DemoNarration(page, false);
    std::string before, after;
    for (const std::string& t : texts(d)) before += t + " ";
    for (const std::string& t : texts(WrapLines(d, fits20))) after += t + " ";
    // The extra blank at the end of the text flushes the last word.
    auto words = [](const std::string& s) {
      std::vector<std::string> out;
      std::string word;
      for (char ch : s + " ")
        if (ch == ' ') {
          // Runs of blanks yield no empty words, so the spacing of the lines does not count.
          if (!word.empty()) out.push_back(word);
          word.clear();
        } else {
          word += ch;
        }
      return out;
    };
    EXPECT_EQ(words(after), words(before)) << "page " << page;
  }
}

}  // namespace
}  // namespace perfectinfo
