/*
 * Turns a Practice or Certification command into a running set. Both commands test the engine's
 * mode first and the tutor's hooks second, and return false with no set started if either refuses;
 * startSet then runs the sequence they share. The hooks' Busy is switched on before that sequence
 * and off on its way out.
 */
#include "shell/session/session_commands.h"

#include <utility>

#include "shell/session/session_skeleton.h"

namespace shell {

std::string ModeCaption(const std::string& title, SessionMode mode) {
  switch (mode) {
    case SessionMode::Demonstration:
      return title + "--Demonstration Mode";
    case SessionMode::Practice:
      return title + "--Practice Mode";
    case SessionMode::Certification:
      return title + "--Certification Mode";
    case SessionMode::Idle:
      break;
  }
  return title;
}

bool SessionCommands::StartPractice(int level) {
  if (engine_.demonstration() || engine_.certification()) return false;
  // In practice only another level is asked for; the item of the level that
  // runs is disabled unless the tutor gives it back.
  const bool otherLevel = engine_.practice() && levels_ > 1 && level != level_;
  // With three levels and level 1 running, a request for 2 skips PracticeAgain, while a request
  // for 1 needs it to return true.
  if (engine_.practice() && !otherLevel && !hooks_.PracticeAgain()) return false;
  if (!hooks_.SetMayStart(SessionMode::Practice)) return false;
  hooks_.Busy(true);
  if (otherLevel) {
    // A refused change leaves level_ and the running practice as they were.
    if (!hooks_.ChangeLevel(level_, level)) {
      hooks_.Busy(false);
      return false;
    }
    hooks_.EndLevel();
  }
  return startSet(SessionMode::Practice, level);
}

bool SessionCommands::StartCertification() {
  if (!engine_.idle()) return false;
  if (!hooks_.SetMayStart(SessionMode::Certification)) return false;
  hooks_.Busy(true);
  return startSet(SessionMode::Certification, -1);
}

bool SessionCommands::startSet(SessionMode mode, int level) {
  hooks_.PrepareSet(mode, level);
  if (mode == SessionMode::Practice) {
    engine_.StartPractice();
    level_ = level;
  } else {
    engine_.StartCertification();
  }
  hooks_.ShowModeCaption(ModeCaption(title_, mode));
  hooks_.DisableModeMenus();
  hooks_.LayOutSet(mode);
  hooks_.ShowSubmitCaption(kSubmitAnswerCaption);
  hooks_.FirstProblem(mode);
  hooks_.Busy(false);
  return true;
}

}  // namespace shell
