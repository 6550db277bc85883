#pragma once
// A tutor of the network family as the shell runs it, in one object: its row
// of the teaching cycle, the tutor it builds once and starts, and its window
// script. The definition owns what every network tutor's script has alike:
// the main window the script acts on, the verbs of every tutor (practice,
// certification, submit, end, quit) wired to the tutor's menus and Work Area
// buttons, the family's `right` verb over the tutor's own right answer, and
// the start from the environment. A tutor gives its session parts, its own
// verbs and how it enters the open step's right answer, so a new network
// tutor is its content and one definition. A tutor's main is
// `return shell::RunTutor(argc, argv, Definition());`.

#include <functional>
#include <string_view>
#include <utility>

#include "platform/gui/script.h"
#include "shell/session/tutor_definition.h"
#include "shell/session/tutorscript.h"

class QWidget;

namespace network {

// What the family's script needs of a tutor's windows: its main window and
// the controls behind the verbs of every tutor.
struct ScriptParts {
  std::function<QWidget*()> mainWindow;
  shell::TutorVerbs session;
};

// The verbs of every tutor for a network tutor: submit and end press the
// Work window's Submit (Command4) and End (Command6) where it is loaded; the
// modes and quitting are the tutor's own menus.
template <class WorkOf>
shell::TutorVerbs SessionVerbs(std::function<void()> practice, std::function<void()> certification,
                               WorkOf work, std::function<void()> quit) {
  return {std::move(practice), std::move(certification),
          [work] {
            if (auto& w = work(); w.IsLoaded()) w.Command4.click();
          },
          [work] {
            if (auto& w = work(); w.IsLoaded()) w.Command6.click();
          },
          std::move(quit)};
}

class NetworkTutorDefinition : public shell::TutorDefinition {
 public:
  explicit NetworkTutorDefinition(shell::SessionSettings rules);

  // The row as a normal run starts it; the tutor's engine runs the same.
  shell::SessionSettings Settings() const final { return rules_; }
  // Builds the tutor once and starts it with the command line: the launch
  // gate and sign-in, the main window, the splash, the backdrop.
  void Start(std::string_view commandLine, forms::RandomSource& random) final;
  // The verbs every tutor has, the tutor's own and `right`, then the script
  // from the environment.
  void StartScript() final;

 protected:
  // The tutor, its problems drawn from `random`. Called once; the tutor
  // lives until the process ends, as its windows do.
  virtual void Build(forms::RandomSource& random) = 0;
  // The tutor's own start-up with the command line.
  virtual void Launch(std::string_view commandLine) = 0;
  // The tutor's main window and the controls of the verbs of every tutor.
  virtual ScriptParts Parts() = 0;
  // Adds the tutor's own verbs; returns how it enters the open step's right
  // answer (false where it has none to enter).
  virtual std::function<bool()> AddVerbs(platform::gui::Script& script) = 0;

 private:
  shell::SessionSettings rules_;
  bool built_ = false;
};

// The definition of a tutor that is one class, built on the random source
// and started by its `Start(commandLine)`: `parts(tutor)` gives its script
// parts, `verbs(script, tutor)` adds its own verbs and returns its right
// answer's entry.
template <class Tutor, auto parts, auto verbs>
class NetworkDefinitionOf : public NetworkTutorDefinition {
 public:
  using NetworkTutorDefinition::NetworkTutorDefinition;

 protected:
  // Held by a static, as the tutor's windows are, so it stays reachable to
  // the end of the process.
  void Build(forms::RandomSource& random) override {
    static Tutor* tutor = new Tutor(random);
    tutor_ = tutor;
  }
  void Launch(std::string_view commandLine) override { tutor_->Start(commandLine); }
  ScriptParts Parts() override { return parts(*tutor_); }
  std::function<bool()> AddVerbs(platform::gui::Script& script) override {
    return verbs(script, *tutor_);
  }

 private:
  Tutor* tutor_ = nullptr;
};

}  // namespace network
