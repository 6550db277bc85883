#pragma once
// The expected value of perfect information tutor as the shell runs it: its row of the teaching
// cycle, the tutor and its window script.

#include <string_view>

#include "shell/tutor_definition.h"

namespace perfectinfo::ui {

class PerfectInfoTutor;

class Definition final : public shell::TutorDefinition {
 public:
  shell::SessionSettings Settings() const override;
  void Start(std::string_view commandLine, forms::RandomSource& random) override;
  void StartScript() override;

 private:
  PerfectInfoTutor* tutor_ = nullptr;
};

}  // namespace perfectinfo::ui
