#pragma once
// The reliability and redundancy tutor as the shell runs it: its row of the teaching cycle, the
// tutor and its window script.

#include <string_view>

#include "shell/tutor_definition.h"

namespace reliable::ui {

class ReliableTutor;

class Definition final : public shell::TutorDefinition {
 public:
  shell::SessionSettings Settings() const override;
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  void StartScript() override;

 private:
  ReliableTutor* tutor_ = nullptr;
};

}  // namespace reliable::ui
