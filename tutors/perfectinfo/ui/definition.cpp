#include "tutors/perfectinfo/ui/definition.h"

#include "tutors/perfectinfo/engine/session.h"
#include "tutors/perfectinfo/ui/perfectinfo_app.h"
#include "tutors/perfectinfo/ui/perfectinfo_script.h"

namespace perfectinfo::ui {

shell::SessionSettings Definition::Settings() const { return SessionRules(false); }

void Definition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new PerfectInfoTutor(random);
  tutor_ = tutor;
  tutor_->Begin(commandLine);
}

void Definition::StartScript() { StartPerfectInfoScript(*tutor_); }

}  // namespace perfectinfo::ui
