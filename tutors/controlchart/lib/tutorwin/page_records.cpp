#include "tutors/controlchart/lib/tutorwin/page_records.h"

#include <algorithm>
#include <cmath>

#include "platform/base/transcript.h"
#include "shell/session/outside_records.h"
#include "tutors/controlchart/lib/engine/session.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::tutorwin {

namespace {

std::string joinedText(const PageSurface& page, std::string TextExtent::*field) {
  std::string text;
  double lastTop = 0, lastHeight = 0, lastRight = 0;
  bool first = true;
  for (const TextExtent& e : page.TextExtents()) {
    const double top = e.rect.top();
    if (!first) {
      const double height = std::max(lastHeight, e.rect.height());
      const bool sameLine = std::abs(top - lastTop) < 0.5 * height;
      // Texts printed apart on one line (a word in another colour after the
      // blank that the print position skipped, the columns of a table) are
      // read apart: one blank between them unless one already ends or begins
      // with a blank. Pieces of one word touch and stay joined.
      const bool apart = e.rect.left() - lastRight > std::max(1.0, 0.12 * height);
      const bool blankAtJoint = (!text.empty() && text.back() == ' ') ||
                                (!(e.*field).empty() && (e.*field).front() == ' ');
      if (!sameLine)
        text += '\n';
      else if (apart && !blankAtJoint)
        text += ' ';
    }
    text += e.*field;
    first = false;
    lastTop = top;
    lastHeight = e.rect.height();
    lastRight = e.rect.right();
  }
  return text;
}

}  // namespace

std::string PageText(const PageSurface& page) { return joinedText(page, &TextExtent::text); }

std::string ShownPageText(const PageSurface& page) { return joinedText(page, &TextExtent::shown); }

void RecordPageShown(const std::string& window, const std::string& caption, const PageSurface& page,
                     const ChartSession* engine) {
  if (!platform::transcript::enabled()) return;
  // With a session the page stands where the cycle does, in its mode, problem
  // and step (the demonstration's own screen in the demonstration); a page
  // shown with no session carries only itself.
  shell::RecordPlace at;
  if (engine)
    at = {
        shell::SessionModeName(engine->Mode()), engine->Cycle().question(),
        engine->Mode() == SessionMode::Demonstration ? engine->DemoStep() : engine->CurrentStep()};
  platform::transcript::write(shell::OutsideShown(at, shell::Utf8Text(ShownPageText(page)),
                                                  {shell::WindowTable(window, caption)}));
}

}  // namespace controlchart::tutorwin
