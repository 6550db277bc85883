// The Practice and Certification commands on a tutor that writes down what
// it is asked to do: the guards of the mode and the level, and the order in
// which a set comes up.
#include "shell/session/session_commands.h"

#include <gtest/gtest.h>

#include <string>

namespace session_commands_test {

using shell::SessionCommands;
using shell::SessionEngine;
using shell::SessionMode;

// Writes each hook's call as a word; the engine's state as the hooks see it.
class Tutor : public shell::SetHooks {
 public:
  explicit Tutor(const SessionEngine& engine) : engine_(engine) {}

  bool SetMayStart(SessionMode) const override { return mayStart; }
  bool PracticeAgain() const override { return practiceAgain; }
  void Busy(bool on) override { note(on ? "busy" : "ready"); }
  bool ChangeLevel(int from, int to) override {
    note("ask " + std::to_string(from) + ">" + std::to_string(to));
    return changeLevel;
  }
  void EndLevel() override { note("endlevel"); }
  void PrepareSet(SessionMode mode, int level) override {
    // What the last set left: its mode and whether its pass was handed over.
    note("prepare " + shell::SessionModeName(mode) + " " + std::to_string(level) + " (was " +
         shell::SessionModeName(engine_.mode()) +
         (engine_.pass().registered ? ", registered" : "") + ")");
  }
  void ShowModeCaption(const std::string& caption) override { note("caption " + caption); }
  void DisableModeMenus() override { note("menus"); }
  void LayOutSet(SessionMode mode) override { note("layout " + shell::SessionModeName(mode)); }
  void ShowSubmitCaption(const std::string& caption) override { note("submit " + caption); }
  void FirstProblem(SessionMode) override { note("problem"); }

  std::string calls;
  bool mayStart = true;
  bool changeLevel = true;
  bool practiceAgain = false;

 private:
  void note(const std::string& call) { calls += (calls.empty() ? "" : "; ") + call; }
  const SessionEngine& engine_;
};

struct Fixture : testing::Test {
  SessionEngine engine{shell::SessionSettings{}};
  Tutor tutor{engine};
};

using SessionCommandsTest = Fixture;

TEST_F(SessionCommandsTest, SetsComeUpInOneOrderFromIdle) {
  SessionCommands commands(engine, tutor, "Title:  Tutor");
  ASSERT_TRUE(commands.StartPractice());
  EXPECT_EQ(tutor.calls,
            "busy; prepare practice 0 (was idle); caption Title:  Tutor--Practice Mode; menus; "
            "layout practice; submit &Submit Answer; problem; ready");
  EXPECT_TRUE(engine.practice());
  EXPECT_EQ(commands.level(), 0);

  engine.End();
  engine.pass().registered = true;
  tutor.calls.clear();
  ASSERT_TRUE(commands.StartCertification());
  // The tutor reads the last set's pass before the engine clears it.
  EXPECT_EQ(tutor.calls,
            "busy; prepare certification -1 (was idle, registered); caption Title:  "
            "Tutor--Certification Mode; menus; layout certification; submit &Submit Answer; "
            "problem; ready");
  EXPECT_TRUE(engine.certification());
  EXPECT_FALSE(engine.pass().registered);
}

TEST_F(SessionCommandsTest, ASetStartsOnlyFromIdleAndWhenTheTutorLetsIt) {
  struct Case {
    const char* name;
    SessionMode mode;
    bool mayStart;
    bool practiceStarts, certificationStarts;
  };
  for (const Case& c : {Case{"idle", SessionMode::Idle, true, true, true},
                        Case{"tutor says no", SessionMode::Idle, false, false, false},
                        Case{"demonstration", SessionMode::Demonstration, true, false, false},
                        Case{"practice", SessionMode::Practice, true, false, false},
                        Case{"certification", SessionMode::Certification, true, false, false}}) {
    SCOPED_TRACE(c.name);
    for (const bool certification : {false, true}) {
      SessionEngine cycle{shell::SessionSettings{}};
      Tutor hooks(cycle);
      SessionCommands commands(cycle, hooks, "T");
      if (c.mode == SessionMode::Demonstration) cycle.StartDemonstration();
      if (c.mode == SessionMode::Practice) commands.StartPractice();
      if (c.mode == SessionMode::Certification) commands.StartCertification();
      hooks.calls.clear();
      hooks.mayStart = c.mayStart;
      const bool started = certification ? commands.StartCertification() : commands.StartPractice();
      EXPECT_EQ(started, certification ? c.certificationStarts : c.practiceStarts);
      // A refused command leaves the windows and the engine as they were.
      if (!started) {
        EXPECT_EQ(hooks.calls, "");
      }
      EXPECT_EQ(
          cycle.mode(),
          started ? (certification ? SessionMode::Certification : SessionMode::Practice) : c.mode);
    }
  }
}

TEST_F(SessionCommandsTest, APracticeChangesLevelOnlyWhenTheStudentSaysYes) {
  SessionCommands commands(engine, tutor, "T", 2);
  ASSERT_TRUE(commands.StartPractice(1));
  engine.NextQuestion();
  engine.Wrong();

  // The level that runs: its item does nothing.
  tutor.calls.clear();
  EXPECT_FALSE(commands.StartPractice(1));
  EXPECT_EQ(tutor.calls, "");

  // No to the question: the practice goes on where it was.
  tutor.changeLevel = false;
  EXPECT_FALSE(commands.StartPractice(0));
  EXPECT_EQ(tutor.calls, "busy; ask 1>0; ready");
  EXPECT_EQ(commands.level(), 1);
  EXPECT_EQ(engine.question(), 1);
  EXPECT_EQ(engine.wrongTries(), 1);

  // Yes: the running practice ends and the other level's begins afresh.
  tutor.changeLevel = true;
  tutor.calls.clear();
  EXPECT_TRUE(commands.StartPractice(0));
  EXPECT_EQ(tutor.calls,
            "busy; ask 1>0; endlevel; prepare practice 0 (was practice); caption T--Practice "
            "Mode; menus; layout practice; submit &Submit Answer; problem; ready");
  EXPECT_EQ(commands.level(), 0);
  EXPECT_EQ(engine.question(), 0);
  EXPECT_EQ(engine.wrongTries(), 0);
}

TEST_F(SessionCommandsTest, APracticeGivenBackStartsAgainWithoutAsking) {
  SessionCommands commands(engine, tutor, "T");
  ASSERT_TRUE(commands.StartPractice());
  engine.NextQuestion();
  engine.NextQuestion();
  tutor.practiceAgain = true;
  tutor.calls.clear();
  EXPECT_TRUE(commands.StartPractice());
  EXPECT_EQ(tutor.calls,
            "busy; prepare practice 0 (was practice); caption T--Practice Mode; menus; layout "
            "practice; submit &Submit Answer; problem; ready");
  EXPECT_EQ(engine.question(), 0);
  // Certification still waits for the practice to end.
  EXPECT_FALSE(commands.StartCertification());
}

TEST(ModeCaptionTest, TheTitleAndTheMode) {
  EXPECT_EQ(shell::ModeCaption("LEARNRATE", SessionMode::Idle), "LEARNRATE");
  EXPECT_EQ(shell::ModeCaption("LEARNRATE", SessionMode::Demonstration),
            "LEARNRATE--Demonstration Mode");
  EXPECT_EQ(shell::ModeCaption("LEARNRATE", SessionMode::Practice), "LEARNRATE--Practice Mode");
  EXPECT_EQ(shell::ModeCaption("LEARNRATE", SessionMode::Certification),
            "LEARNRATE--Certification Mode");
}

}  // namespace session_commands_test
