#pragma once
// What a failure-time tutor's Tutor window draws: the tutor's lecture pages
// and, for the question of the current part, its two hints and its worked
// solution. The window (tutor_window.h) is the template's; the pages are
// the tutor's own.

#include <string>

namespace failuretime {

class PageWriter;

class TutorPages {
 public:
  virtual ~TutorPages() = default;
  virtual int LecturePageCount() const = 0;
  // Lecture page `page` (1 ..); returns the window's caption.
  virtual std::string DrawLecture(PageWriter& page, int number) const = 0;
  // Whether lecture page `page` goes on over the next ("Continued on the
  // next page..." at its foot).
  virtual bool LectureContinues(int) const { return false; }
  // The current part's hint 1 or 2 (level 1, 2) or worked solution (level 0).
  virtual void DrawPart(PageWriter& page, int level) const = 0;
};

}  // namespace failuretime
