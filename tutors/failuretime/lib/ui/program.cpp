// A failure-time tutor as the shell runs it, the same for every tutor of the template.
#include "tutors/failuretime/lib/ui/failure_tutor.h"
#include "tutors/failuretime/lib/ui/tutor_definition.h"

namespace failuretime {

SessionSettings SessionOf(const TutorSettings& settings) {
  SessionSettings s = settings.session;
  s.programTitle = settings.programTitle;
  s.questionsPerSession = settings.questionsPerSession;
  s.strikesAllowed = settings.strikesAllowed;
  return s;
}

shell::SessionSettings TutorDefinition::Settings() const {
  const TutorSettings& settings = TemplateSettings();
  return SessionRules(SessionOf(settings), settings.formName);
}

void TutorDefinition::Start(std::string_view commandLine, forms::RandomSource& random) {
  // The tutor lives until the process ends, as its windows do.
  static auto* tutor = new ui::FailureTutor(*this, random);
  tutor_ = tutor;
  tutor_->Start(commandLine);
}

void TutorDefinition::StartScript() { ui::StartScript(*tutor_); }

}  // namespace failuretime
