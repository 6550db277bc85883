#include "tutors/reliability/ui/definition.h"

#include "tutors/reliability/engine/session.h"
#include "tutors/reliability/ui/reliable_app.h"
#include "tutors/reliability/ui/reliable_script.h"

namespace reliable::ui {

shell::SessionSettings Definition::Settings() const { return SessionRules(); }

void Definition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new ReliableTutor(random);
  tutor_ = tutor;
  tutor_->Start(commandLine);
}

void Definition::StartScript() { StartReliableScript(*tutor_); }

}  // namespace reliable::ui
