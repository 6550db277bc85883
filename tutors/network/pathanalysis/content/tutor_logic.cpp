/*
 * Keeps the state of the Tutor window (view, caption, menus, page buttons) and changes it on each
 * user action, without drawing anything itself. An action reads step, phase and mode from the
 * PathState, usually calls ResetTutorMenus to bring the menus to a common state, and then switches
 * off what does not suit the new view, so the reset has to come first. Hints leave their marks in
 * the PathState. The solution views leave answerToDisplay and tutorAnswerPending behind, from
 * which Close works out whether the correct answer is to be displayed.
 */
#include "tutors/network/pathanalysis/content/tutor_logic.h"

namespace pathanalysis::content {

// A snapshot taken afresh in each call and never stored, so a change of step or phase takes effect
// with the next action.
TutorStep TutorStep::Of(const PathState& s) {
  return {s.cycle.step(), s.timesPhase, s.cycle.certification()};
}

void TutorLogic::Load(const PathState& s) {
  if (s.cycle.step() != 1) explainErrorAvailable = false;
}

// Enables items and shows both page buttons, but does not decide whether the hint, hints and
// explain items are visible, nor whether the page buttons are enabled. Callers that want a button
// hidden or an item disabled must do so after this call, or it is undone.
void TutorLogic::ResetTutorMenus(const PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  menus.solution.enabled = true;
  menus.close.enabled = true;
  menus.next.caption = "&Next Page";
  menus.prev.caption = "&Prev Page";
  // In certification the lecture items keep the state they have; enabling them here would undo
  // what Activate switched off.
  if (!t.certification) {
    menus.lecture.enabled = true;
    menus.pageItem.fill(true);
  }
  if (t.singleHint()) {
    menus.hint.enabled = true;
  } else {
    menus.hints.enabled = true;
    menus.hint1.enabled = true;
    menus.hint2.enabled = true;
  }
  if (t.step == 1) menus.explain.enabled = true;
  menus.next.visible = true;
  menus.prev.visible = true;
}

void TutorLogic::OpenFromTutorButton(const PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  explainErrorAvailable = false;
  menus.explain.visible = false;
  menus.hints.visible = !t.singleHint();
  menus.hint.visible = t.singleHint();
  hintShowing = false;
  ResetTutorMenus(s);
  // ResetTutorMenus has just made both buttons visible, and the title view has no pages to turn.
  menus.next.visible = false;
  menus.prev.visible = false;
  titlePicture = true;
  drawingBox = false;
  caption = "Tutor";
  view = TutorView::Title;
}

void TutorLogic::Activate(const PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  if (t.certification) {
    menus.hint.enabled = false;
    menus.hints.visible = !t.singleHint();
    menus.hint.visible = t.singleHint();
    if (t.singleHint()) menus.hint.enabled = true;
  }
  // Both hints are enabled first, so that the branches below need only disable the one on show.
  menus.hint1 = {true, true};
  menus.hint2 = {true, true};
  menus.hint.visible = t.singleHint();
  menus.explain.visible = explainErrorAvailable;
  if (hintShowing && hintButtonMode == 1) {
    menus.next.caption = "&Next Hint";
    menus.next.enabled = true;
    menus.hint1.enabled = false;
  } else if (hintShowing && hintButtonMode == 2) {
    menus.next.caption = "&Prev Hint";
    menus.next.enabled = true;
    menus.hint2.enabled = false;
  } else {
    menus.next.caption = "&Next Page";
    menus.prev.caption = "&Prev Page";
  }
  if (t.step == 1) menus.prev.enabled = false;
  if (t.step == 2) {
    if (!t.certification) menus.hint.enabled = !hintShowing;
    menus.hint.visible = true;
  }
  if (t.step == 3) {
    menus.next.enabled = true;
    if (t.phase == 2) menus.hint.visible = true;
  }
  if (t.certification) menus.lecture.enabled = false;
  if (t.step > 1) menus.explain.visible = false;
}

// Pages run from 0 to kLecturePages - 1; any other number is ignored and leaves the present view
// as it is.
void TutorLogic::ShowLecturePage(const PathState& s, int page) {
  if (page < 0 || page >= kLecturePages) return;
  lecturePage = page;
  ResetTutorMenus(s);
  hintShowing = false;
  titlePicture = false;
  drawingBox = false;
  menus.next.visible = true;
  menus.prev.visible = true;
  menus.next.enabled = page != kLecturePages - 1;
  menus.prev.enabled = page != 0;
  // Works because the reset above enabled all items: going from page 4 to 5 turns item 4 on again
  // and only item 5 off.
  menus.pageItem[static_cast<std::size_t>(page)] = false;
  caption = kLectureTable[static_cast<std::size_t>(page)].caption;
  view = TutorView::Lecture;
}

// The same button turns lecture pages and switches between hints; hintShowing decides which. While
// a hint is on show lecturePage stays unchanged.
void TutorLogic::NextPageButton(PathState& s) {
  if (hintShowing) {
    // The hint button: "&Next Hint" goes to hint 2 and then reads "&Prev Hint".
    if (menus.next.caption == "&Prev Hint") {
      Hint1(s);
      menus.next.caption = "&Next Hint";
    } else {
      Hint2(s);
      menus.next.caption = "&Prev Hint";
    }
    menus.next.enabled = true;
    return;
  }
  if (lecturePage >= kLecturePages - 1) return;
  menus.solution.enabled = true;
  ShowLecturePage(s, lecturePage + 1);
}

// Needs no branch for hints, since Hint1 and Hint2 hide this button.
void TutorLogic::PrevPageButton(PathState& s) {
  if (lecturePage <= 0) return;
  ShowLecturePage(s, lecturePage - 1);
}

// Step 2 and the slack phase of step 3 have one hint, recorded in lengthHint and timesHint1; the
// other phases of step 3 record two separately. Step 1 records nothing.
void TutorLogic::markHintSeen(PathState& s, int n) {
  const TutorStep t = TutorStep::Of(s);
  if (t.step == 2 && n == 1) s.hints.lengthHint = true;
  if (t.step == 3 && (n == 1 || t.phase == 2)) s.hints.timesHint1 = true;
  if (t.step == 3 && n == 2 && t.phase != 2) s.hints.timesHint2 = true;
}

void TutorLogic::Hint1(PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  // In step 2 markHintSeen sets this flag again below; in the other steps it stays cleared.
  s.hints.lengthHint = false;
  titlePicture = false;
  drawingBox = false;
  ResetTutorMenus(s);
  menus.hint1.enabled = false;
  hintButtonMode = 1;
  if (t.certification) menus.hint2.enabled = true;
  // Replaces the caption "&Next Page" that the reset put back, so this must follow it.
  // NextPageButton later reads this very text.
  menus.next = {"&Next Hint", true, true};
  menus.prev.visible = false;
  hintShowing = true;
  markHintSeen(s, 1);
  caption = t.step == 2 ? "Hint" : "Hint 1";
  view = TutorView::Hint1;
}

void TutorLogic::Hint2(PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  titlePicture = false;
  drawingBox = false;
  ResetTutorMenus(s);
  hintShowing = true;
  menus.hint2.enabled = false;
  if (t.certification) menus.hint1.enabled = true;
  menus.next = {"&Prev Hint", true, true};
  menus.prev.visible = false;
  markHintSeen(s, 2);
  caption = "Hint 2";
  view = TutorView::Hint2;
}

void TutorLogic::SingleHint(PathState& s) {
  ResetTutorMenus(s);
  titlePicture = false;
  drawingBox = false;
  menus.next.visible = false;
  menus.prev.visible = false;
  markHintSeen(s, 1);
  // Must follow the reset, which enables the item again.
  menus.hint.enabled = false;
  caption = "Hint";
  view = TutorView::SingleHint;
}

void TutorLogic::Solution(PathState& s) {
  drawingBox = false;
  // Set only if the session has not shown the answer yet, and never cleared here: it stays set
  // until Close, even if the user moves on to a lecture page.
  if (!s.answerShown) answerToDisplay = true;
  ResetTutorMenus(s);
  hintShowing = false;
  menus.solution.enabled = false;
  menus.next.visible = false;
  menus.prev.visible = false;
  tutorAnswerPending = true;
  if (TutorStep::Of(s).singleHint()) menus.hint.enabled = true;
  titlePicture = false;
  s.cycle.SetStep(s.cycle.step());  // the step's tries start again
  caption = "Solution";
  view = TutorView::Solution;
}

// Marks an answer as pending but leaves answerToDisplay alone. Close therefore reports true after
// an explanation only if a solution was also opened since the last Close.
void TutorLogic::Explain(const PathState& s) {
  ResetTutorMenus(s);
  hintShowing = false;
  menus.next.visible = false;
  menus.prev.visible = false;
  tutorAnswerPending = true;
  drawingBox = false;
  titlePicture = false;
  caption = "Explain Error";
  menus.explain.enabled = false;
  view = TutorView::Explain;
}

// Unlike Solution, this neither resets the menus nor restarts the step's tries. FromWrongBox has
// reset the menus and cleared hintShowing before each call.
void TutorLogic::prepareForSolution(PathState& s) {
  if (!s.answerShown) answerToDisplay = true;
  caption = "Solution";
  menus.solution.enabled = false;
  if (!TutorStep::Of(s).certification) menus.hints.enabled = true;
  menus.next.visible = false;
  menus.prev.visible = false;
  tutorAnswerPending = true;
  titlePicture = false;
  drawingBox = false;
  view = TutorView::Solution;
}

void TutorLogic::prepareForHint(const PathState& s) {
  titlePicture = false;
  menus.hint1.enabled = false;
  menus.solution.enabled = true;
  drawingBox = false;
  menus.next.visible = false;
  menus.prev.visible = false;
  caption = TutorStep::Of(s).singleHint() ? "Hint" : "Hints";
}

// Picks the view from step, mode and hintsBefore, and does not write to s.hints. In step 3, phase
// 0, no flags lead to hint 1, timesHint1 alone to hint 2, and both to the solution.
void TutorLogic::FromWrongBox(PathState& s, const std::string& captionBefore,
                              const HintFlags& hintsBefore) {
  const TutorStep t = TutorStep::Of(s);
  hintButtonMode = 0;
  if (t.step == 1) {
    explainErrorAvailable = true;
    menus.explain.visible = true;
  }
  // The comparison includes the ampersand. The caption governs only the hint menus and the hint
  // button; the view is chosen further down without it.
  const bool hint = captionBefore == "Display &Hint";
  if (hint) {
    hintShowing = true;
    menus.hints.visible = !t.singleHint();
    menus.hint.visible = t.singleHint();
    if (t.step == 3 && t.phase != 2)
      hintButtonMode = !hintsBefore.timesHint1 ? 1 : !hintsBefore.timesHint2 ? 2 : 0;
  }
  ResetTutorMenus(s);
  drawingBox = false;
  titlePicture = false;
  menus.next.visible = false;
  menus.prev.visible = false;
  // Has to come after the two lines that hide the buttons, because it shows the next button again
  // with a hint caption.
  if (hintButtonMode == 1) menus.next = {"&Next Hint", true, true};
  if (hintButtonMode == 2) menus.next = {"&Prev Hint", true, true};
  // Certification goes straight to the solution in steps 2 and 3, whatever hints were seen; step 1
  // falls through to the explanation.
  if (t.certification && (t.step == 2 || t.step == 3)) {
    hintShowing = false;
    prepareForSolution(s);
    return;
  }
  if (t.step != 2 && t.step != 3) {
    explainErrorAvailable = true;
    menus.explain.enabled = false;
    caption = "Explain Error";
    view = TutorView::Explain;
    return;
  }
  // Step 2 keeps its mark in lengthHint, step 3 in timesHint1, the flags that markHintSeen sets
  // for a first hint.
  const bool seen1 = t.step == 2 ? hintsBefore.lengthHint : hintsBefore.timesHint1;
  if (t.singleHint()) {
    if (seen1) {
      hintShowing = false;
      prepareForSolution(s);
      return;
    }
    prepareForHint(s);
    menus.hint.enabled = false;
    view = TutorView::SingleHint;
    return;
  }
  if (!hintsBefore.timesHint1) {
    hintShowing = true;
    caption = "Hint 1";
    view = TutorView::Hint1;
  } else if (!hintsBefore.timesHint2) {
    hintShowing = true;
    caption = "Hint 2";
    view = TutorView::Hint2;
  } else {
    hintShowing = false;
    prepareForSolution(s);
  }
}

CloseResult TutorLogic::Close(PathState& s) {
  const TutorStep t = TutorStep::Of(s);
  CloseResult r;
  studentSelectionSaved = false;
  view = TutorView::Title;
  menus.hint.visible = t.singleHint();
  if (t.step > 1) menus.explain.visible = false;
  drawingBox = false;
  // Certification reports the answer without asking for tutorAnswerPending; practice requires both
  // flags.
  if (t.certification) {
    r.showCorrectAnswer = answerToDisplay;
  } else {
    if (tutorAnswerPending) r.showCorrectAnswer = answerToDisplay;
    tutorAnswerPending = false;
    menus.explain.visible = false;
  }
  // Cleared in both modes, so closing again without a new solution reports false.
  answerToDisplay = false;
  return r;
}

}  // namespace pathanalysis::content
