// The seven steps of a line-balancing problem: the question of each step,
// Submit Answer and Enter in the answer box, the rules' verdicts, what a
// right or a wrong answer leads to, the offer to display the answer, the
// displayed answers and the wrong-answer box.
#include <cmath>

#include "platform/forms/dialogs.h"
#include "platform/forms/language/format.h"
#include "shell/forms/scoreboard.h"
#include "shell/forms/show_wrongbox.h"
#include "shell/forms/wrongbox.h"
#include "shell/frame/state.h"
#include "tutors/network/lib/side_window_parts.h"
#include "tutors/network/taskstations/engine/step_rules.h"
#include "tutors/network/taskstations/ui/tasks_app.h"
#include "tutors/network/taskstations/ui/windows.h"

namespace taskstations::ui {

namespace {

// The questions stand in step order, step 1 at index 0. The ampersand marks the access key of the
// button's caption, as in the caption itself.
const char* const kQuestions[] = {
    "Draw the precedence diagram for the assembly line in the work area above.  Once you have "
    "completed the diagram, select &Submit Answer.",
    "Determine the maximum cycle time (in minutes) which can be allowed per workstation to "
    "achieve management's goals.  Place the cycle time in the box below and select &Submit "
    "Answer.",
    "Find the minimum number of workstations required to achieve management's goals.  Place "
    "your result in the box below and select &Submit Answer.",
    "Using the rectangle on the tool bar, assign the tasks to workstations without violating "
    "the precedence relationships.",
    "Compute the idle time for each station.  Place your results in the table labeled \"Idle "
    "Times\" and select &Submit Answer.",
    "Calculate the percent of time the assembly will be idle.  Place the result in the box "
    "below and select &Submit Answer.  Round your answer to one decimal.",
    "Determine the efficiency of the system.  Place the result in the box below and select "
    "&Submit Answer.",
};

constexpr const char* kEmptyAnswer =
    "Please enter an answer in the box labeled 'Answer', then PRESS Submit Answer.";

// These steps are answered by a number in the answer box; steps 1 and 4 are answered by the
// drawing and step 5 by the idle-time table.
bool numericStep(int step) { return step == 2 || step == 3 || step == 6 || step == 7; }

// A number as the plain conversion writes it, with the leading blank of a
// value that is not negative.
std::string plainNumber(double v) {
  // Whole values are written as integers. Others are narrowed to float first, so that digits
  // beyond single precision do not show: 12.5 becomes " 12.5".
  if (std::nearbyint(v) == v) return SignText(static_cast<long long>(v));
  return (v >= 0 ? " " : "") + forms::ShortestText(static_cast<float>(v));
}

}  // namespace

void TsTutor::showStepQuestion(int step) {
  WorkArea& w = *work_;
  // A step outside 1 to 7 takes the nearest question instead of reading past the table: 0 shows
  // the first, 9 the last.
  w.QuestionLbl.Caption(kQuestions[std::clamp(step, 1, 7) - 1]);
  w.Label1[0].Visible(step == 6 || step == 7);
  w.Label1[1].Visible(false);
  main_->mnuAxes.Enabled(step == 1 || step == 4);
  showCounters();
}

void TsTutor::showCounters() {
  // The counters go to one window: the scoreboard in certification, if it is loaded, or else the
  // status window. With neither loaded nothing is shown.
  if (session_.certification() && shell::frmstrike().IsLoaded()) {
    shell::ShowScore(shell::frmstrike(), session_.question(), session_.step(), session_.strikes(),
                     session_.settings().strikesAllowed);
  } else if (status_->IsLoaded()) {
    status_->prob_lbl.Caption(SignText(session_.question()) + " of 5");
    status_->step_lbl.Caption(std::to_string(session_.step()) + " of 7");
  }
}

void TsTutor::beginStep(int step) {
  // The session's step is set first because showCounters and focusStepInput, called further down,
  // read it from there and not from the parameter.
  session_.SetStep(step);
  s_.answerDisplayed = false;
  s_.grouping = step == 4;
  s_.tool = Tool::None;
  s_.drawing.DropUndo();
  WorkArea& w = *work_;
  const bool numeric = numericStep(step);
  w.Command4.Caption("&Submit Answer");
  w.lblAns[0].Visible(numeric);
  w.submitText.Visible(numeric);
  w.submitText.Enabled(numeric);
  w.submitText.Text("");
  w.lblAns[1].Visible(false);
  w.a_text.Visible(false);
  w.Label7.Visible(step == 4);
  w.lbl_stcount.Visible(step == 4);
  w.lbl_stcount.BackColor(forms::vbWhite);
  w.lbl_stcount.Caption(SignText(static_cast<long long>(s_.drawing.stations.size())));
  w.Draw_Area.Enabled(step == 1 || step == 4);
  w.Command1.Enabled(step == 1 || step == 4);
  main_->mnuDrawTool.Enabled(step == 1 || step == 4);
  // The table's rows are made from the stations in the drawing, so those must be final by now;
  // NextStep sees to that by leaving step 4 first.
  if (step == 5) {
    main_->mnuPreChart.Enabled(true);
    openIdleTable();
  }
  if (step == 7 && idle_->IsLoaded()) idle_->Unload();
  // In step 6 the idle times stay in view but can no longer be changed; the table goes away when
  // step 7 begins.
  if (step == 6 && idle_->IsLoaded()) idle_->Enabled(false);
  problem_->Enabled(true);
  showStepQuestion(step);
  refreshTools();
  redraw();
  // The focus comes last, since it is given by what is visible and enabled, and the lines above
  // have just decided that.
  focusStepInput();
}

void TsTutor::focusStepInput() {
  if (!session_.running() || !work_->IsLoaded() || !work_->Visible() || !work_->Enabled()) return;
  WorkArea& w = *work_;
  // Once the answer is displayed there is nothing left to enter, so the button that moves on gets
  // the focus.
  if (s_.answerDisplayed) {
    if (w.Command4.Enabled()) w.Command4.SetFocus();
    return;
  }
  if (numericStep(session_.step()) && w.submitText.Visible() && w.submitText.Enabled()) {
    w.submitText.SetFocus();
  } else if (session_.step() == 5 && idle_->IsLoaded() && idle_->Enabled()) {
    idle_->grid1.SetFocus();
  } else if (w.Draw_Area.Enabled()) {
    w.Draw_Area.SetFocus();
  }
}

// ---------------------------------------------------------------- submitting

void TsTutor::Submit() {
  if (s_.dragInProgress || !session_.running() || !work_->IsLoaded()) return;
  WorkArea& w = *work_;
  // A table with an entry goes through IdleTableEnter, which also tests the range of the values.
  // An empty one falls through to checkStep, which reports it as Empty.
  if (session_.step() == 5 && !s_.answerDisplayed && idleTableHasEntry()) {
    IdleTableEnter();
    return;
  }
  std::string typed;
  if (!s_.answerDisplayed && numericStep(session_.step())) {
    typed = forms::Trim(w.submitText.Text());
    // A blank box or a lone point skips the character test and goes on, so that checkStep can
    // answer with Empty and the student is asked for an answer.
    if (!typed.empty() && typed != "." && !numberLetThrough(typed)) return;
  }
  submitStep(typed, [this, &typed] { return checkStep(typed); });
}

void TsTutor::submitStep(const std::string& typed, const std::function<shell::Check()>& check) {
  // The check is handed over as a function, so the driver decides whether the rules run. It has to
  // run before this call returns: the callers' lambdas refer to a local string, the same one that
  // is passed here as typed, and the check may fill it.
  driver_.Submit(work_->Command4.Caption(), typed, check);
}

// The step's answer: nothing given yet, or its rule's verdict (the checks'
// findings kept for the Tutor window's explanation).
shell::Check TsTutor::checkStep(std::string& typed) {
  const auto verdict = [](bool correct) {
    return correct ? shell::Check::Right : shell::Check::Wrong;
  };
  // Steps 1, 4 and 5 return from this switch and write their own text into typed. The numeric
  // steps leave it and are judged below from the text that was typed.
  switch (session_.step()) {
    case 1: {
      // Circles without a single arrow count as nothing given yet, not as a wrong diagram.
      if (s_.drawing.nodes.empty() || s_.drawing.links.empty()) return shell::Check::Empty;
      const DiagramCheck check = CheckPrecedenceDiagram(s_.drawing, s_.problem);
      s_.stepErrorCode = check.code;
      s_.wrongLinks = check.wrongLinks;
      // The arrows become the answer's text, from-letter first: A to C and B to C give "AC BC".
      for (const DiagramLink& l : s_.drawing.links)
        typed += (typed.empty() ? "" : " ") + std::string{l.from, l.to};
      return verdict(check.correct);
    }
    case 4: {
      if (s_.drawing.stations.empty()) return shell::Check::Empty;
      const GroupingCheck check =
          CheckStationGrouping(s_.drawing, s_.problem, s_.cycleTime, s_.minStations);
      s_.stepErrorCode = check.code;
      s_.unassigned = check.unassigned;
      // The times are kept as they stood at this check, so later changes to the drawing do not
      // alter them.
      s_.checkedStationTimes = s_.drawing.StationTimes();
      // A negative index means that no station breaks the order, and the task text is then left
      // empty.
      s_.orderStation = check.orderViolation;
      s_.orderStationTasks =
          check.orderViolation >= 0
              ? s_.drawing.stations[static_cast<std::size_t>(check.orderViolation)].tasks
              : std::string();
      for (const StationRect& st : s_.drawing.stations)
        typed += (typed.empty() ? "" : " ") + st.tasks;
      return verdict(check.correct);
    }
    case 5:
      return checkIdleTimes(typed);
    default:
      break;
  }
  if (typed.empty() || typed == ".") return shell::Check::Empty;
  const double a = forms::Val(typed);
  s_.lastTyped = typed;
  Verdict v;
  switch (session_.step()) {
    case 2:
      // The tutor's own value is stored whether the answer is right or wrong, and the later steps
      // count on it, not on what the student typed.
      s_.cycleTime = CycleTimeOf(s_.problem);
      v = CheckCycleTime(a, s_.problem);
      break;
    case 3:
      s_.minStations = MinStationsOf(s_.problem.totalTaskTime, s_.cycleTime);
      v = CheckMinStations(a, typed, s_.problem, s_.cycleTime);
      break;
    case 6:
      // The idle times are those that step 5 left behind: the student's entries after a right
      // answer, the computed ones after a displayed answer.
      s_.idlePercent =
          IdlePercentOf(s_.stationIdle, s_.cycleTime, static_cast<int>(s_.drawing.stations.size()));
      v = CheckIdlePercent(a, s_.idlePercent);
      break;
    default:
      // This is step 7, judged against the percent stored in step 6; 12.5 percent idle goes with
      // an efficiency of 87.5.
      v = CheckEfficiency(a, typed.empty(), s_.idlePercent);
      break;
  }
  s_.stepErrorCode = v.code;
  return verdict(v.correct);
}

void TsTutor::AnswerKey(int& key) {
  const int step = session_.step();
  WorkArea& w = *work_;
  if (key == 13) {
    // Setting the key to 0 swallows it, so the box does not handle Enter as well. A blank box or a
    // lone point is not submitted from here, unlike with the button.
    key = 0;
    std::string typed = forms::Trim(w.submitText.Text());
    if (!typed.empty() && typed != "." && !s_.answerDisplayed) submitNumber(typed);
    return;
  }
  // 8 is the backspace key, which has to pass or nothing could be corrected.
  if (key == 8 || (key >= '0' && key <= '9')) return;
  if (key == '.') {
    // A point can be typed in steps 6 and 7; in the other steps it is dropped without a message.
    if (step != 6 && step != 7) {
      key = 0;
      return;
    }
    // A point inside the selected text does not count, as the typed one will replace it: with all
    // of "12.5" selected, a new point is accepted.
    if (w.submitText.Text().find('.') != std::string::npos &&
        w.submitText.SelText().find('.') == std::string::npos) {
      key = 0;
      message("Illegal: More than one decimal point", forms::vbExclamation);
    }
    return;
  }
  key = 0;
  message("Invalid Key Pressed", forms::vbExclamation);
}

void TsTutor::submitNumber(const std::string& text) {
  std::string typed = forms::Trim(text);
  if (!numberLetThrough(typed)) return;
  // This is the same path that Submit takes for a numeric step, so Enter and the button are judged
  // alike.
  submitStep(typed, [this, &typed] { return checkStep(typed); });
}

bool TsTutor::numberLetThrough(const std::string& typed) {
  // The trimmed text is written back before the tests, so the box shows exactly what is judged,
  // even when it is refused.
  work_->submitText.Text(typed);
  int points = 0;
  for (char c : typed) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      // Pasted text does not pass through AnswerKey, hence this test of each character. A minus
      // sign fails it too, so no negative number gets to the rules.
      message("You cannot paste illegal characters.", forms::vbExclamation);
      return false;
    }
  }
  // Text such as "1.2.3" consists of allowed characters and is caught by the count alone.
  if (points > 1) {
    message("Illegal: More than one decimal point", forms::vbExclamation);
    return false;
  }
  return true;
}

std::string TsTutor::BoxText(shell::SessionBox box, const std::string& rowText) {
  if (box == shell::SessionBox::Empty) {
    switch (session_.step()) {
      case 1:
        return "Please draw the Precedence Chart in the box labeled 'Work Area', then PRESS "
               "Submit Answer.";
      case 4:
        return std::string("Please assign all the tasks to workstations, ") + "\n" +
               "then press Submit Answer";
      case 5:
        return std::string("Please fill the table for Idle Times,") + "\n" +
               "then press Submit Answer";
      default:
        return kEmptyAnswer;
    }
  }
  // Boxes other than Empty and WrongOffer keep the text they came with.
  if (box != shell::SessionBox::WrongOffer) return rowText;
  const std::string ending = session_.step() == 1
                                 ? "answer displayed and move on to the next step."
                                 : "answer displayed and move on to the next step?";
  return std::string("At any time, selecting \"Explain Error\" followed\n") +
         "by \"Solution\" and then \"Close\" allows you to \n" + "move on to the next step.\n\n" +
         "You have incorrectly answered this step \n" +
         "several times.  Do you wish to have the \n" + ending;
}

bool TsTutor::Message(const shell::SessionMessage& box) {
  // The box is copied because the exclamation flag may be changed below and the parameter is
  // const.
  shell::SessionMessage m = box;
  WorkArea& w = *work_;
  switch (m.box) {
    case shell::SessionBox::Correct:
      // A right answer where the answer is written beside the box shows there.
      if (w.IsLoaded() && w.a_text.Visible()) {
        w.a_text.Visible(false);
        w.lblAns[1].Visible(true);
        // No box was shown, so there is no Yes to report.
        return false;
      }
      break;
    case shell::SessionBox::TooManyErrors:
      m.exclamation = true;
      break;
    case shell::SessionBox::EarlyPass:
      main_->mnuprint.Enabled(true);
      break;
    default:
      break;
  }
  const bool yes = shell::ShowSessionMessage(m, kTitle);
  // After an empty answer or a declined offer the student stays on the step, so the focus goes
  // back to where its answer is entered.
  if (m.box == shell::SessionBox::Empty || (m.box == shell::SessionBox::WrongOffer && !yes))
    focusStepInput();
  return yes;
}

// The box beside the Work Area; the driver has locked the work.
void TsTutor::ShowWrongBox() {
  shell::WrongBoxSetup setup;
  setup.owner = main_.get();
  const bool certification = session_.certification();
  setup.onLoad = [this, certification](shell::WrongBox& b) {
    b.Move(2340, 2010);
    b.BackColor(forms::RGB(0, 255, 255));
    b.Command2.Caption("E&xplain Error");
    if (certification) {
      b.tryagain.Caption("Display &Answer");
      showCounters();
    } else {
      b.tryagain.Caption("Try &Again");
    }
    // The idle-time table is a window of its own, so it is locked here separately while the box is
    // up; both ways out of the box unlock it.
    if (session_.step() == 5 && idle_->IsLoaded()) idle_->Enabled(false);
  };
  setup.tryAgain = [this, certification](const std::string& caption) {
    // The table is unlocked before the driver is told. Should the driver go on to display the
    // answer, ShowAnswer locks the table again, and that has to be the last word.
    if (session_.step() == 5 && idle_->IsLoaded()) idle_->Enabled(true);
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::TryAgain, caption);
    // In certification this button displays the answer, so the focus is not sent back to the input
    // here.
    if (!certification) focusStepInput();
  };
  setup.explain = [this](const std::string& caption) {
    if (session_.step() == 5 && idle_->IsLoaded()) idle_->Enabled(true);
    driver_.WrongBoxLeft(shell::SessionDriver::WrongBoxExit::Explain, caption);
  };
  shell::ShowWrongBox(setup);
}

void TsTutor::Explain(const std::string& /*caption*/) { ExplainError(); }

// ---------------------------------------------------------------- displayed answers

shell::ShownPiece TsTutor::ShowAnswer() {
  WorkArea& w = *work_;
  const int step = session_.step();
  main_->mnuDrawTool.Enabled(false);
  // Submit, focusStepInput and leaveStep all go by this flag: it stops further input from being
  // judged and makes the reference answer stand when the step is left.
  s_.answerDisplayed = true;
  s_.tool = Tool::None;
  // The box is disabled but keeps its text, so the student's number can be compared with the right
  // one shown beside it.
  auto showText = [&](const std::string& text) {
    w.submitText.Enabled(false);
    w.a_text.Caption(text);
    w.a_text.Visible(true);
    w.lblAns[1].Visible(true);
  };
  switch (step) {
    case 1:
    case 4: {
      AnswerWindow& a = *answer_;
      if (!a.IsLoaded()) a.Load();
      a.Caption(step == 1 ? "Answer--Precedence Chart" : "Answer--Task Groupings");
      a.Show();
      if (step == 1)
        drawDiagram(a.Draw_Area, solutionDiagram(), 12, 12, false);
      else
        drawStationChart(a.Draw_Area, referenceGrouping());
      a.Enabled(false);
      w.Draw_Area.Enabled(false);
      break;
    }
    case 2:
      // The value is computed here again, so the display does not depend on an answer having been
      // checked before.
      s_.cycleTime = CycleTimeOf(s_.problem);
      showText(plainNumber(s_.cycleTime));
      break;
    case 3:
      s_.minStations = MinStationsOf(s_.problem.totalTaskTime, s_.cycleTime);
      showText(SignText(s_.minStations));
      break;
    case 5: {
      IdleTableWindow& t = *idle_;
      // An open table is kept, because openIdleTable would clear it: the student's entries stay in
      // column 4 and the answers go beside them in the added column 5.
      if (!t.IsLoaded()) openIdleTable();
      t.Caption("Idle Times--Answer");
      t.Label1.Visible(false);
      forms::Spread& g = t.grid1;
      g.MaxCols(5);
      g.SetText(5, 0, "Answer");
      const std::vector<int> idle = StationIdleTimes(s_.drawing.StationTimes(), s_.cycleTime);
      for (std::size_t i = 0; i < idle.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        g.SetText(5, row, std::to_string(idle[i]));
        g.SetCellColors(5, row, forms::Spread::kNoCellColor, forms::QBColor(12));
        g.SetCellAlign(5, row, forms::vbCenter);
      }
      s_.stationIdle = idle;
      t.Enabled(false);
      break;
    }
    case 6:
      s_.idlePercent =
          IdlePercentOf(s_.stationIdle, s_.cycleTime, static_cast<int>(s_.drawing.stations.size()));
      // The format shows at least one decimal and at most two: 7 gives "7.0" and 12.346 gives
      // "12.35".
      showText(forms::Format(s_.idlePercent, "##.0#"));
      w.Label1[1].Visible(true);
      break;
    case 7:
      showText(forms::Format(100 - s_.idlePercent, "##.0#"));
      w.Label1[1].Visible(true);
      break;
    default:
      break;
  }
  refreshTools();
  if (w.Enabled() && w.Visible()) w.Command4.SetFocus();
  // No record: the displayed answer is the step's own.
  return {{}, {}, false};
}

// The step just finished is left: after its answer was displayed, the
// reference answer stands in for the student's; after a right answer the
// student's own stands.
void TsTutor::leaveStep(int step) {
  WorkArea& w = *work_;
  if (answer_->IsLoaded()) answer_->Unload();
  if (details_->IsLoaded()) details_->Unload();
  // After a right answer little is replaced. Step 5 still has to read the student's idle times out
  // of the table, which stays loaded, though disabled, for step 6.
  if (!s_.answerDisplayed) {
    if (step == 5) {
      s_.stationIdle = idleEntries();
      idle_->Enabled(false);
    }
    if (step == 4) s_.drawing.DropUndo();
    return;
  }
  w.a_text.Visible(false);
  w.lblAns[1].Visible(false);
  switch (step) {
    case 1:
      // The whole drawing is replaced, so the grouping of step 4 starts from the right diagram.
      s_.drawing = solutionDiagram();
      break;
    case 2:
      s_.cycleTime = CycleTimeOf(s_.problem);
      break;
    case 3:
      s_.minStations = MinStationsOf(s_.problem.totalTaskTime, s_.cycleTime);
      break;
    case 4: {
      // The reference grouping replaces the stations: steps 5 to 7 use it.
      s_.drawing.stations = referenceGrouping();
      // The circles carry their own mark of being in a station, which must be set to go with the
      // replaced stations.
      for (DiagramNode& n : s_.drawing.nodes) n.inStation = true;
      break;
    }
    case 5:
      s_.stationIdle = StationIdleTimes(s_.drawing.StationTimes(), s_.cycleTime);
      s_.totalIdle = 0;
      for (int i : s_.stationIdle) s_.totalIdle += i;
      // With the table gone, beginStep finds nothing to disable in step 6, unlike after a right
      // answer.
      if (idle_->IsLoaded()) idle_->Unload();
      break;
    case 6:
      s_.idlePercent =
          IdlePercentOf(s_.stationIdle, s_.cycleTime, static_cast<int>(s_.drawing.stations.size()));
      break;
    default:
      break;
  }
}

shell::ShownPiece TsTutor::NextStep() {
  // The session already stands on the new step, so the one to leave is one less: at 5, step 4 is
  // left and step 5 begun. The order matters, because leaveStep reads answerDisplayed, which
  // beginStep clears, and puts the reference stations in place before the table is built from
  // them.
  leaveStep(session_.step() - 1);
  beginStep(session_.step());
  return {{}, {}, false};
}

shell::ShownPiece TsTutor::NextProblem() {
  // Without a loaded Work Area there is no finished problem to leave, and the new one is started
  // straight away.
  if (work_->IsLoaded()) leaveStep(kStepsPerProblem);
  return newProblem();
}

// ---------------------------------------------------------------- idle times

void TsTutor::openIdleTable() {
  IdleTableWindow& t = *idle_;
  if (t.IsLoaded()) t.Unload();
  t.Load();
  forms::Spread& g = t.grid1;
  const std::size_t count = s_.drawing.stations.size();
  // The headings are the first entry, so they land in grid row 0 and station i, counted from 0,
  // lands in row i + 1.
  network::TableRows rows{{"Name", "Tasks", "Time", "Idle Time"}};
  for (std::size_t i = 0; i < count; ++i) {
    const StationRect& st = s_.drawing.stations[i];
    rows.push_back(
        {"Station " + SignText(static_cast<long long>(i) + 1), st.tasks, SignText(st.time), ""});
  }
  g.ReDraw(false);
  g.ClearAll();
  g.MaxCols(4);
  g.MaxRows(static_cast<int>(count));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      g.SetText(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
      g.SetCellAlign(static_cast<int>(c) + 1, static_cast<int>(r), forms::vbCenter);
      // Columns 1 to 3 are locked and column 4, the idle time, stays open. The locks are set
      // before Protect puts the sheet under protection.
      g.Lock(static_cast<int>(c) + 1, static_cast<int>(r), c < 3);
    }
  g.Protect(true);
  g.ReDraw(true);
  const shell::ShellState& sh = shell::state();
  t.Move(50 * sh.XFactor, 1000 * sh.YFactor);
  t.Show();
  g.MakeActive(4, 1);
}

std::vector<int> TsTutor::idleEntries() const {
  std::vector<int> entries;
  if (!idle_->IsLoaded()) return entries;
  for (std::size_t i = 0; i < s_.drawing.stations.size(); ++i)
    entries.push_back(static_cast<int>(
        std::nearbyint(forms::Val(idle_->grid1.GetText(4, static_cast<int>(i) + 1)))));
  return entries;
}

bool TsTutor::idleTableHasEntry() const {
  if (!idle_->IsLoaded()) return false;
  // One filled cell is enough; a table filled in part is judged with zeros for its blanks.
  for (std::size_t i = 0; i < s_.drawing.stations.size(); ++i)
    if (!forms::Trim(idle_->grid1.GetText(4, static_cast<int>(i) + 1)).empty()) return true;
  return false;
}

void TsTutor::IdleTableEnter() {
  if (session_.step() != 5 || s_.answerDisplayed || !session_.running() || !idleTableHasEntry())
    return;
  // Values beyond the table's 0..99 are not idle times anyone can type.
  for (int e : idleEntries())
    if (e < 0 || e > 99) return;
  // The text starts out empty and is filled by checkIdleTimes, as the answer is in the table and
  // not in the answer box.
  std::string typed;
  submitStep(typed, [this, &typed] { return checkIdleTimes(typed); });
}

shell::Check TsTutor::checkIdleTimes(std::string& typed) {
  if (!idleTableHasEntry()) return shell::Check::Empty;
  const std::vector<int> entries = idleEntries();
  const IdleVerdict v = CheckIdleTimes(entries, s_.drawing.StationTimes(), s_.cycleTime);
  s_.stepErrorCode = v.verdict.code;
  s_.wrongIdleStations = v.wrongStations;
  s_.totalIdle = v.totalIdle;
  // The entries make up the answer's text in station order, for example "3 0 5".
  for (int e : entries) typed += (typed.empty() ? "" : " ") + std::to_string(e);
  return v.verdict.correct ? shell::Check::Right : shell::Check::Wrong;
}

}  // namespace taskstations::ui
