#pragma once
// The line-balancing tutor as the shell runs it: its row of the teaching cycle, the tutor
// and its window script.

#include <string_view>

#include "shell/tutor_definition.h"

namespace taskstations::ui {

class TsTutor;

class Definition final : public shell::TutorDefinition {
 public:
  shell::SessionSettings Settings() const override;
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  void StartScript() override;

 private:
  TsTutor* tutor_ = nullptr;
};

}  // namespace taskstations::ui
