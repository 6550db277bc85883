#pragma once
// A tutor program as one object: its row of the teaching cycle, the tutor it
// builds and starts, and its own verbs of the window script. A tutor's main
// is `return shell::RunTutor(argc, argv, Definition());`.

#include <string_view>
#include <utility>

#include "platform/forms/language/random.h"
#include "shell/session/session_engine.h"

namespace shell {

class TutorDefinition {
 public:
  virtual ~TutorDefinition() = default;

  // The tutor's row of the teaching cycle (as a normal run starts it).
  virtual SessionSettings Settings() const = 0;
  // Builds the tutor on `random` and starts it with the command line: the
  // launch gate, the sign-in, the main window. The tutor lives until the
  // process ends, as its windows do.
  virtual void Start(std::string_view commandLine, forms::RandomSource& random) = 0;
  // The tutor's own verbs of the window script (MARLOWICK_SCRIPT), once started.
  virtual void StartScript() = 0;
};

// The definition of a tutor that is one class: built on the random source,
// started by its member `start` with the command line, its script started
// by `script`.
// The tutor lives until the process ends, as its windows do.
template <class Tutor, auto start, auto script>
class ProgramDefinition : public TutorDefinition {
 public:
  explicit ProgramDefinition(SessionSettings rules) : rules_(std::move(rules)) {}

  SessionSettings Settings() const override { return rules_; }
  void Start(std::string_view commandLine, forms::RandomSource& random) override {
    static Tutor* tutor = new Tutor(random);
    tutor_ = tutor;
    (tutor_->*start)(commandLine);
  }
  void StartScript() override { script(*tutor_); }

 private:
  SessionSettings rules_;
  Tutor* tutor_ = nullptr;
};

// The whole program of a tutor: the application, the tutor, its script and
// the event loop; returns the program's exit code. MARLOWICK_SEED=N seeds
// the problems (through the process's random source).
int RunTutor(int argc, char** argv, TutorDefinition& definition);
inline int RunTutor(int argc, char** argv, TutorDefinition&& definition) {
  return RunTutor(argc, argv, definition);
}

}  // namespace shell
