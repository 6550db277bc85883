#pragma once
// The `shown` and `judged` records of what a tutor puts before the student
// outside the teaching cycle: a help page, a lecture, hint or solution page
// of its Tutor window, a demonstration's screen, the z table's quiz. The
// cycle's own records come from the session engine's builders
// (SessionEngine::Shown and Judged), which name the engine's mode; these name
// the mode as the tutor's records give it there ("help", "demonstration",
// "z-table", the session's mode, or empty when no session runs). The lessons,
// which run their own cycle, record their problems and answers through them
// too.

#include <string>
#include <utility>
#include <vector>

#include "platform/base/transcript.h"
#include "shell/pages/page_surface_fwd.h"

namespace shell {

// Where a record outside the cycle stands.
struct RecordPlace {
  std::string mode;
  int problem = 0;
  int step = 0;
};

// A record's text as displayed: the suite's own 8-bit text, or text that is
// UTF-8 already (a page's lines read through the glyph tables of its faces).
// A plain string converts to it as 8-bit text.
struct ShownText {
  ShownText() = default;
  ShownText(std::string plain) : text(std::move(plain)) {}
  ShownText(const char* plain) : text(plain) {}
  std::string text;
  bool unicode = false;
};
ShownText Utf8Text(std::string text);
// The lines a page surface shows (ShownLines), as the student sees them.
ShownText PageLines(const PageSurface& page);

// The "window" table of a page's record: the window and its caption (or the
// page it shows).
platform::transcript::Table WindowTable(const std::string& window, const std::string& caption);

// The record of a page shown outside the cycle, with the grids it shows.
platform::transcript::Shown OutsideShown(const RecordPlace& at, const ShownText& text,
                                         std::vector<platform::transcript::Table> tables = {});
// Where a session that keeps its own count (a lesson's) stands after an
// answer: the strikes and the right answers so far.
struct Tally {
  int strikes = 0;
  int correct = 0;
};

// The record of an answer judged outside the engine's cycle: with no tally,
// no strikes and no count of right answers stand behind it.
platform::transcript::Judged OutsideJudged(const RecordPlace& at, const std::string& question,
                                           const std::string& typed,
                                           platform::transcript::Verdict verdict,
                                           const std::string& message, Tally tally = {});

}  // namespace shell
