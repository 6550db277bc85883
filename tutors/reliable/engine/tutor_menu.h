#pragma once
// What the tutor window offers for the level and step: the lecture set (two
// pages on series systems, three on redundancy, or five for the drawing
// step), the caption and buttons of each lecture and hint page, and the page
// that the Next and Prev buttons turn to, read from the window's caption.

#include <string>

namespace reliable {

// The lecture pages: series systems (A1, A2), redundancy (R1 .. R3) and
// drawing the system (D1, D2).
enum class Lecture { A1, A2, R1, R2, R3, D1, D2 };

struct PageView {
  std::string caption;  // the window's caption while the page shows
  bool prev = false, next = false;
};

struct LectureView : PageView {
  Lecture page = Lecture::A1;
};

// 2 at level A, 5 in the drawing step of level C, else 3.
int LectureCount(int level, int step);
// The caption of lecture item `item` (0-based): "Page &1 of 2" ...
std::string LectureItemCaption(int count, int item);
// Lecture item `item` (0-based) of the set of the level and step.
LectureView ChooseLecture(int level, int step, int item);

// 4 in the drawing step of level C, else 3.
int HintCount(int level, int step);
// Hint page k (1-based).
PageView ChooseHint(int level, int step, int k);

// Next or Prev on a page: a hint page (1-based) when the caption names a
// hint, else a lecture item (0-based); `valid` false when the caption names no page.
struct PageTurn {
  bool valid = false;
  bool hint = false;
  int target = 0;
};
PageTurn TurnPage(const std::string& caption, bool next);

}  // namespace reliable
