#pragma once
// The Tutor window's rules without the window: which menus and page buttons
// are visible and enabled, the lecture page on show, the hint navigation, the
// flags that hints, solutions and Explain Error set (their own and the
// session's), and what closing the window leaves to do. The window shows
// `menus`, prints `view` and carries out what Close returns.

#include <array>
#include <string>

#include "tutors/network/pathanalysis/content/lecture_table.h"
#include "tutors/network/pathanalysis/engine/session.h"

namespace pathanalysis::content {

// What the window shows.
enum class TutorView { Title, Lecture, Hint1, Hint2, SingleHint, Solution, Explain };

struct ItemState {
  bool visible = true;
  bool enabled = true;
};
struct PageButton {
  std::string caption;
  bool visible = false;
  bool enabled = true;
};

struct TutorMenus {
  ItemState lecture;
  std::array<bool, kLecturePages> pageItem{};  // the page items' enabled states
  ItemState hints, hint1, hint2;
  ItemState hint{false, false};  // the single "&Hint" (step 2, slack)
  ItemState explain{false, true};
  ItemState solution, close;
  PageButton next{"&Next Page"}, prev{"&Prev Page"};
};

// The step the window serves, read from the session's state.
struct TutorStep {
  int step = 1;   // internal step 1..3
  int phase = 0;  // 0 ES/EF, 1 LS/LF, 2 slack
  bool certification = false;
  bool singleHint() const { return step == 2 || (step == 3 && phase == 2); }
  static TutorStep Of(const PathState& s);
};

// What Close leaves to the program.
struct CloseResult {
  bool showCorrectAnswer = false;  // the step's answer goes on the Work Area
};

class TutorLogic {
 public:
  TutorMenus menus;
  TutorView view = TutorView::Title;
  std::string caption = "Tutor";
  int lecturePage = 0;
  bool hintShowing = false;
  int hintButtonMode = 0;
  bool tutorAnswerPending = false;
  bool explainErrorAvailable = false;
  bool studentSelectionSaved = false;
  bool titlePicture = true;
  bool drawingBox = false;
  // A solution was shown while the session had not displayed the answer:
  // closing the window displays it.
  bool answerToDisplay = false;

  // Loading (once): Explain Error is not offered outside step 1.
  void Load(const PathState& s);
  // The Work Area's "&Tutor" button.
  void OpenFromTutorButton(const PathState& s);
  // Every showing of the window.
  void Activate(const PathState& s);
  void ResetTutorMenus(const PathState& s);

  // A "&Lecture" item and the page buttons.
  void ShowLecturePage(const PathState& s, int page);
  void NextPageButton(PathState& s);
  void PrevPageButton(PathState& s);

  // "Hint &1", "Hint &2", "&Hint", "&Solution", "E&xplain Error".
  void Hint1(PathState& s);
  void Hint2(PathState& s);
  void SingleHint(PathState& s);
  void Solution(PathState& s);
  void Explain(const PathState& s);

  // The wrong-answer box's right-hand button, after the session took it:
  // `captionBefore` the button's caption, `hintsBefore` the flags before.
  void FromWrongBox(PathState& s, const std::string& captionBefore, const HintFlags& hintsBefore);

  CloseResult Close(PathState& s);

 private:
  void markHintSeen(PathState& s, int n);
  void prepareForSolution(PathState& s);
  void prepareForHint(const PathState& s);
};

}  // namespace pathanalysis::content
