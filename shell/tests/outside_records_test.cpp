// The records of what a tutor shows and judges outside the teaching cycle:
// each field where the transcript reads it, the text as 8-bit or as UTF-8.
#include "shell/session/outside_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Trimming removes the line end, so the expected texts can be written without it. QJsonObject
// keeps its keys sorted, which fixes their order in the output whatever the order of assignment.
std::string line(const QJsonObject& record) {
  return platform::transcript::formatLine(record).trimmed().toStdString();
}

TEST(OutsideRecords, APageShownCarriesItsPlaceTextAndGridsAsGiven) {
  using platform::transcript::Table;
  struct Case {
    const char* what;
    platform::transcript::Shown record;
    const char* json;
  };
  // Plain text is taken as 8-bit Windows characters, where \x80 is the euro sign. Text wrapped in
  // Utf8Text is already encoded: the bytes E2 86 93 and CF 83 come out as ↓ and σ, and converting
  // them again would garble them. WindowTable yields a table called "window" with a single row of
  // two cells.
  const Case cases[] = {
      {"a help page: its mode, its step, the 8-bit text converted, the window",
       shell::OutsideShown({.mode = "help", .step = 2}, "Price \x80 5",
                           {shell::WindowTable("Help", "Page 2")}),
       R"({"kind":"shown","mode":"help","problem":0,"step":2,"tables":{"window":[["Help","Page 2"]]},"text":"Price € 5"})"},
      {"a page's lines, UTF-8 already, kept as they are, beside a grid",
       shell::OutsideShown({.mode = "practice", .problem = 3, .step = 1},
                           shell::Utf8Text("\xE2\x86\x93 \xCF\x83"),
                           {shell::WindowTable("tutor", "Hint 1"), Table{"grid", {{"a", "b"}}}}),
       R"({"kind":"shown","mode":"practice","problem":3,"step":1,"tables":{"grid":[["a","b"]],"window":[["tutor","Hint 1"]]},"text":"↓ σ"})"},
      {"no session: an empty mode, no text, no grid", shell::OutsideShown({}, {}),
       R"({"kind":"shown","mode":"","problem":0,"step":0,"tables":{},"text":""})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(line(platform::transcript::toJson(c.record)), c.json) << c.what;
}

TEST(OutsideRecords, AnAnswerJudgedOutsideTheCycleCountsNoStrikes) {
  // Only the mode is given, so problem and step stay 0; with no count passed, strikes and
  // correct_count are 0 as well, even though the verdict is Correct.
  const platform::transcript::Judged j =
      shell::OutsideJudged({.mode = "z-table"}, "P(Z < 1.2)?", "1.2 0.00 0.8849",
                           platform::transcript::Verdict::Correct, "Correct!");
  EXPECT_EQ(
      line(platform::transcript::toJson(j)),
      R"({"correct_count":0,"kind":"judged","message":"Correct!","mode":"z-table","problem":0,"question":"P(Z < 1.2)?","step":0,"strikes":0,"typed":"1.2 0.00 0.8849","verdict":"correct"})");
}

TEST(OutsideRecords, AnAnswerOfASessionKeepingItsOwnCountCarriesThatCount) {
  // The last argument supplies the session's own count, so 3 strikes and 1 correct appear
  // unchanged; this Wrong verdict adds nothing to them. The empty answer is still written, as an
  // empty "typed" field.
  const platform::transcript::Judged j = shell::OutsideJudged(
      {.mode = "certification", .problem = 1, .step = 2}, "Select a variable:", "",
      platform::transcript::Verdict::Wrong, "Not selected: x", {.strikes = 3, .correct = 1});
  EXPECT_EQ(
      line(platform::transcript::toJson(j)),
      R"({"correct_count":1,"kind":"judged","message":"Not selected: x","mode":"certification","problem":1,"question":"Select a variable:","step":2,"strikes":3,"typed":"","verdict":"wrong"})");
}

}  // namespace
