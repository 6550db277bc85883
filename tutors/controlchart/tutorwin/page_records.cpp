/*
 * Turns a drawn page back into plain text and writes it to the transcript with the window's
 * caption and, when an engine is given, the session's mode, problem and step.
 */
#include "tutors/controlchart/tutorwin/page_records.h"

#include <cmath>

#include "platform/base/transcript.h"
#include "tutors/controlchart/engine/session.h"
#include "tutors/controlchart/pages/page_surface.h"

namespace controlchart::tutorwin {

std::string PageText(const PageSurface& page) {
  std::string text;
  double lastTop = 0, lastHeight = 0;
  bool first = true;
  for (const TextExtent& e : page.TextExtents()) {
    const double top = e.rect.top();
    if (!first) {
      // Tops closer than half the taller height count as one line: heights 20 and 12 give a limit
      // of 10, so tops 100 and 106 join, with no space added, while 100 and 112 break.
      const bool sameLine = std::abs(top - lastTop) < 0.5 * std::max(lastHeight, e.rect.height());
      if (!sameLine) text += '\n';
    }
    text += e.text;
    first = false;
    lastTop = top;
    lastHeight = e.rect.height();
  }
  return text;
}

void RecordPageShown(const std::string& window, const std::string& caption, const PageSurface& page,
                     const SessionEngine* engine) {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown record;
  if (engine) {
    record.mode = SessionModeName(engine->Mode());
    record.problem = engine->ProblemCounter();
    record.step =
        engine->Mode() == SessionMode::Demonstration ? engine->DemoStep() : engine->CurrentStep();
  }
  record.text = PageText(page);
  record.tables.push_back({"window", {{window, caption}}});
  platform::transcript::write(record);
}

}  // namespace controlchart::tutorwin
