/*
 * Level and step fix the number of pages, and that number picks the lecture set, the captions and
 * the button states. The caption also serves as the stored position: TurnPage reads the page
 * number back from it. Its wording is therefore a contract, and "Page " and "Hint" must stay as
 * they are on both sides.
 */
#include "tutors/reliable/engine/tutor_menu.h"

#include <cctype>

namespace reliable {

namespace {

bool DrawingStep(int level, int step) { return level == 3 && step == 1; }

}  // namespace

int LectureCount(int level, int step) {
  if (level == 1) return 2;
  return DrawingStep(level, step) ? 5 : 3;
}

std::string LectureItemCaption(int count, int item) {
  return "Page &" + std::to_string(item + 1) + " of " + std::to_string(count);
}

LectureView ChooseLecture(int level, int step, int item) {
  const int count = LectureCount(level, step);
  LectureView v;
  v.caption = "Lecture--Page " + std::to_string(item + 1) + " of " + std::to_string(count);
  if (count == 2) {
    v.page = item == 0 ? Lecture::A1 : Lecture::A2;
  } else if (count == 3) {
    v.page = item == 0 ? Lecture::R1 : item == 1 ? Lecture::R2 : Lecture::R3;
  } else {
    static constexpr Lecture kDrawing[] = {Lecture::D1, Lecture::D2, Lecture::R1, Lecture::R2,
                                           Lecture::R3};
    // Items outside 0 to 4 are clamped to the nearest page, so the array is never read out of
    // bounds.
    v.page = kDrawing[item < 0 ? 0 : item > 4 ? 4 : item];
  }
  // Prev from the first page of the set and Next from its last are off.
  v.prev = item > 0;
  v.next = item + 1 < count;
  return v;
}

int HintCount(int level, int step) { return DrawingStep(level, step) ? 4 : 3; }

PageView ChooseHint(int level, int step, int k) {
  const int count = HintCount(level, step);
  PageView v;
  v.caption = "Hints--Page " + std::to_string(k) + " of " + std::to_string(count);
  v.prev = k > 1;
  v.next = k < count;
  return v;
}

// "Lecture--Page 2 of 3" gives item 2 for Next and 0 for Prev; "Hints--Page 2 of 4" gives 3 and 1.
// The target is not checked against the page count, so the prev and next flags must guard the
// ends.
PageTurn TurnPage(const std::string& caption, bool next) {
  PageTurn t;
  const std::size_t at = caption.find("Page ");
  if (at == std::string::npos) return t;
  std::size_t i = at + 5;
  int n = 0;
  bool digits = false;
  while (i < caption.size() && std::isdigit(static_cast<unsigned char>(caption[i]))) {
    n = n * 10 + (caption[i++] - '0');
    digits = true;
  }
  if (!digits) return t;
  t.valid = true;
  t.hint = caption.find("Hint") != std::string::npos;
  // Lecture items count from 0: page n is item n - 1.
  t.target = t.hint ? (next ? n + 1 : n - 1) : (next ? n : n - 2);
  return t;
}

}  // namespace reliable
