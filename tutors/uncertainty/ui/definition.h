#pragma once
// The decision-making under uncertainty tutor as the shell runs it: its row of the teaching cycle,
// the tutor and its window script.

#include <string_view>

#include "shell/tutor_definition.h"

namespace uncertainty::ui {

class UncertaintyTutor;

class Definition final : public shell::TutorDefinition {
 public:
  shell::SessionSettings Settings() const override;
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  void StartScript() override;

 private:
  UncertaintyTutor* tutor_ = nullptr;
};

}  // namespace uncertainty::ui
