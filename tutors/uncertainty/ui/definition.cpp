#include "tutors/uncertainty/ui/definition.h"

#include "tutors/uncertainty/engine/session.h"
#include "tutors/uncertainty/ui/uncertainty_app.h"
#include "tutors/uncertainty/ui/uncertainty_script.h"

namespace uncertainty::ui {

shell::SessionSettings Definition::Settings() const { return SessionRules(); }

void Definition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new UncertaintyTutor(random);
  tutor_ = tutor;
  tutor_->Start(commandLine);
}

void Definition::StartScript() { StartUncertaintyScript(*tutor_); }

}  // namespace uncertainty::ui
