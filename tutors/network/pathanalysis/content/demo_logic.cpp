/*
 * Works out what the demonstration's windows show on a given screen, and how the lit button and
 * the error captions move, without touching a window. A staging is built afresh from the screen
 * number and the two factors, so nothing carries over from the screen shown before. The quoted
 * times come from the sample network, which is scheduled once and then reused. The timer moves
 * take the current flags or captions from the caller and give back the next ones.
 */
#include "tutors/network/pathanalysis/content/demo_logic.h"

#include <algorithm>

#include "tutors/network/lib/schedule.h"
#include "tutors/network/pathanalysis/content/examples.h"

namespace pathanalysis::content {

namespace {

// Built on first use and then kept, so references into it, such as the one to activity 0, stay
// valid after the call.
const Example& stagedSample() {
  static const Example e = DemoExample();
  return e;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::string DemoSlackQuestion(float fontFactor) {
  const std::string head = "Find Slack for each activity given in the";
  const std::string tail = "precedence diagram.";
  // The literals carry the f suffix because a float holding 1.05 does not equal the double 1.05.
  if (fontFactor == 1.0f) return head + std::string(24, ' ') + tail;
  if (fontFactor == 1.05f) return head + " " + tail;
  return head + std::string(35, ' ') + tail;
}

DemoStaging StageDemoScreen(int screen, float xFactor, float fontFactor) {
  DemoStaging s;
  // A number outside the range shows the nearest screen: -1 gives 0 and 9 gives 8.
  screen = std::clamp(screen, 0, kDemoScreens - 1);
  if (screen == 0) {
    s.left = 4150 * xFactor;
    s.width = xFactor * (xFactor > 1 ? 5400 : 5430);
    s.problemWindow = true;
    s.statusWindow = true;
    return s;
  }
  s.left = 0;
  s.width = 4150 * xFactor;
  const network::NetActivity& a = stagedSample().net.activities[0];
  const std::string x = network::ToLower(a.name);
  DemoWorkArea& w = s.work;
  w.loaded = true;
  w.criticalPath = true;
  // Screen 1 gives phase 0 and screen 5 gives 4; the minimum then holds 4 for screens 6 to 8.
  w.phase = std::min(screen - 1, 4);
  s.questionLabels = screen <= 5;
  switch (screen) {
    case 1:
      s.question = "Choose activities on the critical path.";
      w.table = true;
      w.badge = "1";
      break;
    case 2:
      s.question = "Determine the expected length of the project.";
      w.lengthPanel = true;
      w.length = std::to_string(stagedSample().projectLength);
      break;
    case 3:
    case 4: {
      // The two times of activity a: ES and EF, then LS and LF.
      const bool early = screen == 3;
      const std::string first = early ? "ES" : "LS", second = early ? "EF" : "LF";
      s.question = "Find " + first + " and " + second +
                   " for each activity given in the precedence diagram.";
      w.question =
          "What are the " + first + " and " + second + " of the activity " + quoted(x) + "?";
      w.caption0 = first;
      w.caption1 = second;
      w.box0 = std::to_string(early ? a.earliestStart : a.latestStart);
      w.box1 = std::to_string(early ? a.earliestFinish : a.latestFinish);
      break;
    }
    default:
      // Screens 5 to 8 keep the slack panel of screen 5.
      s.question = screen == 5 ? DemoSlackQuestion(fontFactor) : "";
      w.question = "What is the SLACK time of activity " + quoted(x) + "?";
      w.caption0 = "SLACK";
      w.box0 = std::to_string(network::SlackOf(a));
      w.box1Visible = false;
      break;
  }
  if (screen >= 3) {
    w.timesPanel = true;
    w.badge = std::to_string(std::min(screen, 5));
    w.boxesRed = screen <= 5;
    w.flashing = screen <= 5;
  }
  s.timer2 = screen == 6;
  s.wrongBox = screen == 7;
  s.timer1 = s.timer3 = screen == 7;
  s.scoreBoard = screen == 8;
  s.practiceVisible = screen != 8;
  s.practiceEnabled = screen == 8;
  s.practiceTwinVisible = s.practiceTwinEnabled = screen == 8;
  s.levelPanel = screen == 8;
  return s;
}

LevelPanelLayout DemoLevelPanel(float xFactor, float fontFactor) {
  LevelPanelLayout l;
  // An xFactor above 1 other than 1.6 decides alone, so 1.25 puts left at 1625. Otherwise the font
  // factor chooses between the two remaining layouts.
  if (xFactor > 1 && xFactor != 1.6f) {
    l = {1350, 600, 1300 * xFactor, true, 1350, 265, 220, -1};
  } else if (fontFactor != 1.6f) {
    l = {1500, 555, fontFactor == 1.05f ? 1400.0 : 1700.0, false, 0, 0, 0, -1};
  } else {
    l = {1350, 600, 1250 * xFactor, true, 1350, 265, 200, 265};
  }
  return l;
}

DemoTimers::WorkButtons DemoTimers::Timer2Tick(WorkButtons now) {
  // The new flags start out false and one branch sets one of them, so exactly one button is lit
  // afterwards.
  WorkButtons next;
  if (now.submit) {
    next.tutor = true;
    litWorkButton = 2;
  } else if (now.tutor) {
    next.end = true;
    litWorkButton = 3;
  } else if (now.end) {
    next.submit = true;
    litWorkButton = 1;
  } else {
    next.submit = true;
  }
  return next;
}

void DemoTimers::Timer3Tick(const std::string& left, std::string& right) {
  if (left != "Try &Again") return;
  right = right == "Display &Hint" ? "Display &Solution" : "Display &Hint";
}

// From "Try Again" with "Display Hint" nothing moves until Timer3 has turned the right caption to
// "Display Solution". The next tick then gives "Display Answer", which Timer3 leaves alone, and
// the tick after that brings "Try Again" back.
void DemoTimers::Timer1Tick(std::string& left, const std::string& right) {
  if (left != "Try &Again")
    left = "Try &Again";
  else if (right == "Display &Solution")
    left = "Display &Answer";
}

}  // namespace pathanalysis::content
