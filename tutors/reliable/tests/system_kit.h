#pragma once
// Systems and page checks shared by the engine tests.

#include <string>

#include "tutors/reliable/engine/system.h"
#include "tutors/reliable/engine/tutor_page.h"

namespace reliable::test_kit {

// Subsystem i of `sys`: component, switch and backup (0 without backup), with
// its reliability; the system's reliability follows the subsystems.
inline void SetSubsystem(ReliabilitySystem& sys, int i, Single c, Single s, Single b) {
  ReliabilitySubsystem& sub = sys.Subsystems[static_cast<std::size_t>(i)];
  sub.ComponentReliability = c;
  sub.SwitchReliability = s;
  sub.BackupReliability = b;
  sub.SubsystemReliability = b != 0 ? RedundantReliability(c, s, b) : c;
  sys.SystemReliability = 1;
  for (int k = 1; k <= sys.SubsystemCount; ++k)
    sys.SystemReliability *= sys.Subsystems[static_cast<std::size_t>(k)].SubsystemReliability;
}

struct Part {
  Single c, s, b;
};

inline ReliabilitySystem SystemOf(std::initializer_list<Part> parts) {
  ReliabilitySystem sys;
  sys.SubsystemCount = static_cast<int>(parts.size());
  int i = 0;
  for (const Part& p : parts) SetSubsystem(sys, ++i, p.c, p.s, p.b);
  return sys;
}

inline bool Says(const TutorPage& page, const std::string& words) {
  return page.plainText().find(words) != std::string::npos;
}

// The first run of the page that reads `text`, printed at the print
// position or centred under a factor; null when there is none.
inline const shell::TextRun* RunReading(const TutorPage& page, const std::string& text) {
  for (const PageStep& s : page.steps()) {
    if (s.kind == PageStep::Kind::Text && s.run.text == text) return &s.run;
    for (const shell::TextRun& r : s.runs)
      if (r.text == text) return &r;
  }
  return nullptr;
}

}  // namespace reliable::test_kit
