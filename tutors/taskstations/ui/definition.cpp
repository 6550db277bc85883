#include "tutors/taskstations/ui/definition.h"

#include "tutors/taskstations/engine/session.h"
#include "tutors/taskstations/ui/tasks_app.h"
#include "tutors/taskstations/ui/tasks_script.h"

namespace taskstations::ui {

shell::SessionSettings Definition::Settings() const { return SessionRules(false); }

void Definition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new TsTutor(random);
  tutor_ = tutor;
  tutor_->Start(commandLine);
}

void Definition::StartScript() { StartTasksScript(*tutor_); }

}  // namespace taskstations::ui
