#pragma once
// The Practice and Certification commands of every tutor: what starting a
// practice set or a certification does alike in all of them, without
// windows. The command keeps to the mode (a set starts from idle; a tutor
// with practice levels changes level in practice, after asking, and a tutor
// that gives Practice back during practice starts it again), starts the
// engine's set, and has the tutor's windows take the mode caption, the
// disabled mode menus, the set's windows, the Submit caption and the first
// problem, in this order. The tutor's hooks say where each of these goes in
// its windows and do what is its own: its state of a new set, its layout,
// its problem.

#include <string>
#include <utility>

#include "shell/session/session_engine.h"

namespace shell {

// The main window's caption in `mode`: the title, followed by
// "--Demonstration Mode", "--Practice Mode" or "--Certification Mode".
std::string ModeCaption(const std::string& title, SessionMode mode);

// What a tutor does when one of its sets starts. The command calls them in
// the order they stand here.
class SetHooks {
 public:
  virtual ~SetHooks() = default;
  // While a practice runs, whether Practice (at the level that runs) starts
  // it again from its first problem: a tutor whose Practice menu comes back
  // during practice.
  virtual bool PracticeAgain() const { return false; }
  // Whether a set may start now besides the mode (e.g. not while a drag runs).
  virtual bool SetMayStart(SessionMode mode) const {
    (void)mode;
    return true;
  }
  // The hourglass pointer, on from the question of a level change to the end
  // of the start, off again.
  virtual void Busy(bool on) { (void)on; }
  // A running practice is to change from level `from` to `to`: the question
  // whether to; true goes on.
  virtual bool ChangeLevel(int from, int to) {
    (void)from;
    (void)to;
    return true;
  }
  // The running practice ends for the new level (its windows close).
  virtual void EndLevel() {}
  // The tutor's own state of the new set, before the engine starts it (what
  // the last set left is still there to read). `level` is the practice's
  // level, -1 for a certification.
  virtual void PrepareSet(SessionMode mode, int level) {
    (void)mode;
    (void)level;
  }
  // The main window's caption (and its system menu trimmed again).
  virtual void ShowModeCaption(const std::string& caption) = 0;
  // Demonstration, Practice, Certification and Quit disabled while the set
  // runs (the rest of the menus as the mode has them).
  virtual void DisableModeMenus() = 0;
  // The windows of the set, laid out for `mode`.
  virtual void LayOutSet(SessionMode mode) = 0;
  // The answer window's main button reads `caption` ("&Submit Answer").
  virtual void ShowSubmitCaption(const std::string& caption) { (void)caption; }
  // The set's first problem (the tutor counts it on the engine and shows it).
  virtual void FirstProblem(SessionMode mode) = 0;
};

class SessionCommands {
 public:
  // `levels`: the practice levels the Practice menu offers (1: none to choose).
  SessionCommands(SessionEngine& engine, SetHooks& hooks, std::string title, int levels = 1)
      : engine_(engine), hooks_(hooks), title_(std::move(title)), levels_(levels) {}

  // The Practice menu (its item of `level`, 0 first). True when a set started.
  bool StartPractice(int level = 0);
  // The Certification menu. True when the set started.
  bool StartCertification();

  // The level of the practice that runs, or of the last one (-1 before any).
  int level() const { return level_; }
  const std::string& title() const { return title_; }

 private:
  bool startSet(SessionMode mode, int level);

  SessionEngine& engine_;
  SetHooks& hooks_;
  std::string title_;
  int levels_ = 1;
  int level_ = -1;
};

}  // namespace shell
