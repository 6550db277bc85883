/*
 * Copies a place, texts and counts into transcript records that are returned by value; nothing is
 * written out here. A text's encoding flag goes with it into the shown record.
 */
#include "shell/session/outside_records.h"

namespace shell {

ShownText Utf8Text(std::string text) {
  // The constructor leaves the text marked as 8-bit, so the flag is set after it; otherwise UTF-8
  // bytes would be recorded as 8-bit text.
  ShownText t(std::move(text));
  t.unicode = true;
  return t;
}

platform::transcript::Table WindowTable(const std::string& window, const std::string& caption) {
  return {"window", {{window, caption}}};
}

platform::transcript::Shown OutsideShown(const RecordPlace& at, const ShownText& text,
                                         std::vector<platform::transcript::Table> tables) {
  platform::transcript::Shown s;
  s.mode = at.mode;
  s.problem = at.problem;
  s.step = at.step;
  s.text = text.text;
  s.textIsUnicode = text.unicode;
  // The parameter is this call's own copy, so it can be moved from.
  s.tables = std::move(tables);
  return s;
}

platform::transcript::Judged OutsideJudged(const RecordPlace& at, const std::string& question,
                                           const std::string& typed,
                                           platform::transcript::Verdict verdict,
                                           const std::string& message, Tally tally) {
  platform::transcript::Judged j;
  j.mode = at.mode;
  j.problem = at.problem;
  j.step = at.step;
  j.question = question;
  j.typed = typed;
  j.verdict = verdict;
  j.message = message;
  j.strikes = tally.strikes;
  j.correctCount = tally.correct;
  return j;
}

}  // namespace shell
