#pragma once
// What netdiagram's Tutor window asks of the rest of the program: the
// session mode, what the pages read of the session, the main window that
// owns it, the painter of its drawing box, the session flags the hints and
// solutions set, the student's precedence table that Explain Error fills and
// marks, and the table of given information of the lecture.

#include <string>

#include "tutors/network/lib/painter.h"
#include "tutors/network/netdiagram/content/step_pages.h"

namespace forms {
class Form;
}

namespace netdiagram::content {

class TutorHost {
 public:
  virtual ~TutorHost() = default;
  // 0 none, 1 demonstration, 2 practice, 3 certification.
  virtual int SessionMode() const = 0;
  virtual PageInputs Inputs() const = 0;
  // The main window, owner of the Tutor window (none in tests).
  virtual forms::Form* OwnerWindow() = 0;
  virtual network::PainterPolicy BoxPainter() const = 0;
  // The step-3 hint was shown (true) or Hint 1 was (false).
  virtual void StepThreeHintSeen(bool seen) = 0;
  // A Solution page was shown: SolutionViewed set, the step's tries start again.
  virtual void SolutionShown() = 0;
  virtual void RefillStudentTable() = 0;
  virtual void MarkStudentRow(const std::string& letter) = 0;
  // "Table of given information", modal, owned by the main window.
  virtual void ShowTableWindow() = 0;
};

}  // namespace netdiagram::content
