#pragma once
// The tutor window's lecture, without windows: 25 pages in five chapters
// (the decision environments, then maximax, maximin, maximum average and
// minimax regret worked on one refinery example), each page's text, its
// ruled payoff or criterion table, its example grid and what the grid's
// reveal button writes.

#include <string>
#include <vector>

#include "tutors/payoff/uncertainty/engine/tutor_pages.h"

namespace uncertainty {

inline constexpr int kLecturePages = 25;

// A table drawn with thin lines: the payoff table of the example, or the
// criterion table with its result column.
struct RuledTable {
  enum class Kind { None, Payoff, Criterion };
  Kind kind = Kind::None;
  std::string title;          // over the table
  std::string resultHeading;  // the criterion table's last column
  // One row an alternative: the payoffs (and the result), as printed.
  std::vector<std::vector<std::string>> values;
  int chosen = 0;        // the alternative (1 to 3) printed in red; 0 none
  std::string redValue;  // the result printed in red
};

// The example grid of a question-1 page and what its reveal button writes,
// one value a click.
struct ExampleGrid {
  bool shown = false;
  std::vector<std::vector<GridCell>> rows;  // row 0 the headings
  std::string caption;                      // the label over the grid
  double left = 540, top = 1755;            // design twips
  int valueWidth = 9;                       // characters of the payoff columns
  std::vector<std::string> reveal;          // empty: no reveal button
};

struct LecturePage {
  TutorPage page;
  RuledTable table;
  ExampleGrid grid;
};

// The menu's chapters: captions of the submenus and how many pages each has.
struct LectureChapter {
  const char* menuName;
  const char* caption;  // the submenu's caption
  const char* title;    // the page captions' first part
  int pages;
};
const std::vector<LectureChapter>& LectureChapters();

// Page `number` (1 to 25); outside that range an empty page.
LecturePage Lecture(int number);
// "Introduction--Page 1", "Uncertainty--Definition", ...
std::string LectureCaption(int number);

}  // namespace uncertainty
